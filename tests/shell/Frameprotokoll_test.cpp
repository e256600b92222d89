// The frame protocol of scripts/soak: one line per key press (however many
// widgets the event passes), one per paint of the surface, nothing without
// the environment variable.
#include "shell/Frameprotokoll.h"
#include "shell/ZeichenWidget.h"

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

QStringList zeilen(const QString& pfad)
{
    QFile d(pfad);
    if (!d.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(d.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST(Frameprotokoll, TastenUndBilderMitZeitstempel)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("frames.txt"));
    QWidget fenster;
    auto* layout = new QVBoxLayout(&fenster);
    auto* flaeche = new shell::ZeichenWidget(&fenster);
    auto* feld = new QLineEdit(&fenster);
    layout->addWidget(flaeche);
    layout->addWidget(feld);
    fenster.resize(200, 200);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    feld->setFocus();
    // Paints still due from showing the window are no frames of the test.
    QTest::qWait(50);
    qint64 zeit = 1000;
    {
        shell::Frameprotokoll p(pfad, flaeche, [&zeit] { return zeit; });
        ASSERT_TRUE(p.offen());
        zeit = 1500;
        // A press from the system: the field ignores F5, the press goes on
        // to its parent and still counts once.
        QTest::keyClick(fenster.windowHandle(), Qt::Key_F5);
        zeit = 1520;
        QImage bild(50, 50, QImage::Format_RGB32);
        bild.fill(Qt::white);
        flaeche->zeigen(bild);
        zeit = 1600;
        QTest::keyClick(fenster.windowHandle(), Qt::Key_5);
        zeit = 1601;
        // A paint of another widget is no frame.
        feld->repaint();
        flaeche->zeigen(bild);
    }
    // Gone with its object: later keys are not written.
    QTest::keyClick(fenster.windowHandle(), Qt::Key_6);
    EXPECT_EQ(zeilen(pfad).join(QLatin1Char('|')).toStdString(), "1500 key|1520 frame|1600 key|1601 frame");
    EXPECT_EQ(feld->text(), QStringLiteral("56"));
}

TEST(Frameprotokoll, NurMitUmgebungsvariable)
{
    QWidget flaeche;
    qunsetenv("VELMORA_FRAMEPROTOKOLL");
    EXPECT_EQ(shell::Frameprotokoll::ausUmgebung(&flaeche), nullptr);
    // A file in a folder that does not exist: no protocol, the program runs on.
    QTemporaryDir ordner;
    qputenv("VELMORA_FRAMEPROTOKOLL", ordner.filePath(QStringLiteral("fehlt/frames.txt")).toLocal8Bit());
    EXPECT_EQ(shell::Frameprotokoll::ausUmgebung(&flaeche), nullptr);
    qputenv("VELMORA_FRAMEPROTOKOLL", ordner.filePath(QStringLiteral("frames.txt")).toLocal8Bit());
    shell::Frameprotokoll* p = shell::Frameprotokoll::ausUmgebung(&flaeche);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->parent(), &flaeche);
    qunsetenv("VELMORA_FRAMEPROTOKOLL");
}

} // namespace
