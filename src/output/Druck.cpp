#include "output/Druck.h"

#include "shell/Dateischreiben.h"
#include "sprache/Sprache.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace output {

bool DruckerVorhanden()
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        return true;
    QPrinter pdf;
    pdf.setOutputFormat(QPrinter::PdfFormat);
    return pdf.isValid();
}

std::unique_ptr<QPrinter> NeuerDrucker()
{
    auto drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (QPrinterInfo::availablePrinterNames().isEmpty() || !drucker->isValid())
        drucker->setOutputFormat(QPrinter::PdfFormat);
    drucker->setDocName(QStringLiteral("Velmora"));
    return drucker;
}

Druckerseite SeiteDes(const QPrinter& drucker)
{
    const QRectF papier = drucker.paperRect(QPrinter::DevicePixel);
    const QRectF seite = drucker.pageRect(QPrinter::DevicePixel);
    const auto R = [](double x) { return static_cast<int>(std::lround(x)); };
    Druckerseite d;
    d.versatzX = R(seite.left() - papier.left());
    d.versatzY = R(seite.top() - papier.top());
    d.papierBreite = R(papier.width());
    d.papierHoehe = R(papier.height());
    d.druckBreite = R(seite.width());
    d.druckHoehe = R(seite.height());
    d.dpi = drucker.resolution();
    d.hochformat = drucker.pageLayout().orientation() == QPageLayout::Portrait;
    return d;
}

namespace {

// The page onto any paged device: `seite` is the printable area's size in
// the device's pixels.
bool SeiteMalen(QPagedPaintDevice& geraet, QSize seite, const QImage& bild, const Druckrechteck& ziel, QString& grund)
{
    QPainter maler;
    if (!maler.begin(&geraet)) {
        grund = QString::fromStdString(sprache::T("ausgabe.grund.malen"));
        return false;
    }
    // The painter's origin is the printable area's; nothing lands beyond it.
    maler.setClipRect(QRect(QPoint(0, 0), seite));
    maler.setRenderHint(QPainter::SmoothPixmapTransform, false);
    maler.setRenderHint(QPainter::Antialiasing, false);
    const QRect rechteck(ziel.links, ziel.oben, ziel.breite, ziel.hoehe);
    if (!bild.isNull() && ziel.breite > 0 && ziel.hoehe > 0)
        maler.drawImage(rechteck, bild);
    // The frame: one printer pixel wide, over the picture's outermost
    // pixels (left .. left + width - 1).
    maler.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    maler.setBrush(Qt::NoBrush);
    if (ziel.breite > 0 && ziel.hoehe > 0)
        maler.drawRect(QRectF(ziel.links + 0.5, ziel.oben + 0.5, ziel.breite - 1, ziel.hoehe - 1));
    if (!maler.end()) {
        grund = QString::fromStdString(sprache::T("ausgabe.grund.schreiben"));
        return false;
    }
    return true;
}

} // namespace

bool SeiteDrucken(QPrinter& drucker, const QImage& bild, const Druckrechteck& ziel, QString& grund)
{
    drucker.setDocName(QStringLiteral("Velmora"));
    drucker.setCreator(QStringLiteral("Velmora"));
    const QRectF seite = drucker.pageRect(QPrinter::DevicePixel);
    const QSize groesse(static_cast<int>(std::lround(seite.width())), static_cast<int>(std::lround(seite.height())));
    const QString datei = drucker.outputFileName();
    if (drucker.outputFormat() != QPrinter::PdfFormat || datei.isEmpty())
        return SeiteMalen(drucker, groesse, bild, ziel, grund);

    // Qt's PDF printer writes straight into its file: on a full disk or in a
    // folder that refuses it, an older file of that name would be gone and a
    // half-written one left. The same page (layout, resolution, title) is
    // made in memory instead, and only the finished document replaces the
    // file, whole (shell::DateiSchreiben).
    QByteArray inhalt;
    QBuffer puffer(&inhalt);
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&puffer);
        pdf.setResolution(drucker.resolution());
        pdf.setPageLayout(drucker.pageLayout());
        pdf.setTitle(QStringLiteral("Velmora"));
        pdf.setCreator(QStringLiteral("Velmora"));
        if (!SeiteMalen(pdf, groesse, bild, ziel, grund))
            return false;
    }
    return shell::DateiSchreiben(datei, inhalt, &grund);
}

} // namespace output
