/*
 * Works out the vertical part of each load, scales it by −φ₀ into a horizontal companion load, and
 * shapes initial bows as half sine waves. add_sway_loads edits the working model in place: each
 * member load passes through vertical_load and then notional_kind, and gravity is tilted last.
 * bow_offsets changes nothing; it reads lengths and e₀ from the user's model and takes the part
 * ids from the refinement, so both arguments must describe the same structure.
 */
#include "analysis/src/imperfections.hpp"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "core/src/model/edit.hpp"
#include "core/src/overloaded.hpp"
#include "core/src/model/member_section.hpp"
#include "core/src/model/queries.hpp"

namespace quillbeam::analysis {
namespace {

// (c, s) is the unit direction of the member, so its local y axis is (−s, c) and a local load has
// the global y component qx·s + qy·c. With c = 0.6, s = 0.8, qx = 5 and qy = −10 the result is −2
// for local, −10 for global and −6 for projected axes.
double vertical_of(core::CoordinateSystem system, double qx, double qy, double c, double s) {
    switch (system) {
        case core::CoordinateSystem::local:
            return qx * s + qy * c;
        case core::CoordinateSystem::global:
            return qy;
        case core::CoordinateSystem::global_projected:
            // A projected load counts per metre of horizontal projection, and one metre of member
            // covers |c| of it. The absolute value keeps the sign of the load on a member that
            // runs from right to left.
            return qy * std::abs(c);
    }
    return qy;
}

// The notional load of the same kind and positions, −φ₀ times the vertical values along x.
std::optional<core::MemberLoadKind> notional_kind(const core::MemberLoadKind& kind,
                                                  const VerticalLoad& v, double phi0) {
    // The y components are set to zero, so the result is purely horizontal only when it is stored
    // with global axes.
    return std::visit(
        core::Overloaded{
            [&](const core::UniformLoad&) -> std::optional<core::MemberLoadKind> {
                return core::UniformLoad{-phi0 * v.start, 0.0};
            },
            [&](const core::PartialUniformLoad& l) -> std::optional<core::MemberLoadKind> {
                return core::PartialUniformLoad{l.start, l.end, -phi0 * v.start, 0.0};
            },
            [&](const core::LinearlyVaryingLoad& l) -> std::optional<core::MemberLoadKind> {
                return core::LinearlyVaryingLoad{l.start, l.end, -phi0 * v.start, 0.0,
                                                 -phi0 * v.end,  0.0};
            },
            [&](const core::ConcentratedForceLoad& l) -> std::optional<core::MemberLoadKind> {
                return core::ConcentratedForceLoad{l.position, -phi0 * v.start, 0.0};
            },
            [](const auto&) -> std::optional<core::MemberLoadKind> { return std::nullopt; },
        },
        kind);
}

}  // namespace

// An empty result means that the kind has no vertical part at all. A purely horizontal load still
// gives {0, 0}, and so still gets a notional load, of zero size.
std::optional<VerticalLoad> vertical_load(const core::MemberLoad& load, double c, double s) {
    const core::CoordinateSystem system = load.coordinate_system;
    return std::visit(
        core::Overloaded{
            [&](const core::UniformLoad& l) -> std::optional<VerticalLoad> {
                const double v = vertical_of(system, l.qx, l.qy, c, s);
                return VerticalLoad{v, v};
            },
            [&](const core::PartialUniformLoad& l) -> std::optional<VerticalLoad> {
                const double v = vertical_of(system, l.qx, l.qy, c, s);
                return VerticalLoad{v, v};
            },
            [&](const core::LinearlyVaryingLoad& l) -> std::optional<VerticalLoad> {
                // Each end is resolved on its own, because the ratio of qx to qy may differ
                // between them.
                return VerticalLoad{vertical_of(system, l.qx_start, l.qy_start, c, s),
                                    vertical_of(system, l.qx_end, l.qy_end, c, s)};
            },
            [&](const core::ConcentratedForceLoad& l) -> std::optional<VerticalLoad> {
                // A concentrated force given in projected axes acts as a global one.
                const double v = system == core::CoordinateSystem::local ? l.fx * s + l.fy * c
                                                                         : l.fy;
                return VerticalLoad{v, v};
            },
            [](const auto&) -> std::optional<VerticalLoad> { return std::nullopt; },
        },
        load.kind);
}

// Call this once per load case: the source loads stay in place, so a second call would add the
// sway again. An error part way returns with the earlier additions still in `working` and `added`.
core::ModelResult<void> add_sway_loads(core::Model& working, core::Id load_case_id,
                                       double phi0, AddedLoads& added) {
    if (phi0 == 0.0) return {};
    // The new loads carry the same load case id, so adding them while walking the tables could
    // make the loop meet its own output.
    std::vector<core::NodalLoad> nodal;
    for (const auto& [id, load] : working.nodal_loads) {
        if (load.load_case_id == load_case_id && load.fy != 0.0) nodal.push_back(load);
    }
    std::vector<core::MemberLoad> member;
    for (const auto& [id, load] : working.member_loads) {
        if (load.load_case_id == load_case_id) member.push_back(load);
    }

    for (const core::NodalLoad& load : nodal) {
        // With φ₀ = 0.005 a downward fy = −20000 gives fx = +100. The id is asked for on each
        // pass, after the previous load has taken its own.
        core::NodalLoad notional{core::next_nodal_load_id(working), load_case_id, load.node_id,
                                 -phi0 * load.fy, 0.0, 0.0};
        if (auto done = core::add_nodal_load(working, notional); !done) return done;
        added.nodal.emplace_back(notional.id, load.id);
    }
    for (const core::MemberLoad& load : member) {
        const auto ends = core::member_end_points(working, load.member_id);
        if (!ends) return std::unexpected(ends.error());
        const double length =
            core::distance(ends->start.x, ends->start.y, ends->end.x, ends->end.y);
        // Cosine and sine of the member's angle, from start to end: from (0, 0) to (3, 4) the
        // length is 5, c = 0.6 and s = 0.8.
        const double c = (ends->end.x - ends->start.x) / length;
        const double s = (ends->end.y - ends->start.y) / length;
        const std::optional<VerticalLoad> vertical = vertical_load(load, c, s);
        if (!vertical) continue;
        std::optional<core::MemberLoadKind> kind = notional_kind(load.kind, *vertical, phi0);
        // The two visits list the same four kinds. A kind added to only one of them would be
        // skipped here without an error, so extend both together.
        if (!kind) continue;
        const core::Id id = core::next_member_load_id(working);
        // The axes are global whatever the source load used, since its value is already resolved;
        // local axes would turn the force along the member.
        core::MemberLoad notional{id, load_case_id, load.member_id,
                                  core::CoordinateSystem::global, std::move(*kind)};
        if (auto done = core::add_member_load(working, std::move(notional)); !done) return done;
        added.member.emplace_back(id, load.id);
    }

    // Weight that comes from gravity has no load record to copy, so the gravity vector is tilted
    // instead: gy = −10 with φ₀ = 0.005 adds 0.05 to gx.
    auto found = core::load_case_by_id(working, load_case_id);
    if (!found) return std::unexpected(found.error());
    core::LoadCase tilted = found->get();
    tilted.gravity.gx = tilted.gravity.gx - phi0 * tilted.gravity.gy;
    if (auto replaced = core::replace_load_case(working, std::move(tilted)); !replaced) {
        return std::unexpected(replaced.error());
    }
    return {};
}

core::ModelResult<fem::Imperfections> bow_offsets(const core::Model& model,
                                                  const RefinedModel& refined) {
    constexpr double pi = std::numbers::pi;
    fem::Imperfections offsets;
    for (const auto& [id, member] : model.members) {
        const double e0 = member.bow_imperfection;
        if (e0 == 0.0 || core::member_is_truss_bar(model, member)) continue;
        const auto length = core::member_length(model, id);
        if (!length) return std::unexpected(length.error());
        // refine_members enters every member of its model, so a miss means that `model` and
        // `refined` do not belong together.
        const auto parts = refined.member_parts.find(id);
        if (parts == refined.member_parts.end()) {
            return std::unexpected(core::not_found(core::EntityKind::member, id));
        }
        const double l = *length;
        const std::vector<core::Id>& list = parts->second;
        const double count = static_cast<double>(list.size());
        for (std::size_t k = 0; k < list.size(); ++k) {
            const double xa = l * static_cast<double>(k) / count;
            // The last part ends at exactly l, free of the rounding of a product and quotient.
            // Elsewhere xb is the same expression as the next part's xa, so neighbours agree at
            // their shared node.
            const double xb = k + 1 == list.size() ? l : l * static_cast<double>(k + 1) / count;
            const double slope = pi * e0 / l;
            // With e₀ = 0.01, L = 4 and two parts, the first goes from offset 0 and slope 0.00785
            // to 0.01 and 0, and the second from there to 0 and −0.00785.
            offsets.insert_or_assign(
                list[k], std::array<double, 6>{0.0, e0 * std::sin(pi * xa / l),
                                               slope * std::cos(pi * xa / l), 0.0,
                                               e0 * std::sin(pi * xb / l),
                                               slope * std::cos(pi * xb / l)});
        }
    }
    return offsets;
}

}  // namespace quillbeam::analysis
