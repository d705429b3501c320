#include "fem/src/buckling/panel_products.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <vector>

namespace quillbeam::fem {
namespace {

// Four doubles; on processors without 256-bit registers the compiler runs it as two halves,
// lane for lane the same arithmetic.
using Lanes = double __attribute__((vector_size(32)));
constexpr std::ptrdiff_t lane_count = 4;

// Rows per slice: 16 kB of each column, so that the few columns a slice reuses (a block of 4
// or 8 columns, or 4 columns of a panel) stay in the second-level cache while the rest streams
// past in runs of four pages.
constexpr std::ptrdiff_t slice_rows = 2048;

// The same four doubles at any address of a double. A 256-bit vector is passed by reference:
// by value it would take another calling convention in the clone without such registers.
using UnalignedLanes = double __attribute__((vector_size(32), aligned(alignof(double))));

[[gnu::always_inline]] inline void load(Lanes& v, const double* p) {
    v = *reinterpret_cast<const UnalignedLanes*>(p);
}

[[gnu::always_inline]] inline void store(double* p, const Lanes& v) {
    *reinterpret_cast<UnalignedLanes*>(p) = v;
}

// The partial sums of the I × J entries from column i of A and j of B on, over rows
// [first, last) (a multiple of the lane count), one lane per row residue.
template <int I, int J>
[[gnu::always_inline]] inline void transposed_block(const ConstPanel& a, const ConstPanel& b,
                                                    std::ptrdiff_t i, std::ptrdiff_t j,
                                                    std::ptrdiff_t first, std::ptrdiff_t last,
                                                    double* sums, std::ptrdiff_t q) {
    std::array<const double*, I> as;
    std::array<const double*, J> bs;
    for (int u = 0; u < I; ++u) as[u] = a.data + (i + u) * a.stride;
    for (int v = 0; v < J; ++v) bs[v] = b.data + (j + v) * b.stride;
    Lanes s[I][J];
    for (int u = 0; u < I; ++u) {
        for (int v = 0; v < J; ++v) load(s[u][v], sums + ((i + u) * q + j + v) * lane_count);
    }
    for (std::ptrdiff_t r = first; r < last; r += lane_count) {
        Lanes av[I];
        for (int u = 0; u < I; ++u) load(av[u], as[u] + r);
        for (int v = 0; v < J; ++v) {
            Lanes bv;
            load(bv, bs[v] + r);
            for (int u = 0; u < I; ++u) s[u][v] += av[u] * bv;
        }
    }
    for (int u = 0; u < I; ++u) {
        for (int v = 0; v < J; ++v) store(sums + ((i + u) * q + j + v) * lane_count, s[u][v]);
    }
}

template <int I>
[[gnu::always_inline]] inline void transposed_rows(const ConstPanel& a, const ConstPanel& b,
                                                   std::ptrdiff_t i, std::ptrdiff_t first,
                                                   std::ptrdiff_t last, double* sums) {
    const std::ptrdiff_t q = b.cols;
    std::ptrdiff_t j = 0;
    for (; j + 4 <= q; j += 4) transposed_block<I, 4>(a, b, i, j, first, last, sums, q);
    for (; j < q; ++j) transposed_block<I, 1>(a, b, i, j, first, last, sums, q);
}

[[gnu::target_clones("avx2", "default")]] void transposed_kernel(ConstPanel a, ConstPanel b,
                                                                  Panel c) {
    const std::ptrdiff_t n = a.rows;
    const std::ptrdiff_t p = a.cols;
    const std::ptrdiff_t q = b.cols;
    const std::ptrdiff_t body = n - n % lane_count;
    // The lanes of entry (i, j) at 4·(i·q + j); a heap vector of vector types would not be
    // aligned for them.
    std::vector<double> sums(static_cast<std::size_t>(p * q * lane_count), 0.0);
    for (std::ptrdiff_t first = 0; first < body; first += slice_rows) {
        const std::ptrdiff_t last = std::min(first + slice_rows, body);
        std::ptrdiff_t i = 0;
        // Three columns of A against four of B: twelve running sums and four loads in the
        // sixteen vector registers of AVX2. The blocking leaves every sum's order as it is.
        for (; i + 3 <= p; i += 3) transposed_rows<3>(a, b, i, first, last, sums.data());
        for (; i < p; ++i) transposed_rows<1>(a, b, i, first, last, sums.data());
    }
    for (std::ptrdiff_t i = 0; i < p; ++i) {
        const double* ai = a.data + i * a.stride;
        for (std::ptrdiff_t j = 0; j < q; ++j) {
            const double* bj = b.data + j * b.stride;
            const double* s = sums.data() + (i * q + j) * lane_count;
            double total = (s[0] + s[1]) + (s[2] + s[3]);
            for (std::ptrdiff_t r = body; r < n; ++r) total += ai[r] * bj[r];
            c.data[i + j * c.stride] = total;
        }
    }
}

// Columns j … j + J − 1 of Y over rows [first, last) plus the products of columns i … i + I − 1
// of A with their scaled coefficients, added one column of A after the other.
template <int I, int J>
[[gnu::always_inline]] inline void add_block(const ConstPanel& a, const double* scaled,
                                             std::ptrdiff_t p, Panel& y, std::ptrdiff_t i,
                                             std::ptrdiff_t j, std::ptrdiff_t first,
                                             std::ptrdiff_t last) {
    std::array<const double*, I> as;
    std::array<double*, J> ys;
    for (int u = 0; u < I; ++u) as[u] = a.data + (i + u) * a.stride;
    for (int v = 0; v < J; ++v) ys[v] = y.data + (j + v) * y.stride;
    double k[I][J];
    for (int u = 0; u < I; ++u) {
        for (int v = 0; v < J; ++v) k[u][v] = scaled[(j + v) * p + i + u];
    }
    std::ptrdiff_t r = first;
    for (; r + lane_count <= last; r += lane_count) {
        Lanes av[I];
        for (int u = 0; u < I; ++u) load(av[u], as[u] + r);
        for (int v = 0; v < J; ++v) {
            Lanes s;
            load(s, ys[v] + r);
            for (int u = 0; u < I; ++u) s += k[u][v] * av[u];
            store(ys[v] + r, s);
        }
    }
    for (; r < last; ++r) {
        for (int v = 0; v < J; ++v) {
            double s = ys[v][r];
            for (int u = 0; u < I; ++u) s += k[u][v] * as[u][r];
            ys[v][r] = s;
        }
    }
}

// The products of columns i … i + I − 1 of A added to every column of Y over rows
// [first, last): the slice of A is read once for all columns of Y.
template <int I>
[[gnu::always_inline]] inline void add_rows(const ConstPanel& a, const double* scaled, Panel& y,
                                            std::ptrdiff_t i, std::ptrdiff_t first,
                                            std::ptrdiff_t last) {
    const std::ptrdiff_t p = a.cols;
    const std::ptrdiff_t q = y.cols;
    std::ptrdiff_t j = 0;
    for (; j + 2 <= q; j += 2) add_block<I, 2>(a, scaled, p, y, i, j, first, last);
    for (; j < q; ++j) add_block<I, 1>(a, scaled, p, y, i, j, first, last);
}

[[gnu::target_clones("avx2", "default")]] void add_kernel(double alpha, ConstPanel a,
                                                           ConstPanel c, Panel y) {
    const std::ptrdiff_t p = a.cols;
    const std::ptrdiff_t q = y.cols;
    // α·C column by column, p × q.
    std::vector<double> scaled(static_cast<std::size_t>(p * q));
    for (std::ptrdiff_t j = 0; j < q; ++j) {
        for (std::ptrdiff_t i = 0; i < p; ++i) {
            scaled[static_cast<std::size_t>(j * p + i)] = alpha * c.data[i + j * c.stride];
        }
    }
    // Each entry of Y takes the columns of A in ascending order, whatever the slicing.
    for (std::ptrdiff_t first = 0; first < y.rows; first += slice_rows) {
        const std::ptrdiff_t last = std::min(first + slice_rows, y.rows);
        std::ptrdiff_t i = 0;
        for (; i + 4 <= p; i += 4) add_rows<4>(a, scaled.data(), y, i, first, last);
        for (; i < p; ++i) add_rows<1>(a, scaled.data(), y, i, first, last);
    }
}

template <int Q>
void sparse_columns(const SparseMatrix& s, ConstPanel x, Panel y, std::ptrdiff_t first) {
    for (SparseIndex j = 0; j < s.outerSize(); ++j) {
        double xj[Q];
        for (int c = 0; c < Q; ++c) xj[c] = x.data[j + (first + c) * x.stride];
        for (SparseMatrix::InnerIterator it(s, j); it; ++it) {
            const double v = it.value();
            double* row = y.data + it.row() + first * y.stride;
            for (int c = 0; c < Q; ++c) row[c * y.stride] += v * xj[c];
        }
    }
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

// Columns [first, first + 4) of X side by side in xs: row r's four values at xs[4·r].
void interleave(ConstPanel x, std::ptrdiff_t first, double* xs) {
    constexpr std::ptrdiff_t w = interleaved_width;
    for (std::ptrdiff_t c = 0; c < w; ++c) {
        const double* column = x.data + (first + c) * x.stride;
        for (std::ptrdiff_t r = 0; r < x.rows; ++r) xs[r * w + c] = column[r];
    }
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
    const auto stored = static_cast<std::size_t>(s.nonZeros());
    // Counted per row, then each column's entries appended to their rows in ascending column
    // order, which leaves every row ascending.
    std::vector<std::size_t> next(n + 1, 0);
    for (SparseIndex j = 0; j < s.outerSize(); ++j) {
        for (SparseMatrix::InnerIterator it(s, j); it; ++it) {
            ++next[static_cast<std::size_t>(it.row()) + 1];
        }
    }
    for (std::size_t i = 0; i < n; ++i) next[i + 1] += next[i];
    out.starts_ = next;
    out.columns_ = std::make_unique_for_overwrite<std::uint32_t[]>(stored);
    out.values_ = std::make_unique_for_overwrite<double[]>(stored);
    for (SparseIndex j = 0; j < s.outerSize(); ++j) {
        for (SparseMatrix::InnerIterator it(s, j); it; ++it) {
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
        if (y.cols >= interleaved_width) {
            // Uninitialised: every pass writes all of xs before reading it.
            const auto xs = std::make_unique_for_overwrite<double[]>(
                static_cast<std::size_t>(x.rows * interleaved_width));
            for (; first + interleaved_width <= y.cols; first += interleaved_width) {
                interleave(x, first, xs.get());
                rows_interleaved(*s.rows, xs.get(), y, first);
            }
        }
        for (; first < y.cols; ++first) rows_one_column(*s.rows, x, y, first);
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
    for (std::ptrdiff_t c = first; c < y.cols; ++c) {
        std::fill_n(y.data + c * y.stride, y.rows, 0.0);
    }
    for (; first < y.cols; ++first) sparse_columns<1>(m, x, y, first);
}

DenseMatrix sparse_panel_product(SparseOperand s, const DenseMatrix& x) {
    DenseMatrix out(s.matrix->rows(), x.cols());
    sparse_panel_product(s, const_panel(x), panel(out));
    return out;
}

Vector sparse_vector_product(SparseOperand s, const Vector& x) {
    const ConstPanel column{x.data(), x.size(), 1, x.size()};
    if (s.rows != nullptr) {
        // Every entry is written once, so this result is not cleared first. Each path makes
        // its own: with one allocation for both, the compiler clears it for both.
        Vector out(s.rows->rows());
        rows_one_column(*s.rows, column, {out.data(), out.size(), 1, out.size()}, 0);
        return out;
    }
    Vector out = Vector::Zero(s.matrix->rows());
    sparse_columns<1>(*s.matrix, column, {out.data(), out.size(), 1, out.size()}, 0);
    return out;
}

void panel_transposed_product(ConstPanel a, ConstPanel b, Panel c) {
    if (c.rows == 0 || c.cols == 0) return;
    transposed_kernel(a, b, c);
}

void panel_add_product(double alpha, ConstPanel a, ConstPanel c, Panel y) {
    if (y.rows == 0 || y.cols == 0 || a.cols == 0) return;
    add_kernel(alpha, a, c, y);
}

}  // namespace quillbeam::fem
