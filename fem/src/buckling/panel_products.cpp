#include "fem/src/buckling/panel_products.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include <immintrin.h>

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

// C = Aᵀ·B from the lane sums of the rows up to the last whole group of four (entry (i, j) at
// 4·(i·width + j)): the four lanes as (s0 + s1) + (s2 + s3), then the rows left over.
void transposed_totals(const ConstPanel& a, const ConstPanel& b, Panel c, const double* sums,
                       std::ptrdiff_t width) {
    const std::ptrdiff_t n = a.rows;
    const std::ptrdiff_t body = n - n % lane_count;
    for (std::ptrdiff_t i = 0; i < a.cols; ++i) {
        const double* ai = a.data + i * a.stride;
        for (std::ptrdiff_t j = 0; j < b.cols; ++j) {
            const double* bj = b.data + j * b.stride;
            const double* s = sums + (i * width + j) * lane_count;
            double total = (s[0] + s[1]) + (s[2] + s[3]);
            for (std::ptrdiff_t r = body; r < n; ++r) total += ai[r] * bj[r];
            c.data[i + j * c.stride] = total;
        }
    }
}

// α·C column by column, p × q.
std::vector<double> scaled_coefficients(double alpha, const ConstPanel& c, std::ptrdiff_t p,
                                        std::ptrdiff_t q) {
    std::vector<double> scaled(static_cast<std::size_t>(p * q));
    for (std::ptrdiff_t j = 0; j < q; ++j) {
        for (std::ptrdiff_t i = 0; i < p; ++i) {
            scaled[static_cast<std::size_t>(j * p + i)] = alpha * c.data[i + j * c.stride];
        }
    }
    return scaled;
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
    transposed_totals(a, b, c, sums.data(), q);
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
    const std::vector<double> scaled = scaled_coefficients(alpha, c, p, q);
    // Each entry of Y takes the columns of A in ascending order, whatever the slicing.
    for (std::ptrdiff_t first = 0; first < y.rows; first += slice_rows) {
        const std::ptrdiff_t last = std::min(first + slice_rows, y.rows);
        std::ptrdiff_t i = 0;
        for (; i + 4 <= p; i += 4) add_rows<4>(a, scaled.data(), y, i, first, last);
        for (; i < p; ++i) add_rows<1>(a, scaled.data(), y, i, first, last);
    }
}

// The same kernels on 512-bit registers, where the processor has them. Each register of the
// transposed kernel holds the four lanes of two entries side by side, (i, j) and (i, j + 1),
// so every lane is the same running sum as above; the add kernel's rows are independent, so
// its registers hold eight consecutive rows. Thirty-two registers allow larger blocks, and a
// 512-bit product or sum is the same arithmetic per lane as a 256-bit one.
#pragma GCC push_options
#pragma GCC target("avx512f")
// Fused multiply–adds would change the bits: never form them, whatever the language mode.
#pragma GCC optimize("fp-contract=off")

// Rows per slice of the wide kernels.
constexpr std::ptrdiff_t wide_slice_rows = 2048;

// How far ahead in a column of A the wide kernels ask for its rows, in bytes: the columns of a
// block are streamed from memory side by side, more streams than the processor's own
// prefetching keeps ahead of.
constexpr std::uintptr_t prefetch_bytes = 2048;

// A hint only, which never faults: the address may lie past the end of the column, so it is
// formed as a number, not as a pointer into the column.
[[gnu::always_inline]] inline void prefetch_ahead(const double* p) {
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(p) +
                                                     prefetch_bytes));
}

// f.operator()<I>(i) over columns [0, p) in blocks of `Block` columns, the rest as one block.
template <int Block, typename F>
[[gnu::always_inline]] inline void column_blocks(std::ptrdiff_t p, F&& f) {
    std::ptrdiff_t i = 0;
    for (; i + Block <= p; i += Block) f.template operator()<Block>(i);
    if constexpr (Block > 1) {
        if (i < p) {
            column_blocks<Block - 1>(p - i, [&]<int I>(std::ptrdiff_t at) {
                f.template operator()<I>(i + at);
            });
        }
    }
}

// Columns j, j + 1 of B over rows [first, last) of the slice, four rows of each in turn:
// packed[8·g … 8·g + 7] = B(first + 4g … + 3, j), B(first + 4g … + 3, j + 1); a missing
// column j + 1 reads as zeros.
[[gnu::always_inline]] inline void pack_pair(const ConstPanel& b, std::ptrdiff_t j,
                                             std::ptrdiff_t first, std::ptrdiff_t last,
                                             double* packed) {
    const double* b0 = b.data + j * b.stride;
    const double* b1 = j + 1 < b.cols ? b.data + (j + 1) * b.stride : nullptr;
    for (std::ptrdiff_t r = first; r < last; r += lane_count, packed += 2 * lane_count) {
        const __m256d low = _mm256_loadu_pd(b0 + r);
        const __m256d high = b1 != nullptr ? _mm256_loadu_pd(b1 + r) : _mm256_setzero_pd();
        _mm512_storeu_pd(packed, __builtin_shufflevector(low, high, 0, 1, 2, 3, 4, 5, 6, 7));
    }
}

// The I × 2·P entries from column i of A and pair jp of the packed B on, over the slice.
// sums holds entry (i, j) at 4·(i·q2 + j), q2 = q rounded up to even.
template <int I, int P>
[[gnu::always_inline]] inline void wide_transposed_block(const ConstPanel& a, const double* packed,
                                                         std::ptrdiff_t pair_stride,
                                                         std::ptrdiff_t i, std::ptrdiff_t jp,
                                                         std::ptrdiff_t first, std::ptrdiff_t last,
                                                         double* sums, std::ptrdiff_t q2) {
    const double* as[I];
    const double* bs[P];
    for (int u = 0; u < I; ++u) as[u] = a.data + (i + u) * a.stride + first;
    for (int v = 0; v < P; ++v) bs[v] = packed + (jp + v) * pair_stride;
    __m512d s[I][P];
    for (int u = 0; u < I; ++u) {
        for (int v = 0; v < P; ++v) {
            s[u][v] = _mm512_loadu_pd(sums + ((i + u) * q2 + 2 * (jp + v)) * lane_count);
        }
    }
    const auto step = [&](std::ptrdiff_t g) [[gnu::always_inline]] {
        __m512d av[I];
        for (int u = 0; u < I; ++u) {
            av[u] = (__m512d)__builtin_ia32_broadcastf64x4_512(
                (__v4df)_mm256_loadu_pd(as[u] + g * lane_count), (__v8df)_mm512_setzero_pd(),
                static_cast<__mmask8>(0xff));
        }
        for (int v = 0; v < P; ++v) {
            const __m512d bv = _mm512_loadu_pd(bs[v] + g * 2 * lane_count);
            for (int u = 0; u < I; ++u) s[u][v] = _mm512_add_pd(s[u][v], _mm512_mul_pd(av[u], bv));
        }
    };
    const std::ptrdiff_t groups = (last - first) / lane_count;
    std::ptrdiff_t g = 0;
    // Two groups are one cache line of each column of A: fetched ahead once per line.
    for (; g + 2 <= groups; g += 2) {
        for (int u = 0; u < I; ++u) prefetch_ahead(as[u] + g * lane_count);
        step(g);
        step(g + 1);
    }
    if (g < groups) step(g);
    for (int u = 0; u < I; ++u) {
        for (int v = 0; v < P; ++v) {
            _mm512_storeu_pd(sums + ((i + u) * q2 + 2 * (jp + v)) * lane_count, s[u][v]);
        }
    }
}

template <int P>
[[gnu::always_inline]] inline void wide_transposed_pairs(const ConstPanel& a, const double* packed,
                                                         std::ptrdiff_t pair_stride,
                                                         std::ptrdiff_t jp, std::ptrdiff_t first,
                                                         std::ptrdiff_t last, double* sums,
                                                         std::ptrdiff_t q2) {
    // Accumulators, broadcast columns of A and pairs of B within the 32 registers.
    constexpr int block = P >= 4 ? 5 : 6;
    column_blocks<block>(a.cols, [&]<int I>(std::ptrdiff_t i) {
        wide_transposed_block<I, P>(a, packed, pair_stride, i, jp, first, last, sums, q2);
    });
}

// C = Aᵀ·B for A the columns of the panels side by side: each slice of B is packed once for
// all of them.
void wide_transposed_kernel(std::span<const ConstPanel> panels, ConstPanel b, Panel c) {
    const std::ptrdiff_t body = b.rows - b.rows % lane_count;
    const std::ptrdiff_t pairs = (b.cols + 1) / 2;
    const std::ptrdiff_t q2 = 2 * pairs;
    std::vector<double> sums(static_cast<std::size_t>(c.rows * q2 * lane_count), 0.0);
    const std::ptrdiff_t pair_stride = 2 * wide_slice_rows;
    // Uninitialised: each slice packs all it reads.
    const auto packed =
        std::make_unique_for_overwrite<double[]>(static_cast<std::size_t>(pairs * pair_stride));
    for (std::ptrdiff_t first = 0; first < body; first += wide_slice_rows) {
        const std::ptrdiff_t last = std::min(first + wide_slice_rows, body);
        for (std::ptrdiff_t jp = 0; jp < pairs; ++jp) {
            pack_pair(b, 2 * jp, first, last, packed.get() + jp * pair_stride);
        }
        std::ptrdiff_t at = 0;
        for (const ConstPanel& a : panels) {
            double* own = sums.data() + at * q2 * lane_count;
            std::ptrdiff_t jp = 0;
            for (; jp + 4 <= pairs; jp += 4) {
                wide_transposed_pairs<4>(a, packed.get(), pair_stride, jp, first, last, own, q2);
            }
            for (; jp + 2 <= pairs; jp += 2) {
                wide_transposed_pairs<2>(a, packed.get(), pair_stride, jp, first, last, own, q2);
            }
            for (; jp < pairs; ++jp) {
                wide_transposed_pairs<1>(a, packed.get(), pair_stride, jp, first, last, own, q2);
            }
            at += a.cols;
        }
    }
    std::ptrdiff_t at = 0;
    for (const ConstPanel& a : panels) {
        transposed_totals(a, b, {c.data + at, a.cols, c.cols, c.stride},
                          sums.data() + at * q2 * lane_count, q2);
        at += a.cols;
    }
}

constexpr std::ptrdiff_t wide_lanes = 8;

// Columns j … j + J − 1 of Y over rows [first, last) plus the products of columns i … i + I − 1
// of A with their scaled coefficients, one column of A after the other; the last rows of the
// slice through masks.
template <int I, int J>
[[gnu::always_inline]] inline void wide_add_block(const ConstPanel& a, const double* scaled,
                                                  std::ptrdiff_t p, Panel& y, std::ptrdiff_t i,
                                                  std::ptrdiff_t j, std::ptrdiff_t first,
                                                  std::ptrdiff_t last) {
    const double* as[I];
    double* ys[J];
    for (int u = 0; u < I; ++u) as[u] = a.data + (i + u) * a.stride;
    for (int v = 0; v < J; ++v) ys[v] = y.data + (j + v) * y.stride;
    __m512d k[I][J];
    for (int u = 0; u < I; ++u) {
        for (int v = 0; v < J; ++v) k[u][v] = _mm512_set1_pd(scaled[(j + v) * p + i + u]);
    }
    std::ptrdiff_t r = first;
    for (; r + wide_lanes <= last; r += wide_lanes) {
        __m512d av[I];
        for (int u = 0; u < I; ++u) prefetch_ahead(as[u] + r);
        for (int u = 0; u < I; ++u) av[u] = _mm512_loadu_pd(as[u] + r);
        for (int v = 0; v < J; ++v) {
            __m512d s = _mm512_loadu_pd(ys[v] + r);
            for (int u = 0; u < I; ++u) s = _mm512_add_pd(s, _mm512_mul_pd(k[u][v], av[u]));
            _mm512_storeu_pd(ys[v] + r, s);
        }
    }
    if (r < last) {
        const auto mask = static_cast<__mmask8>((1u << (last - r)) - 1u);
        __m512d av[I];
        for (int u = 0; u < I; ++u) av[u] = _mm512_maskz_loadu_pd(mask, as[u] + r);
        for (int v = 0; v < J; ++v) {
            __m512d s = _mm512_maskz_loadu_pd(mask, ys[v] + r);
            for (int u = 0; u < I; ++u) s = _mm512_add_pd(s, _mm512_mul_pd(k[u][v], av[u]));
            _mm512_mask_storeu_pd(ys[v] + r, mask, s);
        }
    }
}

// Y += α·A·C for A the columns of the panels side by side: each slice of Y takes them all, in
// their order, while it stays in the cache.
void wide_add_kernel(double alpha, std::span<const ConstPanel> panels, ConstPanel c, Panel y) {
    const std::ptrdiff_t p = c.rows;
    const std::ptrdiff_t q = y.cols;
    const std::vector<double> scaled = scaled_coefficients(alpha, c, p, q);
    for (std::ptrdiff_t first = 0; first < y.rows; first += wide_slice_rows) {
        const std::ptrdiff_t last = std::min(first + wide_slice_rows, y.rows);
        std::ptrdiff_t at = 0;
        for (const ConstPanel& a : panels) {
            // The slice of a block of A is read once for all columns of Y.
            column_blocks<4>(a.cols, [&]<int I>(std::ptrdiff_t i) {
                column_blocks<4>(q, [&]<int J>(std::ptrdiff_t j) {
                    wide_add_block<I, J>(a, scaled.data() + at, p, y, i, j, first, last);
                });
            });
            at += a.cols;
        }
    }
}

#pragma GCC pop_options

// Whether the processor and the system support the 512-bit registers of the wide kernels.
bool has_wide_registers() {
    static const bool wide = __builtin_cpu_supports("avx512f");
    return wide;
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

namespace {

// Column `first` of Y = S·X by columns.
void one_column(const SparseMatrix& s, ConstPanel x, Panel y, std::ptrdiff_t first) {
    std::fill_n(y.data + first * y.stride, y.rows, 0.0);
    sparse_columns<1>(s, x, y, first);
}

}  // namespace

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
    if (s.rows != nullptr && column_finite(column, 0)) {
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

void panels_transposed_product(std::span<const ConstPanel> a, ConstPanel b, Panel c) {
    if (c.rows == 0 || c.cols == 0) return;
    if (has_wide_registers()) {
        wide_transposed_kernel(a, b, c);
        return;
    }
    std::ptrdiff_t at = 0;
    for (const ConstPanel& panel : a) {
        if (panel.cols > 0) transposed_kernel(panel, b, {c.data + at, panel.cols, c.cols, c.stride});
        at += panel.cols;
    }
}

void panels_add_product(double alpha, std::span<const ConstPanel> a, ConstPanel c, Panel y) {
    if (y.rows == 0 || y.cols == 0 || c.rows == 0) return;
    if (has_wide_registers()) {
        wide_add_kernel(alpha, a, c, y);
        return;
    }
    std::ptrdiff_t at = 0;
    for (const ConstPanel& panel : a) {
        if (panel.cols > 0) add_kernel(alpha, panel, {c.data + at, panel.cols, c.cols, c.stride}, y);
        at += panel.cols;
    }
}

void panel_transposed_product(ConstPanel a, ConstPanel b, Panel c) {
    panels_transposed_product({&a, 1}, b, c);
}

void panel_add_product(double alpha, ConstPanel a, ConstPanel c, Panel y) {
    panels_add_product(alpha, {&a, 1}, c, y);
}

}  // namespace quillbeam::fem
