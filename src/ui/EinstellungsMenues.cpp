/*
 * Builds the settings menus (background, colours, widths and sizes, toggles, calculation levels,
 * language) from fixed tables and wires each item to a handler that reads the current settings
 * set, asks through the dialog object (Qt dialogs unless a replacement is passed), writes the
 * result back into figures::Einstellungen and tells the host. Every created menu or item with a
 * translatable caption is recorded in beschriftet_, and retranslate() walks that list to set all
 * captions at once. The constructor builds everything, then calls zustandUebernehmen() for check
 * marks and captions, and registers retranslate() with Sprachwechsel. The destructor unregisters
 * before deleting the menus. The main window then places the menus and items with the ...Fuellen
 * methods.
 */
#include "ui/EinstellungsMenues.h"

#include "sprache/Koerpernamen.h"
#include "ui/Sprachwechsel.h"

#include <QAction>
#include <QActionGroup>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace ui {

using figures::Einstellungssatz;
using figures::Farbe;

namespace {

// Both converters go through the figures colour helpers channel by channel, so a round trip keeps
// red, green and blue and drops any alpha.
QColor zuQColor(Farbe f) { return QColor(figures::Rot(f), figures::Gruen(f), figures::Blau(f)); }
Farbe ausQColor(const QColor& c) { return figures::FarbeRGB(c.red(), c.green(), c.blue()); }

// The colour items of "Farben": component name, catalogue key of the caption
// (or the body number for the body fills), the stored value it changes, and
// the sub-menu it sits in (nullptr: directly in "Farben").
struct Farbitem {
    const char* komponente;
    const char* schluessel;
    const char* wertname;
    const char* gruppe;
    // When koerper is 0 or more, retranslate() takes the caption from sprache::koerperName and
    // ignores schluessel, which is why the body fills leave the key null; -1 means the key is
    // used.
    int koerper = -1;
};

// Order matters: farbmenueAufbauen opens a new sub-menu whenever an item's group differs from the
// group of the last grouped item, so the items of one group must stay together. A group split in
// two places would get two sub-menus. Items with no group go straight into "Farben" in table
// order, wherever they appear.
const Farbitem kFarbitems[] = {
    {"Bahnen1", "menue.farbe.bahnen", "IntFarbeBahnen", nullptr},
    {"Sonnenbahn1", "menue.farbe.sonnenbahn", "IntFarbeSonnenbahn", nullptr},
    {"Raumgeraden1", "menue.farbe.rg", "IntFarbeRG", nullptr},
    {"Fhrungslinie1", "menue.farbe.fuehrungslinie", "IntFarbeFuehrungslinie", nullptr},
    {"N2Bahn1", "menue.farbe.bahn2", "IntFarbeBahn2", nullptr},
    {"PlanetenRand1", "menue.farbe.planetenrand", "IntFarbeLiniePlaneten", nullptr},
    {"Sonne1", nullptr, "IntFarbePlanet0", "Fuellung1", 0},
    {"Merkur1", nullptr, "IntFarbePlanet1", "Fuellung1", 1},
    {"Venus1", nullptr, "IntFarbePlanet2", "Fuellung1", 2},
    {"Erde1", nullptr, "IntFarbePlanet3", "Fuellung1", 3},
    {"Mars1", nullptr, "IntFarbePlanet4", "Fuellung1", 4},
    {"Jupiter1", nullptr, "IntFarbePlanet5", "Fuellung1", 5},
    {"Saturn1", nullptr, "IntFarbePlanet6", "Fuellung1", 6},
    {"Uranus1", nullptr, "IntFarbePlanet7", "Fuellung1", 7},
    {"Neptun1", nullptr, "IntFarbePlanet8", "Fuellung1", 8},
    {"Pluto1", nullptr, "IntFarbePlanet9", "Fuellung1", 9},
    {"Mond3", nullptr, "IntFarbePlanet10", "Fuellung1", figures::KoerpercodeMond},
    {"Spur1", "menue.farbe.spur", "IntFarbeMondSpur", "MondBary1"},
    {"PunkteFllung1", "menue.farbe.punktefuellung", "IntFarbeMondPktFuell", "MondBary1"},
    {"PunkteRand1", "menue.farbe.punkterand", "IntFarbeMondPktRand", "MondBary1"},
    {"Linien1", "menue.farbe.linien", "IntFarbeMondLinien", "MondBary1"},
    {"MittelpunkteRG1", "menue.farbe.mittelpunkterand", "IntFarbeMittelpunkteRG", "Mittelpunkte1"},
    {"FuellungMittelp1", "menue.farbe.mittelpunktefuellung", "IntFarbeFuellungMittelp", "Mittelpunkte1"},
    {"Linienzug2", "menue.farbe.linienzug", "IntFarbeLinienzug", "Mittelpunkte1"},
    {"PositionenP2", "menue.farbe.positionenp2", "IntFarbePositionenP2", "Positionen1"},
    {"RandPositionenP2", "menue.farbe.randp2", "IntFarbeRandP2", "Positionen1"},
    {"VerbindungslinienP2", "menue.farbe.linienp2", "IntFarbeLinienP2", "Positionen1"},
    {"PositionenP3", "menue.farbe.positionenp3", "IntFarbePositionenP3", "Positionen1"},
    {"RandPositionenP3", "menue.farbe.randp3", "IntFarbeRandP3", "Positionen1"},
    {"VerbindungslinienP3", "menue.farbe.linienp3", "IntFarbeLinienP3", "Positionen1"},
    {"FuellungKonjunktionen1", "menue.farbe.konjpositionen", "IntFarbeFuellungKonj", "KonjOppo1"},
    {"LinienKonjunktionen1", "menue.farbe.konjlinien", "IntFarbeLinienKonj", "KonjOppo1"},
    {"PositionenOppositionen1", "menue.farbe.oppopositionen", "IntFarbeFuellungOppo", "KonjOppo1"},
    {"LinienOppositionen1", "menue.farbe.oppolinien", "IntFarbeLinienOppo", "KonjOppo1"},
    {"LinienSterne1", "menue.farbe.sternlinien", "IntFarbeSterneLinie", "Sternkoerper1"},
    {"FlaechenSterne1", "menue.farbe.sternflaechen", "IntFarbeSterneFlaeche", "Sternkoerper1"},
    {"FarbeMystT1", "menue.farbe.tetraeder", "IntFarbeLinieMystT", "MystFarben1"},
    {"FarbeMystH1", "menue.farbe.hexaeder", "IntFarbeLinieMystH", "MystFarben1"},
    {"FarbeMystO1", "menue.farbe.oktaeder", "IntFarbeLinieMystO", "MystFarben1"},
    {"FarbeMystD1", "menue.farbe.dodekaeder", "IntFarbeLinieMystD", "MystFarben1"},
    {"FarbeMystI1", "menue.farbe.ikosaeder", "IntFarbeLinieMystI", "MystFarben1"},
    {"TierkreisSternzeichen1", "menue.farbe.tierkreis", "IntFarbeTierkreis", nullptr},
};

// Catalogue keys of the sub-menus of "Farben".
struct Farbgruppe {
    const char* komponente;
    const char* schluessel;
};
// Looked up by component name while the colour menu is built; a group missing here gets an empty
// caption key.
const Farbgruppe kFarbgruppen[] = {
    {"Fuellung1", "menue.farben.fuellung"},         {"MondBary1", "menue.farben.mondbary"},
    {"Mittelpunkte1", "menue.farben.mittelpunkte"}, {"Positionen1", "menue.farben.positionen"},
    {"KonjOppo1", "menue.farben.konjoppo"},         {"Sternkoerper1", "menue.farben.sternkoerper"},
    {"MystFarben1", "menue.farben.mysterium"},
};

// Linear search of kFarbitems by objectName. The matching entry's value name is resolved in the
// "Farbzuweisungen" section; an unknown component gives nullptr, and Bahnen1Click then does
// nothing.
const figures::Einstellungswert* farbwert(const QString& komponente)
{
    for (const Farbitem& f : kFarbitems)
        if (komponente == QLatin1String(f.komponente))
            return figures::einstellungswertNachName("Farbzuweisungen", f.wertname);
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------------------

std::optional<Farbe> EinstellungsDialoge::farbeWaehlen(QWidget* eltern, Farbe anfang,
                                                       std::array<Farbe, figures::AnzahlDialogfarben>& eigene)
{
    // QColorDialog's custom colour slots are static and shared by the whole application, so the
    // stored colours are loaded before each dialog opens.
    for (int i = 0; i < figures::AnzahlDialogfarben; ++i)
        QColorDialog::setCustomColor(i, zuQColor(eigene[static_cast<std::size_t>(i)]));
    QColorDialog dlg(zuQColor(anfang), eltern);
    dlg.setWindowTitle(TQ("einst.farbdialog.titel"));
    // The dialog's own buttons speak the program's language through Qt's
    // translations (the language pass installs them).
    const bool ok = dlg.exec() == QDialog::Accepted;
    // Read back whatever the outcome, so changes to the custom colours in a cancelled dialog are
    // kept as well.
    for (int i = 0; i < figures::AnzahlDialogfarben; ++i)
        eigene[static_cast<std::size_t>(i)] = ausQColor(QColorDialog::customColor(i));
    if (!ok)
        return std::nullopt;
    return ausQColor(dlg.selectedColor());
}

std::optional<QString> EinstellungsDialoge::eingabe(QWidget* eltern, const QString& titel, const QString& frage,
                                                    const QString& anfang)
{
    // Built by hand rather than with QInputDialog::getText so that the button captions can come
    // from the program's catalogue.
    QInputDialog dlg(eltern);
    dlg.setWindowTitle(titel);
    dlg.setLabelText(frage);
    dlg.setTextValue(anfang);
    dlg.setOkButtonText(TQ("einst.knopf.ok"));
    dlg.setCancelButtonText(TQ("einst.knopf.abbrechen"));
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.textValue();
}

void EinstellungsDialoge::warnung(QWidget* eltern, const QString& titel, const QString& text)
{
    QMessageBox::warning(eltern, titel, text);
}

// Example with maximum 100 and standard 1: " 12 " gives 12; "0", "101", "abc" and "" give 1.
// Parsing is base 10 only, so "0x10" also falls back to the standard.
int groesseAusEingabe(const QString& text, int maximum, int standard)
{
    bool ok = false;
    const int wert = text.trimmed().toInt(&ok, 10);
    if (!ok || wert < 1 || wert > maximum)
        return standard;
    return wert;
}

// ---------------------------------------------------------------------------

EinstellungsMenues::EinstellungsMenues(QWidget* eltern, figures::Einstellungen& einstellungen, EinstellungsHost& host,
                                       EinstellungsDialoge* dialoge)
    : QObject(eltern), eltern_(eltern), einstellungen_(einstellungen), host_(host),
      dialoge_(dialoge ? dialoge : &eigeneDialoge_)
{
    // "Hintergrund": colour and the four star pictures (a radio group).
    hintergrund1_ = neuesMenue("Hintergrund1", "menue.hintergrund");
    // The colour command comes first, then a separator, then the exclusive group of star pictures.
    connect(neueAktion(hintergrund1_, "HintergrFarbe", "menue.hintergrund.farbe"), &QAction::triggered, this,
            &EinstellungsMenues::Hintergrund1Click);
    hintergrund1_->addSeparator();
    auto* sterne = new QActionGroup(this);
    const char* sternKomponenten[] = {"keineSterne1", "SterneHintergr1", "SterneHintergr2", "SterneHintergr3"};
    const char* sternSchluessel[] = {"menue.hintergrund.keine", "menue.hintergrund.sterne1",
                                     "menue.hintergrund.sterne2", "menue.hintergrund.sterne3"};
    // Item i stands for bilditem i - 1: "keineSterne1" is -1 and "SterneHintergr3" is 2, the range
    // SternHintergrundClick and sternItemPruefen accept. sternItems_ therefore has index =
    // bilditem + 1.
    for (int i = 0; i < 4; ++i) {
        QAction* a = radioAktion(hintergrund1_, sterne, sternKomponenten[i], sternSchluessel[i]);
        sternItems_[static_cast<std::size_t>(i)] = a;
        connect(a, &QAction::triggered, this, [this, i] { SternHintergrundClick(i - 1); });
    }

    farben1_ = neuesMenue("Farben1", "menue.farben");
    // Needs farben1_ to exist, because the colour sub-menus and items are added into it.
    farbmenueAufbauen();

    // The size and width commands: component, caption, handler.
    struct Befehl {
        const char* komponente;
        const char* schluessel;
        void (EinstellungsMenues::*handler)();
    };
    // Each command is connected straight to its member-function pointer, and its caption key goes
    // into beschriftet_ through neueAktion.
    auto befehleAnlegen = [this](QMenu* in, std::initializer_list<Befehl> befehle) {
        for (const Befehl& b : befehle)
            connect(neueAktion(in, b.komponente, b.schluessel), &QAction::triggered, this, b.handler);
    };
    linienstrke1_ = neuesMenue("Linienstrke1", "menue.linienstaerke");
    befehleAnlegen(linienstrke1_,
                   {{"Bahnenstaerke", "menue.linienstaerke.bahnen", &EinstellungsMenues::BahnenstaerkeClick},
                    {"RaenderStaerke", "menue.linienstaerke.raender", &EinstellungsMenues::RaenderStaerkeClick},
                    {"Linienstaerke", "menue.linienstaerke.andere", &EinstellungsMenues::LinienstaerkeClick}});
    punktgre1_ = neuesMenue("Punktgre1", "menue.punktgroesse");
    befehleAnlegen(punktgre1_,
                   {{"PlanetenGroesse", "menue.punktgroesse.planeten", &EinstellungsMenues::PlanetenGroesseClick},
                    {"Sonnengroesse", "menue.punktgroesse.sonne", &EinstellungsMenues::SonnengroesseClick},
                    {"Punktgroesse", "menue.punktgroesse.andere", &EinstellungsMenues::PunktgroesseClick}});

    // Toggles whose caption follows their state (see retranslate()).
    beschriftung1_ = new QAction(this);
    // beschriftung1_ and standard1_ are not in beschriftet_: their captions depend on state and
    // are set separately at the end of retranslate(). They are not added to a menu here;
    // einstellungenFuellen does that.
    beschriftung1_->setObjectName(QStringLiteral("Beschriftung1"));
    beschriftung1_->setCheckable(true);
    connect(beschriftung1_, &QAction::triggered, this, &EinstellungsMenues::Beschriftung1Click);
    standard1_ = new QAction(this);
    standard1_->setObjectName(QStringLiteral("Standardwiederherstellen1"));
    connect(standard1_, &QAction::triggered, this, &EinstellungsMenues::Standardwiederherstellen1Click);

    anzahlBerechnungen1_ = neuesMenue("AnzahlBerechnungen1", "menue.anzahlberechnungen");
    auto* berechn = new QActionGroup(this);
    const char* berechnKomp[] = {"niedrig1", "mittel1", "hoch1"};
    const char* stufenSchl[] = {"menue.stufe.niedrig", "menue.stufe.mittel", "menue.stufe.hoch",
                                "menue.stufe.sehrhoch"};
    // Only the first three level keys are used here: niedrig1 gives level 1, mittel1 level 2,
    // hoch1 level 3.
    for (int i = 0; i < 3; ++i) {
        QAction* a = radioAktion(anzahlBerechnungen1_, berechn, berechnKomp[i], stufenSchl[i]);
        berechnItems_[static_cast<std::size_t>(i)] = a;
        connect(a, &QAction::triggered, this, [this, i] { AnzahlBerechnungenClick(i + 1); });
    }
    anzahlBahnpunkte1_ = neuesMenue("AnzahlBahnpunkte1", "menue.anzahlbahnpunkte");
    auto* bahnpunkte = new QActionGroup(this);
    const char* bahnKomp[] = {"niedrig2", "mittel2", "hoch2", "sehrhoch2"};
    // Factors are powers of two: niedrig2 = 1, mittel2 = 2, hoch2 = 4, sehrhoch2 = 8, all four
    // level keys used.
    for (int i = 0; i < 4; ++i) {
        QAction* a = radioAktion(anzahlBahnpunkte1_, bahnpunkte, bahnKomp[i], stufenSchl[i]);
        bahnpunktItems_[static_cast<std::size_t>(i)] = a;
        connect(a, &QAction::triggered, this, [this, i] { AnzahlBahnpunkteClick(1 << i); });
    }

    anfangsanimation1_ = new QAction(this);
    anfangsanimation1_->setObjectName(QStringLiteral("Anfangsanimation1"));
    anfangsanimation1_->setCheckable(true);
    // Unlike beschriftung1_, these toggles keep a fixed caption, so they go into beschriftet_ with
    // no menu and a plain key.
    beschriftet_.push_back({anfangsanimation1_, nullptr, "menue.anfangsanimation"});
    connect(anfangsanimation1_, &QAction::triggered, this, &EinstellungsMenues::Anfangsanimation1Click);

    kantenglaettung1_ = new QAction(this);
    kantenglaettung1_->setObjectName(QStringLiteral("Kantenglaettung1"));
    kantenglaettung1_->setCheckable(true);
    beschriftet_.push_back({kantenglaettung1_, nullptr, "menue.kantenglaettung"});
    connect(kantenglaettung1_, &QAction::triggered, this, &EinstellungsMenues::Kantenglaettung1Click);

    sprache1_ = neuesMenue("Sprache1", "menue.sprache");
    auto* sprachen = new QActionGroup(this);
    deutsch1_ = radioAktion(sprache1_, sprachen, "Deutsch1", "menue.sprache.deutsch");
    englisch1_ = radioAktion(sprache1_, sprachen, "Englisch1", "menue.sprache.englisch");
    connect(deutsch1_, &QAction::triggered, this, &EinstellungsMenues::Deutsch1Click);
    connect(englisch1_, &QAction::triggered, this, &EinstellungsMenues::Englisch1Click);

    // Must come after every item exists: it dereferences the item arrays and calls retranslate().
    zustandUebernehmen();
    // The registration keys on this object; the destructor removes it first so that a later
    // language pass cannot call into a destroyed object.
    Sprachwechsel::instanz().anmelden(this, [this] { retranslate(); });
}

EinstellungsMenues::~EinstellungsMenues()
{
    Sprachwechsel::instanz().abmelden(this);
    // The menus are children of the parent widget; they go with it, or here
    // when this object dies first.
    for (QMenu* m : menues_)
        delete m;
}

// The menu's parent is the window (eltern_), not this object. It is kept in menues_ so the
// destructor can delete it, and in beschriftet_ so it gets its title; the title stays empty until
// retranslate() runs.
QMenu* EinstellungsMenues::neuesMenue(const char* komponente, const char* schluessel)
{
    auto* m = new QMenu(eltern_);
    m->setObjectName(QLatin1String(komponente));
    menues_.push_back(m);
    beschriftet_.push_back({nullptr, m, schluessel});
    return m;
}

QAction* EinstellungsMenues::neueAktion(QMenu* in, const char* komponente, const char* schluessel)
{
    // Empty text here; the caption arrives with the next retranslate().
    QAction* a = in->addAction(QString());
    a->setObjectName(QLatin1String(komponente));
    beschriftet_.push_back({a, nullptr, schluessel});
    return a;
}

QAction* EinstellungsMenues::radioAktion(QMenu* in, QActionGroup* gruppe, const char* komponente,
                                         const char* schluessel)
{
    // The caller's QActionGroup makes the checkable items exclusive.
    QAction* a = neueAktion(in, komponente, schluessel);
    a->setCheckable(true);
    gruppe->addAction(a);
    return a;
}

// Trace: "Bahnen1" has no group and lands in farben1_; "Sonne1" brings "Fuellung1", which differs
// from the null group name, so a sub-menu titled by "menue.farben.fuellung" opens; "Merkur1"
// reuses it; "Spur1" brings "MondBary1" and opens the next sub-menu.
void EinstellungsMenues::farbmenueAufbauen()
{
    // The items are listed group by group: a sub-menu is opened when the
    // first item of its group comes up.
    QMenu* gruppe = nullptr;
    const char* gruppenName = nullptr;
    for (const Farbitem& f : kFarbitems) {
        if (f.gruppe && (!gruppenName || std::string_view(gruppenName) != f.gruppe)) {
            // An empty key is used when the group is missing from kFarbgruppen.
            const char* schluessel = "";
            for (const Farbgruppe& g : kFarbgruppen)
                if (std::string_view(g.komponente) == f.gruppe)
                    schluessel = g.schluessel;
            gruppe = neuesMenue(f.gruppe, schluessel);
            farben1_->addMenu(gruppe);
            gruppenName = f.gruppe;
        }
        QMenu* ziel = f.gruppe ? gruppe : farben1_;
        // Added directly rather than through neueAktion, because the entry must also carry the
        // body number.
        QAction* a = ziel->addAction(QString());
        a->setObjectName(QLatin1String(f.komponente));
        beschriftet_.push_back({a, nullptr, f.schluessel, f.koerper});
        // All colour items share one handler; it finds the setting from the action's objectName,
        // so an item's component name must match its kFarbitems entry.
        connect(a, &QAction::triggered, this, [this, a] { Bahnen1Click(a); });
    }
}

void EinstellungsMenues::einstellungenFuellen(QMenu* einstellungen1)
{
    // The fill methods only add existing menus and actions; nothing is created, so calling one
    // twice adds the same entries again.
    einstellungen1->addMenu(hintergrund1_);
    einstellungen1->addMenu(farben1_);
    einstellungen1->addMenu(linienstrke1_);
    einstellungen1->addMenu(punktgre1_);
    einstellungen1->addAction(beschriftung1_);
    einstellungen1->addAction(standard1_);
}

void EinstellungsMenues::berechnungsgrundlagenFuellen(QMenu* berechnungsgr1)
{
    berechnungsgr1->addMenu(anzahlBerechnungen1_);
    berechnungsgr1->addMenu(anzahlBahnpunkte1_);
}

void EinstellungsMenues::extrasFuellen(QMenu* extras1)
{
    extras1->addAction(anfangsanimation1_);
    extras1->addAction(kantenglaettung1_);
}

void EinstellungsMenues::spracheFuellen(QMenu* sprache1)
{
    sprache1->addAction(deutsch1_);
    sprache1->addAction(englisch1_);
}

// Actions in creation order from beschriftet_ (menu-only entries have no action and are skipped),
// then the two state-captioned toggles, which are not in that list.
std::vector<QAction*> EinstellungsMenues::aktionen() const
{
    std::vector<QAction*> alle;
    for (const Beschriftet& b : beschriftet_)
        if (b.aktion)
            alle.push_back(b.aktion);
    alle.push_back(beschriftung1_);
    alle.push_back(standard1_);
    return alle;
}

void EinstellungsMenues::zustandUebernehmen()
{
    const Einstellungssatz& s = einstellungen_.aktuell();
    sternItemPruefen();
    // The lettering item is checked when BoolBeschriftung is false; Beschriftung1Click keeps the
    // same inversion.
    beschriftung1_->setChecked(!s.BoolBeschriftung);
    anfangsanimation1_->setChecked(s.BoolAnfangsanimation);
    kantenglaettung1_->setChecked(s.BoolKantenglaettung);
    // A level is checked when the stored value equals i + 1; the points loop compares with 1, 2,
    // 4, 8.
    for (int i = 0; i < 3; ++i)
        berechnItems_[static_cast<std::size_t>(i)]->setChecked(s.IntAnzahlBerechn == i + 1);
    for (int i = 0; i < 4; ++i)
        bahnpunktItems_[static_cast<std::size_t>(i)]->setChecked(s.IntAnzahlBahnpunkte == (1 << i));
    // retranslate() checks the language items from sprache::istDeutsch(); the two lines below
    // overwrite that, so the stored BoolSprache decides the check mark.
    retranslate();
    // Until the first language pass the catalogue may still be in its start
    // language; the item follows the stored choice.
    deutsch1_->setChecked(s.BoolSprache);
    englisch1_->setChecked(!s.BoolSprache);
}

void EinstellungsMenues::sternItemPruefen()
{
    // Values outside -1 ... 2 leave the star group as it is.
    const int b = einstellungen_.aktuell().IntBilditem;
    if (b >= -1 && b <= 2)
        sternItems_[static_cast<std::size_t>(b + 1)]->setChecked(true);
}

void EinstellungsMenues::retranslate()
{
    for (const Beschriftet& b : beschriftet_) {
        // Body entries get the body's name in the current language; all others look up their
        // catalogue key.
        const QString text =
            b.koerper >= 0 ? QString::fromStdString(sprache::koerperName(b.koerper)) : TQ(b.schluessel);
        if (b.aktion)
            b.aktion->setText(text);
        if (b.menue)
            b.menue->setTitle(text);
    }
    // The toggles name the state they lead to.
    beschriftung1_->setText(
        TQ(einstellungen_.aktuell().BoolBeschriftung ? "menue.beschriftung.groesser" : "menue.beschriftung.kleiner"));
    // Depends on which settings set is active, so this caption changes after each
    // Standardwiederherstellen1Click.
    standard1_->setText(TQ(einstellungen_.benutzerEinstellungenAktiv() ? "menue.standard.wiederherstellen"
                                                                       : "menue.standard.benutzer"));
    // The pass checks the language's own item.
    const bool deutsch = sprache::istDeutsch();
    deutsch1_->setChecked(deutsch);
    englisch1_->setChecked(!deutsch);
}

// Every handler that changes a stored setting ends up here so the host can mark the settings as
// changed.
void EinstellungsMenues::geaendert() { host_.einstellungenGeaendert(); }

// --- Colours -----------------------------------------------------------------

std::optional<Farbe> EinstellungsMenues::farbDialog(Farbe anfang)
{
    // A copy of the stored custom colours is handed to the dialog and always written back, even
    // when nothing was chosen.
    auto eigene = einstellungen_.aktuell().IntDialogFarbe;
    const auto farbe = dialoge_->farbeWaehlen(host_.dialogEltern(), anfang, eigene);
    // The custom colours are kept whether or not a colour was chosen.
    einstellungen_.setzen(&Einstellungssatz::IntDialogFarbe, eigene);
    return farbe;
}

std::array<QAction*, 4> EinstellungsMenues::bildmenues() const
{
    // Order: background, colours, line widths, point sizes.
    return {hintergrund1_->menuAction(), farben1_->menuAction(), linienstrke1_->menuAction(), punktgre1_->menuAction()};
}

void EinstellungsMenues::Hintergrund1Click()
{
    // The dialog starts at the current background colour; only a confirmed choice is stored and
    // reported as a change.
    if (const auto f = farbDialog(einstellungen_.aktuell().IntFarbeHintergrund)) {
        einstellungen_.setzen(&Einstellungssatz::IntFarbeHintergrund, *f);
        geaendert();
    }
    // Repainted even after a cancel: the surface shows the colour in use.
    host_.hintergrundSofort();
}

void EinstellungsMenues::Bahnen1Click(QAction* item)
{
    // A null item or a name that is not a colour item returns before any dialog opens.
    const figures::Einstellungswert* w = item ? farbwert(item->objectName()) : nullptr;
    if (!w)
        return;
    // The stored value is read through the setting descriptor and cast to Farbe, so the dialog
    // starts at the colour in use; wertSetzen writes it back through the same descriptor.
    if (const auto f = farbDialog(static_cast<Farbe>(w->wert(einstellungen_.aktuell())))) {
        einstellungen_.wertSetzen(*w, *f);
        geaendert();
    }
}

void EinstellungsMenues::SternHintergrundClick(int bilditem)
{
    // Only -1 ... 2 are accepted, matching the four star items; anything else changes nothing.
    if (bilditem < -1 || bilditem > 2)
        return;
    sternItems_[static_cast<std::size_t>(bilditem + 1)]->setChecked(true);
    // Stored first, then reported as a change, then the empty surface is repainted with the new
    // picture.
    einstellungen_.setzen(&Einstellungssatz::IntBilditem, bilditem);
    geaendert();
    host_.hintergrundSofort();
}

// --- Sizes and widths ------------------------------------------------------------

void EinstellungsMenues::groesseAbfragen(const char* titelSchluessel, int maximum, int standard, int anfang,
                                         int Einstellungssatz::*feld, bool mitWarnung)
{
    // Shared by the size and width commands: an optional warning, then one input box prefilled
    // with anfang. A valid answer or the fallback is stored in the given field.
    QWidget* eltern = host_.dialogEltern();
    if (mitWarnung)
        dialoge_->warnung(eltern, TQ("meldung.warnung"), TQ("einst.warnung.linienstaerke"));
    // The range text takes the maximum as its first placeholder and the default as its second.
    const QString frage = TQ("einst.eingabe.bereich").arg(maximum).arg(standard);
    const auto antwort = dialoge_->eingabe(eltern, TQ(titelSchluessel), frage, QString::number(anfang));
    // A cancelled box changes nothing.
    if (!antwort)
        return;
    // An answer outside 1 ... maximum is not rejected: the default is stored instead. With maximum
    // 500 and default 5, "600" stores 5.
    einstellungen_.setzen(feld, groesseAusEingabe(*antwort, maximum, standard));
    geaendert();
}

void EinstellungsMenues::PlanetenGroesseClick()
{
    // Starts at the current IntA, range 1 ... 500, default 5.
    groesseAbfragen("einst.titel.planetenradius", 500, 5, einstellungen_.aktuell().IntA, &Einstellungssatz::IntA,
                    false);
}

void EinstellungsMenues::SonnengroesseClick()
{
    const auto massstab = host_.baryStandardMassstab();
    // No scale, zero, a negative scale or NaN (the !(x > 0) test catches it) takes the normal
    // path, with the factory IntASonne as default.
    if (!massstab || !(*massstab > 0)) {
        const int standard = einstellungen_.werkseinstellungen().IntASonne;
        groesseAbfragen("einst.titel.sonnenradius", 800, standard, einstellungen_.aktuell().IntASonne,
                        &Einstellungssatz::IntASonne, false);
        return;
    }
    // Barycentre with its standard input: the Sun radius of this run, in
    // screen pixels at the run's scale. Not one of the user's settings.
    const double s = *massstab;
    const int maximum = 1200;
    // The default is the factory barycentre radius in screen pixels: factory value 10 and scale
    // 2.5 give 25.
    const int d = static_cast<int>(std::lround(einstellungen_.werkseinstellungen().IntASonneBary * s));
    const QString frage = TQ("einst.eingabe.bereich").arg(maximum).arg(d);
    const auto antwort =
        dialoge_->eingabe(host_.dialogEltern(), TQ("einst.titel.sonnenradius"), frage, QString::number(d));
    if (!antwort)
        return;
    const int e = groesseAusEingabe(*antwort, maximum, d);
    // Converted back to unscaled units and rounded up: answer 30 at scale 2.5 gives 12, answer 31
    // gives ceil(12.4) = 13. The result is kept within 1 ... 1200.
    const int radius = std::clamp(static_cast<int>(std::ceil(std::max(e, 1) / s)), 1, maximum);
    // Changed in the current set directly, without geaendert(); the host is told that the user
    // chose this radius for the run.
    einstellungen_.aktuellVeraendern().IntASonneBary = radius;
    host_.sonneBaryVomBenutzer();
}

void EinstellungsMenues::PunktgroesseClick()
{
    // The box always starts at 4, whatever IntA2 currently holds.
    groesseAbfragen("einst.titel.punktradius", 250, 4, 4, &Einstellungssatz::IntA2, false);
}

void EinstellungsMenues::BahnenstaerkeClick()
{
    // The three width commands show the warning before their input box; the size commands do not.
    groesseAbfragen("einst.titel.bahnstaerke", 100, 1, 1, &Einstellungssatz::IntBahndicke, true);
}

void EinstellungsMenues::RaenderStaerkeClick()
{
    groesseAbfragen("einst.titel.randstaerke", 10, 1, 1, &Einstellungssatz::IntRanddicke, true);
}

void EinstellungsMenues::LinienstaerkeClick()
{
    groesseAbfragen("einst.titel.linienstaerke", 100, 1, 1, &Einstellungssatz::IntLiniendicke, true);
}

// --- Toggles and levels ---------------------------------------------------------

void EinstellungsMenues::Beschriftung1Click()
{
    // Flips the stored flag; the check mark shows the opposite of the flag, as in
    // zustandUebernehmen.
    const bool normal = !einstellungen_.aktuell().BoolBeschriftung;
    einstellungen_.setzen(&Einstellungssatz::BoolBeschriftung, normal);
    beschriftung1_->setChecked(!normal);
    // Needed because the lettering caption names the state the next click leads to.
    retranslate();
    geaendert();
    host_.optionGeaendert();
}

void EinstellungsMenues::Anfangsanimation1Click()
{
    // Flip, store, mirror in the check mark, report the change; the host is then told an option
    // changed.
    const bool an = !einstellungen_.aktuell().BoolAnfangsanimation;
    einstellungen_.setzen(&Einstellungssatz::BoolAnfangsanimation, an);
    anfangsanimation1_->setChecked(an);
    geaendert();
    host_.optionGeaendert();
}

void EinstellungsMenues::Kantenglaettung1Click()
{
    const bool an = !einstellungen_.aktuell().BoolKantenglaettung;
    einstellungen_.setzen(&Einstellungssatz::BoolKantenglaettung, an);
    kantenglaettung1_->setChecked(an);
    geaendert();
    host_.optionGeaendert();
}

void EinstellungsMenues::AnzahlBerechnungenClick(int stufe)
{
    // Out-of-range levels change nothing; level 1 ... 3 maps to item index stufe - 1.
    if (stufe < 1 || stufe > 3)
        return;
    berechnItems_[static_cast<std::size_t>(stufe - 1)]->setChecked(true);
    einstellungen_.setzen(&Einstellungssatz::IntAnzahlBerechn, stufe);
    // The host is told the chosen level before the change is reported.
    host_.anzahlBerechnungenGewaehlt(stufe);
    geaendert();
}

void EinstellungsMenues::AnzahlBahnpunkteClick(int faktor)
{
    // Only 1, 2, 4 and 8 find an index: 4 gives index 2 (hoch2), while 3 or 0 leaves -1 and
    // returns.
    int index = -1;
    for (int i = 0; i < 4; ++i)
        if (faktor == (1 << i))
            index = i;
    if (index < 0)
        return;
    bahnpunktItems_[static_cast<std::size_t>(index)]->setChecked(true);
    einstellungen_.setzen(&Einstellungssatz::IntAnzahlBahnpunkte, faktor);
    geaendert();
    host_.bahnpunkteGewaehlt(faktor);
}

void EinstellungsMenues::Standardwiederherstellen1Click()
{
    // Switches between the two settings sets; the star item and captions are refreshed from the
    // newly active set, and the surface is repainted.
    einstellungen_.standardUmschalten();
    sternItemPruefen();
    retranslate();
    host_.hintergrundSofort();
}

// --- Language ----------------------------------------------------------------------

void EinstellungsMenues::sprachWaehlen(bool deutsch)
{
    // The host hears of the change first, then the item is checked and BoolSprache stored. A
    // change during the start phase is not reported as a settings change. The language pass comes
    // last, after the setting is stored.
    host_.spracheGewechselt(deutsch);
    (deutsch ? deutsch1_ : englisch1_)->setChecked(true);
    einstellungen_.setzen(&Einstellungssatz::BoolSprache, deutsch);
    if (!host_.startphase())
        geaendert();
    Sprachwechsel::instanz().durchlauf(deutsch);
}

// Both items share sprachWaehlen and differ only in the flag they pass.
void EinstellungsMenues::Deutsch1Click() { sprachWaehlen(true); }
void EinstellungsMenues::Englisch1Click() { sprachWaehlen(false); }

} // namespace ui
