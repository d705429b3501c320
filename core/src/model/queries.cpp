/*
 * Answers questions about a model by reading its maps and leaves the model untouched. The geometry
 * functions build on member_end_points, which turns a missing member or node into an error;
 * member_length and member_direction pass that on and add their own test of the length. Finding
 * the members at a node or the loads on a member scans the whole map on each call. Load checks and
 * display names rest on small helpers, so that node and member labels, and ranges and points,
 * follow the same rules.
 */
#include "core/src/model/queries.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/src/text/unicode.hpp"

namespace quillbeam::core {

namespace {

constexpr std::string_view profile_placeholder = "Profile";

double length_of(const MemberEndPoints& ends) {
    return distance(ends.start.x, ends.start.y, ends.end.x, ends.end.y);
}

// Blank and absent labels become the same answer here, so the name functions need a single test
// before falling back to the id.
std::optional<std::string_view> trimmed_label(const std::optional<std::string>& label) {
    if (!label) return std::nullopt;
    const std::string_view trimmed = trim_white_space(*label);
    if (trimmed.empty()) return std::nullopt;
    return trimmed;
}

bool position_on_member(double position, double length) {
    return position >= -load_position_tolerance && position <= length + load_position_tolerance;
}

bool range_on_member(double start, double end, double length) {
    if (!position_on_member(start, length) || !position_on_member(end, length)) return false;
    const auto clamp = [length](double x) { return std::min(length, std::max(0.0, x)); };
    // Clamping keeps the tolerance from counting as loaded length. On a 5 m member, 5 to
    // 5.0000000008 passes both position tests, yet both ends clamp to 5 and the range is refused.
    // A range whose end lies before its start gives a negative difference and is refused as well.
    return clamp(end) - clamp(start) > load_position_tolerance;
}

}  // namespace

ModelResult<MemberEndPoints> member_end_points(const Model& model, Id member_id) {
    const auto member = member_by_id(model, member_id);
    if (!member) return std::unexpected(member.error());
    const auto start = node_by_id(model, member->get().start_node);
    if (!start) return std::unexpected(start.error());
    const auto end = node_by_id(model, member->get().end_node);
    if (!end) return std::unexpected(end.error());
    // Coordinates are copied, so the result stays usable after the model changes.
    return MemberEndPoints{{start->get().x, start->get().y}, {end->get().x, end->get().y}};
}

ModelResult<double> member_length(const Model& model, Id member_id) {
    const auto ends = member_end_points(model, member_id);
    if (!ends) return std::unexpected(ends.error());
    const double length = length_of(*ends);
    // Catches NaN and infinite coordinates, and finite ones so far apart that the distance
    // overflows. Zero passes, unlike in member_direction, which has to divide by it.
    if (!std::isfinite(length)) return std::unexpected(model_error::Degenerate{member_id});
    return length;
}

ModelResult<Vec2> member_direction(const Model& model, Id member_id) {
    const auto ends = member_end_points(model, member_id);
    if (!ends) return std::unexpected(ends.error());
    const double length = length_of(*ends);
    if (!std::isfinite(length) || length == 0.0) {
        return std::unexpected(model_error::Degenerate{member_id});
    }
    // From (1, 1) to (4, 5) the length is 5 and the direction (0.6, 0.8).
    return Vec2{(ends->end.x - ends->start.x) / length, (ends->end.y - ends->start.y) / length};
}

std::vector<Id> members_at_node(const Model& model, Id node_id) {
    std::vector<Id> ids;
    for (const auto& [id, member] : model.members) {
        // One test for both ends, so a member that starts and ends at the node is listed once. The
        // merge check for a free node relies on this count.
        if (member.start_node == node_id || member.end_node == node_id) ids.push_back(id);
    }
    return ids;
}

// Returning copies lets a caller such as merge_members edit or remove loads in the model while it
// walks the list.
std::vector<MemberLoad> member_loads_on(const Model& model, Id member_id) {
    std::vector<MemberLoad> loads;
    for (const auto& [id, load] : model.member_loads)
        if (load.member_id == member_id) loads.push_back(load);
    return loads;
}

namespace {

// The box of the finite nodes; with `void_on_non_finite`, nothing as soon as one node is not.
std::optional<Bounds> bounds_of_nodes(const Model& model, bool void_on_non_finite) {
    std::optional<Bounds> box;
    for (const auto& [id, node] : model.nodes) {
        if (!std::isfinite(node.x) || !std::isfinite(node.y)) {
            if (void_on_non_finite) return std::nullopt;
            continue;
        }
        if (!box) {
            // The first accepted node seeds the box. Starting from the zeros of a default Bounds
            // would pull the origin in: a single node at (3, 4) must give 3, 4, 3, 4.
            box = Bounds{node.x, node.y, node.x, node.y};
            continue;
        }
        box->min_x = std::min(box->min_x, node.x);
        box->min_y = std::min(box->min_y, node.y);
        box->max_x = std::max(box->max_x, node.x);
        box->max_y = std::max(box->max_y, node.y);
    }
    return box;
}

}  // namespace

std::optional<Bounds> node_bounds(const Model& model) { return bounds_of_nodes(model, true); }

std::optional<Bounds> finite_node_bounds(const Model& model) {
    return bounds_of_nodes(model, false);
}

bool has_any_release(const EndReleases& r) {
    return r.start_axial || r.start_shear || r.start_moment || r.end_axial || r.end_shear ||
           r.end_moment;
}

// Comparing the whole record also turns down a member with a further release, such as start_axial
// on top of both moments.
bool only_moments_released(const EndReleases& r) {
    EndReleases pinned;
    pinned.start_moment = true;
    pinned.end_moment = true;
    return r == pinned;
}

// The argument order matters: merge_members passes the leading member first and the trailing one
// second, so the flags at their common node fall away.
EndReleases combine_end_releases(const EndReleases& start_from, const EndReleases& end_from) {
    EndReleases r;
    r.start_axial = start_from.start_axial;
    r.start_shear = start_from.start_shear;
    r.start_moment = start_from.start_moment;
    r.end_axial = end_from.end_axial;
    r.end_shear = end_from.end_shear;
    r.end_moment = end_from.end_moment;
    return r;
}

unsigned support_restraint_count(const Support& support) {
    // Each flag converts to 0 or 1, so ux and uy held with rz free give 2.
    return unsigned{support.ux} + unsigned{support.uy} + unsigned{support.rz};
}

bool has_springs(const Support& support) {
    // Zero, negative, NaN and infinite stiffnesses all count as no spring; an infinite one is not
    // read as a rigid restraint.
    const auto acts = [](double k) { return std::isfinite(k) && k > 0.0; };
    return acts(support.springs.kx) || acts(support.springs.ky) || acts(support.springs.krz);
}

bool support_holds(const Support& support) {
    return support_restraint_count(support) > 0 || has_springs(support);
}

std::vector<NamedValue> member_load_values(const MemberLoad& load) {
    // One overload per load kind and no catch-all, so a kind added to the variant fails to compile
    // here until its values are listed. The names are literals, so their views stay valid after
    // the load is gone.
    struct Visitor {
        std::vector<NamedValue> operator()(const UniformLoad& l) const {
            return {{"qx", l.qx}, {"qy", l.qy}};
        }
        std::vector<NamedValue> operator()(const PartialUniformLoad& l) const {
            return {{"start", l.start}, {"end", l.end}, {"qx", l.qx}, {"qy", l.qy}};
        }
        std::vector<NamedValue> operator()(const LinearlyVaryingLoad& l) const {
            return {{"start", l.start},       {"end", l.end},       {"qx_start", l.qx_start},
                    {"qy_start", l.qy_start}, {"qx_end", l.qx_end}, {"qy_end", l.qy_end}};
        }
        std::vector<NamedValue> operator()(const ConcentratedForceLoad& l) const {
            return {{"position", l.position}, {"fx", l.fx}, {"fy", l.fy}};
        }
        std::vector<NamedValue> operator()(const ConcentratedMomentLoad& l) const {
            return {{"position", l.position}, {"mz", l.mz}};
        }
        std::vector<NamedValue> operator()(const ThermalLoad& l) const {
            return {{"delta_t_uniform", l.delta_t_uniform},
                    {"delta_t_gradient", l.delta_t_gradient}};
        }
    };
    return std::visit(Visitor{}, load.kind);
}

// The load is not altered: clamping takes place only inside range_on_member, to measure the loaded
// length. The visitor carries the length as a field because a local struct cannot capture the
// parameter.
bool clamp_load_range(const MemberLoad& load, double length) {
    struct Visitor {
        double length;
        bool operator()(const UniformLoad&) const { return true; }
        bool operator()(const ThermalLoad&) const { return true; }
        bool operator()(const PartialUniformLoad& l) const {
            return range_on_member(l.start, l.end, length);
        }
        bool operator()(const LinearlyVaryingLoad& l) const {
            return range_on_member(l.start, l.end, length);
        }
        bool operator()(const ConcentratedForceLoad& l) const {
            return position_on_member(l.position, length);
        }
        bool operator()(const ConcentratedMomentLoad& l) const {
            return position_on_member(l.position, length);
        }
    };
    return std::visit(Visitor{length}, load.kind);
}

bool combination_has_case(const LoadCombination& combination, Id load_case_id) {
    // Only the id is compared, so a case listed with a factor of 0 still counts.
    return std::ranges::any_of(combination.factors, [&](const CombinationFactor& f) {
        return f.load_case_id == load_case_id;
    });
}

std::optional<std::string_view> node_label(const Node& node) { return trimmed_label(node.label); }

std::string node_name(const Node& node) {
    if (const auto label = node_label(node)) return std::string(*label);
    return fmt::format("N{}", node.id);
}

std::optional<std::string_view> member_label(const Member& member) {
    return trimmed_label(member.label);
}

std::string member_name(const Member& member) {
    if (const auto label = member_label(member)) return std::string(*label);
    return fmt::format("M{}", member.id);
}

// An id without a record still gets a readable name: 12 gives "N12" whether the node is missing or
// merely unlabelled.
std::string node_name_by_id(const Model& model, Id node_id) {
    const auto it = model.nodes.find(node_id);
    return it != model.nodes.end() ? node_name(it->second) : fmt::format("N{}", node_id);
}

std::string member_name_by_id(const Model& model, Id member_id) {
    const auto it = model.members.find(member_id);
    return it != model.members.end() ? member_name(it->second) : fmt::format("M{}", member_id);
}

std::string join_label(std::string_view first, std::string_view second) {
    // Trimming comes first so that a part made of white space counts as empty in the tests below
    // and leaves no stray separator.
    first = trim_white_space(first);
    second = trim_white_space(second);
    if (!first.empty() && !second.empty()) return fmt::format("{} \u00b7 {}", first, second);
    if (!first.empty()) return std::string(first);
    if (!second.empty()) return std::string(second);
    return std::string(profile_placeholder);
}

// hypot avoids overflow in the squares: differences near 1e200 still give a finite distance.
double distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

}  // namespace quillbeam::core
