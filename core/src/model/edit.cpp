/*
 * Changes the records of a Model, which are kept in maps by id. Most functions only choose the
 * map, the entity kind and, for removal, a search for remaining users, and pass them to add_to,
 * replace_in or remove_from. Each successful call raises the model's revision by exactly one; a
 * refused call returns an error and leaves the model as it was. Replacing and removing hand back
 * the old record. Removal is refused while a search finds another object that refers to the
 * record, but adding and replacing do not check that the ids inside the new record exist.
 */
#include "core/src/model/edit.hpp"

#include <algorithm>
#include <utility>

#include "core/src/model/queries.hpp"

namespace quillbeam::core {

namespace {

using UserSearch = std::optional<Entity> (*)(const Model&, Id);

// Inserts under the id that the record carries; the caller chooses the id. Zero is reserved as
// invalid, and an id already in the map is refused instead of overwritten.
template <typename Record>
ModelResult<void> add_to(Model& model, std::map<Id, Record>& map, Record record,
                         EntityKind kind) {
    // Copied first, because the record is moved from further down while the id is still needed.
    const Id id = record.id;
    if (id == 0) return std::unexpected(model_error::InvalidId{Entity{kind, 0}});
    if (map.contains(id)) return std::unexpected(model_error::Duplicate{Entity{kind, id}});
    map.emplace(id, std::move(record));
    ++model.revision;
    return {};
}

// The id in the record selects the entry, so a replacement cannot change an id. An unknown id is
// an error and does not insert.
template <typename Record>
ModelResult<Record> replace_in(Model& model, std::map<Id, Record>& map, Record record,
                               EntityKind kind) {
    const auto it = map.find(record.id);
    if (it == map.end()) return std::unexpected(not_found(kind, record.id));
    Record previous = std::exchange(it->second, std::move(record));
    ++model.revision;
    return previous;
}

// `find_user` names the first object that still refers to (kind, id), if any.
template <typename Record>
ModelResult<Record> remove_from(Model& model, std::map<Id, Record>& map, Id id, EntityKind kind,
                                UserSearch find_user) {
    // Existence is tested before use, so an unknown id is reported as not found and the search for
    // users runs only for existing records.
    const auto it = map.find(id);
    if (it == map.end()) return std::unexpected(not_found(kind, id));
    // A null search means that this kind is removed without asking for users.
    if (find_user != nullptr) {
        // Runs before anything is moved or erased, so a refusal leaves the record in place. The
        // error names both the record and the user that blocks it.
        if (const auto user = find_user(model, id)) {
            return std::unexpected(model_error::InUse{Entity{kind, id}, *user});
        }
    }
    // Moved out before the erase, which destroys the map entry.
    Record removed = std::move(it->second);
    map.erase(it);
    ++model.revision;
    return removed;
}

// The entity (kind, lowest id) of the first record of `map` that satisfies `refers`.
template <typename Record, typename Predicate>
std::optional<Entity> first_user(const std::map<Id, Record>& map, EntityKind kind,
                                 Predicate refers) {
    // A std::map is walked in ascending order of id, so the first hit has the lowest id and the
    // answer is the same for the same model.
    for (const auto& [id, record] : map) {
        if (refers(record)) return Entity{kind, id};
    }
    return std::nullopt;
}

// Only built-up sections name materials, one for each part; for other shapes get_if gives null and
// the answer is no.
bool part_uses_material(const Section& section, Id material_id) {
    const auto* built_up = std::get_if<BuiltUpShape>(&section.shape);
    if (built_up == nullptr) return false;
    return std::ranges::any_of(built_up->parts, [&](const SectionPart& part) {
        return part.material_id == material_id;
    });
}

// The order of the tests decides which user is reported. If node 4 is an end of member 7 and also
// has a support, member 7 is named; once that member is gone, the next attempt names the support.
std::optional<Entity> node_user(const Model& model, Id id) {
    if (auto user = first_user(model.members, EntityKind::member, [&](const Member& m) {
            return m.start_node == id || m.end_node == id;
        })) {
        return user;
    }
    // Supports are stored under the id of their node, so the id of the support entity is the node
    // id.
    if (model.supports.contains(id)) return Entity{EntityKind::support, id};
    if (auto user = first_user(model.nodal_loads, EntityKind::nodal_load,
                               [&](const NodalLoad& l) { return l.node_id == id; })) {
        return user;
    }
    // Prescribed displacements are stored in the load case under node ids, so a load case can hold
    // on to a node that has neither a member nor a support.
    return first_user(model.load_cases, EntityKind::load_case, [&](const LoadCase& c) {
        return c.support_displacements.contains(id);
    });
}

// Member loads are the users looked for here, so a member's loads have to be removed or moved to
// another member before the member can go.
std::optional<Entity> member_user(const Model& model, Id id) {
    return first_user(model.member_loads, EntityKind::member_load,
                      [&](const MemberLoad& l) { return l.member_id == id; });
}

// A material can be in use in three places: directly in a member, in a member profile, and in a
// part of a built-up section. The last is easy to miss, because the section itself is then the
// user.
std::optional<Entity> material_user(const Model& model, Id id) {
    if (auto user = first_user(model.members, EntityKind::member,
                               [&](const Member& m) { return m.material_id == id; })) {
        return user;
    }
    if (auto user = first_user(model.member_profiles, EntityKind::member_profile,
                               [&](const MemberProfile& p) { return p.material_id == id; })) {
        return user;
    }
    return first_user(model.sections, EntityKind::section,
                      [&](const Section& s) { return part_uses_material(s, id); });
}

// Profiles are searched as well as members, so a section named by a profile that no member uses
// still cannot be removed.
std::optional<Entity> section_user(const Model& model, Id id) {
    if (auto user = first_user(model.members, EntityKind::member,
                               [&](const Member& m) { return m.section_id == id; })) {
        return user;
    }
    return first_user(model.member_profiles, EntityKind::member_profile,
                      [&](const MemberProfile& p) { return p.section_id == id; });
}

std::optional<Entity> member_profile_user(const Model& model, Id id) {
    // A member without a profile has an empty profile_id, which compares unequal to every id.
    return first_user(model.members, EntityKind::member,
                      [&](const Member& m) { return m.profile_id == id; });
}

// Nodal loads are searched first, then member loads, then combinations, so a case that has loads
// and also appears in a combination is reported with a load.
std::optional<Entity> load_case_user(const Model& model, Id id) {
    if (auto user = first_user(model.nodal_loads, EntityKind::nodal_load,
                               [&](const NodalLoad& l) { return l.load_case_id == id; })) {
        return user;
    }
    if (auto user = first_user(model.member_loads, EntityKind::member_load,
                               [&](const MemberLoad& l) { return l.load_case_id == id; })) {
        return user;
    }
    return first_user(model.load_combinations, EntityKind::load_combination,
                      [&](const LoadCombination& c) { return combination_has_case(c, id); });
}

}  // namespace

ModelResult<void> add_node(Model& model, Node node) {
    return add_to(model, model.nodes, std::move(node), EntityKind::node);
}
// Members refer to nodes by id, so they see the new record without being changed themselves. The
// same holds for replaced materials and sections.
ModelResult<Node> replace_node(Model& model, Node node) {
    return replace_in(model, model.nodes, std::move(node), EntityKind::node);
}
ModelResult<Node> remove_node(Model& model, Id id) {
    return remove_from(model, model.nodes, id, EntityKind::node, node_user);
}

ModelResult<void> add_member(Model& model, Member member) {
    return add_to(model, model.members, std::move(member), EntityKind::member);
}
ModelResult<Member> replace_member(Model& model, Member member) {
    return replace_in(model, model.members, std::move(member), EntityKind::member);
}
ModelResult<Member> remove_member(Model& model, Id id) {
    return remove_from(model, model.members, id, EntityKind::member, member_user);
}

ModelResult<void> add_material(Model& model, Material material) {
    return add_to(model, model.materials, std::move(material), EntityKind::material);
}
ModelResult<Material> replace_material(Model& model, Material material) {
    return replace_in(model, model.materials, std::move(material), EntityKind::material);
}
ModelResult<Material> remove_material(Model& model, Id id) {
    return remove_from(model, model.materials, id, EntityKind::material, material_user);
}

ModelResult<void> add_section(Model& model, Section section) {
    return add_to(model, model.sections, std::move(section), EntityKind::section);
}
ModelResult<Section> replace_section(Model& model, Section section) {
    return replace_in(model, model.sections, std::move(section), EntityKind::section);
}
ModelResult<Section> remove_section(Model& model, Id id) {
    return remove_from(model, model.sections, id, EntityKind::section, section_user);
}

ModelResult<void> add_member_profile(Model& model, MemberProfile profile) {
    return add_to(model, model.member_profiles, std::move(profile), EntityKind::member_profile);
}

// Does not use replace_in, because members carry their own copies of the profile's section and
// material ids. These copies are renewed here, which also overwrites values that differed from the
// old profile. The members' theory is left alone. The returned record is the old profile only; the
// former ids of the members are not reported.
ModelResult<MemberProfile> replace_member_profile(Model& model, MemberProfile profile) {
    const auto it = model.member_profiles.find(profile.id);
    if (it == model.member_profiles.end()) {
        return std::unexpected(not_found(EntityKind::member_profile, profile.id));
    }
    MemberProfile previous = std::exchange(it->second, std::move(profile));
    // Read from the map, since the argument has been moved from.
    const MemberProfile& current = it->second;
    for (auto& [member_id, member] : model.members) {
        if (member.profile_id != current.id) continue;
        member.section_id = current.section_id;
        member.material_id = current.material_id;
    }
    // One step for the whole change, however many members were updated.
    ++model.revision;
    return previous;
}

ModelResult<MemberProfile> remove_member_profile(Model& model, Id id) {
    return remove_from(model, model.member_profiles, id, EntityKind::member_profile,
                       member_profile_user);
}

// Assigning a profile copies its section, material and default theory into the member; an empty
// profile_id detaches the member.
ModelResult<Member> set_member_profile(Model& model, Id member_id, std::optional<Id> profile_id) {
    const auto member = model.members.find(member_id);
    if (member == model.members.end()) {
        return std::unexpected(not_found(EntityKind::member, member_id));
    }
    // A full copy taken before the first change, so the caller gets all the fields that may be
    // overwritten below.
    Member previous = member->second;
    if (profile_id) {
        const auto profile = model.member_profiles.find(*profile_id);
        if (profile == model.member_profiles.end()) {
            // Both lookups are done before the member is touched, so an unknown profile leaves it
            // unchanged.
            return std::unexpected(not_found(EntityKind::member_profile, *profile_id));
        }
        member->second.profile_id = *profile_id;
        member->second.section_id = profile->second.section_id;
        member->second.material_id = profile->second.material_id;
        // Copied only at this moment: a later replace_member_profile does not carry a new default
        // theory to the member.
        member->second.theory = profile->second.default_theory;
    } else {
        // Only the link is cleared. Section, material and theory keep the values last copied, so
        // the member stays complete without a profile.
        member->second.profile_id.reset();
    }
    ++model.revision;
    return previous;
}

// Adds or replaces in one call, unlike the separate functions for the other kinds, and cannot
// fail. An empty result means that the node had no support before. Whether the node exists is not
// checked.
std::optional<Support> set_support(Model& model, Id node_id, Support support) {
    std::optional<Support> previous;
    if (const auto it = model.supports.find(node_id); it != model.supports.end()) {
        previous = std::exchange(it->second, support);
    } else {
        model.supports.emplace(node_id, support);
    }
    ++model.revision;
    return previous;
}

ModelResult<Support> remove_support(Model& model, Id node_id) {
    // Takes the node id, the key of the map. No search for users is needed, since prescribed
    // displacements refer to the node and not to the support.
    return remove_from(model, model.supports, node_id, EntityKind::support, nullptr);
}

ModelResult<void> add_load_case(Model& model, LoadCase load_case) {
    return add_to(model, model.load_cases, std::move(load_case), EntityKind::load_case);
}
ModelResult<LoadCase> replace_load_case(Model& model, LoadCase load_case) {
    return replace_in(model, model.load_cases, std::move(load_case), EntityKind::load_case);
}
// Loads and combinations that name the case must be removed or changed first; they are not deleted
// along with it.
ModelResult<LoadCase> remove_load_case(Model& model, Id id) {
    return remove_from(model, model.load_cases, id, EntityKind::load_case, load_case_user);
}

ModelResult<void> add_nodal_load(Model& model, NodalLoad load) {
    return add_to(model, model.nodal_loads, std::move(load), EntityKind::nodal_load);
}
ModelResult<NodalLoad> replace_nodal_load(Model& model, NodalLoad load) {
    return replace_in(model, model.nodal_loads, std::move(load), EntityKind::nodal_load);
}
ModelResult<NodalLoad> remove_nodal_load(Model& model, Id id) {
    // No users are searched for, so an existing load is removed at once; the same goes for member
    // loads and combinations.
    return remove_from(model, model.nodal_loads, id, EntityKind::nodal_load, nullptr);
}

ModelResult<void> add_member_load(Model& model, MemberLoad load) {
    return add_to(model, model.member_loads, std::move(load), EntityKind::member_load);
}
ModelResult<MemberLoad> replace_member_load(Model& model, MemberLoad load) {
    return replace_in(model, model.member_loads, std::move(load), EntityKind::member_load);
}
ModelResult<MemberLoad> remove_member_load(Model& model, Id id) {
    return remove_from(model, model.member_loads, id, EntityKind::member_load, nullptr);
}

ModelResult<void> add_combination(Model& model, LoadCombination combination) {
    return add_to(model, model.load_combinations, std::move(combination),
                  EntityKind::load_combination);
}
// The whole record is exchanged, so the new combination must contain all its cases and not just
// the changed ones.
ModelResult<LoadCombination> replace_combination(Model& model, LoadCombination combination) {
    return replace_in(model, model.load_combinations, std::move(combination),
                      EntityKind::load_combination);
}
ModelResult<LoadCombination> remove_combination(Model& model, Id id) {
    return remove_from(model, model.load_combinations, id, EntityKind::load_combination,
                       nullptr);
}

}  // namespace quillbeam::core
