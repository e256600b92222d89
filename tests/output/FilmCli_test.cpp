// velmora-cli render ... --video: the frames --frames would write, one video
// frame each, read back from the file; and a failing render leaves no video.
#include "Filmlesen.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

int cli(const QStringList& argumente, QString* fehler = nullptr)
{
    QProcess p;
    p.start(QStringLiteral(VELMORA_CLI), argumente);
    if (!p.waitForFinished(240000))
        return -1;
    if (fehler)
        *fehler = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

} // namespace

TEST(FilmCli, JedesBildDesLaufsEinBildDesVideos)
{
    QTemporaryDir ordner;
    const QString video = ordner.filePath(QStringLiteral("rosette.mp4"));
    const QString bild = ordner.filePath(QStringLiteral("rosette.png"));
    const QString bilder = ordner.filePath(QStringLiteral("bilder"));
    QString meldung;
    ASSERT_EQ(cli({"render", "two-planets", "--planets", "2,3", "--steps", "60", "--size", "321x201", "--every", "7",
                   "--frames", bilder, "--video", video, "--fps", "24", "--out", bild},
                  &meldung),
              0)
        << meldung.toStdString();
    // Steps 0, 7, .. 56 and the last one, 59: as many as --frames wrote.
    const int png = QDir(bilder).entryList({QStringLiteral("*.png")}).size();
    EXPECT_EQ(png, 10);
    EXPECT_TRUE(meldung.contains(QStringLiteral("10 frames at 24 per second"))) << meldung.toStdString();
    const Filminhalt v = FilmLesen(video);
    ASSERT_TRUE(v.gelesen);
    EXPECT_EQ(v.codec, "h264");
    EXPECT_EQ(v.bilder, png);
    EXPECT_EQ(v.breite, 320); // the odd column and row left out
    EXPECT_EQ(v.hoehe, 200);
    EXPECT_NEAR(v.bildrate, 24, 0.01);
    // The last video frame is the last frame written by --frames.
    const QImage letztes(bilder + QStringLiteral("/two-planets_00059.png"));
    ASSERT_FALSE(letztes.isNull());
    long long summe = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            const QRgb a = letztes.pixel(x, y), b = v.letztes.pixel(x, y);
            summe += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    EXPECT_LT(summe / (320.0 * 200 * 3), 6.0); // lossy, but the same picture
}

TEST(FilmCli, WebMMitDemBildabstandDerEreignisfigur)
{
    QTemporaryDir ordner;
    const QString video = ordner.filePath(QStringLiteral("drei.webm"));
    ASSERT_EQ(cli({"render", "three-planets", "--planets", "2,3,4", "--events", "2", "--every-frame", "10", "--size",
                   "200x160", "--video", video, "--out", ordner.filePath(QStringLiteral("drei.png"))}),
              0);
    const Filminhalt v = FilmLesen(video);
    ASSERT_TRUE(v.gelesen);
    EXPECT_EQ(v.codec, "vp9");
    EXPECT_GT(v.bilder, 2);
    EXPECT_EQ(v.breite, 200);
    EXPECT_EQ(v.hoehe, 160);
    EXPECT_NEAR(v.bildrate, 30, 0.01); // the default
}

TEST(FilmCli, EinMisslungenerLaufHinterlaesstKeinVideo)
{
    QTemporaryDir ordner;
    const QString video = ordner.filePath(QStringLiteral("weg.mp4"));
    // The picture cannot be written (its folder is missing) after the video
    // was: the command fails, and the video goes too.
    QString meldung;
    EXPECT_EQ(cli({"render", "two-planets", "--planets", "2,3", "--steps", "5", "--size", "64x64", "--video", video,
                   "--out", ordner.filePath(QStringLiteral("fehlt/bild.png"))},
                  &meldung),
              2);
    EXPECT_FALSE(QFileInfo::exists(video)) << meldung.toStdString();
}
