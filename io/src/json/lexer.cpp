/*
 * Reads JSON tokens from a text held in memory, moving index_ forward as bytes are consumed. The
 * parse functions produce values: numbers keep the kind their spelling implies, and strings are
 * appended with their escapes decoded. The ignore functions check the same grammar without storing
 * anything, and skip_value strings them together to pass over a whole value of any shape. Callers
 * consume the opening quote or minus sign first. Errors stop the reading at once, and index_ then
 * stays where the fault was met.
 */
#include "io/src/json/lexer.hpp"

#include "core/src/text/unicode.hpp"
#include "io/src/hex.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace quillbeam::io::json {
namespace {

// Takes an int because peek() gives a negative number at the end of the text, which is then simply
// not a digit.
bool is_digit(int c) { return c >= '0' && c <= '9'; }

// Bytes that end the plain run of a string: the closing quote, a backslash, a control byte.
constexpr std::array<bool, 256> string_stops = [] {
    // Bytes from 0x80 up are not stops, so multi-byte UTF-8 characters stay inside the plain run.
    std::array<bool, 256> table{};
    for (int c = 0; c < 0x20; ++c) table[static_cast<std::size_t>(c)] = true;
    table['"'] = true;
    table['\\'] = true;
    return table;
}();

}  // namespace

// Describes the number by the kind it was read as, so `-0`, which is kept as a float, is reported
// as floating point `-0.0`.
Unexpected Number::unexpected() const {
    switch (kind) {
        case Kind::unsigned_integer: return Unexpected::of(unsigned_integer);
        case Kind::signed_integer: return Unexpected::of(signed_integer);
        case Kind::floating: return Unexpected::of(floating);
    }
    return Unexpected::of(floating);
}

// `rest` is the word without its first letter, which the caller has consumed. A wrong byte is
// consumed before the error is made, so the reported position includes it.
Status Lexer::parse_ident(std::string_view rest) {
    for (char expected : rest) {
        if (index_ >= text_.size()) return std::unexpected(error(syntax::eof_value));
        const char c = text_[index_++];
        if (c != expected) return std::unexpected(error(syntax::expected_ident));
    }
    return {};
}

// Walks the grammar first, noting where the integer part ends and whether a fraction or exponent
// occurs, then converts the whole span with std::from_chars. With `positive` false the minus sign
// must be the byte just before index_. Plain integers that fit become integers; everything else
// becomes a double.
Result<Number> Lexer::parse_number(bool positive) {
    const std::size_t start = positive ? index_ : index_ - 1;  // the text includes the sign
    if (index_ >= text_.size()) return std::unexpected(error(syntax::eof_value));
    const int first = peek();
    eat();
    bool nonzero = false;  // a digit other than 0 in the significand
    if (first == '0') {
        // JSON forbids leading zeros: in `012` the fault is the 1, which is still unread, hence
        // peek_error.
        if (is_digit(peek())) return std::unexpected(peek_error(syntax::invalid_number));
    } else if (first >= '1' && first <= '9') {
        nonzero = true;
        while (is_digit(peek())) eat();
    } else {
        return std::unexpected(error(syntax::invalid_number));
    }
    const std::size_t integer_end = index_;
    std::size_t fraction_zeros = 0;  // zeros after the point before the first other digit
    bool fraction = false;
    if (peek() == '.') {
        fraction = true;
        eat();
        std::size_t digits = 0;
        while (is_digit(peek())) {
            // Counts only zeros that come before the first significant digit: 0.0012 gives 2,
            // while 1.001 gives 0 because the integer part already set `nonzero`. The range check
            // at the end relies on this.
            if (!nonzero) {
                if (peek() == '0') {
                    ++fraction_zeros;
                } else {
                    nonzero = true;
                }
            }
            eat();
            ++digits;
        }
        // A point needs a digit after it. `1.` at the end of the text is an unfinished value,
        // `1.x` an invalid number.
        if (digits == 0) {
            return std::unexpected(peek() >= 0 ? peek_error(syntax::invalid_number)
                                               : peek_error(syntax::eof_value));
        }
    }
    bool exponent_form = false;
    std::int64_t exponent = 0;
    if (peek() == 'e' || peek() == 'E') {
        exponent_form = true;
        eat();
        bool positive_exponent = true;
        if (peek() == '+') {
            eat();
        } else if (peek() == '-') {
            eat();
            positive_exponent = false;
        }
        if (index_ >= text_.size()) return std::unexpected(error(syntax::eof_value));
        const int c = peek();
        eat();
        if (!is_digit(c)) return std::unexpected(error(syntax::invalid_number));
        std::int32_t value = c - '0';
        constexpr std::int32_t limit = std::numeric_limits<std::int32_t>::max();
        while (is_digit(peek())) {
            const std::int32_t digit = peek() - '0';
            eat();
            // Tests for overflow before multiplying. With the limit 2147483647, a value of
            // 214748364 may still take the digit 7 but not 8, since (2147483647 - 8) / 10 is
            // 214748363.
            if (value > (limit - digit) / 10) {
                // The exponent does not fit 32 bits: a zero or a vanishing value reads as
                // zero, anything else cannot be represented.
                if (nonzero && positive_exponent) {
                    return std::unexpected(error(syntax::number_out_of_range));
                }
                while (is_digit(peek())) eat();
                // The remaining digits have been consumed, so the next token starts in the right
                // place. Both `0e9999999999` and `1e-9999999999` end here.
                Number zero;
                zero.kind = Number::Kind::floating;
                zero.floating = positive ? 0.0 : -0.0;
                return zero;
            }
            value = value * 10 + digit;
        }
        exponent = positive_exponent ? value : -static_cast<std::int64_t>(value);
    }

    const char* begin = text_.data() + start;
    const char* end = text_.data() + index_;
    Number number;
    // Only digits, with or without a minus sign: `5` becomes unsigned and `-5` signed, while `5.0`
    // and `5e0` go on to the float conversion.
    if (!fraction && !exponent_form) {
        std::uint64_t magnitude = 0;
        const char* digits = positive ? begin : begin + 1;
        const auto [ptr, ec] = std::from_chars(digits, end, magnitude);
        if (ec == std::errc{}) {
            if (positive) {
                number.kind = Number::Kind::unsigned_integer;
                number.unsigned_integer = magnitude;
            } else if (magnitude == 0) {
                // An integer cannot hold a negative zero, so `-0` becomes a float to keep its
                // sign.
                number.kind = Number::Kind::floating;
                number.floating = -0.0;
            } else if (magnitude <= (std::uint64_t{1} << 63)) {
                // The bound admits 2^63, the magnitude of the smallest int64. Negating in unsigned
                // arithmetic avoids signed overflow: 0 - 2^63 wraps to 2^63, which converts to
                // that minimum.
                number.kind = Number::Kind::signed_integer;
                number.signed_integer = static_cast<std::int64_t>(0 - magnitude);
            } else {
                number.kind = Number::Kind::floating;
                number.floating = -static_cast<double>(magnitude);
            }
            return number;
        }
        // Beyond 64 bits: read as a float below.
    }
    number.kind = Number::Kind::floating;
    // std::from_chars accepts the leading minus and ignores the locale, so the decimal separator
    // is a point everywhere.
    const auto [ptr, ec] = std::from_chars(begin, end, number.floating);
    if (ec == std::errc::result_out_of_range) {
        // Out of range either way: too large, or too small for the smallest subnormal.
        // The order of magnitude of the leading digit tells which.
        const std::size_t integer_digits = integer_end - (positive ? start : start + 1);
        // Estimates the decimal exponent of the leading significant digit. `1e400` gives 400 + 1 -
        // 1 = 400 and is refused; `0.001e-400` gives -400 - 2 - 1 = -403 and reads as zero.
        const std::int64_t magnitude =
            first != '0' ? exponent + static_cast<std::int64_t>(integer_digits) - 1
                         : exponent - static_cast<std::int64_t>(fraction_zeros) - 1;
        if (magnitude > 0) return std::unexpected(error(syntax::number_out_of_range));
        number.floating = positive ? 0.0 : -0.0;
    }
    return number;
}

// Expects the opening quote to be consumed and reads through the closing one. Text is added to
// `out` without clearing it, and after an error `out` keeps what was decoded so far.
Status Lexer::parse_string(std::string& out) {
    for (;;) {
        const std::size_t run = index_;
        while (index_ < text_.size() && !string_stops[static_cast<unsigned char>(text_[index_])]) {
            ++index_;
        }
        if (index_ == text_.size()) return std::unexpected(error(syntax::eof_string));
        // Appends the whole plain run in one go; the byte that stopped it decides what follows.
        out.append(text_.data() + run, index_ - run);
        const char c = text_[index_++];
        if (c == '"') return {};
        if (c == '\\') {
            if (auto s = parse_escape(out); !s) return s;
            continue;
        }
        return std::unexpected(error(syntax::control_character));  // the byte is counted
    }
}

Status Lexer::parse_escape(std::string& out) {
    if (index_ >= text_.size()) return std::unexpected(error(syntax::eof_string));
    const char c = text_[index_++];
    switch (c) {
        case '"': out += '"'; return {};
        case '\\': out += '\\'; return {};
        case '/': out += '/'; return {};
        case 'b': out += '\b'; return {};
        case 'f': out += '\f'; return {};
        case 'n': out += '\n'; return {};
        case 'r': out += '\r'; return {};
        case 't': out += '\t'; return {};
        case 'u': return parse_unicode_escape(out);
        default: return std::unexpected(error(syntax::invalid_escape));
    }
}

Result<std::uint16_t> Lexer::decode_hex_escape() {
    // index_ never passes the end, so the subtraction cannot wrap. Moving to the end places the
    // error there.
    if (text_.size() - index_ < 4) {
        index_ = text_.size();
        return std::unexpected(error(syntax::eof_string));
    }
    int value = 0;
    bool valid = true;
    for (int i = 0; i < 4; ++i) {
        const int digit = hex_digit_value(text_[index_ + static_cast<std::size_t>(i)]);
        // A bad digit only sets the flag: all four bytes are consumed before the error is raised,
        // and the spoiled `value` is then discarded.
        if (digit < 0) valid = false;
        value = value * 16 + digit;
    }
    index_ += 4;
    if (!valid) return std::unexpected(error(syntax::invalid_escape));
    return static_cast<std::uint16_t>(value);
}

Status Lexer::parse_unicode_escape(std::string& out) {
    auto first = decode_hex_escape();
    if (!first) return std::unexpected(first.error());
    const std::uint32_t n = *first;
    // A low surrogate has no meaning without a high one before it.
    if (n >= 0xdc00 && n <= 0xdfff) return std::unexpected(error(syntax::lone_surrogate));
    // Outside the surrogate range one escape is a whole character.
    if (n < 0xd800 || n > 0xdbff) {
        core::append_utf8(out, n);
        return {};
    }
    // A high surrogate: a low one must follow as a second escape.
    for (const char expected : {'\\', 'u'}) {
        if (index_ >= text_.size()) return std::unexpected(error(syntax::eof_string));
        const char c = text_[index_++];
        if (c != expected) return std::unexpected(error(syntax::unexpected_end_of_escape));
    }
    auto second = decode_hex_escape();
    if (!second) return std::unexpected(second.error());
    const std::uint32_t low = *second;
    if (low < 0xdc00 || low > 0xdfff) return std::unexpected(error(syntax::lone_surrogate));
    core::append_utf8(out, (((n - 0xd800) << 10) | (low - 0xdc00)) + 0x10000);
    return {};
}

// The counterpart of parse_string for skipped values and keys: it starts after the opening quote
// and consumes the closing one, but builds no text.
Status Lexer::ignore_string() {
    for (;;) {
        while (index_ < text_.size() && !string_stops[static_cast<unsigned char>(text_[index_])]) {
            ++index_;
        }
        if (index_ == text_.size()) return std::unexpected(error(syntax::eof_string));
        const char c = text_[index_];
        if (c == '"') {
            ++index_;
            return {};
        }
        if (c != '\\') return std::unexpected(error(syntax::control_character));  // not counted
        ++index_;
        if (index_ >= text_.size()) return std::unexpected(error(syntax::eof_string));
        switch (text_[index_++]) {
            case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't':
                break;
            case 'u':
                // Only the four hexadecimal digits are checked; the pairing of surrogates belongs
                // to parse_unicode_escape.
                if (auto hex = decode_hex_escape(); !hex) return std::unexpected(hex.error());
                break;
            default:
                return std::unexpected(error(syntax::invalid_escape));
        }
    }
}

// Despite the name it passes over a fraction and an exponent too. The sign must already be
// consumed. Nothing is converted, so a number too large for a double is still skipped.
Status Lexer::ignore_integer() {
    const int first = peek();
    if (first >= 0) eat();
    if (first == '0') {
        if (is_digit(peek())) return std::unexpected(peek_error(syntax::invalid_number));
    } else if (first >= '1' && first <= '9') {
        while (is_digit(peek())) eat();
    } else {
        return std::unexpected(error(syntax::invalid_number));
    }
    if (peek() == '.') {
        eat();
        bool digits = false;
        while (is_digit(peek())) {
            eat();
            digits = true;
        }
        if (!digits) return std::unexpected(peek_error(syntax::invalid_number));
    }
    if (peek() == 'e' || peek() == 'E') return ignore_exponent();
    return {};
}

// Entered with the `e` or `E` still unread; at least one digit must follow the optional sign.
Status Lexer::ignore_exponent() {
    eat();
    if (peek() == '+' || peek() == '-') eat();
    const int c = peek();
    if (c >= 0) eat();
    if (!is_digit(c)) return std::unexpected(error(syntax::invalid_number));
    while (is_digit(peek())) eat();
    return {};
}

// Iterative, so that a deep value costs no stack; the frames of the open arrays and objects
// are kept in `skip_frames_`.
Status Lexer::skip_value() {
    // The member vector keeps its capacity between calls; clearing it drops frames left by a skip
    // that ended in an error.
    std::vector<char>& frames = skip_frames_;
    frames.clear();
    // The innermost open container, `[` or `{`, or 0 at the top level. It is held outside
    // `frames`, which stores only the containers around it.
    char enclosing = 0;
    for (;;) {
        const int c = skip_whitespace();
        if (c < 0) return std::unexpected(peek_error(syntax::eof_value));
        char opened = 0;
        switch (c) {
            case 'n': eat(); if (auto s = parse_ident("ull"); !s) return s; break;
            case 't': eat(); if (auto s = parse_ident("rue"); !s) return s; break;
            case 'f': eat(); if (auto s = parse_ident("alse"); !s) return s; break;
            case '-': eat(); if (auto s = ignore_integer(); !s) return s; break;
            case '"': eat(); if (auto s = ignore_string(); !s) return s; break;
            case '[':
            case '{':
                // The current container moves to the stack before the new one opens, so
                // frames.size() + 1 counts the new one as well. That sum and depth_ together must
                // stay within the limit.
                if (enclosing != 0) frames.push_back(enclosing);
                enclosing = 0;
                if (depth_ + frames.size() + 1 > max_nesting_depth) {
                    return std::unexpected(peek_error(syntax::recursion_limit));
                }
                eat();
                opened = static_cast<char>(c);
                break;
            default:
                if (is_digit(c)) {
                    // The digit is not consumed here because ignore_integer reads the first digit
                    // itself.
                    if (auto s = ignore_integer(); !s) return s;
                    break;
                }
                return std::unexpected(peek_error(syntax::expected_value));
        }
        bool accept_comma = true;
        char frame = 0;
        if (opened != 0) {
            // Right after an opening bracket a close is allowed but a comma is not, so `[]` passes
            // and `[,` fails when the comma is read as a value.
            accept_comma = false;
            frame = opened;
        } else if (enclosing != 0) {
            frame = enclosing;
            enclosing = 0;
        } else if (!frames.empty()) {
            frame = frames.back();
            frames.pop_back();
        } else {
            // A scalar with no container around it is the entire value.
            return {};
        }
        for (;;) {
            const int next = skip_whitespace();
            // After the comma the loop ends without looking for a close, so in `[1,]` the bracket
            // is met where a value is due and is refused.
            if (next == ',' && accept_comma) {
                eat();
                break;
            }
            if (next < 0) {
                return std::unexpected(
                    peek_error(frame == '[' ? syntax::eof_list : syntax::eof_object));
            }
            const bool closes = (next == ']' && frame == '[') || (next == '}' && frame == '{');
            if (!closes) {
                if (accept_comma) {
                    return std::unexpected(peek_error(
                        frame == '[' ? syntax::expected_list_comma : syntax::expected_object_comma));
                }
                // No comma was due: this is the first element or key of a container just opened.
                break;
            }
            eat();
            // The outermost container has closed. Otherwise the one around it becomes current, and
            // the loop runs again so that `]]}` closes several in a row.
            if (frames.empty()) return {};
            frame = frames.back();
            frames.pop_back();
            accept_comma = true;
        }
        // An object needs its key and colon consumed before the outer loop can read the member's
        // value. A `}` after a comma fails here, as it is no key.
        if (frame == '{') {
            int next = skip_whitespace();
            if (next == '"') {
                eat();
            } else {
                return std::unexpected(
                    peek_error(next < 0 ? syntax::eof_object : syntax::key_must_be_string));
            }
            if (auto s = ignore_string(); !s) return s;
            next = skip_whitespace();
            if (next == ':') {
                eat();
            } else {
                return std::unexpected(
                    peek_error(next < 0 ? syntax::eof_object : syntax::expected_colon));
            }
        }
        // The next pass reads a value inside this container.
        enclosing = frame;
    }
}

}  // namespace quillbeam::io::json
