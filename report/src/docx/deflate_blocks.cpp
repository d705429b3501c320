#include "report/src/docx/deflate_blocks.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

#include "report/src/docx/deflate_format.hpp"

namespace quillbeam::report {

namespace {

using deflate_format::max_code_bits;
constexpr unsigned table_bits = 9;  // codes up to this long are looked up, longer ones read bit by bit
constexpr std::size_t literal_symbols = 288;
constexpr std::size_t distance_symbols = 32;

// The stream's bits, the lowest of each byte first; bits past its end read as zeros. At least
// 56 bits are at hand after each `refill`: a length's code and extra bits and its distance's
// together take at most 48.
class Bits {
public:
    explicit Bits(std::span<const std::uint8_t> stream) : data_(stream.data()), size_(stream.size()) {}

    void refill() {
        std::uint64_t word = 0;
        if (next_ + 8 <= size_) {
            std::memcpy(&word, data_ + next_, 8);
            if constexpr (std::endian::native == std::endian::big) word = std::byteswap(word);
        } else {
            for (std::size_t k = 0; next_ + k < size_ && k < 8; ++k) word |= std::uint64_t{data_[next_ + k]} << (8 * k);
        }
        bits_ |= word << held_;
        next_ += (63 - held_) >> 3;
        held_ |= 56;
    }
    // The next `n` ≤ 56 bits after a refill, without passing them.
    std::uint64_t peek(unsigned n) const { return bits_ & ((std::uint64_t{1} << n) - 1); }
    std::uint64_t held() const { return bits_; }
    void skip(unsigned n) {
        bits_ >>= n;
        held_ -= n;
    }
    std::uint32_t take(unsigned n) {
        refill();
        const auto value = static_cast<std::uint32_t>(peek(n));
        skip(n);
        return value;
    }
    // Passes `bytes` whole bytes, from a byte boundary.
    void skip_bytes(std::size_t bytes) {
        next_ = std::min(at() / 8 + bytes, size_ + 1);  // one past the end is overrun enough
        bits_ = 0;
        held_ = 0;
    }
    std::size_t at() const { return next_ * 8 - held_; }
    // Whether the walk has read beyond the stream. Past its end only zeros are read, and the
    // walk stops within a few bytes of it: a block's symbols are passed while `within` holds.
    bool overrun() const { return at() > 8 * size_; }
    bool within() const { return next_ <= size_ + 8; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t next_ = 0;  // the first byte not yet in `bits_`, or only partly
    std::uint64_t bits_ = 0;
    unsigned held_ = 0;  // bits of `bits_` that are the stream's next
};

// What a symbol stands for when it is passed over.
enum Kind : std::uint32_t { literal = 0, length = 1, end_of_block = 2, invalid = 3 };
// A code's role: the extra bits and the kind of each of its symbols.
enum class Role { literals, distances, lengths_of_lengths };

using deflate_format::distance_extra_bits, deflate_format::length_extra_bits;

std::pair<Kind, unsigned> meaning(Role role, std::size_t symbol) {
    switch (role) {
        case Role::literals:
            if (symbol < 256) return {literal, 0};
            if (symbol == 256) return {end_of_block, 0};
            if (symbol < 286) return {length, length_extra_bits[symbol - 257]};
            return {invalid, 0};
        case Role::distances:
            if (symbol < 30) return {literal, distance_extra_bits[symbol]};
            return {invalid, 0};
        case Role::lengths_of_lengths: return {literal, 0};
    }
    return {invalid, 0};
}

// An entry: the bits a symbol takes with its extra bits (0 … 28), its kind and the symbol.
constexpr std::uint32_t entry(std::uint32_t bits, Kind kind, std::size_t symbol) {
    return bits | kind << 8 | static_cast<std::uint32_t>(symbol) << 16;
}

constexpr Kind kind_of(std::uint32_t found) { return static_cast<Kind>(found >> 8 & 3u); }
constexpr unsigned bits_of(std::uint32_t found) { return found & 0xffu; }

// A canonical Huffman code, for passing over its symbols. DEFLATE packs a code from its first
// bit, so the table is indexed by the next bits of the stream as they come.
class Code {
public:
    // The code of `n` symbols with `lengths` (0: not in the code); false when the lengths
    // ask for more codes than there are. A code with room left over is taken (DEFLATE allows a
    // distance code of one symbol, or of none).
    bool build(const std::uint8_t* lengths, std::size_t n, Role role) {
        role_ = role;
        count_.fill(0);
        for (std::size_t s = 0; s < n; ++s) ++count_[lengths[s]];
        count_[0] = 0;
        int left = 1;
        for (unsigned bits = 1; bits <= max_code_bits; ++bits) {
            left = 2 * left - count_[bits];
            if (left < 0) return false;
        }
        std::array<std::uint16_t, max_code_bits + 2> offset{};
        for (unsigned bits = 1; bits <= max_code_bits; ++bits) offset[bits + 1] = offset[bits] + count_[bits];
        std::array<std::uint32_t, max_code_bits + 1> next = deflate_format::first_codes(count_);
        table_.fill(0);
        for (std::size_t s = 0; s < n; ++s) {
            const unsigned bits = lengths[s];
            if (bits == 0) continue;
            symbols_[offset[bits]++] = static_cast<std::uint16_t>(s);
            const std::uint32_t value = next[bits]++;
            if (bits > table_bits) continue;
            const std::uint32_t reversed = deflate_format::reversed_code(value, bits);
            const auto [kind, extra] = meaning(role, s);
            for (std::uint32_t r = reversed; r < (1u << table_bits); r += 1u << bits) table_[r] = entry(bits + extra, kind, s);
        }
        return true;
    }

    // The entry of the next symbol (its bits not yet passed); of kind `invalid` where the bits
    // are no code. Called after a refill.
    std::uint32_t read(const Bits& bits) const {
        if (const std::uint32_t found = table_[bits.peek(table_bits)]; found != 0) return found;
        // Longer than the table: canonical codes of one length are consecutive, and each
        // length's first code follows the last of the length before, doubled.
        std::uint64_t held = bits.held();
        int code = 0, first = 0, index = 0;
        for (unsigned length = 1; length <= max_code_bits; ++length, held >>= 1) {
            code |= static_cast<int>(held & 1u);
            const int count = count_[length];
            if (code - count < first) {
                const std::size_t symbol = symbols_[static_cast<std::size_t>(index + (code - first))];
                const auto [kind, extra] = meaning(role_, symbol);
                return entry(length + extra, kind, symbol);
            }
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        return entry(0, invalid, 0);
    }

private:
    std::array<std::uint32_t, 1u << table_bits> table_{};  // 0: a longer code
    std::array<std::uint16_t, max_code_bits + 1> count_{};  // codes of each length
    std::array<std::uint16_t, literal_symbols> symbols_{};  // by length, then by symbol
    Role role_ = Role::literals;
};

// Passes the symbols of a block up to and past its end-of-block code.
bool pass_symbols(Bits& stream, const Code& literals, const Code& distances) {
    Bits bits = stream;  // in registers while the block is passed
    const auto done = [&](bool passed) {
        stream = bits;
        return passed;
    };
    while (bits.within()) {
        bits.refill();
        const std::uint32_t found = literals.read(bits);
        bits.skip(bits_of(found));
        switch (kind_of(found)) {
            case literal: continue;
            case end_of_block: return done(true);
            case invalid: return done(false);
            case length: break;
        }
        const std::uint32_t distance = distances.read(bits);
        if (kind_of(distance) == invalid) return done(false);
        bits.skip(bits_of(distance));
    }
    return done(false);
}

struct FixedCodes {
    Code literals, distances;
    FixedCodes() {
        std::array<std::uint8_t, literal_symbols> lengths{};
        for (std::size_t s = 0; s < literal_symbols; ++s) lengths[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
        literals.build(lengths.data(), literal_symbols, Role::literals);
        lengths.fill(5);
        distances.build(lengths.data(), distance_symbols, Role::distances);
    }
};

bool pass_dynamic_block(Bits& bits) {
    const std::size_t literal_count = bits.take(5) + 257;
    const std::size_t distance_count = bits.take(5) + 1;
    const std::size_t length_code_count = bits.take(4) + 4;
    if (literal_count > 286 || distance_count > 30) return false;
    constexpr const auto& order = deflate_format::code_length_order;
    std::array<std::uint8_t, 19> length_lengths{};
    for (std::size_t k = 0; k < length_code_count; ++k) length_lengths[order[k]] = static_cast<std::uint8_t>(bits.take(3));
    Code length_code;
    if (!length_code.build(length_lengths.data(), length_lengths.size(), Role::lengths_of_lengths)) return false;

    // The lengths of both codes, one run-length coded sequence.
    std::array<std::uint8_t, literal_symbols + distance_symbols> lengths{};
    const std::size_t total = literal_count + distance_count;
    for (std::size_t k = 0; k < total;) {
        if (bits.overrun()) return false;
        bits.refill();
        const std::uint32_t found = length_code.read(bits);
        if (kind_of(found) == invalid) return false;
        bits.skip(bits_of(found));
        const std::uint32_t symbol = found >> 16;
        if (symbol < 16) {
            lengths[k++] = static_cast<std::uint8_t>(symbol);
            continue;
        }
        std::uint8_t value = 0;
        std::size_t repeat = 0;
        if (symbol == 16) {
            if (k == 0) return false;
            value = lengths[k - 1];
            repeat = 3 + bits.take(2);
        } else if (symbol == 17) {
            repeat = 3 + bits.take(3);
        } else {
            repeat = 11 + bits.take(7);
        }
        if (k + repeat > total) return false;
        for (; repeat > 0; --repeat) lengths[k++] = value;
    }
    if (lengths[256] == 0) return false;  // a block must be able to end
    Code literals, distances;
    if (!literals.build(lengths.data(), literal_count, Role::literals)) return false;
    if (!distances.build(lengths.data() + literal_count, distance_count, Role::distances)) return false;
    return pass_symbols(bits, literals, distances);
}

bool pass_stored_block(Bits& bits) {
    bits.skip(static_cast<unsigned>(bits.at() % 8 == 0 ? 0 : 8 - bits.at() % 8));
    const std::uint32_t length = bits.take(16);
    const std::uint32_t inverse = bits.take(16);
    if (length != (~inverse & 0xffffu)) return false;
    bits.skip_bytes(length);
    return true;
}

}  // namespace

std::expected<LastBlock, std::string> last_deflate_block(std::span<const std::uint8_t> stream) {
    static const FixedCodes fixed;
    Bits bits(stream);
    while (true) {
        const std::size_t header = bits.at();
        const bool last = bits.take(1) != 0;
        bool passed = false;
        switch (bits.take(2)) {
            case 0: passed = pass_stored_block(bits); break;
            case 1: passed = pass_symbols(bits, fixed.literals, fixed.distances); break;
            case 2: passed = pass_dynamic_block(bits); break;
            default: break;
        }
        if (!passed || bits.overrun()) return std::unexpected("the compressed data is not valid");
        if (last) return LastBlock{header, bits.at()};
    }
}

}  // namespace quillbeam::report
