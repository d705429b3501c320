#include "gui/src/viewport3d/member_chains.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quillbeam::gui {
namespace {

// Two ends at a node continue each other when their away directions are opposite within
// about 2.6°, as a straight pair of the joint trimming.
constexpr double straight_on = -0.999;
constexpr std::uint32_t no_end = std::numeric_limits<std::uint32_t>::max();

// One member end at a node; its slot is 2 · member for the start, 2 · member + 1 for the end.
struct NodeEnd {
    core::Id node = 0;
    std::uint32_t slot = 0;
    core::Vec2 away;  // unit, from the node into the member
};

std::uint32_t start_slot(std::uint32_t member) { return 2 * member; }
std::uint32_t end_slot(std::uint32_t member) { return 2 * member + 1; }
bool is_start(std::uint32_t slot) { return slot % 2 == 0; }

}  // namespace

void member_chains(const core::Model& model, const Scene3d& scene, std::vector<ChainLink>& out) {
    const auto n = static_cast<std::uint32_t>(scene.members.size());
    out.clear();
    out.reserve(n);
    std::vector<NodeEnd> ends;
    ends.reserve(2 * static_cast<std::size_t>(n));
    for (std::uint32_t i = 0; i < n; ++i) {
        const auto member = model.members.find(scene.members[i].member_id);
        if (member == model.members.end()) continue;
        const auto a = model.nodes.find(member->second.start_node), b = model.nodes.find(member->second.end_node);
        if (a == model.nodes.end() || b == model.nodes.end()) continue;
        const double dx = b->second.x - a->second.x, dy = b->second.y - a->second.y;
        const double length = std::hypot(dx, dy);
        if (!std::isfinite(length) || !(length > 0.0)) continue;
        const core::Vec2 along{dx / length, dy / length};
        ends.push_back({a->first, start_slot(i), along});
        ends.push_back({b->first, end_slot(i), {-along.x, -along.y}});
    }
    std::stable_sort(ends.begin(), ends.end(), [](const NodeEnd& p, const NodeEnd& q) { return p.node < q.node; });

    std::vector<std::uint32_t> partner(2 * static_cast<std::size_t>(n), no_end);
    const auto link = [&](const NodeEnd& p, const NodeEnd& q) {
        partner[p.slot] = q.slot;
        partner[q.slot] = p.slot;
    };
    for (std::size_t g = 0; g < ends.size();) {
        std::size_t h = g + 1;
        while (h < ends.size() && ends[h].node == ends[g].node) ++h;
        if (h - g == 2) {
            link(ends[g], ends[g + 1]);
        } else {
            for (std::size_t p = g; p < h; ++p) {
                if (partner[ends[p].slot] != no_end) continue;
                for (std::size_t q = p + 1; q < h; ++q) {
                    if (partner[ends[q].slot] != no_end) continue;
                    const double d = ends[p].away.x * ends[q].away.x + ends[p].away.y * ends[q].away.y;
                    if (d < straight_on) {
                        link(ends[p], ends[q]);
                        break;
                    }
                }
            }
        }
        g = h;
    }

    std::vector<bool> placed(n, false);
    for (std::uint32_t i = 0; i < n; ++i) {
        if (placed[i]) continue;
        // Back to the head: the member before one walked forwards is the one linked to the end it
        // is entered at.
        std::uint32_t head = i;
        bool reversed = false;
        for (;;) {
            const std::uint32_t entry = partner[reversed ? end_slot(head) : start_slot(head)];
            if (entry == no_end) break;
            if (entry / 2 == i) {
                // A closed chain: it starts at i, its lowest member.
                head = i;
                reversed = false;
                break;
            }
            head = entry / 2;
            reversed = is_start(entry);  // left through its start: walked backwards
        }
        bool starts = true;
        for (std::uint32_t m = head;;) {
            out.push_back({m, reversed, starts});
            placed[m] = true;
            starts = false;
            const std::uint32_t next = partner[reversed ? start_slot(m) : end_slot(m)];
            if (next == no_end || placed[next / 2]) break;
            m = next / 2;
            reversed = !is_start(next);  // entered through its end: walked backwards
        }
    }
}

}  // namespace quillbeam::gui
