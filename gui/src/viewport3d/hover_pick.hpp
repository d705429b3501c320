#pragma once
// The model object under the pointer in the 3D view: a node, else a member, else nothing.
// Nodes win over members; among near-equal screen distances the object in front wins.
// Reads only, allocates nothing.

#include <cstdint>
#include <map>
#include <span>

#include "core/src/model/records.hpp"
#include "gui/src/viewport3d/camera.hpp"
#include "gui/src/viewport3d/hit_test.hpp"

namespace quillbeam::gui {

enum class HoverKind : std::uint8_t { node = 0, member = 1, nothing = 2 };

struct HoverPick {
    HoverKind kind = HoverKind::nothing;
    core::Id id = 0;  // 0 with nothing
    friend bool operator==(const HoverPick&, const HoverPick&) = default;
};

// `nodes`: the node positions as drawn, by ascending id; `members`: one record per drawn
// member, in scene order. A member whose projected section covers the pointer beats one that
// is only within 6 points of its axis, whatever their depths.
HoverPick pick_3d_object(const Camera3d& camera, const ViewRect& rect, ScreenPoint pointer,
                         const std::map<core::Id, Vec3>& nodes,
                         std::span<const MemberPickRecord> members);

}  // namespace quillbeam::gui
