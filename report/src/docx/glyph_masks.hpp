#pragma once
// The coverage of the glyphs a report's pictures show, each glyph filled once by cairo at a
// few sub-pixel offsets and then laid over the pictures wherever a text puts it: a figure
// repeats the same digits and units hundreds of times, which cairo's scan converter would
// otherwise fill again at every place.
//
// A glyph is filled at the offsets 0, ¼, ½, ¾ and 1 pixel in x and y; at any other offset its
// coverage is interpolated between the four fills around it, which differs from a fill at that
// offset by a small part of one antialiasing step.
//
// Pixels are cairo's ARGB32 (premultiplied, native-endian words); positions are device pixels,
// x to the right and y downwards.
//
// One set of masks serves every thread that paints a report's pictures: a glyph is filled by
// the first thread that shows it and read by all after, never changed once it is kept.

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>
#include <unordered_map>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillbeam::report {

class GlyphMasks {
public:
    // A glyph's fills: `phases` × `phases` masks of `width` × `height` bytes each (0 … 255),
    // whose top-left pixel lies `left`, `top` pixels from the pixel of the glyph's origin.
    struct Glyph {
        int left = 0, top = 0, width = 0, height = 0;
        std::vector<std::uint8_t> coverage;  // the masks one after the other; empty: no ink
    };
    static constexpr int steps = 4;            // offsets per pixel
    static constexpr int phases = steps + 1;   // offsets filled per axis, both ends included

    struct Key {
        std::uint64_t font;
        unsigned long glyph;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const { return std::hash<std::uint64_t>()(key.font * 0x100000001b3ull ^ key.glyph); }
    };

    // The fills of `glyph` in `font` (whose matrix and device scale are those of the picture),
    // made on first use. `font_key` tells fonts apart: the same key, the same font, whichever
    // thread's font map `font` comes from. Safe to call from several threads at once; the
    // glyph stays where it is while the masks live.
    const Glyph& glyph(cairo_scaled_font_t* font, std::uint64_t font_key, unsigned long glyph);
    std::size_t size() const;

private:
    mutable std::mutex mutex_;
    std::unordered_map<Key, Glyph, KeyHash> glyphs_;  // guarded by mutex_; nodes stay where they are as it grows
};

// One painter's way to the masks: the glyphs it has shown already, found without taking the
// masks' lock again (a figure places the same few glyphs thousands of times).
class GlyphLookup {
public:
    explicit GlyphLookup(GlyphMasks& masks) : masks_(masks) {}
    const GlyphMasks::Glyph& glyph(cairo_scaled_font_t* font, std::uint64_t font_key, unsigned long index) {
        const GlyphMasks::Key key{font_key, index};
        if (const auto found = seen_.find(key); found != seen_.end()) return *found->second;
        const GlyphMasks::Glyph& made = masks_.glyph(font, font_key, index);
        seen_.emplace(key, &made);
        return made;
    }

private:
    GlyphMasks& masks_;
    std::unordered_map<GlyphMasks::Key, const GlyphMasks::Glyph*, GlyphMasks::KeyHash> seen_;
};

// Each 8-bit channel of `word` times `a` / 255 (a ≤ 255), rounded to nearest as pixman rounds,
// two channels at a time.
inline std::uint32_t scaled_channels(std::uint32_t word, std::uint32_t a) {
    std::uint32_t rb = (word & 0x00ff00ffu) * a + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    std::uint32_t ag = ((word >> 8) & 0x00ff00ffu) * a + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
    return rb | ag;
}

#if defined(__SSE2__)
// `scaled_channels` for 8-bit channels held in 16-bit lanes, each times its lane of `a`, with
// the same rounding: x · a + 128 is below 65,536 for x, a ≤ 255, and so is it plus its high byte.
inline __m128i scaled_lanes(__m128i x, __m128i a) {
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, a), _mm_set1_epi16(0x80));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Four pixels' values (16-bit lanes 0 … 3 of `values`) each in the lanes of its pixel's four
// channels, as the pixels lie unpacked to 16 bits: pixels 0 and 1, then pixels 2 and 3.
struct ChannelLanes {
    __m128i low, high;
};
inline ChannelLanes per_channel(__m128i values) {
    const __m128i pairs = _mm_unpacklo_epi16(values, values);  // v0 v0 v1 v1 v2 v2 v3 v3
    return {_mm_unpacklo_epi32(pairs, pairs), _mm_unpackhi_epi32(pairs, pairs)};
}
#endif

// The opaque colour `rgb` (0xRRGGBB) laid over ARGB32 pixels where `cover` (of 255) of each
// is covered, as cairo composites a coverage: each channel keeps the colour's part and the
// pixel's, rounded as pixman rounds them. The colour's part is taken from a table made once
// per colour; the pixel's is worked out for two channels at a time, which gives the same
// bytes as channel by channel (each part is below 256 and their sum at most 255).
class OpaqueColour {
public:
    explicit OpaqueColour(std::uint32_t rgb) : source_(0xff000000u | rgb) {
        for (std::uint32_t cover = 0; cover < 256; ++cover) part_[cover] = scaled_channels(source_, cover);
    }
    void over(std::uint8_t* pixel, std::uint32_t cover) const {
        if (cover >= 255) {
            std::memcpy(pixel, &part_[255], 4);
            return;
        }
        std::uint32_t word;
        std::memcpy(&word, pixel, 4);
        const std::uint32_t result = part_[cover] + scaled_channels(word, 255 - cover);
        std::memcpy(pixel, &result, 4);
    }

    // The colour over `count` pixels from `pixel` on, wholly covered.
    void fill(std::uint8_t* pixel, int count) const {
        for (int k = 0; k < count; ++k) std::memcpy(pixel + static_cast<std::size_t>(k) * 4, &part_[255], 4);
    }

    // `over` for the four pixels from `pixels` on, their covers the bytes of `covers` from the
    // lowest; the same bytes. A cover of 0 leaves its pixel as it was (the colour's part is 0
    // and the pixel's all of it), one of 255 lays the colour.
    void over4(std::uint8_t* pixels, std::uint32_t covers) const {
#if defined(__SSE2__)
        // Each channel as a 16-bit lane, two pixels a register.
        const __m128i zero = _mm_setzero_si128();
        const __m128i full = _mm_set1_epi16(0xff);
        const __m128i source = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(source_)), zero);
        const auto [c_low, c_high] = per_channel(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(covers)), zero));
        const __m128i words = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
        const __m128i low = _mm_add_epi16(scaled_lanes(source, c_low),
                                          scaled_lanes(_mm_unpacklo_epi8(words, zero), _mm_sub_epi16(full, c_low)));
        const __m128i high = _mm_add_epi16(scaled_lanes(source, c_high),
                                           scaled_lanes(_mm_unpackhi_epi8(words, zero), _mm_sub_epi16(full, c_high)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), _mm_packus_epi16(low, high));
#else
        for (int k = 0; k < 4; ++k) {
            const std::uint32_t cover = covers >> (8 * k) & 0xffu;
            if (cover != 0) over(pixels + 4 * k, cover);
        }
#endif
    }

private:
    std::uint32_t source_;
    std::uint32_t part_[256];
};

// One glyph to lay over a picture: its fills, the device position of its origin.
struct PlacedGlyph {
    const GlyphMasks::Glyph* glyph;
    double x, y;
};

// Lays `glyphs` over the `width` × `height` pixels at `data` (`stride` bytes a row) in the opaque
// colour `rgb` (0xRRGGBB), as cairo fills a shape: each pixel keeps the colour over the part of
// it the glyph covers.
void draw_glyphs(std::uint8_t* data, int stride, int width, int height, std::uint32_t rgb,
                 const std::vector<PlacedGlyph>& glyphs);

}  // namespace quillbeam::report
