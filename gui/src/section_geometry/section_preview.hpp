#pragma once
// The dimensioned picture of a section in the cross-section editor, and the small undimensioned
// one of list rows. Both build the drawing from the section each frame unless a row passes one it
// keeps; a section that cannot be drawn shows a message in the preview and leaves a thumbnail
// empty.

#include <imgui.h>
#include <imgui_internal.h>

#include <optional>
#include <vector>

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/section_geometry/outlines.hpp"
#include "gui/src/viewport/pen.hpp"

namespace quillbeam::gui {

inline constexpr float preview_margin = 46.0f;   // px between the rectangle and the drawing's box
inline constexpr float thumbnail_margin = 1.0f;  // px

// Paints the preview into `rect`: a rounded background, then the drawing with its dashed
// centroid axes, the "y_c" label of a centroid off mid-height and every dimension mark with its
// value in the section-dimension unit; or, without drawing, the generic section's A and I or the
// invalid-shape message, centred, and nothing for a built-up section without parts.
void paint_section_preview(const Painter& painter, const ImRect& rect, const core::Section& section,
                           const core::DisplayUnits& units, std::optional<core::Rgb> display_colour);

// Reserves a rectangle of `size` px at the cursor and paints the preview there; `record`, when
// given, receives every shape painted.
void section_preview(const core::Section& section, const core::DisplayUnits& units,
                     std::optional<core::Rgb> display_colour, ImVec2 size,
                     std::vector<Shape>* record = nullptr);

// The drawing alone, fitted with a 1 px margin; nothing when it cannot be drawn.
void paint_section_thumbnail(const Painter& painter, const ImRect& rect, const core::Section& section,
                             std::optional<core::Rgb> display_colour);
void section_thumbnail(const core::Section& section, std::optional<core::Rgb> display_colour, ImVec2 size,
                       std::vector<Shape>* record = nullptr);
// The same from a drawing made beforehand (`section_drawing`), for lists that keep the drawings
// of their rows from frame to frame; nothing when there is none.
void section_thumbnail(const std::optional<SectionDrawing>& drawing, std::optional<core::Rgb> display_colour,
                       ImVec2 size, std::vector<Shape>* record = nullptr);

}  // namespace quillbeam::gui
