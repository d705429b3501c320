#pragma once
// The node inspector's last row: how the node's joint is drawn in the 3D view, automatically
// or with one of its members running through. The choice lives in the project's joint-through
// map (node id → member id), which is drawing data only: the model and its revision stay.

#include <map>
#include <optional>
#include <span>
#include <string>

#include "core/src/model/records.hpp"

namespace quillbeam::gui {

// None: automatic.
using JointChoice = std::optional<core::Id>;

// The member stored for the node when it is one of `members` (the node's members, ascending),
// else automatic.
JointChoice joint_choice(const std::map<core::Id, core::Id>& joint_through, core::Id node_id,
                         std::span<const core::Id> members);
// Stores a member choice for the node, or removes the node's entry for automatic.
void store_joint_choice(std::map<core::Id, core::Id>& joint_through, core::Id node_id, JointChoice choice);
// "Automatic", or "<member name> runs through".
std::string joint_choice_text(const core::Model& model, JointChoice choice);

// The label and the combo ("joint_through" with the node id); changes `choice` when an entry
// is clicked.
void joint_row(std::span<const core::Id> members, core::Id node_id, JointChoice& choice, const core::Model& model);

}  // namespace quillbeam::gui
