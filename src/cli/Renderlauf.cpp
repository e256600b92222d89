/*
 * Runs a figure render from its arguments to the written files. Renderlauf::lesen reads the shared
 * picture and frame options, the video options, the "every N" option and the figure's own
 * Optionstafel entries. rendern then prepares the position calculator and steps the figure through
 * the Renderfigur callbacks, either over a fixed number of steps (Schrittplan) or until enough
 * events have passed or the validity limit is reached. Along the way it can store every N-th frame
 * in a folder and feed a video, and at the end it writes the rows and the final picture. Options
 * registered through ereignisoptionen or eigene must be in place before lesen runs.
 */
#include "cli/Renderlauf.h"

#include "astro/Gueltigkeit.h"
#include "cli/Rechnerkontext.h"
#include "output/Bilddatei.h"
#include "output/Filmaufnahme.h"
#include "shell/QtZeichenflaeche.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace cli {

namespace {

// A message of the catalogue on one line.
std::string zeilenText(std::string t)
{
    // Both carriage returns and line feeds become spaces, so a multi-line message of the video
    // writer still prints as one error line.
    std::replace(t.begin(), t.end(), '\r', ' ');
    std::replace(t.begin(), t.end(), '\n', ' ');
    return t;
}

} // namespace

// Accepts only -2147483647..2147483647, so the result always fits an int; wert is left unchanged
// on failure.
bool ganzLesen(const std::string& text, int& wert)
{
    long long w = 0;
    if (!ganzzahlLesen(text, w) || w < -2147483647LL || w > 2147483647LL)
        return false;
    wert = static_cast<int>(w);
    return true;
}

// The first entry with a matching name wins. A value option at the end of args returns 0, which
// the caller reports as incomplete, and a rejected value prints e.meldung and returns
// cli::fehler's result.
int Optionstafel::lesen(const Argumente& args, size_t& i) const
{
    for (const Eintrag& e : eintraege_) {
        if (args[i] != e.name)
            continue;
        if (!e.mitWert)
            return e.lesen({}), 1;
        if (i + 1 >= args.size())
            return 0;
        return e.lesen(args[++i]) ? 1 : cli::fehler(e.meldung);
    }
    return 0;
}

// Worked example: schritte 100, bisGrenze 50.7, schrittzahl 10, not sofort: grenzschritt is 50,
// grenzeErreicht is 99 > min(50, 10), which is true, and letzter is min(99, 10, 50) = 10. With
// sofort, letzter is 0, the counters start at schrittzahl, and the limit counts as reached when
// schritte > round(bisGrenze).
Laufplan Schrittplan(int schritte, double bisGrenze, int schrittzahl, bool sofort)
{
    Laufplan p;
    // The floored limit is clamped to 0..1e9 before the cast, so a negative or huge limit still
    // fits an int.
    const int grenzschritt = static_cast<int>(std::clamp(std::floor(bisGrenze), 0.0, 1e9));
    p.sofort = sofort;
    p.grenzeErreicht = sofort ? schritte > std::round(bisGrenze) : schritte - 1 > std::min(grenzschritt, schrittzahl);
    p.letzter = sofort ? 0 : std::min({schritte - 1, schrittzahl, grenzschritt});
    if (sofort)
        p.start.schritt = schrittzahl;
    return p;
}

Renderlauf::Renderlauf(std::string figur, const char* aufruf, std::string jedesOption)
    : figur_(std::move(figur)), befehl_("render " + figur_), jedesOption_(std::move(jedesOption)), aufruf_(aufruf)
{
}

int Renderlauf::fehler(const std::string& text) const { return cli::fehler(befehl_ + ": " + text); }

// Order matters: the picture options, then the frame options, then --help, --video, --fps, the
// "every N" option and last the figure's own table, so a name in eigene cannot shadow a shared
// option. Any non-zero return other than Weiter is the exit code to stop with.
int Renderlauf::lesen(const Argumente& args, figures::Tierkreisart& tierkreis, int& sterne, int& bahnpunkte)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (const int b = bildoptionLesen(args, i, zoom, tierkreis, sterne, bahnpunkte); b != 0) {
            if (b < 0)
                return 2;
            continue;
        }
        if (const int b = rahmenoptionLesen(args, i, o); b != 0) {
            if (b < 0)
                return 2;
            continue;
        }
        if (a == "--help") {
            std::printf("%s\n", aufruf_);
            return 0;
        }
        if (a == "--video" && i + 1 < args.size()) {
            film_ = args[++i];
            if (output::FilmformatFuer(QString::fromStdString(film_)) == output::Filmformat::Keins)
                return fehler("--video wants a file name ending in .mp4 or .webm");
            continue;
        }
        if (a == "--fps" && i + 1 < args.size()) {
            // bildrate_ 0 means --fps was not given; the checks after the loop rely on this.
            if (!ganzLesen(args[++i], bildrate_) || bildrate_ < 1 || bildrate_ > 240)
                return fehler("--fps wants a whole number 1..240");
            continue;
        }
        // The option's name comes from the constructor, so each figure can choose what its "every
        // N-th frame" option is called.
        if (a == jedesOption_ && i + 1 < args.size()) {
            if (!ganzLesen(args[++i], jedes_) || jedes_ < 1)
                return cli::fehler(jedesOption_ + " wants a whole number of at least 1");
            continue;
        }
        const int b = eigene.lesen(args, i);
        if (b == 0)
            return fehler("unknown or incomplete argument '" + a + "'");
        if (b != 1)
            return b;
    }
    if (o.aus.empty())
        return fehler("--out FILE.png is required");
    if (bildrate_ != 0 && film_.empty())
        return fehler("--fps goes with --video FILE");
    return Weiter;
}

// Only registers entries in eigene; the lambdas keep references to starttag, lauf, r and
// mittelpunkte, so these must outlive the later lesen call that fills them.
void Renderlauf::ereignisoptionen(double& starttag, figures::Ereignislauf& lauf, figures::Figurrahmen& r,
                                  int& mittelpunkte)
{
    using M = figures::Mittelpunktmodus;
    eigene.zahl("--from", starttag, "--from wants a day number, e.g. 0 or -1234.5");
    eigene.wert(
        "--kept",
        [&lauf](const std::string& w) {
            // drehung is switched on as soon as --kept is seen, before its number is checked.
            lauf.drehung = true;
            return ganzLesen(w, lauf.figurenAnzahl) && lauf.figurenAnzahl >= 1 && lauf.figurenAnzahl <= 1000;
        },
        "--kept wants a whole number 1..1000");
    eigene.schalter("--immediate", lauf.sofort);
    eigene.wahl("--points-mode", r.mittelpunktmodus,
                {{"points", M::Punkte}, {"polyline", M::Linienzug}, {"both", M::LinieUndPunkte}},
                "--points-mode wants points, polyline or both");
    // Both switches write into the same int, one with 0 and one with 1, so when both are given the
    // later one on the command line decides.
    eigene.schalter("--midpoints", mittelpunkte, 0);
    eigene.schalter("--centres-of-gravity", mittelpunkte, 1);
}

int Renderlauf::rendern(const Renderfigur& f)
{
    auto rechner = rechnerFuer(o.hoch, f.koerper);
    if (!rechner)
        return fehler(statusText(rechner.status()));
    // Every body must have a position route at the requested accuracy before any surface or file
    // is created.
    for (int k : f.koerper)
        if (!rechner->verfuegbar(k, o.hoch))
            return fehler("no position route for body " + std::to_string(k) +
                          (o.hoch ? " at high accuracy" : " at normal accuracy (try --high)"));
    astro::Rechenoptionen genau;
    genau.HoheGenauigkeit = o.hoch;
    genau.MitPraezession = o.praezession;
    // The limit of the bodies as the window's run has it, the start brought
    // inside it.
    const double grenze = laufgrenze(f.koerper, o.hoch, f.mond, f.aeussere).tage;
    *f.grenze = grenze;
    *f.starttag = astro::StartzeitBegrenzen(*f.starttag, grenze);

    OffscreenAnwendung anwendung;
    // The frames folder is created up front (including missing parents), so a path that cannot be
    // made fails before any computation.
    if (!o.bilderOrdner.empty() && !QDir().mkpath(QString::fromStdString(o.bilderOrdner)))
        return cli::fehler("cannot create '" + o.bilderOrdner + "'");
    shell::QtZeichenflaeche flaeche(o.breite, o.hoehe);
    flaeche.setzeKantenglaettung(cli::glatteLinien());
    ansicht.GroesseSetzen(o.breite, o.hoehe);
    ansicht.WinkelSetzenGrad(o.rot[0], o.rot[1], o.rot[2]);
    ansicht.Zoom = zoom;
    astro::Zeilenspeicher speicher;
    astro::Datenausgabe daten;
    daten.zielSetzen(&speicher);
    daten.format.mond = f.mond; // the Moon's radius in km
    astro::Datenausgabe* const zeilen = o.zeilen ? &daten : nullptr;
    // Every jedes_-th frame into the frames folder, numbered as `nummer`.
    const auto ablegen = [&](int nummer) {
        char name[40];
        std::snprintf(name, sizeof name, "/%s_%05d.png", figur_.c_str(), nummer);
        // Whole or not at all: a full disk leaves no cut-off frame behind.
        const output::Schreibergebnis e =
            output::RasterSchreiben(flaeche.bild(), QString::fromStdString(o.bilderOrdner + name), output::Bildformat::Png);
        if (e)
            return true;
        cli::fehler("cannot write '" + o.bilderOrdner + name + "': " + e.grund.toStdString());
        return false;
    };
    // The video: every frame of the interval one video frame, none dropped.
    output::Filmaufnahme film;
    if (!film_.empty()) {
        // Without --fps the video writer's standard rate is used.
        const output::Filmergebnis e = film.oeffnen(QString::fromStdString(film_), QSize(o.breite, o.hoehe),
                                                    bildrate_ ? bildrate_ : output::Filmaufnahme::StandardBildrate);
        if (!e)
            return fehler("cannot write '" + film_ + "': " + zeilenText(e.text()));
    }
    // Returns false after printing the message, and the caller then stops with exit code 2.
    const auto aufnehmen = [&](int nummer) {
        if (!o.bilderOrdner.empty() && !ablegen(nummer))
            return false;
        if (film.offen() && !film.bild(flaeche.bild(), 1, true)) {
            fehler("cannot write '" + film_ + "': " + zeilenText(film.fehler().text()));
            return false;
        }
        return true;
    };
    // A run that fails leaves no video behind.
    struct Aufraeumen {
        output::Filmaufnahme& film;
        ~Aufraeumen() { film.verwerfen(); }
    } aufraeumen{film};
    // Frames are taken only when they go somewhere; otherwise only the last frame is drawn.
    const bool bilder = !o.bilderOrdner.empty() || film.offen();

    figures::Ereigniszaehler c; // the counters after the last frame
    try {
        astro::Rechenoptionen normal = genau;
        normal.HoheGenauigkeit = false;
        // With --high a second, normal-accuracy position function is passed as well; without it
        // that argument stays empty.
        astro::Status s =
            f.vorbereiten(figures::PositionsfunktionAus(*rechner, genau),
                          o.hoch ? figures::PositionsfunktionAus(*rechner, normal) : figures::Positionsfunktion{});
        if (!s)
            return fehler(statusText(s));
        if (zeilen)
            daten.Beschriftung(f.kopfangaben(sprache::aktuelleSprache()));
        Laufplan p = f.planen();
        c = p.start;
        // A negative event count selects the step-based run; otherwise the run goes on until
        // p.ereignisse events have passed.
        if (p.ereignisse < 0) {
            for (int n = 0; n <= p.letzter && s; ++n) {
                // The counters may already be ahead of n after a jump; they never go back below
                // the loop index.
                if (!p.sofort)
                    c.schritt = std::max(c.schritt, n);
                // The last step is always drawn; with frames or a video every jedes_-th step is
                // drawn as well, e.g. jedes_ 5 takes steps 0, 5, 10 and so on.
                const bool bild = n == p.letzter || (bilder && n % jedes_ == 0);
                const bool zeichnen = p.jedesZeichnen;
                const bool springt = !p.sofort && p.springt && p.springt(c);
                if (f.bahnenErneuern)
                    s = f.bahnenErneuern(n);
                if (s)
                    s = f.schritt(c, (bild || springt || zeichnen) ? &flaeche : nullptr, zeilen, false);
                if (s && bild && bilder && !aufnehmen(n))
                    return 2;
                // The frame's jump to the next event skips its steps.
                if (c.schritt > n)
                    n = c.schritt;
            }
        } else {
            // The 20000000-step cap ends an event run even if the events never arrive.
            long long schritte = 0;
            int nummer = 0;
            while (s && !p.sofort && c.konjIndex < p.ereignisse && schritte < 20000000) {
                // As the window's end test: no step beyond the limit.
                if (!(p.starttag + c.schritt * p.schrittweite <= grenze)) {
                    p.grenzeErreicht = true;
                    break;
                }
                // Here the frame interval counts loop passes, and frame files are numbered
                // consecutively from 0, not by step.
                const bool bild = bilder && schritte % jedes_ == 0;
                if (f.bahnenErneuern)
                    s = f.bahnenErneuern(c.schritt);
                if (s)
                    s = f.schritt(c, bild ? &flaeche : nullptr, zeilen, false);
                if (s && bild && !aufnehmen(nummer++))
                    return 2;
                ++c.schritt;
                ++schritte;
            }
            if (s) {
                // The last frame once more: from its step before the jump to
                // the next event, if it made one, so that no further event
                // passes.
                c.schritt = std::max(c.schritt - 1 - c.rueckschritte, 0);
                // Rows are written in this closing step only for an immediate run; otherwise the
                // loop has already written them.
                s = f.schritt(c, &flaeche, p.sofort ? zeilen : nullptr, false);
            }
        }
        if (!s)
            return fehler(statusText(s));
        // Reaching the limit is reported, but the picture is still written.
        if (p.grenzeErreicht)
            grenzeMelden(befehl_, grenze);
    } catch (const figures::Bereichsfehler&) {
        return fehler("the figure does not fit the pixel range (zoom too large?)");
    }
    flaeche.flip();
    if (film.offen()) {
        // The frame count is read before beenden, which finishes the file.
        const long long bilderImFilm = film.angenommen();
        if (const output::Filmergebnis e = film.beenden(); !e)
            return fehler("cannot write '" + film_ + "': " + zeilenText(e.text()));
        std::fprintf(stderr, "velmora-cli: %s: %lld frames at %d per second into '%s'\n", befehl_.c_str(), bilderImFilm,
                     film.bildrate(), film_.c_str());
    }
    // The vector formats draw the last frame once more with the counters it
    // left and without rows: from the step before the clock's jump to the
    // next event, if the frame made one, so that it makes the same jump and
    // passes nothing anew.
    const int ende = zeilenUndBild(speicher.zeilen, o.aus, flaeche.bild(), [&](figures::Zeichenflaeche& z) {
        // A copy, so the counters in c stay as the run left them.
        figures::Ereigniszaehler nochmals = c;
        nochmals.schritt -= nochmals.rueckschritte;
        try {
            return static_cast<bool>(f.schritt(nochmals, &z, nullptr, true));
        } catch (const figures::Bereichsfehler&) {
            return false;
        }
    });
    // The command failed: its video goes with it.
    if (ende != 0 && !film_.empty())
        QFile::remove(QString::fromStdString(film_));
    return ende;
}

} // namespace cli
