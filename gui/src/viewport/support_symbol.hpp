#pragma once
// The support symbols of the canvas: a hatched ground line for a fixed support, a triangle on
// it for a pinned one, with two wheels for a roller, a square for any other set of rigid
// restraints. Sizes are screen pixels and do not follow the zoom.

#include <imgui.h>

#include <optional>
#include <variant>
#include <vector>

#include "core/src/model/records.hpp"
#include "gui/src/foundation/theme/color.hpp"
#include "gui/src/widgets/shapes.hpp"

namespace quillbeam::gui {

namespace support_glyphs {
struct Fixed {
    friend bool operator==(Fixed, Fixed) = default;
};
struct Pinned {
    friend bool operator==(Pinned, Pinned) = default;
};
struct RollerX {  // slides along x: uy held
    friend bool operator==(RollerX, RollerX) = default;
};
struct RollerY {  // slides along y: ux held
    friend bool operator==(RollerY, RollerY) = default;
};
struct Custom {  // any other rigid restraints
    bool ux = false, uy = false, rz = false;
    friend bool operator==(Custom, Custom) = default;
};
}  // namespace support_glyphs

using SupportGlyph = std::variant<support_glyphs::Fixed, support_glyphs::Pinned, support_glyphs::RollerX,
                                  support_glyphs::RollerY, support_glyphs::Custom>;

// The glyph of a support's rigid restraints: all three Fixed, ux and uy Pinned, uy alone
// RollerX, ux alone RollerY, any other non-empty set Custom; none without rigid restraints
// (a support of springs only).
std::optional<SupportGlyph> support_glyph(const core::Support& support);

// The triangle under a node: apex, apex + 16a + 10p, apex + 16a − 10p, outlined `width` px
// with no fill; none when the width is not above 0 or the colour is fully transparent.
std::optional<Shape> support_triangle(ImVec2 apex, ImVec2 a, ImVec2 p, float width, Color color);

// The shapes of the symbol at screen point `at`, turned by `angle` (rad, counter-clockwise in
// the model; 0 when zero or not finite), in `color`. The symbol axis a points away from the
// node (down on screen at angle 0; to the left for RollerY) and p across it. Nothing is drawn.
// Without `ground`, the symbol leaves out its ground line and hatches.
std::vector<Shape> draw_support_symbol(const SupportGlyph& glyph, ImVec2 at, double angle, Color color,
                                       bool ground = true);

// The ground of a symbol: its line `offset` px from the node along a, from −16 to 16 px along
// p, `width` px wide, and its 7 hatches, 1 px strokes from e·p on the line, e = −80/7 + k·32/7,
// to 7 px further along a and 7 px back along p.
inline constexpr int ground_hatches = 7;
inline constexpr float hatch_first = -80.0f / 7.0f;  // px
inline constexpr float hatch_pitch = 32.0f / 7.0f;   // px
inline constexpr float hatch_depth = 7.0f;           // px
struct SymbolGround {
    ImVec2 a, p;  // the symbol axis and across it, unit screen vectors
    float offset = 0.0f;
    float width = 0.0f;
};
// None for Custom, which stands on no ground.
std::optional<SymbolGround> symbol_ground(const SupportGlyph& glyph, double angle);

}  // namespace quillbeam::gui
