/*
 * Forms the solution of a load combination as the factor-weighted sum of solved cases, taking the
 * displacements from the cases themselves. One loop over the terms accumulates loads, free and
 * prescribed displacements, scaled member load pieces and magnitude scales. The summed load is
 * then partitioned once more and goes with the other sums through the recovery that builds the
 * combined solution. All terms must share the DOF numbering of the problem, and the model must be
 * at the revision the problem records.
 */
#include "fem/src/superpose.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <variant>

#include "fem/src/assembly/global.hpp"
#include "fem/src/constraints/blocks.hpp"
#include "fem/src/constraints/partition.hpp"
#include "fem/src/recovery_with_norm.hpp"

namespace quillbeam::fem {

namespace {

// The index is a fixed 0 and does not locate the offending value.
FemError not_finite() {
    return fem_error::NumericalFailure{std::nullopt, solver_error::NonFiniteRhs{0}};
}

bool piece_is_finite(const LoadPiece& piece) {
    return std::visit(
        [](const auto& p) {
            using P = std::decay_t<decltype(p)>;
            // The last branch takes every remaining alternative and reads its mz, so a new load
            // piece with further values needs a branch of its own, or only its mz is tested.
            if constexpr (std::is_same_v<P, load_piece::Distributed>) {
                return std::isfinite(p.qx_start) && std::isfinite(p.qx_end) &&
                       std::isfinite(p.qy_start) && std::isfinite(p.qy_end);
            } else if constexpr (std::is_same_v<P, load_piece::PointForce>) {
                return std::isfinite(p.fx) && std::isfinite(p.fy);
            } else if constexpr (std::is_same_v<P, load_piece::Thermal>) {
                return std::isfinite(p.strain) && std::isfinite(p.curvature);
            } else {
                return std::isfinite(p.mz);
            }
        },
        piece);
}

}  // namespace

// The first term that fails ends the call with its error. load_functions is only passed on to the
// recovery, so an earlier error leaves it as it was. With no terms, the recovery runs on zero
// sums.
FemResult<CaseSolution> superpose_solutions(const FemProblem& problem, const core::Model& model,
                                            const std::vector<SuperpositionTerm>& terms,
                                            std::vector<ElementLoads>* load_functions) {
    // The model is read again below for prescribed displacements and, for some terms, for loads.
    if (model.revision != problem.model_revision) {
        return std::unexpected(fem_error::ModelChanged{problem.model_revision, model.revision});
    }
    auto factorization = factorization_once(problem);
    if (!factorization) return std::unexpected(factorization.error());
    const double k_norm = free_stiffness_norm(problem, **factorization);
    const std::size_t n = problem.dof_map.size();
    const ConstraintPartition& partition = problem.partition;

    Vector f_sum = Vector::Zero(static_cast<Eigen::Index>(n));
    Vector uf_sum = Vector::Zero(static_cast<Eigen::Index>(partition.free.size()));
    Vector uc_sum = Vector::Zero(static_cast<Eigen::Index>(partition.constrained.size()));
    std::vector<MemberLoadPiece> records;
    double floor = 0.0;
    double s_force = 0.0;
    double s_moment = 0.0;

    for (const SuperpositionTerm& term : terms) {
        const double w = term.factor;
        const CaseSolution& s = term.solution.get();
        if (!std::isfinite(w)) return std::unexpected(not_finite());
        // Equal maps let the vectors be added index by index.
        if (s.dof_map != problem.dof_map) {
            return std::unexpected(fem_error::DimensionMismatch{
                "DOF map of a superposed solution", s.dof_map.size(), n});
        }
        if (static_cast<std::size_t>(s.displacements.size()) != n) {
            return std::unexpected(fem_error::DimensionMismatch{
                "displacement vector of a superposed solution",
                static_cast<std::size_t>(s.displacements.size()), n});
        }
        // A solved load case carries its load vector and records, exactly as assembling them
        // from the model again would give them.
        std::optional<LoadVector> rebuilt;
        if (s.load_vector_case != term.load_case_id ||
            static_cast<std::size_t>(s.load_vector.size()) != n) {
            auto loads = assemble_load_vector(model, term.load_case_id, problem.elements,
                                              problem.dof_map);
            if (!loads) return std::unexpected(loads.error());
            rebuilt = std::move(*loads);
        }
        // Both references bind without a copy, and rebuilt lives until the end of this pass.
        const Vector& f_i = rebuilt ? rebuilt->f : s.load_vector;
        const std::vector<MemberLoadPiece>& records_i = rebuilt ? rebuilt->member_loads : s.member_loads;
        auto u_c = prescribed_displacements(partition, model, term.load_case_id, problem.dof_map);
        if (!u_c) return std::unexpected(u_c.error());
        // u_c is moved from here; split->u_c is read from now on.
        auto split = partition_load_vector(f_i, partition, std::move(*u_c));
        if (!split) return std::unexpected(split.error());
        uc_sum += w * split->u_c;
        auto b = free_right_hand_side(*problem.stiffness, split->f_f, split->u_c);
        if (!b) return std::unexpected(b.error());

        // Stored displacements are global; the free system is in support axes.
        const Vector d = partition.inclined.empty()
                             ? s.displacements
                             : rotate_to_support_axes(partition, s.displacements);
        // Summed without the factor, which enters once as |w| in floor.
        double a_squared = 0.0;
        for (std::size_t j = 0; j < partition.free.size(); ++j) {
            const double v = d(static_cast<Eigen::Index>(partition.free[j]));
            uf_sum(static_cast<Eigen::Index>(j)) += w * v;
            a_squared += v * v;
        }
        f_sum += w * f_i;
        auto scaled = scale_load_pieces(records_i, w);
        records.insert(records.end(), std::make_move_iterator(scaled.begin()),
                       std::make_move_iterator(scaled.end()));
        // Absolute factors keep the size of the terms when they cancel. With factors 1 and -1 on
        // one case, where b has norm 3 and the product of norms is 3, the loads sum to 0 but floor
        // is 12.
        floor += std::abs(w) * (b->norm() + k_norm * std::sqrt(a_squared));
        s_force += std::abs(w) * s.force_scale;
        s_moment += std::abs(w) * s.moment_scale;
    }

    // Finite factors and values can still overflow when multiplied, as 1e200 times 1e200 does. A
    // free displacement that is not finite shows in floor through a_squared, even for a factor of
    // 0, since 0 times infinity is NaN.
    const bool finite = std::isfinite(floor) && std::isfinite(s_force) &&
                        std::isfinite(s_moment) && f_sum.allFinite() &&
                        std::all_of(records.begin(), records.end(), [](const MemberLoadPiece& r) {
                            return piece_is_finite(r.piece);
                        });
    if (!finite) return std::unexpected(not_finite());

    auto split = partition_load_vector(f_sum, partition, uc_sum);
    if (!split) return std::unexpected(split.error());
    auto combined = recover_case_solution(problem.dof_map, problem.elements, std::move(records),
                                          partition, *problem.stiffness, split->f_f, split->f_c,
                                          split->u_c, uf_sum, k_norm, floor, load_functions);
    if (!combined) return std::unexpected(combined.error());
    // Force scales of 100 under factors 1 and -1 give s_force 200, so the combined scale stays at
    // least 200 however small the recovered one is.
    combined->force_scale = std::max(combined->force_scale, s_force);
    combined->moment_scale = std::max(combined->moment_scale, s_moment);
    return std::move(*combined);
}

}  // namespace quillbeam::fem
