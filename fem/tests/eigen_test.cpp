/*
 * Checks the iteration that finds the largest positive θ in G·x = θ·K_e·x, where G = −K_g, so that
 * 1/θ is the smallest positive load factor. Pencil turns dense test matrices into the sparse pair
 * and factorises K_e, and its pairs are compared with closed-form values or a dense solve. The
 * later tests work below that level, on the growing basis with its stored products and projected
 * columns, on the random start vectors, and on the Ritz step that reads the basis.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <Eigen/Eigenvalues>

#include "fem/src/buckling/eigen.hpp"
#include "fem/src/solvers/sparse.hpp"
#include "fem/tests/dense_to_sparse.hpp"

namespace quillbeam::fem {
namespace {

// The second-difference matrix of n inner points: eigenvalues 2 − 2·cos(jπ/(n + 1)).
DenseMatrix laplacian(Eigen::Index n) {
    // Zero first, because the loop writes just the three central diagonals.
    DenseMatrix a = DenseMatrix::Zero(n, n);
    for (Eigen::Index i = 0; i < n; ++i) {
        a(i, i) = 2.0;
        if (i + 1 < n) a(i, i + 1) = a(i + 1, i) = -1.0;
    }
    return a;
}

// The factor is built from k_e, so k_e must stay declared before it: members are initialised in
// declaration order. The stiffness passed in has to be positive definite, since the factorisation
// is unwrapped straight away.
struct Pencil {
    SparseMatrix k_e;
    SparseMatrix k_g;
    std::unique_ptr<Factorization> factor;

    Pencil(const DenseMatrix& ke, const DenseMatrix& kg)
        : k_e(sparse_from_dense(ke)),
          k_g(sparse_from_dense(kg)),
          factor(*SparseCholeskySolver{}.factorize(k_e)) {}

    // A failed iteration is recorded as a test failure and yields an empty list, so callers assert
    // the size before indexing. ASSERT macros cannot be used here because they return void.
    std::vector<RitzPair> run(std::size_t k) const {
        auto pairs = krylov_buckling_iteration(k_e, k_g, *factor, k);
        EXPECT_TRUE(pairs);
        return pairs ? *pairs : std::vector<RitzPair>{};
    }
};

// Every pair solves G·x = θ·K_e·x with K_e-normalised x, θ descending.
void expect_eigenpairs(const Pencil& p, const std::vector<RitzPair>& pairs) {
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const RitzPair& pair = pairs[i];
        const Vector kx = p.k_e * pair.x;
        const Vector gx = -(p.k_g * pair.x);
        EXPECT_NEAR(pair.x.dot(kx), 1.0, 1e-10);
        EXPECT_LE(pair.residual, krylov_convergence_tolerance);
        // The bound is relative to θ·K_e·x, so large and small eigenvalues are held to the same
        // accuracy.
        EXPECT_LE((gx - pair.theta * kx).norm(), 1e-8 * std::abs(pair.theta) * kx.norm());
        if (i > 0) {
            EXPECT_GE(pairs[i - 1].theta, pair.theta);
        }
    }
}

TEST(KrylovIteration, SecondDifferencePencil) {
    // (K + α·(−I))·φ = 0: α = λ_j(K), the smallest first.
    const Eigen::Index n = 200;
    const Pencil p(laplacian(n), -DenseMatrix::Identity(n, n));
    for (std::size_t k : {1u, 4u}) {
        const auto pairs = p.run(k);
        ASSERT_EQ(pairs.size(), k);
        expect_eigenpairs(p, pairs);
        for (std::size_t j = 0; j < k; ++j) {
            // Modes are numbered from 1 in the formula but from 0 in the list.
            const double lambda =
                2.0 - 2.0 * std::cos(double(j + 1) * std::numbers::pi / double(n + 1));
            EXPECT_NEAR(1.0 / pairs[j].theta, lambda, 1e-9 * lambda) << "mode " << j;
        }
    }
}

TEST(KrylovIteration, MatchesADenseGeneralisedSolve) {
    // K_e stiff and coupled, K_g indefinite and coupled: only the positive θ are wanted.
    const Eigen::Index n = 60;
    // The second-difference matrix has positive eigenvalues, so adding the identity keeps those of
    // K_e above 1 and the factorisation succeeds.
    DenseMatrix ke = 3.0 * laplacian(n) + DenseMatrix::Identity(n, n);
    DenseMatrix kg = DenseMatrix::Zero(n, n);
    for (Eigen::Index i = 0; i < n; ++i) {
        kg(i, i) = std::sin(0.7 * double(i)) - 0.2;
        if (i + 2 < n) kg(i, i + 2) = kg(i + 2, i) = 0.1 * std::cos(double(i));
    }
    const Pencil p(ke, kg);
    // The dense solver needs its second matrix positive definite, so K_e goes there and −K_g
    // first; its eigenvalues are then θ directly.
    const Eigen::GeneralizedSelfAdjointEigenSolver<DenseMatrix> dense(-kg, ke);
    std::vector<double> reference(dense.eigenvalues().begin(), dense.eigenvalues().end());
    // Eigen returns the values in ascending order, while the iteration gives the largest first.
    std::ranges::sort(reference, std::greater<>());
    const auto pairs = p.run(5);
    ASSERT_EQ(pairs.size(), 5u);
    expect_eigenpairs(p, pairs);
    for (std::size_t j = 0; j < 5; ++j) EXPECT_NEAR(pairs[j].theta, reference[j], 1e-9);
    // A fixed seed: the same matrices give the same pairs, bit for bit.
    const auto again = p.run(5);
    for (std::size_t j = 0; j < 5; ++j) {
        EXPECT_EQ(again[j].theta, pairs[j].theta);
        EXPECT_EQ(again[j].x, pairs[j].x);
    }
}

TEST(KrylovIteration, FewerPositiveValuesThanWanted) {
    struct Case {
        const char* what;
        std::vector<double> g;  // diagonal of G = −K_g over K_e = diag(1 … n)
        std::size_t k;
        std::vector<double> thetas;
    };
    // Both matrices are diagonal, so θ is g[i] / (i + 1). In the first case 8/5 and 2/2 are
    // positive, and two pairs come back although four were asked for. The 1e-14 entry counts as
    // zero, which leaves 1/4. The last case asks for more pairs than the space has dimensions and
    // gets both.
    const Case cases[] = {
        {"two of six positive", {-1, 2, -3, 0, 8, -1}, 4, {8.0 / 5, 1.0}},
        {"none positive", {-1, -2, 0, -4, -1, -1, -2, -3}, 2, {}},
        {"all zero but tiny", {1e-14, 0, 0, 1, 0, 0}, 3, {0.25}},
        {"full space of two, k above n", {3, 1}, 4, {3.0, 0.5}},
    };
    for (const Case& c : cases) {
        const auto n = static_cast<Eigen::Index>(c.g.size());
        DenseMatrix ke = DenseMatrix::Zero(n, n);
        DenseMatrix kg = DenseMatrix::Zero(n, n);
        for (Eigen::Index i = 0; i < n; ++i) {
            ke(i, i) = double(i + 1);
            // The sign flips because the table lists G, the negative of K_g.
            kg(i, i) = -c.g[static_cast<std::size_t>(i)];
        }
        const Pencil p(ke, kg);
        const auto pairs = p.run(c.k);
        ASSERT_EQ(pairs.size(), c.thetas.size()) << c.what;
        for (std::size_t j = 0; j < pairs.size(); ++j) {
            EXPECT_NEAR(pairs[j].theta, c.thetas[j], 1e-12) << c.what;
        }
        expect_eigenpairs(p, pairs);
    }
}

TEST(KrylovBasisVectors, DependentAndNonFiniteCandidatesAreRejected) {
    const Eigen::Index n = 5;
    const SparseMatrix ke = sparse_from_dense(laplacian(n));
    const SparseMatrix kg = sparse_from_dense(-DenseMatrix::Identity(n, n));
    KrylovBasis basis;
    Vector a = Vector::Zero(n);
    a[0] = 1.0;
    Vector b = Vector::Zero(n);
    b[1] = 2.0;
    // The outer dereference unwraps the result; the bool inside tells whether the vector was
    // added. A rejected candidate is an ordinary false, not an error.
    ASSERT_TRUE(*add_basis_vector(basis, ke, kg, a));
    ASSERT_TRUE(*add_basis_vector(basis, ke, kg, b));
    // This lies in the span of the two vectors already held, so nothing but rounding is left after
    // orthogonalisation.
    EXPECT_FALSE(*add_basis_vector(basis, ke, kg, 3.0 * a - 0.5 * b));
    EXPECT_FALSE(*add_basis_vector(basis, ke, kg, Vector::Zero(n)));
    Vector bad = a;
    bad[2] = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(*add_basis_vector(basis, ke, kg, bad));
    // Rejected candidates must leave no trace in the basis.
    ASSERT_EQ(basis.vectors.size(), 2u);
    // K_e-orthonormal, with the projected columns of M ≈ I and T = Qᵀ·G·Q.
    EXPECT_NEAR(basis.vectors[0].dot(ke * basis.vectors[1]), 0.0, 1e-15);
    // Column 1 holds the products with vectors 0 and 1, up to and including the diagonal.
    EXPECT_NEAR(basis.m_columns[1][0], 0.0, 1e-15);
    EXPECT_NEAR(basis.m_columns[1][1], 1.0, 1e-15);
    EXPECT_NEAR(basis.t_columns[1][0], -basis.vectors[1].dot(kg * basis.vectors[0]), 1e-15);
    // aᵀ·K·a picks out the single diagonal entry 2, so the result can be compared exactly.
    EXPECT_EQ(*k_norm(ke, a), std::sqrt(2.0));
    // Here aᵀ·K·a is −1; the norm comes out as 0 rather than the NaN of a square root of a
    // negative number.
    EXPECT_EQ(*k_norm(sparse_from_dense(-DenseMatrix::Identity(n, n)), a), 0.0);
    EXPECT_FALSE(k_norm(ke, Vector::Zero(n + 1)));
}

TEST(KrylovBasisVectors, ABlockOverSeveralPanelsIsOrthonormalisedAsOne) {
    // Vectors this long fill a panel of the basis with a few each, so the products of a block
    // with the basis cross panel boundaries.
    const Eigen::Index n = 200000;
    std::vector<Triplet> ke_entries;
    std::vector<Triplet> kg_entries;
    for (Eigen::Index i = 0; i < n; ++i) {
        const auto r = static_cast<std::size_t>(i);
        // With 3 on the diagonal and −1 beside it the eigenvalues lie between 1 and 5, so K_e is
        // positive definite and well conditioned even at this size.
        ke_entries.push_back({r, r, 3.0});
        kg_entries.push_back({r, r, -1.0 - 1e-6 * double(i)});
        if (i + 1 < n) {
            ke_entries.push_back({r, r + 1, -1.0});
            ke_entries.push_back({r + 1, r, -1.0});
        }
    }
    const SparseMatrix ke = *sparse_from_triplets(n, n, ke_entries);
    const SparseMatrix kg = *sparse_from_triplets(n, n, kg_entries);
    // The generator state is advanced by each call, so the columns of both blocks continue one
    // sequence and differ from one another.
    std::uint64_t state = krylov_seed;
    DenseMatrix first(n, 7);
    for (Eigen::Index c = 0; c < 7; ++c) first.col(c) = random_vector(state, n);
    KrylovBasis basis;
    ASSERT_EQ(*add_basis_block(basis, ke, kg, first), 7u);
    // A second block: two new directions, one already in the span, one not finite.
    DenseMatrix second(n, 4);
    second.col(0) = random_vector(state, n);
    // A combination of columns 3 and 5 of the first block, so it adds no direction.
    second.col(1) = 2.0 * first.col(3) - first.col(5);
    second.col(2) = random_vector(state, n);
    second.col(2)[7] = std::numeric_limits<double>::quiet_NaN();
    second.col(3) = random_vector(state, n);
    // Columns 0 and 3 are added: a rejected column must not stop or spoil those after it.
    ASSERT_EQ(*add_basis_block(basis, ke, kg, second), 2u);
    ASSERT_EQ(basis.vectors.size(), 9u);
    // With a single panel the products would cross no boundary and the test would prove nothing
    // about them.
    ASSERT_GE(basis.vectors.panels().size(), 2u);
    for (std::size_t j = 0; j < 9; ++j) {
        // Fresh products are the reference for the stored ones, which must still match their
        // vectors once the block has been orthonormalised.
        const Vector kq = ke * basis.vectors[j];
        const Vector gq = -(kg * basis.vectors[j]);
        EXPECT_LE((basis.k_products[j] - kq).norm(), 1e-12) << j;
        EXPECT_LE((basis.g_products[j] - gq).norm(), 1e-12) << j;
        for (std::size_t i = 0; i <= j; ++i) {
            const double m = basis.vectors[i].dot(kq);
            EXPECT_NEAR(m, i == j ? 1.0 : 0.0, 1e-12) << i << ", " << j;
            EXPECT_NEAR(basis.m_columns[j][i], m, 1e-12) << i << ", " << j;
            EXPECT_NEAR(basis.t_columns[j][i], basis.vectors[i].dot(gq), 1e-12) << i << ", " << j;
        }
    }
}

TEST(KrylovBasisVectors, RandomValuesAreReproducibleAndInRange) {
    std::uint64_t s1 = krylov_seed;
    std::uint64_t s2 = krylov_seed;
    const Vector first = random_vector(s1, 1000);
    // Drawing 400 and then 600 values must repeat the 1000 drawn at once and end in the same
    // state, so the split between calls has no influence.
    const Vector split_a = random_vector(s2, 400);
    const Vector split_b = random_vector(s2, 600);
    EXPECT_EQ(first.head(400), split_a);
    EXPECT_EQ(first.tail(600), split_b);
    EXPECT_EQ(s1, s2);
    EXPECT_GE(first.minCoeff(), -1.0);
    EXPECT_LT(first.maxCoeff(), 1.0);
    // For 1000 uniform values in this range the mean has a standard deviation of about 0.018, so
    // 0.1 leaves ample room.
    EXPECT_NEAR(first.mean(), 0.0, 0.1);
}

TEST(KrylovRitzStep, LostIndependenceIsANumericalFailure) {
    const Eigen::Index n = 3;
    const SparseMatrix ke = sparse_from_dense(laplacian(n));
    const auto factor = *SparseCholeskySolver{}.factorize(ke);
    KrylovBasis basis;
    Vector a = Vector::Zero(n);
    a[0] = 1.0;
    ASSERT_TRUE(*add_basis_vector(basis, ke, sparse_from_dense(-DenseMatrix::Identity(n, n)), a));
    // The basis functions would reject a repeated vector, so it is pushed by hand. All five lists
    // must grow together to keep the basis consistent.
    basis.vectors.push_back(basis.vectors[0]);
    basis.k_products.push_back(basis.k_products[0]);
    basis.g_products.push_back(basis.g_products[0]);
    basis.t_columns.push_back({basis.t_columns[0][0], basis.t_columns[0][0]});
    // With column 0 this makes M the 2 × 2 matrix of ones, whose determinant is 0, so the two
    // vectors no longer span a plane.
    basis.m_columns.push_back({1.0, 1.0});
    auto ritz = krylov_eigen(basis, *factor, 1);
    ASSERT_FALSE(ritz);
    EXPECT_EQ(fem_error_display(ritz.error()),
              "numerical failure: sparse solver failure: the Krylov basis lost its linear "
              "independence");
}

}  // namespace
}  // namespace quillbeam::fem
