#pragma once
// The spring symbols of a support: a zigzag for each translational spring and a spiral for
// the rotational one. Sizes are screen pixels.

#include <imgui.h>

#include <vector>

#include "core/src/model/records.hpp"
#include "gui/src/foundation/theme/color.hpp"
#include "gui/src/widgets/shapes.hpp"

namespace quillbeam::gui {

// The points of the rotational spring's spiral about `centre` for i = first ..= last: with
// w = i / n, radius 5 + 7w px at the angle 3π·w (counter-clockwise on screen), appended to
// `out`. n = 40 and i = 0 … 40 give one and a half turns from 5 to 12 px.
void spring_spiral_points(ImVec2 centre, int n, int first, int last, std::vector<ImVec2>& out);

// A zigzag spring from `at` along the unit screen direction d: an open polyline starting
// 6 px out and ending 34 px out, with eight teeth ±4 px across, then a 16 px end bar across
// its far end.
void spring_zigzag(std::vector<Shape>& out, ImVec2 at, ImVec2 d, float width, Color color);

// The springs of the support at screen point `at`, 1.5 px (0 when the colour is fully
// transparent): kx to the left of the node and ky below it at angle 0, both turned with the
// support's angle; krz as the spiral around the node. A spring exists when its stiffness is
// above 0.
std::vector<Shape> draw_springs(const core::Support& support, ImVec2 at, Color color);
// Whether the support shows a spring symbol: a stiffness above 0 (infinite included).
bool shows_springs(const core::Support& support);
void add_springs(std::vector<Shape>& out, const core::Support& support, ImVec2 at, Color color);

}  // namespace quillbeam::gui
