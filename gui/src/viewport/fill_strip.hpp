#pragma once
// The flat fill between a run's axis and the line through its stations, written as one strip.

#include <span>

#include "gui/src/viewport/pen.hpp"
#include "gui/src/viewport/pixel_columns.hpp"

namespace quillbeam::gui {

// Fills, without anti-aliased edges, between the axis (across = `axis` px) and the line through
// the stations (advancing along x when `along_x`, else along y): between two stations a
// quadrilateral (axis at the first, its ordinate, the second's ordinate, axis at the second) in
// `positive` where their values' sum is ≥ 0, else in `negative`, or, where the value changes
// sign, two triangles meeting on the axis at the linear zero, each in its own station's colour.
// Consecutive quadrilaterals of one colour share their two vertices. With a record, each
// quadrilateral and triangle is recorded as a FilledShape with its points in that order.
void fill_run_strip(const Painter& painter, std::span<const RunSample> stations, bool along_x, float axis,
                    Color positive, Color negative);

}  // namespace quillbeam::gui
