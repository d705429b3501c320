/*
 * Computes the screen point of each node in one walk over the model and answers lookups by node
 * id. `ids` and `points` are parallel lists, so a node without a point keeps its place as NaN,
 * which `find` then turns into null.
 */
#include "gui/src/viewport/screen_points.hpp"

#include <algorithm>
#include <limits>

#include "gui/src/viewport/view.hpp"

namespace quillbeam::gui {

void NodeScreenPoints::build(const core::Model& model, const CanvasView& v, const CanvasRect& rect) {
    view = v;
    rect_min = rect.min;
    rect_max = rect.max;
    index = nullptr;
    ids.clear();
    points.clear();
    ids.reserve(model.nodes.size());
    points.reserve(model.nodes.size());
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    for (const auto& [id, node] : model.nodes) {
        ids.push_back(id);
        points.push_back(node_point(view, rect, node).value_or(ImVec2(nan, nan)));
    }
}

std::optional<std::size_t> NodeScreenPoints::index_of(core::Id node_id) const {
    // Ids are usually 1, 2, 3, …: try the id's own place before searching.
    if (node_id >= 1 && node_id <= ids.size() && ids[node_id - 1] == node_id) return node_id - 1;
    // Reached when ids have gaps: with ids 1, 2, 5 the id 5 exceeds the size 3, and the search
    // finds place 2. It relies on `ids` being ascending.
    const auto found = std::lower_bound(ids.begin(), ids.end(), node_id);
    if (found == ids.end() || *found != node_id) return std::nullopt;
    return static_cast<std::size_t>(found - ids.begin());
}

const ImVec2* NodeScreenPoints::find(core::Id node_id) const {
    const auto index = index_of(node_id);
    if (!index) return nullptr;
    const ImVec2& p = points[*index];
    return usable(p) ? &p : nullptr;
}

bool member_screen_ends(const NodeScreenPoints& points, const core::Member& member, ImVec2& a,
                        ImVec2& b) {
    const ImVec2* start = points.find(member.start_node);
    if (!start) return false;
    const ImVec2* end = points.find(member.end_node);
    if (!end) return false;
    // Written only once both ends are known, so a false return leaves the caller's points
    // untouched.
    a = *start;
    b = *end;
    return true;
}

}  // namespace quillbeam::gui
