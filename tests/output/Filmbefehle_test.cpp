// "Film aufnehmen ..." in the main window: the items and their states, the
// mark on the control panel in both languages, the frames taken from the
// shown back buffer by the video's clock (a driven clock, no sleeping), the
// end by the run's end, and failures as messages without a file.
#include "Filmlesen.h"
#include "Gedaechtnis.h"

#include "output/Filmbefehle.h"

#include "shell/TForm1.h"
#include "shell/TFormBedienfeld.h"
#include "sprache/Sprache.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include "../gemeinsam/Dateigroessengrenze.h"

#include <random>

using shell::Antwort;
using shell::Meldungsart;

namespace {

struct Film : ::testing::Test {
    sprache::Sprache vorher = sprache::aktuelleSprache();
    shell::TForm1 form1;
    std::unique_ptr<output::Filmbefehle> befehle;
    std::vector<std::string> meldungen;
    QTemporaryDir ordner;
    Ordnergedaechtnis gedaechtnis;
    double jetzt = 100.0; // seconds of the driven clock
    QString gewaehlt;
    int rate = 10;

    void SetUp() override
    {
        sprache::setzeSprache(sprache::Sprache::Deutsch);
        befehle = std::make_unique<output::Filmbefehle>(form1);
        befehle->ordner = &gedaechtnis;
        befehle->uhr = [this] { return jetzt; };
        befehle->dateiWaehlen = [this](QString& datei, int& bildrate) {
            if (gewaehlt.isEmpty())
                return false;
            datei = gewaehlt;
            bildrate = rate;
            return true;
        };
        form1.meldungsAntwort = [this](Meldungsart, const std::string& titel, const std::string& text) {
            meldungen.push_back(titel + "|" + text);
            return Antwort::Ok;
        };
        zeigen(qRgb(0, 0, 0), 320, 200);
    }
    void TearDown() override { sprache::setzeSprache(vorher); }

    // A frame of one colour drawn and flipped: the window shows it.
    void zeigen(QRgb farbe, int b = 320, int h = 200)
    {
        if (form1.qtFlaeche().breite() != b || form1.qtFlaeche().hoehe() != h)
            form1.qtFlaeche().setzeGroesse(b, h);
        form1.qtFlaeche().fuellen(figures::FarbeRGB(qRed(farbe), qGreen(farbe), qBlue(farbe)));
        form1.qtFlaeche().flip();
    }
    // The clock goes on by `s` seconds; the timer ticks.
    void warten(double s)
    {
        jetzt += s;
        befehle->zeitgeberTakt();
    }
};

} // namespace

TEST_F(Film, MenuepunkteImDateimenueUndIhrZustand)
{
    QAction* start = befehle->startAktion();
    QAction* stop = befehle->stopAktion();
    QMenu* datei = form1.menue(shell::Hauptmenue::Datei);
    ASSERT_NE(datei, nullptr);
    EXPECT_TRUE(datei->actions().contains(start));
    EXPECT_TRUE(datei->actions().contains(stop));
    EXPECT_EQ(start->text().toStdString(), "Film aufnehmen ...");
    EXPECT_EQ(stop->text().toStdString(), "Aufnahme beenden");
    EXPECT_TRUE(start->isEnabled());
    EXPECT_FALSE(stop->isEnabled());
    ASSERT_NE(befehle->marke(), nullptr);
    EXPECT_TRUE(befehle->marke()->isHidden());

    // Cancelled dialog: nothing happens.
    start->trigger();
    EXPECT_FALSE(befehle->nimmtAuf());
    EXPECT_TRUE(start->isEnabled());

    gewaehlt = ordner.filePath(QStringLiteral("lauf.mp4"));
    start->trigger();
    ASSERT_TRUE(befehle->nimmtAuf()) << (meldungen.empty() ? "" : meldungen.back());
    EXPECT_FALSE(start->isEnabled());
    EXPECT_TRUE(stop->isEnabled());
    EXPECT_EQ(gedaechtnis.ordner(shell::Ordnerart::Film), ordner.path());
    EXPECT_FALSE(befehle->marke()->isHidden());
    EXPECT_EQ(befehle->marke()->text().toStdString(), "● AUFNAHME 00:00");
    warten(72.4);
    EXPECT_EQ(befehle->marke()->text().toStdString(), "● AUFNAHME 01:12");

    sprache::setzeSprache(sprache::Sprache::Englisch);
    befehle->retranslate();
    EXPECT_EQ(start->text().toStdString(), "Record video ...");
    EXPECT_EQ(stop->text().toStdString(), "Stop recording");
    EXPECT_EQ(befehle->marke()->text().toStdString(), "● REC 01:12");

    stop->trigger();
    EXPECT_FALSE(befehle->nimmtAuf());
    EXPECT_TRUE(start->isEnabled());
    EXPECT_FALSE(stop->isEnabled());
    EXPECT_TRUE(befehle->marke()->isHidden());
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("The video was saved"), std::string::npos) << meldungen[0];
    EXPECT_NE(meldungen[0].find("725 frames (72.5 s)"), std::string::npos) << meldungen[0];
}

TEST_F(Film, BilderNachDerUhrDesFilmsMitStandbildernInDerPause)
{
    gewaehlt = ordner.filePath(QStringLiteral("takt.webm"));
    rate = 10;
    ASSERT_TRUE((befehle->Filmaufnehmen1Click(), befehle->nimmtAuf()));
    // The first frame at once: the black one shown. Red comes at 0.05 s,
    // between two frames of the video; green at 0.1 s replaces it before
    // it was due, so red never shows (a frame faster than the video).
    jetzt += 0.05;
    zeigen(qRgb(255, 0, 0));
    jetzt += 0.05;
    zeigen(qRgb(0, 255, 0));
    // A pause of 1.5 s without a new frame: the green one stands.
    warten(1.5);
    jetzt += 0.0999;
    zeigen(qRgb(0, 0, 255)); // 1.6999 s: still frame 16's time
    jetzt += 0.0001;
    zeigen(qRgb(0, 0, 255)); // 1.7 s: frame 17, taken at the flip
    jetzt += 0.05;
    zeigen(qRgb(255, 255, 0)); // 1.75 s: too early for frame 18
    befehle->aufnahmeBeenden(false);
    ASSERT_EQ(befehle->letzteDatei, gewaehlt);
    EXPECT_EQ(befehle->letzteBilder, 18);

    const Filminhalt v = FilmLesen(gewaehlt);
    EXPECT_EQ(v.bilder, 18);
    EXPECT_EQ(v.breite, 320);
    EXPECT_EQ(v.hoehe, 200);
    EXPECT_NEAR(v.bildrate, 10, 0.01);
    EXPECT_NEAR(qGreen(v.letztes.pixel(5, 5)), 0, 24);
    EXPECT_NEAR(qBlue(v.letztes.pixel(5, 5)), 255, 24);
}

TEST_F(Film, DasEndeDesLaufsBeendetDieAufnahme)
{
    gewaehlt = ordner.filePath(QStringLiteral("ende.mp4"));
    befehle->Filmaufnehmen1Click();
    ASSERT_TRUE(befehle->nimmtAuf());
    form1.oberflaecheSperren(true); // a run starts: the recording goes on
    EXPECT_TRUE(befehle->nimmtAuf());
    warten(0.45);
    form1.oberflaecheSperren(false); // Beenden
    EXPECT_FALSE(befehle->nimmtAuf());
    EXPECT_TRUE(befehle->startAktion()->isEnabled());
    EXPECT_EQ(FilmLesen(gewaehlt).bilder, 5);
}

TEST_F(Film, FehlerAlsMeldungOhneDateiUndOhneAufnahme)
{
    gewaehlt = ordner.filePath(QStringLiteral("lauf.avi"));
    befehle->Filmaufnehmen1Click();
    EXPECT_FALSE(befehle->nimmtAuf());
    EXPECT_TRUE(befehle->startAktion()->isEnabled());
    EXPECT_FALSE(befehle->stopAktion()->isEnabled());
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("Der Film konnte nicht aufgenommen werden"), std::string::npos) << meldungen[0];
    EXPECT_NE(meldungen[0].find(".mp4 oder .webm"), std::string::npos) << meldungen[0];
    EXPECT_FALSE(QFileInfo::exists(gewaehlt));

    gewaehlt = ordner.filePath(QStringLiteral("fehlt/lauf.mp4"));
    befehle->Filmaufnehmen1Click();
    EXPECT_FALSE(befehle->nimmtAuf());
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_NE(meldungen[1].find("Ordner"), std::string::npos) << meldungen[1];
    EXPECT_TRUE(befehle->marke()->isHidden());
}

#ifdef VELMORA_DATEIGROESSENGRENZE
TEST_F(Film, VollerDatentraegerWaehrendDerAufnahme)
{
    gewaehlt = ordner.filePath(QStringLiteral("voll.mp4"));
    rate = 30;
    std::mt19937 zufall(3);
    {
        Dateigroessengrenze grenze(32 * 1024);
        ASSERT_TRUE(grenze.gesetzt());
        befehle->Filmaufnehmen1Click();
        ASSERT_TRUE(befehle->nimmtAuf());
        // Noise does not compress: a few frames exceed the limit.
        QImage rauschen(320, 200, QImage::Format_RGB32);
        for (int i = 0; i < 12 && befehle->film()->fehler(); ++i) {
            for (int y = 0; y < 200; ++y) {
                auto* z = reinterpret_cast<QRgb*>(rauschen.scanLine(y));
                for (int x = 0; x < 320; ++x)
                    z[x] = 0xff000000u | (zufall() & 0xffffffu);
            }
            // Shown as a flip shows it.
            jetzt += 0.1;
            form1.zeichenflaecheWidget()->zeigen(rauschen.copy());
        }
        // The worker meets the full disk on its own thread; the timer's tick
        // afterwards ends the recording. (At the latest the end's flush
        // meets it.)
        for (int i = 0; i < 1000 && befehle->film()->fehler(); ++i)
            QThread::msleep(5);
        warten(0.1);
        if (befehle->nimmtAuf())
            befehle->aufnahmeBeenden(true);
    }
    EXPECT_FALSE(befehle->nimmtAuf());
    EXPECT_TRUE(befehle->startAktion()->isEnabled());
    EXPECT_FALSE(QFileInfo::exists(gewaehlt));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("kein Platz mehr"), std::string::npos) << meldungen[0];
    // The run's surface is untouched: the next frame is shown as before.
    zeigen(qRgb(0, 255, 0));
    EXPECT_EQ(form1.zeichenflaecheWidget()->gezeigt().pixel(3, 3), qRgb(0, 255, 0));
}
#endif
