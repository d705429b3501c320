#pragma once
// The fixed tables of the DEFLATE format (RFC 1951), shared by the pictures' deflater, which
// writes streams, and the block walker, which reads them.

#include <array>
#include <cstdint>

namespace quillbeam::report::deflate_format {

// The length symbols 257 … 285: the first match length of each and its extra bits.
inline constexpr std::uint16_t length_base[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                  31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
inline constexpr std::uint8_t length_extra_bits[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};

// The distance symbols 0 … 29: the first distance of each and its extra bits.
inline constexpr std::uint16_t distance_base[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                                    33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                                    1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
inline constexpr std::uint8_t distance_extra_bits[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                         6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// The longest Huffman code of a block.
inline constexpr unsigned max_code_bits = 15;

// The first code of each length 1 … 15 of a canonical Huffman code with `count[bits]` codes of
// each length (`count[0]`, the symbols without a code, is passed over): codes of one length
// are consecutive, and each length's first code follows the last of the length before, doubled.
template <typename Counts>
constexpr std::array<std::uint32_t, max_code_bits + 1> first_codes(const Counts& count) {
    std::array<std::uint32_t, max_code_bits + 1> first{};
    std::uint32_t code = 0;
    for (unsigned bits = 1; bits <= max_code_bits; ++bits) {
        code = (code + (bits > 1 ? count[bits - 1] : 0u)) << 1;
        first[bits] = code;
    }
    return first;
}

// `code` of `bits` bits in reverse order: DEFLATE writes a code from its first bit, and packs
// bits from the lowest of each byte.
constexpr std::uint32_t reversed_code(std::uint32_t code, unsigned bits) {
    std::uint32_t reversed = 0;
    for (unsigned b = 0; b < bits; ++b, code >>= 1) reversed = reversed << 1 | (code & 1u);
    return reversed;
}

// The order in which a dynamic block's header gives the code lengths of the code-length code.
inline constexpr std::uint8_t code_length_order[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

}  // namespace quillbeam::report::deflate_format
