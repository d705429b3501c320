/*
 * Draws the inspector for one node and applies its edits in the same frame. Each frame starts from
 * the model: label, coordinates and support are copied into a NodeWork, the widgets change that
 * copy and set flags, and the flags decide what is written back. Label and position are written
 * right after their section; the support is written once, after both the support and the springs
 * sections. Settlements, loads and the grid origin bypass NodeWork and are written where they are
 * drawn. Coordinates and stiffnesses are shown in display units and converted back before they are
 * stored.
 */
#include "gui/src/panels/node_properties.hpp"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "core/src/model/edit.hpp"
#include "core/src/model/queries.hpp"
#include "core/src/text/unicode.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/foundation/i18n/cached.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/panels/joint_row.hpp"
#include "gui/src/panels/node_edits.hpp"
#include "gui/src/panels/node_loads_editor.hpp"
#include "gui/src/state/object_labels.hpp"
#include "gui/src/tools/load_placement.hpp"
#include "gui/src/tools/support_edits.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/default_open.hpp"
#include "gui/src/widgets/form_grid.hpp"
#include "gui/src/widgets/number_entry.hpp"
#include "gui/src/widgets/rows.hpp"
#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/toggles.hpp"
#include "gui/src/widgets/ui_memory.hpp"
#include "gui/src/widgets/unit_field.hpp"
#include "gui/src/widgets/widget_id.hpp"

namespace quillbeam::gui {
namespace {

// Wide enough for rounding in the conversion between degrees and radians, yet far below the 0.1°
// step the angle field can show.
constexpr double quick_angle_tolerance = 1e-6;  // rad
const ImVec2 grid_spacing(8.0f, 5.0f);

// What the frame's widgets changed; the edits are applied after their sections.
struct NodeWork {
    // Empty when the node has no label.
    std::string label;
    double x = 0.0, y = 0.0;  // in the length display unit
    core::Support support;    // the node's, or an empty one
    // The flags are set by the widgets and start false each frame. Label and coordinates each have
    // their own write; the support and springs flags lead to a shared one.
    bool label_changed = false;
    bool coordinates_changed = false;
    bool support_changed = false;
    bool springs_changed = false;
};

// The parts one after another (g++ 12 warns falsely on literal + std::string chains).
std::string joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) text.append(part);
    return text;
}

// Null when the node has no support. Otherwise the pointer leads into the model's own map, so it
// must not be used after that entry is removed.
const core::Support* stored_support(const core::Model& model, core::Id node_id) {
    const auto found = model.supports.find(node_id);
    return found == model.supports.end() ? nullptr : &found->second;
}

void node_heading(const core::Node& node, const core::Support* support) {
    WrapRow row;
    ImGui::PushFont(ui_font(FontFace::proportional, 14.0f));
    const std::string name = joined({translate("inspector-node"), " ", core::node_name(node)});
    // The wrap decision needs the width of the name as drawn, so it is measured under the strong
    // font, which is then popped again.
    ImGui::PushFont(ui_font(FontFace::strong, 14.0f));
    row.next(text_item_width(name));
    ImGui::PopFont();
    strong_text(name);
    ImGui::PopFont();
    // A labelled node also shows its id, for example "(N7)", so it can still be found by number.
    if (core::node_label(node)) {
        const std::string id = joined({"(N", std::to_string(node.id), ")"});
        row.next(text_item_width(id));
        styled_text(id, {.weak = true});
    }
    if (support) {
        const std::string kind = joined({"\u00b7 ", support_kind_label(*support)});
        row.next(text_item_width(kind));
        styled_text(kind, {.weak = true});
    }
}

// Step and decimals count in the display unit, not in metres.
NumberFieldOptions length_field(const std::string& suffix) {
    NumberFieldOptions options;
    options.speed = 0.01f;
    options.decimals = 3;
    options.suffix = suffix;
    return options;
}

// Label and coordinates only go into `work`, for the caller to apply. The grid origin is written
// here directly.
void node_props_grid(NodeWork& work, const core::Node& node, const core::DisplayUnits& units, core::Model& model,
                     core::Vec2& grid_origin) {
    const std::string suffix = joined({" ", core::unit_symbol(units.length)});
    {
        const std::string& label = translate_cached("inspector-label");
        FormGrid grid(with_id("node_props", node.id), grid_spacing, label_column_width({label, "X", "Y"}));
        if (grid) {
            const std::string hint = translate("inspector-label-hint");
            grid_label(label, hint);
            ImGui::SetNextItemWidth(120.0f);
            // Shown while the label is empty: node 7 offers "N7".
            const std::string placeholder = joined({"N", std::to_string(node.id)});
            if (ImGui::InputTextWithHint("##node_label", placeholder.c_str(), &work.label)) work.label_changed = true;
            item_tooltip(hint);
            grid_label("X");
            if (number_field("##node_x", work.x, length_field(suffix)).changed) work.coordinates_changed = true;
            grid_label("Y");
            if (number_field("##node_y", work.y, length_field(suffix)).changed) work.coordinates_changed = true;
        }
    }
    ImGui::Dummy(ImVec2(0.0f, 2.0f));
    if (secondary_button(translate("inspector-set-grid-origin") + "##set_grid_origin").clicked) {
        // Takes the stored position, in metres, because work.x and work.y are in display units. A
        // coordinate typed in this same frame is not applied yet and so does not count.
        const auto found = model.nodes.find(node.id);
        if (found != model.nodes.end() && std::isfinite(found->second.x) && std::isfinite(found->second.y))
            grid_origin = core::Vec2{found->second.x, found->second.y};
    }
}

// `node` is the whole record as it stood at the start of the frame, and all of it is written back
// with the new label. Text of nothing but white space removes the label, and " A1 " is stored as
// "A1".
void apply_label_edit(core::Model& model, const core::Node& node, const std::string& text) {
    const std::string_view trimmed = core::trim_white_space(text);
    core::Node edited = node;
    edited.label = trimmed.empty() ? std::nullopt : std::optional<std::string>(std::string(trimmed));
    // Typing a space after the label marks it as changed, but after trimming the node is equal and
    // nothing is written.
    if (edited != node) (void)core::replace_node(model, std::move(edited));
}

void apply_move(InspectorContext& context, core::Id node_id, const NodeWork& work) {
    // The factor turns display units into metres: at 0.001, a shown 2500 becomes 2.5. Both
    // coordinates are passed even when just one was edited.
    const double factor = core::unit_factor(context.units.length);
    const auto refused = move_node_to(context.model, node_id, work.x * factor, work.y * factor);
    if (!refused) {
        // A successful move removes the notice left by an earlier refusal.
        context.notice.clear();
        return;
    }
    // The kind and id tie the message to this node, so the notice records which object it is
    // about.
    context.notice.kind = static_cast<std::uint8_t>(SelectionKind::node);
    context.notice.id = node_id;
    context.notice.text = translate_args("inspector-not-moved", {{"error", *refused}});
}

void support_preset_combo(NodeWork& work, core::Id node_id) {
    // Derived from the flags each frame and not stored, so toggling a restraint by hand changes
    // the shown preset by itself, to custom where no preset fits.
    const NodeSupportPreset current = recognise_support_preset(work.support);
    IdScope scope(node_id);
    // ImGui wants EndCombo only for a combo that is open, so a closed one returns before reaching
    // it.
    if (!combo_box("support_preset", translate(support_preset_message(current)), 145.0f)) return;
    for (const NodeSupportPreset preset : offered_support_presets) {
        ImGui::PushID(static_cast<int>(preset));
        // combo_entry stands first so the current preset is drawn too; picking it again changes
        // nothing.
        if (combo_entry(translate(support_preset_message(preset)), preset == current) && preset != current) {
            set_preset_restraints(work.support, preset);
            work.support_changed = true;
        }
        ImGui::PopID();
    }
    ImGui::EndCombo();
}

void restraint_toggles(NodeWork& work) {
    struct Toggle {
        const char* label;
        // A pointer to the member lets one loop drive all three flags of the working support.
        bool core::Support::*flag;
    };
    constexpr Toggle toggles[] = {{"Ux##restraint_ux", &core::Support::ux},
                                  {"Uy##restraint_uy", &core::Support::uy},
                                  {"Rz##restraint_rz", &core::Support::rz}};
    bool first = true;
    for (const Toggle& toggle : toggles) {
        if (!first) ImGui::SameLine();
        first = false;
        bool& flag = work.support.*toggle.flag;
        if (toggle_button(flag, toggle.label).clicked) {
            // The loop flips the flag on a click. The preset combo was drawn earlier in this
            // frame, so its text follows in the next one.
            flag = !flag;
            work.support_changed = true;
        }
    }
}

void support_angle_rows(NodeWork& work, const core::Model& model, core::Id node_id) {
    const std::string hint = translate("inspector-support-angle-hint");
    grid_label(translate("inspector-support-angle"), hint);
    // The model keeps radians. Degrees are converted back only after an edit, so showing an angle
    // rounded to one decimal does not alter it.
    double degrees = work.support.angle * core::degrees_per_radian;
    NumberFieldOptions options;
    options.speed = 1.0f;
    options.min = -360.0;
    options.max = 360.0;
    options.decimals = 1;
    options.suffix = "\u00b0";
    options.width = 90.0f;
    if (number_field("##support_angle", degrees, options).changed) {
        work.support.angle = degrees * core::radians_per_degree;
        work.support_changed = true;
    }
    item_tooltip(hint);
    // Empty when no member at the node has a usable direction, and the align button is then left
    // out.
    const std::vector<double> candidates = member_direction_angles(model, node_id);
    if (!candidates.empty()) {
        // Beside the field, or under it where the column is too narrow.
        const std::string align = translate_cached("inspector-support-align-member") + "##align_to_member";
        WrapRow row;
        row.next(0.0f);
        row.next(button_width(align));
        if (secondary_button(align).clicked) {
            // Starts from the working angle, so it counts a value typed in the field during this
            // frame.
            work.support.angle = next_aligned_angle(candidates, work.support.angle);
            work.support_changed = true;
        }
    }
    grid_empty_label();
    // Narrows only the horizontal gap between the quick angles; the matching pop follows the loop.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(3.0f, ImGui::GetStyle().ItemSpacing.y));
    constexpr int quick_degrees[] = {0, 45, 90, 180, 270};
    bool first = true;
    for (const int quick : quick_degrees) {
        if (!first) ImGui::SameLine();
        first = false;
        const double radians = quick * core::radians_per_degree;
        const std::string label = joined({std::to_string(quick), "\u00b0##quick_angle"});
        ImGui::PushID(quick);
        // The angle is compared as stored, without wrapping: 45° is 0.785398 rad and marks its
        // button, while -90° does not mark 270°.
        if (selectable_label(label, std::abs(work.support.angle - radians) <= quick_angle_tolerance)) {
            work.support.angle = radians;
            work.support_changed = true;
        }
        ImGui::PopID();
    }
    ImGui::PopStyleVar();
}

void node_support_grid(NodeWork& work, const core::Model& model, core::Id node_id) {
    const std::string& support = translate_cached("inspector-support");
    // The angle label counts towards the column width even when its row is hidden, so the column
    // does not jump when the row appears.
    FormGrid grid(with_id("node_support_grid", node_id), grid_spacing,
                  label_column_width({support, "DOFs", translate_cached("inspector-support-angle")}));
    if (!grid) return;
    grid_label(support);
    support_preset_combo(work, node_id);
    grid_label("DOFs");
    restraint_toggles(work);
    // Checked after the toggles, so the angle rows come and go in the frame of the click. A
    // support with springs alone still shows them.
    if (core::support_holds(work.support)) support_angle_rows(work, model, node_id);
}

// One spring row: the stiffness shown as SI × `shown_per_si`, greyed while rigidly held.
void spring_row(const char* label, const char* id, double& stiffness, double shown_per_si, const std::string& suffix,
                bool restrained, const std::string& hint, bool& changed) {
    grid_label(label, hint);
    // With a factor of 0.001, a stored 5000 is shown as 5, and an entered 5 is stored as 5 / 0.001
    // = 5000.
    double shown = stiffness * shown_per_si;
    NumberFieldOptions options;
    options.speed = 10.0f;
    options.min = 0.0;
    // The largest double leaves the range open upwards, while the minimum of 0 rules out negative
    // stiffness.
    options.max = std::numeric_limits<double>::max();
    options.decimals = 3;
    options.suffix = suffix;
    // The stiffness of a rigidly held direction has no use, and support_to_apply sets it to 0 when
    // the support is next written.
    ImGui::BeginDisabled(restrained);
    if (number_field(id, shown, options).changed) {
        stiffness = shown / shown_per_si;
        changed = true;
    }
    ImGui::EndDisabled();
    item_tooltip(hint);
}

void settlement_rows(core::Model& model, const core::DisplayUnits& units, core::Id load_case_id, core::Id node_id,
                     const core::Support& stored) {
    // `at` throws for an unknown id, so the caller must pass a load case that exists in the model.
    const core::LoadCase& load_case = model.load_cases.at(load_case_id);
    ImGui::TextUnformatted(translate_args("inspector-settlement", {{"case", load_case.name}}).c_str());
    item_tooltip(translate("inspector-settlement-hint"));
    const auto entry = load_case.support_displacements.find(node_id);
    // A missing entry reads as three zeros, which matches with_settlement erasing an entry once
    // all values are 0.
    const core::SupportDisplacement before =
        entry == load_case.support_displacements.end() ? core::SupportDisplacement{} : entry->second;
    core::SupportDisplacement values = before;
    {
        FormGrid grid(with_id("settlement", node_id), grid_spacing,
                      label_column_width({"\u0394x", "\u0394y", "\u0394\u03b8"}));
        if (!grid) return;
        grid_label("\u0394x");
        // A displacement can be prescribed only where the stored support is rigid. A restraint
        // toggled in this frame is not stored yet, so the field follows one frame later.
        ImGui::BeginDisabled(!stored.ux);
        unit_field("##settlement_x", values.ux, units.displacement, 3);
        ImGui::EndDisabled();
        grid_label("\u0394y");
        ImGui::BeginDisabled(!stored.uy);
        unit_field("##settlement_y", values.uy, units.displacement, 3);
        ImGui::EndDisabled();
        grid_label("\u0394\u03b8");
        ImGui::BeginDisabled(!stored.rz);
        unit_field("##settlement_rz", values.rz, units.rotation, 3);
        ImGui::EndDisabled();
    }
    // with_settlement takes the case by value, so the full copy exists before replace_load_case
    // touches the entry that `load_case` refers to. Equal values write nothing.
    if (values != before) (void)core::replace_load_case(model, with_settlement(load_case, node_id, values));
}

void springs_settlement_body(NodeWork& work, InspectorContext& context, core::Id node_id,
                             std::optional<core::Id> load_case) {
    const core::DisplayUnits& units = context.units;
    const std::string hint = translate("inspector-spring-hint");
    {
        FormGrid grid(with_id("springs", node_id), grid_spacing, label_column_width({"kx", "ky", "krz"}));
        if (grid) {
            const double length = core::unit_factor(units.length);
            const double force = core::unit_factor(units.force);
            const double moment = core::unit_factor(units.moment);
            const std::string force_suffix =
                joined({" ", core::unit_symbol(units.force), "/", core::unit_symbol(units.length)});
            const std::string moment_suffix = joined({" ", core::unit_symbol(units.moment), "/rad"});
            // A reference into the working support, so the rows below edit it directly and the
            // caller stores it.
            core::Springs& springs = work.support.springs;
            // Stiffness is force per length, so the shown value is SI × length / force. With
            // factors 0.001 and 1000, 5,000,000 N/m is shown as 5.
            spring_row("kx", "##spring_kx", springs.kx, length / force, force_suffix, work.support.ux, hint,
                       work.springs_changed);
            spring_row("ky", "##spring_ky", springs.ky, length / force, force_suffix, work.support.uy, hint,
                       work.springs_changed);
            // Rotational stiffness is moment per radian, so no length factor enters: with a moment
            // factor of 1000, 2000 N·m/rad is shown as 2.
            spring_row("krz", "##spring_krz", springs.krz, 1.0 / moment, moment_suffix, work.support.rz, hint,
                       work.springs_changed);
        }
    }
    // Looks at the support in the model, not the working one, as edits from this frame are written
    // after this section. A support with springs alone gets no settlement rows.
    const core::Support* stored = stored_support(context.model, node_id);
    if (load_case && stored && (stored->ux || stored->uy || stored->rz))
        settlement_rows(context.model, units, *load_case, node_id, *stored);
}

bool has_settlement(const core::Model& model, std::optional<core::Id> load_case, core::Id node_id) {
    // The test for an empty load case comes first, so `at` is not reached without an id. The
    // presence of an entry is enough, as zero entries are erased on edit.
    return load_case && model.load_cases.at(*load_case).support_displacements.contains(node_id);
}

// Counts the node's loads in all cases, while the editor below lists those of the current case.
// With three loads in two cases the section title says 3 and the list may show fewer.
std::size_t nodal_loads_at(const core::Model& model, core::Id node_id) {
    std::size_t count = 0;
    for (const auto& [id, load] : model.nodal_loads)
        if (load.node_id == node_id) ++count;
    return count;
}

}  // namespace

void node_properties(InspectorContext& context, core::Id node_id) {
    core::Model& model = context.model;
    const auto found = model.nodes.find(node_id);
    if (found == model.nodes.end()) return;
    // A copy, not a reference, so it keeps the values from the start of the frame while the label
    // and position edits replace the entry in the model.
    const core::Node node = found->second;
    const core::Support* support = stored_support(model, node_id);
    const double length_factor = core::unit_factor(context.units.length);
    // The values follow the field order of NodeWork, and the change flags keep their default of
    // false. Dividing by the factor turns metres into the display unit.
    NodeWork work{std::string(node.label.value_or("")), node.x / length_factor, node.y / length_factor,
                  support ? *support : core::Support{}};
    const std::optional<core::Id> load_case = load_case_for_new_load(model, context.tools.load_case);

    node_heading(node, support);
    ImGui::Dummy(ImVec2(0.0f, 4.0f));

    if (default_open_section(translate("inspector-section-coords"), with_id("node_coords_sec", node_id),
                             context.stage == Stage::geometry))
        node_props_grid(work, node, context.units, model, context.grid_origin);
    // The label must go first: it writes back the whole node as copied above and would undo a move
    // made before it. move_node_to reads the node afresh, so it keeps the new label.
    if (work.label_changed) apply_label_edit(model, node, work.label);
    if (work.coordinates_changed) apply_move(context, node_id, work);

    // Open by default in the supports stage, and in other stages when the node already has a
    // support.
    if (default_open_section(translate("inspector-section-support"), with_id("node_support_sec", node_id),
                             context.stage == Stage::supports || support))
        node_support_grid(work, model, node_id);

    // Uses the working support after the section above has changed it, but the settlement as
    // stored in the model.
    const bool springs_default = core::has_springs(work.support) || has_settlement(model, load_case, node_id);
    if (default_open_section(translate("inspector-section-springs"), with_id("node_springs_sec", node_id),
                             springs_default))
        springs_settlement_body(work, context, node_id, load_case);
    // One write covers both sections, so a restraint and a spring changed in the same frame are
    // stored together. support_to_apply yields none when neither a restraint nor a usable spring
    // is left.
    if (work.support_changed || work.springs_changed) {
        const core::Id nodes[] = {node_id};
        set_node_support(model, nodes, support_to_apply(work.support));
    }

    const std::size_t loads = nodal_loads_at(model, node_id);
    const std::string loads_title = joined({translate("inspector-section-loads"), " (", std::to_string(loads), ")"});
    // Passes the load case as the tool settings hold it, since the editor resolves its own
    // fallback.
    if (default_open_section(loads_title, with_id("node_loads_sec", node_id), context.stage == Stage::loads || loads != 0))
        node_loads_editor(model, context.units, context.tools.load_case, node_id, context.messages);

    const std::vector<core::Id> members = core::members_at_node(model, node_id);
    // A joint needs at least two members to connect; below that the row is not drawn and the
    // stored choice is left alone.
    if (members.size() >= 2) {
        // The choice lives in the context, not in the model: it is read for this node and its
        // members, handed to the row, and stored again afterwards.
        JointChoice choice = joint_choice(context.joint_through, node_id, members);
        joint_row(members, node_id, choice, model);
        store_joint_choice(context.joint_through, node_id, choice);
    }
}

}  // namespace quillbeam::gui
