#include "fem/src/errors.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "core/src/overloaded.hpp"
#include "core/src/units/number_text.hpp"

namespace quillbeam::fem {

namespace {

using core::Overloaded;
using core::shortest_text;

// Decimals of the exponent forms of FEM011.
constexpr unsigned convergence_decimals = 3;
// FEM002 names at most this many degrees of freedom.
constexpr std::size_t listed_dofs = 8;

// The reason is part of the message in both forms; they differ in whether the freedoms behind the
// singularity can be named.
std::string singular_stiffness_text(const fem_error::SingularStiffness& e) {
    const std::string head = fmt::format(
        "FEM002: the stiffness matrix is singular or nearly singular ({})", e.reason);
    // A non-empty list is not enough: unless the error is also marked as localized, its freedoms
    // are left out and general advice follows instead.
    if (e.dofs.empty() || !e.localized) {
        return head +
               ". The cause could not be localized; check supports, connectivity and possible "
               "mechanisms.";
    }
    // The minimum keeps the end iterator inside the vector when there are fewer than listed_dofs
    // entries. With 11 freedoms the first 8 are named and the tail reads " and 3 more"; with
    // exactly 8 the tail is empty.
    const std::size_t shown = std::min(e.dofs.size(), listed_dofs);
    const std::vector<DofKey> first(e.dofs.begin(), e.dofs.begin() + static_cast<long>(shown));
    const std::string tail =
        e.dofs.size() > listed_dofs ? fmt::format(" and {} more", e.dofs.size() - listed_dofs) : "";
    return fmt::format("{}. Likely an unrestrained or mechanism motion involving {}{}.", head,
                       fmt::join(dof_labels(first), ", "), tail);
}

}  // namespace

// The result names no member, because the error does not carry one; fem_error_display adds the id.
// There is no catch-all lambda, so a new alternative of ElementError needs its own text here.
std::string element_error_text(const ElementError& error) {
    return std::visit(
        Overloaded{
            [](const element_error::NonFiniteCoordinate&) -> std::string {
                // The return type is spelled out because std::visit needs the same result type
                // from every lambda, and a bare literal would be deduced as const char*.
                return "a node coordinate is not finite";
            },
            [](const element_error::TooShort& e) {
                return fmt::format("element length {} m is not above the minimum element length",
                                   shortest_text(e.length));
            },
            [](const element_error::Mechanism&) -> std::string {
                // The code stands in parentheses at the end, since this text follows a member
                // prefix; singular_stiffness_text puts the same code first.
                return "the end releases make the member a mechanism by itself (FEM002)";
            },
            [](const element_error::NonFiniteAxialForce& e) {
                return fmt::format("axial force {} N is not finite", core::computed_text(e.force));
            },
            [](const element_error::StiffnessLostUnderAxialForce& e) {
                // When the error comes from with_axial_force this force is finite and not zero,
                // because other forces are reported there as different errors.
                return fmt::format(
                    "the released end DOFs lose their stiffness under the axial force {} N",
                    shortest_text(e.force));
            },
            [](const element_error::InvalidProperty& e) {
                // One text covers zero, negative and non-finite values; the printed name and value
                // tell the reader which case applies.
                return fmt::format("{} = {} must be finite and positive", e.name,
                                   core::computed_text(e.value));
            },
        },
        error);
}

// Positions in these texts are the plain indices stored in the error, not node freedoms. Where a
// freedom is known, fem_error_display puts it in front of the text.
std::string solver_error_text(const SolverError& error) {
    return std::visit(
        Overloaded{
            [](const solver_error::SizeMismatch& e) {
                // A 6 by 6 matrix with 5 entries gives "matrix is 6×6 but the right-hand side has
                // 5 entries". The escape keeps the sign independent of the encoding of the source
                // file.
                return fmt::format("matrix is {}\u00d7{} but the right-hand side has {} entries",
                                   e.rows, e.columns, e.rhs_length);
            },
            [](const solver_error::NonFiniteEntry& e) {
                return fmt::format("stiffness entry ({}, {}) is not finite", e.row, e.column);
            },
            [](const solver_error::NonFiniteRhs& e) {
                return fmt::format("right-hand side entry {} is not finite", e.index);
            },
            [](const solver_error::NotSymmetric& e) {
                return fmt::format("stiffness matrix is not symmetric at ({}, {})", e.smaller,
                                   e.larger);
            },
            [](const solver_error::Singular& e) {
                // This text has no FEM002 code; that code comes with fem_error::SingularStiffness,
                // which is formatted separately.
                return fmt::format("stiffness matrix is singular or nearly singular ({})",
                                   e.reason);
            },
            [](const solver_error::NonFiniteSolution& e) {
                return fmt::format("solution entry {} is not finite", e.index);
            },
            [](const solver_error::ResidualGate& e) {
                return fmt::format("relative residual {} exceeds the solver gate {}",
                                   core::computed_text(e.relative_residual), shortest_text(e.gate));
            },
            [](const solver_error::SparseFailure& e) {
                return fmt::format("sparse solver failure: {}", e.message);
            },
        },
        error);
}

// Alternatives that wrap another error pass it to the matching function above, so a change of
// wording there also changes the messages built here.
std::string fem_error_display(const FemError& error) {
    using core::entity_text;
    return std::visit(
        Overloaded{
            [](const fem_error::MissingReference& e) {
                // The missing entity can be a node, a material or a section, so entity_text words
                // it, while the member is printed as a bare id.
                return fmt::format("member {} refers to {}, which does not exist", e.member,
                                   entity_text(e.entity));
            },
            [](const fem_error::ElementFailure& e) {
                // For member 7 with a bad coordinate this gives "member 7: a node coordinate is
                // not finite".
                return fmt::format("member {}: {}", e.member, element_error_text(e.error));
            },
            [](const fem_error::DoesNotExist& e) {
                return fmt::format("{} does not exist", entity_text(e.entity));
            },
            [](const fem_error::NodalLoadNotCarried& e) {
                return fmt::format(
                    "nodal load {} acts on {}, which no element provides; the load cannot be "
                    "carried",
                    e.load, dof_key_text(e.dof));
            },
            [](const fem_error::MissingDof& e) {
                return fmt::format("{} is missing from the DOF map", dof_key_text(e.dof));
            },
            [](const fem_error::DimensionMismatch& e) {
                return fmt::format("{} is {}, expected {}", e.what, e.actual, e.expected);
            },
            [](const fem_error::NonFiniteNodalLoad& e) {
                return fmt::format("nodal load {} has a non-finite value", e.load);
            },
            [](const fem_error::NonFiniteMemberLoad& e) {
                return fmt::format("member load {} has a non-finite value", e.load);
            },
            [](const fem_error::MemberLoadOutside& e) {
                // Two causes share this text, and the member length is printed so that the load
                // positions can be compared with it.
                return fmt::format(
                    "member load {} does not fit on its member (length {} m): a position lies "
                    "outside it or the loaded interval is empty",
                    e.load, shortest_text(e.length));
            },
            [](const fem_error::ThermalLoadRejected& e) {
                return fmt::format("thermal load {} cannot act on its member: {}", e.load,
                                   e.reason);
            },
            [](const fem_error::PrescribedDisplacementNotRestrained& e) {
                return fmt::format(
                    "load case {} prescribes a displacement of {}, which is not a rigidly "
                    "restrained degree of freedom of the structure",
                    e.load_case, dof_key_text(e.dof));
            },
            [](const fem_error::MemberLoadOnMissingMember& e) {
                return fmt::format("member load {} acts on member {}, which does not exist",
                                   e.load, e.member);
            },
            [](const fem_error::NonFiniteSelfWeight& e) {
                return fmt::format(
                    "the self-weight of member {} is not finite (check density, area and "
                    "gravity)",
                    e.member);
            },
            [](const fem_error::ModelChanged& e) {
                // The older revision comes first: a problem built at revision 4 and used at
                // revision 6 reads "revision 4 -> 6".
                return fmt::format("the model changed (revision {} -> {}) since the problem was "
                                   "built",
                                   e.built, e.current);
            },
            [](const fem_error::AssemblyFailed& e) {
                return fmt::format("sparse matrix assembly failed: {}", e.message);
            },
            [](const fem_error::SingularStiffness& e) { return singular_stiffness_text(e); },
            [](const fem_error::NoConvergence& e) {
                // Both convergence measures use convergence_decimals, so changing that constant
                // alters the two numbers together.
                return fmt::format(
                    "FEM011: second-order analysis did not converge in {} iterations (relative "
                    "displacement change {}, out-of-balance {})",
                    e.iterations, core::exponent_text(e.change, convergence_decimals),
                    core::exponent_text(e.residual, convergence_decimals));
            },
            [](const fem_error::BucklingLoadReached& e) {
                // The condition tests whether a member is present, not its id, so member 0 would
                // still be named. Without one the iteration number is followed directly by the
                // colon.
                const std::string at =
                    e.member ? fmt::format(" at member {}", *e.member) : std::string();
                return fmt::format(
                    "FEM012: the tangent stiffness lost positive definiteness in second-order "
                    "iteration {}{}: the loads reach or exceed the elastic buckling load",
                    e.iteration, at);
            },
            [](const fem_error::NumericalFailure& e) {
                // The location is optional. Without it a bad solution value reads "numerical
                // failure: solution entry 3 is not finite"; with it, " at " and the freedom come
                // before the colon.
                const std::string at =
                    e.location ? fmt::format(" at {}", dof_key_text(*e.location)) : std::string();
                return fmt::format("numerical failure{}: {}", at, solver_error_text(e.error));
            },
        },
        error);
}

}  // namespace quillbeam::fem
