#include "fem/src/buckling/mod.hpp"

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>

#include "fem/src/buckling/eigen.hpp"
#include "fem/src/constraints/partition.hpp"
#include "fem/src/solvers/sparse_products.hpp"

namespace quillbeam::fem {
namespace {

// The reason of the FEM002 error of a singular K_e; the solver's own diagnosis is dropped,
// its equations are those of the unreleased system, not the model's.
constexpr std::string_view singular_elastic_reason =
    "the elastic stiffness with hinge rotations as unknowns is singular";

// A nodal translation counts for the normalisation when it is above this fraction of the
// largest entry of the expanded mode vector.
constexpr double significant_translation = 1e-9;

std::vector<ElementAxialForce> paired_forces(const std::vector<Element>& elements,
                                             const std::vector<double>& forces) {
    std::vector<ElementAxialForce> paired;
    const std::size_t count = std::min(elements.size(), forces.size());
    paired.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        paired.push_back({element_member_id(elements[i]), forces[i]});
    }
    return paired;
}

FemError elastic_factorization_error(SolverError error) {
    if (std::holds_alternative<solver_error::Singular>(error)) {
        return fem_error::SingularStiffness{std::string(singular_elastic_reason), {}, false};
    }
    return fem_error::NumericalFailure{std::nullopt, std::move(error)};
}

// The element's axial force is +0.0, as a first-order build leaves it: no axial force enters
// its stiffness.
bool unloaded_element(const Element& element) {
    const auto* truss = std::get_if<Truss>(&element);
    const double n =
        truss != nullptr ? truss->axial_force : std::get<Frame>(element).element.axial_force;
    return n == 0.0 && !std::signbit(n);
}

// Same size, same stored pattern and the same bits in every stored value.
bool identical_matrices(const SparseMatrix& a, const SparseMatrix& b) {
    if (a.rows() != b.rows() || a.cols() != b.cols() || a.nonZeros() != b.nonZeros() ||
        !a.isCompressed() || !b.isCompressed()) {
        return false;
    }
    const auto count = static_cast<std::size_t>(a.nonZeros());
    return std::equal(a.outerIndexPtr(), a.outerIndexPtr() + a.cols() + 1, b.outerIndexPtr()) &&
           std::equal(a.innerIndexPtr(), a.innerIndexPtr() + count, b.innerIndexPtr()) &&
           std::memcmp(a.valuePtr(), b.valuePtr(), count * sizeof(double)) == 0;
}

// The pencil's Rayleigh quotient xᵀ·K_e·x / −xᵀ·G·x from the products K_e·x and G·x.
double rayleigh_quotient(const Vector& x, const Vector& kx, const Vector& gx) {
    return x.dot(kx) / -x.dot(gx);
}

// ‖K_e·y + α·G·y‖ / (‖K_e‖_F·‖y‖) from the products K_e·y and G·y.
double relative_residual(double k_e_frobenius, double alpha, const Vector& y, const Vector& ky,
                         const Vector& gy) {
    const Vector r = ky + alpha * gy;
    return r.norm() / (k_e_frobenius * y.norm());
}

// The modes of all pairs, in their order, as mode_from_ritz_pair gives each: the products of
// K_e and K_g with the pairs' vectors and with the normalised modes are formed for all pairs at
// once. A column is copied into a vector of its own before its dot products and norms, so that
// they are summed as those of mode_from_ritz_pair are, whatever the column's alignment.
FemResult<std::vector<ModeSolution>> modes_from_ritz_pairs(
    const UnreleasedSystem& system, const FemProblem& problem, SparseOperand k_e,
    SparseOperand k_g, double k_e_frobenius, const std::vector<BucklingEigenPair>& pairs,
    ElementTransformations& transformations) {
    std::vector<ModeSolution> out;
    out.reserve(pairs.size());
    const bool fits = std::ranges::all_of(pairs, [&](const BucklingEigenPair& pair) {
        return pair.x.size() == k_e.matrix->cols() && pair.x.size() == k_g.matrix->cols();
    });
    if (!fits || pairs.empty()) {
        // A vector of the wrong length fails in its own products, as it always has.
        for (const BucklingEigenPair& pair : pairs) {
            auto mode = mode_from_ritz_pair(system, problem, *k_e.matrix, *k_g.matrix,
                                            k_e_frobenius, pair, transformations);
            if (!mode) return std::unexpected(std::move(mode.error()));
            out.push_back(std::move(*mode));
        }
        return out;
    }
    const auto count = static_cast<Eigen::Index>(pairs.size());
    DenseMatrix x(k_e.matrix->cols(), count);
    for (Eigen::Index c = 0; c < count; ++c) x.col(c) = pairs[static_cast<std::size_t>(c)].x;
    const DenseMatrix kx = sparse_panel_product(k_e, x);
    const DenseMatrix gx = sparse_panel_product(k_g, x);
    std::vector<double> alphas;
    alphas.reserve(pairs.size());
    DenseMatrix y(x.rows(), count);
    for (Eigen::Index c = 0; c < count; ++c) {
        const Vector& xc = pairs[static_cast<std::size_t>(c)].x;
        const Vector kxc = kx.col(c);
        const Vector gxc = gx.col(c);
        alphas.push_back(rayleigh_quotient(xc, kxc, gxc));
        y.col(c) = normalize_mode(system, problem.dof_map, xc);
    }
    const DenseMatrix ky = sparse_panel_product(k_e, y);
    const DenseMatrix gy = sparse_panel_product(k_g, y);
    for (Eigen::Index c = 0; c < count; ++c) {
        const double alpha = alphas[static_cast<std::size_t>(c)];
        const Vector yc = y.col(c);
        const Vector kyc = ky.col(c);
        const Vector gyc = gy.col(c);
        const double residual = relative_residual(k_e_frobenius, alpha, yc, kyc, gyc);
        auto mode = mode_solution(system, problem, alpha, yc, residual, transformations);
        if (!mode) return std::unexpected(std::move(mode.error()));
        out.push_back(std::move(*mode));
    }
    return out;
}

}  // namespace

FemResult<BucklingSolution> solve_buckling_modes(const FemProblem& problem,
                                                 const CaseSolution& reference,
                                                 std::size_t modes) {
    if (reference.dof_map != problem.dof_map) {
        return std::unexpected(fem_error::DimensionMismatch{
            "DOF map of the reference solution", reference.dof_map.size(),
            problem.dof_map.size()});
    }
    auto problem_factor = factorization_once(problem);
    if (!problem_factor) return std::unexpected(std::move(problem_factor.error()));
    auto forces = element_axial_forces(problem.elements, reference);
    if (!forces) return std::unexpected(std::move(forces.error()));

    BucklingSolution solution;
    solution.dof_map = clone_dof_map(problem.dof_map);
    solution.element_forces = paired_forces(problem.elements, *forces);
    // −0.0 is no compression; NaN goes on and is refused by the geometric stiffness.
    const bool compressed = std::any_of(forces->begin(), forces->end(),
                                        [](double n) { return !(n >= 0.0); });
    if (!compressed) return solution;

    auto system = check_partition_size(problem.elements, problem.dof_map, problem.partition);
    if (!system) return std::unexpected(std::move(system.error()));
    // Without released ends the extended system is the problem's own, and while no element
    // carries an axial force (a second-order tangent would) its elastic stiffness is the
    // problem's K_ff to the last bit: the same element matrices summed in the same order (a
    // test holds the two assemblies to that). It is then read where it is, not assembled again.
    const bool own_system = system->released_components.empty() &&
                            system->partition == problem.partition &&
                            problem.stiffness->K_ff.rows() ==
                                static_cast<SparseIndex>(problem.partition.free.size()) &&
                            std::ranges::all_of(problem.elements, unloaded_element);
    // The stiffness blocks and the modes share one transformation per element.
    ElementTransformations transformations;
    const TransformationSource transformation_of = [&](std::size_t index) {
        return transformations.of(*system, problem, index);
    };
    SparseMatrix assembled;
    if (!own_system) {
        auto elastic = unreleased_elastic_blocks(*system, problem.elements, problem.dof_map,
                                                 transformation_of);
        if (!elastic) return std::unexpected(std::move(elastic.error()));
        assembled = std::move(elastic->K_ff);
    }
    const SparseMatrix& k_e = own_system ? problem.stiffness->K_ff : assembled;
    auto geometric = check_axial_force_count(*system, problem.elements, problem.dof_map,
                                             *forces, transformation_of);
    if (!geometric) return std::unexpected(std::move(geometric.error()));
    const SparseMatrix k_g = std::move(geometric->K_ff);

    // When K_e is the problem's own stiffness (read in place, or assembled to the same entries)
    // and the problem's solver is the one used here, with the same settings (its description
    // names them all), its factorisation is the one the reference solve made.
    const SparseCholeskySolver solver;
    std::shared_ptr<const Factorization> factor = *problem_factor;
    if (!(own_system || identical_matrices(k_e, problem.stiffness->K_ff)) ||
        problem.solver == nullptr ||
        problem.solver->debug_description() != solver.debug_description()) {
        auto own = solver.factorize(k_e);
        if (!own) return std::unexpected(elastic_factorization_error(std::move(own.error())));
        factor = std::move(*own);
    }
    // The iteration and the modes multiply both matrices through their rows, made once here.
    const auto k_e_rows = SparseRows::of(k_e);
    const auto k_g_rows = SparseRows::of(k_g);
    const SparseOperand k_e_operand(k_e, k_e_rows);
    const SparseOperand k_g_operand(k_g, k_g_rows);
    auto pairs = buckling_eigen_solve(k_e_operand, k_g_operand, *factor, modes);
    if (!pairs) return std::unexpected(std::move(pairs.error()));
    const double k_e_frobenius = sparse_frobenius_norm(k_e);

    auto modes_found = modes_from_ritz_pairs(*system, problem, k_e_operand, k_g_operand,
                                             k_e_frobenius, *pairs, transformations);
    if (!modes_found) return std::unexpected(std::move(modes_found.error()));
    solution.modes = std::move(*modes_found);
    std::stable_sort(solution.modes.begin(), solution.modes.end(),
                     [](const ModeSolution& a, const ModeSolution& b) {
                         return std::strong_order(a.alpha_cr, b.alpha_cr) < 0;
                     });
    return solution;
}

FemResult<std::vector<BucklingEigenPair>> buckling_eigen_solve(SparseOperand k_e,
                                                               SparseOperand k_g,
                                                               const Factorization& k_e_factor,
                                                               std::size_t modes) {
    std::vector<BucklingEigenPair> out;
    if (modes == 0 || k_e.matrix->rows() == 0 || k_g.matrix->cols() == 0) return out;
    const double g_norm = sparse_frobenius_norm(*k_g.matrix);
    if (g_norm * g_norm == 0.0) return out;
    auto pairs = krylov_buckling_iteration(k_e, k_g, k_e_factor, modes);
    if (!pairs) return std::unexpected(std::move(pairs.error()));
    out.reserve(pairs->size());
    for (RitzPair& pair : *pairs) out.push_back({pair.theta, std::move(pair.x)});
    return out;
}

FemResult<double> pencil_rayleigh_quotient(const SparseMatrix& k_e, const SparseMatrix& k_g,
                                           const Vector& x) {
    auto kx = sparse_mat_vec(k_e, x);
    if (!kx) return std::unexpected(std::move(kx.error()));
    auto gx = sparse_mat_vec(k_g, x);
    if (!gx) return std::unexpected(std::move(gx.error()));
    return rayleigh_quotient(x, *kx, *gx);
}

FemResult<double> pencil_relative_residual(const SparseMatrix& k_e, const SparseMatrix& k_g,
                                           double k_e_frobenius, double alpha, const Vector& y) {
    auto ky = sparse_mat_vec(k_e, y);
    if (!ky) return std::unexpected(std::move(ky.error()));
    auto gy = sparse_mat_vec(k_g, y);
    if (!gy) return std::unexpected(std::move(gy.error()));
    return relative_residual(k_e_frobenius, alpha, y, *ky, *gy);
}

FemResult<ModeSolution> mode_from_ritz_pair(const UnreleasedSystem& system,
                                            const FemProblem& problem, const SparseMatrix& k_e,
                                            const SparseMatrix& k_g, double k_e_frobenius,
                                            const BucklingEigenPair& pair,
                                            ElementTransformations& transformations) {
    auto alpha = pencil_rayleigh_quotient(k_e, k_g, pair.x);
    if (!alpha) return std::unexpected(std::move(alpha.error()));
    const Vector y = normalize_mode(system, problem.dof_map, pair.x);
    auto residual = pencil_relative_residual(k_e, k_g, k_e_frobenius, *alpha, y);
    if (!residual) return std::unexpected(std::move(residual.error()));
    return mode_solution(system, problem, *alpha, y, *residual, transformations);
}

Vector normalize_mode(const UnreleasedSystem& system, const DofMap& dof_map, const Vector& x) {
    const Vector f = expand_mode_vector(system, x);
    double translation = 0.0;
    double translation_sign = 1.0;
    double rotation = 0.0;
    double rotation_sign = 1.0;
    // The keys ascend strictly and a key's position is its equation: a node's freedoms are the
    // run of keys that name it, each read at its own position (0 where the node has none).
    const std::vector<DofKey>& keys = dof_map.keys;
    for (std::size_t i = 0; i < keys.size();) {
        const core::Id node = keys[i].node;
        double ux = 0.0;
        double uy = 0.0;
        double rz = 0.0;
        for (; i < keys.size() && keys[i].node == node; ++i) {
            const double value = f(static_cast<Eigen::Index>(i));
            switch (keys[i].kind) {
                case DofKind::Ux:
                    ux = value;
                    break;
                case DofKind::Uy:
                    uy = value;
                    break;
                case DofKind::Rz:
                    rz = value;
                    break;
            }
        }
        const double t = std::hypot(ux, uy);
        if (t > translation) {
            translation = t;
            const double dominant = std::abs(uy) <= std::abs(ux) ? ux : uy;
            translation_sign = dominant < 0.0 ? -1.0 : 1.0;
        }
        if (std::abs(rz) > rotation) {
            rotation = std::abs(rz);
            rotation_sign = rz < 0.0 ? -1.0 : 1.0;
        }
    }
    const double largest = f.size() == 0 ? 0.0 : f.cwiseAbs().maxCoeff();
    if (largest * significant_translation < translation) {
        return x / (translation_sign * translation);
    }
    if (rotation > 0.0) return x / (rotation_sign * rotation);
    return x;
}

Vector expand_mode_vector(const UnreleasedSystem& system, const Vector& free_values) {
    const ConstraintPartition& partition = system.partition;
    Vector f = Vector::Zero(
        static_cast<Eigen::Index>(partition.free.size() + partition.constrained.size()));
    const std::size_t count =
        std::min(partition.free.size(), static_cast<std::size_t>(free_values.size()));
    for (std::size_t i = 0; i < count; ++i) {
        f(static_cast<Eigen::Index>(partition.free[i])) = free_values(static_cast<Eigen::Index>(i));
    }
    rotate_support_dofs(partition, f);
    return f;
}

FemResult<ModeSolution> mode_solution(const UnreleasedSystem& system, const FemProblem& problem,
                                      double alpha, const Vector& y, double relative_residual,
                                      ElementTransformations& transformations) {
    const Vector f = expand_mode_vector(system, y);
    ModeSolution mode;
    mode.element_end_displacements.reserve(problem.elements.size());
    for (std::size_t index = 0; index < problem.elements.size(); ++index) {
        auto ends = unreleased_element_step(system, problem, index, f, transformations);
        if (!ends) return std::unexpected(std::move(ends.error()));
        mode.element_end_displacements.push_back(*ends);
    }
    const auto n = static_cast<Eigen::Index>(std::min<std::size_t>(
        problem.dof_map.size(), static_cast<std::size_t>(f.size())));
    mode.displacements = f.head(n);
    mode.alpha_cr = alpha;
    mode.relative_residual = relative_residual;
    if (!std::isfinite(alpha) || !std::isfinite(relative_residual) ||
        !mode.displacements.allFinite()) {
        return std::unexpected(
            fem_error::NumericalFailure{std::nullopt, solver_error::NonFiniteSolution{0}});
    }
    return mode;
}

FemResult<const ExtendedTransformation*> ElementTransformations::of(
    const UnreleasedSystem& system, const FemProblem& problem, std::size_t index) {
    if (made_.size() < problem.elements.size()) made_.resize(problem.elements.size());
    std::optional<ExtendedTransformation>& made = made_[index];
    if (!made) {
        auto t = extended_transformation(system, problem.elements[index], index, problem.dof_map);
        if (!t) return std::unexpected(std::move(t.error()));
        made = std::move(*t);
    }
    return &*made;
}

FemResult<ElementEndDisplacements> unreleased_element_step(
    const UnreleasedSystem& system, const FemProblem& problem, std::size_t index,
    const Vector& expanded, ElementTransformations& transformations) {
    const std::size_t extended =
        system.partition.free.size() + system.partition.constrained.size();
    FemResult<Vector6> values;
    if (index < problem.elements.size() && static_cast<std::size_t>(expanded.size()) == extended) {
        auto t = transformations.of(system, problem, index);
        if (!t) return std::unexpected(std::move(t.error()));
        values = extended_element_displacements(system, problem.elements, index, **t, expanded);
    } else {
        // Refused with the error of the vector or the index, before any transformation.
        values = extended_element_displacements(system, problem.elements, problem.dof_map, index,
                                                expanded);
    }
    if (!values) return std::unexpected(std::move(values.error()));
    return ElementEndDisplacements{element_member_id(problem.elements[index]), *values};
}

}  // namespace quillbeam::fem
