#include "gui/src/app/stage_strip.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <array>
#include <string>

#include "gui/src/app/grid_origin_menu.hpp"
#include "gui/src/app/results_strip.hpp"
#include "gui/src/app/stages.hpp"
#include "gui/src/i18n/mod.hpp"
#include "gui/src/icons/icon.hpp"
#include "gui/src/tools/delete_edits.hpp"
#include "gui/src/tools/node_member_edits.hpp"
#include "gui/src/tools/support_tool_panel.hpp"
#include "gui/src/tools/tool_panel.hpp"
#include "gui/src/tools/tool_names.hpp"
#include "gui/src/tree/load_tool_form.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/drop_down.hpp"
#include "gui/src/widgets/flow_row.hpp"
#include "gui/src/widgets/number_entry.hpp"
#include "gui/src/widgets/toggles.hpp"
#include "gui/src/widgets/toolbar_buttons.hpp"
#include "gui/src/widgets/unit_field.hpp"

namespace quillbeam::gui {
namespace {

constexpr float profile_combo_width = 130.0f;  // px
constexpr float coordinate_field_width = 96.0f;  // px
constexpr float spacing_field_width = 90.0f;  // px
constexpr float coordinate_speed = 0.05f;  // per dragged pixel, in the display length unit
constexpr float grid_origin_menu_width = 170.0f;  // px, at least
constexpr float tool_options_width = 240.0f;      // px, at least

constexpr std::array<Icon, tool_count> tool_icons{Icon::mouse_pointer_2,   Icon::circle_dot,
                                                  Icon::spline,            Icon::triangle,
                                                  Icon::arrow_down_to_dot, Icon::arrow_down_wide_narrow};

struct StripTexts {
    std::array<std::string, tool_count> tool_captions;  // glyph, two spaces, name
    std::array<std::string, tool_count> tool_tooltips;
    std::string tools_3d, only_2d;
    std::string profile, no_profile, more_options;
    std::string grid_origin, grid_origin_changed, grid_origin_hint;  // the changed caption ends in "*"
    std::string add_node, delete_selected;
    std::string grid, grid_spacing, labels, snap_nodes, snap_grid;
    std::string labels_hint, snap_nodes_hint, snap_grid_hint;
};

StripTexts strip_texts() {
    StripTexts texts;
    for (std::size_t i = 0; i < tool_count; ++i) {
        const auto tool = static_cast<Tool>(i);
        texts.tool_captions[i] = icon_text(tool_icons[i], tool_name(tool)) + "##strip_tool";
        texts.tool_tooltips[i] = tool_tooltip(tool);
    }
    texts.tools_3d = translate("toolbar-tools-3d");
    texts.only_2d = translate("toolbar-2d-only");
    texts.profile = translate("tool-profile");
    texts.no_profile = translate("tool-no-profile");
    texts.more_options = translate("stage-more-options") + "##strip_tool_options";
    texts.grid_origin = translate("toolbar-grid-origin");
    texts.grid_origin_changed = texts.grid_origin + "*##strip_grid_origin";
    texts.grid_origin += "##strip_grid_origin";
    texts.grid_origin_hint = translate("toolbar-grid-origin-hint");
    texts.add_node = icon_text(Icon::plus, translate("tool-add-node")) + "##strip_add_node";
    texts.delete_selected = icon_text(Icon::trash_2, translate("tool-delete-selected")) + "##strip_delete";
    texts.grid = translate("toolbar-grid") + " (G)";
    texts.grid_spacing = translate("toolbar-grid-spacing");
    texts.labels = icon_glyph_text(Icon::tag) + "##strip_labels";
    texts.snap_nodes = icon_glyph_text(Icon::magnet) + icon_glyph_text(Icon::circle_dot) + "##strip_snap_nodes";
    texts.snap_grid = icon_glyph_text(Icon::magnet) + icon_glyph_text(Icon::grid_3x3) + "##strip_snap_grid";
    texts.labels_hint = translate("toolbar-labels");
    texts.snap_nodes_hint = translate("toolbar-snap-nodes");
    texts.snap_grid_hint = translate("toolbar-snap-grid");
    return texts;
}

const StripTexts& texts() { return per_language_texts<strip_texts>(); }

// The member profile of new members: none, or one of the model's profiles in id order.
void profile_choice(ToolState& tools, const core::Model& model) {
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(texts().profile.c_str());
    ImGui::SameLine();
    const auto chosen = tools.profile ? model.member_profiles.find(*tools.profile) : model.member_profiles.end();
    const bool exists = chosen != model.member_profiles.end();
    if (!combo_box("strip_member_profile", exists ? std::string_view(chosen->second.name) : texts().no_profile,
                   profile_combo_width))
        return;
    if (combo_entry(texts().no_profile + "##profile_none", !exists)) tools.profile.reset();
    for (const auto& [id, profile] : model.member_profiles) {
        ImGui::PushID(static_cast<int>(id));
        if (combo_entry(profile.name + "##profile", exists && chosen->first == id)) tools.profile = id;
        ImGui::PopID();
    }
    ImGui::EndCombo();
}

void node_options(const StageStripInput& input) {
    ToolState& tools = input.tools;
    const std::string_view suffix = length_suffix(input.units.length);
    const NumberFieldOptions options{.speed = coordinate_speed, .suffix = suffix, .width = coordinate_field_width};
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted("X");
    ImGui::SameLine();
    number_field("##strip_node_x", tools.node_x, options);
    ImGui::SameLine();
    ImGui::TextUnformatted("Y");
    ImGui::SameLine();
    number_field("##strip_node_y", tools.node_y, options);
    ImGui::SameLine();
    if (secondary_button(texts().add_node).clicked)
        add_node_from_tool(tools, input.model, input.units.length, input.messages);
}

void select_options(const StageStripInput& input) {
    if (styled_button(ButtonKind::Danger, !input.selection.items.empty(), texts().delete_selected).clicked)
        delete_selection(input.tools, input.model, input.selection, input.messages);
}

// The Member tool's profile, then the whole Tool panel in a drop-down.
void member_options(const StageStripInput& input) {
    profile_choice(input.tools, input.model);
    ImGui::SameLine();
    if (!drop_down_button(texts().more_options, "strip_tool_options", {}, tool_options_width)) return;
    tool_panel(input.tools, input.model, input.selection, input.units, input.messages);
    ImGui::EndPopup();
}

// The options of the active tool in the 2D view; false when the tool has none.
bool tool_options(const StageStripInput& input) {
    switch (input.tools.tool.tool) {
        case Tool::member: member_options(input); return true;
        case Tool::node: node_options(input); return true;
        case Tool::select: select_options(input); return true;
        default: return false;
    }
}

void disabled_tooltip(bool enabled, std::string_view normal, std::string_view greyed) {
    item_tooltip(enabled ? normal : greyed);
}

}  // namespace

SpacingLimits grid_spacing_limits(core::LengthUnit unit) {
    const double factor = core::unit_factor(unit);
    return {0.01 / factor, 100.0 / factor};
}

void add_node_from_tool(ToolState& tools, core::Model& model, core::LengthUnit unit, MessagesLog& messages) {
    const double factor = core::unit_factor(unit);
    const double x = tools.node_x * factor;
    const double y = tools.node_y * factor;
    const auto found = find_or_add_node(model, x, y);
    if (!found) {
        push_message(messages, node_not_added_message(found.error()), MessageSeverity::warning);
        return;
    }
    if (found->created)
        push_info(messages, node_added_message(found->id, x, y, unit));
    else
        push_info(messages, node_exists_message(found->id));
}

void grid_origin_control(CanvasState& canvas, core::LengthUnit unit, std::string_view disabled) {
    const bool enabled = (ImGui::GetItemFlags() & ImGuiItemFlags_Disabled) == 0;
    const bool marked = grid_origin_shifted(canvas.grid_origin) || canvas.picking_grid_origin;
    const std::string& caption = marked ? texts().grid_origin_changed : texts().grid_origin;
    if (!drop_down_button(caption, "strip_grid_origin_menu", enabled ? texts().grid_origin_hint : disabled,
                          grid_origin_menu_width))
        return;
    grid_origin_menu(canvas, unit);
    ImGui::EndPopup();
}

void tool_row(bool enabled, std::span<const Tool> tools, ToolState& state) {
    ImGui::BeginDisabled(!enabled);
    for (std::size_t i = 0; i < tools.size(); ++i) {
        const Tool tool = tools[i];
        const auto index = static_cast<std::size_t>(tool);
        if (i > 0) ImGui::SameLine();
        if (toggle_button(state.tool == tool, texts().tool_captions[index]).clicked && enabled && state.tool != tool)
            state.tool = tool;
        disabled_tooltip(enabled, texts().tool_tooltips[index], texts().tools_3d);
    }
    ImGui::EndDisabled();
}

void drawing_aids_row(bool enabled, CanvasState& canvas, core::LengthUnit unit, std::string_view disabled) {
    ImGui::BeginDisabled(!enabled);
    const SpacingLimits limits = grid_spacing_limits(unit);
    const double factor = core::unit_factor(unit);
    double shown = canvas.grid_spacing / factor;
    if (number_field("##strip_grid_spacing", shown,
                     {.speed = static_cast<float>(limits.min),
                      .min = limits.min,
                      .max = limits.max,
                      .suffix = length_suffix(unit),
                      .width = spacing_field_width})
            .changed &&
        enabled)
        canvas.grid_spacing = shown * factor;
    disabled_tooltip(enabled, texts().grid_spacing, disabled);
    ImGui::SameLine();
    grid_origin_control(canvas, unit, disabled);
    ImGui::SameLine();
    const bool any_labels = canvas.show_node_labels || canvas.show_member_labels;
    if (toggle_button(any_labels, texts().labels).clicked && enabled) toggle_all_labels(canvas);
    disabled_tooltip(enabled, texts().labels_hint, disabled);
    ImGui::SameLine();
    if (toggle_button(canvas.snap_to_nodes, texts().snap_nodes).clicked && enabled)
        canvas.snap_to_nodes = !canvas.snap_to_nodes;
    disabled_tooltip(enabled, texts().snap_nodes_hint, disabled);
    ImGui::SameLine();
    if (toggle_button(canvas.snap_to_grid, texts().snap_grid).clicked && enabled)
        canvas.snap_to_grid = !canvas.snap_to_grid;
    disabled_tooltip(enabled, texts().snap_grid_hint, disabled);
    ImGui::EndDisabled();
}

void geometry_panel(const StageStripInput& input) {
    const bool view_2d = !input.canvas.view3d_active;
    tool_row(view_2d, stage_tools(Stage::geometry), input.tools);
    row_separator();
    if (view_2d && tool_options(input)) row_separator();
    icon_toggle(input.canvas.show_grid, Icon::grid_3x3, texts().grid, "strip_grid");
    ImGui::SameLine();
    drawing_aids_row(view_2d, input.canvas, input.units.length, texts().only_2d);
}

void supports_panel(const StageStripInput& input) {
    tool_row(!input.canvas.view3d_active, stage_tools(Stage::supports), input.tools);
    row_separator();
    support_tool_panel(input.tools, input.canvas, input.model, input.selection, input.messages);
}

void loads_panel(const StageStripInput& input) {
    tool_row(!input.canvas.view3d_active, stage_tools(Stage::loads), input.tools);
    row_separator();
    loads_toggle(input.tools, input.canvas, input.model);
    load_tool_form(input.tools, input.canvas, input.model, input.selection, input.units, input.messages);
    load_case_tool_header(input.tools, input.canvas, input.model, input.messages);
}

ToolbarAction stage_strip(const StageStripInput& input) {
    switch (input.stage) {
        case Stage::geometry: geometry_panel(input); break;
        case Stage::supports: supports_panel(input); break;
        case Stage::loads: loads_panel(input); break;
        case Stage::results:
            if (results_panel(input.canvas, input.tools, input.model, input.status)) return ToolbarAction::solve;
            break;
    }
    return ToolbarAction::none;
}

}  // namespace quillbeam::gui
