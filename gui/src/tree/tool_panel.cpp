/*
 * Draws the heading of the active tool and passes control to one options function, chosen by a
 * switch on that tool. The options functions write the user's choices straight into the tool
 * state. Only a button click reaches the model, through the edit functions for deleting, adding a
 * node or applying supports and loads. The member options have no such button: they just prepare
 * what new members will take. Buttons that act on the selection are greyed while it holds nothing
 * suitable.
 */
#include "gui/src/tree/tool_panel.hpp"

#include <imgui.h>

#include <array>
#include <string>
#include <vector>

#include "gui/src/foundation/fonts.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/panels/end_connections.hpp"
#include "gui/src/panels/properties_panel.hpp"
#include "gui/src/state/editing.hpp"
#include "gui/src/state/tool_names.hpp"
#include "gui/src/tools/delete_edits.hpp"
#include "gui/src/tools/message_count.hpp"
#include "gui/src/tools/node_member_edits.hpp"
#include "gui/src/tools/support_edits.hpp"
#include "gui/src/tools/support_preset.hpp"
#include "gui/src/tree/load_tool_panels.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/form_grid.hpp"
#include "gui/src/widgets/number_entry.hpp"
#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/ui_memory.hpp"

namespace quillbeam::gui {
namespace {

// In px; used by the hint lines.
constexpr float small_text_px = 11.0f;

// The label is a translation key, not display text; it is translated when the row is drawn, so the
// table can stay constexpr.
struct PresetChoice {
    SupportPresetKind kind;
    const char* label;
};
// Rows appear in this order. The custom kind is left out because it is chosen through its own
// function and brings check boxes with it.
constexpr std::array<PresetChoice, 5> preset_choices{{
    {SupportPresetKind::fixed, "tool-support-fixed"},
    {SupportPresetKind::pinned, "tool-support-pinned"},
    {SupportPresetKind::roller_x, "tool-support-roller-x"},
    {SupportPresetKind::roller_y, "tool-support-roller-y"},
    {SupportPresetKind::remove, "tool-support-remove"},
}};

// The heading glyph of each tool, by tool index.
constexpr std::array<Icon, tool_count> panel_tool_icons{Icon::mouse_pointer_2, Icon::circle_dot,
                                                        Icon::spline,          Icon::triangle,
                                                        Icon::arrow_down_to_dot, Icon::arrow_down_wide_narrow};

// Any selected object enables the button, whatever its kind, unlike the Apply buttons, which count
// only nodes or only members.
void select_tool_options(ToolState& tools, core::Model& model, Selection& selection, MessagesLog& messages) {
    tool_hint_label(translate("tool-select-hint"));
    const std::string caption = icon_text(Icon::trash_2, translate("tool-delete-selected"));
    if (styled_button(ButtonKind::Danger, !selection.items.empty(), caption).clicked)
        delete_selection(tools, model, selection, messages);
}

// X and Y are plain numbers in the display length unit, converted to metres only when added.
void node_tool_options(ToolState& tools, core::Model& model, const core::DisplayUnits& units, MessagesLog& messages) {
    tool_hint_label(translate("tool-node-hint"));
    std::string suffix = " ";
    suffix.append(core::unit_symbol(units.length));
    if (const FormGrid grid("tool_node_coordinates", ImVec2(8.0f, 4.0f), label_column_width({"X", "Y"})); grid) {
        grid_label("X");
        number_field("##node_x", tools.node_x, {.speed = 0.01f, .suffix = suffix});
        grid_label("Y");
        number_field("##node_y", tools.node_y, {.speed = 0.01f, .suffix = suffix});
    }
    if (styled_button(ButtonKind::Primary, true, icon_text(Icon::plus, translate("tool-add-node"))).clicked) {
        // The factor is read at the click, so the typed numbers count in the unit displayed at
        // that moment. With a factor of 0.001, an entry of 2500 adds the node at 2.5 m. The unit
        // itself is passed along as well, beside the metre values.
        const double factor = core::unit_factor(units.length);
        add_node_reporting(model, tools.node_x * factor, tools.node_y * factor, units.length, messages);
    }
}

constexpr float object_combo_min_width = 200.0f;  // px
constexpr float object_combo_max_width = 320.0f;  // px: a longer name is cut with "…"

// A combo of the objects of one map by name, headed by the entry meaning "no choice", as wide
// as its widest choice. A stored id that is gone shows as no choice and stays stored until the
// user picks.
template <typename Map>
void object_combo(const char* label, const char* id, std::optional<core::Id>& chosen, const Map& objects,
                  const char* none_text) {
    // The end iterator stands for both cases without a usable object: nothing chosen, and an id no
    // longer in the map. Later tests compare with it instead of looking at `chosen`, which is why
    // a stale id highlights the "no choice" entry.
    const auto found = chosen ? objects.find(*chosen) : objects.end();
    const std::string none = translate(none_text);
    ComboWidth width(object_combo_min_width, object_combo_max_width);
    width.fit(none);
    // Every name is measured, not just the current one, so the width does not jump when another
    // object is picked.
    for (const auto& [object_id, object] : objects) width.fit(object.name);
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(translate(label).c_str());
    ImGui::SameLine();
    // A closed combo ends here. EndCombo may be called only after the box reported itself open, so
    // this return must stay ahead of it.
    if (!combo_box(id, found == objects.end() ? none : found->second.name, width.width())) return;
    // ImGui does not display what follows "##" but includes it in the widget's ID.
    if (combo_entry(std::string(none).append("##none"), found == objects.end())) chosen.reset();
    for (const auto& [object_id, object] : objects) {
        // Objects may share a name; scoping by id keeps their entries from colliding in ImGui.
        const IdScope scope(object_id);
        if (combo_entry(object.name, found != objects.end() && found->first == object_id)) chosen = object_id;
    }
    ImGui::EndCombo();
}

// A profile that exists in the model replaces the material and section choices by its summary.
// Without one, or when the stored id is gone, both combos are shown. The choices hidden by a
// profile are not cleared, so they reappear once it is unset.
void member_tool_options(ToolState& tools, const core::Model& model) {
    tool_hint_label(translate("tool-member-hint"));
    if (const FormGrid grid("tool_member_connections", ImVec2(8.0f, 4.0f), end_connections_label_width());
        grid)
        end_connections_editor("tool", tools.new_member_releases, translate("conn-start-node"),
                               translate("conn-end-node"));
    object_combo("tool-profile", "tool_profile", tools.profile, model.member_profiles, "tool-no-profile");
    if (tools.profile) {
        if (const auto profile = model.member_profiles.find(*tools.profile); profile != model.member_profiles.end()) {
            tool_hint_label(profile_summary(model, profile->second));
            return;
        }
    }
    // Either list being empty is enough for the hint; the combos still follow, offering at least
    // their "first in model" entry.
    if (model.materials.empty() || model.sections.empty()) tool_hint_label(translate("tool-no-material-hint"));
    object_combo("tool-material", "tool_material", tools.material, model.materials, "tool-first-in-model");
    object_combo("tool-section", "tool_section", tools.section, model.sections, "tool-first-in-model");
}

// Picking a preset only changes the tool state. Supports are written to the model by the Apply
// button alone, for the selected nodes.
void support_options(ToolState& tools, core::Model& model, const Selection& selection, MessagesLog& messages) {
    tool_hint_label(translate("tool-support-hint"));
    SupportPreset& preset = tools.support_preset;
    for (const PresetChoice& choice : preset_choices)
        if (selectable_label(translate(choice.label), preset.kind == choice.kind)) preset.kind = choice.kind;
    if (selectable_label(translate("tool-support-custom"), preset.kind == SupportPresetKind::custom))
        choose_custom(preset);
    // Tested after the rows above, so picking another preset removes the check boxes in the same
    // frame. They edit the preset's own custom flags in place.
    if (preset.kind == SupportPresetKind::custom) {
        check_box("Ux", preset.custom.ux);
        ImGui::SameLine();
        check_box("Uy", preset.custom.uy);
        ImGui::SameLine();
        check_box("Rz", preset.custom.rz);
    }
    // Members and other selected objects are filtered out, so a selection without nodes leaves the
    // button greyed with a count of 0.
    const std::vector<core::Id> nodes = selected_of_kind(selection, SelectionKind::node);
    const std::string caption =
        icon_text(Icon::check, translate_args("tool-apply-to-nodes", {{"count", count_argument(nodes.size())}}));
    if (styled_button(ButtonKind::Primary, !nodes.empty(), caption).clicked)
        apply_support_tool(tools, nodes, model, messages);
}

}  // namespace

// The font is pushed around the text because wrapping depends on the glyph size in force; the pop
// must match it, or later widgets would be drawn small too.
void tool_hint_label(std::string_view text) {
    ImGui::PushFont(ui_font(FontFace::proportional, small_text_px));
    styled_text(text, {.weak = true, .wrap = true});
    ImGui::PopFont();
}

void tool_panel(ToolState& tools, core::Model& model, Selection& selection, const core::DisplayUnits& units,
                MessagesLog& messages) {
    // Copied once, so heading and body agree for the whole frame. The value also indexes the icon
    // table, whose order must therefore match the enum; a new tool needs an icon there and a case
    // below.
    const Tool tool = tools.tool.tool;
    strong_text(icon_text(panel_tool_icons[static_cast<std::size_t>(tool)], tool_name(tool)));
    switch (tool) {
        case Tool::select: select_tool_options(tools, model, selection, messages); break;
        case Tool::node: node_tool_options(tools, model, units, messages); break;
        case Tool::member: member_tool_options(tools, model); break;
        case Tool::support: support_options(tools, model, selection, messages); break;
        case Tool::nodal_load: nodal_load_tool_panel(tools, model, selection, units, messages); break;
        case Tool::member_load: member_load_tool_panel(tools, model, selection, units, messages); break;
    }
}

}  // namespace quillbeam::gui
