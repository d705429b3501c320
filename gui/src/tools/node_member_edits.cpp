/*
 * Finds or adds nodes, checks and inserts members, and words the messages for these edits. A
 * member end is either a node id or a free point; the check resolves both without touching the
 * model, and insertion runs that check first, then turns points into nodes and adds the member.
 * Refusals travel back as error values up to the caller, and add_node_reporting turns them into
 * messages itself. Node lookup by point is shared by the check and the insertion, so both agree on
 * which node a point stands for.
 */
#include "gui/src/tools/node_member_edits.hpp"

#include <cmath>

#include "core/src/model/edit.hpp"
#include "core/src/model/entity.hpp"
#include "core/src/model/member_section.hpp"
#include "core/src/model/queries.hpp"
#include "core/src/overloaded.hpp"
#include "gui/src/foundation/i18n/mod.hpp"

namespace quillbeam::gui {
namespace {

// This is where a node end is proved to exist; end_node and resolve_end return its id without
// looking it up, so check_new_member has to call this first.
std::expected<core::Vec2, ToolEditError> end_position(const core::Model& model, const MemberEnd& end) {
    return std::visit(core::Overloaded{
                          [&](member_start::Node n) -> std::expected<core::Vec2, ToolEditError> {
                              const auto node = core::node_by_id(model, n.node_id);
                              if (!node) return std::unexpected(node.error());
                              return core::Vec2{node->get().x, node->get().y};
                          },
                          [](member_start::Point p) -> std::expected<core::Vec2, ToolEditError> {
                              return core::Vec2{p.x, p.y};
                          },
                      },
                      end);
}

// The node an end stands for: its own, or the node at its point.
std::optional<core::Id> end_node(const core::Model& model, const MemberEnd& end) {
    if (const auto* node = std::get_if<member_start::Node>(&end)) return node->node_id;
    // The variant has just two alternatives, so this get cannot throw once the node case is ruled
    // out.
    const auto& point = std::get<member_start::Point>(end);
    return node_at_point(model, point.x, point.y);
}

// Adds a node to the model when a point end has none within the tolerance, unlike end_node, which
// only looks.
std::expected<core::Id, ToolEditError> resolve_end(core::Model& model, const MemberEnd& end) {
    if (const auto* node = std::get_if<member_start::Node>(&end)) return node->node_id;
    const auto& point = std::get<member_start::Point>(end);
    const auto found = find_or_add_node(model, point.x, point.y);
    if (!found) return std::unexpected(found.error());
    return found->id;
}

}  // namespace

std::optional<core::Id> node_at_point(const core::Model& model, double x, double y) {
    // A linear scan over the nodes that stops at the first match, even if a later node lies
    // closer.
    for (const auto& [id, node] : model.nodes)
        if (core::distance(node.x, node.y, x, y) <= node_point_tolerance) return id;
    return std::nullopt;
}

std::expected<FoundNode, ToolEditError> find_or_add_node(core::Model& model, double x, double y) {
    // Tested before the search because a comparison with NaN is false: no node would match and a
    // node with a NaN coordinate would be passed on for adding.
    if (!std::isfinite(x) || !std::isfinite(y)) return std::unexpected(tool_edit_error::PositionNonFinite{});
    if (const auto id = node_at_point(model, x, y)) return FoundNode{*id, false};
    const core::Id id = core::next_node_id(model);
    if (auto added = core::add_node(model, core::Node{id, x, y}); !added) return std::unexpected(added.error());
    return FoundNode{id, true};
}

std::expected<void, ToolEditError> check_new_member(const core::Model& model, const MemberEnd& start,
                                                    const MemberEnd& end) {
    // The start is resolved before the end, so when both nodes are missing the error names the
    // start.
    const auto a = end_position(model, start);
    if (!a) return std::unexpected(a.error());
    const auto b = end_position(model, end);
    if (!b) return std::unexpected(b.error());
    if (!std::isfinite(a->x) || !std::isfinite(a->y) || !std::isfinite(b->x) || !std::isfinite(b->y))
        return std::unexpected(tool_edit_error::PositionNonFinite{});
    const double length = core::distance(a->x, a->y, b->x, b->y);
    // Finite ends can still be too far apart for a double, such as x of -1e308 and 1e308, whose
    // difference overflows to infinity.
    if (!std::isfinite(length)) return std::unexpected(tool_edit_error::PositionNonFinite{});
    // Comes before the duplicate search, so two ends at the same node are reported as zero length.
    if (length <= zero_member_length) return std::unexpected(tool_edit_error::ZeroLength{});
    const auto first = end_node(model, start);
    const auto second = end_node(model, end);
    if (!first || !second) return {};
    for (const auto& [id, member] : model.members) {
        // A member from 3 to 7 blocks both 3 to 7 and 7 to 3.
        if ((member.start_node == *first && member.end_node == *second) ||
            (member.start_node == *second && member.end_node == *first))
            return std::unexpected(tool_edit_error::DuplicateMember{id});
    }
    return {};
}

std::expected<core::Id, ToolEditError> insert_member(core::Model& model, const MemberEnd& start,
                                                     const MemberEnd& end, const NewMemberDefaults& defaults) {
    // Nothing has been changed up to here, so a refusal by this check leaves the model as it was.
    if (auto checked = check_new_member(model, start, end); !checked) return std::unexpected(checked.error());
    const auto start_id = resolve_end(model, start);
    if (!start_id) return std::unexpected(start_id.error());
    // The end cannot pick up the node just made for the start: the check required more than 1e-6 m
    // between them, far beyond the 1e-9 m matching tolerance.
    const auto end_id = resolve_end(model, end);
    if (!end_id) return std::unexpected(end_id.error());

    core::Member member;
    member.id = core::next_member_id(model);
    member.kind = core::MemberKind::frame;
    member.start_node = *start_id;
    member.end_node = *end_id;
    member.material_id = defaults.material;
    member.section_id = defaults.section;
    member.profile_id = defaults.profile;
    member.releases = defaults.releases;
    // A bar needs no choice of beam theory: it keeps the default.
    member.theory = core::member_is_truss_bar(model, member) ? core::BeamTheory::euler_bernoulli : defaults.theory;
    // Kept aside because the member is moved into the model on the next line.
    const core::Id id = member.id;
    if (auto added = core::add_member(model, std::move(member)); !added) return std::unexpected(added.error());
    return id;
}

std::string node_added_message(core::Id id, double x, double y, core::LengthUnit unit) {
    // The factor is the size of the display unit in metres, so with a unit of 0.001 m a coordinate
    // of 1.25 m reads 1250.000.
    const double factor = core::unit_factor(unit);
    return translate_args("tool-node-added", {{"id", std::to_string(id)},
                                              {"x", core::fixed_text(x / factor, 3)},
                                              {"y", core::fixed_text(y / factor, 3)},
                                              {"unit", std::string(core::unit_symbol(unit))}});
}

std::string node_exists_message(core::Id id) {
    return translate_args("tool-node-exists", {{"id", std::to_string(id)}});
}

std::string node_not_added_message(const ToolEditError& error) {
    return translate_args("tool-node-not-added", {{"error", tool_error_text(error)}});
}

std::string member_not_added_message(const ToolEditError& error) {
    return translate_args("tool-member-not-added", {{"error", tool_error_text(error)}});
}

void add_node_reporting(core::Model& model, double x, double y, core::LengthUnit unit, MessagesLog& messages) {
    const auto found = find_or_add_node(model, x, y);
    // The failure case has to be tested first, since reading created from a result without a value
    // is undefined.
    if (!found)
        push_message(messages, node_not_added_message(found.error()), MessageSeverity::warning);
    else if (found->created)
        push_info(messages, node_added_message(found->id, x, y, unit));
    else
        push_info(messages, node_exists_message(found->id));
}

}  // namespace quillbeam::gui
