/*
 * Repeats linear solves of one load case, feeding the axial forces recovered in one pass into the
 * element stiffness of the next, until the displacements settle. A pass is not judged when it is
 * solved but at the head of the following pass, once the stiffness built from its own axial forces
 * exists. The loop therefore carries two things forward: the axial forces, which shape the next
 * stiffness, and the whole previous pass, which is either returned or replaced. Loss of stiffness,
 * whether found in an element or in the factorisation, is turned into a buckling error on the way.
 */
#include "fem/src/second_order.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <variant>

#include "fem/src/assembly/global.hpp"
#include "fem/src/assembly/sparse.hpp"
#include "fem/src/elements/releases.hpp"
#include "fem/src/problem.hpp"
#include "fem/src/solvers/diagnosis.hpp"

namespace quillbeam::fem {

// Works on a copy, so the caller's list can be given new forces again in the next pass. A truss
// only stores the force; a frame goes through with_axial_force, whose error is wrapped here with
// the member it belongs to.
FemResult<Element> element_tangent_stiffness(const Element& element, double axial_force) {
    if (const auto* truss = std::get_if<Truss>(&element)) {
        // The truss branch calls nothing that could reject the force, so a NaN or infinity has to
        // be stopped here before it reaches the assembled stiffness.
        if (!std::isfinite(axial_force)) {
            return std::unexpected(fem_error::ElementFailure{
                truss->member_id, element_error::NonFiniteAxialForce{axial_force}});
        }
        Truss tangent = *truss;
        tangent.axial_force = axial_force;
        return tangent;
    }
    // std::get throws for any alternative but Frame, so a further element kind needs its own
    // branch above this line.
    const auto& frame = std::get<Frame>(element);
    auto tangent = with_axial_force(frame.element, axial_force);
    if (!tangent) {
        return std::unexpected(fem_error::ElementFailure{frame.member_id, tangent.error()});
    }
    Frame result = frame;
    result.element = *tangent;
    return result;
}

// Entry i of the result belongs to elements[i] and axial_forces[i]; the order is kept because the
// numbering was made from the same list. The first failing element ends the loop and no partial
// list is returned.
FemResult<std::vector<Element>> elements_with_axial_forces(const std::vector<Element>& elements,
                                                           const std::vector<double>& axial_forces) {
    if (axial_forces.size() != elements.size()) {
        return std::unexpected(fem_error::DimensionMismatch{"axial force count",
                                                            axial_forces.size(), elements.size()});
    }
    std::vector<Element> tangent;
    tangent.reserve(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        auto e = element_tangent_stiffness(elements[i], axial_forces[i]);
        if (!e) return std::unexpected(e.error());
        tangent.push_back(std::move(*e));
    }
    return tangent;
}

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

// Changes the list in place, before numbering and the first pass. On an error the members handled
// earlier keep their new values, so the caller has to drop the list, as the solve below does by
// returning.
FemResult<void> apply_imperfections(std::vector<Element>& elements,
                                    const Imperfections& imperfections) {
    for (const auto& [member_id, values] : imperfections) {
        const Element* found = find_element_of_member(elements, member_id);
        if (found == nullptr) {
            return std::unexpected(
                fem_error::DoesNotExist{core::Entity{core::EntityKind::member, member_id}});
        }
        // The lookup returns a pointer to const, so its offset from the start of the list is used
        // to reach the same element for writing: a pointer to data() + 3 gives elements[3].
        Element& element = elements[static_cast<std::size_t>(found - elements.data())];
        // All six values are checked, for trusses too, so a NaN is reported even where the value
        // would not be stored.
        for (const double v : values) {
            if (!std::isfinite(v)) {
                return std::unexpected(
                    fem_error::ElementFailure{member_id, element_error::NonFiniteCoordinate{}});
            }
        }
        if (auto* frame = std::get_if<Frame>(&element)) {
            frame->element.initial_displacements = {0.0,       values[1], values[2],
                                                    0.0,       values[4], values[5]};
        }
    }
    return {};
}

// The pass whose displacements wait for the next pass's decision.
struct Pass {
    CaseSolution solution;
    // The tangent elements this pass was solved with; they carry the axial forces of the pass
    // before it, not the ones it produced.
    std::vector<Element> elements;
    Vector u_f;
    // Stays infinite for pass 0, which has nothing to compare with, so under a finite tolerance
    // the linear pass cannot be accepted.
    double change = infinity;
};

// Change relative to the newer displacements: from (3, 3.5) to (3, 4) it is 0.5 / 5 = 0.1. Two
// zero vectors give 0, and a zero vector after a nonzero one gives infinity instead of a division
// by zero. A NaN fails both comparisons and also ends as infinity.
double displacement_change(const Vector& u_f, const Vector& u_p) {
    const double difference = (u_f - u_p).squaredNorm();
    const double size = u_f.squaredNorm();
    if (size > 0.0) return std::sqrt(difference) / std::sqrt(size);
    return difference == 0.0 ? 0.0 : infinity;
}

// The pass index as the errors carry it; only the deciding pass after 4294967295 passes is
// beyond 32 bits.
std::uint32_t pass_number(std::uint64_t k) {
    return static_cast<std::uint32_t>(
        std::min<std::uint64_t>(k, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace

// The same two steps as in a pass of the solve, but an element that loses its stiffness is
// returned as that element error, not as a buckling load.
FemResult<PartitionedStiffness> stiffness_blocks_for_axial_forces(
    const std::vector<Element>& elements, const std::vector<double>& axial_forces,
    const DofMap& dof_map, const ConstraintPartition& partition) {
    auto tangent = elements_with_axial_forces(elements, axial_forces);
    if (!tangent) return std::unexpected(tangent.error());
    return build_partitioned_stiffness(*tangent, dof_map, partition);
}

FemError second_order_solver_error(std::uint32_t pass, const DofMap& dof_map,
                                   const ConstraintPartition& partition, SolverError error) {
    // Pass 0 has zero axial forces, so a singular matrix there cannot be blamed on the load and is
    // traced to its degrees of freedom instead.
    if (pass >= 1 && (std::holds_alternative<solver_error::Singular>(error) ||
                      std::holds_alternative<solver_error::ResidualGate>(error))) {
        return fem_error::BucklingLoadReached{pass, std::nullopt};
    }
    return localize_solver_error(std::move(error), partition, dof_map);
}

FemResult<SecondOrderSolution> solve_case_second_order(const core::Model& model,
                                                       core::Id load_case_id,
                                                       const SecondOrderSettings& settings,
                                                       const Imperfections& imperfections,
                                                       const LinearSolver& solver) {
    auto built = build_elements(model);
    if (!built) return std::unexpected(built.error());
    std::vector<Element> elements = std::move(*built);
    if (auto applied = apply_imperfections(elements, imperfections); !applied) {
        return std::unexpected(applied.error());
    }

    // Numbering, partition and prescribed displacements are made once: the axial forces change
    // stiffness values, not which freedoms exist or are held.
    const DofMap dof_map = number_elements(elements);
    const ConstraintPartition partition = build_constraint_partition(dof_map, model);
    auto prescribed = prescribed_displacements(partition, model, load_case_id, dof_map);
    if (!prescribed) return std::unexpected(prescribed.error());
    const Vector u_c = std::move(*prescribed);

    // Zero forces make pass 0 the plain linear solve.
    std::vector<double> axial_forces(elements.size(), 0.0);
    std::optional<Pass> previous;
    // Kept only for its ordering and structure: every tangent stiffness has the same pattern.
    std::unique_ptr<Factorization> last_factorization;
    // The deciding pass max_iterations + 1 formed in 64 bits, so the largest setting does not
    // wrap to 0 and stop the run after the linear pass.
    const std::uint64_t last_pass = std::uint64_t{settings.max_iterations} + 1;

    for (std::uint64_t k = 0; k <= last_pass; ++k) {
        const std::uint32_t pass = pass_number(k);
        auto tangent = elements_with_axial_forces(elements, axial_forces);
        if (!tangent) {
            // Buckling found inside one element can name its member, which a failed factorisation
            // of the whole matrix cannot.
            const auto* failure = std::get_if<fem_error::ElementFailure>(&tangent.error());
            if (failure != nullptr &&
                std::holds_alternative<element_error::StiffnessLostUnderAxialForce>(
                    failure->error)) {
                return std::unexpected(fem_error::BucklingLoadReached{pass, failure->member});
            }
            return std::unexpected(tangent.error());
        }

        auto blocks = build_partitioned_stiffness(*tangent, dof_map, partition);
        if (!blocks) return std::unexpected(blocks.error());
        auto loads = assemble_load_vector(model, load_case_id, *tangent, dof_map);
        if (!loads) return std::unexpected(loads.error());
        auto split = partition_load_vector(loads->f, partition, u_c);
        if (!split) return std::unexpected(split.error());
        auto b = free_right_hand_side(*blocks, split->f_f, split->u_c);
        if (!b) return std::unexpected(b.error());

        // K_ff now carries the axial forces the previous pass produced, so this product tests
        // whether its displacements balance the loads under their own forces.
        if (previous) {
            auto product = sparse_mat_vec(blocks->K_ff, previous->u_f);
            if (!product) return std::unexpected(product.error());
            const double r = (*product - *b).norm();
            // Scaled by the sizes of both sides: r = 1e-6 with a load norm of 100 and a stiffness
            // term of 100 gives 5e-9. When both are zero r is returned as it is, since 0/0 would
            // be a NaN that no tolerance accepts.
            const double denominator =
                b->norm() + sparse_frobenius_norm(blocks->K_ff) * previous->u_f.norm();
            const double residual = denominator > 0.0 ? r / denominator : r;
            // A NaN on either side fails both comparisons.
            if (previous->change <= settings.displacement_tolerance &&
                residual <= settings.residual_tolerance) {
                // The previous pass is returned, not the one being built: a decision at k = 4
                // accepts pass 3.
                return SecondOrderSolution{std::move(previous->solution),
                                           std::move(previous->elements), previous->change,
                                           residual, pass - 1};
            }
            // Comes after the acceptance test so that the last permitted pass is still judged.
            // With max_iterations = 50, passes 0 to 50 are solved and k = 51 only decides.
            if (k > settings.max_iterations) {
                return std::unexpected(
                    fem_error::NoConvergence{settings.max_iterations, previous->change, residual});
            }
        }

        auto factorization = last_factorization ? solver.refactorize(blocks->K_ff, *last_factorization)
                                                : solver.factorize(blocks->K_ff);
        if (!factorization) {
            return std::unexpected(second_order_solver_error(
                pass, dof_map, partition, std::move(factorization.error())));
        }
        auto u_f = (*factorization)->solve(*b);
        if (!u_f) {
            return std::unexpected(
                second_order_solver_error(pass, dof_map, partition, std::move(u_f.error())));
        }
        // The old factorisation is released only here, after refactorize has read it.
        last_factorization = std::move(*factorization);

        auto solution = recover_case_solution(dof_map, *tangent, loads->member_loads, partition,
                                              *blocks, split->f_f, split->f_c, split->u_c, *u_f);
        if (!solution) return std::unexpected(solution.error());
        const double change = previous ? displacement_change(*u_f, previous->u_f) : infinity;
        // Has to run before the solution and the tangent elements are moved into previous below;
        // likewise the change above must be taken before previous is overwritten.
        auto forces = element_axial_forces(*tangent, *solution);
        if (!forces) return std::unexpected(forces.error());
        axial_forces = std::move(*forces);
        previous = Pass{std::move(*solution), std::move(*tangent), std::move(*u_f), change};
    }
    // Not reached: the deciding pass max_iterations + 1 returns above.
    return std::unexpected(fem_error::NoConvergence{
        settings.max_iterations, previous ? previous->change : infinity, not_a_number});
}

FemResult<SecondOrderSolution> solve_case_second_order(const core::Model& model,
                                                       core::Id load_case_id,
                                                       const SecondOrderSettings& settings) {
    return solve_case_second_order(model, load_case_id, settings, {}, SparseCholeskySolver{});
}

}  // namespace quillbeam::fem
