/*
 * Checks that refactorising with an earlier factor behaves like factorising from scratch. Each
 * test factorises one spring-chain matrix, passes that factor to refactorize with a second matrix,
 * and compares the outcome with a fresh factorisation or the expected size.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fem/src/solvers/sparse.hpp"
#include "fem/src/solvers/sparse_factor.hpp"

namespace quillbeam::fem {
namespace {

// Tridiagonal n × n with diagonal d and off-diagonal −1: the pattern of a chain of springs.
SparseMatrix chain(std::size_t n, double d) {
    std::vector<Triplet> t;
    for (std::size_t i = 0; i < n; ++i) {
        t.push_back({i, i, d});
        // The last row has no right neighbour, so the guard keeps indices in range. Both triangles
        // are stored: n = 3 gives 3 diagonal and 4 off-diagonal entries.
        if (i + 1 < n) {
            t.push_back({i, i + 1, -1.0});
            t.push_back({i + 1, i, -1.0});
        }
    }
    return *sparse_from_triplets(n, n, t);
}

TEST(Refactorize, SamePatternReusesTheStructureAndGivesTheFreshResult) {
    const SparseCholeskySolver solver;
    for (const CholeskyKernel kernel : {CholeskyKernel::Simplicial, CholeskyKernel::Supernodal}) {
        // The shared solver is const, so a copy takes the kernel under test.
        SparseCholeskySolver s = solver;
        s.kernel = kernel;
        auto first = s.factorize(chain(40, 3.0));
        ASSERT_TRUE(first);
        // Changing the diagonal from 3 to 2.5 alters values but not the pattern, and the matrix
        // stays positive definite because 2.5 exceeds the off-diagonal row sum of 2.
        const SparseMatrix next = chain(40, 2.5);
        auto reused = s.refactorize(next, **first);
        auto fresh = s.factorize(next);
        ASSERT_TRUE(reused);
        ASSERT_TRUE(fresh);
        const Vector rhs = Vector::LinSpaced(40, -1.0, 2.0);
        auto x = (*reused)->solve(rhs);
        auto y = (*fresh)->solve(rhs);
        ASSERT_TRUE(x);
        ASSERT_TRUE(y);
        // The bound is relative to the solution's size and leaves room for rounding between the
        // two routes.
        EXPECT_LE((*x - *y).norm(), 1e-12 * y->norm());
    }
}

TEST(Refactorize, FailuresAndOtherPatternsStayThoseOfAFreshFactorisation) {
    const SparseCholeskySolver solver;
    auto first = solver.factorize(chain(10, 3.0));
    ASSERT_TRUE(first);
    // Diagonal 1 with off-diagonals −1 is indefinite for n ≥ 2.
    auto indefinite = solver.refactorize(chain(10, 1.0), **first);
    auto fresh_indefinite = solver.factorize(chain(10, 1.0));
    ASSERT_FALSE(indefinite);
    ASSERT_FALSE(fresh_indefinite);
    // A failed refactorisation must report the same error as a fresh one, so callers need not know
    // which route ran.
    EXPECT_EQ(indefinite.error(), fresh_indefinite.error());

    // Another size: a fresh analysis.
    auto other = solver.refactorize(chain(12, 3.0), **first);
    ASSERT_TRUE(other);
    // The result must have the new matrix's size, 12, not the 10 of the factor passed in.
    EXPECT_EQ((*other)->dimension(), 12u);
}

}  // namespace
}  // namespace quillbeam::fem
