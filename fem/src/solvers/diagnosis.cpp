/*
 * Turns a failed solve into the places that explain it. Suspect matrix indices come from the
 * eigenvectors of near-zero eigenvalues or, failing that, from the index where the factorisation
 * stopped. They are then mapped through the free list of the partition to keys of the numbering.
 * The index filters share one range loop, and with the gather functions they pick out entries by
 * position.
 */
#include "fem/src/solvers/diagnosis.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>

#include <Eigen/Eigenvalues>

namespace quillbeam::fem {

namespace {

solver_error::Singular singular(std::vector<std::size_t> suspects, std::string_view reason) {
    // Read before the list is moved out on the next line, after which it would look empty.
    const bool localized = !suspects.empty();
    return {std::move(suspects), std::string(reason), localized};
}

// Maps in two steps, matrix index to global number to key: with free = {0, 2, 5}, index 1 gives
// keys[2], and index 3 gives nothing.
std::optional<DofKey> key_of_index(std::size_t index, const ConstraintPartition& partition,
                                   const DofMap& dof_map) {
    if (index >= partition.free.size()) return std::nullopt;
    const std::size_t g = partition.free[index];
    if (g >= dof_map.keys.size()) return std::nullopt;
    return dof_map.keys[g];
}

// Covers start up to but not including end and returns ascending indices counted from 0, not from
// start. An empty range gives an empty list. Nothing checks end against the data that keep reads;
// that is up to the caller.
template <typename Keep>
std::vector<std::size_t> indices_where(std::size_t start, std::size_t end, Keep keep) {
    std::vector<std::size_t> kept;
    for (std::size_t i = start; i < end; ++i) {
        if (keep(i)) kept.push_back(i);
    }
    return kept;
}

}  // namespace

// An eigenvector with a near-zero eigenvalue is a movement the stiffness hardly resists, and the
// freedoms that take a large part in it are the suspects. No value means the eigenvalue iteration
// failed; an empty list means nothing was found.
std::optional<std::vector<std::size_t>> diagnose_singular_dense(const DenseMatrix& a) {
    const auto n = static_cast<std::size_t>(a.rows());
    // maxCoeff below needs at least one entry, so an empty matrix has to leave here.
    if (n == 0) return std::vector<std::size_t>{};
    // Eigen's tridiagonal QR iterates to machine precision (tighter than 1e-14) and gives up
    // after 30 sweeps per eigenvalue, reporting NoConvergence.
    const Eigen::SelfAdjointEigenSolver<DenseMatrix> eigen(a, Eigen::ComputeEigenvectors);
    if (eigen.info() != Eigen::Success) return std::nullopt;
    const Vector& lambda = eigen.eigenvalues();
    const double lambda_max = lambda.cwiseAbs().maxCoeff();
    const double threshold = near_zero_eigenvalue_ratio * lambda_max;

    std::vector<std::uint8_t> marks(n, 0);
    for (Eigen::Index i = 0; i < lambda.size(); ++i) {
        // Negative eigenvalues count too, since they lie below the threshold. The negated
        // comparison also skips a NaN.
        if (!(lambda[i] <= threshold)) continue;
        const auto mode = eigen.eigenvectors().col(i);
        const double c = mode.cwiseAbs().maxCoeff();
        // With c = 0 every entry would meet the cut below and the whole matrix would be marked.
        if (!(c > 0.0)) continue;
        for (std::size_t j = 0; j < n; ++j) {
            // Measured against the largest entry of the same mode: for a cut of 0.1 and c = 0.8,
            // entries from 0.08 up are marked. Marks are shared by all modes, so a freedom found
            // in two of them is listed once.
            if (std::abs(mode[static_cast<Eigen::Index>(j)]) >= participation_cut * c) marks[j] = 1;
        }
    }
    return flagged_indices(marks, 0, n);
}

// The eigenvalue analysis is dense, so it runs only up to max_size. If it is skipped, fails or
// finds nothing, the failing index is used alone; a value of n or more means none is known.
SolverError diagnose_singular_sparse(const SparseMatrix& k, std::string_view reason,
                                     std::size_t max_size, std::size_t failing) {
    const auto n = static_cast<std::size_t>(k.rows());
    std::vector<std::size_t> suspects;
    if (n <= max_size) suspects = diagnose_singular_dense(sparse_to_dense(k)).value_or(std::vector<std::size_t>{});
    if (suspects.empty() && failing < n) suspects.push_back(failing);
    return singular(std::move(suspects), reason);
}

// There is no failing index to fall back on, so above the size limit the error carries no suspects
// and is marked as not localized.
SolverError diagnose_singular_if_small(const DenseMatrix& a, std::string_view reason) {
    std::vector<std::size_t> suspects;
    if (static_cast<std::size_t>(a.rows()) <= dense_diagnosis_size_limit) {
        suspects = diagnose_singular_dense(a).value_or(std::vector<std::size_t>{});
    }
    return singular(std::move(suspects), reason);
}

// A singular matrix becomes its own error with a list of keys. Other solver errors are passed on
// whole, with one location where they name a row or entry.
FemError localize_solver_error(SolverError error, const ConstraintPartition& partition,
                               const DofMap& dof_map) {
    if (auto* s = std::get_if<solver_error::Singular>(&error)) {
        return fem_error::SingularStiffness{
            std::move(s->reason), dof_keys_of_indices(std::move(s->suspects), partition, dof_map),
            s->localized};
    }
    // Taken as a copy before the error is moved into the result below. For a pair of unequal
    // entries the smaller index stands for both; errors without an index get no location.
    const std::optional<std::size_t> first = std::visit(
        [](const auto& e) -> std::optional<std::size_t> {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, solver_error::NonFiniteEntry>) return e.row;
            if constexpr (std::is_same_v<E, solver_error::NonFiniteRhs>) return e.index;
            if constexpr (std::is_same_v<E, solver_error::NotSymmetric>) return e.smaller;
            if constexpr (std::is_same_v<E, solver_error::NonFiniteSolution>) return e.index;
            return std::nullopt;
        },
        error);
    std::optional<DofKey> location;
    if (first) location = key_of_index(*first, partition, dof_map);
    return fem_error::NumericalFailure{location, std::move(error)};
}

// Indices without a key are left out, so the result can be shorter than the input and positions in
// the two need not match.
std::vector<DofKey> dof_keys_of_indices(std::vector<std::size_t> indices,
                                        const ConstraintPartition& partition,
                                        const DofMap& dof_map) {
    std::vector<DofKey> keys;
    keys.reserve(indices.size());
    for (const std::size_t index : indices) {
        if (const auto key = key_of_index(index, partition, dof_map)) keys.push_back(*key);
    }
    return keys;
}

std::vector<std::size_t> flagged_indices(std::span<const std::uint8_t> flags, std::size_t start,
                                         std::size_t end) {
    return indices_where(start, end, [&](std::size_t i) { return flags[i] == 1; });
}

// Negative and NaN diagonals are not kept: for a threshold of 1e-6, the values 0 and 5e-7 are
// listed, while -1 and 2 are not.
std::vector<std::size_t> zero_diagonal_indices(std::span<const double> diagonal, double threshold,
                                               std::size_t start, std::size_t end) {
    return indices_where(start, end, [&](std::size_t i) {
        return 0.0 <= diagonal[i] && diagonal[i] <= threshold;
    });
}

std::vector<std::size_t> zero_diagonal_indices(const DenseMatrix& a, double threshold,
                                               std::size_t start, std::size_t end) {
    return indices_where(start, end, [&](std::size_t i) {
        const double d = a(static_cast<Eigen::Index>(i), static_cast<Eigen::Index>(i));
        return 0.0 <= d && d <= threshold;
    });
}

// Compares signed values, not magnitudes, so with a reference of zero or more a negative value is
// never significant.
std::vector<std::size_t> significant_indices(const Vector& values, std::size_t start,
                                             std::size_t end, double reference) {
    const double floor = near_zero_eigenvalue_ratio * reference;
    return indices_where(start, end, [&](std::size_t i) {
        return values[static_cast<Eigen::Index>(i)] > floor;
    });
}

// Complement of retained_end_freedoms: with only flags 2 and 5 set, the range 0 to 6 gives {2, 5}
// here and {0, 1, 3, 4} there. The range must stay within the six flags.
std::vector<std::size_t> released_end_freedoms(const std::array<bool, 6>& flags,
                                               std::size_t start, std::size_t end) {
    return indices_where(start, end, [&](std::size_t i) { return flags[i]; });
}

std::vector<std::size_t> retained_end_freedoms(const std::array<bool, 6>& flags,
                                               std::size_t start, std::size_t end) {
    return indices_where(start, end, [&](std::size_t i) { return !flags[i]; });
}

std::optional<std::size_t> first_non_finite(const Vector& values) {
    for (Eigen::Index i = 0; i < values.size(); ++i) {
        if (!std::isfinite(values[i])) return static_cast<std::size_t>(i);
    }
    return std::nullopt;
}

// The result follows the order of indices, repeats included: values (10, 20, 30) with indices {2,
// 0} give (30, 10). Each index must lie within values.
Vector gather_entries(const Vector& values, const std::vector<std::size_t>& indices) {
    Vector out(static_cast<Eigen::Index>(indices.size()));
    for (std::size_t k = 0; k < indices.size(); ++k) {
        out[static_cast<Eigen::Index>(k)] = values[static_cast<Eigen::Index>(indices[k])];
    }
    return out;
}

std::vector<double> gather_entries(const std::array<double, 6>& values,
                                   const std::vector<std::size_t>& indices) {
    std::vector<double> out;
    out.reserve(indices.size());
    for (const std::size_t i : indices) out.push_back(values[i]);
    return out;
}

}  // namespace quillbeam::fem
