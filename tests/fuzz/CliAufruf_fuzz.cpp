// libFuzzer target for the command line of velmora-cli as a whole: the
// input is an argument vector (entries separated by NUL bytes) given to the
// program's main(), renamed velmora_cli_main in this build. Built by CMake
// with -DVELMORA_FUZZ=ON (scripts/fuzz cli).
//
// The run stays small and stays in its folder:
// - the working folder is a temporary one, emptied after every input, and
//   an input with a "/" or ".." as any argument is skipped, so that every
//   file a command writes (--out, --frames) lands there;
// - at most 16 arguments of at most 48 bytes, and no --frames (a picture
//   file per step is slow, not faulty);
// - the value after any option other than those naming a moment, an angle,
//   a body or a name (kFreieWerte) holds no number above 300 and no
//   exponent or "inf": counts, steps, frames and sizes stay small;
// - render is told --size 96x60 first (the input may ask for another,
//   within the limit).
// The check beyond "no crash, no leak, no undefined behaviour": a render
// that reports success with --out has written that file.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

int velmora_cli_main(int argc, char** argv);

namespace {

QTemporaryDir* ordner = nullptr;

// Options whose value is no count or size.
const std::set<std::string> kFreieWerte = {
    "--from", "--day", "--year", "--from-year", "--step", "--step-years", "--period-days", "--rot", "--zoom",
    "--sun-radius", "--seed", "--lang", "--bodies", "--out", "--config", "--centre", "--viewed", "--pair",
    "--planets", "--zodiac", "--stars", "--points", "--points-mode", "--list", "--scale"};

bool klein(const std::string& wert)
{
    long long zahl = 0;
    bool inZahl = false;
    for (char c : wert) {
        if (c >= '0' && c <= '9') {
            zahl = (inZahl ? zahl : 0) * 10 + (c - '0');
            inZahl = true;
            if (zahl > 300)
                return false;
        } else {
            inZahl = false;
            if (c == 'e' || c == 'E' || c == 'i' || c == 'I')
                return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "velmora-cli";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    ordner = new QTemporaryDir;
    if (!ordner->isValid() || !QDir::setCurrent(ordner->path()))
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    std::vector<std::string> args{"velmora-cli"};
    std::string teil;
    for (std::size_t i = 0; i <= groesse; ++i) {
        if (i == groesse || daten[i] == 0) {
            args.push_back(teil);
            teil.clear();
        } else {
            teil += static_cast<char>(daten[i]);
        }
    }
    if (args.size() > 17)
        return 0;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i].size() > 48 || args[i].find('/') != std::string::npos || args[i] == "..")
            return 0;
        // A picture per step of a figure's default run takes longer than the
        // fuzzer waits (tests/output/cli_volle_platte.sh covers the frames).
        if (args[i] == "--frames")
            return 0;
        if (i > 1 && args[i - 1].starts_with("--") && !kFreieWerte.count(args[i - 1]) && !klein(args[i]))
            return 0;
    }
    if (args.size() > 2 && args[1] == "render")
        args.insert(args.begin() + 3, {"--size", "96x60"});

    std::string aus;
    bool nurHilfe = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--out" && i + 1 < args.size())
            aus = args[i + 1];
        if (args[i] == "--help" || args[i] == "--list")
            nurHilfe = true;
    }

    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const int ende = velmora_cli_main(static_cast<int>(args.size()), argv.data());
    std::cout.clear();
    std::cerr.clear();

    // On the disk, not through Qt: a name beginning with ':' is one of Qt's
    // resources there.
    if (ende == 0 && args[1] == "render" && !aus.empty() && !nurHilfe && !std::filesystem::is_regular_file(aus))
        std::abort();

    // Everything written goes.
    QDir hier(ordner->path());
    for (const QFileInfo& f : hier.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (f.isDir() && !f.isSymLink())
            QDir(f.filePath()).removeRecursively();
        else
            QFile::remove(f.filePath());
    }
    return 0;
}
