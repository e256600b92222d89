// Videos of a run: written for real into a temporary folder, read back with
// FFmpeg's decoders and checked for frame count, size, frame rate and colour;
// the video clock; the bounded queue; and failures that leave no file.
#include "output/Filmaufnahme.h"

#include "Filmlesen.h"
#include "sprache/Sprache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "../gemeinsam/Dateigroessengrenze.h"

#include <cstdlib>
#include <random>

using namespace output;

namespace {

QImage einfarbig(int b, int h, QRgb farbe)
{
    QImage q(b, h, QImage::Format_RGB32);
    q.fill(farbe);
    return q;
}

// Within a step of lossy coding (YUV 4:2:0 and the codec's quantisation).
void farbeEtwa(const QImage& q, int x, int y, QRgb soll, const char* wo)
{
    ASSERT_FALSE(q.isNull()) << wo;
    const QRgb ist = q.pixel(x, y);
    EXPECT_NEAR(qRed(ist), qRed(soll), 24) << wo;
    EXPECT_NEAR(qGreen(ist), qGreen(soll), 24) << wo;
    EXPECT_NEAR(qBlue(ist), qBlue(soll), 24) << wo;
}

} // namespace

TEST(Filmaufnahme, FormatNachDerEndung)
{
    EXPECT_EQ(FilmformatFuer(QStringLiteral("a.mp4")), Filmformat::Mp4);
    EXPECT_EQ(FilmformatFuer(QStringLiteral("A.MP4")), Filmformat::Mp4);
    EXPECT_EQ(FilmformatFuer(QStringLiteral("ordner/b.WebM")), Filmformat::WebM);
    for (const char* n : {"c.mkv", "d.mp4.png", "ordner.mp4/e", "f", "g.", "h.webm~"})
        EXPECT_EQ(FilmformatFuer(QString::fromLatin1(n)), Filmformat::Keins) << n;
}

TEST(Filmaufnahme, TaktFolgtDerUhrMitWiederholenUndAuslassen)
{
    Filmtakt t(30);
    EXPECT_EQ(t.faellig(0.0), 1); // the first frame at once
    EXPECT_EQ(t.faellig(0.0), 0);
    EXPECT_EQ(t.faellig(0.02), 0); // faster than 30 a second: dropped
    // Both sides of the second frame's moment, 1/30 s.
    EXPECT_EQ(t.faellig(1.0 / 30 - 1e-4), 0);
    EXPECT_EQ(t.faellig(1.0 / 30), 1);
    EXPECT_EQ(t.bilder(), 2);
    // A pause of two seconds without a new frame: the last one repeated
    // until the video's time has caught up (frames 2 .. 61).
    EXPECT_EQ(t.faellig(2.0 + 1.0 / 30), 60);
    EXPECT_EQ(t.bilder(), 62);
    // A clock going back gives nothing and takes nothing back.
    EXPECT_EQ(t.faellig(1.0), 0);
    EXPECT_EQ(t.bilder(), 62);

    // Asked 100 times a second for three seconds: 30 frames a second,
    // whatever the caller's rate.
    Filmtakt schnell(30);
    long long summe = 0;
    for (int i = 0; i <= 300; ++i)
        summe += schnell.faellig(i / 100.0);
    EXPECT_EQ(summe, 91); // frames 0 .. 90, the last at exactly 3 s
    // Asked 7 times a second: the same count, by repeats.
    Filmtakt langsam(30);
    summe = 0;
    for (int i = 0; i <= 21; ++i)
        summe += langsam.faellig(i / 7.0);
    EXPECT_EQ(summe, 91);
}

TEST(Filmaufnahme, Mp4UndWebMGelesenNachAnzahlGroesseBildrateUndFarbe)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    struct Fall {
        const char* name;
        int bildrate;
        const char* codec;
        const char* behaelter;
    };
    for (const Fall& f : {Fall{"lauf.mp4", 30, "h264", "mp4"}, Fall{"lauf.webm", 25, "vp9", "webm"}}) {
        SCOPED_TRACE(f.name);
        const QString datei = ordner.filePath(QString::fromLatin1(f.name));
        Filmaufnahme a;
        const Filmergebnis e = a.oeffnen(datei, QSize(96, 64), f.bildrate);
        ASSERT_TRUE(e) << e.text();
        EXPECT_EQ(a.videoGroesse(), QSize(96, 64));
        // Four red, one green repeated three times, four blue: 10 frames.
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(a.bild(einfarbig(96, 64, qRgb(220, 30, 30))));
        EXPECT_TRUE(a.bild(einfarbig(96, 64, qRgb(30, 200, 30)), 3));
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(a.bild(einfarbig(96, 64, qRgb(30, 30, 220))));
        const Filmergebnis ende = a.beenden();
        ASSERT_TRUE(ende) << ende.text();
        EXPECT_EQ(a.kodiert(), 10);
        EXPECT_EQ(a.verworfen(), 0);
        EXPECT_FALSE(a.bild(einfarbig(96, 64, 0))); // closed

        const Filminhalt v = FilmLesen(datei);
        ASSERT_TRUE(v.gelesen);
        EXPECT_EQ(v.codec, f.codec);
        EXPECT_NE(v.behaelter.find(f.behaelter), std::string::npos) << v.behaelter;
        EXPECT_EQ(v.bilder, 10);
        EXPECT_EQ(v.breite, 96);
        EXPECT_EQ(v.hoehe, 64);
        EXPECT_NEAR(v.bildrate, f.bildrate, 0.01);
        EXPECT_NEAR(v.dauer, 10.0 / f.bildrate, 0.5 / f.bildrate);
        farbeEtwa(v.erstes, 48, 32, qRgb(220, 30, 30), "first frame");
        farbeEtwa(v.letztes, 48, 32, qRgb(30, 30, 220), "last frame");
    }
}

TEST(Filmaufnahme, UngeradeGroesseVerliertDieLetzteSpalteUndZeile)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("ungerade.mp4"));
    Filmaufnahme a;
    ASSERT_TRUE(a.oeffnen(datei, QSize(67, 41)));
    EXPECT_EQ(a.videoGroesse(), QSize(66, 40));
    // The left half white, the right half black, the last column and row
    // red: they must not show (no scaling smears them in).
    QImage q(67, 41, QImage::Format_RGB32);
    q.fill(Qt::black);
    for (int y = 0; y < 41; ++y)
        for (int x = 0; x < 67; ++x)
            q.setPixel(x, y, x == 66 || y == 40 ? qRgb(255, 0, 0) : x < 33 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    ASSERT_TRUE(a.bild(q, 2));
    // A frame of another size is scaled to the video's.
    ASSERT_TRUE(a.bild(einfarbig(200, 100, qRgb(0, 0, 255))));
    ASSERT_TRUE(a.beenden());
    const Filminhalt v = FilmLesen(datei);
    EXPECT_EQ(v.bilder, 3);
    EXPECT_EQ(v.breite, 66);
    EXPECT_EQ(v.hoehe, 40);
    farbeEtwa(v.erstes, 10, 20, qRgb(255, 255, 255), "left half");
    farbeEtwa(v.erstes, 65, 39, qRgb(0, 0, 0), "last column and row of the video");
    farbeEtwa(v.letztes, 65, 39, qRgb(0, 0, 255), "scaled frame");

    // Both sides of the smallest size, 16x16 (17x17 loses a column and row).
    Filmaufnahme klein;
    EXPECT_EQ(klein.oeffnen(ordner.filePath(QStringLiteral("k.mp4")), QSize(15, 64)).fehler, Filmfehler::Groesse);
    EXPECT_EQ(klein.oeffnen(ordner.filePath(QStringLiteral("k.mp4")), QSize(64, 15)).fehler, Filmfehler::Groesse);
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("k.mp4"))));
    ASSERT_TRUE(klein.oeffnen(ordner.filePath(QStringLiteral("k.mp4")), QSize(17, 16)));
    EXPECT_EQ(klein.videoGroesse(), QSize(16, 16));
    ASSERT_TRUE(klein.bild(einfarbig(17, 16, qRgb(10, 10, 10))));
    ASSERT_TRUE(klein.beenden());
    EXPECT_EQ(FilmLesen(ordner.filePath(QStringLiteral("k.mp4"))).bilder, 1);
}

TEST(Filmaufnahme, VolleWarteschlangeErsetztDasBildDurchDasVorigeUndZaehlt)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("schlange.webm"));
    Filmaufnahme a;
    ASSERT_TRUE(a.oeffnen(datei, QSize(32, 32), 30, 3));
    a.arbeiterAnhalten(true); // the encoder takes nothing for now
    const QRgb farben[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0), qRgb(0, 255, 255)};
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(a.bild(einfarbig(32, 32, farben[i]))) << i;
    EXPECT_FALSE(a.bild(einfarbig(32, 32, farben[3])));
    EXPECT_FALSE(a.bild(einfarbig(32, 32, farben[4]), 2));
    EXPECT_EQ(a.verworfen(), 2);
    EXPECT_EQ(a.angenommen(), 6);
    a.arbeiterAnhalten(false);
    ASSERT_TRUE(a.beenden());
    // The time is kept: six frames, the last three the blue one.
    const Filminhalt v = FilmLesen(datei);
    EXPECT_EQ(v.bilder, 6);
    farbeEtwa(v.erstes, 16, 16, farben[0], "first");
    farbeEtwa(v.letztes, 16, 16, farben[2], "last");
}

TEST(Filmaufnahme, FehlerHinterlassenKeineDateiUndSprechenBeideSprachen)
{
    QTemporaryDir ordner;
    Filmaufnahme a;
    // Wrong ending: refused before anything is written.
    const QString avi = ordner.filePath(QStringLiteral("lauf.avi"));
    Filmergebnis e = a.oeffnen(avi, QSize(64, 64));
    EXPECT_EQ(e.fehler, Filmfehler::Endung);
    EXPECT_FALSE(QFileInfo::exists(avi));
    EXPECT_FALSE(a.offen());
    EXPECT_FALSE(a.bild(einfarbig(64, 64, 0)));

    // A folder that is not there, and a "folder" that is a file.
    e = a.oeffnen(ordner.filePath(QStringLiteral("fehlt/lauf.mp4")), QSize(64, 64));
    EXPECT_EQ(e.fehler, Filmfehler::Datei);
    EXPECT_FALSE(e.grund.empty());
    QFile blockiert(ordner.filePath(QStringLiteral("datei")));
    ASSERT_TRUE(blockiert.open(QIODevice::WriteOnly));
    blockiert.close();
    EXPECT_EQ(a.oeffnen(ordner.filePath(QStringLiteral("datei/lauf.webm")), QSize(64, 64)).fehler, Filmfehler::Datei);
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 1);

    // Frame rate: both sides of 1 .. 240.
    const QString r = ordner.filePath(QStringLiteral("r.mp4"));
    EXPECT_EQ(a.oeffnen(r, QSize(64, 64), 0).fehler, Filmfehler::Bildrate);
    EXPECT_EQ(a.oeffnen(r, QSize(64, 64), 241).fehler, Filmfehler::Bildrate);
    EXPECT_FALSE(QFileInfo::exists(r));
    for (int rate : {1, 240}) {
        ASSERT_TRUE(a.oeffnen(r, QSize(64, 64), rate)) << rate;
        a.bild(einfarbig(64, 64, 0));
        ASSERT_TRUE(a.beenden());
        EXPECT_NEAR(FilmLesen(r).bildrate, rate, 0.01);
    }

    // The texts: German and English, each with its reason.
    e = {Filmfehler::Schreiben, "No space left on device"};
    sprache::setzeSprache(sprache::Sprache::Deutsch);
    const std::string de = e.text();
    sprache::setzeSprache(sprache::Sprache::Englisch);
    const std::string en = e.text();
    EXPECT_NE(de, en);
    EXPECT_NE(de.find("Platz"), std::string::npos);
    EXPECT_NE(en.find("space"), std::string::npos);
    EXPECT_NE(en.find("\rNo space left on device"), std::string::npos);
    EXPECT_TRUE(Filmergebnis{}.text().empty());
}

#ifdef VELMORA_DATEIGROESSENGRENZE
TEST(Filmaufnahme, VollerDatentraegerBeendetMitFehlerUndLoeschtDieDatei)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("voll.mp4"));
    // Noise does not compress: 20 frames are far beyond 64 KiB.
    std::mt19937 zufall(7);
    QImage rauschen(320, 240, QImage::Format_RGB32);
    Filmergebnis e;
    {
        Dateigroessengrenze grenze(64 * 1024);
        ASSERT_TRUE(grenze.gesetzt());
        Filmaufnahme a;
        ASSERT_TRUE(a.oeffnen(datei, rauschen.size()));
        for (int i = 0; i < 20; ++i) {
            for (int y = 0; y < rauschen.height(); ++y) {
                auto* z = reinterpret_cast<QRgb*>(rauschen.scanLine(y));
                for (int x = 0; x < rauschen.width(); ++x)
                    z[x] = 0xff000000u | (zufall() & 0xffffffu);
            }
            a.bild(rauschen.copy());
        }
        e = a.beenden();
        EXPECT_FALSE(a.bild(rauschen));
    }
    EXPECT_EQ(e.fehler, Filmfehler::Schreiben);
    EXPECT_FALSE(QFileInfo::exists(datei));
}
#endif

TEST(Filmaufnahme, DerDestruktorSchliesstDieDateiOrdentlich)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("ende.mp4"));
    {
        Filmaufnahme a;
        ASSERT_TRUE(a.oeffnen(datei, QSize(48, 32)));
        a.bild(einfarbig(48, 32, qRgb(200, 200, 200)), 5);
    }
    const Filminhalt v = FilmLesen(datei);
    EXPECT_TRUE(v.gelesen);
    EXPECT_EQ(v.bilder, 5);
}
