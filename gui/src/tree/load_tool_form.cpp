#include "gui/src/tree/load_tool_form.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <array>
#include <string>

#include "core/src/model/edit.hpp"
#include "gui/src/i18n/cached.hpp"
#include "gui/src/i18n/mod.hpp"
#include "gui/src/icons/icon.hpp"
#include "gui/src/state/editing.hpp"
#include "gui/src/tools/load_direction.hpp"
#include "gui/src/tools/load_placement.hpp"
#include "gui/src/tools/load_template.hpp"
#include "gui/src/tools/message_count.hpp"
#include "gui/src/tools/tool_panel.hpp"
#include "gui/src/tree/load_tool_panels.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/drop_down.hpp"
#include "gui/src/widgets/number_entry.hpp"
#include "gui/src/widgets/response.hpp"
#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/toggles.hpp"
#include "gui/src/widgets/ui_memory.hpp"
#include "gui/src/widgets/unit_field.hpp"

namespace quillbeam::gui {
namespace {

constexpr std::array<const char*, 6> kind_hints{"member-load-uniform", "member-load-partial", "member-load-linear",
                                                "member-load-force",   "member-load-moment",  "member-load-thermal"};

// A vertical separator between the groups of a strip row.
void strip_separator() {
    ImGui::SameLine();
    ImGui::SeparatorEx(ImGuiSeparatorFlags_Vertical);
    ImGui::SameLine();
}

// `line` replaced by case_line(load_case).
void write_case_line(std::string& line, const core::LoadCase& load_case) {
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
bool apply_to_targets_button(const char* message, std::size_t count) {
    if (count == 0) return false;
    const std::string caption = icon_text(Icon::check, translate_args(message, {{"count", count_argument(count)}}));
    return styled_button(ButtonKind::Secondary, true, caption).clicked;
}

void moment_entry(double& mz, core::MomentUnit unit) {
    const std::string hint = translate("load-moment-sign-hint");
    ImGui::TextUnformatted("Mz");
    item_tooltip(hint);
    ImGui::SameLine();
    ImGui::SetNextItemWidth(96.0f);
    unit_field("##mz", mz, unit, 2);
    item_tooltip(hint);
}

// A temperature drag in kelvin (the same step as °C), any finite number, shown with at most
// one decimal ("30 °C", "12.5 °C").
void temperature_entry(const char* label, double& value) {
    ImGui::TextUnformatted(label);
    ImGui::SameLine();
    const std::string id = std::string("##") + label;
    number_field(id, value,
                 {.speed = 1.0f, .decimals = 1, .suffix = " \u00b0C", .formatter = at_most_decimals_text, .width = 72.0f});
}

void axes_combo(ToolState& tools) {
    const bool offer_projected = is_distributed(tools.member_load);
    if (!offer_projected && tools.load_axes == core::CoordinateSystem::global_projected)
        tools.load_axes = core::CoordinateSystem::global;
    ImGui::SetNextItemWidth(96.0f);
    if (!ImGui::BeginCombo("##stage_load_axes", translate(load_axes_text(tools.load_axes)).c_str())) return;
    for (const core::CoordinateSystem axes : offered_load_axes) {
        if (axes == core::CoordinateSystem::global_projected && !offer_projected) continue;
        if (ImGui::Selectable(translate(load_axes_text(axes)).c_str(), tools.load_axes == axes)) tools.load_axes = axes;
        if (axes == core::CoordinateSystem::global_projected) item_tooltip(translate("tool-load-projected-hint"));
    }
    ImGui::EndCombo();
}

void member_values(ToolState& tools, const core::DisplayUnits& units) {
    const bool offered = tools.load_axes != core::CoordinateSystem::local;
    std::visit(
        [&](auto& load) {
            using Kind = std::decay_t<decltype(load)>;
            if constexpr (std::is_same_v<Kind, core::UniformLoad> || std::is_same_v<Kind, core::PartialUniformLoad>) {
                load_direction_row("member_udl", "qx", "qy", "q", load.qx, load.qy, units.distributed_load, offered);
            } else if constexpr (std::is_same_v<Kind, core::LinearlyVaryingLoad>) {
                load_direction_pair_row("member_varying", load.qx_start, load.qy_start, load.qx_end, load.qy_end,
                                        units.distributed_load, offered);
            } else if constexpr (std::is_same_v<Kind, core::ConcentratedForceLoad>) {
                load_direction_row("member_force", "Fx", "Fy", "F", load.fx, load.fy, units.force, offered);
            } else if constexpr (std::is_same_v<Kind, core::ConcentratedMomentLoad>) {
                moment_entry(load.mz, units.moment);
            } else {
                temperature_entry("\u0394T", load.delta_t_uniform);
                ImGui::SameLine();
                temperature_entry("\u0394Tg", load.delta_t_gradient);
            }
        },
        tools.member_load);
}

}  // namespace

void current_case_picker(std::string_view id_salt, std::optional<core::Id>& load_case, const core::Model& model) {
    const std::optional<core::Id> current = load_case_for_new_load(model, load_case);
    // The closed combo's text and id, in buffers that keep their storage (interface thread only).
    static std::string shown;
    static std::string id;
    if (current)
        write_case_line(shown, model.load_cases.at(*current));
    else
        shown.assign(translate_cached("load-cases-none"));
    id.assign("##");
    id += id_salt;
    if (!ImGui::BeginCombo(id.c_str(), shown.c_str())) return;
    for (const auto& [case_id, load_case_record] : model.load_cases) {
        const IdScope scope(case_id);
        if (ImGui::Selectable(case_line(load_case_record).c_str(), case_id == current)) load_case = case_id;
    }
    ImGui::EndCombo();
}

void loads_toggle(ToolState& tools, CanvasState& canvas, const core::Model& model) {
    if (toggle_button(canvas.show_loads, icon_text(Icon::arrow_down_to_line, translate("toolbar-loads"))).clicked)
        canvas.show_loads = !canvas.show_loads;
    item_tooltip(translate("toolbar-loads-hint"));
    if (model.load_cases.empty()) return;
    ImGui::SameLine();
    ImGui::SetNextItemWidth(160.0f);
    current_case_picker("stage_load_case", tools.load_case, model);
}

CaseLoads current_case_loads(const core::Model& model, std::optional<core::Id> load_case) {
    const std::optional<core::Id> current = load_case_for_new_load(model, load_case);
    CaseLoads loads;
    for (const auto& [id, load] : model.nodal_loads)
        if (!current || load.load_case_id == *current) loads.nodal.push_back(id);
    for (const auto& [id, load] : model.member_loads)
        if (!current || load.load_case_id == *current) loads.member.push_back(id);
    return loads;
}

void load_case_tool_header(ToolState& tools, const CanvasState& canvas, core::Model& model, MessagesLog& messages) {
    const CaseLoads loads = current_case_loads(model, tools.load_case);
    const std::size_t count = loads.nodal.size() + loads.member.size();
    if (count == 0 || canvas.view3d_active) return;
    const std::optional<core::Id> current = load_case_for_new_load(model, tools.load_case);
    const std::string case_text = current ? model.load_cases.at(*current).name : translate("load-cases-title");
    strip_separator();
    const bool clicked = styled_button(ButtonKind::Danger, true, icon_glyph_text(Icon::trash_2) + "##clear_loads").clicked;
    item_tooltip(translate("load-clear-case") + "\n" +
                 translate_args("load-clear-case-hint", {{"count", count_argument(count)}, {"case", case_text}}));
    if (!clicked) return;
    std::size_t removed = 0;
    for (const core::Id id : loads.nodal) removed += core::remove_nodal_load(model, id).has_value();
    for (const core::Id id : loads.member) removed += core::remove_member_load(model, id).has_value();
    if (removed > 0) push_info(messages, translate_args("load-cleared-log", {{"count", count_argument(removed)}}));
}

std::optional<int> member_load_kind_picker(int index) {
    std::optional<int> clicked;
    for (int kind = 0; kind < static_cast<int>(kind_hints.size()); ++kind) {
        if (kind > 0) ImGui::SameLine();
        if (load_kind_tile(kind == index, ImVec2(30.0f, 24.0f), kind, kind_hints[kind]).clicked) clicked = kind;
        item_tooltip(translate(kind_hints[kind]));
    }
    return clicked;
}

void load_case_row(ToolState& tools, const core::Model& model) {
    if (model.load_cases.empty()) {
        tool_hint_label(translate("tool-no-load-case-hint"));
        return;
    }
    ImGui::TextUnformatted(translate("tool-load-case").c_str());
    ImGui::SameLine();
    current_case_picker("tool_load_case", tools.load_case, model);
}

void load_tool_form(ToolState& tools, const CanvasState& canvas, core::Model& model, Selection& selection,
                    const core::DisplayUnits& units, MessagesLog& messages) {
    const Tool tool = tools.tool.tool;
    if ((tool != Tool::nodal_load && tool != Tool::member_load) || canvas.view3d_active) return;
    strip_separator();
    if (tool == Tool::nodal_load) {
        load_direction_row("nodal", "Fx", "Fy", "F", tools.nodal_fx, tools.nodal_fy, units.force, true);
        ImGui::SameLine();
        moment_entry(tools.nodal_mz, units.moment);
        const std::vector<core::Id> nodes = selected_of_kind(selection, SelectionKind::node);
        ImGui::SameLine();
        if (apply_to_targets_button("tool-apply-to-nodes", nodes.size())) place_nodal_loads(tools, nodes, model, messages);
        return;
    }
    const double length = follow_reference_length(tools, model, selection);
    if (const auto picked = member_load_kind_picker(form_index(tools.member_load));
        picked && *picked != form_index(tools.member_load))
        tools.member_load = member_load_of_kind(tools.member_load, *picked, length);
    strip_separator();
    if (!std::holds_alternative<core::ThermalLoad>(tools.member_load)) {
        axes_combo(tools);
        ImGui::SameLine();
    }
    member_values(tools, units);
    // The Tool panel of the tool in a pop-up, with its heading: positions and the kind's every
    // value.
    ImGui::SameLine();
    if (drop_down_button(translate("stage-more-options") + "##member_load_options", "member_load_options")) {
        tool_panel(tools, model, selection, units, messages);
        ImGui::EndPopup();
    }
    const std::vector<core::Id> members = selected_of_kind(selection, SelectionKind::member);
    ImGui::SameLine();
    if (apply_to_targets_button("tool-apply-to-members", members.size()))
        place_member_loads(tools, members, std::nullopt, model, messages);
}

}  // namespace quillbeam::gui
