#include "shell/ZeichenWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace shell {

ZeichenWidget::ZeichenWidget(QWidget* eltern) : QWidget(eltern)
{
    setObjectName(QStringLiteral("DXDraw1"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void ZeichenWidget::zeigen(const QImage& bild)
{
    bild_ = bild; // implicitly shared: the next frame drawn detaches the back buffer
    emit neuesBild();
    repaint();
}

void ZeichenWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (bild_.isNull())
        p.fillRect(rect(), Qt::black);
    else {
        // At the back buffer's device-pixel ratio: device pixel for device
        // pixel on a screen of that ratio.
        p.drawImage(0, 0, bild_);
        const QSize g = bild_.deviceIndependentSize().toSize();
        if (g.width() < width())
            p.fillRect(g.width(), 0, width() - g.width(), height(), Qt::black);
        if (g.height() < height())
            p.fillRect(0, g.height(), width(), height() - g.height(), Qt::black);
    }
    if (!gezeichnet_) {
        gezeichnet_ = true;
        emit erstesZeichnen();
    }
    if (!bildGezeigt_ && !bild_.isNull()) {
        bildGezeigt_ = true;
        emit erstesBild();
    }
}

void ZeichenWidget::resizeEvent(QResizeEvent*) { emit groesseGeaendert(width(), height()); }

void ZeichenWidget::showEvent(QShowEvent*)
{
    // Moved to a screen of another device-pixel ratio, the surface takes it
    // as a resize does (the window itself may keep its size).
    if (bildschirmVerbunden_)
        return;
    if (QWindow* fenster = window()->windowHandle()) {
        bildschirmVerbunden_ = true;
        verhaeltnis_ = devicePixelRatioF();
        connect(fenster, &QWindow::screenChanged, this, [this] {
            if (devicePixelRatioF() == verhaeltnis_)
                return;
            verhaeltnis_ = devicePixelRatioF();
            emit groesseGeaendert(width(), height());
        });
    }
}
void ZeichenWidget::mousePressEvent(QMouseEvent* e) { emit mausGedrueckt(e->position().toPoint()); }
void ZeichenWidget::mouseMoveEvent(QMouseEvent* e) { emit mausBewegt(e->position().toPoint()); }
void ZeichenWidget::mouseReleaseEvent(QMouseEvent* e) { emit mausLosgelassen(e->position().toPoint()); }

} // namespace shell
