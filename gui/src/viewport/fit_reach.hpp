#pragma once
// Fitting the view to what the canvas draws about the model, not only to its nodes: arrows,
// symbols, chips and dimension chains keep their size in pixels at every zoom, so each is
// known as a box of screen offsets from a model point, and the fit solves for the largest
// scale at which every such box lies inside the canvas.

#include <imgui.h>

#include <span>

#include "core/src/model/queries.hpp"
#include "gui/src/state/views.hpp"
#include "gui/src/viewport/view.hpp"

namespace quillbeam::gui {

// What is drawn about one model point: a box of offsets from the point's screen position, px
// (y down). The box need not contain the point (a label beside its node).
struct ScreenReach {
    core::Vec2 at;  // m
    ImVec2 min, max;
};

// The lowest scale a fit may take, px per m: min_canvas_scale, or the scale at which the box's
// larger side spans 100 px where that is less (a model of more than a kilometre), so that
// every finite model can be framed.
double lowest_fit_scale(const core::Bounds& box);

// Whether every reach lies inside `rect` less 1 px on every side in this view.
bool reaches_inside(const CanvasView& view, std::span<const ScreenReach> reaches, const CanvasRect& rect);

// Sets the view to the largest scale (at most `highest`, at least lowest_fit_scale of the
// reaches' points) at which every reach lies inside `rect` less 1 px on every side, with the
// union of the reaches centred; false, and the view unchanged, when there are no reaches or no
// such scale exists. Work is linear in the reaches per trial scale, about 300 trials.
bool fit_reaches(CanvasView& view, std::span<const ScreenReach> reaches, const CanvasRect& rect,
                 double highest = max_canvas_scale);

}  // namespace quillbeam::gui
