#pragma once
// Blending for the canvas's batch lines on 32-bit pixels: a colour laid
// with a coverage (one pixel, or the two pixels of a smooth line's step at
// once) and a premultiplied pixel laid over another.

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace shell {

// The colour c laid with coverage a (0 .. 255) over d: per channel
// (c a + d (255 - a)) / 255, rounded. Works alike on opaque RGB32 pixels
// and on premultiplied ARGB32 ones (c is opaque: its alpha channel mixes
// to the coverage laid so far). The four channels are spread to 16-bit
// lanes of one 64-bit word and mixed together; no branch, because the
// coverages of a line follow its slope's irregular pattern.
inline uint32_t Mischen(uint32_t d, uint32_t c, uint32_t a)
{
    constexpr uint64_t kLanes = 0x00FF00FF00FF00FFull;
    const uint64_t dd = (d & 0x00FF00FFull) | (static_cast<uint64_t>(d & 0xFF00FF00u) << 24);
    const uint64_t cc = (c & 0x00FF00FFull) | (static_cast<uint64_t>(c & 0xFF00FF00u) << 24);
    uint64_t x = cc * a + dd * (255 - a) + 0x0080008000800080ull;
    x = ((x + ((x >> 8) & kLanes)) >> 8) & kLanes;
    return static_cast<uint32_t>(x) | static_cast<uint32_t>(x >> 24);
}

#if defined(__SSE2__)
// The colour's terms of the blend of a pair (see MischenPaar), for each w:
// c (255 - w) + 128 in the lanes of the first pixel and c w + 128 in those
// of the second, and the coverages that remain for what lies beneath.
struct Paartafel {
    uint32_t farbe = 0;
    __m128i farbeMal[256];
    __m128i rest[256];

    explicit Paartafel(uint32_t c) : farbe(c)
    {
        const __m128i f = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(c)), _mm_setzero_si128());
        for (int w = 0; w < 256; ++w) {
            // 255 - w = w ^ 255 for w in 0 .. 255: the lanes of the first
            // pixel, then those of the second.
            const __m128i a =
                _mm_xor_si128(_mm_set1_epi16(static_cast<short>(w)), _mm_set_epi16(0, 0, 0, 0, 255, 255, 255, 255));
            farbeMal[w] = _mm_add_epi16(_mm_mullo_epi16(f, a), _mm_set1_epi16(128));
            rest[w] = _mm_xor_si128(a, _mm_set1_epi16(255));
        }
    }
};
#else
struct Paartafel {
    uint32_t farbe = 0;
    explicit Paartafel(uint32_t c) : farbe(c) {}
};
#endif

// The two pixels of a smooth width-1 step at once: bits[i] gets the table's
// colour c with coverage 255 - w, bits[j] with w, by Mischen's rule (the
// same values). With SSE2 both go through one register of eight 16-bit
// lanes.
inline void MischenPaar(const Paartafel& t, uint32_t* bits, size_t i, size_t j, uint32_t w)
{
#if defined(__SSE2__)
    const __m128i d = _mm_unpacklo_epi8(
        _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(bits[i])), _mm_cvtsi32_si128(static_cast<int>(bits[j]))),
        _mm_setzero_si128());
    // Lanes up to 255 * 255 + 128 + 254: unsigned 16-bit arithmetic suffices.
    __m128i x = _mm_add_epi16(t.farbeMal[w], _mm_mullo_epi16(d, t.rest[w]));
    x = _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
    x = _mm_packus_epi16(x, x);
    bits[i] = static_cast<uint32_t>(_mm_cvtsi128_si32(x));
    bits[j] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(x, 4)));
#else
    bits[i] = Mischen(bits[i], t.farbe, 255 - w);
    bits[j] = Mischen(bits[j], t.farbe, w);
#endif
}

// The premultiplied pixel q over d (opaque or premultiplied): q + d (255 -
// alpha(q)) / 255 per channel, rounded.
inline uint32_t UeberMischen(uint32_t d, uint32_t q)
{
    const uint32_t na = 255 - (q >> 24);
    if (na == 0)
        return q;
    uint32_t rb = (d & 0x00FF00FFu) * na + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t ag = ((d >> 8) & 0x00FF00FFu) * na + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return q + (rb | ag);
}

} // namespace shell
