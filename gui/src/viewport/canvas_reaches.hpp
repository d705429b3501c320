#pragma once
// What the canvas draws beyond the nodes of the model, as reaches (fit_reach.hpp) for the
// fit: the node and member name chips, the support symbols with their texts, the dimension
// chains, the reaction arrows with their labels, and the load arrows and symbols with their
// labels, each with the pixels it takes from its model point; and the fit that frames them.

#include <vector>

#include "core/src/model/records.hpp"
#include "gui/src/state/views.hpp"
#include "gui/src/viewport/fit_reach.hpp"
#include "gui/src/viewport/frame.hpp"
#include "gui/src/viewport/view.hpp"

namespace quillbeam::gui {

// Appends the reaches of what the canvas draws with the state's display choices and the
// context's load case and result. Figures that keep their size (arrows, symbols, texts) are
// laid out by the painters themselves on their own; a load on a member is taken at both of its
// ends. Nodes whose coordinates are not finite give none.
void collect_canvas_reaches(std::vector<ScreenReach>& out, const core::Model& model, const CanvasState& state,
                            const CanvasContext& context);

// Fits the view to the model's finite nodes with the margin of fit_margin on every side, and
// further where what is drawn about them reaches beyond that margin, keeping the caption chip
// of the last frame (`caption`, its joined line) clear above them; a model without such nodes
// fits `empty_box` as fit_rect does. Where no scale lets everything fit, the margin alone.
void fit_canvas(CanvasState& state, const core::Model& model, const CanvasContext& context, const CanvasRect& rect,
                std::string_view caption, const core::Bounds& empty_box);

}  // namespace quillbeam::gui
