// velmora-cli: headless computation, data tables and figure rendering.
#include "cli/Befehle.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>

#ifndef VELMORA_VERSION
// Used when the build defines no version.
#define VELMORA_VERSION "0"
#endif

namespace cli {

// A function-local static, built on first use, so that commands registered from static objects in
// other files find it whatever their order of initialisation.
std::vector<Befehl>& befehle()
{
    static std::vector<Befehl> liste;
    return liste;
}

bool zahlLesen(const std::string& text, double& wert)
{
    if (text.empty())
        return false;
    const char* anfang = text.data();
    // from_chars reads no leading '+', so one is skipped here.
    if (*anfang == '+')
        ++anfang;
    if (anfang != text.data() && anfang < text.data() + text.size() && *anfang == '-')
        return false; // "+-5" is no number
    // The whole text must be read: "1.5x" is refused, while "+2.5" gives 2.5.
    auto [ende, ec] = std::from_chars(anfang, text.data() + text.size(), wert);
    // "nan" and "inf" are read by from_chars but are no day, count or size.
    return ec == std::errc() && ende == text.data() + text.size() && std::isfinite(wert);
}

// Works like zahlLesen for whole numbers; a value beyond the range of long long makes from_chars
// report an error, so the result is false.
bool ganzzahlLesen(const std::string& text, long long& wert)
{
    if (text.empty())
        return false;
    const char* anfang = text.data();
    if (*anfang == '+')
        ++anfang;
    if (anfang != text.data() && anfang < text.data() + text.size() && *anfang == '-')
        return false;
    auto [ende, ec] = std::from_chars(anfang, text.data() + text.size(), wert);
    return ec == std::errc() && ende == text.data() + text.size();
}

std::string zahlText(double wert)
{
    char puffer[64];
    // 17 significant digits read back exactly for every double, so this form is the fallback.
    auto [ende, ec] = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::general, 17);
    if (ec != std::errc())
        return "nan";
    std::string s(puffer, ende);
    // shortest form that still reads back exactly
    for (int p = 10; p < 17; ++p) {
        auto [e2, ec2] = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::general, p);
        double zurueck = 0;
        std::from_chars(puffer, e2, zurueck);
        if (ec2 == std::errc() && zurueck == wert)
            return std::string(puffer, e2);
    }
    return s;
}

// Empty pieces are dropped: "1,,2," gives 1 and 2, and an empty list gives no pieces.
std::vector<std::string> listeTeilen(const std::string& liste)
{
    std::vector<std::string> teile;
    size_t anfang = 0;
    // The condition is <= so that the piece after the last comma is taken too.
    while (anfang <= liste.size()) {
        size_t ende = liste.find(',', anfang);
        if (ende == std::string::npos)
            ende = liste.size();
        if (ende > anfang)
            teile.push_back(liste.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    return teile;
}

int fehler(const std::string& meldung)
{
    std::cerr << "velmora-cli: " << meldung << "\n";
    // 2 is the exit code for wrong use, which the commands pass on.
    return 2;
}

// Well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
// File names are handed on as UTF-8 text: a name with other bytes would be
// written under another name.
bool gueltigesUtf8(const std::string& t)
{
    const auto* p = reinterpret_cast<const unsigned char*>(t.data());
    const auto* ende = p + t.size();
    while (p < ende) {
        const unsigned char c = *p;
        int folge = 0;
        unsigned min = 0, wert = 0;
        if (c < 0x80) {
            ++p;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            // C0 and C1 are left out because they could only start overlong two-byte forms.
            folge = 1, min = 0x80, wert = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            folge = 2, min = 0x800, wert = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            folge = 3, min = 0x10000, wert = c & 0x07;
        } else {
            return false;
        }
        // Fewer than folge bytes follow the lead byte.
        if (ende - p <= folge)
            return false;
        for (int k = 1; k <= folge; ++k) {
            if ((p[k] & 0xC0) != 0x80)
                return false;
            wert = (wert << 6) | (p[k] & 0x3F);
        }
        // E.g. E0 80 80 gives 0, below 0x800 (overlong); F4 90 80 80 gives 0x110000; ED A0 80
        // gives the surrogate 0xD800. Each of these is refused.
        if (wert < min || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF))
            return false;
        p += folge + 1;
    }
    return true;
}

} // namespace cli

namespace {

void hilfe(std::ostream& aus)
{
    aus << "Usage: velmora-cli COMMAND [ARGS...]\n"
           "Computes positions and renders Velmora figures without a window.\n\n"
           "Commands:\n";
    // A sorted copy, so the registry's own order is left as it is.
    auto liste = cli::befehle();
    std::sort(liste.begin(), liste.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    for (const auto& b : liste)
        aus << "  " << b.aufruf << "\n      " << b.beschreibung << "\n";
    aus << "  --help       this text\n"
           "  --version    the program version\n";
}

} // namespace

int main(int argc, char** argv)
{
    // The C locale keeps printf-style number output with a decimal point.
    std::setlocale(LC_ALL, "C");
    // With no command the help goes to stderr and the exit code is 2.
    if (argc < 2) {
        hilfe(std::cerr);
        return 2;
    }
    // Every argument, the command name included, is checked before any command runs.
    for (int i = 1; i < argc; ++i)
        if (!cli::gueltigesUtf8(argv[i]))
            return cli::fehler("argument " + std::to_string(i) + " is not UTF-8 text (file names and values must be)");
    const std::string befehl = argv[1];
    if (befehl == "--help" || befehl == "-h" || befehl == "help") {
        hilfe(std::cout);
        return 0;
    }
    if (befehl == "--version") {
        std::cout << "velmora-cli " << VELMORA_VERSION << "\n";
        return 0;
    }
    for (const auto& b : cli::befehle()) {
        if (b.name == befehl) {
            // The command gets the arguments after its name.
            cli::Argumente args(argv + 2, argv + argc);
            return b.ausfuehren(args);
        }
    }
    return cli::fehler("unknown command '" + befehl + "' (try --help)");
}
