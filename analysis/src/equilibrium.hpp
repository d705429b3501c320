#pragma once
// The global equilibrium test of a solution: the applied loads of the load cases (each scaled
// by its factor), recomputed from the model's own load records, plus the solution's support
// reactions must add up to zero force and zero moment relative to the size of the loads, and
// the algebraic residual of the linear solve must be small.
//
// Units: N, N·m, m. Moments are counter-clockwise positive.

#include <memory>
#include <vector>

#include "core/src/model/queries.hpp"
#include "core/src/model/records.hpp"
#include "fem/src/recovery.hpp"

namespace quillbeam::analysis {

// A relative sum or residual above this fails the check.
inline constexpr double equilibrium_tolerance = 1e-8;

struct EquilibriumCheck {
    core::Vec2 moment_point;  // the point moments are summed about, m
    double sum_fx = 0.0;  // applied loads plus reactions, N
    double sum_fy = 0.0;
    double sum_mz = 0.0;          // about the moment point, N·m
    double p_delta_moment = 0.0;  // 0 here; the second-order run stores its term here
    double moment_scale = 0.0;    // N·m
    double relative_force = 0.0;
    double relative_moment = 0.0;
    double algebraic_residual = 0.0;  // of the linear solve, copied from the solution
    double tolerance = equilibrium_tolerance;

    friend bool operator==(const EquilibriumCheck&, const EquilibriumCheck&) = default;
};

// One load case with its factor: (id, 1.0) for a load case, the factors of a combination.
struct LoadTerm {
    core::Id load_case_id = 0;
    double factor = 1.0;
};

// The model's nodal and member loads grouped by load case (each group in the order of the
// model's maps) with the frames and masses of its members, looked up once for all the checks
// of a run: a check then walks only the loads of its own terms instead of every load of the
// model once per term. Refers into the model, which must outlive it unchanged; keeps a cache
// of masses, so one is not shared between threads.
class EquilibriumLoads {
public:
    explicit EquilibriumLoads(const core::Model& model);
    ~EquilibriumLoads();
    EquilibriumLoads(const EquilibriumLoads&) = delete;
    EquilibriumLoads& operator=(const EquilibriumLoads&) = delete;

    struct Index;
    Index& index() const { return *index_; }

private:
    std::unique_ptr<Index> index_;
};

// Never fails: a load on a missing node or member, a missing load case or a member without
// mass per length make the affected sums NaN, so the check does not pass.
EquilibriumCheck check_equilibrium(const core::Model& model, const std::vector<LoadTerm>& terms,
                                   const fem::CaseSolution& solution);
// The same check with the loads of `loads`' model.
EquilibriumCheck check_equilibrium(const EquilibriumLoads& loads,
                                   const std::vector<LoadTerm>& terms,
                                   const fem::CaseSolution& solution);
EquilibriumCheck check_equilibrium_case(const core::Model& model, core::Id load_case_id,
                                        const fem::CaseSolution& solution);
// The terms of a combination's factor list, in order, repetitions kept.
std::vector<LoadTerm> combination_terms(const core::LoadCombination& combination);

// Relative force, relative moment and algebraic residual each finite and ≤ the tolerance.
bool equilibrium_passed(const EquilibriumCheck& check);

}  // namespace quillbeam::analysis
