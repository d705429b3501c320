/*
 * Turns a support's rigid restraints into a glyph and the glyph into screen shapes. support_glyph
 * picks the variant; symbol_frame then gives two perpendicular unit vectors, a and p, and every
 * shape is built from multiples of them, so one rotation turns the whole symbol. The ground's
 * offset and width come from the same constants in draw_support_symbol and symbol_ground, so a
 * caller that paints the ground itself puts it where the symbol would have it.
 */
#include "gui/src/viewport/support_symbol.hpp"

#include <cmath>

#include "core/src/overloaded.hpp"

namespace quillbeam::gui {
namespace {

using namespace support_glyphs;

ImVec2 operator*(float k, ImVec2 v) { return ImVec2(k * v.x, k * v.y); }

bool transparent(Color color) { return color.a == 0; }

struct SymbolFrame {
    ImVec2 a;  // the symbol axis, away from the node
    ImVec2 p;  // across it
};

// t = (cos α, sin α) turned into screen axes; for RollerY the base vector (0, −1) turned by α.
SymbolFrame symbol_frame(const SupportGlyph& glyph, double angle) {
    const double alpha = std::isfinite(angle) ? angle : 0.0;
    const auto c = static_cast<float>(std::cos(alpha));
    const auto s = static_cast<float>(std::sin(alpha));
    const ImVec2 t = std::holds_alternative<RollerY>(glyph) ? ImVec2(s, -c) : ImVec2(c, s);
    // Screen y points down, so the model's y changes sign here. At angle 0, t = (1, 0) gives a =
    // (0, 1), down, and p = (-1, 0), left; for RollerY, t = (0, -1) gives a = (-1, 0), left, and p
    // = (0, -1), up.
    return {ImVec2(t.y, t.x), ImVec2(-t.x, t.y)};
}

// The ground line at distance `offset` from the node and its seven 45° hatching strokes.
void add_ground(std::vector<Shape>& shapes, ImVec2 at, const SymbolFrame& frame, float offset,
                float width, Color color) {
    const ImVec2 base = at + offset * frame.a;
    add_shape(shapes, LineShape{base - 16.0f * frame.p, base + 16.0f * frame.p, width, color});
    // Starts run from e = -80/7 (about -11.4) at k = 0 to 16 at k = 6, and each stroke ends 7 px
    // back along p, from about -18.4 to 9. These numbers must agree with ground_hatches,
    // hatch_first, hatch_pitch and hatch_depth, from which SupportRows works out the pixels a
    // row's hatches reach.
    for (int k = 0; k < 7; ++k) {
        const float e = (-80.0f + 32.0f * static_cast<float>(k)) / 7.0f;
        add_shape(shapes, LineShape{base + e * frame.p, at + (offset + 7.0f) * frame.a + (e - 7.0f) * frame.p,
                                   1.0f, color});
    }
}

void add_triangle(std::vector<Shape>& shapes, ImVec2 at, const SymbolFrame& frame, Color color) {
    if (auto triangle = support_triangle(at, frame.a, frame.p, 1.5f, color)) shapes.push_back(std::move(*triangle));
}

// The triangle on two wheels; the ground line goes below them.
void add_wheels(std::vector<Shape>& shapes, ImVec2 at, const SymbolFrame& frame, Color color) {
    add_triangle(shapes, at, frame, color);
    // A centre at 18.5 px with radius 2.5 px fills 16 to 21 px along a, exactly between the
    // triangle's base and roller_ground.
    for (const float side : {5.0f, -5.0f})
        add_shape(shapes, CircleShape{at + 18.5f * frame.a + side * frame.p, 2.5f, 1.0f, color});
}

// Where a symbol's ground line lies, px from the node along its axis, and its width, px.
struct GroundPlace {
    float offset, width;
};
constexpr GroundPlace fixed_ground{0.0f, 2.5f}, pinned_ground{16.0f, 1.5f}, roller_ground{21.0f, 1.5f};

}  // namespace

std::optional<SupportGlyph> support_glyph(const core::Support& support) {
    // The order matters: Fixed also meets the Pinned test, so it comes first. A single translation
    // held together with rz fits neither roller and falls through to Custom.
    if (support.ux && support.uy && support.rz) return Fixed{};
    if (support.ux && support.uy) return Pinned{};
    if (support.uy && !support.ux && !support.rz) return RollerX{};
    if (support.ux && !support.uy && !support.rz) return RollerY{};
    if (support.ux || support.uy || support.rz) return Custom{support.ux, support.uy, support.rz};
    return std::nullopt;
}

std::optional<Shape> support_triangle(ImVec2 apex, ImVec2 a, ImVec2 p, float width, Color color) {
    // Written as a negated comparison so that a NaN width is refused too.
    if (!(width > 0.0f) || transparent(color)) return std::nullopt;
    return PathShape{{apex, apex + 16.0f * a + 10.0f * p, apex + 16.0f * a - 10.0f * p}, true, width, color};
}

std::optional<SymbolGround> symbol_ground(const SupportGlyph& glyph, double angle) {
    if (std::holds_alternative<Custom>(glyph)) return std::nullopt;
    const SymbolFrame frame = symbol_frame(glyph, angle);
    // With Custom already gone, the last branch covers both rollers.
    const GroundPlace place = std::holds_alternative<Fixed>(glyph)    ? fixed_ground
                              : std::holds_alternative<Pinned>(glyph) ? pinned_ground
                                                                      : roller_ground;
    return SymbolGround{frame.a, frame.p, place.offset, place.width};
}

std::vector<Shape> draw_support_symbol(const SupportGlyph& glyph, ImVec2 at, double angle, Color color, bool ground) {
    const SymbolFrame frame = symbol_frame(glyph, angle);
    std::vector<Shape> shapes;
    // The one place that honours `ground`; Custom never calls it, so the flag makes no difference
    // there.
    const auto add_ground_of = [&](GroundPlace place) {
        if (ground) add_ground(shapes, at, frame, place.offset, place.width, color);
    };
    const auto add_roller = [&] {
        add_wheels(shapes, at, frame, color);
        add_ground_of(roller_ground);
    };
    std::visit(core::Overloaded{
                   [&](Fixed) { add_ground_of(fixed_ground); },
                   [&](Pinned) {
                       add_triangle(shapes, at, frame, color);
                       add_ground_of(pinned_ground);
                   },
                   [&](RollerX) { add_roller(); },
                   [&](RollerY) { add_roller(); },
                   [&](Custom) {
                       const float width = transparent(color) ? 0.0f : 1.5f;
                       // Half sides of 7 px make a 14 px square centred on the node, not hung
                       // below it like the triangle.
                       const ImVec2 a = 7.0f * frame.a;
                       const ImVec2 p = 7.0f * frame.p;
                       add_shape(shapes, PathShape{{at + a + p, at + a - p, at - a - p, at - a + p}, true, width, color});
                   },
               },
               glyph);
    return shapes;
}

}  // namespace quillbeam::gui
