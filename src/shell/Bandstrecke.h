#pragma once
// One line of the canvas's batch path in device pixels, `dicke` pixels wide
// (the device-pixel ratio), aliased or smooth. Smooth, it is Wu's line in
// fixed point: at each step along the major axis the band [v, v + dicke)
// across the line, v the ideal line's minor coordinate, is split over the
// pixels it crosses by coverage, so the coverages of a step add up to
// exactly 255 * dicke; whole-pixel ends (the points are whole pixels) get
// full coverage. Aliased, the `dicke` pixels from the one nearest to the
// ideal line are set. The line runs on over the far end's block of dicke x
// dicke pixels, so a line of one logical pixel covers the same blocks at
// every ratio. Clipped to columns 0 .. breite - 1 and rows yOben ..
// yUnten - 1: `setzen(x, y, coverage)` is only called inside, with a
// coverage of 0 .. 255 (0: nothing to change).

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <type_traits>
#include <utility>

namespace shell {

namespace bandstrecke_detail {
inline long long Abrunden(long long a, long long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
} // namespace bandstrecke_detail

// ceil(a / b) for b > 0.
inline long long BandAufrunden(long long a, long long b) { return -bandstrecke_detail::Abrunden(-a, b); }

struct KeinVorab {
    void operator()(int, int) const {}
};

// `vorab(x, y)` is told the pixel some steps ahead (to fetch it early; it
// may lie outside).
// No writer by index: every step goes through `setzen(x, y, coverage)`.
struct KeinIndex {};
// No fetching ahead by index.
struct KeinVorabI {
    void operator()(size_t) const {}
};
// No writer of pairs: each pixel of a smooth width-1 step goes alone.
struct KeinPaar {};

// The writer by index of BandStreckeSchnell: `setzen(index, coverage)` and
// `vorab(index)` with index = y * breite + x; optionally `paar(i, j, w)`
// for the two pixels of a smooth width-1 step, i with coverage 255 - w and
// j with w (i != j), in one go.
template <class SetzenI, class VorabI, class PaarI = KeinPaar> struct Indexschreiber {
    SetzenI setzen;
    VorabI vorab;
    PaarI paar;
};

namespace bandstrecke_detail {
template <bool Glatt, class Setzen, class Vorab, class Schnell>
void Band(int breite, int yOben, int yUnten, long long x0, long long y0, long long x1, long long y1, int dicke,
          Setzen&& setzen, Vorab&& vorab, Schnell&& schnell);
} // namespace bandstrecke_detail

template <bool Glatt, class Setzen, class Vorab = KeinVorab>
void BandStrecke(int breite, int yOben, int yUnten, long long x0, long long y0, long long x1, long long y1, int dicke,
                 Setzen&& setzen, Vorab&& vorab = {})
{
    bandstrecke_detail::Band<Glatt>(breite, yOben, yUnten, x0, y0, x1, y1, dicke, setzen, vorab, KeinIndex{});
}

// The same pixels as BandStrecke, faster: the steps whose pixels all lie
// well inside the clip go straight to `schnell` by index, without a test per
// pixel; only the steps near the clip's edges go through `setzen`.
template <bool Glatt, class Setzen, class SetzenI, class VorabI, class PaarI>
void BandStreckeSchnell(int breite, int yOben, int yUnten, long long x0, long long y0, long long x1, long long y1,
                        int dicke, Setzen&& setzen, const Indexschreiber<SetzenI, VorabI, PaarI>& schnell)
{
    if constexpr (std::is_same_v<std::decay_t<VorabI>, KeinVorabI>) {
        bandstrecke_detail::Band<Glatt>(breite, yOben, yUnten, x0, y0, x1, y1, dicke, setzen, KeinVorab{}, schnell);
    } else {
        const auto vorab = [&](int x, int y) {
            schnell.vorab(static_cast<size_t>(y) * static_cast<size_t>(breite) + static_cast<size_t>(x));
        };
        bandstrecke_detail::Band<Glatt>(breite, yOben, yUnten, x0, y0, x1, y1, dicke, setzen, vorab, schnell);
    }
}

template <bool Glatt, class Setzen, class Vorab, class Schnell>
void bandstrecke_detail::Band(int breite, int yOben, int yUnten, long long x0, long long y0, long long x1, long long y1,
                              int dicke, Setzen&& setzen, Vorab&& vorab, Schnell&& schnell)
{
    const bool steil = std::llabs(y1 - y0) > std::llabs(x1 - x0);
    long long u0 = steil ? y0 : x0, v0 = steil ? x0 : y0, u1 = steil ? y1 : x1, v1 = steil ? x1 : y1;
    if (u0 > u1) {
        std::swap(u0, u1);
        std::swap(v0, v1);
    }
    const long long uLo = steil ? yOben : 0, uHi = steil ? yUnten : breite;
    const long long vLo = steil ? 0 : yOben, vHi = steil ? breite : yUnten;
    const long long du = u1 - u0;
    const long long dv = std::llabs(v1 - v0);
    const int sv = v1 >= v0 ? 1 : -1;
    const long long d = dicke;
    // Steps 0 .. du + d - 1: the line runs on over the far end's whole
    // block of d x d device pixels.
    long long iA = std::max(0LL, uLo - u0);
    long long iE = std::min(du + d - 1, uHi - 1 - u0);
    if (iA > iE)
        return;
    // The band of step i lies within [v0 + q - 1, v0 + q + d] (rising) or
    // [v0 - q - 1, v0 - q + d] (falling), q = floor(i dv / du): the steps
    // whose band can meet the rows or columns inside.
    const long long qMin = sv > 0 ? vLo - v0 - d : v0 - vHi;
    const long long qMax = sv > 0 ? vHi - v0 : v0 + d - vLo;
    if (qMax < 0 || qMin > qMax)
        return;
    if (dv == 0) {
        if (qMin > 0)
            return;
    } else {
        if (qMin > 0)
            iA = std::max(iA, BandAufrunden(qMin * du, dv));
        iE = std::min(iE, BandAufrunden((qMax + 1) * du, dv) - 1);
        if (iA > iE)
            return;
    }
    // q and its remainder r = i dv mod du; the coverage of the far pixel
    // is w = 255 r / du in fixed point (sums of a step are exactly 255 d).
    const __int128 n = static_cast<__int128>(iA) * dv;
    long long q = du > 0 ? static_cast<long long>(n / du) : 0;
    long long r = du > 0 ? static_cast<long long>(n % du) : 0;
    const bool kurz = du < (1LL << 30);
    const uint64_t kehr = du > 0 ? ((255ULL << 24) + static_cast<uint64_t>(du) - 1) / static_cast<uint64_t>(du) : 0;
    // A coverage of 0 is passed on too (blending it changes nothing): the
    // loop then has no branch that follows the slope's irregular pattern.
    const auto pixel = [&](long long u, long long v, uint32_t a) {
        if (v < vLo || v >= vHi)
            return;
        if (steil)
            setzen(static_cast<int>(v), static_cast<int>(u), a);
        else
            setzen(static_cast<int>(u), static_cast<int>(v), a);
    };
    const long long duS = std::max(du, 1LL);
    // The step kVoraus ahead, for `vorab`: its minor offset by the same
    // recurrence.
    constexpr bool mitVorab = !std::is_same_v<std::decay_t<Vorab>, KeinVorab>;
    constexpr long long kVoraus = 12;
    long long qV = q, rV = r;
    for (int k = 0; k < (mitVorab ? kVoraus : 0); ++k) {
        rV += dv;
        const long long weiter = rV >= duS ? 1 : 0;
        rV -= weiter * duS;
        qV += weiter;
    }
    // The steps whose pixels all lie within [basis - 1, basis + d] of the
    // minor axis, inside the clip: [jA, jE] (none without a writer by index).
    long long jA = iE + 1, jE = iE;
    if constexpr (!std::is_same_v<std::decay_t<Schnell>, KeinIndex>) {
        long long qa = sv > 0 ? vLo + 1 - v0 : v0 + d + 1 - vHi;
        const long long qb = sv > 0 ? vHi - 1 - d - v0 : v0 - vLo - 1;
        qa = std::max(qa, 0LL);
        if (qa <= qb) {
            if (dv == 0) {
                // q stays 0: all steps or none.
                if (qa == 0) {
                    jA = iA;
                    jE = iE;
                }
            } else {
                const __int128 a = (static_cast<__int128>(qa) * du + dv - 1) / dv;
                const __int128 e = (static_cast<__int128>(qb + 1) * du + dv - 1) / dv - 1;
                jA = static_cast<long long>(std::max<__int128>(a, iA));
                jE = static_cast<long long>(std::min<__int128>(e, iE));
                if (jA > jE) {
                    jA = iE + 1;
                    jE = iE;
                }
            }
        }
    }
    long long i = iA;
    const auto schritt = [&](long long j) {
        const long long u = u0 + j;
        if constexpr (mitVorab) {
            const long long uV = u + kVoraus, vV = v0 + sv * qV;
            if (steil)
                vorab(static_cast<int>(vV), static_cast<int>(uV));
            else
                vorab(static_cast<int>(uV), static_cast<int>(vV));
            rV += dv;
            const long long weiter = rV >= duS ? 1 : 0;
            rV -= weiter * duS;
            qV += weiter;
        }
        const auto w = static_cast<uint32_t>(kurz ? (static_cast<uint64_t>(r) * kehr) >> 24
                                                  : static_cast<uint64_t>(static_cast<__int128>(r) * 255 / du));
        const long long basis = v0 + sv * q;
        if constexpr (Glatt) {
            if (d == 1) {
                // The pixel on the line's minor coordinate and the next one
                // towards the ideal line.
                pixel(u, basis, 255 - w);
                pixel(u, basis + sv, w);
            } else {
                // The band [v, v + d) with v = basis + sv w / 255 split over
                // the pixels it crosses.
                // Falling, v lies in pixel basis - 1 (with a coverage of 0
                // when w is 0: then the band fills basis .. basis + d - 1).
                const long long lo = sv < 0 ? basis - 1 : basis;
                const uint32_t aLo = sv < 0 ? w : 255 - w, aHi = 255 - aLo;
                pixel(u, lo, aLo);
                for (long long k = 1; k < d; ++k)
                    pixel(u, lo + k, 255);
                pixel(u, lo + d, aHi);
            }
        } else {
            // The d pixels from the one nearest to the band's edge.
            const long long lo = basis + (w >= 128 ? sv : 0);
            for (long long k = 0; k < d; ++k)
                pixel(u, lo + k, 255);
        }
        r += dv;
        const long long weiter = r >= duS ? 1 : 0;
        r -= weiter * duS;
        q += weiter;
    };
    for (; i <= iE && i < jA; ++i)
        schritt(i);
    if constexpr (!std::is_same_v<std::decay_t<Schnell>, KeinIndex>) {
        if (i <= jE) {
            const long long W = breite;
            const long long schrittU = steil ? W : 1;
            const long long einsV = steil ? 1 : W;
            const long long schrittV = sv * einsV;
            const long long basis = v0 + sv * q;
            const long long u = u0 + i;
            long long index = steil ? u * W + basis : basis * W + u;
            long long indexV = index + kVoraus * schrittU + (qV - q) * schrittV;
            constexpr bool mitPaar = !std::is_same_v<std::decay_t<decltype(schnell.paar)>, KeinPaar>;
            // One step along the major axis: the minor offset q, its
            // remainder r and the index follow without a branch.
            const auto weiter = [&](long long& rr, long long& qq, long long& ii) {
                ii += schrittU;
                rr += dv;
                const long long uebertrag = rr >= duS ? 1 : 0;
                rr -= uebertrag * duS;
                qq += uebertrag;
                ii += uebertrag * schrittV;
            };
            for (; i <= jE; ++i) {
                if constexpr (mitVorab)
                    schnell.vorab(static_cast<size_t>(indexV));
                const auto w = static_cast<uint32_t>(kurz ? (static_cast<uint64_t>(r) * kehr) >> 24
                                                          : static_cast<uint64_t>(static_cast<__int128>(r) * 255 / du));
                if constexpr (Glatt) {
                    if (d == 1) {
                        if constexpr (mitPaar) {
                            schnell.paar(static_cast<size_t>(index), static_cast<size_t>(index + schrittV), w);
                        } else {
                            schnell.setzen(static_cast<size_t>(index), 255 - w);
                            schnell.setzen(static_cast<size_t>(index + schrittV), w);
                        }
                    } else {
                        const long long lo = sv < 0 ? index - einsV : index;
                        const uint32_t aLo = sv < 0 ? w : 255 - w, aHi = 255 - aLo;
                        if constexpr (mitPaar) {
                            // The two edge pixels together (the pair's first gets 255 - w).
                            if (sv > 0)
                                schnell.paar(static_cast<size_t>(lo), static_cast<size_t>(lo + d * einsV), w);
                            else
                                schnell.paar(static_cast<size_t>(lo + d * einsV), static_cast<size_t>(lo), w);
                            for (long long k = 1; k < d; ++k)
                                schnell.setzen(static_cast<size_t>(lo + k * einsV), 255);
                        } else {
                            schnell.setzen(static_cast<size_t>(lo), aLo);
                            for (long long k = 1; k < d; ++k)
                                schnell.setzen(static_cast<size_t>(lo + k * einsV), 255);
                            schnell.setzen(static_cast<size_t>(lo + d * einsV), aHi);
                        }
                    }
                } else {
                    const long long lo = index + (w >= 128 ? schrittV : 0);
                    for (long long k = 0; k < d; ++k)
                        schnell.setzen(static_cast<size_t>(lo + k * einsV), 255);
                }
                weiter(r, q, index);
                if constexpr (mitVorab)
                    weiter(rV, qV, indexV);
            }
        }
    }
    for (; i <= iE; ++i)
        schritt(i);
}

} // namespace shell
