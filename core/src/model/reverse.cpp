/*
 * Turns a member end for end while the structure and its loads stay physically the same, and
 * expresses member loads as shapes placed by fractions of the length. Reversal rotates the local
 * axes by half a turn, so whatever is measured from the start node is re-measured from the other
 * end, and force components given in local axes change sign. The member is replaced first, then
 * its loads one by one, all with the length read before the first edit.
 */
#include "core/src/model/reverse.hpp"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

#include "core/src/model/edit.hpp"

namespace quillbeam::core {
namespace {

// −v, except that a zero of either sign gives +0.
double negate(double v) { return v == 0.0 ? 0.0 : -v; }

// A position measured from the other end, held at 0 or above (NaN stays NaN).
double mirrored(double length, double position) { return std::max(length - position, 0.0); }

}  // namespace

// Local x and y both flip when the member is reversed, hence the sign change; global and projected
// components keep their direction and pass through as they are.
MemberLoadKind mirror_member_load(const MemberLoadKind& kind, double length, bool local) {
    auto sign = [local](double v) { return local ? negate(v) : v; };
    return std::visit(
        [&](const auto& k) -> MemberLoadKind {
            using K = std::decay_t<decltype(k)>;
            if constexpr (std::is_same_v<K, UniformLoad>) {
                return UniformLoad{sign(k.qx), sign(k.qy)};
            } else if constexpr (std::is_same_v<K, PartialUniformLoad>) {
                // The old end becomes the new start: with length 6, a load from 1 to 4 comes back
                // as 2 to 5. Holding the start at 0 absorbs an end that rounding has put just past
                // the length.
                return PartialUniformLoad{mirrored(length, k.end), length - k.start, sign(k.qx),
                                          sign(k.qy)};
            } else if constexpr (std::is_same_v<K, LinearlyVaryingLoad>) {
                // The end intensities trade places along with the positions, otherwise the slope
                // of the load would be turned round on the structure.
                return LinearlyVaryingLoad{mirrored(length, k.end), length - k.start,
                                           sign(k.qx_end),          sign(k.qy_end),
                                           sign(k.qx_start),        sign(k.qy_start)};
            } else if constexpr (std::is_same_v<K, ConcentratedForceLoad>) {
                return ConcentratedForceLoad{mirrored(length, k.position), sign(k.fx), sign(k.fy)};
            } else if constexpr (std::is_same_v<K, ThermalLoad>) {
                // The +y face becomes the −y face whatever the coordinate system.
                return ThermalLoad{k.delta_t_uniform, negate(k.delta_t_gradient)};
            } else {
                static_assert(std::is_same_v<K, ConcentratedMomentLoad>);
                // A counterclockwise moment stays counterclockwise under a half turn, so mz keeps
                // its sign even for local loads.
                return ConcentratedMomentLoad{mirrored(length, k.position), k.mz};
            }
        },
        kind);
}

ModelResult<void> reverse_member(Model& model, Id member_id) {
    const ModelResult<double> length = member_length(model, member_id);
    if (!length) return std::unexpected(length.error());

    // Both the member and its loads are working copies, so the model stays untouched until the
    // first replacement.
    Member member = model.members.at(member_id);
    std::vector<MemberLoad> loads = member_loads_on(model, member_id);

    std::swap(member.start_node, member.end_node);
    EndReleases& r = member.releases;
    std::swap(r.start_axial, r.end_axial);
    std::swap(r.start_shear, r.end_shear);
    std::swap(r.start_moment, r.end_moment);
    member.bow_imperfection = negate(member.bow_imperfection);

    // The checks are done: the replacements below find their records and cannot fail.
    if (auto replaced = replace_member(model, std::move(member)); !replaced)
        return std::unexpected(replaced.error());
    for (MemberLoad& load : loads) {
        load.kind = mirror_member_load(load.kind, *length,
                                       load.coordinate_system == CoordinateSystem::local);
        if (auto replaced = replace_member_load(model, std::move(load)); !replaced)
            return std::unexpected(replaced.error());
    }
    return {};
}

MemberLoadGeometry member_load_local(const MemberLoad& load, double length, double cos,
                                     double sin) {
    using namespace member_load_geometry;
    const CoordinateSystem system = load.coordinate_system;
    // Turns a local pair into global axes: on an upright member (cos 0, sin 1) a local qy of -5
    // becomes (5, 0). The other systems are already along global axes.
    auto rotated = [&](double qx, double qy) -> Vec2 {
        if (system == CoordinateSystem::local) return {cos * qx - sin * qy, sin * qx + cos * qy};
        return {qx, qy};
    };
    // Per member length: qy is given per length of the horizontal projection, qx per length
    // of the vertical one.
    auto distributed = [&](double qx, double qy) -> Vec2 {
        // With cos 0.8 and sin 0.6, a qy of -10 per metre of horizontal projection becomes -8 per
        // metre of member.
        if (system == CoordinateSystem::global_projected)
            return {qx * std::abs(sin), qy * std::abs(cos)};
        return rotated(qx, qy);
    };
    return std::visit(
        [&](const auto& k) -> MemberLoadGeometry {
            using K = std::decay_t<decltype(k)>;
            if constexpr (std::is_same_v<K, UniformLoad>) {
                const Vec2 q = distributed(k.qx, k.qy);
                return Distributed{0.0, 1.0, q, q};
            } else if constexpr (std::is_same_v<K, PartialUniformLoad>) {
                const Vec2 q = distributed(k.qx, k.qy);
                return Distributed{k.start / length, k.end / length, q, q};
            } else if constexpr (std::is_same_v<K, LinearlyVaryingLoad>) {
                return Distributed{k.start / length, k.end / length,
                                   distributed(k.qx_start, k.qy_start),
                                   distributed(k.qx_end, k.qy_end)};
            } else if constexpr (std::is_same_v<K, ConcentratedForceLoad>) {
                const Vec2 f = rotated(k.fx, k.fy);
                return Force{k.position / length, f.x, f.y};
            } else if constexpr (std::is_same_v<K, ThermalLoad>) {
                return Thermal{k.delta_t_uniform, k.delta_t_gradient};
            } else {
                static_assert(std::is_same_v<K, ConcentratedMomentLoad>);
                return Moment{k.position / length, k.mz};
            }
        },
        load.kind);
}

}  // namespace quillbeam::core
