// velmora-cli render rotations: the rotations representation run headlessly
// with the program's own preparation and frames; the last frame (and
// optionally every k-th) saved in the format of its ending.
#include "cli/Renderlauf.h"

#include "astro/Ausrichtung.h"
#include "figures/Rotationen.h"

namespace {

// The --help text the driver prints; it lists the shared picture and frame options beside this
// command's own, and names the frame interval --every-frame, as the driver is told below.
const char* const Aufruf =
    "render rotations --rotating 0|1|2|3 --viewed 0..6 [--constellation 0..6] [--centre 0..6] [--link-lines]\n"
    "        [--midpoints|--centres-of-gravity] [--points-mode points|polyline|both] [--rotating-positions]\n"
    "        [--rotating-lines] [--constellation-positions] [--constellation-lines] [--no-orbits]\n"
    "        [--no-sight-line] [--from DAY] [--events N] [--immediate] [--kept N] [--high] [--precession]\n"
    "        [--size WxH] [--rot X,Y,Z] [--zoom Z] [--zodiac signs|constellations] [--stars 0|1|2] [--smooth] [--legend]\n"
    "        [--scale] [--au] [--sun] [--mark] [--only-at-start N] [--rows] [--lang de|en]\n"
    "        [--frames DIR [--every-frame K]] [--video FILE.mp4|.webm [--fps N]] --out FILE\n"
    "  The rotating body is 0 Sun, 1 Mercury, 2 Venus or 3 Earth/Moon (the Moon turning as its\n"
    "  pointer); the viewed, constellation and centre bodies are 0 Sun .. 6 Saturn (the constellation\n"
    "  body is the viewed body unless given). The figure runs until N moments have passed at which\n"
    "  the rotating body's view axis points at the viewed body; --immediate draws them in one frame.\n"
    "  --link-lines joins the rotating and the constellation body at each moment; --kept N keeps the\n"
    "  last N figures turning ('Drehung der Figuren'); --only-at-start N stops drawing the bodies after\n"
    "  N moments ('Planeten nur zu Beginn'). --rows prints the data rows. The run keeps to the validity\n"
    "  limit of its bodies as in the window.";

int renderRotationen(const cli::Argumente& args)
{
    figures::RotationenEingabe e;
    // -1 marks "not given": without --rotating or --viewed the run is refused below, and a missing
    // --constellation takes the viewed body.
    e.rotierend = -1;
    e.angeblickt = -1;
    e.konstellation = -1;
    figures::Figurrahmen r;
    figures::Rotationenlauf lauf;
    // Without --events the run waits for 20 moments; the same count also sets the constellation
    // limit and the immediate count below.
    int ereignisse = 20;
    bool ohneBahnen = false, ohneBlick = false;
    // -1 leaves "only at start" off; 0 is a valid count and switches it on with index 0.
    int nurBis = -1;
    cli::Renderlauf d("rotations", Aufruf, "--every-frame");
    cli::Optionstafel& t = d.eigene;
    t.ganz("--rotating", e.rotierend, 0, 3, "--rotating wants 0 (Sun), 1 (Mercury), 2 (Venus) or 3 (Earth/Moon)");
    t.ganz("--viewed", e.angeblickt, 0, 6, "--viewed wants a body 0..6 (Sun to Saturn)");
    t.ganz("--constellation", e.konstellation, 0, 6, "--constellation wants a body 0..6 (Sun to Saturn)");
    t.ganz("--centre", e.zentrum, 0, 6, "--centre wants a body 0..6 (Sun to Saturn)");
    t.ganz("--events", ereignisse, 1, 10000, "--events wants a whole number 1..10000");
    t.ganz("--only-at-start", nurBis, 0, 10000, "--only-at-start wants a whole number 0..10000");
    // Adds --from, --kept, --immediate, --points-mode, --midpoints and --centres-of-gravity to the
    // same table, writing into the start day, the run record, the frame switches and the midpoint
    // choice.
    d.ereignisoptionen(e.starttag, lauf, r, e.mittelpunkte);
    t.schalter("--link-lines", e.raumgeraden);
    t.schalter("--rotating-positions", e.positionenRotierend);
    t.schalter("--rotating-lines", e.linienRotierend);
    t.schalter("--constellation-positions", e.positionenKonstellation);
    t.schalter("--constellation-lines", e.linienKonstellation);
    t.schalter("--no-orbits", ohneBahnen);
    t.schalter("--no-sight-line", ohneBlick);
    // Any value other than Weiter is already the exit code (0 after --help, 2 after a wrong
    // value), so it is returned as it is.
    if (const int rc = d.lesen(args, r.tierkreis, r.sterne, lauf.bahnpunkteFaktor); rc != d.Weiter)
        return rc;
    if (e.rotierend < 0 || e.angeblickt < 0)
        return d.fehler("--rotating and --viewed are required");
    if (e.konstellation < 0)
        e.konstellation = e.angeblickt;
    // The rotating number 0..3 is compared in the form astro::RotierenderKoerper gives for it, the
    // same form that goes into the body list, because the other two are body numbers 0..6.
    if (e.angeblickt == astro::RotierenderKoerper(e.rotierend) ||
        e.konstellation == astro::RotierenderKoerper(e.rotierend))
        return d.fehler("the viewed and the constellation body must not be the rotating body");
    // As the dialog: a body at the centre has no positions or lines of its own.
    if (e.zentrum == e.rotierend)
        e.positionenRotierend = e.linienRotierend = false;
    if (e.zentrum == e.konstellation)
        e.positionenKonstellation = e.linienKonstellation = false;
    e.bahnen = !ohneBahnen;
    e.blicklinie = !ohneBlick;
    if (nurBis >= 0) {
        r.nurZuBeginn = true;
        r.nurBisIndex = nurBis;
    }
    cli::tailSetzen(d.o, r, e.zentrum);
    // Both the constellation limit and the count of "Ergebnis sofort" take the events count.
    lauf.konstellationsgrenze = ereignisse;
    lauf.sofortAnzahl = ereignisse;

    figures::Rotationen figur;
    cli::Renderfigur f;
    // With no --constellation the viewed body stands twice in this list.
    f.koerper = {astro::RotierenderKoerper(e.rotierend), e.angeblickt, e.konstellation, e.zentrum};
    // The rotating body is always among the Sun and Mercury to the Earth: the
    // window's run never has the wider limit of the outer planets.
    f.aeussere = false;
    // Sets the accuracy and precession switches, the start and limit pointers, the header and the
    // frame function; the three functions below complete the figure.
    d.ereignisfigur(f, figur, r, lauf, e.starttag);
    f.vorbereiten = [&](const auto& genau, const auto&) { return figur.vorbereiten(e, lauf, d.ansicht, genau); };
    // Called after the preparation. With lauf.drehung the asked count is run, else the number of
    // constellations the figure found: e.g. 20 asked and 14 found runs 14 and marks the limit as
    // reached.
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

// Registers the function as "render rotations".
static cli::RenderRegistrierung rotationen("rotations", renderRotationen);
