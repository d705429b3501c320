#pragma once
// The byte-level scanner of the JSON reader: white space, literals, numbers and strings,
// skipping whole values, the nesting limit, and the faults of syntax with their offsets.
//
// Offsets: a fault raised with `error` is placed at the current index (the bytes consumed so
// far, the offending one included when it was consumed); `peek_error` counts the byte that is
// looked at but not yet consumed. The line and column come from the offset (error.hpp).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "io/src/json/describe.hpp"
#include "io/src/json/error.hpp"

namespace quillbeam::io::json {

namespace syntax {
inline constexpr std::string_view eof_list = "EOF while parsing a list";
inline constexpr std::string_view eof_object = "EOF while parsing an object";
inline constexpr std::string_view eof_string = "EOF while parsing a string";
inline constexpr std::string_view eof_value = "EOF while parsing a value";
inline constexpr std::string_view expected_colon = "expected `:`";
inline constexpr std::string_view expected_list_comma = "expected `,` or `]`";
inline constexpr std::string_view expected_object_comma = "expected `,` or `}`";
inline constexpr std::string_view expected_ident = "expected ident";
inline constexpr std::string_view expected_value = "expected value";
inline constexpr std::string_view invalid_escape = "invalid escape";
inline constexpr std::string_view invalid_number = "invalid number";
inline constexpr std::string_view number_out_of_range = "number out of range";
inline constexpr std::string_view control_character =
    "control character (\\u0000-\\u001F) found while parsing a string";
inline constexpr std::string_view key_must_be_string = "key must be a string";
inline constexpr std::string_view lone_surrogate = "lone leading surrogate in hex escape";
inline constexpr std::string_view unexpected_end_of_escape = "unexpected end of hex escape";
inline constexpr std::string_view trailing_comma = "trailing comma";
inline constexpr std::string_view trailing_characters = "trailing characters";
inline constexpr std::string_view recursion_limit = "recursion limit exceeded";
}  // namespace syntax

// Arrays and objects nest at most this deep; the opening bracket of a deeper one is refused
// with "recursion limit exceeded". Far above what any file record needs (under ten levels),
// and low enough that reading, copying and dropping a document tree stay within the stack.
inline constexpr std::size_t max_nesting_depth = 128;

// A number as the text gave it.
struct Number {
    enum class Kind : std::uint8_t { unsigned_integer, signed_integer, floating };
    Kind kind = Kind::unsigned_integer;
    std::uint64_t unsigned_integer = 0;  // a non-negative integer that fits 64 bits
    std::int64_t signed_integer = 0;     // a negative integer that fits 64 bits
    double floating = 0.0;               // everything else, -0 included

    Unexpected unexpected() const;
};

class Lexer {
public:
    explicit Lexer(std::string_view text) : text_(text) {}

    std::string_view text() const { return text_; }
    std::size_t index() const { return index_; }

    // The next byte, or -1 at the end of the text.
    int peek() const {
        return index_ < text_.size() ? static_cast<unsigned char>(text_[index_]) : -1;
    }
    void eat() { ++index_; }
    // Skips space, tab, line feed and carriage return; returns the next byte or -1.
    int skip_whitespace() {
        while (index_ < text_.size()) {
            const char c = text_[index_];
            if (c != ' ' && c != '\n' && c != '\t' && c != '\r') {
                return static_cast<unsigned char>(c);
            }
            ++index_;
        }
        return -1;
    }

    ReadError error(std::string_view message) const { return {std::string(message), index_}; }
    ReadError peek_error(std::string_view message) const {
        return {std::string(message), index_ < text_.size() ? index_ + 1 : text_.size()};
    }
    // Places an unplaced fault at the current index.
    ReadError placed(ReadError error) const {
        if (error.offset == ReadError::unplaced) error.offset = index_;
        return error;
    }

    // The rest of a literal whose first byte was consumed ("ull" of null).
    Status parse_ident(std::string_view rest);
    // A number whose sign (if any) was consumed; `positive` is false after a "-".
    Result<Number> parse_number(bool positive);
    // A string whose opening quote was consumed, escapes resolved, appended to `out`.
    Status parse_string(std::string& out);
    // A whole value, checked for syntax only (strings are not decoded, numbers not
    // converted, so a skipped number is never out of range).
    Status skip_value();

    // Entering and leaving an array or object that the caller reads itself.
    Status enter() {
        if (depth_ + 1 > max_nesting_depth) return std::unexpected(peek_error(syntax::recursion_limit));
        ++depth_;
        return {};
    }
    void leave() { --depth_; }

private:
    Status parse_escape(std::string& out);
    Status parse_unicode_escape(std::string& out);
    Result<std::uint16_t> decode_hex_escape();
    Status ignore_string();
    Status ignore_integer();
    Status ignore_exponent();

    std::string_view text_;
    std::size_t index_ = 0;
    std::size_t depth_ = 0;
    std::vector<char> skip_frames_;
};

}  // namespace quillbeam::io::json
