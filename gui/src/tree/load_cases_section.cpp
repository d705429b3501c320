/*
 * Draws the editable list of load cases and carries out adding and deleting. Each row edits a
 * working copy, which goes back through the model's replace call only when it differs from the
 * stored case. A pressed delete button is held until the walk over the map has ended; the deletion
 * then checks that nothing uses the case, removes its loads and last the case itself. The outcome
 * of adding or deleting, refusals included, goes to the message log.
 */
#include "gui/src/tree/load_cases_section.hpp"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/src/model/edit.hpp"
#include "core/src/model/queries.hpp"
#include "gui/src/foundation/i18n/cached.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/panels/load_case_details.hpp"
#include "gui/src/panels/row_cache.hpp"
#include "gui/src/state/object_labels.hpp"
#include "gui/src/tools/load_inserts.hpp"
#include "gui/src/tools/load_placement.hpp"
#include "gui/src/tools/message_count.hpp"
#include "gui/src/tree/tree_section.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/lazy_tooltip.hpp"
#include "gui/src/widgets/response.hpp"
#include "gui/src/widgets/rows.hpp"
#include "gui/src/widgets/text_field.hpp"
#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/ui_memory.hpp"

namespace quillbeam::gui {
namespace {

// "Dead · inactive · self-weight": the category ("—" for none), then what sets the case apart.
std::string load_case_markers(const core::LoadCase& load_case) {
    std::vector<std::string> markers{load_case_category_label(load_case.category)};
    if (!load_case.active) markers.push_back(translate("load-cases-inactive"));
    if (load_case.include_self_weight) markers.push_back(translate("load-cases-self-weight"));
    std::string text;
    for (const std::string& marker : markers) {
        // The separator goes in only once there is text before it: an inactive case with
        // self-weight gives three parts and two separators, a plain one the category alone.
        if (!text.empty()) text += " \u00b7 ";
        text += marker;
    }
    return text;
}

// The id, weak and struck through while the case is not solved.
void case_id_label(const core::LoadCase& load_case) {
    const std::string id = std::to_string(load_case.id);
    styled_text(id, {.weak = !load_case.active});
    if (!load_case.active) {
        // The line is drawn by hand across the rectangle of the last item, at half its height, so
        // this must follow the text before another item changes what the rectangle calls refer to.
        const ImVec2 min = ImGui::GetItemRectMin();
        const ImVec2 max = ImGui::GetItemRectMax();
        const float y = (min.y + max.y) / 2.0f;
        ImGui::GetWindowDrawList()->AddLine(ImVec2(min.x, y), ImVec2(max.x, y), to_imgui(weak_text_colour()));
    }
    lazy_tooltip([&] { return load_case_markers(load_case); });
}

// One row on an editable copy; true when the delete button was pressed.
bool load_case_row(core::LoadCase& copy, bool current, std::optional<core::Id>& stored_current,
                   const std::string& current_hint, const std::string& delete_hint) {
    const IdScope scope(copy.id);
    // Both values are read before the first item, since each item moves the cursor; `row_x +
    // avail` is then the right edge of the row for the steps below.
    const float row_x = ImGui::GetCursorPosX();
    const float avail = ImGui::GetContentRegionAvail().x;
    if (radio_choice("##current", current)) stored_current = copy.id;
    item_tooltip(current_hint);
    ImGui::SameLine();
    case_id_label(copy);
    ImGui::SameLine();
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    const float delete_width = button_width(icon_glyph_text(Icon::trash_2));
    // The name field takes what lies between the cursor and the delete button, less one spacing:
    // with the right edge at 300, a button of 24, a spacing of 8 and the cursor at 80 it is 188 px
    // wide. The floor of 1 px matters in a narrow panel, because ImGui reads a negative width as a
    // distance from the right edge and zero as the default width.
    ImGui::SetNextItemWidth(std::max(row_x + avail - delete_width - spacing - ImGui::GetCursorPosX(), 1.0f));
    text_field("##name", copy.name);
    // Placed from the right edge instead of after the field, so the buttons of all rows line up.
    ImGui::SameLine(row_x + avail - delete_width);
    return delete_button(delete_hint).clicked;
}

}  // namespace

core::ModelResult<LoadCaseDeletion> delete_load_case(core::Model& model, core::Id load_case_id) {
    // Both checks come before the first removal; a refusal from either therefore leaves the loads
    // in place.
    if (const auto found = core::load_case_by_id(model, load_case_id); !found) return std::unexpected(found.error());
    for (const auto& [id, combination] : model.load_combinations)
        if (core::combination_has_case(combination, load_case_id))
            return std::unexpected(core::model_error::InUse{{core::EntityKind::load_case, load_case_id},
                                                            {core::EntityKind::load_combination, id}});
    // The ids are gathered first because removing a load while its map is being walked would
    // invalidate the iterator. The sizes of the two lists are also the counts returned.
    std::vector<core::Id> nodal, member;
    for (const auto& [id, load] : model.nodal_loads)
        if (load.load_case_id == load_case_id) nodal.push_back(id);
    for (const auto& [id, load] : model.member_loads)
        if (load.load_case_id == load_case_id) member.push_back(id);
    for (const core::Id id : nodal)
        if (auto removed = core::remove_nodal_load(model, id); !removed) return std::unexpected(removed.error());
    for (const core::Id id : member)
        if (auto removed = core::remove_member_load(model, id); !removed) return std::unexpected(removed.error());
    // The case goes last, so that no load ever names a case that is already gone.
    if (auto removed = core::remove_load_case(model, load_case_id); !removed) return std::unexpected(removed.error());
    return LoadCaseDeletion{nodal.size(), member.size()};
}

void load_cases_section(TreeContext& context) {
    core::Model& model = context.model;
    if (model.load_cases.empty()) empty_list_hint(translate_cached("load-cases-empty"));
    const std::optional<core::Id> effective = load_case_for_new_load(model, context.load_case);
    const std::string& current_hint = translate_cached("load-cases-current-hint");
    const std::string& delete_hint = translate_cached("load-cases-delete");
    std::optional<core::Id> pending_delete;
    // One working copy, reused from row to row and frame to frame so that its name keeps its
    // storage. A replacement changes the stored value in place: the walk goes on.
    static core::LoadCase copy;
    ImGui::PushID("load_case_rows");
    for (const auto& [id, stored] : model.load_cases) {
        // Filled again for every row: the one copy serves them all, and the comparison below must
        // be against this row's own case.
        copy = stored;
        if (load_case_row(copy, id == effective, context.load_case, current_hint, delete_hint)) pending_delete = id;
        // A refusal cannot happen for a case that was just drawn; it is dropped.
        if (copy != stored) (void)core::replace_load_case(model, copy);
    }
    ImGui::PopID();
    if (region_button(ButtonKind::Secondary, true,
                      tree_row_cache(row_cache_key(context.generation, model, context.units))
                          .icon_caption(Icon::plus, translate_cached("load-cases-add")))
            .clicked) {
        if (const auto added = add_default_load_case(model)) {
            // The new case becomes the current one at once, so loads placed next go into it.
            context.load_case = *added;
            push_info(context.messages, translate_args("load-cases-added", {{"id", std::to_string(*added)}}));
        } else {
            push_message(context.messages, gui::model_error_text(added.error()), MessageSeverity::warning);
        }
    }
    // When the deleted case was the stored current one, its id stays in `context.load_case`; the
    // effective case then falls back to the lowest id that is left.
    if (!pending_delete) return;
    if (const auto deleted = delete_load_case(model, *pending_delete))
        push_info(context.messages, translate_args("load-cases-deleted",
                                                   {{"id", std::to_string(*pending_delete)},
                                                    {"nodal", count_argument(deleted->nodal_loads)},
                                                    {"member", count_argument(deleted->member_loads)}}));
    else
        push_message(context.messages, gui::model_error_text(deleted.error()), MessageSeverity::warning);
}

}  // namespace quillbeam::gui
