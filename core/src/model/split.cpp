/*
 * Replaces one member by a chain of equal parts and spreads its loads over them. split_members
 * checks the request against the unchanged model, then edits a working copy: nodes first, since
 * the parts name them, then the parts, then the loads, since each load piece names its member.
 * divide_member_load touches no model; it returns pieces by part index, which split_members turns
 * into member ids.
 */
#include "core/src/model/split.hpp"

#include <cmath>
#include <type_traits>

#include <fmt/format.h>

#include "core/src/model/edit.hpp"
#include "core/src/model/queries.hpp"
#include "core/src/units/number_text.hpp"

namespace quillbeam::core {
namespace {

// Split points closer than this to a node, parts and load cuts this short or shorter, m.
constexpr double length_tolerance = 1e-9;

// The cut [s, e] of the range [start, end] by part i, when longer than the tolerance; min and
// max ignore a NaN operand.
struct Cut {
    double s, e;    // along the member
    double ls, le;  // from the part's start
};
std::optional<Cut> cut_of(double start, double end, std::size_t i, double x) {
    // Both bounds are multiples of x, not running sums, so part i ends on exactly the number where
    // part i + 1 starts. For a range 1 to 5, x = 2 and i = 1, the cut is s = 2, e = 4, ls = 0, le
    // = 2.
    const double part_start = static_cast<double>(i) * x;
    const double part_end = static_cast<double>(i + 1) * x;
    const double s = std::fmax(start, part_start);
    const double e = std::fmin(end, part_end);
    // The negated form also turns a NaN difference into no cut.
    if (!(e - s > length_tolerance)) return std::nullopt;
    return Cut{s, e, s - part_start, e - part_start};
}

// The part a point load at `position` lies on, and its position on that part.
std::pair<std::size_t, double> point_on_part(double position, double x, std::size_t parts) {
    // The tolerance lifts a position that rounding left just short of a boundary onto the later
    // part. With x = 2 and 3 parts, position 4 gives part 2 at 0, and position 6 gives quotient 3,
    // capped to part 2 at 2.
    const double quotient = std::floor((length_tolerance + position) / x);
    std::size_t k = 0;
    if (quotient > 0) {  // a negative or NaN quotient counts as 0
        // Compared as double before the cast, because converting a quotient too large for size_t
        // is undefined.
        k = quotient >= static_cast<double>(parts - 1) ? parts - 1
                                                       : static_cast<std::size_t>(quotient);
    }
    // A position lifted over a boundary would come out slightly negative without the clamp.
    const double local = std::fmin(x, std::fmax(0.0, position - static_cast<double>(k) * x));
    return {k, local};
}

std::expected<SplitOutcome, SplitError> model_failure(const ModelError& error) {
    return std::unexpected(split_error::Model{error});
}

}  // namespace

std::string split_error_text(const SplitError& error) {
    return std::visit(
        [](const auto& e) -> std::string {
            using E = std::decay_t<decltype(e)>;
            // The last branch takes whatever is not named before it, here NodeAtSplitPoint, so a
            // new alternative needs its own branch.
            if constexpr (std::is_same_v<E, split_error::Model>)
                return model_error_text(e.error);
            else if constexpr (std::is_same_v<E, split_error::CountOutOfRange>)
                return fmt::format("a member can be split into 2 to {} parts, not {}",
                                   max_split_parts, e.count);
            else if constexpr (std::is_same_v<E, split_error::PartsTooShort>)
                return fmt::format("member {} would be split into parts of {} m, too short",
                                   e.member, shortest_text(e.length));
            else
                return fmt::format("node {} already lies where member {} would be split", e.node,
                                   e.member);
        },
        error);
}

std::vector<LoadDivisionPiece> divide_member_load(const MemberLoadKind& kind, double x,
                                                  std::size_t parts) {
    std::vector<LoadDivisionPiece> pieces;
    std::visit(
        [&](const auto& k) {
            using K = std::decay_t<decltype(k)>;
            if constexpr (std::is_same_v<K, UniformLoad> || std::is_same_v<K, ThermalLoad>) {
                for (std::size_t i = 0; i < parts; ++i) pieces.push_back({i, k});
            } else if constexpr (std::is_same_v<K, PartialUniformLoad>) {
                for (std::size_t i = 0; i < parts; ++i) {
                    const std::optional<Cut> cut = cut_of(k.start, k.end, i, x);
                    if (!cut) continue;
                    // A partial load from 1 to 6 on three parts of 2 m covers half of part 0 but
                    // all of parts 1 and 2, which become uniform.
                    const bool whole = std::abs(cut->ls) <= length_tolerance &&
                                       std::abs(cut->le - x) <= length_tolerance;
                    if (whole)
                        pieces.push_back({i, UniformLoad{k.qx, k.qy}});
                    else
                        pieces.push_back({i, PartialUniformLoad{cut->ls, cut->le, k.qx, k.qy}});
                }
            } else if constexpr (std::is_same_v<K, LinearlyVaryingLoad>) {
                // Linear between the load's end values, in this order of operations.
                auto at = [&k](double p, double from, double to) {
                    // Takes p along the undivided member, hence s and e rather than ls and le. A
                    // load from 1 to 5 rising from 10 to 30 has 1·20/4 + 10 = 15 at 2 and 3·20/4 +
                    // 10 = 25 at 4.
                    return ((p - k.start) * (to - from)) / (k.end - k.start) + from;
                };
                for (std::size_t i = 0; i < parts; ++i) {
                    const std::optional<Cut> cut = cut_of(k.start, k.end, i, x);
                    if (!cut) continue;
                    pieces.push_back(
                        {i, LinearlyVaryingLoad{cut->ls, cut->le, at(cut->s, k.qx_start, k.qx_end),
                                                at(cut->s, k.qy_start, k.qy_end),
                                                at(cut->e, k.qx_start, k.qx_end),
                                                at(cut->e, k.qy_start, k.qy_end)}});
                }
            } else if constexpr (std::is_same_v<K, ConcentratedForceLoad>) {
                const auto [part, position] = point_on_part(k.position, x, parts);
                pieces.push_back({part, ConcentratedForceLoad{position, k.fx, k.fy}});
            } else {
                // Stops compilation when a new load kind reaches this branch unhandled.
                static_assert(std::is_same_v<K, ConcentratedMomentLoad>);
                const auto [part, position] = point_on_part(k.position, x, parts);
                pieces.push_back({part, ConcentratedMomentLoad{position, k.mz}});
            }
        },
        kind);
    return pieces;
}

std::expected<SplitOutcome, SplitError> split_members(Model& model, Id member_id, unsigned count) {
    if (count < 2 || count > max_split_parts)
        return std::unexpected(split_error::CountOutOfRange{count});
    const ModelResult<double> length = member_length(model, member_id);
    if (!length) return model_failure(length.error());
    const double x = *length / count;
    if (!(x > length_tolerance)) return std::unexpected(split_error::PartsTooShort{member_id, x});

    // These references point into model, not the copy, so they keep the original member's values
    // while work is edited; they must not be used once model is assigned at the end.
    const Member& member = model.members.at(member_id);
    const Node& first = model.nodes.at(member.start_node);
    const Node& last = model.nodes.at(member.end_node);
    std::vector<Vec2> points;
    for (unsigned i = 1; i < count; ++i) {
        const double t = static_cast<double>(i) / count;
        points.push_back({(last.x - first.x) * t + first.x, (last.y - first.y) * t + first.y});
    }
    // Every node of the model is compared, not just those joined to this member.
    for (const Vec2& p : points)
        for (const auto& [id, node] : model.nodes)
            if (distance(node.x, node.y, p.x, p.y) <= length_tolerance)
                return std::unexpected(split_error::NodeAtSplitPoint{member_id, id});

    Model work = model;
    SplitOutcome outcome;
    std::vector<Id> chain{member.start_node};
    for (const Vec2& p : points) {
        // The id comes from work, which already holds the nodes added in earlier rounds; model
        // would offer the same id each time.
        const Id id = next_node_id(work);
        if (auto added = add_node(work, Node{id, p.x, p.y, std::nullopt, {}}); !added)
            return model_failure(added.error());
        outcome.node_ids.push_back(id);
        chain.push_back(id);
    }
    chain.push_back(member.end_node);

    for (unsigned i = 0; i < count; ++i) {
        Member part = member;
        part.start_node = chain[i];
        part.end_node = chain[i + 1];
        part.bow_imperfection = 0.0;
        const EndReleases& r = member.releases;
        // As count is at least 2, no part is both first and last; the inner parts get default
        // releases at both ends.
        part.releases =
            combine_end_releases(i == 0 ? r : EndReleases{}, i + 1 == count ? r : EndReleases{});
        if (i == 0) {
            if (auto replaced = replace_member(work, std::move(part)); !replaced)
                return model_failure(replaced.error());
            outcome.member_ids.push_back(member_id);
        } else {
            part.id = next_member_id(work);
            // Saved before part is moved from, since it is needed for the outcome afterwards.
            const Id id = part.id;
            if (auto added = add_member(work, std::move(part)); !added)
                return model_failure(added.error());
            outcome.member_ids.push_back(id);
        }
    }

    // Loads are read from model, so pieces already added to work are not divided again.
    for (const MemberLoad& load : member_loads_on(model, member_id)) {
        const std::vector<LoadDivisionPiece> pieces = divide_member_load(load.kind, x, count);
        // Happens for a distributed load outside the member, such as 7 to 8 on a 6 m member; a
        // point load always yields one piece.
        if (pieces.empty()) {
            if (auto removed = remove_member_load(work, load.id); !removed)
                return model_failure(removed.error());
            continue;
        }
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            MemberLoad piece = load;
            piece.member_id = outcome.member_ids[pieces[p].part];
            piece.kind = pieces[p].kind;
            // The first piece keeps the load's id even when it lies on a later part; the others
            // are added as new loads.
            if (p == 0) {
                if (auto replaced = replace_member_load(work, std::move(piece)); !replaced)
                    return model_failure(replaced.error());
            } else {
                piece.id = next_member_load_id(work);
                if (auto added = add_member_load(work, std::move(piece)); !added)
                    return model_failure(added.error());
            }
        }
    }

    model = std::move(work);
    return outcome;
}

}  // namespace quillbeam::core
