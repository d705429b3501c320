#pragma once
// The interface's colours: 8-bit RGBA with premultiplied alpha, and the one blending rule
// every palette uses. The toolkit itself takes straight alpha: `to_imgui` converts.

#include <cstdint>

#include "gui/src/foundation/settings.hpp"

typedef unsigned int ImU32;
struct ImVec4;

namespace quillbeam::gui {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    std::uint8_t a = 255;  // the channels above are already multiplied by a / 255
    friend bool operator==(const Color&, const Color&) = default;
};

constexpr Color rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {r, g, b, 255}; }
// A user colour, always opaque.
constexpr Color opaque(Rgb8 c) { return {c.r, c.g, c.b, 255}; }

// c moved toward t by the fraction f: c + (t − c) × f per channel r, g, b in single
// precision, rounded half away from zero, clamped to 0..255; the result is opaque.
Color blend(Color c, Color t, float f);

// Every channel, alpha included, × f, rounded (a fainter copy of a premultiplied colour).
Color scaled(Color c, float f);

// The colour as the toolkit takes it: straight alpha, packed.
ImU32 to_imgui(Color c);
ImVec4 to_imvec4(Color c);
// A packed toolkit colour (straight alpha) as a premultiplied colour.
Color from_imgui(ImU32 packed);

}  // namespace quillbeam::gui
