/*
 * Eliminates the released end components from a frame element's 6×6 local stiffness and reports
 * releases that leave it without enough stiffness of its own. condense_releases splits the local
 * freedoms into released and kept ones and factors the released block; condensed_local_stiffness,
 * check_releases and with_axial_force all start from it, and solve_released applies its factor.
 * Nothing is remembered between calls, so a Condensation fits only the element data it was made
 * from, and an element whose axial force changes needs a new one.
 */
#include "fem/src/elements/releases.hpp"

#include <algorithm>
#include <cmath>

#include "fem/src/solvers/diagnosis.hpp"

namespace quillbeam::fem {
namespace {

// A released pivot must keep more than this share of its own diagonal stiffness.
constexpr double pivot_share = 1e-10;

// Dense LLᵀ of a small symmetric matrix; nothing when a pivot is not positive (or NaN).
std::optional<SmallMatrix> small_cholesky(const SmallMatrix& a) {
    const Eigen::Index n = a.rows();
    SmallMatrix l = SmallMatrix::Zero(n, n);
    for (Eigen::Index j = 0; j < n; ++j) {
        double d = a(j, j);
        for (Eigen::Index k = 0; k < j; ++k) d -= l(j, k) * l(j, k);
        // The negated comparison also stops a NaN pivot, which a test for d <= 0.0 would let
        // through to the square root. For [[1, -1], [-1, 1]] the second pivot is 1 - 1 = 0, so
        // there is no factor.
        if (!(d > 0.0)) return std::nullopt;
        l(j, j) = std::sqrt(d);
        for (Eigen::Index i = j + 1; i < n; ++i) {
            double s = a(i, j);
            for (Eigen::Index k = 0; k < j; ++k) s -= l(i, k) * l(j, k);
            l(i, j) = s / l(j, j);
        }
    }
    return l;
}

}  // namespace

std::expected<std::optional<Condensation>, ElementError> condense_releases(
    const FrameElement& element) {
    const std::array<bool, 6> flags = release_flags(element.releases);
    // Most members have no release; they need no index lists (the element loops of every
    // assembly and recovery ask this for each member).
    if (std::none_of(flags.begin(), flags.end(), [](bool released) { return released; })) {
        return std::nullopt;
    }
    Condensation c;
    c.released = released_end_freedoms(flags, 0, 6);
    if (c.released.empty()) return std::nullopt;
    c.kept = retained_end_freedoms(flags, 0, 6);

    // This stiffness contains the geometric terms of element.axial_force, so the same releases can
    // pass at one force and fail at another.
    c.stiffness = frame_local_stiffness(element);
    const SmallMatrix k_cc = small_block(c.stiffness, c.released, c.released);
    std::optional<SmallMatrix> factor = small_cholesky(k_cc);
    if (!factor) return std::unexpected(element_error::Mechanism{});
    for (Eigen::Index i = 0; i < k_cc.rows(); ++i) {
        // The squared diagonal entry of L is the pivot: what is left of that diagonal stiffness
        // after the earlier released freedoms are eliminated. [[4, 2], [2, 4]] leaves 4 - 1 = 3 in
        // its second row, a share of 0.75, and passes; a positive remainder at rounding level does
        // not.
        const double pivot_squared = (*factor)(i, i) * (*factor)(i, i);
        if (!(pivot_squared > pivot_share * k_cc(i, i))) {
            return std::unexpected(element_error::Mechanism{});
        }
    }
    c.factor = std::move(*factor);
    return c;
}

std::expected<FrameElement, ElementError> check_releases(FrameElement element,
                                                         const core::EndReleases& releases) {
    element.releases = releases;
    // The condensation is made only to see whether it fails. An empty optional still counts as
    // success, so an element without releases passes.
    auto condensation = condense_releases(element);
    if (!condensation) return std::expected<FrameElement, ElementError>(std::unexpect, condensation.error());
    return element;
}

SmallMatrix small_block(const Matrix6& k, const std::vector<std::size_t>& rows,
                        const std::vector<std::size_t>& columns) {
    SmallMatrix s(static_cast<Eigen::Index>(rows.size()),
                  static_cast<Eigen::Index>(columns.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = 0; j < columns.size(); ++j) {
            s(static_cast<Eigen::Index>(i), static_cast<Eigen::Index>(j)) = k(
                static_cast<Eigen::Index>(rows[i]), static_cast<Eigen::Index>(columns[j]));
        }
    }
    return s;
}

SmallVector small_gather(const Vector6& v, const std::vector<std::size_t>& indices) {
    SmallVector g(static_cast<Eigen::Index>(indices.size()));
    for (std::size_t i = 0; i < indices.size(); ++i) g(static_cast<Eigen::Index>(i)) = v[indices[i]];
    return g;
}

SmallVector solve_released(const Condensation& condensation, const SmallVector& rhs) {
    const SmallMatrix& l = condensation.factor;
    const Eigen::Index n = l.rows();
    // Solved in place: the forward pass needs the entries before i finished, the backward pass
    // those after i, hence the opposite loop directions.
    SmallVector x = rhs;
    for (Eigen::Index i = 0; i < n; ++i) {  // L·y = rhs
        for (Eigen::Index k = 0; k < i; ++k) x(i) -= l(i, k) * x(k);
        x(i) /= l(i, i);
    }
    for (Eigen::Index i = n; i-- > 0;) {  // Lᵀ·x = y
        for (Eigen::Index k = i + 1; k < n; ++k) x(i) -= l(k, i) * x(k);
        x(i) /= l(i, i);
    }
    return x;
}

Matrix6 condensed_local_stiffness(const FrameElement& element) {
    auto condensation = condense_releases(element);
    if (!condensation || !*condensation) return frame_local_stiffness(element);
    const Condensation& c = **condensation;

    const SmallMatrix k_kk = small_block(c.stiffness, c.kept, c.kept);
    const SmallMatrix k_kc = small_block(c.stiffness, c.kept, c.released);
    const SmallMatrix k_ck = small_block(c.stiffness, c.released, c.kept);
    // K_cc⁻¹·K_ck, column by column.
    SmallMatrix x(k_ck.rows(), k_ck.cols());
    for (Eigen::Index j = 0; j < k_ck.cols(); ++j) x.col(j) = solve_released(c, k_ck.col(j));
    const SmallMatrix reduced = k_kk - k_kc * x;

    // Starting from zero leaves the released rows and columns empty and keeps the local order.
    // With only freedom 2 released, row 2 of the 5×5 reduced matrix lands in row 3.
    Matrix6 s = Matrix6::Zero();
    for (std::size_t i = 0; i < c.kept.size(); ++i) {
        for (std::size_t j = 0; j < c.kept.size(); ++j) {
            s(static_cast<Eigen::Index>(c.kept[i]), static_cast<Eigen::Index>(c.kept[j])) =
                reduced(static_cast<Eigen::Index>(i), static_cast<Eigen::Index>(j));
        }
    }
    // Rounding can leave K_kc·K_cc⁻¹·K_ck slightly unsymmetric.
    Matrix6 kc;
    for (Eigen::Index i = 0; i < 6; ++i) {
        for (Eigen::Index j = 0; j < 6; ++j) kc(i, j) = (s(i, j) + s(j, i)) / 2.0;
    }
    return kc;
}

std::expected<FrameElement, ElementError> with_axial_force(FrameElement element,
                                                           double axial_force) {
    // Without this test an element with no releases would accept a NaN force, because
    // condense_releases returns before doing any arithmetic.
    if (!std::isfinite(axial_force)) {
        return std::unexpected(element_error::NonFiniteAxialForce{axial_force});
    }
    // The force must be set before condensing, which reads it from the element.
    element.axial_force = axial_force;
    auto condensation = condense_releases(element);
    if (condensation) return element;
    if (axial_force != 0.0 &&
        std::holds_alternative<element_error::Mechanism>(condensation.error())) {
        return std::unexpected(element_error::StiffnessLostUnderAxialForce{axial_force});
    }
    return std::expected<FrameElement, ElementError>(std::unexpect, condensation.error());
}

}  // namespace quillbeam::fem
