#pragma once
// Where a click on the canvas lands: on the nearest node within the snap radius, else on the
// nearest point of the drawn grid, else at the pointer itself.

#include <imgui.h>

#include <optional>

#include "core/src/model/queries.hpp"
#include "core/src/model/records.hpp"
#include "gui/src/state/views.hpp"
#include "gui/src/viewport/screen_points.hpp"

namespace quillbeam::gui {

struct CanvasRect;

struct SnapSettings {
    std::optional<double> drawn_grid;  // m, the spacing drawn this frame; none without a grid
    core::Vec2 grid_origin;           // m
    float snap_radius = 11.0f;        // px
    bool to_nodes = true;
    bool to_grid = true;
};

// 1. With `to_nodes`, the node nearest to the pointer within the snap radius (ties: the
//    lower id) → SnapNode.
// 2. Else, with `to_grid` and a drawn spacing g > 0, the pointer's model point rounded to the
//    grid through the origin, then to 1e-9 m (so that −0 becomes 0) → SnapGrid, when finite.
// 3. Else the pointer's model point → SnapFree.
// Snapping to the drawn spacing, which grows as the view zooms out, keeps snapped points on
// lines the user can see.
SnapTarget snap_pointer(const core::Model& model, const NodeScreenPoints& points,
                        const CanvasRect& rect, ImVec2 pointer, const SnapSettings& settings);

// One coordinate rounded to the grid: round((c − o) / g) × g + o, then to 1e-9, without a
// negative zero.
double snap_to_grid_line(double c, double spacing, double origin);

}  // namespace quillbeam::gui
