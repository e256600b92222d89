// velmora-cli longterm: the elements of the secular theory per epoch, and
// render longterm: the long-term simulation's frame of a year (filled or as
// lines), or the orbital spheres swept from one year to another, drawn by
// the program's own model.
#include "cli/Renderlauf.h"

#include "astro/Koerper.h"
#include "astro/Langzeit.h"
#include "figures/Langzeitsimulation.h"

#include <QString>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using cli::Argumente;

constexpr long long MaxEpochen = 1000000;
constexpr double HoechstesJahr = 1e9;

// "1,2,Earth": planets 1 .. 8 by number or name, in number order.
bool PlanetenLesen(const std::string& liste, std::array<bool, 9>& planeten)
{
    planeten = {};
    int n = 0;
    for (const std::string& wort : cli::listeTeilen(liste)) {
        const astro::KoerperNr k = astro::KoerperSuchen(wort);
        if (k < 1 || k > 8)
            return false;
        planeten[static_cast<size_t>(k)] = true;
        ++n;
    }
    return n > 0;
}

// A year of the run: inside -5000000 .. +5000000.
bool LaufjahrLesen(const std::string& text, double& jahr)
{
    return cli::zahlLesen(text, jahr) && std::isfinite(jahr) && std::fabs(jahr) <= figures::LangzeitHalbspanneJahre;
}

const char* const LangzeitAufruf = "longterm [--bodies LIST] --from-year Y --count N [--step-years S]";

int langzeitBefehl(const Argumente& args)
{
    std::array<bool, 9> planeten{};
    for (int p = 1; p <= 8; ++p)
        planeten[static_cast<size_t>(p)] = true;
    double von = 0, schritt = figures::LangzeitSchrittJahre;
    long long anzahl = 0;
    bool mitVon = false, mitAnzahl = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& w = args[i];
        if (w == "--help") {
            std::printf("%s\n", LangzeitAufruf);
            return 0;
        }
        if (i + 1 >= args.size())
            return cli::fehler("longterm: unknown or incomplete argument '" + w + "'");
        const std::string& wert = args[++i];
        if (w == "--bodies") {
            if (!PlanetenLesen(wert, planeten))
                return cli::fehler("longterm: --bodies wants planets 1..8 (numbers or names) separated by commas");
        } else if (w == "--from-year") {
            if (!cli::zahlLesen(wert, von) || !std::isfinite(von) || std::fabs(von) > HoechstesJahr)
                return cli::fehler("longterm: --from-year wants a year within -1e9..1e9");
            mitVon = true;
        } else if (w == "--step-years") {
            if (!cli::zahlLesen(wert, schritt) || !std::isfinite(schritt) || std::fabs(schritt) > HoechstesJahr)
                return cli::fehler("longterm: --step-years wants a number of years within -1e9..1e9");
        } else if (w == "--count") {
            if (!cli::ganzzahlLesen(wert, anzahl) || anzahl < 1 || anzahl > MaxEpochen)
                return cli::fehler("longterm: --count wants a whole number 1.." + std::to_string(MaxEpochen));
            mitAnzahl = true;
        } else {
            return cli::fehler("longterm: unknown argument '" + w + "'");
        }
    }
    if (!mitVon || !mitAnzahl)
        return cli::fehler("longterm: --from-year and --count are needed");
    for (long long n = 0; n < anzahl; ++n) {
        // A year of the run counts 365.24219 days, as the window's labels do.
        const double jahr = von + static_cast<double>(n) * schritt;
        const double y = astro::LangzeitJahr(jahr * figures::LangzeitJahrestage);
        std::string zeile = cli::zahlText(jahr);
        std::array<astro::Langzeitelemente, 9> el{};
        for (int p = 1; p <= 8; ++p)
            if (planeten[static_cast<size_t>(p)]) {
                el[static_cast<size_t>(p)] = astro::ElementeLangzeit(p, y);
                zeile += " " + cli::zahlText(el[static_cast<size_t>(p)].e) + " " +
                         cli::zahlText(el[static_cast<size_t>(p)].i);
            }
        for (int p = 1; p <= 8; ++p)
            if (planeten[static_cast<size_t>(p)])
                zeile += " " + cli::zahlText(el[static_cast<size_t>(p)].pi) + " " +
                         cli::zahlText(el[static_cast<size_t>(p)].omega);
        std::printf("%s\n", zeile.c_str());
    }
    return 0;
}

const char* const RenderAufruf =
    "render longterm [--bodies LIST|--config all|inner|outer] --year Y [--filled] [--spheres [--from-year Y0]]\n"
    "        [--factor 1|2|4|8] [--size WxH] [--rot X,Y,Z] [--zoom Z] [--stars 0|1|2] [--smooth] [--legend] [--scale] [--au]\n"
    "        [--sun] [--mark] [--rows] [--lang de|en] [--frames DIR [--every K]] [--video FILE.mp4|.webm [--fps N]] --out FILE\n"
    "  The long-term simulation's frame of the year Y (-5000000 .. 5000000, taken to the nearest step of\n"
    "  2500 years): the orbits of the planets (default all eight) as lines or, with --filled, filled with\n"
    "  the planets' colours. --spheres draws every step from Y0 (default -5000000) to Y over the previous\n"
    "  ones, so the regions the orbits sweep build up (not as .svg or .pdf). --factor is the orbit points\n"
    "  factor (as --points); --rows prints the data rows of the steps drawn.";

int renderLangzeit(const Argumente& args)
{
    figures::LangzeitEingabe e;
    e.konfiguration = figures::LangzeitEingabe::AllePlaneten;
    figures::Langzeitrahmen r;
    figures::Tierkreisart tierkreis = figures::Tierkreisart::Keiner;
    int faktor = 1;
    double jahr = 0, vonJahr = -figures::LangzeitHalbspanneJahre;
    bool mitJahr = false;
    cli::Renderlauf d("longterm", RenderAufruf);
    d.eigene.wert(
        "--bodies",
        [&](const std::string& w) {
            e.konfiguration = figures::LangzeitEingabe::FreieKonfiguration;
            return PlanetenLesen(w, e.planeten);
        },
        "--bodies wants planets 1..8 (numbers or names) separated by commas");
    d.eigene.wahl("--config", e.konfiguration,
                  {{"all", figures::LangzeitEingabe::AllePlaneten},
                   {"inner", figures::LangzeitEingabe::InneresSystem},
                   {"outer", figures::LangzeitEingabe::AeusseresSystem}},
                  "--config wants all, inner or outer");
    d.eigene.wert(
        "--year", [&](const std::string& w) { return mitJahr = LaufjahrLesen(w, jahr); },
        "--year wants a year within -5000000..5000000");
    d.eigene.wert(
        "--from-year", [&](const std::string& w) { return LaufjahrLesen(w, vonJahr); },
        "--from-year wants a year within -5000000..5000000");
    d.eigene.schalter("--filled", e.ausfuellen);
    d.eigene.schalter("--spheres", e.sphaeren);
    d.eigene.wahl("--factor", faktor, {{"1", 1}, {"2", 2}, {"4", 4}, {"8", 8}}, "--factor wants 1, 2, 4 or 8");
    if (const int rc = d.lesen(args, tierkreis, r.sterne, faktor); rc != d.Weiter)
        return rc;
    if (!mitJahr)
        return d.fehler("--year is required");
    if (tierkreis != figures::Tierkreisart::Keiner)
        return d.fehler("the long-term simulation has no zodiac");
    if (e.sphaeren && e.ausfuellen)
        return d.fehler("--filled and --spheres exclude each other");
    const int bis = figures::LangzeitSchrittZuJahr(jahr);
    const int von = e.sphaeren ? figures::LangzeitSchrittZuJahr(vonJahr) : bis;
    if (von > bis)
        return d.fehler("--from-year must not lie after --year");
    if (e.sphaeren) {
        // The spheres are thousands of frames drawn over each other: a
        // vector picture of them would hold every line of every frame.
        const QString aus = QString::fromStdString(d.o.aus).toLower();
        if (aus.endsWith(QLatin1String(".svg")) || aus.endsWith(QLatin1String(".pdf")))
            return d.fehler("--spheres draws over its frames and cannot be written as .svg or .pdf");
    }
    cli::tailSetzen(d.o, r, 0);

    figures::Langzeitsimulation figur;
    double starttag = 0, grenze = 0; // the theory has no validity limit of its own
    cli::Renderfigur f;
    f.starttag = &starttag;
    f.grenze = &grenze;
    f.vorbereiten = [&](const auto&, const auto&) {
        figur.vorbereiten(e, faktor, d.ansicht);
        return astro::Status::Ok();
    };
    f.kopfangaben = [&](sprache::Sprache s) { return figur.kopfangaben(s); };
    f.planen = [&] {
        cli::Laufplan p = cli::Schrittplan(bis - von + 1, 1e9);
        // The spheres build up from frame to frame: every one is drawn.
        p.jedesZeichnen = e.sphaeren;
        return p;
    };
    f.schritt = [&](figures::Ereigniszaehler& c, figures::Zeichenflaeche* z, astro::Datenausgabe* daten, bool) {
        const int k = von + c.schritt;
        figur.rechnen(k, d.ansicht, daten);
        if (z) {
            r.hintergrundFuellen = !e.sphaeren || k == von;
            // The first frame of the spheres starts on a cleared surface.
            if (e.sphaeren && k == von)
                z->fuellen(d.einstellungen.IntFarbeHintergrund);
            figur.zeichnen(*z, d.ansicht, d.einstellungen, r);
        }
        return astro::Status::Ok();
    };
    return d.rendern(f);
}

} // namespace

static cli::BefehlRegistrierung
    regLangzeit("longterm", LangzeitAufruf,
                "per epoch the year, then e and i (degrees) of each planet, then its perihelion and node (degrees), "
                "by the secular theory of the long-term simulation",
                langzeitBefehl);
static cli::RenderRegistrierung renderLz("longterm", renderLangzeit);
