/*
 * Does the arithmetic on premultiplied 8-bit colours and converts them to and from the
 * straight-alpha form of Dear ImGui. Blending and scaling work in float and share one rounding
 * helper, while the alpha conversions use integers with half the divisor added for rounding.
 */
#include "gui/src/foundation/theme/color.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace quillbeam::gui {
namespace {

// Clamping comes before the cast because converting an out-of-range float to an 8-bit integer is
// undefined.
std::uint8_t channel(float value) {
    return static_cast<std::uint8_t>(std::clamp(std::round(value), 0.0f, 255.0f));
}

std::uint8_t toward(std::uint8_t c, std::uint8_t t, float f) {
    const float from = c;
    return channel(from + (static_cast<float>(t) - from) * f);
}

// A premultiplied channel as a straight one.
std::uint8_t unpremultiplied(std::uint8_t c, std::uint8_t a) {
    // Alpha 0 would divide by zero, and alpha 255 needs no change.
    if (a == 0 || a == 255) return c;
    // The cap matters when a channel exceeds its alpha, which would give more than 255.
    return static_cast<std::uint8_t>(std::min(255, (c * 255 + a / 2) / a));
}

// For example, 250 at alpha 220 becomes (55000 + 127) / 255 = 216.
std::uint8_t premultiplied(std::uint8_t c, std::uint8_t a) {
    return static_cast<std::uint8_t>((c * a + 127) / 255);
}

}  // namespace

Color blend(Color c, Color t, float f) {
    return {toward(c.r, t.r, f), toward(c.g, t.g, f), toward(c.b, t.b, f), 255};
}

Color scaled(Color c, float f) {
    return {channel(c.r * f), channel(c.g * f), channel(c.b * f), channel(c.a * f)};
}

ImU32 to_imgui(Color c) {
    return IM_COL32(unpremultiplied(c.r, c.a), unpremultiplied(c.g, c.a), unpremultiplied(c.b, c.a), c.a);
}

ImVec4 to_imvec4(Color c) { return ImGui::ColorConvertU32ToFloat4(to_imgui(c)); }

Color from_imgui(ImU32 packed) {
    const auto a = static_cast<std::uint8_t>(packed >> IM_COL32_A_SHIFT);
    auto part = [&](int shift) { return premultiplied(static_cast<std::uint8_t>(packed >> shift), a); };
    return {part(IM_COL32_R_SHIFT), part(IM_COL32_G_SHIFT), part(IM_COL32_B_SHIFT), a};
}

}  // namespace quillbeam::gui
