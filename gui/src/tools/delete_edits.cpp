/*
 * Removes selected objects from the model together with what refers to them, and then tidies the
 * editor state that pointed at them. Deletion works from the outside in: member loads, members,
 * then each node's support, loads and settlements, and the node last. delete_selection runs this
 * first and checks the remaining references afterwards, since those checks ask the changed model
 * what still exists. The counts come from the removals that succeeded and end up in the message.
 */
#include "gui/src/tools/delete_edits.hpp"

#include <algorithm>
#include <vector>

#include "core/src/model/edit.hpp"
#include "core/src/model/queries.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/tools/message_count.hpp"

namespace quillbeam::gui {
namespace {

void drop_settlements_at(core::Model& model, core::Id node_id) {
    // The changed cases are collected first and written back afterwards, because replacing a case
    // while walking the same map could disturb the iteration.
    std::vector<core::LoadCase> changed;
    for (const auto& [id, load_case] : model.load_cases) {
        if (!load_case.support_displacements.contains(node_id)) continue;
        changed.push_back(load_case);
        changed.back().support_displacements.erase(node_id);
    }
    for (core::LoadCase& load_case : changed) (void)core::replace_load_case(model, std::move(load_case));
}

template <typename Map>
void forget_missing(std::optional<core::Id>& chosen, const Map& map) {
    if (chosen && !map.contains(*chosen)) chosen.reset();
}

}  // namespace

DeletionCounts delete_objects(core::Model& model, const Selection& selection) {
    std::vector<core::Id> nodes, members;
    for (const SelectionItem& item : selection.items)
        (item.kind == SelectionKind::node ? nodes : members).push_back(item.id);
    for (const core::Id node : nodes) {
        const std::vector<core::Id> attached = core::members_at_node(model, node);
        members.insert(members.end(), attached.begin(), attached.end());
    }
    // A member can be listed up to three times: selected itself and attached to a selected node at
    // each end. Sorting puts the repeats side by side, which unique needs, so each member is
    // handled once.
    std::ranges::sort(members);
    members.erase(std::unique(members.begin(), members.end()), members.end());

    DeletionCounts counts;
    for (const core::Id member : members) {
        for (const core::MemberLoad& load : core::member_loads_on(model, member))
            if (core::remove_member_load(model, load.id)) ++counts.member_loads;
        if (core::remove_member(model, member)) ++counts.members;
    }
    for (const core::Id node : nodes) {
        if (core::remove_support(model, node)) ++counts.supports;
        // The ids are gathered first because removing a load would change the map being walked.
        std::vector<core::Id> loads;
        for (const auto& [id, load] : model.nodal_loads)
            if (load.node_id == node) loads.push_back(id);
        for (const core::Id id : loads)
            if (core::remove_nodal_load(model, id)) ++counts.nodal_loads;
        drop_settlements_at(model, node);
        // Comes last, when the members, support, loads and settlements that referred to the node
        // have been dealt with.
        if (core::remove_node(model, node)) ++counts.nodes;
    }
    return counts;
}

void delete_selection(ToolState& tools, core::Model& model, Selection& selection, MessagesLog& messages) {
    if (selection.items.empty()) return;
    const DeletionCounts counts = delete_objects(model, selection);
    selection.items.clear();
    // The focused load is looked up among the member loads, so it may have vanished along with its
    // member although it was not selected itself.
    if (selection.focused_load && !model.member_loads.contains(*selection.focused_load)) selection.focused_load.reset();
    forget_missing_tool_refs(tools, model);
    push_info(messages, tool_deleted_message(counts));
}

void forget_missing_tool_refs(ToolState& tools, const core::Model& model) {
    // `start` points into the variant that the assignment below overwrites, so it must not be read
    // after that.
    if (const auto* start = std::get_if<member_start::Node>(&tools.tool.member_start);
        start && !model.nodes.contains(start->node_id))
        tools.tool.member_start = member_start::None{};
    forget_missing(tools.material, model.materials);
    forget_missing(tools.section, model.sections);
    forget_missing(tools.load_case, model.load_cases);
}

std::string tool_deleted_message(const DeletionCounts& counts) {
    // Mind the similar names: "members" carries the number of members, "member" the number of
    // member loads and "nodal" that of nodal loads.
    return translate_args("tool-deleted", {{"nodes", count_argument(counts.nodes)},
                                           {"members", count_argument(counts.members)},
                                           {"supports", count_argument(counts.supports)},
                                           {"nodal", count_argument(counts.nodal_loads)},
                                           {"member", count_argument(counts.member_loads)}});
}

}  // namespace quillbeam::gui
