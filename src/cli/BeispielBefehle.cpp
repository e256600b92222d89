// velmora-cli render example: the examples of the menu "Beispiele" rendered
// headlessly from the same table the menu fills its dialogs from
// (ui/Beispiele.h). A row becomes the options of its representation's render
// command (two-planets, three-planets, barycentre, moon, rotations), which
// builds the input record and draws; the options given after the name (the
// picture, the frames, the output) follow and may override the row's count.
#include "cli/Offscreen.h"

#include "sprache/Sprache.h"
#include "ui/Beispiele.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

using shell::Darstellung;

const char* const Aufruf =
    "render example NAME [--events N|--steps N] [OPTIONS] [--frames DIR [--every-frame K]] [--video FILE.mp4|.webm "
    "[--fps N]] --out FILE\n"
    "render example --list\n"
    "  One of the ready-made figures of the menu 'Beispiele' (Examples), with the settings and the count\n"
    "  the menu uses (the count of an example without a limit is that of 'Anzahl Berechnungen' at its\n"
    "  lowest level). NAME is a name of --list or the menu item's component name. The options after NAME\n"
    "  are those of the representation's own render command (see 'render two-planets --help' and the\n"
    "  others): --size, --lang, --zodiac, --high, --rows ...; a count given there replaces the example's.\n"
    "  --list prints one line per example: name, render command, count, German and English caption.";

const char* Renderbefehl(Darstellung d)
{
    switch (d) {
    case Darstellung::ZweiPlaneten: return "two-planets";
    case Darstellung::DreiPlaneten: return "three-planets";
    case Darstellung::Baryzentrum: return "barycentre";
    case Darstellung::Mond: return "moon";
    case Darstellung::Rotationen: return "rotations";
    default: return "";
    }
}

// The count the menu's run has: the example's limit, else the lowest level
// of "Anzahl Berechnungen".
int Anzahl(const ui::Beispiel& b)
{
    if (b.grenzart == ui::Beispielgrenze::Schritte || b.grenzart == ui::Beispielgrenze::Konstellationen)
        return b.grenze;
    return b.darstellung == Darstellung::ZweiPlaneten ? 12000 : 1200;
}

std::string Paar(int p) { return p == 0 ? "12" : p == 1 ? "13" : "23"; }

std::string Mittelpunktoption(int wahl) { return wahl == 0 ? "--midpoints" : wahl == 1 ? "--centres-of-gravity" : ""; }

// The options of the representation's render command for row b (with
// `hoch`: the start the example takes at high accuracy).
cli::Argumente Optionen(const ui::Beispiel& b, bool hoch)
{
    cli::Argumente a;
    auto schalter = [&a](bool an, const char* name) {
        if (an)
            a.push_back(name);
    };
    auto wert = [&a](const char* name, const std::string& w) {
        a.push_back(name);
        a.push_back(w);
    };
    const std::string n = std::to_string(Anzahl(b));
    switch (b.darstellung) {
    case Darstellung::ZweiPlaneten: {
        const ui::ZweiPlanetenBeispiel& z = b.zwei;
        wert("--planets", std::to_string(z.planet1) + "," + std::to_string(z.planet2));
        wert("--centre", std::to_string(z.zentrum));
        schalter(z.bahn1, "--orbit1");
        schalter(z.sonnenbahn, "--sun-orbit");
        schalter(z.raumgeraden, "--link-lines");
        schalter(z.fuehrungslinie, "--guide");
        schalter(z.konjunktionsstern, "--conj-star");
        wert("--steps", n);
        break;
    }
    case Darstellung::DreiPlaneten: {
        const ui::DreiPlanetenBeispiel& d = b.drei;
        wert("--planets",
             std::to_string(d.koerper[0]) + "," + std::to_string(d.koerper[1]) + "," + std::to_string(d.koerper[2]));
        wert("--centre", d.zentrum == 0 ? "sun" : std::to_string(d.zentrum));
        wert("--pair", Paar(d.konjunktionspaar));
        wert("--link-lines", d.keineRaumgeraden ? "none" : Paar(d.raumgeradenpaar));
        schalter(d.bahnen, "--orbits");
        schalter(d.planetozentrischeRaumgeraden, "--planetocentric-lines");
        schalter(d.aeussererPositionen, "--outer-positions");
        schalter(d.aeussererLinien, "--outer-lines");
        schalter(d.nichtKonjPositionen, "--other-positions");
        schalter(d.nichtKonjLinien, "--other-lines");
        if (d.jedeKte != 1)
            wert("--every", std::to_string(d.jedeKte));
        wert("--events", n);
        break;
    }
    case Darstellung::Baryzentrum: {
        const ui::BaryzentrumBeispiel& x = b.bary;
        std::string liste;
        for (int k = 1; k <= 9; ++k)
            if (x.planeten[static_cast<size_t>(k)])
                liste += (liste.empty() ? "" : ",") + std::to_string(k);
        wert("--bodies", liste);
        schalter(x.optisch, "--optical");
        schalter(!x.sonnenmasse, "--no-sun-mass");
        if (x.periode >= 0)
            wert("--period", std::to_string(x.periode));
        if (hoch && x.starttagHoch != 0)
            wert("--from", cli::zahlText(x.starttagHoch));
        wert("--events", n);
        break;
    }
    case Darstellung::Mond:
        if (b.mond.periode >= 0)
            wert("--period", std::to_string(b.mond.periode));
        wert("--events", n);
        break;
    case Darstellung::Rotationen: {
        const ui::RotationenBeispiel& r = b.rotation;
        wert("--rotating", "2");
        wert("--viewed", std::to_string(r.angeblickt));
        schalter(r.raumgeraden, "--link-lines");
        schalter(!r.bahnen, "--no-orbits");
        if (b.nurZuBeginn)
            wert("--only-at-start", "15");
        wert("--events", n);
        break;
    }
    default: break;
    }
    if (const std::string m = b.darstellung == Darstellung::ZweiPlaneten   ? Mittelpunktoption(b.zwei.mittelpunkte)
                              : b.darstellung == Darstellung::DreiPlaneten ? Mittelpunktoption(b.drei.mittelpunkte)
                                                                           : "";
        !m.empty())
        a.push_back(m);
    if (b.figurenDrehung > 0)
        wert("--kept", std::to_string(b.figurenDrehung));
    // The window's start state: legend and scale shown.
    a.push_back("--legend");
    a.push_back("--scale");
    return a;
}

int renderBeispiel(const cli::Argumente& args)
{
    if (args.empty() || args[0] == "--help") {
        std::printf("%s\n", Aufruf);
        return args.empty() ? 2 : 0;
    }
    if (args[0] == "--list") {
        for (const ui::Beispiel& b : ui::Beispieltabelle()) {
            const std::string k = ui::BeispielTextschluessel(b);
            std::printf("%s %s %d \"%s\" \"%s\"\n", b.name, Renderbefehl(b.darstellung), Anzahl(b),
                        sprache::T(k, sprache::Sprache::Deutsch).c_str(),
                        sprache::T(k, sprache::Sprache::Englisch).c_str());
        }
        return 0;
    }
    const ui::Beispiel* b = ui::BeispielNach(args[0]);
    if (!b)
        return cli::fehler("render example: unknown example '" + args[0] + "' (see 'render example --list')");
    const cli::Argumente rest(args.begin() + 1, args.end());
    const bool hoch = std::find(rest.begin(), rest.end(), "--high") != rest.end();
    cli::Argumente alle = Optionen(*b, hoch);
    alle.insert(alle.end(), rest.begin(), rest.end());
    auto& figuren = cli::renderFiguren();
    auto it = figuren.find(Renderbefehl(b->darstellung));
    if (it == figuren.end())
        return cli::fehler("render example: no render command for '" + args[0] + "'");
    return it->second(alle);
}

} // namespace

static cli::RenderRegistrierung beispiel("example", renderBeispiel);
