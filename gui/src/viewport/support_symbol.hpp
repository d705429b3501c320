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
std::vector<Shape> draw_support_symbol(const SupportGlyph& glyph, ImVec2 at, double angle, Color color);

}  // namespace quillbeam::gui
