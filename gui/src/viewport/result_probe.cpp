/*
 * Paints a readout beside the pointer while it hovers over a member that has diagrams in the
 * result. The pointer is projected onto the member's axis in model coordinates, station_values
 * supplies the values at that distance from the start, and a dot marks the point they belong to.
 * Every check comes before the first paint call, so an early return leaves the canvas untouched.
 */
#include "gui/src/viewport/result_probe.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/src/model/queries.hpp"
#include "gui/src/viewport/station_values.hpp"

namespace quillbeam::gui {
namespace {

constexpr float dot_radius = 3.5f;      // px
constexpr float text_size = 11.0f;      // px
constexpr float pointer_gap = 16.0f;    // px between the pointer and the box
const ImVec2 box_padding(7.0f, 5.0f);   // px around the text
constexpr float box_rounding = 4.0f;    // px

template <typename Unit>
void append_probe_line(std::string& text, const char* name, double value, Unit unit, unsigned decimals) {
    text += '\n';
    text += name;
    text += "  ";
    core::append_quantity(text, value, unit, decimals);
}

// One axis of the box's corner: beside the pointer, or before it where the box would pass the
// canvas's far edge.
float box_corner(float pointer, float size, float far_edge) {
    // With the pointer at 500, a box of 120 and the far edge at 600, 516 + 120 passes the edge, so
    // the corner goes to 500 - 16 - 120 = 364. With the edge at 700 it stays at 516.
    const float after = pointer + pointer_gap;
    return after + size > far_edge ? pointer - pointer_gap - size : after;
}

}  // namespace

void draw_member_hover_readout(const CanvasInteraction& canvas, const analysis::CaseResult& result,
                               const core::Model& model, const core::DisplayUnits& units) {
    if (!canvas.hover || canvas.hover->kind != HoverTarget::Kind::member || !canvas.pointer) return;
    if (!canvas.rect.contains(*canvas.pointer) || canvas.pick_mode != PickMode::select) return;
    const core::Id member = canvas.hover->id;
    const auto diagrams = result.diagrams.find(member);
    if (diagrams == result.diagrams.end()) return;
    const auto ends = core::member_end_points(model, member);
    if (!ends) return;

    const core::Vec2 p = screen_to_model(canvas.view, canvas.rect, *canvas.pointer);
    const core::Vec2 a = ends->start, b = ends->end;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length_squared = dx * dx + dy * dy;
    // Written as a negation so that NaN is turned away too; a member of no length would divide by
    // zero below.
    if (!(length_squared > 0.0) || !std::isfinite(length_squared)) return;
    // The clamp holds the point on the member when the pointer lies past an end. From (0, 0) to
    // (4, 0) with the pointer at (1, 0.5), t is 4 / 16 = 0.25 and x is 1.
    const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length_squared, 0.0, 1.0);
    const double sx = a.x + t * dx, sy = a.y + t * dy;
    const double x = std::sqrt(length_squared) * t;
    if (!std::isfinite(t) || !std::isfinite(sx) || !std::isfinite(sy) || !std::isfinite(x)) return;

    const auto line = result.deflections.find(member);
    // A member without a deflection line is still read out: null is passed for the line, and
    // displacements left unset get no text line below.
    const StationValues values =
        station_values(diagrams->second, line == result.deflections.end() ? nullptr : &line->second, x);

    const CanvasClip clip(canvas);
    const Painter& painter = canvas.painter;
    painter.disc(model_to_screen(canvas.view, canvas.rect, sx, sy), dot_radius, canvas.palette.hover);

    // Kept from call to call, so that hovering allocates nothing once the text has grown.
    thread_local std::string text;
    text = core::member_name_by_id(model, member);
    text += "   x = ";
    core::append_quantity(text, x, units.length, 3);
    append_probe_line(text, "N", values.n, units.force, 2);
    append_probe_line(text, "V", values.shear, units.force, 2);
    append_probe_line(text, "M", values.m, units.moment, 2);
    if (values.u) append_probe_line(text, "u", *values.u, units.displacement, 3);
    if (values.v) append_probe_line(text, "v", *values.v, units.displacement, 3);

    // Measured once the text is complete, since the box size and the choice of side both depend on
    // it.
    const ImVec2 extent = text_extent(text, text_size);
    const ImVec2 size = extent + box_padding * 2.0f;
    const ImVec2 corner(box_corner(canvas.pointer->x, size.x, canvas.rect.max.x),
                        box_corner(canvas.pointer->y, size.y, canvas.rect.max.y));
    painter.rect(corner, corner + size, box_rounding, canvas.palette.label_background, 1.0f, canvas.palette.hover);
    painter.text(corner + box_padding, extent, text_size, FontFace::proportional, canvas.palette.muted_text, text);
}

}  // namespace quillbeam::gui
