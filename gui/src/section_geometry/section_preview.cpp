/*
 * Paints a section either as a dimensioned preview or as a bare thumbnail. Both routes obtain a
 * SectionDrawing, fit it to the rectangle and hand it to paint_section_drawing; the preview then
 * adds centroid axes and dimension marks, placed around the drawing's box in screen pixels.
 * Without a drawing or a fit, the preview turns to its message routine and the thumbnail stops.
 * The functions that take a size reserve layout space first and then paint into it through the
 * window's draw list.
 */
#include "gui/src/section_geometry/section_preview.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "core/src/model/section.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/theme/style.hpp"
#include "gui/src/section_geometry/section_colours.hpp"
#include "gui/src/section_geometry/section_drawing.hpp"
#include "gui/src/section_geometry/section_paint.hpp"

namespace quillbeam::gui {

namespace {

constexpr float preview_label_size = 11.0f;    // px
constexpr float message_size = 13.0f;  // px
constexpr float dimension_line_width = 1.0f;     // px: dimension and extension lines, axes
constexpr float axis_overshoot = 8.0f;
constexpr float extension_gap = 3.0f;  // before the measured point and beyond the line
constexpr float leader = 18.0f;        // the radius leader runs 18 px right and 18 px down
constexpr float shoulder = 8.0f;
constexpr float preview_dot_radius = 1.8f;
constexpr float background_rounding = 6.0f;
constexpr DashPattern axis_dash{5.0f, 3.0f};
// Turned by −π/2 a text reads upward (a quarter turn counter-clockwise on screen).
constexpr float reads_upward = -std::numbers::pi_v<float> / 2;

// A zero-length vector gives zero, so offsets along it vanish instead of dividing by zero.
ImVec2 unit_vector(ImVec2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 0.0f ? ImVec2(v.x / length, v.y / length) : ImVec2(0.0f, 0.0f);
}

// "label = value" with the value in the section-dimension unit, 4 significant digits.
std::string mark_text(std::string_view label, double value, core::LengthUnit unit) {
    std::string text(label);
    text += " = ";
    text += core::format_quantity_sig(value, unit, 4);
    return text;
}

// A text turned to read upward, centred on `middle` along a vertical dimension line, its near
// edge `gap` px from the line: left of it, or right of it when `right`.
void upward_text(const Painter& painter, ImVec2 middle, bool right, float gap, std::string_view text,
                 Color colour) {
    const ImVec2 extent = text_extent(text, preview_label_size);
    // Turned, the text covers x from the origin to origin + its height, y from origin − its
    // width to the origin.
    const float x = right ? middle.x + gap : middle.x - gap - extent.y;
    // The text turns about its origin, which therefore sits half a text width below the middle: a
    // 40 px wide text centred on y = 100 starts at 120 and reads up to 80.
    painter.text(ImVec2(x, middle.y + extent.x / 2), extent, preview_label_size, FontFace::proportional, colour, text,
                 reads_upward);
}

struct Box {
    float left, right, top, bottom;  // screen px
};

// Marks at a side get extension lines from the measured points to a dimension line outside the
// box, with the text beyond it. Across and radius marks are drawn at the points themselves and
// return from within the first switch.
void paint_mark(const Painter& painter, const DimensionMark& mark, const SectionTransform& to_screen,
                const Box& box, core::LengthUnit unit, Color colour) {
    const ImVec2 p = to_screen(mark.from), q = to_screen(mark.to);
    const std::string text = mark_text(mark.label, mark.value, unit);
    // Tiers stack the marks of one side outward: tier 0 lies 14 px from the box, tier 1 at 30 px,
    // which leaves 16 px of the 46 px preview margin.
    const float g = 14.0f + 16.0f * static_cast<float>(mark.tier);
    // The ends of the dimension line. The four side cases set them and the other cases return, so
    // both are filled in once the switch is passed.
    ImVec2 e1, e2;
    switch (mark.side) {
    case DimensionSide::below: e1 = ImVec2(p.x, box.bottom + g), e2 = ImVec2(q.x, box.bottom + g); break;
    case DimensionSide::above: e1 = ImVec2(p.x, box.top - g), e2 = ImVec2(q.x, box.top - g); break;
    case DimensionSide::left: e1 = ImVec2(box.left - g, p.y), e2 = ImVec2(box.left - g, q.y); break;
    case DimensionSide::right: e1 = ImVec2(box.right + g, p.y), e2 = ImVec2(box.right + g, q.y); break;
    case DimensionSide::across: {
        dimension_line(painter, p, q, dimension_line_width, colour);
        const ImVec2 u = unit_vector(q - p);
        const ImVec2 at = q + u * 6.0f;
        // The text continues the line beyond q, so the anchor follows the direction: on a line
        // running left the text is held by its right edge, as it would otherwise lie over the
        // line.
        anchored_text(painter, at.x, at.y, u.x < 0.0f ? anchor_right_centre : anchor_left_centre, text,
                      {preview_label_size}, colour);
        return;
    }
    default: {  // radius, and any code the drawing does not know
        const ImVec2 knee = p + ImVec2(leader, leader), end = knee + ImVec2(shoulder, 0.0f);
        painter.line(p, knee, dimension_line_width, colour);
        painter.line(knee, end, dimension_line_width, colour);
        painter.disc(p, preview_dot_radius, colour);
        anchored_text(painter, end.x + 2.0f, end.y, anchor_left_centre, text, {preview_label_size}, colour);
        return;
    }
    }
    for (const auto& [from, to] : {std::pair{p, e1}, std::pair{q, e2}}) {
        // Both ends shift 3 px the same way: for a point on the box edge and a 14 px offset, the
        // extension line runs from 3 px to 17 px, clear of the section and past the dimension
        // line.
        const ImVec2 u = unit_vector(to - from);
        painter.line(from + u * extension_gap, to + u * extension_gap, dimension_line_width, colour);
    }
    dimension_line(painter, e1, e2, dimension_line_width, colour);
    const ImVec2 m = (e1 + e2) * 0.5f;
    switch (mark.side) {
    case DimensionSide::below: anchored_text(painter, m.x, m.y + 3.0f, anchor_centre_top, text, {preview_label_size}, colour); break;
    case DimensionSide::above: anchored_text(painter, m.x, m.y - 3.0f, anchor_centre_bottom, text, {preview_label_size}, colour); break;
    case DimensionSide::left: upward_text(painter, m, false, 2.0f, text, colour); break;
    // Only the right side gets here, since across and radius marks have returned.
    default: upward_text(painter, m, true, 2.0f, text, colour); break;
    }
}

void dashed_line(const Painter& painter, ImVec2 a, ImVec2 b, Color colour) {
    const ImVec2 points[] = {a, b};
    float phase = 0.0f;
    dashed_polyline(painter, points, axis_dash, dimension_line_width, colour, phase);
}

// The message of a section without drawing: the generic section's values, or the warning.
// A built-up section without parts has no dimensions to blame: the editor's own problem line
// says what it needs, and the preview stays empty.
void paint_no_drawing(const Painter& painter, const ImRect& rect, const core::Section& section,
                      const core::DisplayUnits& units, const SectionColours& colours) {
    const ImVec2 centre = rect.GetCenter();
    if (const auto* built_up = std::get_if<core::BuiltUpShape>(&section.shape); built_up && built_up->parts.empty())
        return;
    if (const auto* generic = std::get_if<core::GenericShape>(&section.shape)) {
        const std::string text = translate("section-preview-generic") + "\nA = " +
                                 core::format_quantity_sig(generic->area, units.area, 4) + "   I = " +
                                 core::format_quantity_sig(generic->inertia, units.inertia, 4);
        anchored_text(painter, centre.x, centre.y, anchor_centre, text, {message_size}, colours.label);
        return;
    }
    // Also reached when a drawing exists but does not fit, for instance in a rectangle 92 px wide
    // or less, where two margins of 46 px leave nothing.
    anchored_text(painter, centre.x, centre.y, anchor_centre, translate("section-preview-invalid"),
                  {message_size}, ui_palette().warning);
}

// The preview takes the pointer (an invisible button), so that a drag over it does not move
// the window; list thumbnails are plain space beside their row's own widget.
ImRect reserve(ImVec2 size, bool interactive) {
    const ImVec2 at = ImGui::GetCursorScreenPos();
    // Dear ImGui asserts on an invisible button of zero size, so the item is at least 1 px each
    // way. The returned rectangle keeps the requested size, and an empty one then fails the fit.
    const ImVec2 item(std::fmax(size.x, 1.0f), std::fmax(size.y, 1.0f));
    // The ID is fixed, so a second preview in the same window needs an ID scope of its own.
    if (interactive) ImGui::InvisibleButton("section_preview", item);
    else ImGui::Dummy(item);
    return ImRect(at, at + size);
}

}  // namespace

void paint_section_preview(const Painter& painter, const ImRect& rect, const core::Section& section,
                           const core::DisplayUnits& units, std::optional<core::Rgb> display_colour) {
    painter.rect(rect.Min, rect.Max, background_rounding, from_imgui(ImGui::GetColorU32(ImGuiCol_FrameBg)), 1.0f,
                 from_imgui(ImGui::GetColorU32(ImGuiCol_Border)));
    const SectionColours colours = section_colours(display_colour);
    const std::optional<SectionDrawing> drawing = section_drawing(section);
    const std::optional<SectionTransform> to_screen =
        drawing ? fit_section_transform(*drawing, rect, preview_margin) : std::nullopt;
    if (!to_screen) {
        paint_no_drawing(painter, rect, section, units, colours);
        return;
    }
    paint_section_drawing(painter, *drawing, *to_screen, colours);

    // Screen y grows downward, so the drawing's minimum corner is the lower left one with the
    // larger y, which becomes the box's bottom.
    const ImVec2 lower_left = (*to_screen)(drawing->bounds_min), upper_right = (*to_screen)(drawing->bounds_max);
    const Box box{lower_left.x, upper_right.x, upper_right.y, lower_left.y};
    const ImVec2 c = (*to_screen)(drawing->centroid);
    // The axes are painted over the fills and cross at the centroid, which need not be the middle
    // of the box.
    dashed_line(painter, ImVec2(box.left - axis_overshoot, c.y), ImVec2(box.right + axis_overshoot, c.y),
                colours.axis);
    dashed_line(painter, ImVec2(c.x, box.bottom + axis_overshoot), ImVec2(c.x, box.top - axis_overshoot),
                colours.axis);
    const double height = drawing->bounds_max.y - drawing->bounds_min.y;
    const double centroid_height = drawing->centroid.y - drawing->bounds_min.y;
    // The tolerance is relative, so rounding in a symmetric section does not bring up the label:
    // at 0.4 m height a difference of up to 4e-10 m counts as centred.
    if (std::abs(centroid_height - height / 2) > 1e-9 * height) {
        anchored_text(painter, box.left - axis_overshoot, c.y - 2.0f, anchor_left_bottom,
                      "y_c = " + core::format_quantity_sig(centroid_height, units.section_dimension, 4),
                      {preview_label_size}, colours.axis);
    }
    for (const DimensionMark& mark : drawing->dimensions) {
        paint_mark(painter, mark, *to_screen, box, units.section_dimension, colours.label);
    }
}

void section_preview(const core::Section& section, const core::DisplayUnits& units,
                     std::optional<core::Rgb> display_colour, ImVec2 size, std::vector<Shape>* record) {
    // The space is claimed before painting, since the rectangle comes from the cursor position,
    // which the item then moves on.
    const ImRect rect = reserve(size, true);
    paint_section_preview(Painter{ImGui::GetWindowDrawList(), record}, rect, section, units, display_colour);
}

namespace {

// Shared by the thumbnails that build their drawing and the one that is handed it. It needs no
// display units because it paints no values.
void paint_thumbnail_drawing(const Painter& painter, const ImRect& rect, const std::optional<SectionDrawing>& drawing,
                             std::optional<core::Rgb> display_colour) {
    if (!drawing) return;
    if (const auto to_screen = fit_section_transform(*drawing, rect, thumbnail_margin)) {
        paint_section_drawing(painter, *drawing, *to_screen, section_colours(display_colour));
    }
}

}  // namespace

void paint_section_thumbnail(const Painter& painter, const ImRect& rect, const core::Section& section,
                             std::optional<core::Rgb> display_colour) {
    paint_thumbnail_drawing(painter, rect, section_drawing(section), display_colour);
}

void section_thumbnail(const core::Section& section, std::optional<core::Rgb> display_colour, ImVec2 size,
                       std::vector<Shape>* record) {
    const ImRect rect = reserve(size, false);
    paint_section_thumbnail(Painter{ImGui::GetWindowDrawList(), record}, rect, section, display_colour);
}

void section_thumbnail(const std::optional<SectionDrawing>& drawing, std::optional<core::Rgb> display_colour,
                       ImVec2 size, std::vector<Shape>* record) {
    const ImRect rect = reserve(size, false);
    // Painting from the caller's drawing skips section_drawing, the step the other overload
    // repeats on every call.
    paint_thumbnail_drawing(Painter{ImGui::GetWindowDrawList(), record}, rect, drawing, display_colour);
}

}  // namespace quillbeam::gui
