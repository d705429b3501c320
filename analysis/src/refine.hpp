#pragma once
// The refined copy of a model on which second-order and buckling runs work: every member that
// can bend is divided into equal parts joined by new intermediate nodes, so that the bending of
// a member between its end nodes (P-δ), bow imperfections and buckling modes are carried by
// those nodes. The user's model is never changed.

#include <cstdint>
#include <expected>
#include <map>
#include <vector>

#include "core/src/model/entity.hpp"
#include "core/src/model/records.hpp"

namespace quillbeam::analysis {

struct RefinedModel {
    // Every member of the user's model, ascending, to its part member ids in order from the
    // member's start node to its end node. A split member's first part keeps its own id; a
    // member left whole maps to [its own id]. Part k of n covers k·L/n to (k+1)·L/n.
    std::map<core::Id, std::vector<core::Id>> member_parts{};
    // The refined model; its revision counts the edits of the refinement.
    core::Model model{};

    // The way back to the user's ids, for errors and diagnostics that name objects which
    // exist only in the refined copy. Only ids created or reused by a split appear here:
    // part member id → user member id (part 0 maps to the member itself),
    // intermediate node id → the user member it lies on,
    // member-load piece id → the user member load it was cut from (a run that adds loads made
    // from others, such as a combination's factored copies, adds them here too),
    // nodal load id → the user nodal load it was made from (only loads a run adds).
    std::map<core::Id, core::Id> part_member_owner{};
    std::map<core::Id, core::Id> inner_node_owner{};
    std::map<core::Id, core::Id> load_piece_owner{};
    std::map<core::Id, core::Id> nodal_load_owner{};
};

// The copy with every bending member split into `parts_per_member` equal parts; below 2, and
// for members that act as truss bars, members are left whole. The first model error of any
// step ends the refinement (a missing end node, a member of non-finite length).
std::expected<RefinedModel, core::ModelError> refine_members(const core::Model& model,
                                                             std::uint32_t parts_per_member);

// The user's member id of a member id of the refined model (a part, or a member left whole).
core::Id user_member_of(const RefinedModel& refined, core::Id member_id);

}  // namespace quillbeam::analysis
