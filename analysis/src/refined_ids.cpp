/*
 * Translates ids through the owner maps of the refinement, where an id without an entry stands for
 * itself. user_fem_error edits its own copy of an error field by field, with user_entity handling
 * the fields that may hold several kinds of object. Degrees of freedom are left alone there and
 * are picked up by inner_nodes_named, so the two can be called in either order.
 */
#include "analysis/src/refined_ids.hpp"

#include <utility>
#include <vector>
#include <variant>

namespace quillbeam::analysis {

namespace {

// The lookup goes one step and does not follow chains, so the maps must hold user ids as values:
// with {12→3}, both 12 and 3 give 3. An unknown id comes back unchanged, with no check that it
// exists.
core::Id owner_or_self(const std::map<core::Id, core::Id>& owners, core::Id id) {
    const auto found = owners.find(id);
    return found == owners.end() ? id : found->second;
}

}  // namespace

// A load that a run makes from a piece has to be entered under the user's load, not under the
// piece, because of the single step.
core::Id user_member_load_of(const RefinedModel& refined, core::Id load_id) {
    return owner_or_self(refined.load_piece_owner, load_id);
}

core::Id user_nodal_load_of(const RefinedModel& refined, core::Id load_id) {
    return owner_or_self(refined.nodal_load_owner, load_id);
}

// The kind selects the map, since the same number may name both a member and a load.
core::Entity user_entity(const RefinedModel& refined, core::Entity entity) {
    switch (entity.kind) {
        case core::EntityKind::member:
            entity.id = user_member_of(refined, entity.id);
            break;
        case core::EntityKind::member_load:
            entity.id = user_member_load_of(refined, entity.id);
            break;
        case core::EntityKind::nodal_load:
            entity.id = user_nodal_load_of(refined, entity.id);
            break;
        case core::EntityKind::node:
            if (const auto found = refined.inner_node_owner.find(entity.id);
                found != refined.inner_node_owner.end()) {
                // Here the kind changes along with the id: intermediate node 9 on member 2 becomes
                // member 2. A node of the user's own has no entry and stays a node.
                entity = core::Entity{core::EntityKind::member, found->second};
            }
            break;
        default:
            break;
    }
    return entity;
}

// An error type without a branch passes through unchanged and still compiles, so a new type that
// carries member, load or entity ids needs a branch here.
fem::FemError user_fem_error(const RefinedModel& refined, fem::FemError error) {
    namespace e = fem::fem_error;
    auto member = [&](core::Id& id) { id = user_member_of(refined, id); };
    auto load = [&](core::Id& id) { id = user_member_load_of(refined, id); };
    std::visit(
        [&](auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, e::MissingReference>) {
                member(v.member);
                v.entity = user_entity(refined, v.entity);
            } else if constexpr (std::is_same_v<T, e::ElementFailure> ||
                                 std::is_same_v<T, e::NonFiniteSelfWeight>) {
                member(v.member);
            } else if constexpr (std::is_same_v<T, e::BucklingLoadReached>) {
                // The member is optional; when empty it stays empty.
                if (v.member) member(*v.member);
            } else if constexpr (std::is_same_v<T, e::DoesNotExist>) {
                v.entity = user_entity(refined, v.entity);
            } else if constexpr (std::is_same_v<T, e::NonFiniteMemberLoad> ||
                                 std::is_same_v<T, e::MemberLoadOutside> ||
                                 std::is_same_v<T, e::ThermalLoadRejected>) {
                load(v.load);
            } else if constexpr (std::is_same_v<T, e::MemberLoadOnMissingMember>) {
                load(v.load);
                member(v.member);
            } else if constexpr (std::is_same_v<T, e::NodalLoadNotCarried> ||
                                 std::is_same_v<T, e::NonFiniteNodalLoad>) {
                // Only the load id is translated. The degree of freedom of a NodalLoadNotCarried
                // keeps its refined node, which inner_nodes_named then looks up.
                v.load = user_nodal_load_of(refined, v.load);
            }
        },
        error);
    return error;
}

// The keys are node ids of the refined model, as they stand in the error, so a reader can match
// them to its degrees of freedom. The map is empty when the error names none on an intermediate
// node.
std::map<core::Id, core::Id> inner_nodes_named(const RefinedModel& refined,
                                               const fem::FemError& error) {
    namespace e = fem::fem_error;
    std::vector<fem::DofKey> dofs;
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, e::NodalLoadNotCarried> ||
                          std::is_same_v<T, e::MissingDof> ||
                          std::is_same_v<T, e::PrescribedDisplacementNotRestrained>) {
                dofs.push_back(v.dof);
            } else if constexpr (std::is_same_v<T, e::SingularStiffness>) {
                dofs = v.dofs;
            } else if constexpr (std::is_same_v<T, e::NumericalFailure>) {
                if (v.location) dofs.push_back(*v.location);
            }
        },
        error);
    std::map<core::Id, core::Id> named;
    for (const fem::DofKey& dof : dofs) {
        if (const auto found = refined.inner_node_owner.find(dof.node);
            found != refined.inner_node_owner.end()) {
            // Several degrees of freedom of one node, such as Ux and Rz, give one entry, because
            // emplace ignores a key already present.
            named.emplace(dof.node, found->second);
        }
    }
    return named;
}

}  // namespace quillbeam::analysis
