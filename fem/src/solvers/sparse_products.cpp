#include "fem/src/solvers/sparse_products.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "fem/src/solvers/lanes.hpp"

namespace quillbeam::fem {
namespace {

using namespace lanes;

// Column `first` of Y += S·X by columns: each stored entry adds into its row of Y.
void sparse_column(const SparseMatrix& s, ConstPanel x, Panel y, std::ptrdiff_t first) {
    const double* xc = x.data + first * x.stride;
    double* yc = y.data + first * y.stride;
    for (SparseIndex j = 0; j < s.outerSize(); ++j) {
        const double xj = xc[j];
        for (SparseMatrix::InnerIterator it(s, j); it; ++it) yc[it.row()] += it.value() * xj;
    }
}

// Column `first` of Y = S·X by columns.
void one_column(const SparseMatrix& s, ConstPanel x, Panel y, std::ptrdiff_t first) {
    std::fill_n(y.data + first * y.stride, y.rows, 0.0);
    sparse_column(s, x, y, first);
}

// Columns per pass of the interleaved product.
constexpr std::ptrdiff_t interleaved_width = lane_count;

// Y = S·X over row-interleaved copies (the four values of a row side by side): each stored
// entry of S then updates one 32-byte run of Y instead of four entries a column apart, with the
// same products and sums, in the same order, as four columns taken one at a time.
[[gnu::target_clones("avx2", "default")]] void sparse_interleaved(const SparseMatrix& s,
                                                                  const double* x, double* y) {
    for (SparseIndex j = 0; j < s.outerSize(); ++j) {
        Lanes xj;
        load(xj, x + j * interleaved_width);
        for (SparseMatrix::InnerIterator it(s, j); it; ++it) {
            double* row = y + it.row() * interleaved_width;
            Lanes sum;
            load(sum, row);
            sum += it.value() * xj;
            store(row, sum);
        }
    }
}

// Whether none of the n values is infinite or NaN. A value is not finite when its exponent
// bits are all set; adding 1 to the lowest of them then carries into the sign bit. In integer
// operations only, so that the loop runs in vector registers.
bool all_finite(const double* v, std::ptrdiff_t n) {
    constexpr std::uint64_t exponent = 0x7ffULL << 52;
    constexpr std::uint64_t lowest = 1ULL << 52;
    std::uint64_t carried = 0;
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        carried |= (std::bit_cast<std::uint64_t>(v[i]) & exponent) + lowest;
    }
    return (carried >> 63) == 0;
}

// Whether column `first` of X is finite.
bool column_finite(ConstPanel x, std::ptrdiff_t first) {
    return all_finite(x.data + first * x.stride, x.rows);
}

// Columns [first, first + 4) of X side by side in xs: row r's four values at xs[4·r]. Whether
// all of them are finite.
bool interleave(ConstPanel x, std::ptrdiff_t first, double* xs) {
    constexpr std::ptrdiff_t w = interleaved_width;
    bool finite = true;
    for (std::ptrdiff_t c = 0; c < w; ++c) {
        const double* column = x.data + (first + c) * x.stride;
        for (std::ptrdiff_t r = 0; r < x.rows; ++r) xs[r * w + c] = column[r];
        finite = finite && all_finite(column, x.rows);
    }
    return finite;
}

// Columns [first, first + 4) of Y = S·X through interleaved copies of X and Y: xs has room for
// x.rows·4 values and ys for y.rows·4, neither needing any values on entry.
void sparse_four_columns(const SparseMatrix& s, ConstPanel x, Panel y, std::ptrdiff_t first,
                         double* xs, double* ys) {
    constexpr std::ptrdiff_t w = interleaved_width;
    std::fill_n(ys, y.rows * w, 0.0);
    interleave(x, first, xs);
    sparse_interleaved(s, xs, ys);
    for (std::ptrdiff_t c = 0; c < w; ++c) {
        double* column = y.data + (first + c) * y.stride;
        for (std::ptrdiff_t r = 0; r < y.rows; ++r) column[r] = ys[r * w + c];
    }
}

// Column `first` of Y = S·X by rows: each entry summed from +0 in a register and stored once.
// Two rows at a time, so that two chains of additions overlap.
void rows_one_column(const SparseRows& s, ConstPanel x, Panel y, std::ptrdiff_t first) {
    const std::size_t* starts = s.starts();
    const std::uint32_t* columns = s.columns();
    const double* values = s.values();
    const double* xc = x.data + first * x.stride;
    double* yc = y.data + first * y.stride;
    const std::ptrdiff_t n = s.rows();
    std::ptrdiff_t i = 0;
    for (; i + 2 <= n; i += 2) {
        double s0 = 0.0;
        double s1 = 0.0;
        std::size_t p0 = starts[i];
        const std::size_t e0 = starts[i + 1];
        std::size_t p1 = e0;
        const std::size_t e1 = starts[i + 2];
        for (; p0 < e0 && p1 < e1; ++p0, ++p1) {
            s0 += values[p0] * xc[columns[p0]];
            s1 += values[p1] * xc[columns[p1]];
        }
        for (; p0 < e0; ++p0) s0 += values[p0] * xc[columns[p0]];
        for (; p1 < e1; ++p1) s1 += values[p1] * xc[columns[p1]];
        yc[i] = s0;
        yc[i + 1] = s1;
    }
    for (; i < n; ++i) {
        double sum = 0.0;
        for (std::size_t p = starts[i]; p < starts[i + 1]; ++p) sum += values[p] * xc[columns[p]];
        yc[i] = sum;
    }
}

// Columns [first, first + 4) of Y = S·X by rows, X read from its interleaved copy xs: one
// 32-byte load per stored entry, and the four sums of a row stored once. Two rows at a time,
// so that two chains of additions overlap.
[[gnu::target_clones("avx2", "default")]] void rows_interleaved(const SparseRows& s,
                                                                const double* xs, Panel y,
                                                                std::ptrdiff_t first) {
    constexpr std::ptrdiff_t w = interleaved_width;
    const std::size_t* starts = s.starts();
    const std::uint32_t* columns = s.columns();
    const double* values = s.values();
    double* y0 = y.data + first * y.stride;
    const std::ptrdiff_t n = s.rows();
    const auto add = [&](Lanes& sum, std::size_t p) {
        Lanes xj;
        load(xj, xs + static_cast<std::ptrdiff_t>(columns[p]) * w);
        sum += values[p] * xj;
    };
    std::ptrdiff_t i = 0;
    for (; i + 2 <= n; i += 2) {
        Lanes s0 = {0.0, 0.0, 0.0, 0.0};
        Lanes s1 = {0.0, 0.0, 0.0, 0.0};
        std::size_t p0 = starts[i];
        const std::size_t e0 = starts[i + 1];
        std::size_t p1 = e0;
        const std::size_t e1 = starts[i + 2];
        for (; p0 < e0 && p1 < e1; ++p0, ++p1) {
            add(s0, p0);
            add(s1, p1);
        }
        for (; p0 < e0; ++p0) add(s0, p0);
        for (; p1 < e1; ++p1) add(s1, p1);
        for (std::ptrdiff_t c = 0; c < w; ++c) {
            y0[i + c * y.stride] = s0[c];
            y0[i + 1 + c * y.stride] = s1[c];
        }
    }
    for (; i < n; ++i) {
        Lanes sum = {0.0, 0.0, 0.0, 0.0};
        for (std::size_t p = starts[i]; p < starts[i + 1]; ++p) add(sum, p);
        for (std::ptrdiff_t c = 0; c < w; ++c) y0[i + c * y.stride] = sum[c];
    }
}

}  // namespace

std::optional<SparseRows> SparseRows::of(const SparseMatrix& s) {
    if (static_cast<std::uint64_t>(s.cols()) > std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    SparseRows out;
    out.cols_ = s.cols();
    const auto n = static_cast<std::size_t>(s.rows());
    // Counted per row, then each column's entries appended to their rows in ascending column
    // order, which leaves every row ascending.
    std::vector<std::size_t> next(n + 1, 0);
    for (SparseIndex j = 0; j < s.outerSize(); ++j) {
        for (SparseMatrix::InnerIterator it(s, j); it; ++it) {
            if (it.value() != 0.0) ++next[static_cast<std::size_t>(it.row()) + 1];
        }
    }
    for (std::size_t i = 0; i < n; ++i) next[i + 1] += next[i];
    const std::size_t stored = next[n];
    out.starts_ = next;
    out.columns_ = std::make_unique_for_overwrite<std::uint32_t[]>(stored);
    out.values_ = std::make_unique_for_overwrite<double[]>(stored);
    for (SparseIndex j = 0; j < s.outerSize(); ++j) {
        for (SparseMatrix::InnerIterator it(s, j); it; ++it) {
            if (it.value() == 0.0) continue;
            const std::size_t at = next[static_cast<std::size_t>(it.row())]++;
            out.columns_[at] = static_cast<std::uint32_t>(j);
            out.values_[at] = it.value();
        }
    }
    return out;
}

void sparse_panel_product(SparseOperand s, ConstPanel x, Panel y) {
    std::ptrdiff_t first = 0;
    if (s.rows != nullptr) {
        // Columns with an infinite or NaN entry go by columns: a stored zero times such an
        // entry is NaN, which the rows, without their zeros, would not add.
        if (y.cols >= interleaved_width) {
            // Uninitialised: every pass writes all of xs before reading it.
            const auto xs = std::make_unique_for_overwrite<double[]>(
                static_cast<std::size_t>(x.rows * interleaved_width));
            for (; first + interleaved_width <= y.cols; first += interleaved_width) {
                if (interleave(x, first, xs.get())) {
                    rows_interleaved(*s.rows, xs.get(), y, first);
                } else {
                    for (std::ptrdiff_t c = 0; c < interleaved_width; ++c) {
                        one_column(*s.matrix, x, y, first + c);
                    }
                }
            }
        }
        for (; first < y.cols; ++first) {
            if (column_finite(x, first)) {
                rows_one_column(*s.rows, x, y, first);
            } else {
                one_column(*s.matrix, x, y, first);
            }
        }
        return;
    }
    const SparseMatrix& m = *s.matrix;
    if (y.cols >= interleaved_width) {
        // Uninitialised: every pass writes all of xs before reading it and clears ys.
        const auto xs = std::make_unique_for_overwrite<double[]>(
            static_cast<std::size_t>(x.rows * interleaved_width));
        const auto ys = std::make_unique_for_overwrite<double[]>(
            static_cast<std::size_t>(y.rows * interleaved_width));
        for (; first + interleaved_width <= y.cols; first += interleaved_width) {
            sparse_four_columns(m, x, y, first, xs.get(), ys.get());
        }
    }
    for (; first < y.cols; ++first) one_column(m, x, y, first);
}

DenseMatrix sparse_panel_product(SparseOperand s, const DenseMatrix& x) {
    DenseMatrix out(s.matrix->rows(), x.cols());
    sparse_panel_product(s, const_panel(x), panel(out));
    return out;
}

Vector sparse_vector_product(SparseOperand s, const Vector& x) {
    const ConstPanel column{x.data(), x.size(), 1, x.size()};
    if (s.rows != nullptr && column_finite(column, 0)) {
        // Every entry is written once, so this result is not cleared first. Each path makes
        // its own: with one allocation for both, the compiler clears it for both.
        Vector out(s.rows->rows());
        rows_one_column(*s.rows, column, {out.data(), out.size(), 1, out.size()}, 0);
        return out;
    }
    Vector out(s.matrix->rows());
    one_column(*s.matrix, column, {out.data(), out.size(), 1, out.size()}, 0);
    return out;
}

}  // namespace quillbeam::fem
