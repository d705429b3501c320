#pragma once
// The workflow stage, the bottom panel's tab and the state of the 2D canvas and 3D view that
// the shell, the menus and the toolbar read and set between frames.

#include <cstdint>
#include <optional>

#include "gui/src/state/result_view.hpp"
#include "gui/src/state/settings.hpp"

namespace quillbeam::gui {

enum class Stage : std::uint8_t { geometry = 0, supports = 1, loads = 2, results = 3 };
enum class BottomTab : std::uint8_t { messages = 0, results = 1, diagnostics = 2 };

struct CanvasState {
    bool view_3d = false;       // the central panel shows the 3D view instead of the 2D canvas
    bool fit_2d = false;        // fit the 2D view to the model on its next drawing
    bool fit_3d = false;        // fit the 3D camera to the model on its next drawing
    std::optional<double> zoom_2d;  // factor multiplied into the scale on the next drawing
    double scale = 100.0;       // 2D view, pixels per metre, 0.1 to 1e5
    bool grid_shown = true;
    bool show_loads = true;     // the loads of the current load case are drawn and pickable
    double grid_spacing = 1.0;  // m
    double grid_origin_x = 0.0, grid_origin_y = 0.0;  // m
    bool picking_grid_origin = false;  // the next canvas click sets the grid origin
    ResultView result_view;
    Appearance appearance;      // the copy the canvas colours are taken from
};

CanvasState default_canvas_state();

}  // namespace quillbeam::gui
