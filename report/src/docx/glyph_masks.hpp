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

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <vector>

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

    // The fills of `glyph` in `font` (whose matrix and device scale are those of the picture),
    // made on first use. `font_key` tells fonts apart: the same key, the same font.
    const Glyph& glyph(cairo_scaled_font_t* font, std::uint64_t font_key, unsigned long glyph);

private:
    struct Key {
        std::uint64_t font;
        unsigned long glyph;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const { return std::hash<std::uint64_t>()(key.font * 0x100000001b3ull ^ key.glyph); }
    };
    std::unordered_map<Key, Glyph, KeyHash> glyphs_;  // nodes stay where they are as it grows
};

// Lays the opaque colour `rgb` (0xRRGGBB) over the ARGB32 pixel at `pixel` where `cover` (of
// 255) of it is covered, as cairo composites a coverage: each channel keeps the colour's part
// and the pixel's, rounded as pixman rounds them.
inline void blend_opaque(std::uint8_t* pixel, std::uint32_t rgb, std::uint32_t cover) {
    const std::uint32_t source = 0xff000000u | rgb;
    if (cover >= 255) {
        std::memcpy(pixel, &source, 4);
        return;
    }
    std::uint32_t word;
    std::memcpy(&word, pixel, 4);
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t s = ((source >> shift) & 0xffu) * cover + 0x80;
        const std::uint32_t d = ((word >> shift) & 0xffu) * (255 - cover) + 0x80;
        result |= (((s + (s >> 8)) >> 8) + ((d + (d >> 8)) >> 8)) << shift;
    }
    std::memcpy(pixel, &result, 4);
}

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
