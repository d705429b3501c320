/*
 * Checks the buckling eigen solver on small matrix pairs assembled by hand, without a model or a
 * recovery. PinnedColumn supplies K_e and K_g, the sparse Cholesky solver factorises K_e, and the
 * eigen solver takes both matrices with that factor. Each returned pair carries theta, the
 * reciprocal of a critical load factor, so loads are read as 1/theta and compared with Euler's
 * formula. Inputs with nothing to buckle are expected to give an empty list and no error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "fem/src/buckling/mod.hpp"
#include "fem/src/solvers/sparse.hpp"

namespace quillbeam::fem {
namespace {

// Bending of a straight column of n cubic elements, unknowns (v, θ) per node with v at both
// ends held (pinned–pinned): K_e from EI, K_g from a unit compression (N = −1 N).
struct PinnedColumn {
    SparseMatrix k_e;
    SparseMatrix k_g;

    // The element matrices are written without their common factors, EI/l³ and 1/(30·l), which are
    // applied as the triplets are made.
    PinnedColumn(std::size_t n, double length, double ei) {
        const double l = length / double(n);
        const double ke[4][4] = {{12, 6 * l, -12, 6 * l},
                                 {6 * l, 4 * l * l, -6 * l, 2 * l * l},
                                 {-12, -6 * l, 12, -6 * l},
                                 {6 * l, 2 * l * l, -6 * l, 4 * l * l}};
        const double kg[4][4] = {{36, 3 * l, -36, 3 * l},
                                 {3 * l, 4 * l * l, -3 * l, -l * l},
                                 {-36, -3 * l, 36, -3 * l},
                                 {3 * l, -l * l, -3 * l, 4 * l * l}};
        // Global unknowns 2i (v_i), 2i + 1 (θ_i); v_0 and v_n are dropped.
        auto equation = [&](std::size_t global) -> long {
            // With n = 2 the globals run from 0 to 5: 0 and 4 give −1, then 1, 2, 3 become 0, 1, 2
            // and 5 becomes 3, which fills the 2n = 4 equations without a gap.
            if (global == 0 || global == 2 * n) return -1;
            return global < 2 * n ? long(global) - 1 : long(global) - 2;
        };
        std::vector<Triplet> te;
        std::vector<Triplet> tg;
        for (std::size_t e = 0; e < n; ++e) {
            for (std::size_t a = 0; a < 4; ++a) {
                for (std::size_t b = 0; b < 4; ++b) {
                    const long r = equation(2 * e + a);
                    const long c = equation(2 * e + b);
                    if (r < 0 || c < 0) continue;
                    // Elements that meet at a node write to the same positions, so the assembly
                    // counts on repeated triplets being added up.
                    te.push_back({std::size_t(r), std::size_t(c), ei / (l * l * l) * ke[a][b]});
                    tg.push_back({std::size_t(r), std::size_t(c), -1.0 / (30 * l) * kg[a][b]});
                }
            }
        }
        k_e = *sparse_from_triplets(2 * n, 2 * n, te);
        k_g = *sparse_from_triplets(2 * n, 2 * n, tg);
    }
};

TEST(BucklingEigenSolve, EulerColumnConvergesWithRefinement) {
    const double length = 5.0;
    const double ei = 2.1e11 * 8.0e-6;
    const double euler = std::numbers::pi * std::numbers::pi * ei / (length * length);
    // The refined meshes have 1.0 as their low bound because cubic elements can only make the
    // column too stiff: the load nears Euler's from above. For one element the ratio is 12/π² =
    // 1.21585.
    struct Case {
        std::size_t elements;
        double low, high;  // bounds of α_cr / P_E
    };
    // One cubic element gives 12·EI/L², 22 % above the Euler load; eight are within 0.1 %.
    const Case cases[] = {{1, 1.2158, 1.2159}, {8, 1.0, 1.001}, {20, 1.0, 1.00001}};
    for (const Case& c : cases) {
        const PinnedColumn column(c.elements, length, ei);
        const auto factor = SparseCholeskySolver{}.factorize(column.k_e);
        ASSERT_TRUE(factor);
        auto pairs = buckling_eigen_solve(column.k_e, column.k_g, **factor, 2);
        ASSERT_TRUE(pairs);
        ASSERT_FALSE(pairs->empty());
        auto alpha = pencil_rayleigh_quotient(column.k_e, column.k_g, pairs->front().x);
        ASSERT_TRUE(alpha);
        // The quotient is formed from the vector alone, so this ties the returned vector to its
        // theta.
        EXPECT_NEAR(*alpha, 1.0 / pairs->front().theta, 1e-9 * *alpha);
        EXPECT_GE(*alpha / euler, c.low) << c.elements;
        EXPECT_LE(*alpha / euler, c.high) << c.elements;
        auto residual = pencil_relative_residual(column.k_e, column.k_g,
                                                 sparse_frobenius_norm(column.k_e), *alpha,
                                                 pairs->front().x);
        ASSERT_TRUE(residual);
        EXPECT_LT(*residual, 1e-9);
        // One element is left out because its second mode lies at 60·EI/L², about 6.08 times the
        // Euler load and far from 4.
        if (c.elements > 1) {
            ASSERT_EQ(pairs->size(), 2u);
            // The second mode has two half-waves: four times the load.
            EXPECT_NEAR(1.0 / (*pairs)[1].theta / euler, 4.0, 4.0 * 0.02);
        }
    }
}

TEST(BucklingEigenSolve, NothingToComputeGivesNoPairs) {
    const PinnedColumn column(4, 3.0, 1e6);
    const auto factor = *SparseCholeskySolver{}.factorize(column.k_e);
    // The zeros are stored entries, so K_g has a pattern but no values; its size 8 matches the 2·4
    // equations of the column.
    const SparseMatrix zero_g = *sparse_from_triplets(8, 8, {{0, 0, 0.0}, {1, 1, 0.0}});
    const SparseMatrix no_columns(8, 0);
    const SparseMatrix no_rows(0, 0);
    EXPECT_TRUE(buckling_eigen_solve(column.k_e, column.k_g, *factor, 0)->empty());
    EXPECT_TRUE(buckling_eigen_solve(column.k_e, zero_g, *factor, 3)->empty());
    EXPECT_TRUE(buckling_eigen_solve(column.k_e, no_columns, *factor, 3)->empty());
    EXPECT_TRUE(buckling_eigen_solve(no_rows, column.k_g, *factor, 3)->empty());
    // A column in tension has no positive critical factor.
    const SparseMatrix tension = -column.k_g;
    EXPECT_TRUE(buckling_eigen_solve(column.k_e, tension, *factor, 3)->empty());
}

}  // namespace
}  // namespace quillbeam::fem
