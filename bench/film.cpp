// Recording a run as a video at 1920x1080, 30 frames a second: the frame
// times of a growing two-planet rosette without and with the recording (the
// frame path takes the shown picture by the video's clock, as the window's
// "Film aufnehmen" does; the encoder works on its own thread), and the
// encoder's own throughput. The frame-time pair runs for --benchmark_min_time
// seconds each (README: 60 s for the figures there; the default is short).
#include "output/Filmaufnahme.h"
#include "shell/QtZeichenflaeche.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

QGuiApplication& anwendung()
{
    static int argc = 1;
    static char name[] = "bench_film";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* a = new QGuiApplication(argc, argv);
    return *a;
}

// The link lines of Venus and Earth, 50000 steps of 0.75 days.
std::vector<figures::Punkt> Rosette()
{
    std::vector<figures::Punkt> p;
    for (int i = 0; i < 50000; ++i) {
        const double t = i * 0.75;
        const double a = t * 2 * M_PI / 224.7, b = t * 2 * M_PI / 365.25;
        p.push_back({960 + static_cast<int>(380 * std::cos(a)), 540 + static_cast<int>(380 * std::sin(a))});
        p.push_back({960 + static_cast<int>(520 * std::cos(b)), 540 + static_cast<int>(520 * std::sin(b))});
    }
    return p;
}

// The run: every frame draws the next 20 link lines over the figure so far
// and flips; the window keeps the flipped picture (an implicitly shared
// QImage, as ZeichenWidget does), so the next frame detaches the back buffer
// just as in the program.
struct Lauf {
    shell::QtZeichenflaeche flaeche{1920, 1080};
    std::vector<figures::Punkt> rosette = Rosette();
    std::vector<figures::Punkt> stueck;
    QImage gezeigt;
    size_t naechste = 0;

    Lauf()
    {
        flaeche.beimFlip([this](const QImage& b) { gezeigt = b; });
        flaeche.fuellen(figures::Schwarz);
        flaeche.stift(0x00FFFF, 1, figures::Stiftstil::Durchgezogen);
    }
    void bild()
    {
        if (naechste + 40 > rosette.size()) {
            naechste = 0;
            flaeche.fuellen(figures::Schwarz);
        }
        stueck.assign(rosette.begin() + naechste, rosette.begin() + naechste + 40);
        naechste += 40;
        flaeche.linien(stueck);
        flaeche.flip();
    }
};

void BM_LaufOhneAufnahme(benchmark::State& state)
{
    anwendung();
    Lauf lauf;
    for (auto _ : state) {
        lauf.bild();
        benchmark::DoNotOptimize(lauf.gezeigt.constBits());
    }
}

void BM_LaufMitAufnahme(benchmark::State& state)
{
    anwendung();
    Lauf lauf;
    QTemporaryDir ordner;
    output::Filmaufnahme film;
    if (!film.oeffnen(ordner.filePath(QStringLiteral("lauf.mp4")), QSize(1920, 1080), 30)) {
        state.SkipWithError("the encoder could not be opened");
        return;
    }
    output::Filmtakt takt(30);
    QElapsedTimer uhr;
    uhr.start();
    for (auto _ : state) {
        lauf.bild();
        // What the window adds to a frame: the video's clock and a
        // reference to the shown picture into the queue.
        if (const int n = takt.faellig(uhr.nsecsElapsed() / 1e9); n > 0)
            film.bild(lauf.gezeigt, n);
    }
    const double sekunden = uhr.nsecsElapsed() / 1e9;
    state.counters["video_s"] = static_cast<double>(takt.bilder()) / 30;
    state.counters["run_s"] = sekunden;
    state.counters["dropped"] = static_cast<double>(film.verworfen());
    state.counters["encoded_during_run"] = static_cast<double>(film.kodiert());
    film.beenden(); // after the timed loop
}

// The encoder alone: 1080p frames of the growing rosette, none dropped.
void BM_Kodierer(benchmark::State& state)
{
    anwendung();
    Lauf lauf;
    QTemporaryDir ordner;
    output::Filmaufnahme film;
    const bool mp4 = state.range(0) == 0;
    if (!film.oeffnen(ordner.filePath(mp4 ? QStringLiteral("k.mp4") : QStringLiteral("k.webm")), QSize(1920, 1080),
                      30)) {
        state.SkipWithError("the encoder could not be opened");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 10; ++i)
            lauf.bild(); // the figure grows between video frames
        state.ResumeTiming();
        film.bild(lauf.gezeigt, 1, true);
    }
    film.beenden(); // the frames still queued are part of the work
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(mp4 ? "H.264 (libx264)" : "VP9 (libvpx-vp9)");
}

BENCHMARK(BM_LaufOhneAufnahme)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LaufMitAufnahme)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Kodierer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

} // namespace
