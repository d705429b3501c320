/*
 * Splits the equations of a DOF map into free and constrained ones by the model's supports, and
 * cuts load and displacement vectors to match. The partition built first is the shared state: its
 * lists hold global equation numbers in ascending order, and a number's place in its list is its
 * row in the split vectors. Loads are turned into support axes before they are split, and results
 * can be turned back to global axes afterwards. Failures are returned as FemResult errors.
 */
#include "fem/src/constraints/partition.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/src/model/entity.hpp"

namespace quillbeam::fem {

// Equations are visited by index, so both lists come out ascending and disjoint; the binary search
// in prescribed_displacements depends on that order.
ConstraintPartition build_constraint_partition(const DofMap& dof_map, const core::Model& model) {
    ConstraintPartition partition;
    // The keys ascend by node, and so do the supports: one walk of both finds each support
    // (a key out of order is looked up).
    auto next_support = model.supports.begin();
    for (std::size_t e = 0; e < dof_map.keys.size(); ++e) {
        const DofKey& key = dof_map.keys[e];
        // With keys at nodes 3, 5, 4 the walk has already passed node 4 when it comes up, so the
        // iterator is set back by a search.
        if (e > 0 && key.node < dof_map.keys[e - 1].node) {
            next_support = model.supports.lower_bound(key.node);
        }
        while (next_support != model.supports.end() && next_support->first < key.node) {
            ++next_support;
        }
        const core::Support* support =
            next_support != model.supports.end() && next_support->first == key.node
                ? &next_support->second
                : nullptr;
        if (support == nullptr) {
            partition.free.push_back(e);
            continue;
        }
        const std::array held{support->ux, support->uy, support->rz};
        const std::array spring{support->springs.kx, support->springs.ky, support->springs.krz};
        // The kind's numeric value indexes both arrays, so their ux, uy, rz order must match the
        // order of DofKind.
        const auto k = static_cast<std::size_t>(key.kind);
        // A spring counts only in a direction that is not held; on a held one its stiffness is not
        // recorded.
        if (held[k]) {
            partition.constrained.push_back(e);
        } else {
            partition.free.push_back(e);
            // A NaN stiffness is recorded too: it is not equal to 0.
            if (spring[k] != 0.0) partition.springs.push_back({e, spring[k]});
        }
        // The pair is recorded from the Ux key alone, so the Uy key does not add it again. It is
        // kept whichever of the two directions are held, and left out when the node has no Uy
        // equation.
        if (key.kind == DofKind::Ux && support->angle != 0.0) {
            if (const auto uy = dof_map_get(dof_map, {key.node, DofKind::Uy})) {
                partition.inclined.push_back(
                    {e, *uy, std::cos(support->angle), std::sin(support->angle)});
            }
        }
    }
    return partition;
}

// Compares counts only: which equations the lists hold is not looked at.
FemResult<void> check_partition_covers(const ConstraintPartition& partition,
                                       const DofMap& dof_map) {
    const std::size_t covered = partition.free.size() + partition.constrained.size();
    if (covered != dof_map.size()) {
        return std::unexpected(
            fem_error::DimensionMismatch{"partition size", covered, dof_map.size()});
    }
    return {};
}

// Global to support axes. With cos 0.6 and sin 0.8, the pair (10, 5) becomes (0.6·10 + 0.8·5,
// 0.6·5 − 0.8·10) = (10, −5). Entries outside the inclined pairs are copied unchanged.
Vector rotate_to_support_axes(const ConstraintPartition& partition, const Vector& v) {
    Vector out = v;
    for (const SupportRotation& r : partition.inclined) {
        const auto i = static_cast<Eigen::Index>(r.ux_equation);
        const auto j = static_cast<Eigen::Index>(r.uy_equation);
        const double vi = v[i];
        const double vj = v[j];
        out[i] = r.cos * vi + r.sin * vj;
        out[j] = r.cos * vj - r.sin * vi;
    }
    return out;
}

// The inverse of rotate_to_support_axes, done in place: with cos 0.6 and sin 0.8, (10, −5) goes
// back to (10, 5). Both old values are read first because each new one needs both.
void rotate_support_dofs(const ConstraintPartition& partition, Vector& v) {
    for (const SupportRotation& r : partition.inclined) {
        const auto i = static_cast<Eigen::Index>(r.ux_equation);
        const auto j = static_cast<Eigen::Index>(r.uy_equation);
        const double a = v[i];
        const double b = v[j];
        v[i] = r.cos * a - r.sin * b;
        v[j] = r.sin * a + r.cos * b;
    }
}

FemResult<Vector> prescribed_displacements(const ConstraintPartition& partition,
                                           const core::Model& model, core::Id load_case_id,
                                           const DofMap& dof_map) {
    const auto load_case = core::load_case_by_id(model, load_case_id);
    if (!load_case) {
        return std::unexpected(
            fem_error::DoesNotExist{core::Entity{core::EntityKind::load_case, load_case_id}});
    }
    // Constrained equations without a prescribed value stay at zero. Values are stored unrotated,
    // so at an inclined support they act along the support axes.
    Vector u_c = Vector::Zero(static_cast<Eigen::Index>(partition.constrained.size()));
    for (const auto& [node, displacement] : load_case->get().support_displacements) {
        const std::array<std::pair<DofKind, double>, 3> components{
            {{DofKind::Ux, displacement.ux}, {DofKind::Uy, displacement.uy},
             {DofKind::Rz, displacement.rz}}};
        for (const auto& [kind, value] : components) {
            // A zero passes even where the direction is free or has no equation. NaN is not equal
            // to zero, so it goes on to the finite check and is refused.
            if (value == 0.0) continue;
            const DofKey key{node, kind};
            const fem_error::PrescribedDisplacementNotRestrained refused{load_case_id, key};
            if (!std::isfinite(value)) return std::unexpected(refused);
            const auto equation = dof_map_get(dof_map, key);
            if (!equation) return std::unexpected(refused);
            // The place in the ascending list is the index in u_c: with constrained {0, 1, 4},
            // equation 4 gives index 2, while equation 3 lands on 4, differs and is refused.
            const auto found = std::ranges::lower_bound(partition.constrained, *equation);
            if (found == partition.constrained.end() || *found != *equation) {
                return std::unexpected(refused);
            }
            u_c[found - partition.constrained.begin()] = value;
        }
    }
    return u_c;
}

FemResult<PartitionedLoad> partition_load_vector(const Vector& f,
                                                 const ConstraintPartition& partition,
                                                 Vector u_c) {
    const std::size_t n = partition.free.size() + partition.constrained.size();
    if (static_cast<std::size_t>(f.size()) != n) {
        return std::unexpected(
            fem_error::DimensionMismatch{"F length", static_cast<std::size_t>(f.size()), n});
    }
    if (static_cast<std::size_t>(u_c.size()) != partition.constrained.size()) {
        return std::unexpected(fem_error::DimensionMismatch{
            "u_c length", static_cast<std::size_t>(u_c.size()), partition.constrained.size()});
    }
    // Rotation must come before the split: it mixes a node's two translations, and one may be free
    // while the other is constrained.
    const Vector rotated = partition.inclined.empty() ? f : rotate_to_support_axes(partition, f);
    PartitionedLoad load;
    load.f_f.resize(static_cast<Eigen::Index>(partition.free.size()));
    load.f_c.resize(static_cast<Eigen::Index>(partition.constrained.size()));
    for (std::size_t i = 0; i < partition.free.size(); ++i) {
        load.f_f[static_cast<Eigen::Index>(i)] = rotated[static_cast<Eigen::Index>(partition.free[i])];
    }
    for (std::size_t i = 0; i < partition.constrained.size(); ++i) {
        load.f_c[static_cast<Eigen::Index>(i)] =
            rotated[static_cast<Eigen::Index>(partition.constrained[i])];
    }
    load.u_c = std::move(u_c);
    return load;
}

// The zero vector is sized from the partition, so only a wrong length of F can fail here.
FemResult<PartitionedLoad> partition_load_vector_unloaded(const Vector& f,
                                                          const ConstraintPartition& partition) {
    return partition_load_vector(
        f, partition, Vector::Zero(static_cast<Eigen::Index>(partition.constrained.size())));
}

// Appends unconstrained equations numbered after the existing ones: 2 free and 1 constrained with
// count 2 adds 3 and 4. The free list stays ascending, and earlier positions, springs and
// rotations remain valid.
ConstraintPartition extend_partition(const ConstraintPartition& partition, std::size_t count) {
    ConstraintPartition extended = partition;
    const std::size_t n = partition.free.size() + partition.constrained.size();
    extended.free.reserve(partition.free.size() + count);
    for (std::size_t k = 0; k < count; ++k) extended.free.push_back(n + k);
    return extended;
}

}  // namespace quillbeam::fem
