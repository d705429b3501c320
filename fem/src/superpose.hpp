#pragma once
// Superposition of stored load-case solutions into the solution of a combination, for a
// first-order analysis: no system is solved. The free displacements are combined from the
// stored solutions; loads, prescribed displacements and member loads are rebuilt from the
// model and combined with the same factors; one recovery gives the rest.

#include <functional>
#include <vector>

#include "core/src/model/records.hpp"
#include "fem/src/errors.hpp"
#include "fem/src/problem.hpp"
#include "fem/src/recovery.hpp"

namespace quillbeam::fem {

struct SuperpositionTerm {
    core::Id load_case_id = 0;
    double factor = 0.0;
    // Solved on the same problem; read, never changed.
    std::reference_wrapper<const CaseSolution> solution;
};

// Terms in the combination's order; the same case may appear more than once. ModelChanged
// when the model is not at the problem's revision; the problem's stored factorisation error
// when K_ff failed to factorise; DimensionMismatch for a solution of another numbering; a
// non-finite factor or combined quantity as NumericalFailure "right-hand side entry 0 is not
// finite". Given `load_functions`, it is left with the load functions of the combined member
// loads, one per element in element order, as recover_case_solution leaves them.
FemResult<CaseSolution> superpose_solutions(const FemProblem& problem, const core::Model& model,
                                            const std::vector<SuperpositionTerm>& terms,
                                            std::vector<ElementLoads>* load_functions = nullptr);

}  // namespace quillbeam::fem
