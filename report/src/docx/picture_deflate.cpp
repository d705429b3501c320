#include "report/src/docx/picture_deflate.hpp"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "report/src/docx/deflate_format.hpp"

namespace quillbeam::report {

namespace {

constexpr std::size_t block_stream_bytes = std::size_t{1} << 18;  // rows of a block, about
constexpr std::size_t row_slots = 32;  // rows held one after the other, the one before the current among them
constexpr std::size_t min_match = 3;
constexpr std::size_t max_match = 258;
constexpr std::uint32_t match_flag = 0x80000000u;
constexpr std::size_t literal_symbols = 286;
using deflate_format::max_code_bits;
constexpr unsigned max_length_code_bits = 7;

// The length symbols of DEFLATE (257 …) with their extra bits, for every match length.
struct LengthCode {
    std::uint16_t symbol = 0;
    std::uint8_t extra_bits = 0;
    std::uint16_t extra = 0;
};

constexpr std::array<LengthCode, max_match + 1> length_codes = [] {
    using deflate_format::length_base, deflate_format::length_extra_bits;
    std::array<LengthCode, max_match + 1> table{};
    std::size_t k = 0;
    for (std::size_t length = min_match; length <= max_match; ++length) {
        while (k + 1 < 29 && length_base[k + 1] <= length) ++k;
        table[length] = {static_cast<std::uint16_t>(257 + k), length_extra_bits[k],
                         static_cast<std::uint16_t>(length - length_base[k])};
    }
    return table;
}();

// Moffat and Katajainen's in-place minimum-redundancy code: `a` holds `n` ≥ 2 counts in
// ascending order and is left holding the code length of each.
void minimum_redundancy(std::uint32_t* a, std::size_t n) {
    a[0] += a[1];
    std::size_t root = 0, leaf = 2;
    for (std::size_t next = 1; next < n - 1; ++next) {
        if (leaf >= n || a[root] < a[leaf]) {
            a[next] = a[root];
            a[root++] = static_cast<std::uint32_t>(next);
        } else {
            a[next] = a[leaf++];
        }
        if (leaf >= n || (root < next && a[root] < a[leaf])) {
            a[next] += a[root];
            a[root++] = static_cast<std::uint32_t>(next);
        } else {
            a[next] += a[leaf++];
        }
    }
    a[n - 2] = 0;
    for (std::size_t next = n - 2; next-- > 0;) a[next] = a[a[next]] + 1;
    std::size_t available = 1, used = 0, depth = 0;
    std::ptrdiff_t r = static_cast<std::ptrdiff_t>(n) - 2;
    std::ptrdiff_t next = static_cast<std::ptrdiff_t>(n) - 1;
    while (available > 0) {
        while (r >= 0 && a[r] == depth) {
            ++used;
            --r;
        }
        while (available > used) {
            a[next--] = static_cast<std::uint32_t>(depth);
            --available;
        }
        available = 2 * used;
        ++depth;
        used = 0;
    }
}

// Code lengths of at most `limit` bits for the `n` symbols of `counts`; a symbol of count 0
// gets none. The caller sees to two symbols at least having a count.
void code_lengths(const std::uint32_t* counts, std::size_t n, unsigned limit, std::uint8_t* lengths) {
    std::array<std::uint32_t, literal_symbols> order{};  // count << 16 | symbol, ascending
    std::size_t used = 0;
    for (std::size_t s = 0; s < n; ++s) {
        lengths[s] = 0;
        if (counts[s] > 0) order[used++] = std::min(counts[s], 0xffffu) << 16 | static_cast<std::uint32_t>(s);
    }
    // Counts above 65535 are taken as 65535: the codes stay valid and hardly longer.
    std::sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(used));
    std::array<std::uint32_t, literal_symbols> a{};
    for (std::size_t k = 0; k < used; ++k) a[k] = order[k] >> 16;
    minimum_redundancy(a.data(), used);
    std::array<std::uint32_t, literal_symbols + 1> per_length{};
    for (std::size_t k = 0; k < used; ++k) ++per_length[std::min<std::uint32_t>(a[k], limit)];
    // Lengths cut to the limit leave the code over-full: lengthen the longest codes that
    // are shorter than the limit, one at a time, until it is complete again.
    std::uint32_t total = 0;
    for (unsigned bits = 1; bits <= limit; ++bits) total += per_length[bits] << (limit - bits);
    while (total > (1u << limit)) {
        --per_length[limit];
        for (unsigned bits = limit - 1; bits > 0; --bits) {
            if (per_length[bits] != 0) {
                --per_length[bits];
                per_length[bits + 1] += 2;
                break;
            }
        }
        --total;
    }
    std::size_t k = 0;  // the rarest symbols take the longest codes
    for (unsigned bits = limit; bits > 0; --bits)
        for (std::uint32_t c = 0; c < per_length[bits]; ++c) lengths[order[k++] & 0xffffu] = static_cast<std::uint8_t>(bits);
}

// The canonical codes of `lengths`, bit-reversed: DEFLATE writes a code from its first bit
// but packs bits from the lowest.
void canonical_codes(const std::uint8_t* lengths, std::size_t n, std::uint16_t* codes) {
    std::array<std::uint32_t, max_code_bits + 1> count{};
    for (std::size_t s = 0; s < n; ++s) ++count[lengths[s]];
    std::array<std::uint32_t, max_code_bits + 1> next = deflate_format::first_codes(count);
    for (std::size_t s = 0; s < n; ++s)
        if (const unsigned bits = lengths[s]; bits != 0)
            codes[s] = static_cast<std::uint16_t>(deflate_format::reversed_code(next[bits]++, bits));
}

// Bit k set where byte k of the 16 at `a` equals byte k of the 16 at `b`.
std::uint32_t equal_bytes(const std::uint8_t* a, const std::uint8_t* b) {
#if defined(__SSE2__)
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
    return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y)));
#else
    std::uint32_t mask = 0;
    for (unsigned k = 0; k < 16; ++k) mask |= std::uint32_t{a[k] == b[k]} << k;
    return mask;
#endif
}

// How many of the `limit` bytes at `at` equal those `back` bytes before them; `at` may be
// read 16 bytes past `limit`.
std::size_t run_length(const std::uint8_t* at, std::size_t back, std::size_t limit) {
    for (std::size_t k = 0; k < limit; k += 16) {
        const std::uint32_t differ = ~equal_bytes(at + k, at + k - back) & 0xffffu;
        if (differ != 0) return std::min(limit, k + static_cast<std::size_t>(std::countr_zero(differ)));
    }
    return limit;
}

using deflate_format::distance_base, deflate_format::distance_extra_bits;
constexpr std::size_t max_distance = 32768;
constexpr std::size_t distance_symbols = 30;

std::size_t distance_code(std::size_t distance) {
    std::size_t code = 0;
    while (code + 1 < distance_symbols && distance_base[code + 1] <= distance) ++code;
    return code;
}

}  // namespace

void PictureDeflater::start(std::size_t row_bytes, std::size_t pixel_bytes) {
    row_bytes_ = row_bytes;
    line_ = 1 + row_bytes;
    pixel_bytes_ = std::clamp<std::size_t>(pixel_bytes, 1, 4);
    rows_.assign(row_slots * line_ + 16, 0);
    current_ = line_;
    distance_count_ = 0;
    for (const std::size_t d : {pixel_bytes_, line_ - pixel_bytes_, line_, line_ + pixel_bytes_})
        if (d >= 1 && d <= max_distance && std::find(distances_, distances_ + distance_count_, d) == distances_ + distance_count_)
            distances_[distance_count_++] = d;
    for (std::size_t k = 0; k < distance_count_; ++k) distance_codes_[k] = distance_code(distances_[k]);
    stream_bytes_ = 0;
    // A block ends after the row that brings it to `block_stream_bytes`, and a row takes at
    // most a token a byte.
    tokens_.resize(block_stream_bytes + line_);
    start_block();
    adler_ = 1;
    bits_ = 0;
    bit_count_ = 0;
    out_size_ = 0;
    std::uint8_t* header = room(2);
    header[0] = 0x78;  // deflate, 32 KiB window
    header[1] = 0x01;  // the fastest level, no dictionary; the pair is a multiple of 31
    out_size_ = 2;
}

void PictureDeflater::trim() {
    constexpr std::size_t largest_kept = std::size_t{4} << 20;  // bytes of stream: a report figure needs one or two
    if (out_capacity_ > largest_kept) {
        out_ = PageBuffer();
        out_capacity_ = out_size_ = 0;
    }
    if (tokens_.capacity() > 2 * (block_stream_bytes + line_)) std::vector<std::uint32_t>().swap(tokens_);
}

std::uint8_t* PictureDeflater::room(std::size_t bytes) {
    if (out_size_ + bytes > out_capacity_) {
        // From one huge page on: a report picture's stream mostly fits in it.
        const std::size_t capacity = std::max(2 * out_capacity_, std::max<std::size_t>(out_size_ + bytes, std::size_t{2} << 20));
        PageBuffer grown(capacity);
        if (out_size_ > 0) std::memcpy(grown.data(), out_.data(), out_size_);
        out_ = std::move(grown);
        out_capacity_ = capacity;
    }
    return out_.data() + out_size_;
}

void PictureDeflater::literals(const std::uint8_t* bytes, std::size_t count) {
    std::uint32_t* token = tokens_.data() + token_count_;
    std::size_t k = 0;
    for (; k + 2 <= count; k += 2) {
        token[k] = bytes[k];
        token[k + 1] = bytes[k + 1];
        ++byte_counts_[0][bytes[k]];
        ++byte_counts_[1][bytes[k + 1]];
    }
    if (k < count) {
        token[k] = bytes[k];
        ++byte_counts_[0][bytes[k]];
    }
    token_count_ += count;
}

void PictureDeflater::match(std::size_t length, std::size_t distance_index) {
    tokens_[token_count_++] = match_flag | static_cast<std::uint32_t>(distance_index << 9 | length);
    ++literal_counts_[length_codes[length].symbol];
    ++distance_counts_[distance_codes_[distance_index]];
}

void PictureDeflater::emit_run(std::size_t run, std::size_t distance_index) {
    while (run > 0) {
        std::size_t length = std::min(run, max_match);
        if (run - length > 0 && run - length < min_match) length = run - min_match;
        match(length, distance_index);
        run -= length;
    }
}

void PictureDeflater::add_written_row() {
    std::uint8_t* current = rows_.data() + current_;
    current[0] = 0;  // filter type none
    adler_ = libdeflate_adler32(adler_, current, line_);
    tokenise();
    end_row();
}

void PictureDeflater::add_repeated_row() {
    const std::size_t* row_back = std::find(distances_, distances_ + distance_count_, line_);
    if (stream_bytes_ == 0 || row_back == distances_ + distance_count_) {
        // Before the first row, or a row wider than the window: the row is matched as any.
        std::memcpy(row_to_write(), rows_.data() + current_ - line_ + 1, row_bytes_);
        add_written_row();
        return;
    }
    adler_ = libdeflate_adler32(adler_, rows_.data() + current_ - line_, line_);
    emit_run(line_, static_cast<std::size_t>(row_back - distances_));
    count_row();
}

void PictureDeflater::end_row() {
    // The next row goes after this one; when the rows held are full, this one goes first.
    if (current_ + 2 * line_ + 16 > rows_.size()) {
        std::memcpy(rows_.data(), rows_.data() + current_, line_);
        current_ = line_;
    } else {
        current_ += line_;
    }
    count_row();
}

void PictureDeflater::count_row() {
    stream_bytes_ += line_;
    block_bytes_ += line_;
    if (block_bytes_ >= block_stream_bytes) write_block(false);
}

void PictureDeflater::tokenise() {
    const std::uint8_t* current = rows_.data() + current_;
    // Of 16 bytes compared at once, the first 14 tell whether a match of 3 starts there.
    constexpr std::size_t window = 14;
    for (std::size_t i = 0; i < line_;) {
        const std::size_t remaining = line_ - i;
        std::uint32_t starts = 0;
        std::uint32_t usable = 0;  // the distances that reach into the two rows held
        for (std::size_t k = 0; k < distance_count_; ++k) {
            const std::size_t d = distances_[k];
            if (stream_bytes_ + i < d || line_ + i < d) continue;
            usable |= 1u << k;
            const std::uint32_t equal = equal_bytes(current + i, current + i - d);
            starts |= equal & equal >> 1 & equal >> 2;
        }
        starts &= (1u << window) - 1;
        // Near the end of the row, only where 3 bytes of the row follow.
        if (remaining < 16) starts &= remaining >= min_match ? (1u << (remaining + 1 - min_match)) - 1 : 0u;
        if (starts == 0) {
            const std::size_t n = std::min(window, remaining);
            literals(current + i, n);
            i += n;
            continue;
        }
        const auto before = static_cast<std::size_t>(std::countr_zero(starts));
        literals(current + i, before);
        i += before;
        const std::size_t limit = std::min(line_ - i, max_match);
        std::size_t best = 0, best_length = 0;
        for (std::size_t k = 0; k < distance_count_ && best_length < limit; ++k) {
            if ((usable >> k & 1u) == 0) continue;
            const std::size_t length = run_length(current + i, distances_[k], limit);
            if (length > best_length) {
                best_length = length;
                best = k;
            }
        }
        match(best_length, best);
        i += best_length;
    }
}

void PictureDeflater::write_block(bool last) {
    std::uint32_t* counts = literal_counts_;
    for (std::size_t b = 0; b < 256; ++b) counts[b] += byte_counts_[0][b] + byte_counts_[1][b];
    counts[256] = 1;  // the end of the block
    const auto used = [](const std::uint32_t* c, std::size_t n) {
        return std::count_if(c, c + n, [](std::uint32_t v) { return v > 0; });
    };
    if (used(counts, literal_symbols) < 2) counts[0] = 1;
    std::array<std::uint8_t, literal_symbols> literal_lengths{};
    code_lengths(counts, literal_symbols, max_code_bits, literal_lengths.data());
    std::size_t literal_count = literal_symbols;
    while (literal_count > 257 && literal_lengths[literal_count - 1] == 0) --literal_count;

    // A code needs two symbols at least to be complete.
    while (used(distance_counts_, distance_symbols) < 2) ++distance_counts_[distance_counts_[0] == 0 ? 0 : 1];
    std::array<std::uint8_t, distance_symbols> distance_lengths{};
    code_lengths(distance_counts_, distance_symbols, max_code_bits, distance_lengths.data());
    std::size_t distance_count = distance_symbols;
    while (distance_count > 1 && distance_lengths[distance_count - 1] == 0) --distance_count;

    // The code lengths of both codes in one sequence, run-length coded.
    std::array<std::uint8_t, literal_symbols + distance_symbols> sequence{};
    std::copy_n(literal_lengths.begin(), literal_count, sequence.begin());
    std::copy_n(distance_lengths.begin(), distance_count, sequence.begin() + static_cast<std::ptrdiff_t>(literal_count));
    const std::size_t sequence_size = literal_count + distance_count;
    struct LengthSymbol {
        std::uint8_t symbol, extra;
    };
    std::array<LengthSymbol, literal_symbols + distance_symbols> coded{};
    std::size_t coded_size = 0;
    std::array<std::uint32_t, 19> length_counts{};
    const auto put = [&](std::uint8_t symbol, std::uint8_t extra) {
        coded[coded_size++] = {symbol, extra};
        ++length_counts[symbol];
    };
    for (std::size_t i = 0; i < sequence_size;) {
        const std::uint8_t value = sequence[i];
        std::size_t run = 1;
        while (i + run < sequence_size && sequence[i + run] == value) ++run;
        i += run;
        if (value == 0) {
            for (; run >= 11;) {
                const std::size_t r = std::min<std::size_t>(run, 138);
                put(18, static_cast<std::uint8_t>(r - 11));
                run -= r;
            }
            if (run >= 3) {
                put(17, static_cast<std::uint8_t>(run - 3));
                run = 0;
            }
        } else {
            put(value, 0);
            --run;
            for (; run >= 3;) {
                const std::size_t r = std::min<std::size_t>(run, 6);
                put(16, static_cast<std::uint8_t>(r - 3));
                run -= r;
            }
        }
        for (; run > 0; --run) put(value, 0);
    }
    if (used(length_counts.data(), 19) < 2) length_counts[length_counts[0] == 0 ? 0 : 1] += 1;
    std::array<std::uint8_t, 19> length_lengths{};
    code_lengths(length_counts.data(), 19, max_length_code_bits, length_lengths.data());
    constexpr const auto& length_order = deflate_format::code_length_order;
    std::size_t length_code_count = 19;
    while (length_code_count > 4 && length_lengths[length_order[length_code_count - 1]] == 0) --length_code_count;

    std::array<std::uint16_t, literal_symbols> literal_codes{};
    std::array<std::uint16_t, distance_symbols> distance_codes{};
    std::array<std::uint16_t, 19> length_code_codes{};
    canonical_codes(literal_lengths.data(), literal_symbols, literal_codes.data());
    canonical_codes(distance_lengths.data(), distance_symbols, distance_codes.data());
    canonical_codes(length_lengths.data(), 19, length_code_codes.data());
    // Each distance's code and extra bits, as one value.
    std::uint32_t distance_value[4] = {}, distance_bits[4] = {};
    for (std::size_t k = 0; k < distance_count_; ++k) {
        const std::size_t code = distance_codes_[k];
        distance_value[k] = distance_codes[code] | static_cast<std::uint32_t>(distances_[k] - distance_base[code])
                                                       << distance_lengths[code];
        distance_bits[k] = distance_lengths[code] + distance_extra_bits[code];
    }

    // At most 48 bits a token, and a few hundred bytes of header; each write puts 8 bytes.
    std::uint8_t* out = room(8 * token_count_ + 1024);
    std::size_t at = 0;
    std::uint64_t bits = bits_;
    unsigned count = bit_count_;
    // Up to 32 bits after the fewer than 8 not yet whole bytes: the whole bytes are written
    // (as the low bytes of a little-endian word, of which the rest is written over later).
    const auto bits_out = [&](std::uint32_t value, unsigned n) {
        bits |= std::uint64_t{value} << count;
        count += n;
        std::uint64_t le = bits;
        if constexpr (std::endian::native == std::endian::big) le = std::byteswap(le);
        std::memcpy(out + at, &le, 8);
        const unsigned whole = count >> 3;
        at += whole;
        bits >>= 8 * whole;
        count &= 7u;
    };
    bits_out(last ? 1u : 0u, 1);
    bits_out(2, 2);  // dynamic Huffman codes
    bits_out(static_cast<std::uint32_t>(literal_count - 257), 5);
    bits_out(static_cast<std::uint32_t>(distance_count - 1), 5);
    bits_out(static_cast<std::uint32_t>(length_code_count - 4), 4);
    for (std::size_t k = 0; k < length_code_count; ++k) bits_out(length_lengths[length_order[k]], 3);
    static constexpr std::uint8_t repeat_bits[19] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 7};
    for (std::size_t k = 0; k < coded_size; ++k) {
        const LengthSymbol c = coded[k];
        bits_out(length_code_codes[c.symbol], length_lengths[c.symbol]);
        if (repeat_bits[c.symbol] != 0) bits_out(c.extra, repeat_bits[c.symbol]);
    }
    const std::uint32_t* tokens = tokens_.data();
    for (std::size_t t = 0; t < token_count_; ++t) {
        const std::uint32_t token = tokens[t];
        if ((token & match_flag) == 0) {
            // Two literals in a row (a drawing's edges are runs of them) go out as one write of
            // at most 30 bits.
            const std::uint32_t next = t + 1 < token_count_ ? tokens[t + 1] : match_flag;
            if ((next & match_flag) == 0) {
                const unsigned first_bits = literal_lengths[token];
                bits_out(literal_codes[token] | std::uint32_t{literal_codes[next]} << first_bits,
                         first_bits + literal_lengths[next]);
                ++t;
                continue;
            }
            bits_out(literal_codes[token], literal_lengths[token]);
            continue;
        }
        const LengthCode& length = length_codes[token & 0x1ffu];
        const unsigned code_bits = literal_lengths[length.symbol];
        bits_out(literal_codes[length.symbol] | std::uint32_t{length.extra} << code_bits, code_bits + length.extra_bits);
        const std::size_t k = (token & ~match_flag) >> 9;
        bits_out(distance_value[k], distance_bits[k]);
    }
    bits_out(literal_codes[256], literal_lengths[256]);
    if (last) {
        while (count > 0) {
            out[at++] = static_cast<std::uint8_t>(bits);
            bits >>= 8;
            count = count > 8 ? count - 8 : 0;
        }
    }
    out_size_ += at;
    bits_ = bits;
    bit_count_ = count;
    start_block();
}

void PictureDeflater::start_block() {
    token_count_ = 0;
    std::fill(std::begin(literal_counts_), std::end(literal_counts_), 0u);
    std::fill(&byte_counts_[0][0], &byte_counts_[0][0] + 2 * 256, 0u);
    std::fill(std::begin(distance_counts_), std::end(distance_counts_), 0u);
    block_bytes_ = 0;
}

std::span<const std::uint8_t> PictureDeflater::finish() {
    write_block(true);
    std::uint8_t* tail = room(4);
    for (const int shift : {24, 16, 8, 0}) *tail++ = static_cast<std::uint8_t>(adler_ >> shift);
    out_size_ += 4;
    return {out_.data(), out_size_};
}

}  // namespace quillbeam::report
