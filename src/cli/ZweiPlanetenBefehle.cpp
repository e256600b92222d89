// velmora-cli render two-planets: the two-planet representation run
// headlessly with the program's own preparation and frames; the last frame
// (and optionally every k-th) saved in the format of its ending.
#include "cli/Renderlauf.h"

#include "figures/ZweiPlaneten.h"

#include <algorithm>
#include <sstream>

namespace {

// The --help text handed to the driver; the frame interval keeps the driver's default name
// --every.
const char* const Aufruf =
    "render two-planets --planets P1,P2 [--centre 0|1..9] [--from DAY] [--step DAYS] [--steps N]\n"
    "        [--link-lines] [--conj-star] [--opp-star] [--star-orbit 1|2] [--guide] [--orbit1] [--orbit2]\n"
    "        [--sun-orbit] [--midpoints|--centres-of-gravity] [--points-mode points|polyline|both] [--loops]\n"
    "        [--no-planet1] [--no-planet2] [--immediate] [--kept N] [--high] [--precession]\n"
    "        [--size WxH] [--rot X,Y,Z] [--zoom Z] [--zodiac signs|constellations] [--stars 0|1|2] [--smooth]\n"
    "        [--legend] [--scale] [--au] [--sun] [--mark] [--rows] [--lang de|en]\n"
    "        [--frames DIR [--every K]] [--video FILE.mp4|.webm [--fps N]] --out FILE\n"
    "  Planets are body numbers (1 Mercury .. 9 Pluto, 10 .. 21 minor planets); the inner one becomes\n"
    "  planet 1. --step defaults to the program's proposal. --steps is the number of steps drawn (with\n"
    "  --immediate the count of 'Ergebnis sofort', the whole figure in one frame). --kept N keeps the\n"
    "  last N stars turning ('Drehung der Figuren'). --rows prints the data rows to stdout.\n"
    "  The run keeps to the validity limit of its bodies as in the window: a start beyond it is\n"
    "  brought inside, and a run that reaches it stops there with the limit's message on stderr\n"
    "  (the figure up to the limit is still written).";

// "P1,P2": two body numbers 1 .. 21.
bool PaarLesen(const std::string& w, figures::ZweiPlanetenEingabe& e)
{
    std::stringstream ss(w);
    std::string p1, p2, rest;
    // Exactly two pieces are allowed: a third getline must fail, so "2,3,4" is refused.
    return std::getline(ss, p1, ',') && std::getline(ss, p2, ',') && !std::getline(ss, rest) &&
           cli::ganzLesen(p1, e.planet1) && cli::ganzLesen(p2, e.planet2) && e.planet1 >= 1 && e.planet1 <= 21 &&
           e.planet2 >= 1 && e.planet2 <= 21;
}

// What the dialog's loops box sets: the Earth at the centre, one of the pair.
void Schleifenvorgabe(figures::ZweiPlanetenEingabe& e, double (&rot)[3])
{
    // Puts the Earth into the pair: e.g. 2,5 becomes 2,3 and 4,5 becomes 3,5, and the pair is then
    // corrected once more.
    if (e.planet1 != 3 && e.planet2 != 3) {
        (e.planet1 > 2 ? e.planet1 : e.planet2) = 3;
        figures::ZweiPlanetenKorrigieren(e);
    }
    e.zentrum = 3;
    e.bahn1 = e.planet2Zeichnen = e.sonnenbahn = true;
    e.fuehrungslinie = e.konjunktionsstern = e.oppositionsstern = e.raumgeraden = false;
    e.mittelpunkte = 2;
    // The view rotation is reset to zero, overriding any --rot.
    rot[0] = rot[1] = rot[2] = 0;
}

int renderZweiPlaneten(const cli::Argumente& args)
{
    figures::ZweiPlanetenEingabe e;
    // The guide line is off unless --guide is given.
    e.fuehrungslinie = false;
    figures::ZweiPlanetenRahmen r;
    figures::ZweiPlanetenlauf lauf;
    int schritte = 1, bahnpunkte = 1;
    bool planetenDa = false, schrittDa = false;
    cli::Renderlauf d("two-planets", Aufruf);
    cli::Optionstafel& t = d.eigene;
    t.wert(
        "--planets", [&](const std::string& w) { return planetenDa = PaarLesen(w, e); },
        "--planets wants two body numbers 1..21, e.g. 2,3");
    t.ganz("--centre", e.zentrum, 0, 9, "--centre wants 0 (the Sun) or a planet 1..9");
    t.wert(
        "--step",
        [&](const std::string& w) {
            // schrittDa marks a valid --step, so that the proposal below is not used.
            return schrittDa = cli::zahlLesen(w, e.schrittweite) && e.schrittweite > 0 && e.schrittweite <= 100000;
        },
        "--step wants a step width in days, more than 0 and at most 100000");
    t.ganz("--steps", schritte, 1, 50000, "--steps wants a whole number 1..50000");
    // The words 1 and 2 become the values 0 and 1.
    t.wahl("--star-orbit", e.sternBahn, {{"1", 0}, {"2", 1}}, "--star-orbit wants 1 or 2");
    d.ereignisoptionen(e.starttag, lauf, r, e.mittelpunkte);
    t.schalter("--link-lines", e.raumgeraden);
    t.schalter("--conj-star", e.konjunktionsstern);
    t.schalter("--opp-star", e.oppositionsstern);
    t.schalter("--guide", e.fuehrungslinie);
    t.schalter("--orbit1", e.bahn1);
    t.schalter("--orbit2", e.bahn2);
    t.schalter("--sun-orbit", e.sonnenbahn);
    t.schalter("--loops", e.schleifen);
    // These two switches clear the drawing flags rather than set them.
    t.schalter("--no-planet1", e.planet1Zeichnen, false);
    t.schalter("--no-planet2", e.planet2Zeichnen, false);
    if (const int rc = d.lesen(args, r.tierkreis, r.sterne, bahnpunkte); rc != d.Weiter)
        return rc;
    if (!planetenDa)
        return d.fehler("--planets is required");
    // The pair is corrected before the loops default and the planetocentric test, because both
    // compare planet numbers.
    figures::ZweiPlanetenKorrigieren(e);
    if (e.schleifen)
        Schleifenvorgabe(e, d.o.rot);
    // The view is planetocentric whenever the centre is neither of the two planets; a Sun centre
    // counts too.
    e.planetozentrisch = e.zentrum != e.planet1 && e.zentrum != e.planet2;
    if (!schrittDa)
        e.schrittweite = std::max(1, figures::Schrittweitenvorschlag(e.planet1, e.planet2, e.zentrum));
    // A coarse orbit only matters when some orbit is drawn.
    e.grobeBahn = figures::BahnZuGrob(e.planet1, e.planet2, e.schrittweite) && (e.bahn1 || e.bahn2 || e.sonnenbahn);
    cli::tailSetzen(d.o, r, e.zentrum);
    // At least 12000 steps, and the immediate count is the --steps value.
    lauf.schrittgrenze = std::max(12000, schritte);
    lauf.sofortAnzahl = schritte;

    figures::ZweiPlaneten figur;
    cli::Renderfigur f;
    // A Sun centre (0) is not added to the bodies.
    f.koerper = {e.planet1, e.planet2};
    if (e.zentrum != 0)
        f.koerper.push_back(e.zentrum);
    d.ereignisfigur(f, figur, r, lauf, e.starttag);
    f.vorbereiten = [&](const auto& genau, const auto&) { return figur.vorbereiten(e, lauf, d.ansicht, genau); };
    // The run ends at the last step within the limit, with its message (or,
    // with --immediate, when the count had to be reduced to it).
    f.planen = [&] {
        // The figure's own input after the preparation is read here, not e.
        const figures::ZweiPlanetenEingabe& g = figur.eingabe();
        // The limit in steps: e.g. a limit 730 days after the start with a step width of 7 gives
        // about 104.3, so with --steps 500 the run ends at the last step inside the limit.
        cli::Laufplan p = cli::Schrittplan(schritte, (lauf.gueltigkeitsgrenze - g.starttag) / g.schrittweite,
                                           figur.schrittzahl(), lauf.sofort);
        // Once the planets are hidden (or may hide in this frame) a frame
        // moves the clock on to the next event, perhaps past the last step.
        p.springt = [&](figures::Ereigniszaehler c) {
            c.konjIndex += g.konjunktionsstern ? 1 : 0;
            c.oppoIndex += g.oppositionsstern ? 1 : 0;
            return figur.ohnePlaneten(c, r);
        };
        return p;
    };
    return d.rendern(f);
}

} // namespace

// Registers the function as "render two-planets".
static cli::RenderRegistrierung zweiPlaneten("two-planets", renderZweiPlaneten);
