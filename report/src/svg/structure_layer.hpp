#pragma once
// The group `structure`: members with their end releases, supports with springs and
// restraint symbols, nodes and, on request, the names of nodes and members.

#include <array>

#include "core/src/model/records.hpp"
#include "report/src/svg/palette.hpp"
#include "report/src/svg/writer.hpp"

namespace quillbeam::report {

void write_structure_layer(SvgWriter& writer, const core::Model& model,
                           const PageTransform& transform, const SvgPalette& palette, bool labels);

// Five ticks along the ground line from `a` to `b`, for a support turned by θ with
// (s, c) = (sin θ, cos θ); for θ = 0 each tick runs 5 px to the left and 6 px down.
void write_support_hatch(SvgWriter& writer, const ShapeStyle& style, PagePoint a, PagePoint b,
                         double s, double c);

// The rotational-spring spiral around `centre`: one and a half turns counter-clockwise on the
// page, its radius growing from 5 to 12 px.
std::array<PagePoint, 41> spiral_points(PagePoint centre);

}  // namespace quillbeam::report
