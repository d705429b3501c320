/*
 * Tests the nodes first and the members only when no node was hit, so a node wins even when a
 * member lies in front of it. Both loops share one projection and keep the best hit so far; an
 * equal candidate does not replace it, so the earlier one stays.
 */
#include "gui/src/viewport3d/hover_pick.hpp"

#include <compare>
#include <optional>

namespace quillbeam::gui {

namespace {

// When both sections cover the pointer, depth alone decides: an axis at 4 m beats one at 6 m even
// if it passes farther away.
bool better_member(const MemberHit& candidate, const MemberHit& best) {
    if (candidate.inside != best.inside) return candidate.inside;
    if (candidate.inside) return std::strong_order(candidate.depth, best.depth) < 0;
    return nearer_hit(candidate.distance, candidate.depth, best.distance, best.depth);
}

}  // namespace

HoverPick pick_3d_object(const Camera3d& camera, const ViewRect& rect, ScreenPoint pointer,
                         const std::map<core::Id, Vec3>& nodes,
                         std::span<const MemberPickRecord> members) {
    const CameraProjection projection = camera_projection(camera, rect);
    std::optional<NodeHit> node;
    for (const auto& [id, position] : nodes) {
        const std::optional<NodeHit> hit = pick_point(projection, pointer, id, position);
        if (hit && (!node || nearer_hit(hit->distance, hit->depth, node->distance, node->depth))) {
            node = hit;
        }
    }
    if (node) return {HoverKind::node, node->node_id};

    std::optional<MemberHit> member;
    for (const MemberPickRecord& record : members) {
        const std::optional<MemberHit> hit = member_hit(projection, pointer, record);
        if (hit && (!member || better_member(*hit, *member))) member = hit;
    }
    if (member) return {HoverKind::member, member->member_id};
    return {};
}

}  // namespace quillbeam::gui
