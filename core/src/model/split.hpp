#pragma once
// Splitting a member into equal parts, and dividing a member load over equal parts.

#include <cstddef>
#include <expected>
#include <string>
#include <variant>
#include <vector>

#include "core/src/model/entity.hpp"
#include "core/src/model/records.hpp"

namespace quillbeam::core {

// The largest part count of split_members (the smallest is 2).
inline constexpr unsigned max_split_parts = 100;

namespace split_error {
struct Model {
    ModelError error;
    friend bool operator==(const Model&, const Model&) = default;
};
struct CountOutOfRange {
    unsigned count = 0;
    friend bool operator==(const CountOutOfRange&, const CountOutOfRange&) = default;
};
struct PartsTooShort {
    Id member = 0;
    double length = 0.0;  // the part length, m
    friend bool operator==(const PartsTooShort&, const PartsTooShort&) = default;
};
struct NodeAtSplitPoint {
    Id member = 0;
    Id node = 0;
    friend bool operator==(const NodeAtSplitPoint&, const NodeAtSplitPoint&) = default;
};
}  // namespace split_error

using SplitError = std::variant<split_error::Model, split_error::CountOutOfRange,
                                split_error::PartsTooShort, split_error::NodeAtSplitPoint>;

// "a member can be split into 2 to 100 parts, not 1", "member 3 would be split into parts of
// 0.0000000005 m, too short", "node 4 already lies where member 3 would be split".
std::string split_error_text(const SplitError& error);

struct SplitOutcome {
    std::vector<Id> node_ids;    // the new nodes, from the member's start towards its end
    std::vector<Id> member_ids;  // the parts along the member; the first is the member itself
    friend bool operator==(const SplitOutcome&, const SplitOutcome&) = default;
};

// Splits the member into `count` (2 to 100) equal parts with new nodes at the division
// points. Part 0 keeps the member's id and its start releases, the last part its end
// releases; no part keeps the bow imperfection. The member's loads are divided over the parts
// (divide_member_load); a load that falls on no part is deleted. New nodes, members and loads
// take the next free id of their map as each is added. All checks run first; the edits are
// made on a copy that replaces the model only when all of them succeeded, with one revision
// per added, replaced or removed record.
std::expected<SplitOutcome, SplitError> split_members(Model& model, Id member_id, unsigned count);

// One piece of a divided load: the part it lies on (0 at the member's start) and the load
// with its positions measured from that part's start.
struct LoadDivisionPiece {
    std::size_t part = 0;
    MemberLoadKind kind;
    friend bool operator==(const LoadDivisionPiece&, const LoadDivisionPiece&) = default;
};

// The load divided over `parts` (≥ 1) parts of length `part_length` (m, > 0), in part order,
// at most one piece per part. Uniform and thermal loads are copied to every part; partial and
// linear loads are cut to each part they cover by more than 1e-9 m (a cut covering a whole
// part becomes uniform, for partial loads); a point load goes to the part it lies on, the
// later part on a boundary.
std::vector<LoadDivisionPiece> divide_member_load(const MemberLoadKind& kind, double part_length,
                                                  std::size_t parts);

}  // namespace quillbeam::core
