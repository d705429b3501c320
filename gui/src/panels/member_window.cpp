/*
 * Shows one member in a floating window that follows a slot holding the member's id. Each frame
 * checks the slot against the model, opens the window and draws the body in a scroll area: header,
 * geometry line, then cards for properties, loads and, given a result, internal forces. The
 * properties card edits a copy and replaces the stored member when the two differ, while the loads
 * card changes the model through its own section. The slot is cleared before drawing when the
 * member is gone and after drawing when the user closes the window.
 */
#include "gui/src/panels/member_window.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "core/src/model/edit.hpp"
#include "core/src/model/entity.hpp"
#include "core/src/model/queries.hpp"
#include "core/src/units/mod.hpp"
#include "core/src/units/number_text.hpp"
#include "gui/src/dialogs/material/material_draft.hpp"
#include "gui/src/dialogs/section_builder/section_draft.hpp"
#include "gui/src/foundation/fonts.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/foundation/theme/palette.hpp"
#include "gui/src/foundation/theme/style.hpp"
#include "gui/src/panels/connection_summary.hpp"
#include "gui/src/panels/internal_forces.hpp"
#include "gui/src/panels/member_loads_section.hpp"
#include "gui/src/panels/member_properties.hpp"
#include "gui/src/panels/section_card.hpp"
#include "gui/src/widgets/bounded_scroll.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/form_grid.hpp"
#include "gui/src/widgets/rows.hpp"
#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/widget_id.hpp"

namespace quillbeam::gui {
namespace {

constexpr float header_name_size = 16.0f;  // px

// Walks all member loads of the model and counts across load cases.
std::size_t member_load_count(const core::Model& model, core::Id member_id) {
    return static_cast<std::size_t>(std::ranges::count_if(
        model.member_loads, [&](const auto& entry) { return entry.second.member_id == member_id; }));
}

// " rigid–pin " on the secondary colour with the text colour that reads on it.
void connection_badge_item(WrapRow& row, const std::string& summary) {
    // The blanks are measured with the text, so they give the fill its margin at the left and
    // right.
    const std::string text = " " + summary + " ";
    const ImVec2 size = ImGui::CalcTextSize(text.c_str());
    row.next(size.x);
    const Color fill = ui_palette().secondary;
    // Read after row.next, which may have moved to a new line. The rectangle goes into the draw
    // list before the text so that the text lies on top of it.
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImGui::GetWindowDrawList()->AddRectFilled(at, ImVec2(at.x + size.x, at.y + size.y), to_imgui(fill), 3.0f);
    styled_text(text, {.colour = contrast_text_color(fill)});
}

}  // namespace

std::string member_window_title(const core::Member& member) {
    return translate_args("member-window-title", {{"id", core::member_name(member)}}) + "###quillbeam_member_window";
}

std::optional<std::string> member_geometry_line(const core::Model& model, core::Id member_id, core::LengthUnit unit) {
    const auto length = core::member_length(model, member_id);
    const auto axis = core::member_direction(model, member_id);
    // Both are needed for the line; the caller shows its own text when either is absent.
    if (!length || !axis) return std::nullopt;
    // atan2 takes y first and keeps the quadrant: a direction along (0, 1) gives 90°, one along
    // (−1, −1) gives −135°.
    double angle = std::atan2(axis->y, axis->x) * core::degrees_per_radian;
    // atan2 gives −180° for a negative-zero sine; the direction straight left reads 180°.
    if (angle <= -180.0) angle = 180.0;
    std::string line = "L = " + core::format_quantity(*length, unit, 3) + "   \u03b8 = ";
    core::append_fixed_text(line, angle, 1);
    line += "\u00b0";
    return line;
}

void member_window_header(const core::Model& model, const core::Member& member) {
    WrapRow row;
    const std::string name = core::member_name(member);
    // Pushed before the measuring, since CalcTextSize uses the current font, and popped at once so
    // that the pieces after the name are measured and drawn in the normal one.
    ImGui::PushFont(ui_font(FontFace::strong, header_name_size));
    row.next(ImGui::CalcTextSize(name.c_str()).x);
    styled_text(name, {.face = FontFace::strong});
    ImGui::PopFont();
    const auto weak = [&](const std::string& text) {
        row.next(ImGui::CalcTextSize(text.c_str()).x);
        styled_text(text, {.weak = true});
    };
    // with_id serves here to build visible text, "(M12" for member 12, and not a widget id.
    if (core::member_label(member)) weak(with_id("(M", member.id) + ")");
    connection_badge_item(row, connection_summary(effective_releases(member)));
    const std::string nodes =
        core::node_name_by_id(model, member.start_node) + " \u2013 " + core::node_name_by_id(model, member.end_node);
    row.next(ImGui::CalcTextSize(nodes.c_str()).x);
    styled_text(nodes, {});
}

void member_editor_buttons(const core::Member& copy, const MemberWindowContext& context) {
    const core::Model& model = context.model;
    // Either button can be absent, so SameLine is called only from the second one on. With the
    // material missing, the section button starts the row itself instead of joining whatever was
    // drawn before.
    bool first = true;
    const auto next = [&] {
        if (!first) ImGui::SameLine();
        first = false;
    };
    // Looked up through the copy, so a material picked in the grid in this frame is already the
    // one the button opens. The draft is made in the display unit for stress.
    if (const auto material = core::material_by_id(model, copy.material_id)) {
        next();
        if (styled_button(ButtonKind::Secondary, true,
                          icon_text(Icon::layers, translate("member-window-edit-material")))
                .clicked)
            context.editors.material = material_draft_from(material->get(), context.units.stress);
    }
    if (const auto section = core::section_by_id(model, copy.section_id)) {
        next();
        if (styled_button(ButtonKind::Secondary, true,
                          icon_text(Icon::square_dashed, translate("member-window-edit-section")))
                .clicked)
            context.editors.section =
                section_draft_from(section->get(), context.units.section_dimension, context.section_colours);
    }
}

void member_window_grid(const core::Member& member, const MemberWindowContext& context) {
    core::Member copy = member;
    {
        // The block closes the grid before the replacement and the buttons, which are thus laid
        // out below it and not inside a cell.
        FormGrid grid(with_id("member_window_grid", member.id), ImVec2(8.0f, 5.0f), member_properties_label_width());
        if (grid) member_properties(context.model, context.units, copy);
    }
    // The comparison keeps a frame without edits from touching the model.
    if (copy != member) (void)core::replace_member(context.model, copy);
    ImGui::Dummy(ImVec2(0.0f, 4.0f));
    member_editor_buttons(copy, context);
}

void member_window_body(core::Id member_id, const MemberWindowContext& context) {
    core::Model& model = context.model;
    const auto found = core::member_by_id(model, member_id);
    // The body can be called without member_window, so it checks the id itself.
    if (!found) return;
    // A copy and not a reference, because the properties card may replace the stored member while
    // this frame is still drawing from it.
    const core::Member member = found->get();
    member_window_header(model, member);
    const auto geometry = member_geometry_line(model, member_id, context.units.length);
    styled_text(geometry ? *geometry : translate("inspector-missing"), {.weak = true});
    ImGui::Dummy(ImVec2(0.0f, 4.0f));

    section_card(Icon::pencil, translate("member-window-properties"), "member_window_properties",
                 [&] { member_window_grid(member, context); });
    // Counted before the card is drawn, so a load added or deleted inside it changes the number in
    // the next frame.
    const std::string loads_title =
        translate("member-window-loads") + " (" + std::to_string(member_load_count(model, member_id)) + ")";
    section_card(Icon::arrow_down_wide_narrow, loads_title, "member_window_loads", [&] {
        member_loads_section(model, context.units, context.tools, member_id, nullptr, context.messages);
    });
    if (context.result)
        section_card(Icon::table, translate("member-window-results"), "member_window_results",
                     [&] { (void)internal_forces_section(context.result, context.units, member_id); });
}

void member_window(std::optional<core::Id>& slot, const MemberWindowContext& context) {
    if (!slot) return;
    // Checked before Begin, so a member that is gone takes its window with it without an empty
    // frame.
    const auto found = core::member_by_id(context.model, *slot);
    if (!found) {
        slot.reset();
        return;
    }
    const core::Id member_id = *slot;
    const ImGuiViewport& screen = *ImGui::GetMainViewport();
    const float left = screen.Pos.x, right = screen.Pos.x + screen.Size.x, top = screen.Pos.y;
    // Starts 700 px in from the right edge but at least 24 px from the left: on a screen from 0 to
    // 1280 that is x = 580, on one 600 wide it is 24. ImGuiCond_FirstUseEver leaves a window that
    // already has a saved place where it is.
    ImGui::SetNextWindowPos(ImVec2(std::max(right - 700.0f, left + 24.0f), top + 90.0f), ImGuiCond_FirstUseEver);
    // Wide enough at its first opening for the property grid's labels in the language in force and
    // its fields, with the cards' margins, the padding and the scroll bar.
    const ImGuiStyle& style = ImGui::GetStyle();
    // With labels of 150 px, cell padding 4, window padding 8 and a scroll bar of 14 this gives
    // 150 + 170 + 8 + 32 + 14 = 374, which wins over the minimum of 340.
    const float grid = member_properties_label_width() + member_window_field_width + 2.0f * style.CellPadding.x +
                       4.0f * style.WindowPadding.x + style.ScrollbarSize;
    ImGui::SetNextWindowSize(ImVec2(std::max(member_window_width, grid), member_window_height), ImGuiCond_FirstUseEver);
    bool open = true;
    if (ImGui::Begin(member_window_title(found->get()).c_str(), &open)) {
        // Never taller than the window's own room, so that only the area scrolls.
        const float most = std::min(member_window_scroll_share * screen.Size.y, ImGui::GetContentRegionAvail().y);
        if (const BoundedScroll scroll("member_window_scroll", most); scroll) member_window_body(member_id, context);
    }
    // ImGui needs End after every Begin, also when Begin returned false for a collapsed window and
    // the body was skipped.
    ImGui::End();
    // Begin sets `open` to false when the close button is clicked; the slot is cleared only once
    // the Begin and End pair is complete.
    if (!open) slot.reset();
}

}  // namespace quillbeam::gui
