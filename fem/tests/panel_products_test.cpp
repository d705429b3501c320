#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fem/src/buckling/panel_products.hpp"
#include "fem/src/solvers/sparse.hpp"

namespace quillbeam::fem {
namespace {

// Small whole numbers: every product and sum below is exact, so the kernels must match the
// plain product bit for bit whatever order they add in.
DenseMatrix whole_numbers(Eigen::Index rows, Eigen::Index cols, std::uint32_t seed) {
    DenseMatrix m(rows, cols);
    for (Eigen::Index j = 0; j < cols; ++j) {
        for (Eigen::Index i = 0; i < rows; ++i) {
            seed = seed * 1664525u + 1013904223u;
            m(i, j) = static_cast<double>(static_cast<int>(seed >> 28) - 8);
        }
    }
    return m;
}

constexpr double untouched = 12345.0;

// The operands sit inside larger matrices (a stride beyond their rows) whose other entries
// must be neither read into the result nor written.
struct Stored {
    DenseMatrix storage;
    Eigen::Index rows;
    Eigen::Index cols;

    Stored(const DenseMatrix& values, Eigen::Index extra_rows)
        : storage(DenseMatrix::Constant(values.rows() + extra_rows, values.cols(), untouched)),
          rows(values.rows()),
          cols(values.cols()) {
        storage.topRows(rows) = values;
    }
    ConstPanel view() const { return {storage.data(), rows, cols, storage.outerStride()}; }
    Panel view() { return {storage.data(), rows, cols, storage.outerStride()}; }
    DenseMatrix values() const { return storage.topRows(rows); }
    bool padding_untouched() const {
        return (storage.bottomRows(storage.rows() - rows).array() == untouched).all();
    }
};

TEST(PanelProducts, MatchThePlainProductOnEveryShape) {
    for (const Eigen::Index n : {1, 3, 4, 5, 511, 513, 1030}) {
        for (const Eigen::Index p : {1, 2, 3, 5, 19}) {
            for (const Eigen::Index q : {1, 2, 3, 4, 5, 9}) {
                SCOPED_TRACE(testing::Message() << n << " rows, " << p << " × " << q);
                const DenseMatrix a = whole_numbers(n, p, 1);
                const DenseMatrix b = whole_numbers(n, q, 2);
                const DenseMatrix c = whole_numbers(p, q, 3);
                const DenseMatrix y = whole_numbers(n, q, 4);
                const Stored a_stored(a, 3);
                const Stored b_stored(b, 1);
                const Stored c_stored(c, 2);

                Stored product(DenseMatrix::Zero(p, q), 2);
                panel_transposed_product(a_stored.view(), b_stored.view(), product.view());
                EXPECT_EQ(product.values(), DenseMatrix(a.transpose() * b));
                EXPECT_TRUE(product.padding_untouched());

                Stored sum(y, 5);
                panel_add_product(-2.0, a_stored.view(), c_stored.view(), sum.view());
                EXPECT_EQ(sum.values(), DenseMatrix(y - 2.0 * a * c));
                EXPECT_TRUE(sum.padding_untouched());
            }
        }
    }
}

// Values with rounding: every sum must run in its fixed order to give the same bits on every
// processor. Entry (i, j) of Aᵀ·B sums rows r ≡ 0, 1, 2, 3 (mod 4) apart in ascending order
// up to the last whole group of four, adds the four as (s0 + s1) + (s2 + s3), then the rows
// left over; Y += α·A·C adds the columns of A to each entry in ascending order. Row counts
// cross the kernels' slices and leave every remainder of four and of eight.
TEST(PanelProducts, SumInTheirFixedOrder) {
    const auto transposed_in_order = [](const DenseMatrix& a, const DenseMatrix& b) {
        const Eigen::Index n = a.rows();
        const Eigen::Index body = n - n % 4;
        DenseMatrix c(a.cols(), b.cols());
        for (Eigen::Index i = 0; i < a.cols(); ++i) {
            for (Eigen::Index j = 0; j < b.cols(); ++j) {
                double lanes[4] = {0.0, 0.0, 0.0, 0.0};
                for (Eigen::Index r = 0; r < body; ++r) lanes[r % 4] += a(r, i) * b(r, j);
                double total = (lanes[0] + lanes[1]) + (lanes[2] + lanes[3]);
                for (Eigen::Index r = body; r < n; ++r) total += a(r, i) * b(r, j);
                c(i, j) = total;
            }
        }
        return c;
    };
    const auto added_in_order = [](double alpha, const DenseMatrix& a, const DenseMatrix& c,
                                   DenseMatrix y) {
        for (Eigen::Index j = 0; j < y.cols(); ++j) {
            for (Eigen::Index i = 0; i < a.cols(); ++i) {
                const double k = alpha * c(i, j);
                for (Eigen::Index r = 0; r < y.rows(); ++r) y(r, j) += k * a(r, i);
            }
        }
        return y;
    };
    for (const Eigen::Index n : {3, 9, 2051, 4103, 4110}) {
        for (const Eigen::Index p : {1, 2, 3, 4, 5, 6, 7, 11, 19}) {
            for (const Eigen::Index q : {1, 2, 3, 4, 5, 7, 8, 9}) {
                SCOPED_TRACE(testing::Message() << n << " rows, " << p << " × " << q);
                const DenseMatrix a = DenseMatrix::Random(n, p);
                const DenseMatrix b = DenseMatrix::Random(n, q);
                const DenseMatrix c = DenseMatrix::Random(p, q);
                const DenseMatrix y = DenseMatrix::Random(n, q);
                const Stored a_stored(a, 3);
                const Stored b_stored(b, 1);
                const Stored c_stored(c, 2);

                Stored product(DenseMatrix::Zero(p, q), 2);
                panel_transposed_product(a_stored.view(), b_stored.view(), product.view());
                EXPECT_EQ(product.values(), transposed_in_order(a, b));

                Stored sum(y, 5);
                panel_add_product(-0.7, a_stored.view(), c_stored.view(), sum.view());
                EXPECT_EQ(sum.values(), added_in_order(-0.7, a, c, y));
                EXPECT_TRUE(sum.padding_untouched());
            }
        }
    }
}

// Against the product with each column alone, on values with rounding: the same bits, since
// the sums run in the same order. Five columns take the four-column path and the single one.
TEST(PanelProducts, SparseProductMatchesTheProductOfEachColumn) {
    const Eigen::Index n = 300;
    std::vector<Eigen::Triplet<double, SparseIndex>> entries;
    for (Eigen::Index i = 0; i < n; ++i) {
        for (const Eigen::Index j : {i, (i * 7 + 3) % n, (i * 13 + 11) % n}) {
            entries.emplace_back(i, j, 1.0 / static_cast<double>(i + 2 * j + 3));
        }
    }
    SparseMatrix s(n, n);
    s.setFromTriplets(entries.begin(), entries.end());
    const DenseMatrix x = DenseMatrix::Random(n, 5);
    Stored y(DenseMatrix::Zero(n, 5), 2);
    const Stored x_stored(x, 1);
    sparse_panel_product(s, x_stored.view(), y.view());
    for (Eigen::Index c = 0; c < x.cols(); ++c) {
        const auto alone = sparse_mat_vec(s, x.col(c));
        ASSERT_TRUE(alone);
        EXPECT_EQ(y.values().col(c), *alone) << "column " << c;
    }
    EXPECT_TRUE(y.padding_untouched());
}

TEST(PanelProducts, EmptyShapesLeaveTheResult) {
    const DenseMatrix a(0, 3);
    const DenseMatrix b(0, 2);
    DenseMatrix c = DenseMatrix::Constant(3, 2, untouched);
    // No rows: every entry of Aᵀ·B is an empty sum.
    panel_transposed_product({a.data(), 0, 3, 1}, {b.data(), 0, 2, 1},
                             {c.data(), 3, 2, 3});
    EXPECT_EQ(c, DenseMatrix::Zero(3, 2));

    DenseMatrix y = DenseMatrix::Constant(4, 2, untouched);
    const DenseMatrix no_columns(4, 0);
    const DenseMatrix no_coefficients(0, 2);
    panel_add_product(1.0, {no_columns.data(), 4, 0, 4}, {no_coefficients.data(), 0, 2, 1},
                      {y.data(), 4, 2, 4});
    EXPECT_EQ(y, DenseMatrix::Constant(4, 2, untouched));
}

}  // namespace
}  // namespace quillbeam::fem
