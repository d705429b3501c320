#pragma once
// The drawing of a whole section in the member plane: the outline of a simple shape, or the
// placed parts of a built-up section combined into one drawing, turned a quarter turn when
// the section is rotated for minor-axis bending, with the true centroid.

#include <optional>
#include <span>

#include "core/src/model/records.hpp"
#include "gui/src/section_geometry/outlines.hpp"

namespace quillbeam::gui {

// True when some point has an x or y that is not finite.
bool any_non_finite_point(std::span<const SectionPoint> points);

// None when the section fails its validation, has the generic shape, is built up of no
// parts or of a part without outline, has no centroid, or has a ring point or box corner that
// is not finite. A built-up drawing keeps only the marks "b" and "h" of the whole; its fills
// carry the material slot of their part (0 for a part without material of its own, else
// 1 + the position of the part's material among the distinct part materials).
std::optional<SectionDrawing> section_drawing(const core::Section& section);

}  // namespace quillbeam::gui
