#pragma once
// Nodes and members as the Node and Member tools add them: a node is found or added at a
// point, a member is checked for zero length and for duplicates before it is inserted with
// the defaults of new members. Also the messages that report these edits.
//
// Tolerances: a node stands at a point within 1e-9 m; a member shorter than 1e-6 m has zero
// length.

#include <expected>
#include <optional>
#include <string>
#include <variant>

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/foundation/messages.hpp"
#include "gui/src/state/editing.hpp"
#include "gui/src/tools/member_defaults.hpp"
#include "gui/src/tools/tool_errors.hpp"

namespace quillbeam::gui {

inline constexpr double node_point_tolerance = 1e-9;      // m
inline constexpr double zero_member_length = 1e-6;        // m

// An end of a member to be drawn: an existing node or a point (m).
using MemberEnd = std::variant<member_start::Node, member_start::Point>;

// The Member tool's start as an end of the next member; none without a start.
inline std::optional<MemberEnd> member_end_of(const MemberStart& start) {
    if (const auto* node = std::get_if<member_start::Node>(&start)) return *node;
    if (const auto* point = std::get_if<member_start::Point>(&start)) return *point;
    return std::nullopt;
}
inline MemberStart member_start_at(const MemberEnd& end) {
    return std::visit([](auto e) -> MemberStart { return e; }, end);
}

struct FoundNode {
    core::Id id = 0;
    bool created = false;
    friend bool operator==(const FoundNode&, const FoundNode&) = default;
};

// The first node in ascending id within 1e-9 m of the point, or none.
std::optional<core::Id> node_at_point(const core::Model& model, double x, double y);

// The node at the point, or a new one (next free id, no label) added there.
// PositionNonFinite for a point that is not finite.
std::expected<FoundNode, ToolEditError> find_or_add_node(core::Model& model, double x, double y);

// Whether a member from `start` to `end` may be added, changing nothing: a missing node is
// the model's not-found error; a non-finite end or distance PositionNonFinite; ends within
// 1e-6 m ZeroLength; two ends that stand for nodes already joined by a member (either way
// round) DuplicateMember naming the first such member. An end at a free point that stands for
// no node creates one, so it cannot duplicate anything.
std::expected<void, ToolEditError> check_new_member(const core::Model& model, const MemberEnd& start,
                                                    const MemberEnd& end);

// check_new_member, then the nodes of point ends found or added (start first), then a frame
// member with the next free id, the defaults' material, section, profile, theory and
// releases, no bow and no label. A member that carries axial force only keeps the default
// theory. Nodes created for point ends stay when the member itself is refused.
std::expected<core::Id, ToolEditError> insert_member(core::Model& model, const MemberEnd& start,
                                                     const MemberEnd& end, const NewMemberDefaults& defaults);

// `tool-node-added` with the coordinates in the display length unit, three decimals.
std::string node_added_message(core::Id id, double x, double y, core::LengthUnit unit);
std::string node_exists_message(core::Id id);
std::string node_not_added_message(const ToolEditError& error);
std::string member_not_added_message(const ToolEditError& error);

// find_or_add_node at (x, y) m, reported as the Node tool does: the new node or the one that
// stands there as information, a refusal as a warning.
void add_node_reporting(core::Model& model, double x, double y, core::LengthUnit unit, MessagesLog& messages);

}  // namespace quillbeam::gui
