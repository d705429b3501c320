/*
 * Works out the cuts that shape member ends meeting at a node. trim_joints groups the ends by node
 * and hands each group to trim_node, which picks one rule: fit the ends to a member named for the
 * joint, fit them to a straight pair under the automatic style, or miter neighbours around the
 * node. The rules write into one vector indexed like the input ends, so an end they leave alone
 * stays square, and each cut goes through accepted before it is stored.
 */
#include "gui/src/viewport3d/joints.hpp"

#include <algorithm>
#include <cmath>
#include <compare>
#include <numeric>
#include <unordered_map>

namespace quillbeam::gui {

namespace {

using core::Vec2;

double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

Vec2 away(const JointEnd& end) {
    return end.at_start ? end.direction : Vec2{-end.direction.x, -end.direction.y};
}
Vec2 lateral(const JointEnd& end) { return {-end.direction.y, end.direction.x}; }

// A cut may remove, or add, at most 45 % of the member's length at either lateral edge.
JointTrim accepted(const JointEnd& end, const JointTrim& trim) {
    // The larger of two straight lines peaks at an edge, so no point between the edges is cut
    // deeper than these two values. With length 4 the limit is 1.8: setback 1.5 and slope 2 over
    // edges ±0.2 give 1.1 and 1.9, and the whole trim is dropped.
    const double at_min = trim_value_at(trim, end.lateral_min);
    const double at_max = trim_value_at(trim, end.lateral_max);
    const double limit = 0.45 * end.length;
    if (std::isfinite(at_min) && std::isfinite(at_max) && std::abs(at_min) <= limit &&
        std::abs(at_max) <= limit) {
        return trim;
    }
    return {};
}

// The cut of `end` on the bisector line between it and `neighbour`, through the node.
std::optional<JointCut> miter_cut(const JointEnd& end, const JointEnd& neighbour) {
    const Vec2 a = away(end), b = away(neighbour);
    const Vec2 d{a.x - b.x, a.y - b.y};
    const double len = std::hypot(d.x, d.y);
    if (len < 1e-9) return std::nullopt;  // overlapping members
    const Vec2 n{d.x / len, d.y / len};
    // For unit directions this is the sine of half the angle between the ends. The bisector holds
    // the points with n·(t·a + s·e) = 0, hence a zero setback and the slope below. For a start end
    // along x and a neighbour along y the slope is 1: the edge 0.1 towards the neighbour is cut by
    // 0.1.
    const double p = dot(n, a);
    if (!(p > 1e-6)) return std::nullopt;
    return JointCut{0.0, -dot(n, lateral(end)) / p};
}

void miter_rule(std::span<const JointEnd> ends, std::span<const std::size_t> at_node,
                std::vector<JointTrim>& trims) {
    // (angle, end) in ascending angle; equal angles keep their list order.
    std::vector<std::pair<double, std::size_t>> by_angle;
    by_angle.reserve(at_node.size());
    for (std::size_t i : at_node) {
        const Vec2 a = away(ends[i]);
        by_angle.emplace_back(std::atan2(a.y, a.x), i);
    }
    // The total order also places NaN angles, which a plain less-than would not sort consistently.
    std::stable_sort(by_angle.begin(), by_angle.end(), [](const auto& l, const auto& r) {
        return std::strong_order(l.first, r.first) < 0;
    });
    const std::size_t m = by_angle.size();
    for (std::size_t k = 0; k < m; ++k) {
        const std::size_t e = by_angle[k].second;
        const std::size_t next = by_angle[(k + 1) % m].second;
        // Adding m before subtracting keeps the unsigned index from wrapping at k = 0. With two
        // ends both neighbours are the same, so one cut is enough.
        const std::size_t previous = by_angle[(k + m - 1) % m].second;
        JointTrim trim{miter_cut(ends[e], ends[next]), std::nullopt};
        if (previous != next) trim.second = miter_cut(ends[e], ends[previous]);
        trims[e] = accepted(ends[e], trim);
    }
}

void through_member_rule(std::span<const JointEnd> ends, std::span<const std::size_t> at_node,
                         std::size_t through, std::vector<JointTrim>& trims) {
    const Vec2 a_t = away(ends[through]);
    double reach = 0.0;  // how far the trimmed ends reach behind the node along a_t
    for (std::size_t e : at_node) {
        if (e == through) continue;
        const JointEnd& end = ends[e];
        const Vec2 a = away(end), s_dir = lateral(end);
        // Within about 2.6° of straight. Such an end stays square and adds nothing to the reach.
        if (dot(a, a_t) < -0.999) continue;  // continues the through member in a line
        trims[e] = accepted(end, joint_setback(ends, e, through, through));
        // Measures the corners after the accepted trim, so a dropped trim counts as square. A
        // perpendicular end with edges ±0.1 has a corner 0.1 behind the node, and the through end
        // is then lengthened by 0.1. Starting from zero, the reach never shortens it.
        for (const double s : {end.lateral_min, end.lateral_max}) {
            const double t = trim_value_at(trims[e], s);
            const Vec2 corner{t * a.x + s * s_dir.x, t * a.y + s * s_dir.y};
            reach = std::fmax(reach, -dot(corner, a_t));
        }
    }
    trims[through] = accepted(ends[through], JointTrim{JointCut{-reach, 0.0}, std::nullopt});
}

// The first pair of ends, in list order, that continue each other in a straight line.
std::optional<std::pair<std::size_t, std::size_t>> straight_pair(
    std::span<const JointEnd> ends, std::span<const std::size_t> at_node) {
    for (std::size_t i = 0; i < at_node.size(); ++i) {
        for (std::size_t j = i + 1; j < at_node.size(); ++j) {
            if (dot(away(ends[at_node[i]]), away(ends[at_node[j]])) < -0.999) {
                return std::pair{at_node[i], at_node[j]};
            }
        }
    }
    return std::nullopt;
}

void trim_node(std::span<const JointEnd> ends, std::span<const std::size_t> at_node,
               JointStyle style, const std::map<core::Id, core::Id>& joint_through,
               std::vector<JointTrim>& trims) {
    if (at_node.size() < 2) return;
    if (const auto entry = joint_through.find(ends[at_node.front()].node_id);
        entry != joint_through.end()) {
        const auto through = std::find_if(at_node.begin(), at_node.end(), [&](std::size_t e) {
            return ends[e].member_id == entry->second;
        });
        // If the named member has no end in this group, the entry is ignored and the style
        // decides.
        if (through != at_node.end()) {
            through_member_rule(ends, at_node, *through, trims);
            return;
        }
    }
    if (style == JointStyle::automatic) {
        if (const auto pair = straight_pair(ends, at_node)) {
            for (std::size_t e : at_node) {
                if (e == pair->first || e == pair->second) continue;
                trims[e] = accepted(ends[e], joint_setback(ends, e, pair->first, pair->second));
            }
            return;
        }
    }
    miter_rule(ends, at_node, trims);
}

}  // namespace

double trim_value_at(const JointTrim& trim, double u) {
    if (!trim.first && !trim.second) return 0.0;
    const auto value = [u](const JointCut& cut) { return cut.setback + cut.slope * u; };
    if (!trim.first) return value(*trim.second);
    double v = value(*trim.first);
    if (trim.second) {
        const double w = value(*trim.second);
        // A NaN in the first cut survives this comparison, and accepted then drops the trim.
        if (w > v) v = w;
    }
    return v;
}

JointTrim joint_setback(std::span<const JointEnd> ends, std::size_t cut, std::size_t through_a,
                        std::size_t through_b) {
    const JointEnd& end = ends[cut];
    const Vec2 a = away(end);
    const Vec2 o = away(ends[through_a]);
    // The unit normal of the through axis on the side of the cut end.
    const Vec2 n = o.y * a.x - o.x * a.y > 0.0 ? Vec2{o.y, -o.x} : Vec2{-o.y, o.x};
    const double q = dot(n, a);  // sine of the angle between the end and the through axis
    if (q < 0.1) return {};
    // How far a solid extends towards n. With edges -0.15 and 0.05 and the lateral direction
    // against n, that is 0.15.
    const auto facing = [&](const JointEnd& x) {
        return dot(n, lateral(x)) >= 0.0 ? x.lateral_max : -x.lateral_min;
    };
    const double face = std::fmax(0.0, std::fmax(facing(ends[through_a]), facing(ends[through_b])));
    // A NaN q passes the test above and is stopped here.
    if (!(q > 1e-6)) return {};
    // Solves n·(t·a + s·e) = face for t. At 30° to the through axis q is 0.5, so a face 0.1 from
    // the axis gives a setback of 0.2.
    return JointTrim{JointCut{face / q, -dot(n, lateral(end)) / q}, std::nullopt};
}

std::vector<JointTrim> trim_joints(std::span<const JointEnd> ends, JointStyle style,
                                   const std::map<core::Id, core::Id>& joint_through) {
    std::vector<JointTrim> trims(ends.size());
    if (style == JointStyle::square || ends.empty()) return trims;

    // Ends grouped by node in one pass: group of each end, then the ends of every group in
    // input order, laid out one group after the other.
    std::unordered_map<core::Id, std::size_t> group_of_node;
    group_of_node.reserve(ends.size());
    std::vector<std::size_t> group(ends.size());
    std::vector<std::size_t> group_start;
    for (std::size_t i = 0; i < ends.size(); ++i) {
        // A new node gets the current group count as its index, so groups are numbered by first
        // appearance, whatever the map's internal order.
        const auto [it, added] = group_of_node.try_emplace(ends[i].node_id, group_start.size());
        if (added) group_start.push_back(0);
        group[i] = it->second;
        ++group_start[it->second];
    }
    // Turns the counts into start offsets: 2, 3, 1 become 0, 2, 5, and the total 6 appended next
    // closes the last group.
    std::exclusive_scan(group_start.begin(), group_start.end(), group_start.begin(),
                        std::size_t{0});
    group_start.push_back(ends.size());
    // Write positions that advance as ends are placed; group_start must stay unchanged because the
    // spans below are cut from it.
    std::vector<std::size_t> filled(group_start.begin(), group_start.end() - 1);
    std::vector<std::size_t> by_node(ends.size());
    for (std::size_t i = 0; i < ends.size(); ++i) by_node[filled[group[i]]++] = i;

    for (std::size_t g = 0; g + 1 < group_start.size(); ++g) {
        const std::span<const std::size_t> at_node(by_node.data() + group_start[g],
                                                   group_start[g + 1] - group_start[g]);
        trim_node(ends, at_node, style, joint_through, trims);
    }
    return trims;
}

}  // namespace quillbeam::gui
