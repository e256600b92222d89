// The menu "Beispiele" on the real main window: every example fills its
// dialog as its row says, sets the run's limits and options and starts a
// run that draws its representation; the edges: minor planets and
// precession switched off first, a dialog changed by the user set back, the
// limits of "Anzahl Berechnungen" again after Beenden.
#include "astro/Perioden.h"
#include "shell/TForm1.h"
#include "shell/TFormBedienfeld.h"
#include "ui/Beispielbefehle.h"
#include "ui/Beispiele.h"
#include "ui/Darstellungen.h"
#include "ui/Darstellungsbefehle.h"
#include "ui/DatenausgabeMenues.h"
#include "ui/Menuebefehle.h"
#include "ui/Mysteriumbefehle.h"
#include "ui/Sprachwechsel.h"
#include "ui/TForm2Pl.h"
#include "ui/TForm3Pl.h"
#include "ui/TFormBary.h"
#include "ui/TFormMond.h"
#include "ui/TFormRotationen.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <set>

#include "Dialogzugriff.h"
#include "gemeinsam/Fensterzugriff.h"

#include <gtest/gtest.h>

using namespace shell;

namespace {

// What a test sees of a run once its first frames are drawn.
struct Laufbild {
    bool gesehen = false;
    Darstellung darstellung = Darstellung::Startphase;
    int schrittgrenze = 0, konstellationsgrenze = 0, figurenAnzahl = 0, nurBisIndex = 0;
    bool beispielModus = false, drehung = false, nurZuBeginn = false, praezession = false, sofort = false;
    int bildpunkte = 0;     // pixels not of the background
    bool menueOffen = true; // the menu "Beispiele" could start another example
    int tempo = 0;
};

struct Beispielfenster : ::testing::Test {
    std::unique_ptr<TForm1> f;
    ui::Menuebefehle* m = nullptr;
    std::unique_ptr<ui::DatenausgabeMenues> da;
    ui::Darstellungsregister* r = nullptr;
    ui::Beispielbefehle* b = nullptr;
    std::vector<std::string> meldungen;

    void SetUp() override
    {
        sprache::setzeSprache(sprache::Sprache::Deutsch);
        f = std::make_unique<TForm1>();
        f->zeitfaktor = 0.001;
        f->meldungsAntwort = [this](Meldungsart, const std::string&, const std::string& text) {
            meldungen.push_back(text);
            return Antwort::Ok;
        };
        f->engine().rechner = std::make_shared<astro::Positionsrechner>();
        r = new ui::Darstellungsregister(*f);
        m = new ui::Menuebefehle(*f);
        da = std::make_unique<ui::DatenausgabeMenues>(*f);
        new ui::Darstellungsbefehle(*f, *m, *r, da.get());
        b = new ui::Beispielbefehle(*f, *m, *r);
        f->resize(640, 480);
        f->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f->zustand().Startphase; }, 5000));
    }
    void TearDown() override { ui::Sprachwechsel::instanz().durchlauf(false); }

    QAction* a(Menuepunkt p) const { return f->aktionen()[p]; }

    // Triggers the example's menu item; once `schritte` steps are drawn the
    // run is looked at and ended with Beenden.
    Laufbild starten(const ui::Beispiel& x, int schritte = 3)
    {
        Laufbild l;
        QTimer uhr;
        QObject::connect(&uhr, &QTimer::timeout, [&] {
            const Laufzustand& z = f->zustand();
            if (!z.LaufAktiv || (z.Schritt < schritte && !z.FigurFertig))
                return;
            uhr.stop();
            const Laufkonfiguration& k = f->konfiguration();
            l.gesehen = true;
            l.darstellung = LaufDarstellung(z, k);
            l.schrittgrenze = z.Schrittgrenze;
            l.konstellationsgrenze = z.Konstellationsgrenze;
            l.figurenAnzahl = z.FigurenAnzahl;
            l.nurBisIndex = z.NurBisIndex;
            l.beispielModus = z.BeispielModus;
            l.drehung = k.drehungDerFiguren;
            l.nurZuBeginn = k.planetenNurZuBeginn;
            l.praezession = k.mitPraezession;
            l.sofort = k.ergebnisSofort;
            l.tempo = f->bedienfeld()->tempoFeld()->text().toInt();
            l.menueOffen = f->menue(Hauptmenue::Beispiele)->menuAction()->isEnabled();
            const QImage& bild = f->zeichenflaecheWidget()->gezeigt();
            const QRgb grund = bild.pixel(0, 0);
            for (int y = 0; y < bild.height(); ++y)
                for (int x = 0; x < bild.width(); ++x)
                    l.bildpunkte += bild.pixel(x, y) != grund;
            f->engine().beenden();
        });
        uhr.start(5);
        QAction* item = b->aktion(x.komponente);
        EXPECT_TRUE(item && item->isEnabled()) << x.komponente;
        if (item)
            item->trigger();
        return l;
    }
};

struct JedesBeispiel : Beispielfenster, ::testing::WithParamInterface<size_t> {};

// The dialog of the example holds what its row says.
void DialogPruefen(ui::Darstellungsregister& r, const ui::Beispiel& x, bool hoch)
{
    switch (x.darstellung) {
    case Darstellung::ZweiPlaneten: {
        auto* d = dynamic_cast<ui::TForm2Pl*>(r.dialog(x.darstellung));
        ASSERT_TRUE(d);
        const figures::ZweiPlanetenEingabe e = d->eingabe();
        EXPECT_EQ(e.planet1, x.zwei.planet1);
        EXPECT_EQ(e.planet2, x.zwei.planet2);
        EXPECT_EQ(e.zentrum, x.zwei.zentrum);
        EXPECT_EQ(e.bahn1, x.zwei.bahn1);
        EXPECT_FALSE(e.bahn2);
        EXPECT_EQ(e.sonnenbahn, x.zwei.sonnenbahn);
        EXPECT_EQ(e.raumgeraden, x.zwei.raumgeraden);
        EXPECT_EQ(e.fuehrungslinie, x.zwei.fuehrungslinie);
        EXPECT_EQ(e.konjunktionsstern, x.zwei.konjunktionsstern);
        EXPECT_FALSE(e.oppositionsstern);
        EXPECT_FALSE(e.schleifen);
        EXPECT_EQ(e.mittelpunkte, x.zwei.mittelpunkte);
        EXPECT_EQ(e.starttag, 0);
        break;
    }
    case Darstellung::DreiPlaneten: {
        auto* d = dynamic_cast<ui::TForm3Pl*>(r.dialog(x.darstellung));
        ASSERT_TRUE(d);
        const figures::DreiPlanetenEingabe e = d->eingabe();
        for (int k = 1; k <= 21; ++k) {
            const bool soll = k == x.drei.koerper[0] || k == x.drei.koerper[1] || k == x.drei.koerper[2];
            EXPECT_EQ(e.koerper[static_cast<size_t>(k)], soll) << "body " << k;
        }
        EXPECT_EQ(d->planeten(), x.drei.koerper);
        EXPECT_EQ(e.zentrum, x.drei.zentrum);
        EXPECT_EQ(e.konjunktionspaar, x.drei.konjunktionspaar);
        EXPECT_FALSE(e.opposition);
        if (x.drei.zentrum == 0 && !x.drei.keineRaumgeraden) {
            EXPECT_EQ(e.raumgeradenpaar, x.drei.raumgeradenpaar);
        }
        EXPECT_EQ(e.raumgeradenPlanetozentrisch, x.drei.planetozentrischeRaumgeraden);
        EXPECT_EQ(e.keineRaumgeraden, x.drei.keineRaumgeraden);
        EXPECT_EQ(e.mittelpunkte, x.drei.mittelpunkte);
        EXPECT_EQ(e.bahnen, x.drei.bahnen);
        EXPECT_EQ(e.positionenAussen, x.drei.aeussererPositionen);
        EXPECT_EQ(e.linienAussen, x.drei.aeussererLinien);
        EXPECT_EQ(e.positionenNicht, x.drei.nichtKonjPositionen);
        EXPECT_EQ(e.linienNicht, x.drei.nichtKonjLinien);
        EXPECT_EQ(e.jedeKte, x.drei.jedeKte);
        break;
    }
    case Darstellung::Baryzentrum: {
        auto* d = dynamic_cast<ui::TFormBary*>(r.dialog(x.darstellung));
        ASSERT_TRUE(d);
        const figures::BaryzentrumEingabe e = d->eingabe();
        for (int k = 1; k <= 9; ++k)
            EXPECT_EQ(e.planeten[static_cast<size_t>(k)], x.bary.planeten[static_cast<size_t>(k)]) << "planet " << k;
        EXPECT_EQ(e.optisch, x.bary.optisch);
        EXPECT_EQ(e.sonnenmasse, x.bary.sonnenmasse);
        EXPECT_EQ(e.periodenIndex, x.bary.periode);
        EXPECT_EQ(e.starttag, hoch ? x.bary.starttagHoch : 0.0);
        EXPECT_EQ(e.jedeNte, 1);
        break;
    }
    case Darstellung::Mond: {
        auto* d = dynamic_cast<ui::TFormMond*>(r.dialog(x.darstellung));
        ASSERT_TRUE(d);
        const figures::MondEingabe e = d->eingabe();
        EXPECT_EQ(e.periodenIndex, x.mond.periode);
        EXPECT_FALSE(e.spur);
        EXPECT_TRUE(e.bahn);
        break;
    }
    case Darstellung::Rotationen: {
        auto* d = dynamic_cast<ui::TFormRotationen*>(r.dialog(x.darstellung));
        ASSERT_TRUE(d);
        const figures::RotationenEingabe e = d->eingabe();
        EXPECT_EQ(e.rotierend, 2) << "Venus turns";
        EXPECT_EQ(e.angeblickt, x.rotation.angeblickt);
        EXPECT_EQ(e.konstellation, x.rotation.angeblickt) << "the constellation body follows the viewed one";
        EXPECT_EQ(e.bahnen, x.rotation.bahnen);
        EXPECT_EQ(e.raumgeraden, x.rotation.raumgeraden);
        break;
    }
    default: FAIL() << "no dialog for " << x.komponente;
    }
}

} // namespace

TEST_P(JedesBeispiel, FuelltSeinenDialogUndZeichnetSeineDarstellung)
{
    const ui::Beispiel& x = ui::Beispieltabelle()[GetParam()];
    // Something to undo: the view turned, the tempo changed.
    f->bedienfeld()->setzeDrehungen(40, 20, 10);
    f->bedienfeld()->tempoFeld()->setText(QStringLiteral("7"));
    Fensterzugriff::konfiguration(*f).beispielKonstellationsgrenze = 1200;

    const Laufbild l = starten(x);
    ASSERT_TRUE(l.gesehen) << x.komponente << ": the run never drew its first frames";
    EXPECT_FALSE(f->zustand().LaufAktiv);
    DialogPruefen(*r, x, false);

    EXPECT_EQ(l.darstellung, x.darstellung);
    EXPECT_GT(l.bildpunkte, 200) << "the first frames show the figure";
    // Limits: the example's own, or those of "Anzahl Berechnungen" (level 1).
    switch (x.grenzart) {
    case ui::Beispielgrenze::Schritte: EXPECT_EQ(l.schrittgrenze, x.grenze); break;
    case ui::Beispielgrenze::Konstellationen: EXPECT_EQ(l.konstellationsgrenze, x.grenze); break;
    case ui::Beispielgrenze::Unveraendert: EXPECT_EQ(l.konstellationsgrenze, 1200); break;
    case ui::Beispielgrenze::Keine:
        EXPECT_EQ(l.schrittgrenze, 12000);
        EXPECT_EQ(l.konstellationsgrenze, 1200);
        break;
    }
    EXPECT_EQ(l.beispielModus, x.modus == ui::Beispielmodus::Setzen);
    EXPECT_EQ(l.drehung, x.figurenDrehung > 0);
    if (x.figurenDrehung > 0) {
        EXPECT_LE(l.figurenAnzahl, x.figurenDrehung) << "at most the kept figures asked";
        EXPECT_EQ(f->zustand().gemerkteFigurenAnzahl, x.figurenDrehung);
    }
    EXPECT_EQ(l.nurZuBeginn, x.nurZuBeginn);
    if (x.nurZuBeginn) {
        EXPECT_EQ(l.nurBisIndex, 15) << "the standard count, without the question";
    }
    EXPECT_FALSE(l.praezession);
    EXPECT_FALSE(l.sofort);
    EXPECT_EQ(l.tempo, 3);
    // The view reset: no rotation left.
    EXPECT_EQ(f->zustand().WinkelX, 0);
    EXPECT_EQ(f->zustand().WinkelY, 0);
    EXPECT_EQ(f->zustand().WinkelZ, 0);
    // The information box, once, with its text.
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], sprache::T("beispiele.info"));
    // Beenden ends the example mode; the menu is locked during the run only.
    EXPECT_FALSE(f->zustand().BeispielModus);
    EXPECT_FALSE(l.menueOffen);
    EXPECT_TRUE(f->menue(Hauptmenue::Beispiele)->menuAction()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Tabelle, JedesBeispiel, ::testing::Range<size_t>(0, ui::Beispieltabelle().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) {
                             return std::string(ui::Beispieltabelle()[i.param].komponente);
                         });

// Every example is in the menu with both captions; the groups carry theirs.
TEST_F(Beispielfenster, MenueMitBeidenBeschriftungen)
{
    EXPECT_EQ(ui::Beispieltabelle().size(), 19u);
    QMenu* menue = f->menue(Hauptmenue::Beispiele);
    EXPECT_TRUE(menue->menuAction()->isEnabled());
    EXPECT_EQ(menue->actions().front(), a(Menuepunkt::Informationanzeigen1));
    for (const ui::Beispiel& x : ui::Beispieltabelle()) {
        QAction* item = b->aktion(x.komponente);
        ASSERT_TRUE(item) << x.komponente;
        EXPECT_EQ(item->text().toStdString(), sprache::T(ui::BeispielTextschluessel(x)));
        EXPECT_EQ(ui::BeispielNach(x.name), &x);
        if (x.gruppe) {
            EXPECT_NE(item->parent(), menue) << x.komponente << " sits in its group";
        }
    }
    ui::Sprachwechsel::instanz().durchlauf(false);
    EXPECT_EQ(b->aktion("JSNRG1")->text(), QStringLiteral("Linklines (Ll) Sa-Ne at Ju/Ne-conj."));
    EXPECT_EQ(b->aktion("FigurendrehungVSB1")->text(), QStringLiteral("Rotation of figure at Venus-Sun-View"));
    QStringList gruppen;
    for (QAction* x : menue->actions())
        if (x->menu())
            gruppen << x->text();
    EXPECT_EQ(gruppen, (QStringList{"Venus/Earth", "Jupiter/Uranus", "Venus/Earth/Mars", "Jupiter/Saturn/Neptune"}));
}

// "Kleinplaneten" is switched off first, "Präzession" unchecked, and a
// dialog the user changed comes back in its first state; without
// "Information und Eingabemaske anzeigen" no box.
TEST_F(Beispielfenster, KleinplanetenPraezessionUndGeaenderterDialog)
{
    f->darstellungsAktion(Darstellung::ZweiPlaneten)->trigger();
    a(Menuepunkt::Kleinplaneten1)->trigger();
    ASSERT_TRUE(a(Menuepunkt::Kleinplaneten1)->isChecked());
    a(Menuepunkt::Praezession1)->trigger();
    ASSERT_TRUE(f->konfiguration().mitPraezession);
    a(Menuepunkt::Informationanzeigen1)->trigger();
    auto* d = dynamic_cast<ui::TForm2Pl*>(r->dialog(Darstellung::ZweiPlaneten));
    ASSERT_TRUE(d->paarWaehlen(12, 14, 0)) << "Vesta and Chiron, offered with the minor planets";
    ui::S(*d).CheckBoxOppo->click();
    ui::S(*d).Edit1->setText(QStringLiteral("20"));
    ui::S(*d).Edit8->setText(QStringLiteral("-5000"));

    const ui::Beispiel& x = *ui::BeispielNach("RGVeEr1");
    const Laufbild l = starten(x);
    ASSERT_TRUE(l.gesehen);
    EXPECT_FALSE(a(Menuepunkt::Kleinplaneten1)->isChecked());
    EXPECT_FALSE(d->kleinplanetenAn());
    EXPECT_FALSE(l.praezession);
    EXPECT_FALSE(a(Menuepunkt::Praezession1)->isChecked());
    EXPECT_TRUE(meldungen.empty()) << "no information box";
    const figures::ZweiPlanetenEingabe e = d->eingabe();
    EXPECT_EQ(e.planet1, 2);
    EXPECT_EQ(e.planet2, 3);
    EXPECT_FALSE(e.oppositionsstern);
    EXPECT_EQ(e.starttag, 0);
    EXPECT_EQ(e.schrittweite, 4) << "the proposal of Venus/Earth";
    EXPECT_TRUE(e.raumgeraden);
}

// After an example ended with Beenden the limits of "Anzahl Berechnungen"
// hold again, also for a level chosen while the example ran.
TEST_F(Beispielfenster, NachBeendenGeltenDieGrenzenDerAnzahlBerechnungen)
{
    const ui::Beispiel& x = *ui::BeispielNach("RaumgeradenJU1");
    QTimer::singleShot(0, f.get(), [&] {
        // During the example run: "mittel" leaves the example's limit alone.
        f->anzahlBerechnungenSetzen(2);
    });
    const Laufbild l = starten(x);
    ASSERT_TRUE(l.gesehen);
    EXPECT_EQ(l.schrittgrenze, 800);
    EXPECT_EQ(f->zustand().Schrittgrenze, 25000) << "after Beenden: the level chosen meanwhile";
    EXPECT_EQ(f->zustand().Konstellationsgrenze, 2500);

    // The next run of its own: the level's limits, no example mode.
    Laufbild n;
    QTimer uhr;
    QObject::connect(&uhr, &QTimer::timeout, [&] {
        const Laufzustand& z = f->zustand();
        if (!z.LaufAktiv || z.Schritt < 2)
            return;
        uhr.stop();
        n.gesehen = true;
        n.schrittgrenze = z.Schrittgrenze;
        n.beispielModus = z.BeispielModus;
        f->engine().beenden();
    });
    uhr.start(5);
    f->startDruecken();
    ASSERT_TRUE(n.gesehen);
    EXPECT_EQ(n.schrittgrenze, 25000);
    EXPECT_FALSE(n.beispielModus);
}

// "geozentrisch" clears the example mode an earlier preparation set; the
// rotation example leaves it as it is and asks for 50 kept figures.
TEST_F(Beispielfenster, BeispielModusNachZeile)
{
    b->vorbereiten(*ui::BeispielNach("RGVeEr1"));
    EXPECT_TRUE(f->zustand().BeispielModus);
    EXPECT_EQ(f->konfiguration().beispielSchrittgrenze, 730);
    EXPECT_FALSE(f->zustand().NurBisFrageErlaubt);
    EXPECT_TRUE(b->vorbereiten(*ui::BeispielNach("FigurendrehungVSB1")));
    EXPECT_TRUE(f->zustand().BeispielModus) << "unchanged";
    b->schluss(*ui::BeispielNach("FigurendrehungVSB1"));
    EXPECT_TRUE(a(Menuepunkt::FigurenDrehung1)->isChecked());
    EXPECT_EQ(f->zustand().gemerkteFigurenAnzahl, 50);
    EXPECT_TRUE(b->vorbereiten(*ui::BeispielNach("geozentrisch1")));
    EXPECT_FALSE(f->zustand().BeispielModus);
    b->schluss(*ui::BeispielNach("geozentrisch1"));
    EXPECT_FALSE(a(Menuepunkt::FigurenDrehung1)->isChecked()) << "only when the example asks for it";
}

// Every row's settings are accepted by its dialog (none refused as
// disabled or out of range), in both languages.
TEST_F(Beispielfenster, JedeZeileVomDialogAngenommen)
{
    for (bool deutsch : {true, false}) {
        ui::Sprachwechsel::instanz().durchlauf(deutsch);
        for (const ui::Beispiel& x : ui::Beispieltabelle()) {
            EXPECT_TRUE(b->vorbereiten(x)) << x.komponente;
            DialogPruefen(*r, x, false);
        }
    }
}

// With "hohe Genauigkeit" the barycentre of the Jupiter/Saturn oppositions
// starts 2.6 million days back.
TEST_F(Beispielfenster, BaryzentrumHoheGenauigkeitStart)
{
    f->darstellungsAktion(Darstellung::Baryzentrum)->trigger();
    a(Menuepunkt::Genauigkeit1)->trigger();
    ASSERT_TRUE(f->konfiguration().hoheGenauigkeit);
    const ui::Beispiel& x = *ui::BeispielNach("BaryJuSa1");
    EXPECT_TRUE(b->vorbereiten(x));
    DialogPruefen(*r, x, true);
    a(Menuepunkt::Genauigkeit1)->trigger();
}

// After a solid, an example of the representation whose item stayed
// checked did not choose it afresh: the zodiac, legend and scale items the
// solid mode had taken stayed disabled after the
// example's run (found by the monkey test). The example takes its
// representation afresh, as the menu item does after a solid.
TEST_F(Beispielfenster, NachEinemKoerperGibtDasBeispielDieMenuepunkteZurueck)
{
    new ui::Mysteriumbefehle(*f, *m, 1);
    f->darstellungsAktion(Darstellung::Baryzentrum)->trigger();
    ASSERT_TRUE(a(Menuepunkt::Tierkreis1)->isEnabled());
    // The solid runs until Beenden.
    QTimer beenden;
    QObject::connect(&beenden, &QTimer::timeout, [&] {
        if (f->zustand().LaufAktiv && f->zustand().MysteriumModus)
            f->engine().beenden();
    });
    beenden.start(20);
    a(Menuepunkt::Tetraeder1)->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f->zustand().LaufAktiv; }, 5000));
    beenden.stop();
    ASSERT_TRUE(f->zustand().MysteriumModus);
    ASSERT_FALSE(a(Menuepunkt::Tierkreis1)->isEnabled());
    ASSERT_TRUE(f->darstellungsAktion(Darstellung::Baryzentrum)->isChecked());

    const Laufbild l = starten(*ui::BeispielNach("BaryJuSa1"));
    ASSERT_TRUE(l.gesehen);
    EXPECT_EQ(l.darstellung, Darstellung::Baryzentrum);
    EXPECT_FALSE(f->zustand().MysteriumModus);
    for (Menuepunkt p : {Menuepunkt::Tierkreis1, Menuepunkt::Sternzeichen1, Menuepunkt::wedernoch1,
                         Menuepunkt::Legende1, Menuepunkt::Massstab1, Menuepunkt::Zentrummarkieren1}) {
        ASSERT_TRUE(a(p)) << Komponentenname(p);
        EXPECT_TRUE(a(p)->isEnabled()) << Komponentenname(p);
    }
    // The barycentre offers no Sun in the centre, solid or not.
    EXPECT_FALSE(a(Menuepunkt::SonneZentrum1)->isEnabled());
}

// The periods the rows name, by their list names (the positions are found
// from the pairs).
TEST(Beispieltabelle, PeriodenNachNamen)
{
    struct Fall {
        const char* beispiel;
        const char* periode;
    };
    for (const Fall& c : {Fall{"BaryJuSa1", "Ju/Sa - Oppositionen"}, Fall{"MarsJupiter1", "Ve/Sa - Konjunktionen"},
                          Fall{"MeInSeinerBahn1", "Ve/Ma - Konjunktionen"}}) {
        const ui::Beispiel* x = ui::BeispielNach(c.beispiel);
        ASSERT_TRUE(x);
        EXPECT_EQ(astro::PeriodenName(x->bary.periode, sprache::Sprache::Deutsch), c.periode) << c.beispiel;
    }
    EXPECT_EQ(astro::PeriodenName(ui::BeispielNach("MondbeiSEB1")->mond.periode, sprache::Sprache::Deutsch),
              "SoErBlick (syn. So.rot.)");
    // Names are unique on the command line and among the components.
    std::set<std::string> namen;
    for (const ui::Beispiel& x : ui::Beispieltabelle()) {
        EXPECT_TRUE(namen.insert(x.name).second) << x.name;
        EXPECT_TRUE(namen.insert(x.komponente).second) << x.komponente;
    }
}
