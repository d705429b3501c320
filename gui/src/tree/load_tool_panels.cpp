/*
 * Draws the full load tool forms directly over the tool state, so an edit changes the template
 * that the next placement uses. Each panel runs top to bottom every frame: hint, load case row,
 * input fields, then an Apply button whose targets are gathered from the selection just before it
 * is drawn. A click hands the template and those ids to the placement functions, which also
 * receive the model and the message log. Nothing is stored here between frames.
 */
#include "gui/src/tree/load_tool_panels.hpp"

#include <imgui.h>

#include <string>
#include <vector>

#include "gui/src/foundation/i18n/cached.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/panels/force_input.hpp"
#include "gui/src/panels/member_load_form.hpp"
#include "gui/src/state/editing.hpp"
#include "gui/src/tools/load_placement.hpp"
#include "gui/src/tools/load_template.hpp"
#include "gui/src/tools/message_count.hpp"
#include "gui/src/tree/load_tool_form.hpp"
#include "gui/src/tree/tool_panel.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/flow_row.hpp"
#include "gui/src/widgets/form_grid.hpp"
#include "gui/src/widgets/response.hpp"
#include "gui/src/widgets/rows.hpp"

namespace quillbeam::gui {
namespace {

// "Apply to selected …", always drawn, greyed without a target; true on a click.
bool apply_to_selected_button(const char* message, std::size_t count) {
    // The count is part of the caption even at 0, where the button is greyed and cannot report a
    // click.
    const std::string caption = icon_text(Icon::check, translate_args(message, {{"count", count_argument(count)}}));
    return styled_button(ButtonKind::Primary, count > 0, caption).clicked;
}

}  // namespace

// The mode switch is drawn before the grid, so the fields below it follow a change of input mode.
// Placement comes last and therefore uses values edited earlier in the same frame.
void nodal_load_tool_panel(ToolState& tools, core::Model& model, const Selection& selection,
                           const core::DisplayUnits& units, MessagesLog& messages) {
    tool_hint_label(translate("tool-nodal-load-hint"));
    load_case_row(tools, model);
    force_input_mode_switch();
    if (const FormGrid grid("tool_nodal_load_fields", ImVec2(8.0f, 4.0f), nodal_load_label_width()); grid)
        tool_nodal_load_fields(tools.nodal_fx, tools.nodal_fy, tools.nodal_mz, units);
    const std::vector<core::Id> nodes = selected_of_kind(selection, SelectionKind::node);
    if (apply_to_selected_button("tool-apply-to-nodes", nodes.size())) place_nodal_loads(tools, nodes, model, messages);
}

void load_axes_buttons(ToolState& tools) {
    // Taken from the template's current kind on each call. With a point template the projected
    // button is skipped but the stored axes stay, so a projected choice then shows no button as
    // marked until the template is distributed again.
    const bool offer_projected = is_distributed(tools.member_load);
    // One row, wrapping where the panel is too narrow for the three.
    WrapRow row;
    for (const core::CoordinateSystem axes : offered_load_axes) {
        if (axes == core::CoordinateSystem::global_projected && !offer_projected) continue;
        const std::string& caption = translate_cached(load_axes_text(axes));
        // The row needs the width before the button is drawn, to decide whether it still fits or
        // starts a new line.
        row.next(check_box_width(caption.c_str()));
        if (radio_choice(caption, tools.load_axes == axes)) tools.load_axes = axes;
        if (axes == core::CoordinateSystem::global_projected) item_tooltip(translate("tool-load-projected-hint"));
    }
}

// The form follows the first selected member's length, as the stage strip's does.
void member_load_tool_panel(ToolState& tools, core::Model& model, const Selection& selection,
                            const core::DisplayUnits& units, MessagesLog& messages) {
    tool_hint_label(translate("tool-member-load-hint"));
    load_case_row(tools, model);
    // A thermal load has no direction, so the axes are hidden for it; the stored choice is left as
    // it was.
    if (!std::holds_alternative<core::ThermalLoad>(tools.member_load)) load_axes_buttons(tools);
    const double length = follow_reference_length(tools, model, selection);
    // The flag is true for both global and projected axes, and false only for local ones. It is
    // read after the buttons above, so a click there already counts in this frame's form.
    member_load_form("tool_member_load", tools.member_load, tools.load_axes != core::CoordinateSystem::local, units,
                     length);
    const std::vector<core::Id> members = selected_of_kind(selection, SelectionKind::member);
    if (apply_to_selected_button("tool-apply-to-members", members.size()))
        place_member_loads(tools, members, std::nullopt, model, messages);
}

}  // namespace quillbeam::gui
