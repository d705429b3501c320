#pragma once
// Joining two members that continue each other in a straight line through a node that
// nothing else uses.

#include <expected>
#include <map>
#include <string>
#include <variant>

#include "core/src/model/entity.hpp"
#include "core/src/model/records.hpp"

namespace quillbeam::core {

// `first` and `second` are the member ids as the caller passed them, `node` the shared node.
namespace merge_error {
struct Model {
    ModelError error;
    friend bool operator==(const Model&, const Model&) = default;
};
struct NotAdjacent {
    Id first = 0, second = 0;
    friend bool operator==(const NotAdjacent&, const NotAdjacent&) = default;
};
struct NodeInUse {
    Id node = 0;
    friend bool operator==(const NodeInUse&, const NodeInUse&) = default;
};
struct NotCollinear {
    Id first = 0, second = 0;
    friend bool operator==(const NotCollinear&, const NotCollinear&) = default;
};
struct PropertiesDiffer {
    Id first = 0, second = 0;
    friend bool operator==(const PropertiesDiffer&, const PropertiesDiffer&) = default;
};
struct Released {
    Id first = 0, second = 0, node = 0;
    friend bool operator==(const Released&, const Released&) = default;
};
struct BowImperfection {
    Id first = 0, second = 0;
    friend bool operator==(const BowImperfection&, const BowImperfection&) = default;
};
struct ThermalMismatch {
    Id first = 0, second = 0;
    friend bool operator==(const ThermalMismatch&, const ThermalMismatch&) = default;
};
}  // namespace merge_error

using MergeError =
    std::variant<merge_error::Model, merge_error::NotAdjacent, merge_error::NodeInUse,
                 merge_error::NotCollinear, merge_error::PropertiesDiffer, merge_error::Released,
                 merge_error::BowImperfection, merge_error::ThermalMismatch>;

// "members 3 and 4 do not share exactly one node", …
std::string merge_error_text(const MergeError& error);

// Joins `second` onto `first` through their shared node S and returns S, which is removed.
// The joined member keeps the first member's id and properties and runs between the outer
// ends of the two, with the releases each had there; the second member is reversed first if
// it does not continue the first in its direction. Member loads move onto the joined member
// with their positions measured along it; equal uniform or thermal loads of the two in the
// same case and axes become one (the first's), and thermal loads must pair up exactly.
//
// The checks run in a fixed order on the unchanged model: both members exist, they differ and
// share exactly one node, nothing but the two uses the node (members, support, nodal loads,
// prescribed displacements), kind, material, section and profile agree, and for frame members
// the theory too and no release at the node, no bow imperfection, collinear. The edits are
// made on a copy that replaces the model, revision included, only when all of them succeeded.
std::expected<Id, MergeError> merge_members(Model& model, Id first, Id second);

// Whether the members A–S and S–B lie on one straight line with B beyond S as seen from A
// (within 1e-9 m). A and B are each member's node other than `shared`. NotFound for a missing
// node, looked up in the order S, A, B. A member of 1e-9 m or less is never collinear.
ModelResult<bool> members_collinear(const std::map<Id, Node>& nodes, Id first_start, Id first_end,
                                    Id second_start, Id second_end, Id shared);

}  // namespace quillbeam::core
