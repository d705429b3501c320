#pragma once
// The Results stage's readout of a member under the pointer: a dot at the nearest point of its
// axis and a box beside the pointer with the member's name, the station and the internal
// forces (and displacements, when the result has them) there.

#include "analysis/src/results.hpp"
#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/viewport/frame.hpp"

namespace quillbeam::gui {

// Draws nothing unless the hovered object is a member with diagrams in the result, the pointer
// lies in the canvas (edges included) and the frame picked everything (the Select tool's mode).
void draw_member_hover_readout(const CanvasInteraction& canvas, const analysis::CaseResult& result,
                               const core::Model& model, const core::DisplayUnits& units);

}  // namespace quillbeam::gui
