/*
 * Joins two members in three stages. check_merge reads the unchanged model and yields either the
 * shared node or the first refusal; merge_members then edits a private copy; the copy is moved
 * over the caller's model as the last step, so an earlier return leaves that model as it was. The
 * edits depend on their order: the second member is turned if needed, the loads move while both
 * members still exist, then the second member goes, the first is stretched, and the shared node is
 * removed once no member ends there. Failures of the lookup and edit functions come back wrapped
 * in merge_error::Model.
 */
#include "core/src/model/merge.hpp"

#include <cmath>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/src/model/edit.hpp"
#include "core/src/model/queries.hpp"
#include "core/src/model/reverse.hpp"

namespace quillbeam::core {
namespace {

// Shortest member, and largest distance of B from the line A–S, m.
constexpr double length_tolerance = 1e-9;

using MergeResult = std::expected<Id, MergeError>;

// Wraps a failed lookup or edit so that merge_members can return it directly as its own result
// type.
MergeResult model_failure(const ModelError& error) {
    return std::unexpected(merge_error::Model{error});
}

// Reads only the three flags of the end lying on the node. A node that is not the start is taken
// to be the end, so callers must pass one of the member's own nodes.
bool released_at(const Member& member, Id node) {
    const EndReleases& r = member.releases;
    if (member.start_node == node) return r.start_axial || r.start_shear || r.start_moment;
    return r.end_axial || r.end_shear || r.end_moment;
}

// The first node of the pair that is also an end of `other`; nothing unless exactly one is.
std::optional<Id> shared_node(const Member& first, const Member& second) {
    // Members 1–2 and 2–3 give {2}. Members 1–2 and 2–1 give {1, 2} and are refused, because no
    // outer ends would remain.
    std::vector<Id> shared;
    for (Id node : {first.start_node, first.end_node})
        if (node == second.start_node || node == second.end_node) shared.push_back(node);
    if (shared.size() != 1) return std::nullopt;
    return shared.front();
}

// The node is deleted at the end of the merge, so nothing else may refer to it. A count of 2 can
// only mean the two members themselves: check_merge has already shown that both touch the node and
// that their ids differ.
std::optional<MergeError> node_in_use(const Model& model, Id node) {
    if (members_at_node(model, node).size() != 2) return merge_error::NodeInUse{node};
    if (model.supports.contains(node)) return merge_error::NodeInUse{node};
    for (const auto& [id, load] : model.nodal_loads)
        if (load.node_id == node) return merge_error::NodeInUse{node};
    // Prescribed displacements are keyed by node inside each load case, so every case is searched,
    // even though the node has no support.
    for (const auto& [id, load_case] : model.load_cases)
        if (load_case.support_displacements.contains(node)) return merge_error::NodeInUse{node};
    return std::nullopt;
}

// The load moved by `offset` along the joined member; uniform loads become partial over
// [offset, offset + length]. Thermal loads are not moved here: they must pair up.
MemberLoadKind shifted(const MemberLoadKind& kind, double offset, double length) {
    // The offset is the length of the member lying ahead, the length that of the load's own
    // member. With 3 m ahead and an own length of 4 m, a uniform load becomes partial over [3, 7]
    // and a partial load over [1, 2] moves to [4, 5]. Intensities stay as they are.
    return std::visit(
        [&](const auto& k) -> MemberLoadKind {
            using K = std::decay_t<decltype(k)>;
            if constexpr (std::is_same_v<K, UniformLoad>)
                return PartialUniformLoad{offset, offset + length, k.qx, k.qy};
            else if constexpr (std::is_same_v<K, PartialUniformLoad>)
                return PartialUniformLoad{k.start + offset, k.end + offset, k.qx, k.qy};
            else if constexpr (std::is_same_v<K, LinearlyVaryingLoad>)
                return LinearlyVaryingLoad{k.start + offset, k.end + offset, k.qx_start,
                                           k.qy_start,       k.qx_end,       k.qy_end};
            else if constexpr (std::is_same_v<K, ConcentratedForceLoad>)
                return ConcentratedForceLoad{k.position + offset, k.fx, k.fy};
            else if constexpr (std::is_same_v<K, ConcentratedMomentLoad>)
                return ConcentratedMomentLoad{k.position + offset, k.mz};
            else
                return k;
        },
        kind);
}

// Kinds that cover a whole member and carry no position. Two equal ones on the two members say the
// same as a single one on the joined member.
bool pairs_up(const MemberLoadKind& kind) {
    return std::holds_alternative<UniformLoad>(kind) || std::holds_alternative<ThermalLoad>(kind);
}

// Same case, same axes, same kind with equal values (floating-point equality: 0 equals −0,
// NaN equals nothing).
bool same_load(const MemberLoad& a, const MemberLoad& b) {
    // Load id and member id are left out, since these differ between twins.
    return a.load_case_id == b.load_case_id && a.coordinate_system == b.coordinate_system &&
           a.kind == b.kind;
}

// The checks on the unchanged model, in their order; the shared node when all pass.
MergeResult check_merge(const Model& model, Id first_id, Id second_id) {
    auto refuse = [](MergeError error) -> MergeResult { return std::unexpected(std::move(error)); };
    const auto first_found = member_by_id(model, first_id);
    if (!first_found) return refuse(merge_error::Model{first_found.error()});
    const auto second_found = member_by_id(model, second_id);
    if (!second_found) return refuse(merge_error::Model{second_found.error()});
    const Member& first = *first_found;
    const Member& second = *second_found;

    if (first_id == second_id) return refuse(merge_error::NotAdjacent{first_id, second_id});
    const std::optional<Id> shared = shared_node(first, second);
    if (!shared) return refuse(merge_error::NotAdjacent{first_id, second_id});
    if (auto in_use = node_in_use(model, *shared)) return refuse(*in_use);

    // The joined member is built from the first one's record, so a property that differs on the
    // second would be lost without notice.
    if (first.kind != second.kind || first.material_id != second.material_id ||
        first.section_id != second.section_id || first.profile_id != second.profile_id)
        return refuse(merge_error::PropertiesDiffer{first_id, second_id});
    // A truss member is pinned at both ends whatever its theory and releases say.
    if (first.kind == MemberKind::frame) {
        if (first.theory != second.theory)
            return refuse(merge_error::PropertiesDiffer{first_id, second_id});
        // A release at the shared node would become a hinge inside the joined member, and the
        // release flags describe only its two ends.
        if (released_at(first, *shared) || released_at(second, *shared))
            return refuse(merge_error::Released{first_id, second_id, *shared});
    }
    // NaN equals nothing, so it is refused like a bow of either sign; −0 passes.
    if (!(first.bow_imperfection == 0.0) || !(second.bow_imperfection == 0.0))
        return refuse(merge_error::BowImperfection{first_id, second_id});

    const ModelResult<bool> collinear = members_collinear(
        model.nodes, first.start_node, first.end_node, second.start_node, second.end_node, *shared);
    if (!collinear) return refuse(merge_error::Model{collinear.error()});
    if (!*collinear) return refuse(merge_error::NotCollinear{first_id, second_id});
    return *shared;
}

}  // namespace

// The closing else serves ThermalMismatch alone. A new error kind that also has `first` and
// `second` would compile and be given the thermal text unless it gets a branch of its own.
std::string merge_error_text(const MergeError& error) {
    return std::visit(
        [](const auto& e) -> std::string {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, merge_error::Model>)
                return model_error_text(e.error);
            else if constexpr (std::is_same_v<E, merge_error::NotAdjacent>)
                return fmt::format("members {} and {} do not share exactly one node", e.first,
                                   e.second);
            else if constexpr (std::is_same_v<E, merge_error::NodeInUse>)
                return fmt::format("node {} is used by another member, a support or a load",
                                   e.node);
            else if constexpr (std::is_same_v<E, merge_error::NotCollinear>)
                return fmt::format("members {} and {} are not on one straight line", e.first,
                                   e.second);
            else if constexpr (std::is_same_v<E, merge_error::PropertiesDiffer>)
                return fmt::format(
                    "members {} and {} differ in kind, material, section, profile or beam theory",
                    e.first, e.second);
            else if constexpr (std::is_same_v<E, merge_error::Released>)
                return fmt::format("members {} and {} are not rigidly connected at node {}",
                                   e.first, e.second, e.node);
            else if constexpr (std::is_same_v<E, merge_error::BowImperfection>)
                return fmt::format("members {} and {} have a bow imperfection", e.first, e.second);
            else
                return fmt::format("members {} and {} carry different thermal loads", e.first,
                                   e.second);
        },
        error);
}

ModelResult<bool> members_collinear(const std::map<Id, Node>& nodes, Id first_start, Id first_end,
                                    Id second_start, Id second_end, Id shared) {
    // Picks the outer nodes whichever way each member runs. If a member has both ends at S, its
    // outer node is S as well, its length is 0 and the answer below is false.
    const Id a_id = first_start != shared ? first_start : first_end;
    const Id b_id = second_start != shared ? second_start : second_end;
    const Node* found[3] = {};
    const Id ids[3] = {shared, a_id, b_id};
    for (int i = 0; i < 3; ++i) {
        const auto it = nodes.find(ids[i]);
        if (it == nodes.end()) return std::unexpected(not_found(EntityKind::node, ids[i]));
        found[i] = &it->second;
    }
    const Node &s = *found[0], &a = *found[1], &b = *found[2];
    const double as_x = s.x - a.x, as_y = s.y - a.y;
    const double sb_x = b.x - s.x, sb_y = b.y - s.y;
    const double as_length = std::hypot(as_x, as_y);
    const double sb_length = std::hypot(sb_x, sb_y);
    // Comparisons with NaN fail, so a NaN anywhere gives false.
    if (!(as_length > length_tolerance) || !(sb_length > length_tolerance)) return false;
    // Cross product of A→S and S→B over the summed lengths, which for nearly straight members is
    // close to the distance of S from the line A–B. With A(0, 0), S(3, 0) and B(7, 0.07) it is
    // 0.21 / 7.0, about 0.03 m, far above the tolerance.
    const double offset = std::abs(as_x * sb_y - as_y * sb_x) / (as_length + sb_length);
    // The dot product tells going on from folding back: members lying on top of each other also
    // have an offset of 0, but their product is negative.
    return offset <= length_tolerance && as_x * sb_x + as_y * sb_y > 0.0;
}

std::expected<Id, MergeError> merge_members(Model& model, Id first_id, Id second_id) {
    const MergeResult checked = check_merge(model, first_id, second_id);
    if (!checked) return checked;
    const Id shared = *checked;

    Model work = model;
    {
        // Scoped so that these references are gone before the members are looked up again; the
        // reversal below changes the second record.
        const Member& first = work.members.at(first_id);
        const Member& second = work.members.at(second_id);
        // With first 1–2, a second 2–3 continues it at node 2, while 3–2 also ends there and has
        // to be turned. A first 2–3 is continued backwards by 1–2. The first member itself is not
        // turned.
        const bool continues =
            first.end_node == shared ? second.start_node == shared : second.end_node == shared;
        if (!continues) {
            if (auto reversed = reverse_member(work, second_id); !reversed)
                return model_failure(reversed.error());
        }
    }

    const auto second_found = member_by_id(work, second_id);
    if (!second_found) return model_failure(second_found.error());
    const auto first_found = member_by_id(work, first_id);
    if (!first_found) return model_failure(first_found.error());
    // Real copies, because both records are still read after remove_member has taken the second
    // one out of the working model.
    const Member first = *first_found;
    const Member second = *second_found;
    // Lengths and loads are read after the reversal, so that they belong to the second member as
    // it now runs.
    const ModelResult<double> first_length = member_length(work, first_id);
    if (!first_length) return model_failure(first_length.error());
    const ModelResult<double> second_length = member_length(work, second_id);
    if (!second_length) return model_failure(second_length.error());

    // The first member lies at the start of the joined one when its end node is S.
    const bool first_leads = first.end_node == shared;
    // The leading member keeps its load positions and the other's grow by the leader's length.
    // With lengths 3 and 4 and the second leading, the first's loads move by 4 and the second's by
    // 0.
    const double first_offset = first_leads ? 0.0 : *second_length;
    const double second_offset = first_leads ? *first_length : 0.0;

    std::vector<MemberLoad> first_loads = member_loads_on(work, first_id);
    std::vector<MemberLoad> second_loads = member_loads_on(work, second_id);
    const MergeError thermal_mismatch = merge_error::ThermalMismatch{first_id, second_id};

    // A matched twin leaves second_loads, so it can pair only once. If the first member has two
    // equal uniform loads and the second has one, the first of the two absorbs it and the other
    // becomes partial over its old stretch.
    for (MemberLoad& load : first_loads) {
        if (pairs_up(load.kind)) {
            auto match = second_loads.begin();
            while (match != second_loads.end() && !same_load(load, *match)) ++match;
            if (match != second_loads.end()) {
                // The id is saved before the erase, which invalidates the iterator.
                const Id twin = match->id;
                second_loads.erase(match);
                if (auto removed = remove_member_load(work, twin); !removed)
                    return model_failure(removed.error());
                continue;  // kept as it is: it now covers the whole joined member
            }
            // No load kind holds a temperature over part of a member, so an unmatched thermal load
            // cannot be kept.
            if (std::holds_alternative<ThermalLoad>(load.kind))
                return std::unexpected(thermal_mismatch);
        }
        load.kind = shifted(load.kind, first_offset, *first_length);
    }
    // Loads still in this list found no twin, so a thermal one among them is a mismatch too.
    for (MemberLoad& load : second_loads) {
        if (std::holds_alternative<ThermalLoad>(load.kind))
            return std::unexpected(thermal_mismatch);
        load.kind = shifted(load.kind, second_offset, *second_length);
        load.member_id = first_id;
    }
    // Writes both lists back, paired loads unchanged. Afterwards no remaining load names the
    // second member, which can then be removed.
    for (const std::vector<MemberLoad>* loads : {&first_loads, &second_loads}) {
        for (const MemberLoad& load : *loads)
            if (auto replaced = replace_member_load(work, load); !replaced)
                return model_failure(replaced.error());
    }

    if (auto removed = remove_member(work, second_id); !removed)
        return model_failure(removed.error());

    // Starting from the first record keeps its id and its other fields; only the end nodes and
    // releases are set anew, from whichever member leads.
    Member joined = first;
    const Member& head = first_leads ? first : second;
    const Member& tail = first_leads ? second : first;
    joined.start_node = head.start_node;
    joined.end_node = tail.end_node;
    // The flags at the shared node are dropped here. For frame members check_merge has found them
    // all clear.
    joined.releases = combine_end_releases(head.releases, tail.releases);
    if (auto replaced = replace_member(work, std::move(joined)); !replaced)
        return model_failure(replaced.error());

    // Comes last because both members ended at this node until the second was removed and the
    // first replaced.
    if (auto removed = remove_node(work, shared); !removed) return model_failure(removed.error());

    model = std::move(work);
    return shared;
}

}  // namespace quillbeam::core
