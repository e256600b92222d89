// velmora-cli render three-planets: the three-planet representation run
// headlessly with the program's own preparation and frames; the last frame
// (and optionally every k-th) saved in the format of its ending.
#include "cli/Renderlauf.h"

#include "figures/DreiPlaneten.h"

#include <sstream>

namespace {

const char* const Aufruf =
    "render three-planets --planets P1,P2,P3 [--centre sun|1|2|3] [--pair 12|13|23] [--opposition]\n"
    "        [--link-lines 12|13|23|none] [--planetocentric-lines] [--midpoints|--centres-of-gravity]\n"
    "        [--points-mode points|polyline|both] [--outer-positions] [--outer-lines] [--other-positions]\n"
    "        [--other-lines] [--every K] [--triangle] [--orbits] [--from DAY] [--events N] [--immediate]\n"
    "        [--kept N] [--high] [--precession] [--size WxH] [--rot X,Y,Z] [--zoom Z]\n"
    "        [--zodiac signs|constellations] [--stars 0|1|2] [--smooth] [--legend] [--scale] [--au] [--sun] [--mark]\n"
    "        [--rows] [--lang de|en] [--frames DIR [--every-frame K]] [--video FILE.mp4|.webm [--fps N]] --out FILE\n"
    "  Planets are body numbers (1 Mercury .. 9 Pluto, 10 .. 21 minor planets); the first three in\n"
    "  number order are planets 1, 2, 3. The figure runs until N events of the driving pair (--pair,\n"
    "  conjunctions or with --opposition oppositions) have passed; --immediate draws them in one frame.\n"
    "  --every K takes every K-th event (with the positions or lines of the planet outside the pair).\n"
    "  --kept N keeps the last N figures turning ('Drehung der Figuren'). --rows prints the data rows.\n"
    "  The run keeps to the validity limit of its bodies as in the window: a start beyond it is\n"
    "  brought inside, and a run that reaches it (or has fewer than N events within it) stops\n"
    "  there with the limit's message on stderr (the figure up to the limit is still written).";

// "P1,P2,P3": three different body numbers 1 .. 21, checked in e.koerper.
bool PlanetenLesen(const std::string& w, figures::DreiPlanetenEingabe& e)
{
    std::stringstream ss(w);
    std::string teil;
    int n = 0;
    for (int b = 0; std::getline(ss, teil, ','); ++n) {
        if (!cli::ganzLesen(teil, b) || b < 1 || b > 21 || e.koerper[static_cast<size_t>(b)])
            return false;
        e.koerper[static_cast<size_t>(b)] = true;
        e.kleinplaneten = e.kleinplaneten || b > 9;
    }
    return n == 3;
}

const std::vector<std::pair<std::string, int>> Paare = {{"12", 0}, {"13", 1}, {"23", 2}};

int renderDreiPlaneten(const cli::Argumente& args)
{
    figures::DreiPlanetenEingabe e;
    e.koerper.fill(false);
    e.bahnen = false;
    figures::DreiPlanetenRahmen r;
    figures::DreiPlanetenlauf lauf;
    int ereignisse = 20;
    bool planetenDa = false;
    cli::Renderlauf d("three-planets", Aufruf, "--every-frame");
    cli::Optionstafel& t = d.eigene;
    t.wert(
        "--planets", [&](const std::string& w) { return planetenDa = PlanetenLesen(w, e); },
        "--planets wants three different body numbers 1..21, e.g. 2,3,4");
    t.wahl("--centre", e.zentrum, {{"sun", 0}, {"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}},
           "--centre wants sun, 1, 2 or 3 (planet 1 .. 3)");
    t.wahl("--pair", e.konjunktionspaar, Paare, "--pair wants 12, 13 or 23");
    t.wert(
        "--link-lines",
        [&](const std::string& w) {
            return w == "none" ? (e.keineRaumgeraden = true) : cli::Optionstafel::wort(w, e.raumgeradenpaar, Paare);
        },
        "--link-lines wants 12, 13, 23 or none");
    t.ganz("--every", e.jedeKte, 1, 25, "--every wants a whole number 1..25");
    t.ganz("--events", ereignisse, 1, 10000, "--events wants a whole number 1..10000");
    d.ereignisoptionen(e.starttag, lauf, r, e.mittelpunkte);
    t.schalter("--opposition", e.opposition);
    t.schalter("--planetocentric-lines", e.raumgeradenPlanetozentrisch);
    t.schalter("--outer-positions", e.positionenAussen);
    t.schalter("--outer-lines", e.linienAussen);
    t.schalter("--other-positions", e.positionenNicht);
    t.schalter("--other-lines", e.linienNicht);
    t.schalter("--triangle", e.dreieck);
    t.schalter("--orbits", e.bahnen);
    if (const int rc = d.lesen(args, r.tierkreis, r.sterne, lauf.bahnpunkteFaktor); rc != d.Weiter)
        return rc;
    if (!planetenDa)
        return d.fehler("--planets is required");
    cli::tailSetzen(d.o, r, e.zentrum);
    lauf.konstellationsgrenze = ereignisse;
    lauf.sofortAnzahl = ereignisse;

    figures::DreiPlaneten figur;
    cli::Renderfigur f;
    std::array<int, 3> planeten{};
    figures::DreiPlanetenKoerper(e, planeten);
    f.koerper.assign(planeten.begin(), planeten.end());
    d.ereignisfigur(f, figur, r, lauf, e.starttag);
    f.vorbereiten = [&](const auto& genau, const auto& normal) {
        return figur.vorbereiten(e, lauf, d.ansicht, genau, normal);
    };
    // Steps until the events have passed (kept figures: as many again as
    // are kept, so that they turn), one frame at the end. A run that stops
    // at the limit, and one that had to leave out events asked for to keep
    // within it (the window reduces the count silently; here the count was
    // asked for), end with the limit's message.
    f.planen = [&] {
        cli::Laufplan p;
        p.ereignisse = lauf.drehung ? ereignisse : figur.konstellationszahl();
        p.starttag = figur.starttag();
        p.schrittweite = figur.schrittweite();
        p.sofort = lauf.sofort;
        p.grenzeErreicht = figur.verkuerzt() || (!lauf.drehung && figur.konstellationszahl() < ereignisse);
        return p;
    };
    f.bahnenErneuern = [&](int n) { return figur.bahnenErneuern(n, false, d.ansicht); };
    return d.rendern(f);
}

} // namespace

static cli::RenderRegistrierung dreiPlaneten("three-planets", renderDreiPlaneten);
