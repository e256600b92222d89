/*
 * Sets up the headless Qt side and the option reading that every render command shares.
 * OffscreenAnwendung starts a QGuiApplication on the offscreen platform unless one already runs,
 * and renderFiguren and glatteLinien keep process-wide state in function-local statics.
 * bildoptionLesen and rahmenoptionLesen each read the single option at args[i] and answer 1 (read,
 * i moved past its value), 0 (not theirs) or -1 (bad value, message printed), so a caller can try
 * them in turn. bildSchreiben ends a render by writing the drawn image as raster, or by calling
 * the redraw callback onto a vector canvas, depending on the output name.
 */
#include "cli/Offscreen.h"

#include "sprache/Sprache.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace cli {

OffscreenAnwendung::OffscreenAnwendung()
{
    // When an application already exists, app_ stays empty, so only the first OffscreenAnwendung
    // creates the QGuiApplication and destroys it again.
    if (QCoreApplication::instance())
        return;
    // Both variables are set only when empty, so a platform or runtime directory given by the
    // caller's environment wins over these defaults.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QDir::tempPath().toLocal8Bit() + "/velmora-runtime");
    // Static because QGuiApplication keeps references to argc and argv, which must stay valid for
    // the application's whole lifetime.
    static int argc = 1;
    static char name[] = "velmora-cli";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QGuiApplication>(argc, argv);
}

OffscreenAnwendung::~OffscreenAnwendung() = default;

// A function-local static is built on first use, so RenderRegistrierung objects in other files can
// insert into it during static initialisation regardless of initialisation order.
std::map<std::string, Befehlsfunktion>& renderFiguren()
{
    static std::map<std::string, Befehlsfunktion> figuren;
    return figuren;
}

// One process-wide flag: --smooth sets it, and every render command later reads it when it sets up
// its surface's antialiasing.
bool& glatteLinien()
{
    static bool an = false;
    return an;
}

int bildoptionLesen(const Argumente& args, size_t& i, double& zoom, figures::Tierkreisart& tierkreis, int& sterne,
                    int& bahnpunkteFaktor)
{
    const std::string& a = args[i];
    // --smooth takes no value, so it is tested before the value check below; any other option at
    // the end of args returns 0 and the caller reports it as incomplete.
    if (a == "--smooth") {
        glatteLinien() = true;
        return 1;
    }
    if (i + 1 >= args.size())
        return 0;
    if (a == "--zoom") {
        // The option and its value are consumed even when the value is rejected; the comma
        // expression prints the message and yields -1.
        if (!zahlLesen(args[++i], zoom) || zoom < 0.1 || zoom > 50)
            return fehler("--zoom wants a number between 0.1 and 50"), -1;
    } else if (a == "--zodiac") {
        const std::string w = args[++i];
        if (w == "signs")
            tierkreis = figures::Tierkreisart::Zeichen;
        else if (w == "constellations")
            tierkreis = figures::Tierkreisart::Sternbilder;
        else
            return fehler("--zodiac wants signs or constellations"), -1;
    } else if (a == "--stars") {
        const std::string w = args[++i];
        if (w != "0" && w != "1" && w != "2")
            return fehler("--stars wants 0, 1 or 2"), -1;
        // The value is already known to be one of "0", "1" or "2", so subtracting '0' gives 0..2;
        // in the same way "8" gives 8 for --points.
        sterne = w[0] - '0';
    } else if (a == "--points") {
        const std::string w = args[++i];
        if (w != "1" && w != "2" && w != "4" && w != "8")
            return fehler("--points wants 1, 2, 4 or 8"), -1;
        bahnpunkteFaktor = w[0] - '0';
    } else if (a == "--lang") {
        const std::string l = args[++i];
        if (l != "de" && l != "en")
            return fehler("--lang wants de or en"), -1;
        sprache::setzeSprache(l == "de" ? sprache::Sprache::Deutsch : sprache::Sprache::Englisch);
    } else {
        return 0;
    }
    return 1;
}

int rahmenoptionLesen(const Argumente& args, size_t& i, Rahmenoptionen& o)
{
    const std::string& a = args[i];
    const bool hatWert = i + 1 < args.size();
    // The value-less switches are tried before hatWert, so a switch at the very end of args is
    // still read.
    bool* schalter = a == "--legend"       ? &o.legende
                     : a == "--scale"      ? &o.massstab
                     : a == "--au"         ? &o.astronomischeEinheiten
                     : a == "--sun"        ? &o.sonne
                     : a == "--mark"       ? &o.markieren
                     : a == "--high"       ? &o.hoch
                     : a == "--precession" ? &o.praezession
                     : a == "--rows"       ? &o.zeilen
                                           : nullptr;
    if (schalter) {
        *schalter = true;
        return 1;
    }
    if (!hatWert)
        return 0;
    if (a == "--out") {
        o.aus = args[++i];
    } else if (a == "--frames") {
        o.bilderOrdner = args[++i];
    } else if (a == "--size") {
        if (!groesseLesen(args[++i], o.breite, o.hoehe))
            return fehler("--size wants WxH, e.g. 1280x800"), -1;
    } else if (a == "--rot") {
        std::stringstream ss(args[++i]);
        std::string teil;
        int k = 0;
        // Up to four pieces are read so that a fourth one can be detected: "60,30,0" gives k == 3
        // and is accepted, while "1,2" (k == 2) or "1,2,3,4" (k == 4) fail the count check below.
        while (std::getline(ss, teil, ',') && k < 4) {
            double w = 0;
            if (!zahlLesen(teil, w) || w < -180 || w > 180)
                return fehler("--rot wants three angles in degrees between -180 and 180, e.g. 60,30,0"), -1;
            if (k < 3)
                o.rot[k] = w;
            ++k;
        }
        if (k != 3)
            return fehler("--rot wants three angles in degrees, e.g. 60,30,0"), -1;
    } else {
        return 0;
    }
    return 1;
}

int zeilenUndBild(const std::vector<std::string>& zeilen, const std::string& aus, const QImage& bild,
                  const output::Vektorzeichnung& nachzeichnen)
{
    for (const std::string& z : zeilen)
        std::printf("%s\n", z.c_str());
    return bildSchreiben(aus, bild, nachzeichnen);
}

// Splits at the first 'x': "1280x800" gives 1280 and 800. Both sides must be whole numbers between
// 16 and 20000, and the outputs are left unchanged when anything fails.
bool groesseLesen(const std::string& text, int& breite, int& hoehe)
{
    const auto x = text.find('x');
    if (x == std::string::npos)
        return false;
    long long b = 0, h = 0;
    if (!ganzzahlLesen(text.substr(0, x), b) || !ganzzahlLesen(text.substr(x + 1), h))
        return false;
    if (b < 16 || h < 16 || b > 20000 || h > 20000)
        return false;
    breite = static_cast<int>(b);
    hoehe = static_cast<int>(h);
    return true;
}

} // namespace cli

namespace cli {

// The format comes from the name alone; vector formats ignore bild except for its size and redraw
// through nachzeichnen.
int bildSchreiben(const std::string& aus, const QImage& bild, const output::Vektorzeichnung& nachzeichnen)
{
    const QString name = QString::fromStdString(aus);
    const output::Bildformat format = output::FormatBeimSpeichern(name);
    const output::Schreibergebnis e = output::IstVektorformat(format)
                                          ? output::VektorSchreiben(name, format, bild.size(), nachzeichnen)
                                          : output::RasterSchreiben(bild, name, format);
    if (!e)
        return fehler("cannot write '" + aus + "': " + e.grund.toStdString());
    return 0;
}

} // namespace cli
