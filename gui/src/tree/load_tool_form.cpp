/*
 * Lays out the controls of the load tools as items of a strip and applies them to the model. A
 * control first asks the `StripFlow` for room by its width and is drawn only when the answer is
 * true, so one piece of code serves both measuring and placing. The values edited live in
 * `ToolState` as the template for the next load; placing, applying and clearing then change the
 * model. The current case is resolved afresh from the stored id wherever it is needed. Overloads
 * without a flow create a placing one and pass it on.
 */
#include "gui/src/tree/load_tool_form.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/src/model/edit.hpp"
#include "gui/src/foundation/i18n/cached.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/state/editing.hpp"
#include "gui/src/tools/apply_caption.hpp"
#include "gui/src/tools/load_direction.hpp"
#include "gui/src/tools/load_placement.hpp"
#include "gui/src/tools/load_template.hpp"
#include "gui/src/tools/message_count.hpp"
#include "gui/src/tree/load_tool_panels.hpp"
#include "gui/src/tree/tool_panel.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/drop_down.hpp"
#include "gui/src/widgets/lazy_tooltip.hpp"
#include "gui/src/widgets/number_entry.hpp"
#include "gui/src/widgets/response.hpp"
#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/toggles.hpp"
#include "gui/src/widgets/ui_memory.hpp"
#include "gui/src/widgets/unit_field.hpp"

namespace quillbeam::gui {
namespace {

// Indexed by load kind: the picker's tile number is compared with `form_index` and handed to
// `member_load_of_kind`, so the order here must agree with both.
constexpr std::array<const char*, 6> kind_hints{"member-load-uniform", "member-load-partial", "member-load-linear",
                                                "member-load-force",   "member-load-moment",  "member-load-thermal"};

// The names under which the direction rows remember their choices.
constexpr std::string_view nodal_row = "nodal", udl_row = "member_udl", force_row = "member_force";

constexpr const char* nodal_options_id = "nodal_load_options";
constexpr const char* member_options_id = "member_load_options";

constexpr float strip_field_width = 96.0f;  // px, the number fields and the axes combo
constexpr float temperature_field_width = 72.0f;  // px
const ImVec2 kind_tile_size(30.0f, 24.0f);  // px
constexpr float case_picker_min_width = 120.0f, case_picker_max_width = 220.0f;  // px
constexpr float load_options_width = 360.0f;  // px: the Tool panel of a load tool

// The end is passed because a `string_view` need not be null-terminated.
float strip_label_width(std::string_view text) { return ImGui::CalcTextSize(text.data(), text.data() + text.size()).x; }

// A label and its field of `field_width` px, as one item of the strip.
float labelled_item_width(std::string_view label, float field_width) {
    // Must match what the entries draw: the label, one item spacing from `SameLine`, then the
    // field. A label of 20 px with a spacing of 8 and a field of 96 asks for 124.
    return strip_label_width(label) + ImGui::GetStyle().ItemSpacing.x + field_width;
}

// `line` replaced by case_line(load_case).
void write_case_line(std::string& line, const core::LoadCase& load_case) {
    // Case 2 named "Snow" gives "2  Snow", with two spaces between.
    line = std::to_string(load_case.id);
    line += "  ";
    line += load_case.name;
}

std::string case_line(const core::LoadCase& load_case) {
    std::string line;
    write_case_line(line, load_case);
    return line;
}

// "Apply to selected …" when there is something to apply to; true on a click.
bool apply_to_targets_button(StripFlow& flow, ApplyTargets targets, std::size_t count) {
    // False can mean no targets, an item the flow refused, or no click. The callers place loads
    // only on true, so a refused item never changes the model.
    if (count == 0) return false;
    const std::string& caption = apply_to_selected_caption(targets, count);
    if (!flow.item(framed_width(caption.c_str()))) return false;
    return styled_button(ButtonKind::Secondary, true, caption).clicked;
}

void moment_entry(StripFlow& flow, double& mz, core::MomentUnit unit) {
    if (!flow.item(labelled_item_width("Mz", strip_field_width))) return;
    const std::string& hint = translate_cached("load-moment-sign-hint");
    // Lowers the label to the text line of the framed field beside it, and so has to come before
    // the label.
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted("Mz");
    // Given once after the label and once after the field, so that pointing at either one shows
    // the sign hint.
    item_tooltip(hint);
    ImGui::SameLine();
    ImGui::SetNextItemWidth(strip_field_width);
    unit_field("##mz", mz, unit, 2);
    item_tooltip(hint);
}

// A temperature drag in kelvin (the same step as °C), any finite number, shown with at most
// one decimal ("30 °C", "12.5 °C").
void temperature_entry(StripFlow& flow, const char* label, double& value) {
    if (!flow.item(labelled_item_width(label, temperature_field_width))) return;
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(label);
    ImGui::SameLine();
    // ImGui hides what follows "##" but still uses it for the id, so the two temperature fields
    // differ although their labels are drawn separately.
    const std::string id = std::string("##") + label;
    number_field(id, value, {.speed = 1.0f,
                             .decimals = 1,
                             .suffix = " \u00b0C",
                             .formatter = at_most_decimals_text,
                             .width = temperature_field_width});
}

// The axes combo is as wide as its longest choice, so that none is cut.
float axes_combo_width(bool offer_projected) {
    float widest = 0.0f;
    // The projected choice counts only when it is offered; otherwise its text could widen a combo
    // whose list does not contain it.
    for (const core::CoordinateSystem axes : offered_load_axes)
        if (axes != core::CoordinateSystem::global_projected || offer_projected)
            widest = std::max(widest, strip_label_width(translate_cached(load_axes_text(axes))));
    return combo_width(widest);
}

void axes_combo(StripFlow& flow, ToolState& tools) {
    const bool offer_projected = is_distributed(tools.member_load);
    // Projected axes go with distributed loads only. After a change from a uniform load to a
    // concentrated force they fall back to global here, before the width is asked for, so the
    // closed combo does not show a choice its list lacks.
    if (!offer_projected && tools.load_axes == core::CoordinateSystem::global_projected)
        tools.load_axes = core::CoordinateSystem::global;
    const float width = axes_combo_width(offer_projected);
    if (!flow.item(width)) return;
    // ImGui wants `EndCombo` only for a combo that is open, hence the return on false.
    if (!combo_box("stage_load_axes", translate_cached(load_axes_text(tools.load_axes)), width)) return;
    for (const core::CoordinateSystem axes : offered_load_axes) {
        if (axes == core::CoordinateSystem::global_projected && !offer_projected) continue;
        if (combo_entry(translate_cached(load_axes_text(axes)), tools.load_axes == axes)) tools.load_axes = axes;
        if (axes == core::CoordinateSystem::global_projected) item_tooltip(translate("tool-load-projected-hint"));
    }
    ImGui::EndCombo();
}

void member_values(StripFlow& flow, ToolState& tools, const core::DisplayUnits& units, bool as_components) {
    // The same value goes to the width and to the drawing of each direction row; if they differed,
    // the row would fill more or less room than it asked for. `as_components` enters the width
    // alone.
    const bool offered = tools.load_axes != core::CoordinateSystem::local;
    std::visit(
        [&](auto& load) {
            using Kind = std::decay_t<decltype(load)>;
            // The branch is chosen at compile time because the kinds have different fields:
            // `load.qx` would not compile for a moment load. Uniform and partial loads share one
            // row name, so a choice remembered for one also holds for the other.
            if constexpr (std::is_same_v<Kind, core::UniformLoad> || std::is_same_v<Kind, core::PartialUniformLoad>) {
                if (flow.item(
                        load_direction_row_width(udl_row, "qx", "qy", "q", load.qx, load.qy, offered, as_components)))
                    load_direction_row(udl_row, "qx", "qy", "q", load.qx, load.qy, units.distributed_load, offered);
            } else if constexpr (std::is_same_v<Kind, core::LinearlyVaryingLoad>) {
                if (flow.item(load_direction_pair_row_width(load.qx_start, load.qy_start, load.qx_end, load.qy_end,
                                                            offered)))
                    load_direction_pair_row("member_varying", load.qx_start, load.qy_start, load.qx_end,
                                            load.qy_end, units.distributed_load, offered);
            } else if constexpr (std::is_same_v<Kind, core::ConcentratedForceLoad>) {
                if (flow.item(
                        load_direction_row_width(force_row, "Fx", "Fy", "F", load.fx, load.fy, offered, as_components)))
                    load_direction_row(force_row, "Fx", "Fy", "F", load.fx, load.fy, units.force, offered);
            } else if constexpr (std::is_same_v<Kind, core::ConcentratedMomentLoad>) {
                moment_entry(flow, load.mz, units.moment);
            } else {
                // The last branch takes any kind not named above, which is the thermal load. A new
                // kind without these two fields would fail to compile here instead of going
                // unnoticed.
                temperature_entry(flow, "\u0394T", load.delta_t_uniform);
                temperature_entry(flow, "\u0394Tg", load.delta_t_gradient);
            }
        },
        tools.member_load);
}

struct FormTexts {
    std::string nodal_options, member_options;  // "Options…" with the drop-down's id
    std::string loads;                          // the Loads toggle's glyph and label
    std::string clear_loads;                    // the glyph alone, with the button's id
};

// The values must follow the field order of `FormTexts`: all four are strings, so a swapped pair
// would still compile. The part after "##" is not shown, and gives each of these captions its own
// id.
FormTexts form_texts() {
    const std::string options = translate("stage-more-options");
    return {options + "##" + nodal_options_id, options + "##" + member_options_id,
            icon_text(Icon::arrow_down_to_line, translate("toolbar-loads")),
            icon_glyph_text(Icon::trash_2) + "##clear_loads"};
}

const FormTexts& texts() { return per_language_texts<form_texts>(); }

// Options…: the Tool panel of the active tool in a pop-up, with its heading and the full form.
void load_options(StripFlow& flow, ToolState& tools, core::Model& model, Selection& selection,
                  const core::DisplayUnits& units, MessagesLog& messages, const char* id) {
    // The ids are compared as pointers, so callers must pass one of the two constants and not an
    // equal string of their own; anything but the nodal constant gets the member caption.
    const std::string& caption = id == nodal_options_id ? texts().nodal_options : texts().member_options;
    if (!flow.item(framed_width(caption.c_str()))) return;
    if (!fixed_drop_down_button(caption, id, load_options_width)) return;
    // The panel works on the same `ToolState` as the strip, so a value changed in one shows in the
    // other.
    tool_panel(tools, model, selection, units, messages);
    ImGui::EndPopup();
}

}  // namespace

// Shows the effective case but writes `load_case` only on a pick, so drawing the picker never
// turns the fallback case into a stored choice.
void current_case_picker(std::string_view id_salt, std::optional<core::Id>& load_case, const core::Model& model) {
    const std::optional<core::Id> current = load_case_for_new_load(model, load_case);
    // The closed combo's text and id, in buffers that keep their storage (interface thread only).
    static std::string shown;
    // Both buffers are shared by all pickers and are therefore filled again on each call before
    // they are used.
    static std::string id;
    if (current)
        write_case_line(shown, model.load_cases.at(*current));
    else
        shown.assign(translate_cached("load-cases-none"));
    id.assign(id_salt);
    if (!combo_box(id, shown)) return;
    for (const auto& [case_id, load_case_record] : model.load_cases) {
        // Case names are free text, and ImGui takes "###" in a label as the start of its id; the
        // scope keeps two such entries apart.
        const IdScope scope(case_id);
        if (ImGui::Selectable(case_line(load_case_record).c_str(), case_id == current)) load_case = case_id;
    }
    ImGui::EndCombo();
}

// Measures the same line that the closed picker shows and keeps the result within the two limits:
// a combo of 90 px becomes 120, one of 180 stays, one of 300 becomes 220 and its text is cut.
float case_picker_width(std::optional<core::Id> load_case, const core::Model& model) {
    const std::optional<core::Id> current = load_case_for_new_load(model, load_case);
    // case_line's text, in a buffer that keeps its storage (interface thread only).
    thread_local std::string line;
    float text = 0.0f;
    if (current) {
        write_case_line(line, model.load_cases.at(*current));
        text = strip_label_width(line);
    }
    return std::clamp(combo_width(text), case_picker_min_width, case_picker_max_width);
}

void loads_toggle(StripFlow& flow, ToolState& tools, CanvasState& canvas, const core::Model& model) {
    const std::string& label = texts().loads;
    // The toggle and the picker ask for room separately: a refused toggle does not end the
    // function, so the picker still gets its turn.
    if (flow.item(framed_width(label.c_str()))) {
        if (toggle_button(canvas.show_loads, label).clicked) canvas.show_loads = !canvas.show_loads;
        item_tooltip(translate_cached("toolbar-loads-hint"));
    }
    if (model.load_cases.empty()) return;
    // One width serves the request and the combo itself, so the combo fills just the room it was
    // given.
    const float width = case_picker_width(tools.load_case, model);
    if (!flow.item(width)) return;
    ImGui::SetNextItemWidth(width);
    current_case_picker("stage_load_case", tools.load_case, model);
}

void loads_toggle(ToolState& tools, CanvasState& canvas, const core::Model& model) {
    StripFlow flow = StripFlow::placing();
    loads_toggle(flow, tools, canvas, model);
}

// Returns ids, so that the caller can remove the loads one by one while the model's maps change.
// Without a current case the filter is off and every load is taken.
CaseLoads current_case_loads(const core::Model& model, std::optional<core::Id> load_case) {
    const std::optional<core::Id> current = load_case_for_new_load(model, load_case);
    CaseLoads loads;
    for (const auto& [id, load] : model.nodal_loads)
        if (!current || load.load_case_id == *current) loads.nodal.push_back(id);
    for (const auto& [id, load] : model.member_loads)
        if (!current || load.load_case_id == *current) loads.member.push_back(id);
    return loads;
}

// Counts by the same rule as `current_case_loads`, without building the lists: with loads in cases
// 1, 1 and 2 and case 1 current it gives 2. The two must agree, since the count decides whether
// the clear button appears and what its tooltip announces, and the lists decide what is removed.
std::size_t current_case_load_count(const core::Model& model, std::optional<core::Id> load_case) {
    const std::optional<core::Id> current = load_case_for_new_load(model, load_case);
    std::size_t count = 0;
    for (const auto& [id, load] : model.nodal_loads) count += !current || load.load_case_id == *current;
    for (const auto& [id, load] : model.member_loads) count += !current || load.load_case_id == *current;
    return count;
}

void load_case_tool_header(StripFlow& flow, ToolState& tools, const CanvasState& canvas, core::Model& model,
                           std::size_t count, MessagesLog& messages) {
    // Tested before the separator, so that a case without loads or the 3D view leaves no lone
    // separator in the strip.
    if (count == 0 || canvas.view3d_active) return;
    flow.separator();
    const std::string& caption = texts().clear_loads;
    if (!flow.item(framed_width(caption.c_str()))) return;
    const std::optional<core::Id> current = load_case_for_new_load(model, tools.load_case);
    const auto case_text = [&] { return current ? model.load_cases.at(*current).name : translate("load-cases-title"); };
    const bool clicked = styled_button(ButtonKind::Danger, true, caption).clicked;
    // Comes before the click is acted on, so the tooltip follows its button directly and names the
    // case and count as they were before the removal.
    lazy_tooltip([&] {
        return translate("load-clear-case") + "\n" +
               translate_args("load-clear-case-hint", {{"count", count_argument(count)}, {"case", case_text()}});
    });
    if (!clicked) return;
    // The ids are gathered only on a click. The message then reports the removals the model
    // accepted, which need not equal `count`, and stays away when there were none.
    const CaseLoads loads = current_case_loads(model, tools.load_case);
    std::size_t removed = 0;
    for (const core::Id id : loads.nodal) removed += core::remove_nodal_load(model, id).has_value();
    for (const core::Id id : loads.member) removed += core::remove_member_load(model, id).has_value();
    if (removed > 0) push_info(messages, translate_args("load-cleared-log", {{"count", count_argument(removed)}}));
}

void load_case_tool_header(ToolState& tools, const CanvasState& canvas, core::Model& model, MessagesLog& messages) {
    StripFlow flow = StripFlow::placing();
    load_case_tool_header(flow, tools, canvas, model, current_case_load_count(model, tools.load_case), messages);
}

std::optional<int> member_load_kind_picker(StripFlow& flow, int index) {
    std::optional<int> clicked;
    for (int kind = 0; kind < static_cast<int>(kind_hints.size()); ++kind) {
        // A refused tile is skipped but the loop goes on, so a measuring pass still hears the size
        // of every tile.
        if (!flow.item(kind_tile_size.x, kind_tile_size.y)) continue;
        if (load_kind_tile(kind == index, kind_tile_size, kind, kind_hints[kind]).clicked) clicked = kind;
        item_tooltip(translate_cached(kind_hints[kind]));
    }
    return clicked;
}

std::optional<int> member_load_kind_picker(int index) {
    StripFlow flow = StripFlow::placing();
    return member_load_kind_picker(flow, index);
}

void load_case_row(ToolState& tools, const core::Model& model) {
    // With no case there is nothing to pick, so a hint takes the place of the label and picker.
    // Otherwise a pick is written to `tools.load_case`, the same value the strip's picker shows.
    if (model.load_cases.empty()) {
        tool_hint_label(translate("tool-no-load-case-hint"));
        return;
    }
    ImGui::TextUnformatted(translate("tool-load-case").c_str());
    ImGui::SameLine();
    current_case_picker("tool_load_case", tools.load_case, model);
}

LoadFormModes load_form_modes() {
    // The linearly varying row remembers under its own name and is not among these; its width
    // takes no `as_components` flag either.
    return {load_direction_memory(nodal_row), load_direction_memory(udl_row), load_direction_memory(force_row)};
}

void load_tool_form(StripFlow& flow, ToolState& tools, const CanvasState& canvas, core::Model& model,
                    Selection& selection, const LoadFormShown& shown, const core::DisplayUnits& units,
                    MessagesLog& messages) {
    const Tool tool = tools.tool.tool;
    if ((tool != Tool::nodal_load && tool != Tool::member_load) || canvas.view3d_active) return;
    flow.separator();
    if (tool == Tool::nodal_load) {
        // A nodal load has no axes choice, so the flag that depends on the axes for member loads
        // is simply true here.
        if (flow.item(load_direction_row_width(nodal_row, "Fx", "Fy", "F", tools.nodal_fx, tools.nodal_fy, true,
                                               shown.as_components)))
            load_direction_row(nodal_row, "Fx", "Fy", "F", tools.nodal_fx, tools.nodal_fy, units.force, true);
        moment_entry(flow, tools.nodal_mz, units.moment);
        // The Tool panel of the tool: the load case, the force input mode and F with its angle.
        load_options(flow, tools, model, selection, units, messages, nodal_options_id);
        // The count only decides whether the button appears and what it says; on a click the
        // targets are read from the selection itself.
        if (apply_to_targets_button(flow, ApplyTargets::nodes, shown.apply_counts.nodes))
            place_nodal_loads(tools, selected_of_kind(selection, SelectionKind::node), model, messages);
        return;
    }
    // The template follows the selected member while the tool's form is drawn, not while the
    // strip is measured with each of its tools.
    const double length =
        flow.placing_items() ? follow_reference_length(tools, model, selection) : tools.reference_length;
    // Picking tile 3 while tile 0 is current turns the uniform template into a concentrated force;
    // picking the current tile again changes nothing, so the entered values stay. This runs before
    // the axes and values, which are then drawn for the new kind in the same frame.
    if (const auto picked = member_load_kind_picker(flow, form_index(tools.member_load));
        picked && *picked != form_index(tools.member_load))
        tools.member_load = member_load_of_kind(tools.member_load, *picked, length);
    flow.separator();
    // The axes come before the values because the combo may change `load_axes`, which
    // `member_values` reads. A thermal load has no axes to choose.
    if (!std::holds_alternative<core::ThermalLoad>(tools.member_load)) axes_combo(flow, tools);
    member_values(flow, tools, units, shown.as_components);
    // The Tool panel of the tool in a pop-up, with its heading: positions and the kind's every
    // value.
    load_options(flow, tools, model, selection, units, messages, member_options_id);
    if (apply_to_targets_button(flow, ApplyTargets::members, shown.apply_counts.members))
        place_member_loads(tools, selected_of_kind(selection, SelectionKind::member), std::nullopt, model, messages);
}

void load_tool_form(ToolState& tools, const CanvasState& canvas, core::Model& model, Selection& selection,
                    const core::DisplayUnits& units, MessagesLog& messages) {
    StripFlow flow = StripFlow::placing();
    // `as_components` keeps its default here; the form uses it only for the widths it asks of the
    // flow.
    const LoadFormShown shown{.apply_counts = selected_counts(selection)};
    load_tool_form(flow, tools, canvas, model, selection, shown, units, messages);
}

}  // namespace quillbeam::gui
