#pragma once
// The checked editing operations: the only way a Model changes.
//
// They guard ids (no 0, no duplicate), existence (replace and remove need the object) and
// references (an object still referred to cannot be removed) — nothing else: values and the
// references a new record makes to other objects are taken as they are, and validation
// reports what is wrong with them. Every success raises `model.revision` by exactly one; a
// failure leaves the model exactly as it was (a record handed to it is dropped).
//
// Add: InvalidId for id 0, Duplicate for an id in use.
// Replace: the record's own id selects what it replaces; NotFound when absent (so for id 0).
//          Returns the previous record.
// Remove: NotFound when absent; InUse naming the first referring object (searched kind by
//         kind in a fixed order, each map in ascending id); returns the removed record.

#include <optional>

#include "core/src/model/entity.hpp"
#include "core/src/model/records.hpp"

namespace quillbeam::core {

ModelResult<void> add_node(Model& model, Node node);
ModelResult<Node> replace_node(Model& model, Node node);
// Refused while used by a member (either end), the node's support, a nodal load, or a load
// case prescribing a displacement at it — in that order.
ModelResult<Node> remove_node(Model& model, Id id);

ModelResult<void> add_member(Model& model, Member member);
ModelResult<Member> replace_member(Model& model, Member member);
// Refused while a member load is on the member.
ModelResult<Member> remove_member(Model& model, Id id);

ModelResult<void> add_material(Model& model, Material material);
ModelResult<Material> replace_material(Model& model, Material material);
// Refused while used by a member, a member profile, or a part of a built-up section.
ModelResult<Material> remove_material(Model& model, Id id);

ModelResult<void> add_section(Model& model, Section section);
ModelResult<Section> replace_section(Model& model, Section section);
// Refused while used by a member or a member profile.
ModelResult<Section> remove_section(Model& model, Id id);

ModelResult<void> add_member_profile(Model& model, MemberProfile profile);
// Exchanges the profile, then writes its section_id and material_id into every member that
// follows it (their theory stays). One revision for the whole operation.
ModelResult<MemberProfile> replace_member_profile(Model& model, MemberProfile profile);
// Refused while a member follows the profile.
ModelResult<MemberProfile> remove_member_profile(Model& model, Id id);

// Attaches a member to a profile (taking the profile's section, material and default theory)
// or, with no profile id, detaches it (its other fields stay). Returns the previous member.
// NotFound for a missing member, then for a missing profile.
ModelResult<Member> set_member_profile(Model& model, Id member_id, std::optional<Id> profile_id);

// Stores the support under the node id, replacing any there; no check at all (the node need
// not exist). Always raises the revision. Returns the support that was there before.
std::optional<Support> set_support(Model& model, Id node_id, Support support);
// NotFound (support at node) when the node has none. Prescribed displacements at the node
// stay in their load cases.
ModelResult<Support> remove_support(Model& model, Id node_id);

ModelResult<void> add_load_case(Model& model, LoadCase load_case);
ModelResult<LoadCase> replace_load_case(Model& model, LoadCase load_case);
// Refused while used by a nodal load, a member load or a load combination.
ModelResult<LoadCase> remove_load_case(Model& model, Id id);

ModelResult<void> add_nodal_load(Model& model, NodalLoad load);
ModelResult<NodalLoad> replace_nodal_load(Model& model, NodalLoad load);
ModelResult<NodalLoad> remove_nodal_load(Model& model, Id id);

ModelResult<void> add_member_load(Model& model, MemberLoad load);
ModelResult<MemberLoad> replace_member_load(Model& model, MemberLoad load);
ModelResult<MemberLoad> remove_member_load(Model& model, Id id);

ModelResult<void> add_combination(Model& model, LoadCombination combination);
ModelResult<LoadCombination> replace_combination(Model& model, LoadCombination combination);
ModelResult<LoadCombination> remove_combination(Model& model, Id id);

}  // namespace quillbeam::core
