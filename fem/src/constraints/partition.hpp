#pragma once
// The split of the equations into free (unknown displacement) and rigidly restrained ones,
// the springs on free equations and the inclined supports.
//
// Support axes: a support at angle θ (counterclockwise, rad) has x′ = (cos θ, sin θ) and
// y′ = (−sin θ, cos θ). At such a node the Ux and Uy equations are the components along x′
// and y′; a global vector v and its support-axes form v′ satisfy v = R·v′ with
// R = [[cos θ, −sin θ], [sin θ, cos θ]]. Rz is not affected.

#include <cstddef>
#include <vector>

#include "core/src/model/records.hpp"
#include "fem/src/assembly/sparse.hpp"
#include "fem/src/dof.hpp"
#include "fem/src/errors.hpp"

namespace quillbeam::fem {

struct SpringEntry {
    std::size_t equation = 0;  // global equation index of a free equation
    double stiffness = 0.0;    // N/m on a translation, N·m/rad on a rotation
    friend bool operator==(const SpringEntry&, const SpringEntry&) = default;
};

struct SupportRotation {
    std::size_t ux_equation = 0;
    std::size_t uy_equation = 0;
    double cos = 1.0;  // of the support angle
    double sin = 0.0;
    friend bool operator==(const SupportRotation&, const SupportRotation&) = default;
};

// `free` and `constrained` hold global equation indices, strictly ascending; the position in
// a list is the free- or constrained-equation index (row/column in the stiffness blocks).
struct ConstraintPartition {
    std::vector<std::size_t> free;
    std::vector<std::size_t> constrained;
    std::vector<SpringEntry> springs;        // ascending equation
    std::vector<SupportRotation> inclined;   // ascending Ux equation
    friend bool operator==(const ConstraintPartition&, const ConstraintPartition&) = default;
};

ConstraintPartition build_constraint_partition(const DofMap& dof_map, const core::Model& model);

// DimensionMismatch "partition size" (free + constrained, equations of the map) unless the
// partition covers exactly the equations of the map.
FemResult<void> check_partition_covers(const ConstraintPartition& partition,
                                       const DofMap& dof_map);

// Every inclined pair of a copy of v turned from global into support axes.
Vector rotate_to_support_axes(const ConstraintPartition& partition, const Vector& v);
// Every inclined pair of v turned from support axes back into global axes, in place.
void rotate_support_dofs(const ConstraintPartition& partition, Vector& v);

// u_c of a load case: one value per constrained equation, in support axes at inclined
// supports. DoesNotExist for a missing load case; PrescribedDisplacementNotRestrained for a
// non-zero component on an equation that is not rigidly restrained, or a non-finite one.
FemResult<Vector> prescribed_displacements(const ConstraintPartition& partition,
                                           const core::Model& model, core::Id load_case_id,
                                           const DofMap& dof_map);

struct PartitionedLoad {
    Vector f_f;  // one entry per free equation, support axes at inclined supports
    Vector f_c;  // one entry per constrained equation
    Vector u_c;  // the prescribed displacements handed in
};

// F in global axes (n entries) split into its free and constrained parts; u_c is handed back.
FemResult<PartitionedLoad> partition_load_vector(const Vector& f,
                                                 const ConstraintPartition& partition, Vector u_c);
FemResult<PartitionedLoad> partition_load_vector_unloaded(const Vector& f,
                                                          const ConstraintPartition& partition);

// A copy with `count` extra free equations n, n+1, …, numbered after all existing ones.
ConstraintPartition extend_partition(const ConstraintPartition& partition, std::size_t count);

}  // namespace quillbeam::fem
