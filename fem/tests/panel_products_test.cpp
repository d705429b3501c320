#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include "fem/src/buckling/panel_products.hpp"
#include "fem/src/solvers/sparse.hpp"
#include "fem/src/solvers/sparse_products.hpp"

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

std::vector<std::uint64_t> bits(const Vector& v) {
    std::vector<std::uint64_t> out;
    for (const double value : v) out.push_back(std::bit_cast<std::uint64_t>(value));
    return out;
}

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

// Columns split over panels of their own (one of them empty) give the same bits as in one.
TEST(PanelProducts, SeveralPanelsSumAsOne) {
    const Eigen::Index n = 4103;
    const DenseMatrix a = DenseMatrix::Random(n, 19);
    for (const Eigen::Index q : {3, 4, 8}) {
        SCOPED_TRACE(testing::Message() << q << " columns");
        const DenseMatrix b = DenseMatrix::Random(n, q);
        const DenseMatrix c = DenseMatrix::Random(19, q);
        const DenseMatrix y = DenseMatrix::Random(n, q);
        const Stored first(a.leftCols(5), 1);
        const Stored second(a.middleCols(5, 7), 2);
        const Stored third(a.rightCols(7), 3);
        const std::vector<ConstPanel> panels{first.view(), {a.data(), n, 0, n}, second.view(),
                                             third.view()};

        DenseMatrix whole(19, q);
        panel_transposed_product(const_panel(a), const_panel(b), panel(whole));
        Stored split(DenseMatrix::Zero(19, q), 2);
        panels_transposed_product(panels, const_panel(b), split.view());
        EXPECT_EQ(split.values(), whole);
        EXPECT_TRUE(split.padding_untouched());

        DenseMatrix whole_sum = y;
        panel_add_product(-1.0, const_panel(a), const_panel(c), panel(whole_sum));
        Stored split_sum(y, 1);
        panels_add_product(-1.0, panels, const_panel(c), split_sum.view());
        EXPECT_EQ(split_sum.values(), whole_sum);
        EXPECT_TRUE(split_sum.padding_untouched());
    }
}

// A square matrix whose entries round: three per row at scattered columns, five in every
// fourth row (rows of unequal length meet in the kernels that take two rows at a time), and
// a stored zero of either sign in every third.
SparseMatrix rounding_matrix(Eigen::Index n) {
    std::vector<Eigen::Triplet<double, SparseIndex>> entries;
    for (Eigen::Index i = 0; i < n; ++i) {
        for (const Eigen::Index j : {i, (i * 7 + 3) % n, (i * 13 + 11) % n}) {
            entries.emplace_back(i, j, 1.0 / static_cast<double>(i + 2 * j + 3));
        }
        if (i % 4 == 0) {
            for (const Eigen::Index j : {(i * 3 + 1) % n, (i * 5 + 2) % n}) {
                entries.emplace_back(i, j, 1.0 / static_cast<double>(3 * i + j + 7));
            }
        }
        if (i % 3 == 0) entries.emplace_back(i, (i * 11 + 5) % n, i % 2 == 0 ? -0.0 : 0.0);
    }
    SparseMatrix s(n, n);
    s.setFromTriplets(entries.begin(), entries.end());
    return s;
}

// Against the product with each column alone, on values with rounding: the same bits, since
// the sums run in the same order, by columns or through the rows. Five columns take the
// four-column path and the single one.
TEST(PanelProducts, SparseProductMatchesTheProductOfEachColumn) {
    for (const Eigen::Index n : {300, 301}) {
        const SparseMatrix s = rounding_matrix(n);
        const auto rows = SparseRows::of(s);
        ASSERT_TRUE(rows);
        const DenseMatrix x = DenseMatrix::Random(s.cols(), 5);
        const Stored x_stored(x, 1);
        for (const SparseOperand operand : {SparseOperand(s), SparseOperand(s, rows)}) {
            SCOPED_TRACE(testing::Message()
                         << n << " rows " << (operand.rows != nullptr ? "by rows" : "by columns"));
            Stored y(DenseMatrix::Constant(s.rows(), 5, untouched), 2);
            sparse_panel_product(operand, x_stored.view(), y.view());
            for (Eigen::Index c = 0; c < x.cols(); ++c) {
                const auto alone = sparse_mat_vec(s, x.col(c));
                ASSERT_TRUE(alone);
                EXPECT_EQ(y.values().col(c), *alone) << "column " << c;
                const Vector column = x.col(c);
                EXPECT_EQ(sparse_vector_product(operand, column), *alone) << "column " << c;
            }
            EXPECT_TRUE(y.padding_untouched());
        }
    }
}

// The rows keep what a product by columns sees, without the stored zeros: an empty row and
// column, a matrix that is neither square nor compressed, and products with signed zeros,
// infinities and NaN, where a stored zero times an infinite or NaN entry must still give NaN.
TEST(PanelProducts, SparseRowsLeaveOutOnlyZerosThatAddNothing) {
    SparseMatrix s(4, 3);
    s.insert(3, 0) = -0.0;
    s.insert(0, 0) = 2.0;
    s.insert(3, 2) = 0.0;
    s.insert(0, 2) = 1.5;
    s.insert(2, 2) = -3.0;
    s.insert(1, 0) = 0.0;  // row 1 and column 1 hold no value; the matrix is not compressed
    ASSERT_FALSE(s.isCompressed());
    const auto rows = SparseRows::of(s);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->rows(), 4);
    EXPECT_EQ(rows->cols(), 3);
    EXPECT_EQ(std::vector<std::size_t>(rows->starts(), rows->starts() + 5),
              (std::vector<std::size_t>{0, 2, 2, 3, 3}));
    EXPECT_EQ(std::vector<std::uint32_t>(rows->columns(), rows->columns() + 3),
              (std::vector<std::uint32_t>{0, 2, 2}));

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<Vector> xs = {Vector{{1.0, 7.0, -1.0}}, Vector{{-0.0, nan, 0.0}},
                                    Vector{{inf, 1.0, 1.0}},  Vector{{0.25, 1.0, nan}},
                                    Vector{{-2.0, -0.0, 0.5}}};
    DenseMatrix block(3, static_cast<Eigen::Index>(xs.size()));
    for (std::size_t c = 0; c < xs.size(); ++c) block.col(static_cast<Eigen::Index>(c)) = xs[c];
    // Four columns at once and the fifth alone: the first four hold an infinity.
    const DenseMatrix by_block = sparse_panel_product({s, rows}, block);
    for (std::size_t c = 0; c < xs.size(); ++c) {
        const auto by_columns = sparse_mat_vec(s, xs[c]);
        ASSERT_TRUE(by_columns);
        EXPECT_EQ(bits(sparse_vector_product({s, rows}, xs[c])), bits(*by_columns))
            << xs[c].transpose();
        EXPECT_EQ(bits(by_block.col(static_cast<Eigen::Index>(c))), bits(*by_columns))
            << xs[c].transpose();
    }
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
