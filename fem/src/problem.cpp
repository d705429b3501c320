/*
 * Prepares a model revision for linear analysis and solves its load cases. build_fem_problem turns
 * the model into elements, numbering, partition and stiffness blocks, in that order, since each
 * step reads the earlier ones. solve_load_case then assembles the loads, reduces them to the free
 * unknowns, solves with the factorisation from the problem's shared cell and passes the result to
 * recovery. global_system takes a separate path to a dense system, with neither partition nor
 * solver. The first error ends a call and is returned.
 */
#include "fem/src/problem.hpp"

#include "fem/src/assembly/element_stiffness.hpp"
#include "fem/src/assembly/global.hpp"
#include "fem/src/recovery_with_norm.hpp"
#include "fem/src/solvers/sparse_factor.hpp"
#include "fem/src/solvers/diagnosis.hpp"

namespace quillbeam::fem {

FemResult<std::vector<Element>> build_elements(const core::Model& model) {
    return elements_of_members(model);
}

DofMap number_elements(const std::vector<Element>& elements) {
    std::vector<DofKey> keys;
    keys.reserve(6 * elements.size());
    for (const Element& element : elements) {
        const std::span<const DofKey> dofs = element_dofs(element);
        for (std::size_t i = 0; i < dofs.size(); ++i) {
            // A key enters the list only through an element that connects to it, so one that no
            // element connects is not passed on for numbering. Elements that meet at a node push
            // the same key repeatedly.
            if (element_connects(element, i)) keys.push_back(dofs[i]);
        }
    }
    return dof_map_of_keys(std::move(keys));
}

FemResult<FemProblem> build_fem_problem(const core::Model& model) {
    auto elements = build_elements(model);
    if (!elements) return std::unexpected(elements.error());
    FemProblem problem;
    problem.dof_map = number_elements(*elements);
    problem.partition = build_constraint_partition(problem.dof_map, model);
    auto stiffness = build_partitioned_stiffness(*elements, problem.dof_map, problem.partition);
    if (!stiffness) return std::unexpected(stiffness.error());
    // Moved only now, because numbering and stiffness read the elements above.
    problem.elements = std::move(*elements);
    problem.stiffness = std::make_shared<const PartitionedStiffness>(std::move(*stiffness));
    problem.solver = std::make_unique<SparseCholeskySolver>();
    problem.model_revision = model.revision;
    // The cell lives on the heap because a std::once_flag can be neither copied nor moved, while
    // the problem is returned by value.
    problem.factorization = std::make_unique<FactorizationCell>();
    return problem;
}

FemResult<std::shared_ptr<const Factorization>> factorization_once(const FemProblem& problem) {
    FactorizationCell& cell = *problem.factorization;
    // Threads that arrive during the first attempt wait for it and then read the same cell. A
    // returned error counts as done and is not tried again; an exception would leave the flag
    // unset, and the next call would start over. The problem must come from build_fem_problem, as
    // a default one has no cell.
    std::call_once(cell.once, [&] {
        // K_ff shared with the factorisation through the stiffness blocks' holder.
        auto factor = problem.solver->factorize_shared(
            std::shared_ptr<const SparseMatrix>(problem.stiffness, &problem.stiffness->K_ff));
        if (factor) {
            cell.value = std::shared_ptr<const Factorization>(std::move(*factor));
        } else {
            cell.value =
                localize_solver_error(std::move(factor.error()), problem.partition, problem.dof_map);
        }
    });
    // The error is copied out, not moved, because later calls read it from the cell again.
    if (const auto* error = std::get_if<FemError>(&cell.value)) return std::unexpected(*error);
    return std::get<std::shared_ptr<const Factorization>>(cell.value);
}

FemResult<void> problem_factorization(const FemProblem& problem) {
    auto factor = factorization_once(problem);
    if (!factor) return std::unexpected(factor.error());
    return {};
}

namespace {

// The factorisation of the problem's cell when it holds the problem's own K_ff, so its sum of
// squares and its products are K_ff's to the last bit; null for another kind of factorisation.
const SparseCholeskyFactorization* sparse_factor_of_free_stiffness(
    const FemProblem& problem, const Factorization& factorization) {
    const auto* sparse = dynamic_cast<const SparseCholeskyFactorization*>(&factorization);
    // Compares addresses, not contents: the factorisation was given a pointer to K_ff inside the
    // problem's own blocks, so an equal matrix stored elsewhere does not count.
    if (sparse != nullptr && sparse->k.get() == &problem.stiffness->K_ff) return sparse;
    return nullptr;
}

}  // namespace

double free_stiffness_norm(const FemProblem& problem, const Factorization& factorization) {
    if (const auto* sparse = sparse_factor_of_free_stiffness(problem, factorization)) {
        return sparse->norm;
    }
    return sparse_frobenius_norm(problem.stiffness->K_ff);
}

FemResult<CaseSolution> solve_load_case(const FemProblem& problem, const core::Model& model,
                                        core::Id load_case_id) {
    return solve_load_case(problem, model, load_case_id, nullptr);
}

FemResult<CaseSolution> solve_load_case(const FemProblem& problem, const core::Model& model,
                                        core::Id load_case_id,
                                        std::vector<ElementLoads>* load_functions) {
    // The stored elements, numbering and stiffness belong to one revision; loads taken from a
    // changed model might no longer fit them.
    if (model.revision != problem.model_revision) {
        return std::unexpected(fem_error::ModelChanged{problem.model_revision, model.revision});
    }
    auto loads = assemble_load_vector(model, load_case_id, problem.elements, problem.dof_map);
    if (!loads) return std::unexpected(loads.error());
    auto u_c = prescribed_displacements(problem.partition, model, load_case_id, problem.dof_map);
    if (!u_c) return std::unexpected(u_c.error());
    auto parts = partition_load_vector(loads->f, problem.partition, std::move(*u_c));
    if (!parts) return std::unexpected(parts.error());
    auto b = free_right_hand_side(*problem.stiffness, parts->f_f, parts->u_c);
    if (!b) return std::unexpected(b.error());
    // Asked for after the load steps, so a case whose loads or prescribed displacements fail
    // returns without starting the costly factorisation.
    auto factor = factorization_once(problem);
    if (!factor) return std::unexpected(factor.error());
    // K_ff·u_f of the solve's own residual check serves the recovery's residual as well.
    const SparseCholeskyFactorization* sparse = sparse_factor_of_free_stiffness(problem, **factor);
    Vector k_u;
    // Only the sparse overload receives k_u to fill. For another kind of factorisation k_u stays
    // empty, and recovery below gets a null pointer instead of the products.
    auto u_f = sparse != nullptr ? sparse->solve(*b, k_u) : (*factor)->solve(*b);
    if (!u_f) {
        return std::unexpected(
            localize_solver_error(std::move(u_f.error()), problem.partition, problem.dof_map));
    }
    const FreeSystemProducts products{k_u, *b};
    auto solution = recover_case_solution(problem.dof_map, problem.elements,
                                          std::move(loads->member_loads), problem.partition,
                                          *problem.stiffness, parts->f_f, parts->f_c, parts->u_c,
                                          *u_f, free_stiffness_norm(problem, **factor), 0.0,
                                          load_functions, sparse != nullptr ? &products : nullptr);
    if (solution) {
        // The load vector is handed over last, and only on success; partition_load_vector above
        // still needed it. The case id is stored with it to tell which case it belongs to.
        solution->load_vector = std::move(loads->f);
        solution->load_vector_case = load_case_id;
    }
    return solution;
}

FemResult<GlobalSystem> global_system(const core::Model& model, core::Id load_case_id) {
    auto elements = build_elements(model);
    if (!elements) return std::unexpected(elements.error());
    GlobalSystem system;
    system.dof_map = number_elements(*elements);
    auto k = global_dense_stiffness(*elements, system.dof_map);
    if (!k) return std::unexpected(k.error());
    auto loads = assemble_load_vector(model, load_case_id, *elements, system.dof_map);
    if (!loads) return std::unexpected(loads.error());
    // The moves wait until stiffness and loads have been built, since both read the local
    // elements.
    system.elements = std::move(*elements);
    system.stiffness = std::move(*k);
    system.f = std::move(loads->f);
    system.member_loads = std::move(loads->member_loads);
    return system;
}

}  // namespace quillbeam::fem
