/*
 * Replays a history entry on a model in either direction, with one routine that picks the before
 * or the after side of each change record. Objects present on that side are written, objects
 * absent from it are removed, and the analysis settings come last. Each write is dispatched on the
 * object's type and each removal on its kind, and the results of the core operations are reduced
 * to success or an error, so that one loop can handle all kinds.
 */
#include "gui/src/state/entry_apply.hpp"

#include <algorithm>
#include <array>
#include <functional>

#include "core/src/model/edit.hpp"
#include "core/src/overloaded.hpp"

namespace quillbeam::gui {
namespace {

using core::EntityKind;

// Position of a kind in the removal order: users of an object go before the object.
int removal_rank(EntityKind kind) {
    // A member load has rank 1 and a member rank 4, so when both go, the load goes first. A kind
    // missing from this list would get rank 10, behind all the others.
    constexpr std::array order{EntityKind::load_combination, EntityKind::member_load, EntityKind::nodal_load,
                               EntityKind::support,          EntityKind::member,      EntityKind::member_profile,
                               EntityKind::load_case,        EntityKind::node,        EntityKind::section,
                               EntityKind::material};
    return static_cast<int>(std::ranges::find(order, kind) - order.begin());
}

// Tries the lookup first, because replacing and adding are separate core operations. `replace` may
// return a value, which is discarded here; the result of `add` must already convert to the common
// return type.
template <typename Record, typename Lookup, typename Replace, typename Add>
core::ModelResult<void> write(core::Model& model, const Record& record, Lookup lookup, Replace replace, Add add) {
    if (lookup(model, record.id)) {
        auto replaced = replace(model, record);
        if (!replaced) return std::unexpected(replaced.error());
        return {};
    }
    return add(model, record);
}

// Accepts whatever value type a removal returns and passes on only success or the error.
template <typename Result>
core::ModelResult<void> drop_value(Result result) {
    if (!result) return std::unexpected(result.error());
    return {};
}

core::ModelResult<void> apply(const HistoryEntry& entry, core::Model& model, bool backward) {
    // The explicit return type makes this a reference into the entry. `writes` keeps pointers to
    // these objects, and a returned copy would leave them dangling.
    const auto state_to_write = [&](const ChangeRecord& r) -> const std::optional<ModelObject>& {
        return backward ? r.before : r.after;
    };
    // Undoing an addition finds no `before`, and redoing a deletion finds no `after`; both mean
    // the object has to go.
    const auto removes = [&](const ChangeRecord& r) { return !(backward ? r.before : r.after).has_value(); };

    std::vector<const ModelObject*> writes;
    for (const ChangeRecord& record : entry.changes)
        if (const auto& object = state_to_write(record)) writes.push_back(&*object);
    // Stable, so the other objects keep the entry's order: member 7, node 3, profile 2 are written
    // as node 3, profile 2, member 7.
    std::ranges::stable_partition(writes, [](const ModelObject* object) {
        return !std::holds_alternative<core::Member>(*object);
    });
    for (const ModelObject* object : writes)
        if (auto written = insert_or_replace_object(model, *object); !written) return written;

    // Removals wait until the writes are done, because a write can release an object that is about
    // to go. Undoing an entry that added section 5 and gave it to member 2 first writes member 2
    // back with its old section; in the opposite order section 5 would still be in use and its
    // removal refused.
    std::vector<core::Entity> removals;
    for (const ChangeRecord& record : entry.changes)
        if (removes(record)) removals.push_back(record.key);
    std::ranges::stable_sort(removals, {}, [](const core::Entity& key) { return removal_rank(key.kind); });
    for (const core::Entity& key : removals)
        if (auto removed = remove_object(model, key.kind, key.id); !removed) return removed;

    // The settings are assigned directly, not through a core operation, so the revision is raised
    // by hand; code that compares revisions would otherwise miss the change.
    if (entry.settings_change) {
        model.analysis = backward ? entry.settings_change->first : entry.settings_change->second;
        ++model.revision;
    }
    return {};
}

}  // namespace

core::ModelResult<void> apply_entry_backward(const HistoryEntry& entry, core::Model& model) {
    return apply(entry, model, true);
}

core::ModelResult<void> apply_entry_forward(const HistoryEntry& entry, core::Model& model) {
    return apply(entry, model, false);
}

core::ModelResult<void> insert_or_replace_object(core::Model& model, const ModelObject& object) {
    using namespace core;
    // There is no catch-all arm, so an object type that no arm accepts fails to compile.
    return std::visit(
        Overloaded{
            [&](const Node& r) { return write(model, r, node_by_id, replace_node, add_node); },
            [&](const Member& r) { return write(model, r, member_by_id, replace_member, add_member); },
            [&](const Material& r) { return write(model, r, material_by_id, replace_material, add_material); },
            [&](const Section& r) { return write(model, r, section_by_id, replace_section, add_section); },
            [&](const MemberProfile& r) {
                return write(model, r, member_profile_by_id, replace_member_profile, add_member_profile);
            },
            [&](const SupportAt& r) -> ModelResult<void> {
                // A support is written by its node's id, with no choice between replacing and
                // adding.
                set_support(model, r.node_id, r.support);
                return {};
            },
            [&](const LoadCase& r) { return write(model, r, load_case_by_id, replace_load_case, add_load_case); },
            [&](const NodalLoad& r) {
                return write(model, r, nodal_load_by_id, replace_nodal_load, add_nodal_load);
            },
            [&](const MemberLoad& r) {
                return write(model, r, member_load_by_id, replace_member_load, add_member_load);
            },
            [&](const LoadCombination& r) {
                return write(model, r, load_combination_by_id, replace_combination, add_combination);
            },
        },
        object);
}

core::ModelResult<void> remove_object(core::Model& model, core::EntityKind kind, core::Id id) {
    using namespace core;
    // Without a default label, compilers can warn about a kind that has no case.
    switch (kind) {
        case EntityKind::node: return drop_value(remove_node(model, id));
        case EntityKind::member: return drop_value(remove_member(model, id));
        case EntityKind::material: return drop_value(remove_material(model, id));
        case EntityKind::section: return drop_value(remove_section(model, id));
        case EntityKind::member_profile: return drop_value(remove_member_profile(model, id));
        case EntityKind::support: return drop_value(remove_support(model, id));
        case EntityKind::load_case: return drop_value(remove_load_case(model, id));
        case EntityKind::nodal_load: return drop_value(remove_nodal_load(model, id));
        case EntityKind::member_load: return drop_value(remove_member_load(model, id));
        case EntityKind::load_combination: return drop_value(remove_combination(model, id));
    }
    // Reached only by a value outside the listed kinds, since every case returns.
    return std::unexpected(core::not_found(kind, id));
}

}  // namespace quillbeam::gui
