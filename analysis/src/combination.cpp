/*
 * Builds the result of a combination from solutions already stored for its load cases, with no new
 * solve. The factors and stored solutions become a list of terms, the terms are superposed, the
 * outcome is checked for equilibrium, and the result records are built last. Each step needs the
 * one before it, and the first failure ends the work.
 */
#include "analysis/src/combination.hpp"

#include <functional>

#include "analysis/src/equilibrium.hpp"
#include "fem/src/superpose.hpp"
#include "core/src/model/entity.hpp"

namespace quillbeam::analysis {

AnalysisResult<CaseResult> combination_result(const core::Model& model,
                                              const fem::FemProblem& problem,
                                              core::Id combination_id,
                                              const CaseSolutionStore& store,
                                              const std::vector<core::Diagnostic>& warnings) {
    // The grouped loads are a temporary that lives until this call returns, long enough for the
    // other overload to read them.
    return combination_result(model, problem, EquilibriumLoads(model), combination_id, store,
                              warnings);
}

AnalysisResult<CaseResult> combination_result(const core::Model& model,
                                              const fem::FemProblem& problem,
                                              const EquilibriumLoads& loads,
                                              core::Id combination_id,
                                              const CaseSolutionStore& store,
                                              const std::vector<core::Diagnostic>& warnings,
                                              std::vector<fem::ElementLoads>* load_functions,
                                              const MemberStartPoints* starts) {
    const CaseRef source = load_combination_ref(combination_id);
    const auto fail = [&](fem::FemError error) {
        return std::unexpected(AnalysisError{analysis_error::Fem{source, std::move(error)}});
    };
    const auto combination = core::load_combination_by_id(model, combination_id);
    if (!combination) return fail(fem::fem_error::DoesNotExist{case_entity(source)});

    std::vector<fem::SuperpositionTerm> terms;
    terms.reserve(combination->get().factors.size());
    for (const core::CombinationFactor& f : combination->get().factors) {
        const auto stored = store.find(f.load_case_id);
        // A factor of zero does not excuse a missing solution. The error names the load case,
        // while its source stays the combination.
        if (stored == store.end()) {
            return fail(fem::fem_error::DoesNotExist{
                core::Entity{core::EntityKind::load_case, f.load_case_id}});
        }
        // The term refers to the solution inside the store, so the store must not change before
        // the superposition is done.
        terms.push_back({f.load_case_id, f.factor, std::cref(stored->second)});
    }
    auto solution = fem::superpose_solutions(problem, model, terms, load_functions);
    if (!solution) return fail(solution.error());

    // The superposed reactions already belong to the combination; only the loads are scaled.
    const EquilibriumCheck check =
        check_equilibrium(loads, combination_terms(combination->get()), *solution);
    // Checking before the records are built means an unbalanced superposition yields no result;
    // the error carries the check itself.
    if (!equilibrium_passed(check)) {
        return std::unexpected(AnalysisError{analysis_error::Equilibrium{source, check}});
    }
    auto result =
        case_result(model, problem, source, *solution, check, warnings, load_functions, starts);
    if (!result) return fail(result.error());
    return std::move(*result);
}

}  // namespace quillbeam::analysis
