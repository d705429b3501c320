#pragma once
// Errors met on the refined copy of a model, told in the ids of the user's model: a part is
// its member, a load piece is its load, and an intermediate node is the member it lies on.

#include <map>

#include "analysis/src/refine.hpp"
#include "core/src/model/entity.hpp"
#include "fem/src/errors.hpp"

namespace quillbeam::analysis {

// The user's member load of a member-load id of the refined model.
core::Id user_member_load_of(const RefinedModel& refined, core::Id load_id);
// The user's nodal load of a nodal-load id of the refined model.
core::Id user_nodal_load_of(const RefinedModel& refined, core::Id load_id);

// The object of the user's model an entity of the refined model stands for: a part member
// becomes its member, a load piece its load, an intermediate node the member that owns it.
// Everything else is returned as it is.
core::Entity user_entity(const RefinedModel& refined, core::Entity entity);

// The engine error with every member, member-load and entity id told in the user's ids.
// Degrees of freedom keep their node: a node-keyed location of an intermediate node has no
// counterpart in the user's model and is named by the reporting layer.
fem::FemError user_fem_error(const RefinedModel& refined, fem::FemError error);

// The intermediate nodes among the degrees of freedom the error names, each with the user's
// member it lies inside (the `inner_nodes` of the Fem variant of an analysis error).
std::map<core::Id, core::Id> inner_nodes_named(const RefinedModel& refined,
                                               const fem::FemError& error);

}  // namespace quillbeam::analysis
