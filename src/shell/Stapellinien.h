#pragma once
// The canvas's batch lines straight into a 32-bit pixel buffer: aliased
// one-pixel lines (Strecke, Strecken) and lines in device pixels, aliased or
// smooth (BandStrecken over Bandstrecke.h), split over the cores by rows.

#include "figures/Zeichenflaeche.h"
#include "shell/Bandstrecke.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace shell {
namespace stapellinien {
// floor(a / b) for b > 0.
inline long long Abrunden(long long a, long long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
// ceil(a / b) for b > 0.
inline long long Aufrunden(long long a, long long b) { return -Abrunden(-a, b); }

// One width-1 line from (x0, y0) to (x1, y1), both ends included, into an
// image of `breite` x `hoehe` pixels (one index per pixel, y * breite + x),
// clipped to it. The pixel of step i along the major axis lies at minor
// offset q(i) = floor((2 i |d_minor| + d_major - b) / (2 d_major)), the
// pixel nearest to the ideal line (Bresenham). Where the ideal line passes
// exactly half-way between two pixels (a run of 2 for a rise of 1), the
// pixel of the smaller coordinate is taken, as QPainter's one-pixel line
// does in every direction: b = 1 when the minor coordinate grows along the
// walk, else 0. The steps whose pixel lies inside are computed beforehand,
// so the loop only walks them; `setzen(index)` writes one pixel.
template <class Setzen> void Strecke(int breite, int yOben, int yUnten, int x0, int y0, int x1, int y1, Setzen&& setzen)
{
    const bool steil = std::abs(y1 - y0) > std::abs(x1 - x0);
    // Work along the major axis (u) from its lower end; v is the minor axis.
    int u0 = steil ? y0 : x0, v0 = steil ? x0 : y0, u1 = steil ? y1 : x1, v1 = steil ? x1 : y1;
    if (u0 > u1) {
        std::swap(u0, u1);
        std::swap(v0, v1);
    }
    // Rows yOben .. yUnten - 1 and all columns are inside.
    const long long uLo = steil ? yOben : 0, uHi = steil ? yUnten : breite;
    const long long vLo = steil ? 0 : yOben, vHi = steil ? breite : yUnten;
    const long long du = static_cast<long long>(u1) - u0;
    const long long dv = std::llabs(static_cast<long long>(v1) - v0);
    const int sv = v1 >= v0 ? 1 : -1;
    // Ties towards the smaller coordinate (see above).
    const long long b = sv > 0 && dv > 0 ? 1 : 0;
    // Steps i = 0 .. du inside the image along u.
    long long iA = std::max(0LL, uLo - u0);
    long long iE = std::min(du, uHi - 1 - u0);
    if (iA > iE)
        return;
    // ... and along v: q(i) within [qMin, qMax].
    const long long qMin = sv > 0 ? vLo - v0 : v0 - (vHi - 1);
    const long long qMax = sv > 0 ? vHi - 1 - v0 : v0 - vLo;
    if (qMax < 0 || qMin > qMax)
        return;
    if (dv == 0) {
        if (qMin > 0)
            return;
    } else {
        const long long zweiDu = 2 * du, zweiDv = 2 * dv;
        if (qMin > 0)
            iA = std::max(iA, Aufrunden(zweiDu * qMin - du + b, zweiDv));
        iE = std::min(iE, Aufrunden(zweiDu * (qMax + 1) - du + b, zweiDv) - 1);
        if (iA > iE)
            return;
    }
    const long long zweiDu = std::max(2 * du, 1LL);
    const long long zaehler = 2 * iA * dv + du - b;
    long long e = zaehler % zweiDu;
    const long long q = zaehler / zweiDu;
    const long long u = u0 + iA, v = v0 + sv * q;
    const long long w = breite;
    long long index = steil ? u * w + v : v * w + u;
    const long long schrittU = steil ? w : 1;
    const long long schrittV = steil ? sv : sv * w;
    const long long zweiDv = 2 * dv;
    for (long long n = iE - iA + 1; n > 0; --n) {
        setzen(static_cast<size_t>(index));
        index += schrittU;
        e += zweiDv;
        // The minor step without a branch: its pattern is as irregular as the slope.
        const long long weiter = e >= zweiDu ? 1 : 0;
        e -= weiter * zweiDu;
        index += weiter * schrittV;
    }
}

// Rows of a strip: about a megabyte of 32-bit pixels, at least 16 rows.
inline int StreifenHoehe(int breite) { return std::max(16, (1 << 18) / std::max(breite, 1)); }

// streifen(y0, y1) for rows 0 .. hoehe - 1 in strips of StreifenHoehe rows.
// Every strip meets all lines, so the pixels its lines touch stay in the
// core's cache (a steep line steps a row, a new cache line, per pixel), and
// the lines that miss a strip are passed over by their rows alone. When
// there are many lines (`punkte` points), one thread per core (up to 8)
// takes strip after strip from a common counter, so a figure crowded into a
// few rows still keeps every core busy. A pixel lies in one strip, drawn by
// one thread: it gets the lines in their order, as in one walk (one colour,
// one layer).
template <class Streifen> void InStreifen(int breite, int hoehe, size_t punkte, const Streifen& streifen)
{
    const int h = StreifenHoehe(breite);
    const int anzahl = (hoehe + h - 1) / h;
    const int kerne = static_cast<int>(std::min(8U, std::thread::hardware_concurrency()));
    const int n = std::min(kerne, anzahl);
    if (punkte < 8000 || n < 2) {
        for (int y0 = 0; y0 < hoehe; y0 += h)
            streifen(y0, std::min(hoehe, y0 + h));
        return;
    }
    std::atomic<int> naechster{0};
    const auto arbeiten = [&] {
        for (int k = naechster++; k < anzahl; k = naechster++)
            streifen(k * h, std::min(hoehe, (k + 1) * h));
    };
    std::vector<std::thread> weitere;
    weitere.reserve(static_cast<size_t>(n - 1));
    for (int k = 1; k < n; ++k)
        weitere.emplace_back(arbeiten);
    arbeiten();
    for (std::thread& t : weitere)
        t.join();
}

template <class Setzen> void Strecken(int breite, int hoehe, const std::vector<figures::Punkt>& p, const Setzen& setzen)
{
    InStreifen(breite, hoehe, p.size(), [&](int y0, int y1) {
        for (size_t k = 0; k + 1 < p.size(); k += 2) {
            if (std::max(p[k].y, p[k + 1].y) < y0 || std::min(p[k].y, p[k + 1].y) >= y1)
                continue;
            Strecke(breite, y0, y1, p[k].x, p[k].y, p[k + 1].x, p[k + 1].y, setzen);
        }
    });
}

// Many lines of one colour in device pixels (logical points times
// `verhaeltnis`), drawn in strips of rows as Strecken does.
// `paarI`, if given, writes the two pixels of a smooth width-1 step by index
// in one go (see Indexschreiber).
template <bool Glatt, class Setzen, class SetzenI = KeinIndex, class PaarI = KeinPaar>
void BandStrecken(int breite, int hoehe, int verhaeltnis, const std::vector<figures::Punkt>& p, const Setzen& setzen,
                  const uint32_t* bits = nullptr, const SetzenI& setzenI = {}, const PaarI& paarI = {})
{
    const long long v = verhaeltnis;
    // A long aliased line at a ratio of 2 or more is a walk through memory
    // (rows apart per step when steep): the pixels a few steps ahead are
    // fetched early. Smooth lines, which read what they blend, gain nothing
    // from it within a strip.
    const size_t groesse = static_cast<size_t>(breite) * static_cast<size_t>(hoehe);
    const auto vorab = [=](int x, int y) {
        const size_t i = static_cast<size_t>(y) * static_cast<size_t>(breite) + static_cast<size_t>(x);
        if (i < groesse)
            __builtin_prefetch(bits + i, 1);
    };
    const auto vorabI = [=](size_t i) {
        if (i < groesse)
            __builtin_prefetch(bits + i, 1);
    };
    InStreifen(breite, hoehe, p.size(), [&](int y0, int y1) {
        for (size_t k = 0; k + 1 < p.size(); k += 2) {
            const long long x0 = p[k].x * v, y0p = p[k].y * v, x1 = p[k + 1].x * v, y1p = p[k + 1].y * v;
            // A line's pixels lie within one pixel plus its width of its ends' rows.
            if (std::max(y0p, y1p) + v < y0 || std::min(y0p, y1p) - 1 >= y1)
                continue;
            if constexpr (!std::is_same_v<SetzenI, KeinIndex> && Glatt) {
                // Inside the clip by index, without a test per pixel.
                BandStreckeSchnell<Glatt>(breite, y0, y1, x0, y0p, x1, y1p, verhaeltnis, setzen,
                                          Indexschreiber<const SetzenI&, KeinVorabI, const PaarI&>{setzenI, {}, paarI});
            } else if constexpr (!std::is_same_v<SetzenI, KeinIndex>) {
                BandStreckeSchnell<Glatt>(breite, y0, y1, x0, y0p, x1, y1p, verhaeltnis, setzen,
                                          Indexschreiber<const SetzenI&, decltype(vorabI)>{setzenI, vorabI, {}});
            } else if (bits && !Glatt) {
                BandStrecke<Glatt>(breite, y0, y1, x0, y0p, x1, y1p, verhaeltnis, setzen, vorab);
            } else {
                BandStrecke<Glatt>(breite, y0, y1, x0, y0p, x1, y1p, verhaeltnis, setzen);
            }
        }
    });
}

} // namespace stapellinien
} // namespace shell
