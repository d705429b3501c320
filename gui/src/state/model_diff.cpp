/*
 * Builds undo entries from two versions of a model and decides whether a new entry can be folded
 * into the newest one. `diff_models` walks the maps in step and records whole objects.
 * `can_merge_entries` then compares, object by object, which groups of fields each entry changed,
 * using the masks from `changed_field_mask` and, for load cases, the settled nodes.
 * `merge_entries` repeats none of those checks and passes over what it cannot match, so it must be
 * called only after `can_merge_entries` has returned true for the same pair.
 */
#include "gui/src/state/model_diff.hpp"

#include <algorithm>
#include <map>


namespace quillbeam::gui {
namespace {

using core::EntityKind;

// A support record is given its node id from the map key here; as a non-template overload, this is
// chosen over the generic one below.
ModelObject as_object(const core::Support& support, core::Id node_id) { return SupportAt{node_id, support}; }
template <typename Record>
ModelObject as_object(const Record& record, core::Id) {
    return record;
}

// One map of both models walked together in ascending key order.
template <typename Record>
void diff_map(EntityKind kind, const std::map<core::Id, Record>& old_map, const std::map<core::Id, Record>& new_map,
              std::vector<ChangeRecord>& out) {
    // Needs only one pass because both maps are sorted by id. With old ids 1, 3 and new ids 1, 2,
    // id 1 is compared, 2 is written as an add, then 3 as a delete.
    auto a = old_map.begin();
    auto b = new_map.begin();
    while (a != old_map.end() || b != new_map.end()) {
        // The end tests come before the key comparison, so an exhausted iterator is never
        // dereferenced.
        if (b == new_map.end() || (a != old_map.end() && a->first < b->first)) {
            out.push_back({{kind, a->first}, as_object(a->second, a->first), std::nullopt});
            ++a;
        } else if (a == old_map.end() || b->first < a->first) {
            out.push_back({{kind, b->first}, std::nullopt, as_object(b->second, b->first)});
            ++b;
        } else {
            // Uses the record's own equality, so an object holding a NaN is written as an edit
            // even when nothing touched it.
            if (!(a->second == b->second))
                out.push_back({{kind, a->first}, as_object(a->second, a->first), as_object(b->second, b->first)});
            ++a;
            ++b;
        }
    }
}

// Bit `i` set when the i-th comparison differs.
template <typename... Differs>
std::uint32_t bits(Differs... differs) {
    // The comma fold runs left to right, so an argument's position fixes its bit: (true, false,
    // true) gives 1 + 4 = 5. Reordering arguments is harmless as long as masks are not stored, but
    // there is room for no more than 32.
    std::uint32_t mask = 0;
    std::uint32_t bit = 1;
    ((mask |= differs ? bit : 0u, bit <<= 1), ...);
    return mask;
}

// Both coordinates share a bit, so a move along x followed by one along y gives mask 1 twice and
// can merge, while a label change gives 2.
std::uint32_t field_mask(const core::Node& a, const core::Node& b) {
    return bits(!(a.x == b.x && a.y == b.y), a.label != b.label);
}
// The two end nodes share one bit, so reconnecting one end and then the other counts as the same
// kind of edit.
std::uint32_t field_mask(const core::Member& a, const core::Member& b) {
    return bits(a.kind != b.kind, !(a.start_node == b.start_node && a.end_node == b.end_node),
                a.material_id != b.material_id, a.section_id != b.section_id, a.profile_id != b.profile_id,
                a.theory != b.theory, a.releases != b.releases, !(a.bow_imperfection == b.bow_imperfection),
                a.label != b.label);
}
// With a single bit for the whole record, two successive edits of the same material match whatever
// fields they touched; sections behave alike.
std::uint32_t field_mask(const core::Material& a, const core::Material& b) { return bits(!(a == b)); }
std::uint32_t field_mask(const core::Section& a, const core::Section& b) { return bits(!(a == b)); }
std::uint32_t field_mask(const core::MemberProfile& a, const core::MemberProfile& b) {
    return bits(a.name != b.name, a.section_id != b.section_id, a.material_id != b.material_id,
                a.default_theory != b.default_theory);
}
// Each direction, spring and the angle has its own bit, so fixing ux (mask 1) and then uy (mask 2)
// stay separate entries. The node id is left out because the key already pins it.
std::uint32_t field_mask(const SupportAt& sa, const SupportAt& sb) {
    const core::Support& a = sa.support;
    const core::Support& b = sb.support;
    return bits(a.ux != b.ux, a.uy != b.uy, a.rz != b.rz, !(a.springs.kx == b.springs.kx),
                !(a.springs.ky == b.springs.ky), !(a.springs.krz == b.springs.krz), !(a.angle == b.angle));
}
// All prescribed displacements together give one bit, which cannot tell which node changed;
// `can_merge_entries` therefore compares the nodes as well.
std::uint32_t field_mask(const core::LoadCase& a, const core::LoadCase& b) {
    return bits(a.name != b.name, a.description != b.description, a.category != b.category, a.active != b.active,
                a.include_self_weight != b.include_self_weight, a.gravity != b.gravity,
                a.support_displacements != b.support_displacements, !(a.sway_imperfection == b.sway_imperfection));
}
// Load case and node are in no group: moving a load keeps continuing its entry.
std::uint32_t field_mask(const core::NodalLoad& a, const core::NodalLoad& b) {
    return bits(!(a.fx == b.fx), !(a.fy == b.fy), !(a.mz == b.mz));
}
std::uint32_t field_mask(const core::MemberLoad& a, const core::MemberLoad& b) {
    return bits(a.coordinate_system != b.coordinate_system, a.kind != b.kind);
}
std::uint32_t field_mask(const core::LoadCombination& a, const core::LoadCombination& b) {
    return bits(a.name != b.name, a.description != b.description, a.factors != b.factors,
                !(a.sway_imperfection == b.sway_imperfection));
}

// The pointer refers into `entry.changes` and holds only until that vector is modified.
const ChangeRecord* find_record(const HistoryEntry& entry, const core::Entity& key) {
    const auto it = std::ranges::find(entry.changes, key, &ChangeRecord::key);
    return it == entry.changes.end() ? nullptr : &*it;
}

// The nodes whose settlement an edit record of a load case changed; empty for other records.
std::vector<core::Id> displacement_nodes(const ChangeRecord& record) {
    // Dereferences both optionals unchecked, so the record must be an edit; `can_merge_entries`
    // establishes that before calling.
    const auto* before = std::get_if<core::LoadCase>(&*record.before);
    const auto* after = std::get_if<core::LoadCase>(&*record.after);
    if (!before || !after) return {};
    return changed_displacement_nodes(*before, *after);
}

}  // namespace

HistoryEntry diff_models(const core::Model& old_model, const core::Model& new_model) {
    HistoryEntry entry;
    auto& out = entry.changes;
    // The order of these calls sets the order of records in the entry, which the equality of two
    // entries depends on.
    diff_map(EntityKind::node, old_model.nodes, new_model.nodes, out);
    diff_map(EntityKind::member, old_model.members, new_model.members, out);
    diff_map(EntityKind::material, old_model.materials, new_model.materials, out);
    diff_map(EntityKind::section, old_model.sections, new_model.sections, out);
    diff_map(EntityKind::member_profile, old_model.member_profiles, new_model.member_profiles, out);
    diff_map(EntityKind::support, old_model.supports, new_model.supports, out);
    diff_map(EntityKind::load_case, old_model.load_cases, new_model.load_cases, out);
    diff_map(EntityKind::nodal_load, old_model.nodal_loads, new_model.nodal_loads, out);
    diff_map(EntityKind::member_load, old_model.member_loads, new_model.member_loads, out);
    diff_map(EntityKind::load_combination, old_model.load_combinations, new_model.load_combinations, out);
    if (old_model.analysis != new_model.analysis) entry.settings_change = {old_model.analysis, new_model.analysis};
    return entry;
}

std::uint32_t changed_field_mask(const ModelObject& before, const ModelObject& after) {
    // The visit is compiled for every pair of alternatives, so the type test must be `if
    // constexpr`: no `field_mask` overload takes two different types.
    return std::visit(
        [](const auto& a, const auto& b) -> std::uint32_t {
            if constexpr (std::is_same_v<std::decay_t<decltype(a)>, std::decay_t<decltype(b)>>)
                return field_mask(a, b);
            else
                return ~std::uint32_t{0};
        },
        before, after);
}

void retain_changed_ids(std::vector<core::Id>& ids, const std::map<core::Id, core::SupportDisplacement>& before,
                        const std::map<core::Id, core::SupportDisplacement>& after) {
    // An id that is in neither map is kept too, so the list should be drawn from the maps' own
    // keys.
    std::erase_if(ids, [&](core::Id id) {
        const auto a = before.find(id);
        const auto b = after.find(id);
        if (a == before.end() || b == after.end()) return false;  // in one map only: changed
        return a->second == b->second;                            // a NaN never equals: changed
    });
}

std::vector<core::Id> changed_displacement_nodes(const core::LoadCase& before, const core::LoadCase& after) {
    std::vector<core::Id> ids;
    ids.reserve(before.support_displacements.size() + after.support_displacements.size());
    for (const auto& [id, value] : before.support_displacements) ids.push_back(id);
    for (const auto& [id, value] : after.support_displacements) ids.push_back(id);
    // `unique` removes only neighbouring repeats, so the sort must come first. Nodes 2, 5 before
    // and 5, 7 after become 2, 5, 7, and 5 then drops out if its values are equal.
    std::ranges::sort(ids);
    const auto repeats = std::ranges::unique(ids);
    ids.erase(repeats.begin(), repeats.end());
    retain_changed_ids(ids, before.support_displacements, after.support_displacements);
    return ids;
}

bool section_shape_eq(const core::SectionShape& a, const core::SectionShape& b) { return a == b; }

bool can_merge_entries(const HistoryEntry& newest, const HistoryEntry& next) {
    const auto all_edits = [](const HistoryEntry& entry) {
        return std::ranges::all_of(entry.changes, &ChangeRecord::is_edit);
    };
    // Adds and deletes never merge; this also makes the optional dereferences further down valid.
    if (!all_edits(newest) || !all_edits(next)) return false;
    if (next.empty()) return false;
    // Here `next` holds a settings change alone, so there are no objects to compare.
    if (next.changes.empty()) return newest.settings_change.has_value();
    if (next.settings_change && !newest.settings_change) return false;
    if (newest.changes.empty()) return false;
    for (const ChangeRecord& record : next.changes) {
        const ChangeRecord* mine = find_record(newest, record.key);
        if (!mine) return false;
        // Moving node 3 (mask 1) and then renaming it (mask 2) fails here and stays two undo
        // steps.
        if (changed_field_mask(*mine->before, *mine->after) != changed_field_mask(*record.before, *record.after))
            return false;
        if (record.key.kind == EntityKind::load_case) {
            // A settlement edited at node 4 and then at node 6 gives mask 64 both times; only the
            // node lists tell them apart. An empty list needs no comparison, since equal masks
            // then mean `next` changed no displacement either.
            const auto mine_nodes = displacement_nodes(*mine);
            if (!mine_nodes.empty() && mine_nodes != displacement_nodes(record)) return false;
        }
    }
    return true;
}

void merge_entries(HistoryEntry& newest, HistoryEntry next) {
    for (ChangeRecord& record : next.changes) {
        const auto it = std::ranges::find(newest.changes, record.key, &ChangeRecord::key);
        if (it != newest.changes.end()) it->after = std::move(record.after);
    }
    // Runs after the after-states are replaced: x going 1 to 2 and then 2 to 1 leaves a record
    // from 1 to 1, which is dropped.
    std::erase_if(newest.changes, [](const ChangeRecord& record) { return record.before == record.after; });
    if (next.settings_change && newest.settings_change) {
        newest.settings_change->second = next.settings_change->second;
        if (newest.settings_change->first == newest.settings_change->second) newest.settings_change.reset();
    }
}

}  // namespace quillbeam::gui
