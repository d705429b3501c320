#pragma once
// Painting a section drawing on screen: the uniform transform that fits its box into a
// rectangle, its fills and rings, and the dimension line with its two ticks.

#include <imgui.h>
#include <imgui_internal.h>

#include <optional>

#include "gui/src/section_geometry/outlines.hpp"
#include "gui/src/section_geometry/section_colours.hpp"
#include "gui/src/viewport/pen.hpp"

namespace quillbeam::gui {

// A point (x, y) of the section's axes (m) is painted at (ox + s·x, oy − s·y): screen y grows
// downward. s in px per metre.
struct SectionTransform {
    float ox = 0.0f;
    float oy = 0.0f;
    float scale = 1.0f;
    ImVec2 operator()(SectionPoint p) const {
        return ImVec2(ox + scale * static_cast<float>(p.x), oy - scale * static_cast<float>(p.y));
    }
};

// The largest scale that fits the drawing's box into `rect` shrunk by `margin` px on every
// side, the box's middle on the inner rectangle's centre. None when the box is not finite,
// is flat or does not fit single precision, or when the inner rectangle is empty.
std::optional<SectionTransform> fit_section_transform(const SectionDrawing& drawing, const ImRect& rect,
                                                      float margin);

// Every fill (as far as it has a slot) filled in its slot's colour, then every ring stroked
// 1.2 px in `outline` (not at all when that colour is all zero).
void paint_section_drawing(const Painter& painter, const SectionDrawing& drawing,
                           const SectionTransform& transform, const SectionColours& colours);

// The segment p0–p1 and a tick at each end: 8 px long, at 45° to the line, 1.4 px wide.
void dimension_line(const Painter& painter, ImVec2 p0, ImVec2 p1, float width, Color colour);

}  // namespace quillbeam::gui
