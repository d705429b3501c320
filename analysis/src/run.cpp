/*
 * Validates a request and sends it, by the order given, to the first-order path below or to the
 * second-order one. The first-order path builds one problem, solves the union of the requested
 * cases and those the combinations name, and keeps each solution in a store that the combinations
 * are then superposed from, so the cases come first. The narrower entry points call the same
 * driver and unwrap its maps. A failure at any step is returned at once, without the results
 * gathered so far.
 */
#include "analysis/src/run.hpp"

#include <algorithm>
#include <vector>

#include "analysis/src/combination.hpp"
#include "analysis/src/equilibrium.hpp"
#include "analysis/src/second_order.hpp"
#include "analysis/src/validation.hpp"
#include "core/src/model/entity.hpp"
#include "fem/src/problem.hpp"
#include "fem/src/recovery_with_norm.hpp"

namespace quillbeam::analysis {
namespace {

// An empty source marks an error of the structure as a whole, as from building or factorising the
// problem; a set one ties the error to a load case.
AnalysisError fem_failure(std::optional<CaseRef> source, fem::FemError error) {
    return analysis_error::Fem{source, std::move(error)};
}

AnalysisResult<AnalysisResults> first_order_run(const core::Model& model,
                                                std::span<const core::Id> load_cases,
                                                std::span<const core::Id> combinations,
                                                const std::vector<core::Diagnostic>& warnings) {
    auto problem = fem::build_fem_problem(model);
    if (!problem) return std::unexpected(fem_failure(std::nullopt, problem.error()));

    // The set solves a case once even if it is both requested and named by a combination: cases 3
    // and 1 with a combination of 1 and 2 give 1, 2, 3.
    std::set<core::Id> needed(load_cases.begin(), load_cases.end());
    needed.merge(combination_load_cases(model, combinations));

    if (needed.empty()) {
        // A singular structure is reported even when there is nothing to solve.
        if (auto factorised = fem::problem_factorization(*problem); !factorised) {
            return std::unexpected(fem_failure(std::nullopt, factorised.error()));
        }
    }

    AnalysisResults results;
    CaseSolutionStore store;
    const EquilibriumLoads loads(model);
    // The load functions of the latest recovery, taken over by its member diagrams.
    std::vector<fem::ElementLoads> load_functions;
    const MemberStartPoints starts(model, problem->elements);
    for (const core::Id id : needed) {
        const CaseRef source = load_case_ref(id);
        auto solution = fem::solve_load_case(*problem, model, id, &load_functions);
        if (!solution) return std::unexpected(fem_failure(source, solution.error()));
        // The case is checked alone, with factor 1. Cases solved only for a combination are
        // checked too, so an unbalanced one ends the run before it can be superposed.
        const EquilibriumCheck check = check_equilibrium(loads, {LoadTerm{id, 1.0}}, *solution);
        if (!equilibrium_passed(check)) {
            return std::unexpected(analysis_error::Equilibrium{source, check});
        }
        if (std::find(load_cases.begin(), load_cases.end(), id) != load_cases.end()) {
            // Has to run before the next solve, which refills load_functions, and before the
            // solution is moved into the store.
            auto result = case_result(model, *problem, source, *solution, check, warnings,
                                      &load_functions, &starts);
            if (!result) return std::unexpected(fem_failure(source, result.error()));
            results.cases.insert_or_assign(id, std::move(*result));
        }
        store.insert_or_assign(id, std::move(*solution));
    }

    // A combination listed twice is computed twice; the second result replaces the first, leaving
    // one entry.
    for (const core::Id id : combinations) {
        auto result = combination_result(model, *problem, loads, id, store, warnings,
                                         &load_functions, &starts);
        if (!result) return std::unexpected(std::move(result.error()));
        results.combinations.insert_or_assign(id, std::move(*result));
    }
    return results;
}

}  // namespace

AnalysisResult<AnalysisResults> run_analysis(const core::Model& model,
                                             std::span<const core::Id> load_cases,
                                             std::span<const core::Id> combinations) {
    return analysis_driver(model, load_cases, combinations, model.analysis.order);
}

// The order argument decides the path, whatever the model's own setting says; run_analysis passes
// that setting in.
AnalysisResult<AnalysisResults> analysis_driver(const core::Model& model,
                                                std::span<const core::Id> load_cases,
                                                std::span<const core::Id> combinations,
                                                core::AnalysisOrder order) {
    auto warnings = validate_run(model, load_cases, combinations);
    if (!warnings) return std::unexpected(std::move(warnings.error()));
    if (order == core::AnalysisOrder::second_order) {
        return run_second_order(model, load_cases, combinations, *warnings);
    }
    return first_order_run(model, load_cases, combinations, *warnings);
}

AnalysisResult<std::map<core::Id, CaseResult>> run_load_cases(
    const core::Model& model, std::span<const core::Id> load_cases) {
    auto results = analysis_driver(model, load_cases, {}, model.analysis.order);
    if (!results) return std::unexpected(std::move(results.error()));
    // A member of a local is not moved implicitly on return; without std::move the whole map would
    // be copied.
    return std::move(results->cases);
}

AnalysisResult<CaseResult> run_load_case(const core::Model& model, core::Id load_case) {
    const core::Id ids[] = {load_case};
    auto cases = run_load_cases(model, ids);
    if (!cases) return std::unexpected(std::move(cases.error()));
    const auto it = cases->find(load_case);
    // Dereferencing the end iterator would be undefined, so an absent entry becomes an error
    // naming the load case.
    if (it == cases->end()) {
        return std::unexpected(fem_failure(
            load_case_ref(load_case),
            fem::fem_error::DoesNotExist{core::Entity{core::EntityKind::load_case, load_case}}));
    }
    return std::move(it->second);
}

std::set<core::Id> combination_load_cases(const core::Model& model,
                                          std::span<const core::Id> combinations) {
    std::set<core::Id> cases;
    for (const core::Id id : combinations) {
        const auto combination = core::load_combination_by_id(model, id);
        if (!combination) continue;  // validation reports it
        // The factor's value is not looked at: a case named with factor 0 is still listed, and so
        // still solved.
        for (const core::CombinationFactor& f : combination->get().factors) {
            cases.insert(f.load_case_id);
        }
    }
    return cases;
}

}  // namespace quillbeam::analysis
