#include "gui/src/viewport/member_runs.hpp"

#include <algorithm>
#include <cmath>

namespace quillbeam::gui {
namespace {

// Directions are unit vectors: |a × b| below this is within 1e-9 rad of parallel.
constexpr double parallel_sine = 1e-9;
// At a node with more members than this no member continues another: a fan of thousands of
// members would cost a square of its size, and gains nothing.
constexpr std::size_t most_members_at_node = 16;

constexpr std::int64_t none = -1;

// A member's end at a node, with the member's unit direction away from that node.
struct End {
    core::Id node = 0;
    std::uint32_t member = 0;  // index in id order
    bool at_start = true;
    double dx = 0.0, dy = 0.0;
};

bool opposite(const End& a, const End& b) {
    return std::abs(a.dx * b.dy - a.dy * b.dx) <= parallel_sine && a.dx * b.dx + a.dy * b.dy < 0.0;
}

}  // namespace

void MemberRuns::update(const core::Model& m) {
    if (model == &m && revision == m.revision && member_count == m.members.size() && node_count == m.nodes.size() &&
        !starts.empty())
        return;
    find_member_runs(m, *this);
    model = &m;
    revision = m.revision;
    member_count = m.members.size();
    node_count = m.nodes.size();
}

void find_member_runs(const core::Model& model, MemberRuns& runs) {
    runs.steps.clear();
    runs.starts.clear();
    const std::size_t n = model.members.size();
    std::vector<const core::Member*> members;
    std::vector<core::Id> ids;
    members.reserve(n);
    ids.reserve(n);
    std::vector<End> ends;
    ends.reserve(2 * n);
    for (const auto& [id, member] : model.members) {
        const auto index = static_cast<std::uint32_t>(members.size());
        members.push_back(&member);
        ids.push_back(id);
        const auto a = model.nodes.find(member.start_node);
        const auto b = model.nodes.find(member.end_node);
        if (a == model.nodes.end() || b == model.nodes.end()) continue;
        const double dx = b->second.x - a->second.x, dy = b->second.y - a->second.y;
        const double length = std::hypot(dx, dy);
        if (!std::isfinite(length) || !(length > 0.0) || member.start_node == member.end_node) continue;
        ends.push_back({member.start_node, index, true, dx / length, dy / length});
        ends.push_back({member.end_node, index, false, -dx / length, -dy / length});
    }
    std::ranges::stable_sort(ends, {}, &End::node);

    // The member that continues each member beyond its start and beyond its end.
    std::vector<std::int64_t> after_start(n, none), after_end(n, none);
    std::vector<std::int64_t> partner;
    for (std::size_t first = 0; first < ends.size();) {
        std::size_t last = first;
        while (last < ends.size() && ends[last].node == ends[first].node) ++last;
        const std::size_t k = last - first;
        if (k >= 2 && k <= most_members_at_node) {
            partner.assign(k, none);
            for (std::size_t i = 0; i < k; ++i) {
                int found = 0;
                for (std::size_t j = 0; j < k; ++j) {
                    if (i == j || ends[first + i].member == ends[first + j].member) continue;
                    if (!opposite(ends[first + i], ends[first + j])) continue;
                    ++found;
                    partner[i] = static_cast<std::int64_t>(j);
                }
                if (found != 1) partner[i] = none;
            }
            for (std::size_t i = 0; i < k; ++i) {
                if (partner[i] == none || partner[static_cast<std::size_t>(partner[i])] != static_cast<std::int64_t>(i))
                    continue;
                const End& e = ends[first + i];
                const std::int64_t other = ends[first + static_cast<std::size_t>(partner[i])].member;
                (e.at_start ? after_start : after_end)[e.member] = other;
            }
        }
        first = last;
    }

    // Walks from member `from` into its neighbour `to`: the end of `to` it enters by.
    const auto enters_at_start = [&](std::int64_t from, std::int64_t to) {
        return after_start[static_cast<std::size_t>(to)] == from;
    };
    std::vector<bool> visited(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        if (visited[i]) continue;
        // Back to the head of the run: leave each member by the end the walk would enter it by.
        auto head = static_cast<std::int64_t>(i);
        bool head_at_start = true;  // the walk enters the head by its start node
        for (std::size_t guard = 0; guard < n; ++guard) {
            const auto h = static_cast<std::size_t>(head);
            const std::int64_t before = head_at_start ? after_start[h] : after_end[h];
            if (before == none || visited[static_cast<std::size_t>(before)] || before == static_cast<std::int64_t>(i))
                break;
            // The walk leaves `before` into the head, so it enters `before` by its other end.
            head_at_start = !enters_at_start(head, before);
            head = before;
        }
        runs.starts.push_back(static_cast<std::uint32_t>(runs.steps.size()));
        std::int64_t at = head;
        bool at_start = head_at_start;
        while (at != none && !visited[static_cast<std::size_t>(at)]) {
            const auto a = static_cast<std::size_t>(at);
            visited[a] = true;
            runs.steps.push_back({members[a], ids[a], !at_start});
            const std::int64_t next = at_start ? after_end[a] : after_start[a];
            if (next == none) break;
            at_start = enters_at_start(at, next);
            at = next;
        }
    }
    runs.starts.push_back(static_cast<std::uint32_t>(runs.steps.size()));
}

}  // namespace quillbeam::gui
