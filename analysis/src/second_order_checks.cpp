/*
 * Judges a solved second-order case by its balance of moments and by its largest rotation. The
 * axial forces of the tangent stiffness are multiplied by the chord offsets of the elements to
 * correct the balance, which the caller treats as a condition for going on, while the rotation
 * check yields only a warning. Elements, end-force records and forces are matched by position, so
 * they have to be in the same order.
 */
#include "analysis/src/second_order_checks.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "analysis/src/second_order_members.hpp"
#include "core/src/units/number_text.hpp"

namespace quillbeam::analysis {

std::vector<double> tangent_axial_forces(const std::vector<fem::Element>& elements) {
    std::vector<double> forces;
    forces.reserve(elements.size());
    for (const fem::Element& e : elements) forces.push_back(element_tangent_axial_force(e));
    return forces;
}

EquilibriumCheck second_order_equilibrium(const core::Model& working, core::Id load_case_id,
                                          const std::vector<fem::Element>& elements,
                                          const fem::CaseSolution& solution,
                                          const std::vector<double>& axial_forces) {
    const std::size_t count =
        std::min({elements.size(), solution.element_forces.size(), axial_forces.size()});
    double m2 = 0.0;
    double s2 = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const fem::Vector6& d = solution.element_forces[i].end_displacements;
        const auto [v0_start, v0_end] = element_initial_offsets(elements[i]);
        // A compression of 100000 N with end displacements of 0 and 0.01 m and an initial offset
        // growing by 0.002 m gives -100000 · 0.012 = -1200 N·m.
        const double term = axial_forces[i] * ((d[4] - d[1]) + (v0_end - v0_start));
        m2 += term;
        // Absolute values keep opposite moments from cancelling in the scale: 1200 and -1200 give
        // m2 = 0 but s2 = 2400.
        s2 += std::abs(term);
    }
    EquilibriumCheck check = check_equilibrium_case(working, load_case_id, solution);
    check.sum_mz -= m2;
    check.p_delta_moment = m2;
    check.moment_scale += s2;
    // Computed again because both the sum and the scale have changed since the first-order check.
    // With a scale of zero the absolute sum stands in, avoiding a division by zero.
    check.relative_moment = check.moment_scale > 0.0 ? std::abs(check.sum_mz) / check.moment_scale
                                                     : std::abs(check.sum_mz);
    return check;
}

std::optional<core::Diagnostic> rotation_warning(const RefinedModel& refined,
                                                 const std::vector<fem::Element>& elements,
                                                 const fem::CaseSolution& solution) {
    const std::size_t count = std::min(elements.size(), solution.element_forces.size());
    double largest = 0.0;
    core::Id member = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const fem::Vector6& d = solution.element_forces[i].end_displacements;
        const double length = fem::element_length(elements[i]);
        // The chord can turn more than either end: 0.3 m across a length of 2.5 m is 0.12 rad.
        for (const double candidate :
             {std::abs(d[2]), std::abs(d[5]), std::abs((d[4] - d[1]) / length)}) {
            // On a tie the earlier element keeps its place.
            if (candidate > largest) {
                largest = candidate;
                member = user_member_of(refined, fem::element_member_id(elements[i]));
            }
        }
    }
    // A rotation of exactly the limit gives no warning, nor does an empty element list, where
    // largest stays 0.
    if (!(largest > moderate_rotation_limit)) return std::nullopt;
    return core::Diagnostic{
        core::Entity{core::EntityKind::member, member},
        fmt::format("A rotation of {} rad exceeds the {} rad limit of second-order theory "
                    "(moderate rotations); the results are outside its validity.",
                    core::fixed_text(largest, 3), core::shortest_text(moderate_rotation_limit)),
        core::Severity::Warning, core::DiagnosticCode::FEM105};
}

}  // namespace quillbeam::analysis
