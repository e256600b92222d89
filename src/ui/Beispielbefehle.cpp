#include "ui/Beispielbefehle.h"

#include "shell/TForm1.h"
#include "shell/TFormBedienfeld.h"
#include "sprache/Sprache.h"
#include "ui/Darstellungen.h"
#include "ui/Darstellungsdialog.h"
#include "ui/Menuebefehle.h"
#include "ui/Sprachwechsel.h"
#include "ui/TForm2Pl.h"
#include "ui/TForm3Pl.h"
#include "ui/TFormBary.h"
#include "ui/TFormMond.h"
#include "ui/TFormRotationen.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include <cstring>

namespace ui {

using shell::Darstellung;
using shell::Menuepunkt;

Beispielbefehle::Beispielbefehle(shell::TForm1& form1, Menuebefehle& menue, const Darstellungsregister& darstellungen)
    : QObject(&form1), f_(form1), m_(menue), darstellungen_(darstellungen)
{
    QMenu* beispiele = f_.menue(shell::Hauptmenue::Beispiele);
    beispiele->addSeparator();
    QMenu* gruppe = nullptr;
    const char* gruppenSchluessel = nullptr;
    Darstellung vorige = Darstellung::ZweiPlaneten;
    for (const Beispiel& b : Beispieltabelle()) {
        // A line between the representations.
        if (b.darstellung != vorige)
            beispiele->addSeparator();
        vorige = b.darstellung;
        QMenu* ziel = beispiele;
        if (b.gruppe) {
            if (!gruppenSchluessel || std::strcmp(gruppenSchluessel, b.gruppe) != 0) {
                gruppe = beispiele->addMenu(QString());
                gruppenSchluessel = b.gruppe;
                gruppen_.emplace_back(gruppe, b.gruppe);
            }
            ziel = gruppe;
        } else {
            gruppenSchluessel = nullptr;
        }
        QAction* a = ziel->addAction(QString());
        a->setObjectName(QString::fromLatin1(b.komponente));
        eintraege_.push_back({a, &b});
        connect(a, &QAction::triggered, this, [this, &b] { ausfuehren(b); });
    }
    beispiele->menuAction()->setEnabled(true);
    // A run locks the menu (the representation commands); Beenden offers
    // every example again, also after a run of the start phase, during
    // which the hidden menu cannot be enabled.
    f_.beimSperren.push_back([beispiele](bool gesperrt) {
        if (!gesperrt)
            beispiele->menuAction()->setEnabled(true);
    });
    Sprachwechsel::instanz().anmelden(this, [this] { retranslate(); });
    retranslate();
}

void Beispielbefehle::retranslate()
{
    for (const Eintrag& e : eintraege_)
        e.aktion->setText(TQ(BeispielTextschluessel(*e.beispiel).c_str()));
    for (auto [menue, schluessel] : gruppen_)
        menue->setTitle(TQ(schluessel));
}

QAction* Beispielbefehle::aktion(const char* komponente) const
{
    for (const Eintrag& e : eintraege_)
        if (std::strcmp(e.beispiel->komponente, komponente) == 0)
            return e.aktion;
    return nullptr;
}

void Beispielbefehle::ausfuehren(const Beispiel& b)
{
    if (f_.zustand().LaufAktiv)
        return;
    vorbereiten(b);
    schluss(b);
    f_.startDruecken();
}

bool Beispielbefehle::vorbereiten(const Beispiel& b)
{
    const Darstellung d = b.darstellung;
    // The planet examples choose among the eight planets only.
    if (d == Darstellung::ZweiPlaneten || d == Darstellung::DreiPlaneten)
        if (QAction* klein = f_.aktionen()[Menuepunkt::Kleinplaneten1]; klein && klein->isChecked()) {
            klein->setChecked(false);
            m_.Kleinplaneten1Click();
        }
    // After a solid or Kepler's Mysterium the representation is chosen
    // afresh even when its item is still checked: the solid mode took the
    // zodiac, legend, scale and output items, its command gives them back.
    const bool ausFestkoerper = f_.zustand().MysteriumModus || f_.konfiguration().keplersMysterium;
    if (b.modus != Beispielmodus::Unveraendert)
        f_.beispielModusSetzen(b.modus == Beispielmodus::Setzen);
    if (QAction* a = f_.darstellungsAktion(d); a && (!a->isChecked() || ausFestkoerper))
        a->trigger();
    f_.festkoerpermodusBeenden();
    Darstellungsdialog* dialog = darstellungen_.dialog(d);
    if (!dialog)
        return false;
    dialog->vorgabenWiederherstellen();
    dialog->show();
    dialog->raise();
    // The run takes the standard count of "Planeten nur zu Beginn".
    f_.nurBisFrageErlauben(false);

    const auto& k = f_.konfiguration();
    switch (b.grenzart) {
    case Beispielgrenze::Schritte: f_.beispielGrenzenSetzen(b.grenze, k.beispielKonstellationsgrenze); break;
    case Beispielgrenze::Konstellationen: f_.beispielGrenzenSetzen(k.beispielSchrittgrenze, b.grenze); break;
    case Beispielgrenze::Keine:
    case Beispielgrenze::Unveraendert: break;
    }

    switch (d) {
    case Darstellung::ZweiPlaneten: return zweiPlaneten(b);
    case Darstellung::DreiPlaneten: return dreiPlaneten(b);
    case Darstellung::Baryzentrum: return baryzentrum(b);
    case Darstellung::Mond: return mond(b);
    case Darstellung::Rotationen: return rotationen(b);
    default: return false;
    }
}

bool Beispielbefehle::zweiPlaneten(const Beispiel& b)
{
    auto* d = dynamic_cast<TForm2Pl*>(darstellungen_.dialog(b.darstellung));
    if (!d)
        return false;
    const ZweiPlanetenBeispiel& z = b.zwei;
    bool ok = d->paarWaehlen(z.planet1, z.planet2, z.zentrum);
    ok = d->fuehrungslinieSetzen(z.fuehrungslinie) && ok;
    ok = d->bahn1Setzen(z.bahn1) && ok;
    ok = d->sonnenbahnSetzen(z.sonnenbahn) && ok;
    ok = d->raumgeradenSetzen(z.raumgeraden) && ok;
    ok = d->mittelpunktwahlSetzen(z.mittelpunkte) && ok;
    ok = d->konjunktionssternSetzen(z.konjunktionsstern) && ok;
    return ok;
}

bool Beispielbefehle::dreiPlaneten(const Beispiel& b)
{
    auto* d = dynamic_cast<TForm3Pl*>(darstellungen_.dialog(b.darstellung));
    if (!d)
        return false;
    const DreiPlanetenBeispiel& x = b.drei;
    auto gewuenscht = [&x](int k) { return k == x.koerper[0] || k == x.koerper[1] || k == x.koerper[2]; };
    bool ok = true;
    // The new bodies first, then the others off: never fewer than three.
    for (int k = 1; k <= 9; ++k)
        if (gewuenscht(k))
            ok = d->koerperAnkreuzen(k, true) && ok;
    for (int k = 1; k <= 21; ++k)
        if (!gewuenscht(k) && d->koerperAngekreuzt(k))
            ok = d->koerperAnkreuzen(k, false) && ok;
    ok = d->zentrumWaehlen(x.zentrum) && ok;
    ok = d->bahnenSetzen(x.bahnen) && ok;
    ok = d->konjunktionspaarWaehlen(x.konjunktionspaar) && ok;
    if (x.keineRaumgeraden)
        ok = d->keineRaumgeradenSetzen(true) && ok;
    else if (x.zentrum == 0)
        ok = d->raumgeradenpaarWaehlen(x.raumgeradenpaar) && ok;
    ok = d->planetozentrischeRaumgeradenSetzen(x.planetozentrischeRaumgeraden) && ok;
    ok = d->mittelpunktwahlSetzen(x.mittelpunkte) && ok;
    ok = d->aeussererKonjPlanetSetzen(x.aeussererPositionen, x.aeussererLinien) && ok;
    ok = d->nichtKonjPlanetSetzen(x.nichtKonjPositionen, x.nichtKonjLinien) && ok;
    if (x.jedeKte != 1)
        ok = d->jedeKteSetzen(x.jedeKte) && ok;
    return ok;
}

bool Beispielbefehle::baryzentrum(const Beispiel& b)
{
    auto* d = dynamic_cast<TFormBary*>(darstellungen_.dialog(b.darstellung));
    if (!d)
        return false;
    const BaryzentrumBeispiel& x = b.bary;
    bool ok = true;
    // The new planets first: the dialog never has none.
    for (int k = 1; k <= 9; ++k)
        if (x.planeten[static_cast<size_t>(k)])
            ok = d->planetAnkreuzen(k, true) && ok;
    for (int k = 1; k <= 9; ++k)
        if (!x.planeten[static_cast<size_t>(k)])
            ok = d->planetAnkreuzen(k, false) && ok;
    d->sonnenmasseSetzen(x.sonnenmasse);
    d->optischWaehlen(x.optisch);
    if (x.periode >= 0)
        ok = d->periodeWaehlen(x.periode) && ok;
    if (x.starttagHoch != 0 && f_.konfiguration().hoheGenauigkeit)
        d->starttagSetzen(x.starttagHoch);
    return ok;
}

bool Beispielbefehle::mond(const Beispiel& b)
{
    auto* d = dynamic_cast<TFormMond*>(darstellungen_.dialog(b.darstellung));
    if (!d)
        return false;
    return b.mond.periode < 0 || d->periodeWaehlen(b.mond.periode);
}

bool Beispielbefehle::rotationen(const Beispiel& b)
{
    auto* d = dynamic_cast<TFormRotationen*>(darstellungen_.dialog(b.darstellung));
    if (!d)
        return false;
    const RotationenBeispiel& x = b.rotation;
    bool ok = d->angeblickterKoerper() == x.angeblickt || d->angeblicktWaehlen(x.angeblickt);
    ok = d->bahnenSetzen(x.bahnen) && ok;
    ok = d->raumgeradenSetzen(x.raumgeraden) && ok;
    return ok;
}

void Beispielbefehle::BeispieleZoom()
{
    shell::TFormBedienfeld* panel = f_.bedienfeld();
    panel->tempoFeld()->setText(QStringLiteral("3"));
    panel->setzeZoom(100);
    panel->setzeDrehungen(0, 0, 0);
}

void Beispielbefehle::schluss(const Beispiel& b)
{
    if (Darstellungsdialog* dialog = darstellungen_.dialog(b.darstellung))
        dialog->retranslate();
    if (QAction* info = f_.aktionen()[Menuepunkt::Informationanzeigen1]; info && info->isChecked())
        f_.meldung(shell::Meldungsart::Information, sprache::T("beispiele.info.titel"), sprache::T("beispiele.info"));
    BeispieleZoom();
    if (QAction* p = f_.aktionen()[Menuepunkt::Praezession1]; p && p->isChecked()) {
        p->setChecked(false);
        m_.Praezession1Click();
    }
    if (QAction* s = f_.aktionen()[Menuepunkt::sofort1]; s && s->isChecked()) {
        s->setChecked(false);
        m_.sofort1Click();
    }
    m_.figurenDrehungSetzen(b.figurenDrehung > 0, b.figurenDrehung);
    if (QAction* nur = f_.aktionen()[Menuepunkt::PlannurzuBeginn1])
        nur->setChecked(b.nurZuBeginn);
    m_.konfigurationAbgleichen();
}

} // namespace ui
