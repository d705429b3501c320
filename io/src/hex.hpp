#pragma once
// Hexadecimal digits of the file texts: "\u00e9" escapes in JSON strings and "#rrggbb"
// colours.

#include <cstdint>
#include <string>

namespace quillbeam::io {

// The value of one hexadecimal digit (either case), or -1 for any other byte.
inline int hex_digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Appends `byte` as two lower-case hexadecimal digits: 0x0f is "0f".
inline void append_hex_byte(std::string& out, std::uint8_t byte) {
    static constexpr char digits[] = "0123456789abcdef";
    out += digits[byte >> 4];
    out += digits[byte & 0xf];
}

}  // namespace quillbeam::io
