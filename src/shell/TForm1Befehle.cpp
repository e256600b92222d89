// The named operations of the main window that change the run configuration
// and the run state for the menu and output commands.
#include "shell/Laufgrenzen.h"
#include "shell/TForm1.h"

#include "shell/ZeichenWidget.h"

#include <QAction>

namespace shell {

void TForm1::menueoptionenUebernehmen()
{
    // An item not built (yet) counts as unchecked.
    auto an = [this](Menuepunkt n) {
        const QAction* a = aktionen_[n];
        return a && a->isChecked();
    };
    k_.sonneZentrum = an(Menuepunkt::SonneZentrum1);
    k_.zentrumMarkieren = an(Menuepunkt::Zentrummarkieren1);
    k_.legende = an(Menuepunkt::Legende1);
    k_.massstab = an(Menuepunkt::Massstab1);
    k_.tierkreis = an(Menuepunkt::Tierkreis1)      ? TierkreisArt::Zeichen
                   : an(Menuepunkt::Sternzeichen1) ? TierkreisArt::Sternbilder
                                                   : TierkreisArt::Keiner;
    k_.mittelpunkte = an(Menuepunkt::Linienzug1)        ? Mittelpunktanzeige::Linienzug
                      : an(Menuepunkt::LinieundPunkte1) ? Mittelpunktanzeige::LinieUndPunkte
                                                        : Mittelpunktanzeige::Punkte;
    k_.ergebnisSofort = an(Menuepunkt::sofort1);
    k_.planetenNurZuBeginn = an(Menuepunkt::PlannurzuBeginn1);
    k_.drehungDerFiguren = an(Menuepunkt::FigurenDrehung1);
    k_.hoheGenauigkeit = an(Menuepunkt::Genauigkeit1);
    k_.mitPraezession = an(Menuepunkt::Praezession1);
    k_.informationAnzeigen = an(Menuepunkt::Informationanzeigen1);
}

void TForm1::hoheGenauigkeitSetzen(bool an) { k_.hoheGenauigkeit = an; }

void TForm1::einstellungenUebernehmen(const figures::Einstellungssatz& s)
{
    k_.intAnzahlBerechn = s.IntAnzahlBerechn;
    k_.bahnpunkteFaktor = s.IntAnzahlBahnpunkte;
    k_.intBilditem = s.IntBilditem;
    k_.intFarbeHintergrund = s.IntFarbeHintergrund;
    k_.boolAnfangsanimation = s.BoolAnfangsanimation;
    k_.boolZitateAnzeigen = s.BoolZitateAnzeigen;
    if (s.BoolKantenglaettung != flaeche_.kantenglaettung()) {
        // The cached layers were drawn the other way: every pixel again,
        // now or (a figure standing) at once.
        flaeche_.setzeKantenglaettung(s.BoolKantenglaettung);
        z_.NeuZeichnen = true;
        stehendeFigurZeichnen();
    }
}

void TForm1::anzahlBerechnungenSetzen(int stufe)
{
    k_.intAnzahlBerechn = stufe;
    if (!z_.BeispielModus) {
        const Grenzen g = grenzenFuerStufe(stufe);
        z_.Schrittgrenze = g.schritte;
        z_.Konstellationsgrenze = g.konstellationen;
    }
}

void TForm1::bahnpunkteFaktorSetzen(int faktor) { k_.bahnpunkteFaktor = faktor; }
void TForm1::sonneBaryVomBenutzerSetzen(bool an) { k_.sonneBaryVomBenutzer = an; }
void TForm1::startzeitJetztSetzen(bool an) { k_.startzeitJetzt = an; }
void TForm1::julianischesDatumSetzen(bool an) { k_.julianischesDatum = an; }
void TForm1::datenausgabeSetzen(bool an) { k_.datenausgabe = an; }
void TForm1::entfernungInAESetzen(bool an) { k_.entfernungAE = an; }
void TForm1::sterneEinfarbigSetzen(bool an) { k_.sterneEinfarbig = an; }
void TForm1::nurLinienSetzen(bool an) { k_.nurLinien = an; }
void TForm1::menueDarstellungSetzen(Darstellung d) { k_.menueDarstellung = d; }

void TForm1::festkoerperWaehlen(Koerper3D koerper)
{
    for (bool& b : k_.koerper3D)
        b = false;
    k_.koerper3D[static_cast<int>(koerper)] = true;
    k_.metamorphose = false;
}

void TForm1::metamorphoseWaehlen()
{
    for (bool& b : k_.koerper3D)
        b = false;
    k_.metamorphose = true;
}

void TForm1::keplersMysteriumWaehlen()
{
    k_.keplersMysterium = true;
    for (bool& b : k_.koerper3D)
        b = false;
    k_.metamorphose = false;
}

void TForm1::festkoerperAbwaehlen()
{
    k_.keplersMysterium = false;
    k_.metamorphose = false;
    for (bool& b : k_.koerper3D)
        b = false;
}

void TForm1::festkoerpermodusBeginnen()
{
    k_.keplersMysterium = false;
    z_.MysteriumModus = true;
}

void TForm1::festkoerpermodusBeenden() { z_.MysteriumModus = false; }

void TForm1::startphaseUeberspringen()
{
    z_.Startphase = false;
    z_.ErstesZeichnen = false;
}

void TForm1::startphaseBeenden()
{
    if (!z_.Startphase)
        return;
    z_.Startphase = false;
    MenueSichtbar(true);
    sternGruppeSichtbar(false);
    startUndZeitLabelsSichtbar(true);
    bedienfeldZeigen();
    startFokussieren();
}

void TForm1::zitatSichtbarSetzen(bool sichtbar)
{
    if (sichtbar == z_.ZitatSichtbar)
        return;
    z_.ZitatSichtbar = sichtbar;
    if (sichtbar) {
        // Shown, not flipped: a flip would drop the standing figure.
        bildVorZitat_ = dxDraw1_->gezeigt();
        HintergrundSofort();
        return;
    }
    if (!bildVorZitat_.isNull())
        dxDraw1_->zeigen(bildVorZitat_);
    bildVorZitat_ = QImage();
    // A standing figure is drawn again (the window may have changed size
    // meanwhile), else the picture or the background comes back.
    HintergrundSofort();
}

void TForm1::zitateAnzeigenSetzen(bool an) { k_.boolZitateAnzeigen = an; }

void TForm1::einstellungenGeaendert() { z_.EinstellungenGeaendert = true; }
void TForm1::neuZeichnenAnfordern() { z_.NeuZeichnen = true; }
void TForm1::figurenAnzahlSetzen(int anzahl) { z_.FigurenAnzahl = z_.gemerkteFigurenAnzahl = anzahl; }

void TForm1::nurZuBeginnImLaufEinschalten()
{
    z_.NurBisIndex = 1;
    z_.NurBisImLauf = true;
}

void TForm1::pauseSetzen(bool an) { z_.PauseAktiv = an; }

void TForm1::beispielModusSetzen(bool an) { z_.BeispielModus = an; }

void TForm1::beispielGrenzenSetzen(int schritte, int konstellationen)
{
    k_.beispielSchrittgrenze = schritte;
    k_.beispielKonstellationsgrenze = konstellationen;
}

void TForm1::nurBisFrageErlauben(bool erlaubt) { z_.NurBisFrageErlaubt = erlaubt; }

} // namespace shell
