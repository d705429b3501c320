#pragma once
// The engine's prepared form of one model revision for linear analysis: elements, numbering,
// partition and stiffness blocks, built once; K_ff is factorised once, on first use, and every
// load case of the revision is solved against that factorisation.

#include <cstdint>
#include <memory>
#include <mutex>
#include <variant>
#include <vector>

#include "core/src/model/records.hpp"
#include "fem/src/assembly/element_loads.hpp"
#include "fem/src/assembly/sparse.hpp"
#include "fem/src/constraints/blocks.hpp"
#include "fem/src/constraints/partition.hpp"
#include "fem/src/dof.hpp"
#include "fem/src/elements/frame.hpp"
#include "fem/src/errors.hpp"
#include "fem/src/recovery.hpp"
#include "fem/src/solvers/sparse.hpp"

namespace quillbeam::fem {

// Filled at most once, also when several threads ask at the same time: with the
// factorisation of K_ff or with the error of the failed attempt.
struct FactorizationCell {
    std::once_flag once;
    std::variant<std::monostate, std::shared_ptr<const Factorization>, FemError> value;
};

struct FemProblem {
    DofMap dof_map;
    std::vector<Element> elements;  // one per member, ascending member id
    ConstraintPartition partition;
    // Shared, never changed after the build: the factorisation of K_ff keeps K_ff alive in
    // place (no copy) for its residual checks, also after the problem is gone.
    std::shared_ptr<const PartitionedStiffness> stiffness;
    std::unique_ptr<const LinearSolver> solver;  // a SparseCholeskySolver with its defaults
    std::uint64_t model_revision = 0;
    // Empty after the build; a singular structure is reported on first use.
    std::unique_ptr<FactorizationCell> factorization;
};

FemResult<FemProblem> build_fem_problem(const core::Model& model);

// One element per member in ascending id order; the first member that cannot be built ends it.
FemResult<std::vector<Element>> build_elements(const core::Model& model);
// The numbering of the keys through which the elements are connected to their nodes.
DofMap number_elements(const std::vector<Element>& elements);

// The problem's factorisation of K_ff (shared, never copied), computed on the first call; a
// failure is kept and returned again by every later call.
FemResult<std::shared_ptr<const Factorization>> factorization_once(const FemProblem& problem);
FemResult<void> problem_factorization(const FemProblem& problem);

// Solves one load case of the model the problem was built from, at the same revision.
FemResult<CaseSolution> solve_load_case(const FemProblem& problem, const core::Model& model,
                                        core::Id load_case_id);

// The whole system of one load case at once, with a dense n × n stiffness (no partition).
struct GlobalSystem {
    std::vector<Element> elements;
    DofMap dof_map;
    DenseMatrix stiffness;
    Vector f;
    std::vector<MemberLoadPiece> member_loads;
};
FemResult<GlobalSystem> global_system(const core::Model& model, core::Id load_case_id);

}  // namespace quillbeam::fem
