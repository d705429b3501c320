#include "fem/src/buckling/panel_products.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <immintrin.h>

#include "fem/src/solvers/lanes.hpp"

namespace quillbeam::fem {
namespace {

using namespace lanes;

// Rows per slice: 16 kB of each column, so that the few columns a slice reuses (a block of 4
// or 8 columns, or 4 columns of a panel) stay in the second-level cache while the rest streams
// past in runs of four pages.
constexpr std::ptrdiff_t slice_rows = 2048;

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

}  // namespace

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
