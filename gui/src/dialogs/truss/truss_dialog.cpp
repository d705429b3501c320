/*
 * Lays out the truss generator's form and shows at once what its parameters would build. In each
 * frame truss_dialog first lets the form edit the caller's TrussDialogState, then computes the
 * geometry from the edited values, so the picture and the counts match the fields above them. The
 * same geometry result decides between picture and error text, and whether Generate can be
 * pressed. No form state is kept here between frames: the caller owns it and acts on the returned
 * choice.
 */
#include "gui/src/dialogs/truss/truss_dialog.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "gui/src/foundation/i18n/cached.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/foundation/theme/style.hpp"
#include "gui/src/viewport/pen.hpp"
#include "gui/src/viewport/support_symbol.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/dialog.hpp"
#include "gui/src/widgets/form_grid.hpp"
#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/unit_field.hpp"
#include "gui/src/widgets/widget_record.hpp"

namespace quillbeam::gui {

namespace {

// The panel limits are 64-bit objects because DragScalar reads them through pointers as
// ImGuiDataType_U64; the type and that constant must change together.
constexpr std::uint64_t min_panels = 2;
constexpr std::uint64_t max_panels = 40;
constexpr float truss_combo_width = 220.0f;     // px
constexpr float preview_max_width = 360.0f;  // px
constexpr float preview_height = 140.0f;  // px
// At full width this leaves 360 - 2 * 26 = 308 px by 140 - 2 * 26 = 88 px for the drawing.
constexpr float preview_inset = 26.0f;    // px on every side
constexpr double min_layout_extent = 1e-6;       // m: a flat layout still has a scale

// Relies on the order of TrussStyle: pitched_pratt and every enumerator after it count as
// even-only, so where a new style is inserted decides its rule.
bool even_only(std::uint8_t style) { return style >= static_cast<std::uint8_t>(TrussStyle::pitched_pratt); }

// Edits an enum stored as a byte by its index in `names`. A value past the end shows the last name
// but is not changed until an entry is picked.
template <std::size_t N>
void name_combo(const char* id, std::uint8_t& value, const std::array<std::string_view, N>& names) {
    if (!combo_box(id, names[std::min<std::size_t>(value, N - 1)], truss_combo_width)) return;
    for (std::size_t i = 0; i < N; ++i)
        if (combo_entry(names[i], value == i)) value = static_cast<std::uint8_t>(i);
    // EndCombo may be called only when the combo was opened, hence the early return above.
    ImGui::EndCombo();
}

// Both coordinates share one grid cell, so every item but the last is followed by SameLine. The
// "##" labels give the fields an id without visible text.
void truss_origin_row(TrussDialogState& form, core::LengthUnit length) {
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted("X");
    ImGui::SameLine();
    ImGui::SetNextItemWidth(90.0f);
    unit_field("##truss_x0", form.x0, length, 3);
    ImGui::SameLine();
    ImGui::TextUnformatted("Y");
    ImGui::SameLine();
    ImGui::SetNextItemWidth(90.0f);
    unit_field("##truss_y0", form.y0, length, 3);
}

struct PreviewColours {
    Color chord, web, support, node, fill, stroke;
};

// The initialisers are positional and must keep the field order of PreviewColours: chord, web,
// support, node, fill, stroke. The chord and support colours are fixed per light or dark style;
// the others follow the current ImGui colours.
PreviewColours preview_colours() {
    const bool dark = dark_style_in_force();
    const ImGuiStyle& style = ImGui::GetStyle();
    return {dark ? rgb(96, 165, 250) : rgb(37, 99, 235),
            scaled(from_imgui(ImGui::GetColorU32(ImGuiCol_Text)), 0.85f),
            dark ? rgb(52, 211, 153) : rgb(5, 150, 105),
            from_imgui(ImGui::GetColorU32(ImGuiCol_Text)),
            from_imgui(ImGui::ColorConvertFloat4ToU32(style.Colors[ImGuiCol_FrameBg])),
            from_imgui(ImGui::ColorConvertFloat4ToU32(style.Colors[ImGuiCol_Border]))};
}

// Fits the layout into a box at the cursor with one scale for both axes, so its proportions stay
// true.
void truss_preview(const TrussGeometry& geometry) {
    const float width = std::min(ImGui::GetContentRegionAvail().x, preview_max_width);
    const ImVec2 min = ImGui::GetCursorScreenPos();
    const ImVec2 max = min + ImVec2(width, preview_height);
    // Drawing into the draw list takes no layout space, so Dummy reserves it. The corner has to be
    // read before this call, which moves the cursor.
    ImGui::Dummy(ImVec2(width, preview_height));
    const Painter painter{ImGui::GetWindowDrawList()};
    const PreviewColours colours = preview_colours();
    painter.rect(min, max, 4.0f, colours.fill, 1.0f, colours.stroke);

    // The bounds start inverted (low at +infinity, high at -infinity), so the first finite point
    // sets all four.
    double lo_x = std::numeric_limits<double>::infinity(), lo_y = lo_x, hi_x = -lo_x, hi_y = -lo_x;
    for (const auto& [x, y] : geometry.points) {
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        lo_x = std::min(lo_x, x), hi_x = std::max(hi_x, x), lo_y = std::min(lo_y, y), hi_y = std::max(hi_y, y);
    }
    // Without a finite point the bounds are still inverted, and only the empty box is shown.
    if (!(lo_x <= hi_x)) return;
    // The tighter axis sets the scale. A layout 12 m by 2 m in a box 360 px wide gives min(308 /
    // 12, 88 / 2) = 25.7 px per metre and is drawn about 308 by 51 px. The minimum extent keeps a
    // layout with no height from dividing by zero.
    const double scale = std::min((width - 2.0 * preview_inset) / std::max(hi_x - lo_x, min_layout_extent),
                                  (preview_height - 2.0 * preview_inset) / std::max(hi_y - lo_y, min_layout_extent));
    const ImVec2 centre = (min + max) * 0.5f;
    const double mid_x = (lo_x + hi_x) / 2.0, mid_y = (lo_y + hi_y) / 2.0;
    const auto screen = [&](std::size_t i) {
        const auto& [x, y] = geometry.points[i];
        return ImVec2(centre.x + static_cast<float>((x - mid_x) * scale),
                      centre.y - static_cast<float>((y - mid_y) * scale));  // y up
    };
    // Members refer to their end points by index into geometry.points, as the supports below do.
    for (const TrussMember& member : geometry.members)
        painter.line(screen(member.a), screen(member.b), member.chord ? 2.2f : 1.3f,
                     member.chord ? colours.chord : colours.web);
    // The layout holds supports only when they are asked for.
    for (const auto& [point, support] : geometry.supports)
        if (const auto glyph = support_glyph(support))
            painter.shapes(draw_support_symbol(*glyph, screen(point), support.angle, colours.support));
    // Nodes come last so that their discs cover the member ends.
    for (std::size_t i = 0; i < geometry.points.size(); ++i) painter.disc(screen(i), 2.5f, colours.node);
}

}  // namespace

// Clamps first, then fixes the parity, so the sum cannot overflow. For an even-only style 7
// becomes 8, 39 becomes 40 and 0 becomes 2; for the others 7 stays 7. The result stays in range
// because the upper limit is itself even.
std::uint64_t truss_panels_after_edit(std::uint64_t panels, std::uint8_t style) {
    panels = std::clamp(panels, min_panels, max_panels);
    if (even_only(style) && panels % 2 == 1) panels = std::min(panels + 1, max_panels);
    return panels;
}

void truss_form(TrussDialogState& form, core::LengthUnit length) {
    // The column width is computed from the labels of the rows below, so a new row needs its key
    // here as well.
    const FormGrid grid("truss_form", ImVec2(10.0f, 6.0f),
                        label_column_width({translate_cached("truss-style"), translate_cached("truss-span"), translate_cached("truss-height"), translate_cached("truss-panels"), translate_cached("truss-origin"), translate_cached("truss-connections")}));
    if (!grid) return;
    grid_label(translate("truss-style"));
    name_combo("truss_style_combo", form.style, truss_style_names);
    grid_label(translate("truss-span"));
    ImGui::SetNextItemWidth(truss_combo_width);
    unit_field("##truss_span", form.span, length, 3);
    grid_label(translate("truss-height"));
    ImGui::SetNextItemWidth(truss_combo_width);
    unit_field("##truss_height", form.height, length, 3);
    const std::string panels_label = translate("truss-panels");
    grid_label(panels_label);
    // The widget drags a copy; form.panels is written only in a frame that changes the field,
    // after the parity rule.
    std::uint64_t panels = form.panels;
    ImGui::SetNextItemWidth(truss_combo_width);
    // A speed of 0.2 means about 5 px of mouse travel per panel. AlwaysClamp holds typed numbers
    // to the limits too.
    const bool changed = ImGui::DragScalar("##truss_panels", ImGuiDataType_U64, &panels, 0.2f, &min_panels,
                                           &max_panels, "%llu", ImGuiSliderFlags_AlwaysClamp);
    // Has to follow DragScalar directly, since it records the last item submitted.
    record_last_item(WidgetKind::number_field, panels_label, text_colour(), {.changed = changed});
    if (changed) form.panels = truss_panels_after_edit(panels, form.style);
    grid_label(translate("truss-origin"));
    truss_origin_row(form, length);
    grid_label(translate("truss-connections"));
    name_combo("truss_conn_combo", form.connections, truss_connection_names);
    grid_empty_label();
    check_box(translate("truss-add-supports"), form.add_supports);
}

// The order matters: the form runs before the geometry is computed, so an edit shows in the same
// frame.
TrussChoice truss_dialog(TrussDialogState& form, core::LengthUnit length) {
    truss_form(form, length);
    ImGui::Dummy(ImVec2(0.0f, 6.0f));
    const auto geometry = truss_geometry(form);
    if (geometry) {
        truss_preview(*geometry);
        weak_text(translate_args("truss-preview-summary",
                                 {{"nodes", static_cast<std::int64_t>(geometry->points.size())},
                                  {"members", static_cast<std::int64_t>(geometry->members.size())}}));
    } else {
        coloured_text(geometry.error(), ui_palette().error);
    }
    DialogButtons buttons;
    // Generate is enabled only while the parameters yield a geometry; otherwise the error text
    // above says why not.
    buttons.primary = DialogButtons::Primary{icon_text(Icon::plus, translate("truss-generate")), geometry.has_value()};
    buttons.secondary = icon_text(Icon::x, translate("dialog-cancel"));
    const DialogClicks clicks = dialog_button_row(buttons);
    if (clicks.primary) return TrussChoice::generate;
    if (clicks.secondary) return TrussChoice::cancel;
    return TrussChoice::none;
}

}  // namespace quillbeam::gui
