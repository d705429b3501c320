/*
 * Lays out the panel of the current stage as a row of widgets and works out the greatest height
 * that panel can take. Drawing and measuring share the same item functions: each asks its
 * `StripFlow` for a place of a given width and goes on to the widget only when `item` returns
 * true. `stage_strip` passes a placing flow to `stage_items`, while `tallest_state` passes
 * measuring flows and varied copies of the tool settings. A widget added to a panel therefore has
 * to go through the flow, or the measured height will not include it. Edits go straight into the
 * referenced tool, canvas and model state, and only Solve is returned to the caller.
 */
#include "gui/src/app/stage_strip.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <variant>

#include "gui/src/app/grid_origin_menu.hpp"
#include "gui/src/app/results_strip.hpp"
#include "gui/src/app/stages.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/state/tool_names.hpp"
#include "gui/src/tools/delete_edits.hpp"
#include "gui/src/tools/load_template.hpp"
#include "gui/src/tools/node_member_edits.hpp"
#include "gui/src/tools/support_preset.hpp"
#include "gui/src/tools/support_tool_panel.hpp"
#include "gui/src/tree/load_tool_form.hpp"
#include "gui/src/tree/tool_panel.hpp"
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
constexpr float tool_options_width = 360.0f;      // px, the Tool panel (at least 240)

// Indexed by the numeric value of `Tool`, so the order here has to follow the enum; `strip_texts`
// pairs icon i with the name of tool i.
constexpr std::array<Icon, tool_count> tool_icons{Icon::mouse_pointer_2,   Icon::circle_dot,
                                                  Icon::spline,            Icon::triangle,
                                                  Icon::arrow_down_to_dot, Icon::arrow_down_wide_narrow};

// Ready-made strings for the widgets. Those with a "##" part are captions whose tail belongs to
// the ImGui id and is not displayed, which keeps buttons apart even where the visible part is just
// a glyph.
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

// Builds the whole set in the language current at the call; `texts` below is how the rest of the
// code reaches it.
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
    // Has to come before the id is appended to `grid_origin` on the next line. The other way round
    // the "*" would land behind the first "##", where it is not displayed, and both captions would
    // look the same.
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

// Handed out by reference, and `grid_origin_caption` passes such a reference on to its callers, so
// the set has to outlive the call that fetched it.
const StripTexts& texts() { return per_language_texts<strip_texts>(); }

// Passes both ends because a string_view need not end in a null character. CalcTextSize counts a
// "##" part as visible text unless told otherwise, so this suits plain labels, not captions with
// an id.
float label_width(std::string_view text) { return ImGui::CalcTextSize(text.data(), text.data() + text.size()).x; }

// A label followed by its field of `field_width` px, as one item of the row.
float labelled_width(std::string_view label, float field_width) {
    // The spacing is the gap that SameLine puts between label and field, so the width asked of the
    // flow matches what is then drawn.
    return label_width(label) + ImGui::GetStyle().ItemSpacing.x + field_width;
}

// The member profile of new members: none, or one of the model's profiles in id order.
void profile_choice(StripFlow& flow, ToolState& tools, const core::Model& model) {
    // Label and combo are claimed as one item, so a wrap cannot separate them.
    if (!flow.item(labelled_width(texts().profile, profile_combo_width))) return;
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(texts().profile.c_str());
    ImGui::SameLine();
    // The tool may hold the id of a profile that the model does not have. The lookup then gives
    // end(), the combo reads as no profile and the first entry is marked as chosen, while the
    // stored id stays until the user picks an entry.
    const auto chosen = tools.profile ? model.member_profiles.find(*tools.profile) : model.member_profiles.end();
    const bool exists = chosen != model.member_profiles.end();
    // The list is open only when this returns true, and EndCombo may be called only then, hence
    // the early return.
    if (!combo_box("strip_member_profile", exists ? std::string_view(chosen->second.name) : texts().no_profile,
                   profile_combo_width))
        return;
    if (combo_entry(texts().no_profile + "##profile_none", !exists)) tools.profile.reset();
    for (const auto& [id, profile] : model.member_profiles) {
        // Two profiles may share a name, which would give their entries the same ImGui id; the
        // profile's own id on the stack keeps them distinct.
        ImGui::PushID(static_cast<int>(id));
        if (combo_entry(profile.name + "##profile", exists && chosen->first == id)) tools.profile = id;
        ImGui::PopID();
    }
    ImGui::EndCombo();
}

// Edits `value` in place, in the display unit and without any conversion. The label is shown as
// plain text, and the field takes its identity from `id`.
void coordinate_field(StripFlow& flow, const char* label, const char* id, double& value,
                      const NumberFieldOptions& options) {
    if (!flow.item(labelled_width(label, coordinate_field_width))) return;
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(label);
    ImGui::SameLine();
    number_field(id, value, options);
}

// The typed coordinates stay in the display unit inside the tool settings; they become metres only
// in `add_node_from_tool`, which is why the unit goes along with the click.
void node_options(StripFlow& flow, const StageStripInput& input) {
    ToolState& tools = input.tools;
    const std::string_view suffix = length_suffix(input.units.length);
    const NumberFieldOptions options{.speed = coordinate_speed, .suffix = suffix, .width = coordinate_field_width};
    coordinate_field(flow, "X", "##strip_node_x", tools.node_x, options);
    coordinate_field(flow, "Y", "##strip_node_y", tools.node_y, options);
    // The order of the two conditions matters: the button is drawn only once the flow has given it
    // a place.
    if (flow.item(framed_width(texts().add_node.c_str())) && secondary_button(texts().add_node).clicked)
        add_node_from_tool(tools, input.model, input.units.length, input.messages);
}

// Offers the delete button, passing it whether anything is selected as its enabled state.
void select_options(StripFlow& flow, const StageStripInput& input) {
    if (flow.item(framed_width(texts().delete_selected.c_str())) &&
        styled_button(ButtonKind::Danger, !input.selection.items.empty(), texts().delete_selected).clicked)
        delete_selection(input.tools, input.model, input.selection, input.messages);
}

// The Member tool's profile, then the whole Tool panel in a drop-down.
void member_options(StripFlow& flow, const StageStripInput& input) {
    profile_choice(flow, input.tools, input.model);
    if (!flow.item(framed_width(texts().more_options.c_str()))) return;
    // True while the drop-down is open. EndPopup belongs to that case alone, so nothing may return
    // between here and the end of the function.
    if (!fixed_drop_down_button(texts().more_options, "strip_tool_options", tool_options_width)) return;
    tool_panel(input.tools, input.model, input.selection, input.units, input.messages);
    ImGui::EndPopup();
}

// The options of the active tool in the 2D view; false when the tool has none.
bool tool_options(StripFlow& flow, const StageStripInput& input) {
    // The result tells `geometry_items` whether to add a separator after the options, so a tool
    // without options does not leave two separators in a row.
    switch (input.tools.tool.tool) {
        case Tool::member: member_options(flow, input); return true;
        case Tool::node: node_options(flow, input); return true;
        case Tool::select: select_options(flow, input); return true;
        default: return false;
    }
}

// Call it right after the widget it describes, still inside the disabled block, as the rows below
// do.
void disabled_tooltip(bool enabled, std::string_view normal, std::string_view greyed) {
    item_tooltip(enabled ? normal : greyed);
}

// In the 3D view the tools are greyed and the tool's options are left out, since `tool_options` is
// reached only when `view_2d` holds.
void geometry_items(StripFlow& flow, const StageStripInput& input) {
    const bool view_2d = !input.canvas.view3d_active;
    tool_row(flow, view_2d, stage_tools(Stage::geometry), input.tools);
    flow.separator();
    if (view_2d && tool_options(flow, input)) flow.separator();
    // Drawn outside the blocks that grey the 2D controls, so the grid can be switched in either
    // view.
    if (flow.item(framed_width(icon_glyph_text(Icon::grid_3x3).c_str())))
        icon_toggle(input.canvas.show_grid, Icon::grid_3x3, texts().grid, "strip_grid");
    drawing_aids_row(flow, view_2d, input.canvas, input.units.length, texts().only_2d);
}

// The count is a parameter instead of being read from the selection, so that `tallest_state` can
// lay the panel out with none or with all of the model's nodes.
void supports_items(StripFlow& flow, const StageStripInput& input, std::size_t apply_count) {
    tool_row(flow, !input.canvas.view3d_active, stage_tools(Stage::supports), input.tools);
    flow.separator();
    support_tool_panel(flow, input.tools, input.canvas, input.model, input.selection, apply_count, input.messages);
}

// What the panels show beside the tool settings: the load form laid out as `form` (the Supports
// panel's Apply button naming its nodes), and Clear loads for `case_loads` loads.
struct PanelContent {
    LoadFormShown form;
    std::size_t case_loads = 0;
};

// The content as the placing pass shows it.
PanelContent placed_content(const StageStripInput& input) {
    // Loads are counted for the Loads stage alone; the other panels do not read the number, so
    // they get 0.
    const bool loads = input.stage == Stage::loads;
    return {.form = {.apply_counts = selected_counts(input.selection)},
            .case_loads = loads ? current_case_load_count(input.model, input.tools.load_case) : 0};
}

// The form and the load count come from `content`, not from the selection, so a measuring pass can
// show forms that are not on screen.
void loads_items(StripFlow& flow, const StageStripInput& input, const PanelContent& content) {
    tool_row(flow, !input.canvas.view3d_active, stage_tools(Stage::loads), input.tools);
    flow.separator();
    loads_toggle(flow, input.tools, input.canvas, input.model);
    load_tool_form(flow, input.tools, input.canvas, input.model, input.selection, content.form, input.units,
                   input.messages);
    load_case_tool_header(flow, input.tools, input.canvas, input.model, content.case_loads, input.messages);
}

// The panel of the current stage on `flow`, showing `content`; the Results panel's Solve.
ToolbarAction stage_items(StripFlow& flow, const StageStripInput& input, const PanelContent& content) {
    // Only the Results panel can yield an action. The other three apply their edits while they are
    // laid out and fall through to `none`.
    switch (input.stage) {
        case Stage::geometry: geometry_items(flow, input); break;
        case Stage::supports: supports_items(flow, input, content.form.apply_counts.nodes); break;
        case Stage::loads: loads_items(flow, input, content); break;
        case Stage::results:
            if (results_panel(flow, input.canvas, input.tools, input.model, input.status)) return ToolbarAction::solve;
            break;
    }
    return ToolbarAction::none;
}

// The presets that `tallest_state` tries in the Supports stage. A kind left out of this list would
// not be measured, and the strip could then be too low for it.
constexpr std::array<SupportPresetKind, 6> support_preset_kinds{
    SupportPresetKind::fixed,    SupportPresetKind::pinned, SupportPresetKind::roller_x,
    SupportPresetKind::roller_y, SupportPresetKind::custom, SupportPresetKind::remove};

// The tallest of the states of the strip in `width` px: each of the stage's tools; with the
// Member load tool each kind in global and in local axes; each support preset; each of them
// with its direction rows as they are and showing their components, and with its Apply button
// left out and naming every node or member. Each is measured on a copy of the tool settings
// (measuring puts projected axes back to global for a point load); the selection is left as
// it is.
float tallest_state(const StageStripInput& input, float width) {
    const ToolState& tools = input.tools;
    // `state` below refers to this copy, so assigning to it changes what the panels see without
    // building a new input. Canvas, model and selection are still the caller's own.
    ToolState shown_tools = tools;
    const StageStripInput state{shown_tools, input.canvas,   input.model, input.selection,
                                input.units, input.messages, input.stage, input.status};
    // Only these two stages have content that depends on the apply counts or on the component
    // form.
    const bool varies = input.stage == Stage::supports || input.stage == Stage::loads;
    // The most that an Apply button could name, whatever the selection is.
    const SelectedCounts every{input.model.nodes.size(), input.model.members.size()};
    PanelContent content = placed_content(input);
    float tallest = 0.0f;
    // Lays the panel out for one group of settings and keeps the greatest height. Supports and
    // Loads take four passes: two counts times magnitude or components. The other stages need only
    // the first of them; with an empty model `every` is zero too, so that same layout is simply
    // measured twice.
    const auto measure = [&](const ToolState& settings) {
        for (const SelectedCounts apply_counts : {SelectedCounts{}, every})
            for (const bool as_components : {false, true}) {
                if (!varies && (as_components || apply_counts.nodes + apply_counts.members > 0)) continue;
                // Copied afresh for each pass, because laying out a panel can write to the tool
                // settings and one pass must not affect the next.
                shown_tools = settings;
                content.form = {apply_counts, as_components};
                // A new flow each time, so that its height covers this pass alone.
                StripFlow flow = StripFlow::measuring(width);
                (void)stage_items(flow, state, content);
                tallest = std::max(tallest, flow.height());
            }
    };
    // Results offers no tools, so the loop below would run zero times and leave the height at 0;
    // its panel is measured once with the settings as they are.
    if (stage_tools(input.stage).empty()) measure(tools);
    // Starts each tool from the caller's settings, so changes made for one tool do not carry over
    // to the next.
    for (const Tool tool : stage_tools(input.stage)) {
        ToolState settings = tools;
        if (tool != tools.tool.tool) settings.tool = tool;  // the active Member tool keeps its start
        if (tool == Tool::member_load) {
            const int current = form_index(tools.member_load);
            // Taken from the variant itself, so a load kind added there is measured without a
            // change here.
            constexpr int kinds = static_cast<int>(std::variant_size_v<core::MemberLoadKind>);
            for (int kind = 0; kind < kinds; ++kind)
                for (const auto axes : {core::CoordinateSystem::global, core::CoordinateSystem::local}) {
                    // The current kind keeps the values the user entered; the others are made from
                    // them by `member_load_of_kind`. Each kind is measured in two axis systems
                    // with four passes each, so eight layouts.
                    settings.member_load = kind == current ? tools.member_load
                                                           : member_load_of_kind(tools.member_load, kind,
                                                                                 tools.reference_length);
                    settings.load_axes = axes;
                    measure(settings);
                }
        } else if (input.stage == Stage::supports) {
            // Runs for both tools of the stage, Select and Support. With six presets and four
            // passes each that makes 48 layouts, a cost that `kept_stage_strip_height` avoids
            // while its key stays the same.
            for (const SupportPresetKind kind : support_preset_kinds) {
                // Put back before each preset, since `choose_custom` works on the whole preset and
                // its changes would otherwise reach the kinds after it.
                settings.support_preset = tools.support_preset;
                if (kind == SupportPresetKind::custom)
                    choose_custom(settings.support_preset);
                else
                    settings.support_preset.kind = kind;
                measure(settings);
            }
        } else {
            measure(settings);
        }
    }
    return tallest;
}

}  // namespace

// The factor is the number of metres in one unit, so dividing turns metres into the unit. With a
// factor of 0.001 the limits become 10 and 100000.
SpacingLimits grid_spacing_limits(core::LengthUnit unit) {
    const double factor = core::unit_factor(unit);
    return {0.01 / factor, 100.0 / factor};
}

// Multiplying by the factor gives metres: 2500 typed in a unit of 0.001 m becomes x = 2.5. Each
// outcome leaves one message: a warning with the reason on failure, otherwise a note that says
// whether the node is new or was already there.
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
    // The greyed state is read from ImGui's item flags, so `disabled` is only the text to show and
    // does not itself disable anything.
    const bool enabled = (ImGui::GetItemFlags() & ImGuiItemFlags_Disabled) == 0;
    // The menu has a fixed name of its own, separate from the caption, whose text changes when the
    // "*" comes or goes. The body and EndPopup run only while it is open.
    if (!drop_down_button(grid_origin_caption(canvas), "strip_grid_origin_menu",
                          enabled ? texts().grid_origin_hint : disabled, grid_origin_menu_width))
        return;
    grid_origin_menu(canvas, unit);
    ImGui::EndPopup();
}

// A waiting pick counts as a change even while the origin is still unshifted. Callers size the
// button from this same string, so the extra "*" is included in the width.
const std::string& grid_origin_caption(const CanvasState& canvas) {
    const bool marked = grid_origin_shifted(canvas.grid_origin) || canvas.picking_grid_origin;
    return marked ? texts().grid_origin_changed : texts().grid_origin;
}

// Works on any list of tools, using the enum value as the index into the captions and tooltips.
void tool_row(StripFlow& flow, bool enabled, std::span<const Tool> tools, ToolState& state) {
    ImGui::BeginDisabled(!enabled);
    for (const Tool tool : tools) {
        const auto index = static_cast<std::size_t>(tool);
        if (!flow.item(framed_width(texts().tool_captions[index].c_str()))) continue;
        // A click on the active tool is ignored: assigning it again would put it back to its
        // initial state and lose a member already begun.
        if (toggle_button(state.tool == tool, texts().tool_captions[index]).clicked && enabled && state.tool != tool)
            state.tool = tool;
        disabled_tooltip(enabled, texts().tool_tooltips[index], texts().tools_3d);
    }
    ImGui::EndDisabled();
}

// For callers without a flow of their own; the row is then placed on its own flow.
void tool_row(bool enabled, std::span<const Tool> tools, ToolState& state) {
    StripFlow flow = StripFlow::placing();
    tool_row(flow, enabled, tools, state);
}

// Each control checks `enabled` as well as being greyed, so no canvas value changes while the row
// is off. There is no early return, which keeps BeginDisabled and EndDisabled paired.
void drawing_aids_row(StripFlow& flow, bool enabled, CanvasState& canvas, core::LengthUnit unit,
                      std::string_view disabled) {
    ImGui::BeginDisabled(!enabled);
    if (flow.item(spacing_field_width)) {
        const SpacingLimits limits = grid_spacing_limits(unit);
        const double factor = core::unit_factor(unit);
        // The canvas keeps the spacing in metres and the field edits a converted copy. It is
        // written back only on a change, so showing it in another unit does not alter the stored
        // value through rounding.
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
    }
    if (flow.item(framed_width(grid_origin_caption(canvas).c_str()))) grid_origin_control(canvas, unit, disabled);
    // The button appears pressed as soon as either kind of label is shown, though a click goes to
    // `toggle_all_labels`, which handles both together.
    const bool any_labels = canvas.show_node_labels || canvas.show_member_labels;
    if (flow.item(framed_width(texts().labels.c_str()))) {
        if (toggle_button(any_labels, texts().labels).clicked && enabled) toggle_all_labels(canvas);
        disabled_tooltip(enabled, texts().labels_hint, disabled);
    }
    if (flow.item(framed_width(texts().snap_nodes.c_str()))) {
        if (toggle_button(canvas.snap_to_nodes, texts().snap_nodes).clicked && enabled)
            canvas.snap_to_nodes = !canvas.snap_to_nodes;
        disabled_tooltip(enabled, texts().snap_nodes_hint, disabled);
    }
    if (flow.item(framed_width(texts().snap_grid.c_str()))) {
        if (toggle_button(canvas.snap_to_grid, texts().snap_grid).clicked && enabled)
            canvas.snap_to_grid = !canvas.snap_to_grid;
        disabled_tooltip(enabled, texts().snap_grid_hint, disabled);
    }
    ImGui::EndDisabled();
}

void drawing_aids_row(bool enabled, CanvasState& canvas, core::LengthUnit unit, std::string_view disabled) {
    StripFlow flow = StripFlow::placing();
    drawing_aids_row(flow, enabled, canvas, unit, disabled);
}

void geometry_panel(const StageStripInput& input) {
    StripFlow flow = StripFlow::placing();
    geometry_items(flow, input);
}

void supports_panel(const StageStripInput& input) {
    StripFlow flow = StripFlow::placing();
    supports_items(flow, input, selected_counts(input.selection).nodes);
}

void loads_panel(const StageStripInput& input) {
    StripFlow flow = StripFlow::placing();
    loads_items(flow, input, placed_content(input));
}

// ImGui derives a top-level window's id from the hash of its name. Overriding the id stack with
// that hash gives the measured widgets the same ids as in the strip, even though this runs outside
// its window.
float stage_strip_height(const StageStripInput& input, float width) {
    // The widgets' memory is read under the ids the strip's window gives them.
    ImGui::PushOverrideID(ImHashStr(stage_strip_window));
    const float height = tallest_state(input, width);
    ImGui::PopID();
    return height;
}

float kept_stage_strip_height(KeptStripHeight& kept, const StageStripInput& input, float width,
                              std::uint64_t document) {
    const ImGuiStyle& style = ImGui::GetStyle();
    // The modes the key holds and the measure read the widgets' memory under the strip's ids.
    ImGui::PushOverrideID(ImHashStr(stage_strip_window));
    // The selection is not part of the key, because the measure replaces its counts with none and
    // all. Any other input that comes to affect the layout has to be added here, or an outdated
    // height would be returned.
    const KeptStripHeight::Key key{
        .stage = input.stage,
        .width = width,
        .font = ImGui::GetFont(),
        .sizes = {ImGui::GetFontSize(), style.FramePadding.x, style.FramePadding.y, style.ItemSpacing.x,
                  style.ItemSpacing.y},
        .language = i18n_state().language,
        .document = document,
        .revision = input.model.revision,
        .tools = input.tools,
        .load_modes = load_form_modes(),
        .units = input.units,
        .view3d = input.canvas.view3d_active,
        .grid_origin_marked = grid_origin_shifted(input.canvas.grid_origin) || input.canvas.picking_grid_origin,
        .status = input.status,
    };
    // An empty `kept.key` differs from any key, so the first call always measures.
    if (kept.key != key) {
        kept.height = tallest_state(input, width);
        kept.key = key;
    }
    // Reached on both paths, so the id pushed above is removed whether or not the height was
    // measured again.
    ImGui::PopID();
    return kept.height;
}

// Draws with the real selection counts, whereas the height was measured for the tallest case, so
// the rows may fill less than the strip.
ToolbarAction stage_strip(const StageStripInput& input) {
    StripFlow flow = StripFlow::placing();
    return stage_items(flow, input, placed_content(input));
}

}  // namespace quillbeam::gui
