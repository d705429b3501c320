/*
 * Groups failures into three closed variants that nest from narrow to wide. An ElementError knows
 * nothing of the member it came from and a SolverError knows only equation indices; ElementFailure
 * and NumericalFailure wrap them with a member id or a DofKey, which makes them fit for FemError.
 * Functions hand these errors back through the std::expected aliases, so a caller tests the result
 * and then visits the variant. The structs are plain data with memberwise equality, which lets
 * whole errors be compared directly.
 */
#pragma once
// The errors of the finite-element engine. Every fallible operation returns its result or a
// FemError; linear solvers return SolverError, which the engine localises into a FemError
// (solvers/diagnosis). Each error has one English text function.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/src/model/entity.hpp"
#include "core/src/model/records.hpp"
#include "fem/src/dof.hpp"

namespace quillbeam::fem {

// ---- ElementError: the error of one element -------------------------------------------------

namespace element_error {
// Carries no data, so two of them compare equal. The member is named by the ElementFailure around
// it.
struct NonFiniteCoordinate {
    friend bool operator==(const NonFiniteCoordinate&, const NonFiniteCoordinate&) = default;
};
struct TooShort {
    double length = 0.0;  // m
    friend bool operator==(const TooShort&, const TooShort&) = default;
};
struct Mechanism {
    friend bool operator==(const Mechanism&, const Mechanism&) = default;
};
struct NonFiniteAxialForce {
    // May hold NaN. Memberwise equality follows floating-point rules, so an error holding NaN is
    // unequal even to a copy of itself.
    double force = 0.0;  // N
    friend bool operator==(const NonFiniteAxialForce&, const NonFiniteAxialForce&) = default;
};
// Has the same layout as NonFiniteAxialForce but stays a separate type, because the variant tells
// errors apart by type and not by their values.
struct StiffnessLostUnderAxialForce {
    double force = 0.0;  // N
    friend bool operator==(const StiffnessLostUnderAxialForce&,
                           const StiffnessLostUnderAxialForce&) = default;
};
struct InvalidProperty {
    // An owned string, so the error stays valid after the element it describes is gone.
    std::string name;  // "EA", "EI" or "GA_s"
    double value = 0.0;
    friend bool operator==(const InvalidProperty&, const InvalidProperty&) = default;
};
}  // namespace element_error

using ElementError =
    std::variant<element_error::NonFiniteCoordinate, element_error::TooShort,
                 element_error::Mechanism, element_error::NonFiniteAxialForce,
                 element_error::StiffnessLostUnderAxialForce, element_error::InvalidProperty>;

std::string element_error_text(const ElementError& error);

// ---- SolverError: the error of factorize and solve of every linear solver -------------------
// Indices are equation indices of the matrix in question (for K_ff: free-equation indices).

namespace solver_error {
struct SizeMismatch {
    // All three sizes are kept, so one error covers a matrix that is not square as well as a
    // right-hand side of the wrong length: 6, 6, 5 is a square matrix with one entry too few
    // beside it.
    std::size_t rows = 0;
    std::size_t columns = 0;
    std::size_t rhs_length = 0;
    friend bool operator==(const SizeMismatch&, const SizeMismatch&) = default;
};
struct NonFiniteEntry {
    std::size_t row = 0;
    std::size_t column = 0;
    friend bool operator==(const NonFiniteEntry&, const NonFiniteEntry&) = default;
};
struct NonFiniteRhs {
    std::size_t index = 0;
    friend bool operator==(const NonFiniteRhs&, const NonFiniteRhs&) = default;
};
// Names the pair of mirrored entries by its lower and higher index, so a mismatch between (2, 7)
// and (7, 2) has one form: smaller 2, larger 7.
struct NotSymmetric {
    std::size_t smaller = 0;
    std::size_t larger = 0;
    friend bool operator==(const NotSymmetric&, const NotSymmetric&) = default;
};
struct Singular {
    std::vector<std::size_t> suspects;  // ascending
    // Owned text. Building it from a singular_reason_* constant needs an explicit
    // std::string(...), since a string_view does not convert implicitly; comparing the two with ==
    // works directly.
    std::string reason;                 // one of the singular_reason_* texts
    // The defaults, false and an empty list, agree with each other. Code that fills suspects has
    // to set this too, as nothing here ties the two together.
    bool localized = false;             // set exactly when suspects is not empty
    friend bool operator==(const Singular&, const Singular&) = default;
};
struct NonFiniteSolution {
    std::size_t index = 0;
    friend bool operator==(const NonFiniteSolution&, const NonFiniteSolution&) = default;
};
struct ResidualGate {
    // Measured value first, then the limit. Both are doubles, so swapping them in a braced
    // initializer still compiles.
    double relative_residual = 0.0;
    double gate = 0.0;
    friend bool operator==(const ResidualGate&, const ResidualGate&) = default;
};
struct SparseFailure {
    std::string message;
    friend bool operator==(const SparseFailure&, const SparseFailure&) = default;
};
}  // namespace solver_error

using SolverError =
    std::variant<solver_error::SizeMismatch, solver_error::NonFiniteEntry,
                 solver_error::NonFiniteRhs, solver_error::NotSymmetric, solver_error::Singular,
                 solver_error::NonFiniteSolution, solver_error::ResidualGate,
                 solver_error::SparseFailure>;

// The reasons of a Singular error.
inline constexpr std::string_view singular_reason_zero_stiffness =
    "zero stiffness on a degree of freedom";
// Views a string literal, so it stays valid for the whole run of the program.
inline constexpr std::string_view singular_reason_cholesky_failed = "Cholesky factorization failed";
inline constexpr std::string_view singular_reason_near_zero_pivot =
    "near-zero pivot during factorization";

std::string solver_error_text(const SolverError& error);

// T may be void for an operation that yields nothing but success or an error.
template <typename T>
using SolverResult = std::expected<T, SolverError>;

// ---- FemError: the single error of the engine -----------------------------------------------

namespace fem_error {
struct MissingReference {
    core::Id member = 0;
    core::Entity entity;
    friend bool operator==(const MissingReference&, const MissingReference&) = default;
};
struct ElementFailure {
    core::Id member = 0;
    // Starts out as NonFiniteCoordinate, the first alternative of ElementError, so a default-made
    // ElementFailure already names a cause. Set it together with member.
    ElementError error;
    friend bool operator==(const ElementFailure&, const ElementFailure&) = default;
};
struct DoesNotExist {
    core::Entity entity;
    friend bool operator==(const DoesNotExist&, const DoesNotExist&) = default;
};
// Names both the load and the degree of freedom it acts on; MissingDof below has only the latter.
struct NodalLoadNotCarried {
    core::Id load = 0;
    DofKey dof;
    friend bool operator==(const NodalLoadNotCarried&, const NodalLoadNotCarried&) = default;
};
struct MissingDof {
    DofKey dof;
    friend bool operator==(const MissingDof&, const MissingDof&) = default;
};
struct DimensionMismatch {
    std::string what;  // the vector, matrix or count of the wrong size
    // Found size first, then the required one: {"rhs", 5, 6} means five entries where six were
    // needed. The order matters because both have the same type.
    std::size_t actual = 0;
    std::size_t expected = 0;
    friend bool operator==(const DimensionMismatch&, const DimensionMismatch&) = default;
};
struct NonFiniteNodalLoad {
    core::Id load = 0;
    friend bool operator==(const NonFiniteNodalLoad&, const NonFiniteNodalLoad&) = default;
};
struct NonFiniteMemberLoad {
    core::Id load = 0;
    friend bool operator==(const NonFiniteMemberLoad&, const NonFiniteMemberLoad&) = default;
};
struct MemberLoadOutside {
    core::Id load = 0;
    double length = 0.0;  // m
    friend bool operator==(const MemberLoadOutside&, const MemberLoadOutside&) = default;
};
struct ThermalLoadRejected {
    core::Id load = 0;
    std::string reason;
    friend bool operator==(const ThermalLoadRejected&, const ThermalLoadRejected&) = default;
};
struct PrescribedDisplacementNotRestrained {
    // Holds the id of a load case, not of a single load as in the neighbouring load errors.
    core::Id load_case = 0;
    DofKey dof;
    friend bool operator==(const PrescribedDisplacementNotRestrained&,
                           const PrescribedDisplacementNotRestrained&) = default;
};
struct MemberLoadOnMissingMember {
    // Load first, then member. Both are core::Id, so the compiler does not catch a swap.
    core::Id load = 0;
    core::Id member = 0;
    friend bool operator==(const MemberLoadOnMissingMember&,
                           const MemberLoadOnMissingMember&) = default;
};
struct NonFiniteSelfWeight {
    core::Id member = 0;
    friend bool operator==(const NonFiniteSelfWeight&, const NonFiniteSelfWeight&) = default;
};
struct ModelChanged {
    std::uint64_t built = 0;    // revision the problem was built from
    std::uint64_t current = 0;  // revision of the model handed in
    friend bool operator==(const ModelChanged&, const ModelChanged&) = default;
};
struct AssemblyFailed {
    std::string message;
    friend bool operator==(const AssemblyFailed&, const AssemblyFailed&) = default;
};
// FEM002.
struct SingularStiffness {
    // The engine-side counterpart of solver_error::Singular: the same reason and flag, but the
    // suspects are DofKeys instead of equation indices, which mean nothing outside one matrix.
    std::string reason;
    std::vector<DofKey> dofs;
    bool localized = false;
    friend bool operator==(const SingularStiffness&, const SingularStiffness&) = default;
};
// FEM011.
struct NoConvergence {
    std::uint32_t iterations = 0;
    // Kept beside residual because the two measure different things: the displacements can settle
    // while forces are still out of balance. Either may be NaN after a diverged iteration, and
    // then equality fails.
    double change = 0.0;    // relative displacement change of the last iteration
    double residual = 0.0;  // relative out-of-balance of the last iteration
    friend bool operator==(const NoConvergence&, const NoConvergence&) = default;
};
// FEM012.
struct BucklingLoadReached {
    std::uint32_t iteration = 0;
    // Empty when no single member is named; test it before reading.
    std::optional<core::Id> member;
    friend bool operator==(const BucklingLoadReached&, const BucklingLoadReached&) = default;
};
struct NumericalFailure {
    // Optional because SizeMismatch, ResidualGate and SparseFailure hold no index from which a
    // degree of freedom could be found.
    std::optional<DofKey> location;
    // Keeps the solver's error whole, so its indices are still equation indices; location is the
    // form to show in terms of the model.
    SolverError error;
    friend bool operator==(const NumericalFailure&, const NumericalFailure&) = default;
};
}  // namespace fem_error

using FemError = std::variant<
    fem_error::MissingReference, fem_error::ElementFailure, fem_error::DoesNotExist,
    fem_error::NodalLoadNotCarried, fem_error::MissingDof, fem_error::DimensionMismatch,
    fem_error::NonFiniteNodalLoad, fem_error::NonFiniteMemberLoad, fem_error::MemberLoadOutside,
    fem_error::ThermalLoadRejected, fem_error::PrescribedDisplacementNotRestrained,
    fem_error::MemberLoadOnMissingMember, fem_error::NonFiniteSelfWeight, fem_error::ModelChanged,
    fem_error::AssemblyFailed, fem_error::SingularStiffness, fem_error::NoConvergence,
    fem_error::BucklingLoadReached, fem_error::NumericalFailure>;

// SolverError is not itself an alternative of FemError, so a SolverResult has to be translated
// before its error can be returned from here.
template <typename T>
using FemResult = std::expected<T, FemError>;

// The English text of the error, shown wherever the engine's callers report it.
std::string fem_error_display(const FemError& error);

}  // namespace quillbeam::fem
