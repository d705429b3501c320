/*
 * Reads the member a node's joint runs through from the project's map, writes a changed choice
 * back, and draws the combo that edits it. The row works on a JointChoice alone and never sees the
 * map, so a pick takes effect once it is passed to store_joint_choice.
 */
#include "gui/src/panels/joint_row.hpp"

#include <imgui.h>

#include <algorithm>

#include "core/src/model/queries.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/response.hpp"
#include "gui/src/widgets/ui_memory.hpp"

namespace quillbeam::gui {
namespace {

void joint_through_list(std::span<const core::Id> members, JointChoice& choice, const core::Model& model) {
    // Comparing an empty choice with a member id is false, so exactly the automatic entry is
    // marked while no member is chosen.
    if (combo_entry(joint_choice_text(model, std::nullopt), !choice)) choice.reset();
    for (const core::Id member : members) {
        IdScope scope(member);
        if (combo_entry(joint_choice_text(model, member), choice == member)) choice = member;
    }
}

}  // namespace

JointChoice joint_choice(const std::map<core::Id, core::Id>& joint_through, core::Id node_id,
                         std::span<const core::Id> members) {
    const auto found = joint_through.find(node_id);
    // An entry naming a member that is not at this node reads as automatic but stays in the map:
    // with 4 → 7 stored and members {2, 5}, node 4 gives none.
    if (found == joint_through.end() || std::ranges::find(members, found->second) == members.end())
        return std::nullopt;
    return found->second;
}

void store_joint_choice(std::map<core::Id, core::Id>& joint_through, core::Id node_id, JointChoice choice) {
    if (choice)
        joint_through.insert_or_assign(node_id, *choice);
    else
        joint_through.erase(node_id);
}

std::string joint_choice_text(const core::Model& model, JointChoice choice) {
    if (!choice) return translate("joint-automatic");
    return translate_args("joint-through-member", {{"member", core::member_name_by_id(model, *choice)}});
}

void joint_row(std::span<const core::Id> members, core::Id node_id, JointChoice& choice, const core::Model& model) {
    ImGui::TextUnformatted(translate("joint-title").c_str());
    item_tooltip(translate("joint-hint"));
    ImGui::SameLine();
    IdScope scope(node_id);
    // A closed combo returns here, because EndCombo may be called only after the combo has opened.
    if (!combo_box("joint_through", joint_choice_text(model, choice))) return;
    joint_through_list(members, choice, model);
    ImGui::EndCombo();
}

}  // namespace quillbeam::gui
