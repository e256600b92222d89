// velmora-cli render barycentre, render moon and periods: the barycentre and
// the Moon representations run headlessly with the program's own
// preparation and frames, and the list of periods their dialogs offer.
#include "cli/Renderlauf.h"

#include "figures/Baryzentrumfigur.h"
#include "figures/Mondfigur.h"

#include <cstdio>
#include <sstream>

namespace {

const char* const AufrufBary =
    "render barycentre [--bodies LIST] [--optical] [--no-sun-mass] [--centre barycentre|sun]\n"
    "        [--period INDEX|--period-days D] [--every N] [--points 1|2|4|8] [--from DAY]\n"
    "        [--steps N|--events N] [--step-limit N] [--no-track] [--no-points] [--no-lines] [--no-sun]\n"
    "        [--no-sun-size] [--sun-radius PX] [--immediate] [--kept N] [--high] [--precession] [--size WxH]\n"
    "        [--rot X,Y,Z] [--zoom Z] [--zodiac signs|constellations] [--stars 0|1|2] [--smooth] [--legend] [--scale]\n"
    "        [--au] [--mark] [--rows] [--lang de|en] [--frames DIR [--every-frame K]] [--video FILE.mp4|.webm [--fps N]] --out FILE\n"
    "  The Sun's centre around the centre of mass of the Sun and the planets of LIST (body numbers\n"
    "  1..9, default 5,6,7,8), or with --centre sun that centre around the Sun. The step is the\n"
    "  standard step width (the innermost planet's period / 90 / factor; 48 / factor for the true\n"
    "  barycentre). --period takes an entry of 'velmora-cli periods' (0: the step, a plain track of\n"
    "  --steps N steps); any other period marks the place once per period (--every N: every N-th),\n"
    "  or at every conjunction or opposition of the entry's pair, for --events N constellations.";

const char* const AufrufMond =
    "render moon [--period INDEX|--period-days D] [--points 1|2|4|8] [--from DAY] [--steps N|--events N]\n"
    "        [--no-moon] [--no-orbit] [--track] [--no-points] [--no-lines] [--immediate] [--kept N]\n"
    "        [--precession] [--size WxH] [--rot X,Y,Z] [--zoom Z] [--zodiac signs|constellations]\n"
    "        [--stars 0|1|2] [--smooth] [--legend] [--scale] [--mark] [--rows] [--lang de|en]\n"
    "        [--frames DIR [--every-frame K]] [--video FILE.mp4|.webm [--fps N]] --out FILE\n"
    "  The Moon around the Earth in steps of 0.23 / factor days with its orbit following it (a plain\n"
    "  track of --steps N steps), or with --track the orbital sphere of N steps. --period takes an entry\n"
    "  of 'velmora-cli periods' (e.g. 2 the synodic month, 19 the Sun's rotation seen from the Earth,\n"
    "  101 every Jupiter-Saturn conjunction): the Moon's place once per period, for --events N.";

// "5,6,7,8": body numbers 1 .. 9.
bool PlanetenLesen(const std::string& w, std::array<bool, 10>& planeten)
{
    planeten.fill(false);
    std::stringstream ss(w);
    std::string teil;
    int n = 0;
    for (int b = 0; std::getline(ss, teil, ','); ++n) {
        if (!cli::ganzLesen(teil, b) || b < 1 || b > 9)
            return false;
        planeten[static_cast<size_t>(b)] = true;
    }
    return n > 0;
}

// --period INDEX and --period-days D into the input's period fields.
void PeriodenOptionen(cli::Optionstafel& t, int& index, double& tage, double kleinste)
{
    t.wert(
        "--period",
        [&index](const std::string& w) {
            return cli::ganzLesen(w, index) && index >= 0 && index < astro::PeriodenAnzahl;
        },
        "--period wants a list index 0..146 (see 'velmora-cli periods')");
    t.wert(
        "--period-days",
        [&index, &tage, kleinste](const std::string& w) {
            index = astro::PeriodeGetippt;
            return cli::zahlLesen(w, tage) && tage >= kleinste && tage <= 100000;
        },
        "--period-days wants a number of days within the dialog's range (barycentre 1..100000, Moon 0.01..100000)");
}

// The event loop of a figure, or the step loop of a plain track.
template <class Figur>
cli::Laufplan Plan(const Figur& figur, const figures::Konstellationslauf& lauf, int ereignisse, int schritte)
{
    if (figur.mitFigur()) {
        cli::Laufplan p;
        p.ereignisse = lauf.drehung ? ereignisse : figur.konstellationszahl();
        p.starttag = figur.starttag();
        p.schrittweite = figur.schrittweite();
        p.sofort = lauf.sofort;
        // The last frame is drawn at the step before the start counter.
        p.start.schritt = lauf.sofort ? figur.startschritt() + 1 : 0;
        p.grenzeErreicht = figur.verkuerzt() || (!lauf.drehung && figur.konstellationszahl() < ereignisse);
        return p;
    }
    const double bisGrenze = (lauf.gueltigkeitsgrenze - figur.starttag()) / figur.schrittweite();
    return cli::Schrittplan(schritte, bisGrenze, figur.schrittzahl(), lauf.sofort);
}

int renderBaryzentrum(const cli::Argumente& args)
{
    figures::BaryzentrumEingabe e;
    e.periodenIndex = astro::PeriodeStandard; // without --period: a plain track
    figures::Figurrahmen r;
    figures::Konstellationslauf lauf;
    int ereignisse = 100, schritte = -1, mittelpunkte = 2, radius = 0;
    lauf.schrittgrenze = 12000;
    bool schritteDa = false;
    cli::Renderlauf d("barycentre", AufrufBary, "--every-frame");
    cli::Optionstafel& t = d.eigene;
    t.wert(
        "--bodies", [&](const std::string& w) { return PlanetenLesen(w, e.planeten); },
        "--bodies wants body numbers 1..9, e.g. 5,6,7,8");
    t.schalter("--optical", e.optisch);
    t.schalter("--no-sun-mass", e.sonnenmasse, false);
    t.wahl("--centre", e.sonneImZentrum, {{"barycentre", false}, {"sun", true}}, "--centre wants barycentre or sun");
    PeriodenOptionen(t, e.periodenIndex, e.periodeGetippt, 1);
    t.ganz("--every", e.jedeNte, 1, 100, "--every wants a whole number 1..100");
    t.ganz("--events", ereignisse, 1, 100000, "--events wants a whole number 1..100000");
    t.wert(
        "--steps", [&](const std::string& w) { return schritteDa = cli::ganzLesen(w, schritte) && schritte >= 1; },
        "--steps wants a whole number of at least 1");
    t.ganz("--step-limit", lauf.schrittgrenze, 1, 10000000, "--step-limit wants a whole number 1..10000000");
    t.ganz("--sun-radius", radius, 1, 1200, "--sun-radius wants a whole number of pixels 1..1200");
    t.schalter("--no-track", e.spur, false);
    t.schalter("--no-points", e.punkte, false);
    t.schalter("--no-lines", e.linien, false);
    t.schalter("--no-sun", e.sonneZeichnen, false);
    t.schalter("--no-sun-size", e.sonnengroesse, false);
    d.ereignisoptionen(e.starttag, lauf, r, mittelpunkte);
    if (const int rc = d.lesen(args, r.tierkreis, r.sterne, lauf.bahnpunkteFaktor); rc != d.Weiter)
        return rc;
    cli::tailSetzen(d.o, r, 0);
    r.sonneZentrum = false;
    const bool standard =
        !e.optisch && e.sonnenmasse && e.planeten[5] && e.planeten[6] && e.planeten[7] && e.planeten[8];
    e.schrittweite =
        figures::BaryStandardSchrittweite(e.planeten, e.optisch, e.sonnenmasse, true, lauf.bahnpunkteFaktor);
    if (!standard)
        e.sonneImZentrum = true;
    lauf.konstellationsgrenze = ereignisse;
    lauf.sofortAnzahl = schritteDa ? schritte : ereignisse;
    lauf.sonneBaryVomBenutzer = radius;
    if (!schritteDa)
        schritte = 2000;
    if (schritteDa)
        lauf.schrittgrenze = std::max(lauf.schrittgrenze, schritte);

    figures::Baryzentrumfigur figur;
    cli::Renderfigur f;
    for (int b = 1; b <= 9; ++b)
        if (e.planeten[static_cast<size_t>(b)] ||
            (!std::count(e.planeten.begin(), e.planeten.end(), true) && b >= 5 && b <= 8))
            f.koerper.push_back(b);
    const astro::Periode p = astro::PeriodeNachIndex(e.periodenIndex, e.schrittweite, e.periodeGetippt);
    for (int b : {p.koerper1, p.koerper2})
        if (b > 0 && !std::count(f.koerper.begin(), f.koerper.end(), b))
            f.koerper.push_back(b);
    d.ereignisfigur(f, figur, r, lauf, e.starttag);
    f.vorbereiten = [&](const auto& genau, const auto&) { return figur.vorbereiten(e, lauf, d.ansicht, genau); };
    f.planen = [&] { return Plan(figur, lauf, ereignisse, schritte); };
    return d.rendern(f);
}

int renderMond(const cli::Argumente& args)
{
    figures::MondEingabe e;
    e.periodenIndex = astro::PeriodeStandard; // without --period: a plain orbit
    figures::Figurrahmen r;
    figures::Konstellationslauf lauf;
    int ereignisse = 100, schritte = 2000, mittelpunkte = 2;
    bool schritteDa = false;
    cli::Renderlauf d("moon", AufrufMond, "--every-frame");
    cli::Optionstafel& t = d.eigene;
    PeriodenOptionen(t, e.periodenIndex, e.periodeGetippt, 0.01);
    t.ganz("--events", ereignisse, 1, 100000, "--events wants a whole number 1..100000");
    t.wert(
        "--steps", [&](const std::string& w) { return schritteDa = cli::ganzLesen(w, schritte) && schritte >= 1; },
        "--steps wants a whole number of at least 1");
    t.schalter("--no-moon", e.mond, false);
    t.schalter("--no-orbit", e.bahn, false);
    t.schalter("--track", e.spur);
    t.schalter("--no-points", e.punkte, false);
    t.schalter("--no-lines", e.linien, false);
    d.ereignisoptionen(e.starttag, lauf, r, mittelpunkte);
    if (const int rc = d.lesen(args, r.tierkreis, r.sterne, lauf.bahnpunkteFaktor); rc != d.Weiter)
        return rc;
    cli::tailSetzen(d.o, r, 0);
    r.sonneZentrum = false;
    lauf.konstellationsgrenze = ereignisse;
    lauf.sofortAnzahl = ereignisse;
    lauf.schrittgrenze = schritte;
    lauf.bahnpunktzahl = 118 * std::max(lauf.bahnpunkteFaktor, 1);

    figures::Mondfigur figur;
    cli::Renderfigur f;
    f.mond = true;
    const astro::Periode p = astro::PeriodeNachIndex(e.periodenIndex, 1.0, e.periodeGetippt);
    if (p.koerper1 > 0)
        f.koerper = {p.koerper1, p.koerper2};
    d.ereignisfigur(f, figur, r, lauf, e.starttag);
    // The Moon's positions are the same at both accuracies.
    lauf.hoheGenauigkeit = d.o.hoch;
    f.vorbereiten = [&](const auto& genau, const auto&) { return figur.vorbereiten(e, lauf, d.ansicht, genau); };
    f.planen = [&] { return Plan(figur, lauf, ereignisse, schritte); };
    return d.rendern(f);
}

int perioden(const cli::Argumente& args)
{
    sprache::Sprache s = sprache::Sprache::Deutsch;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--lang" && i + 1 < args.size() && (args[i + 1] == "de" || args[i + 1] == "en")) {
            s = args[++i] == "de" ? sprache::Sprache::Deutsch : sprache::Sprache::Englisch;
            continue;
        }
        return cli::fehler("periods: unknown or incomplete argument '" + args[i] + "'");
    }
    for (int i = 0; i < astro::PeriodenAnzahl; ++i) {
        const astro::Periode p = astro::PeriodeNachIndex(i, 0.0, 0.0);
        std::string tage = "-"; // "Standard": the step width in force
        if (i > 0) {
            tage = astro::PeriodenText(p.tage);
            tage.erase(0, tage.find_first_not_of(' '));
        }
        std::printf("%d \"%s\" %s", i, astro::PeriodenName(i, s).c_str(), tage.c_str());
        if (p.ereignisart != 0)
            std::printf(" %d %d %d", p.ereignisart, p.koerper1, p.koerper2);
        std::printf("\n");
    }
    return 0;
}

} // namespace

static cli::RenderRegistrierung baryzentrum("barycentre", renderBaryzentrum);
static cli::RenderRegistrierung mond("moon", renderMond);
static cli::BefehlRegistrierung
    regPerioden("periods", "periods [--lang de|en]",
                "the 147 periods of the barycentre and Moon dialogs: index \"name\" days [kind body1 body2]", perioden);
