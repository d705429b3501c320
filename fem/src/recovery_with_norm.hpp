#pragma once
// Recovery and residual with ‖K_ff‖_F given by the caller. Summing the squares of every
// stored entry of K_ff is a full pass over the matrix; a problem keeps the sum once, in its
// factorisation, and passes it on instead of each check summing it again.

#include "fem/src/problem.hpp"
#include "fem/src/recovery.hpp"

namespace quillbeam::fem {

// K_ff·u_f and b = F_f − K_fc·u_c as the solve of u_f computed them, for the residual to take
// over instead of computing both again.
struct FreeSystemProducts {
    const Vector& k_u;
    const Vector& b;
};

// recover_case_solution whose algebraic residual is free_system_residual(…, residual_floor)
// with `k_ff_norm` as ‖K_ff‖_F. Given `load_functions`, it is left with the load functions of
// the member loads the recovery derives, one per element in element order (empty on failure),
// for a caller that needs them again (the member diagrams of a result) to take over. Given
// `products` (of this very K_ff, u_f, F_f and u_c), the residual reads them.
FemResult<CaseSolution> recover_case_solution(const DofMap& dof_map,
                                              const std::vector<Element>& elements,
                                              std::vector<MemberLoadPiece> member_loads,
                                              const ConstraintPartition& partition,
                                              const PartitionedStiffness& stiffness,
                                              const Vector& f_f, const Vector& f_c,
                                              const Vector& u_c, const Vector& u_f,
                                              double k_ff_norm, double residual_floor,
                                              std::vector<ElementLoads>* load_functions = nullptr,
                                              const FreeSystemProducts* products = nullptr);

// solve_load_case that keeps the load functions of its recovery in `load_functions`, as
// recover_case_solution does.
FemResult<CaseSolution> solve_load_case(const FemProblem& problem, const core::Model& model,
                                        core::Id load_case_id,
                                        std::vector<ElementLoads>* load_functions);

FemResult<double> free_system_residual(const PartitionedStiffness& stiffness, const Vector& f_f,
                                       const Vector& u_c, const Vector& u_f, double floor,
                                       double k_ff_norm,
                                       const FreeSystemProducts* products = nullptr);

// ‖K_ff‖_F of the problem as its factorisation keeps it; summed here for any other kind.
double free_stiffness_norm(const FemProblem& problem, const Factorization& factorization);

}  // namespace quillbeam::fem
