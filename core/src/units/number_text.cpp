#include "core/src/units/number_text.hpp"

#include <algorithm>
#include <array>
#include <charconv>

#include <fmt/format.h>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <system_error>

namespace quillbeam::core {

namespace {

// Longest integer part of a finite double (DBL_MAX has 309 digits), a sign and a point.
constexpr std::size_t integer_part_room = 320;

// The text of a value that has no digits, or an empty string for a finite one.
std::string_view non_finite_text(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    return {};
}

using ScientificBuffer = char[64];  // holds the scientific form of any double

// The shortest digits that read back exactly, as "-d.ddde±xx", of a finite value.
std::string_view shortest_scientific(double value, ScientificBuffer& buffer) {
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return {buffer, static_cast<std::size_t>(result.ptr - buffer)};
}

// A scientific text "-d.ddde±xx" cut into its mantissa "-d.ddd" and its exponent.
struct ScientificParts {
    std::string_view mantissa;
    int exponent = 0;
};

ScientificParts split_scientific(std::string_view scientific) {
    const std::size_t e_at = scientific.find('e');
    ScientificParts parts{scientific.substr(0, e_at)};
    const std::string_view exponent = scientific.substr(e_at + 1);
    std::from_chars(exponent.data() + (exponent.front() == '+' ? 1 : 0),
                    exponent.data() + exponent.size(), parts.exponent);
    return parts;
}

// "{mantissa}e{exponent}", the exponent with '-' when negative, no '+' and no leading zeros.
std::string with_exponent(std::string mantissa, int exponent) {
    mantissa += 'e';
    mantissa += std::to_string(exponent);
    return mantissa;
}

// The lowest decimal exponent of the leading digit that the shortest form writes without
// exponent; the highest is that of a value below `exponent_form_from`.
constexpr int lowest_plain_exponent = -15;

}  // namespace

bool takes_exponent_form(double value) { return std::abs(value) >= exponent_form_from && std::isfinite(value); }

std::string strip_negative_zero(std::string_view text) {
    if (!text.starts_with('-')) return std::string(text);
    const std::string_view rest = text.substr(1);
    const bool only_zero = std::ranges::all_of(rest, [](char c) { return c == '0' || c == '.'; });
    return std::string(only_zero ? rest : text);
}

namespace {

// The fixed form of a finite value written into `buffer`, which holds any such value.
std::string fixed_text_in(double value, unsigned decimals, char* buffer, std::size_t size) {
    // std::to_chars with a precision rounds the exact binary value, ties to even.
    const auto [end, ec] = std::to_chars(buffer, buffer + size, value, std::chars_format::fixed,
                                         static_cast<int>(decimals));
    if (ec != std::errc{}) return "NaN";  // cannot happen: the buffer holds any finite value
    return strip_negative_zero({buffer, static_cast<std::size_t>(end - buffer)});
}

}  // namespace

std::string fixed_text(double value, unsigned decimals) {
    if (const auto special = non_finite_text(value); !special.empty()) return std::string(special);
    if (takes_exponent_form(value)) return shortest_exponent_text(value);
    decimals = std::min(decimals, max_fixed_decimals);
    // The few decimals of tables and labels fit on the stack: reports print millions of them.
    constexpr unsigned stack_decimals = 32;
    if (decimals <= stack_decimals) {
        char buffer[integer_part_room + stack_decimals];
        return fixed_text_in(value, decimals, buffer, sizeof buffer);
    }
    std::string buffer(integer_part_room + decimals, '\0');
    return fixed_text_in(value, decimals, buffer.data(), buffer.size());
}

std::string signed_fixed_text(double value, unsigned decimals) {
    std::string text = fixed_text(value, decimals);
    // fixed_text drops the sign only from a text of zeros.
    if (std::signbit(value) && !std::isnan(value) && !text.starts_with('-')) text.insert(0, 1, '-');
    return text;
}

namespace {

// `text`, a fixed-notation number, appended to `out` without its minus sign when only zeros
// remain.
void append_unsigned_zero(std::string& out, std::string_view text) {
    if (text.starts_with('-') &&
        std::ranges::all_of(text.substr(1), [](char c) { return c == '0' || c == '.'; }))
        text.remove_prefix(1);
    out += text;
}

// `value` × 10^Decimals rounded to the nearest integer, ties to even, as the exact binary value
// rounds, when the product computed in doubles decides it: the product is off by at most
// 2^-53 of itself, so a fraction farther than that from one half rounds the same either way.
// Drawings and tables hold millions of numbers, and most of them are decided here.
template <std::size_t Decimals>
std::optional<std::int64_t> scaled_integer(double value) {
    constexpr double scale = Decimals == 2 ? 100.0 : 1000.0;
    const double p = value * scale;
    if (!(std::abs(p) < 1e15)) return std::nullopt;
    const double whole = std::floor(p);
    const double fraction = p - whole;  // exact for |p| < 2^52
    const double doubt = std::abs(p) * 0x1p-52 + 0x1p-60;
    if (std::abs(fraction - 0.5) <= doubt) return std::nullopt;
    return static_cast<std::int64_t>(fraction < 0.5 ? whole : whole + 1.0);
}

// The two digits of each number 0 … 99, one after the other.
constexpr std::array<char, 200> digit_pairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t k = 0; k < 100; ++k) {
        pairs[2 * k] = static_cast<char>('0' + k / 10);
        pairs[2 * k + 1] = static_cast<char>('0' + k % 10);
    }
    return pairs;
}();

// The digits of `value` (< 100) as two characters ending at `at`; the new start.
char* put_digit_pair(char* at, std::uint64_t value) {
    at -= 2;
    std::memcpy(at, digit_pairs.data() + 2 * value, 2);
    return at;
}

// A finite `value` with a fixed number of decimals appended to `out`, rounded from the exact
// binary value with ties to even; a text of zeros without its minus sign. The integer of its
// digits is written straight into `out`; a value it cannot decide takes std::to_chars, which
// rounds the same way.
template <std::size_t Decimals>
void append_compiled_fixed(std::string& out, double value) {
    static_assert(Decimals == 2 || Decimals == 3);
    if (const auto n = scaled_integer<Decimals>(value)) {
        char buffer[32];
        char* end = buffer + sizeof buffer;
        char* at = end;
        std::uint64_t digits = static_cast<std::uint64_t>(*n < 0 ? -*n : *n);
        // Two digits at a time: the divisions are what a drawing's millions of numbers cost.
        at = put_digit_pair(at, digits % 100);
        digits /= 100;
        if constexpr (Decimals == 3) {
            *--at = static_cast<char>('0' + digits % 10);
            digits /= 10;
        }
        *--at = '.';
        for (; digits >= 100; digits /= 100) at = put_digit_pair(at, digits % 100);
        if (digits >= 10) at = put_digit_pair(at, digits);
        else *--at = static_cast<char>('0' + digits);
        if (*n < 0) *--at = '-';
        out.append(at, static_cast<std::size_t>(end - at));
        return;
    }
    if (takes_exponent_form(value)) {
        out += shortest_exponent_text(value);
        return;
    }
    char buffer[integer_part_room + Decimals];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                                      static_cast<int>(Decimals));
    append_unsigned_zero(out, std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

}  // namespace

void append_fixed_text(std::string& out, double value, unsigned decimals) {
    constexpr unsigned buffered_decimals = 32;
    if (decimals > buffered_decimals || !std::isfinite(value) || takes_exponent_form(value)) {
        out += fixed_text(value, decimals);
        return;
    }
    char buffer[integer_part_room + buffered_decimals];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                                      static_cast<int>(decimals));
    append_unsigned_zero(out, std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

std::string compact_number(double value) {
    if (const auto special = non_finite_text(value); !special.empty()) return std::string(special);
    if (takes_exponent_form(value)) return shortest_exponent_text(value);
    if (value == 0.0) value = 0.0;  // −0 becomes +0; other values keep their sign
    char buffer[integer_part_room + 2];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    std::string text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    drop_fraction_zeros(text);
    return text;
}

void append_svg_number(std::string& out, double value) {
    if (const auto special = non_finite_text(value); !special.empty()) {
        out += special;  // the drawing writers never pass one; kept readable all the same
        return;
    }
    append_compiled_fixed<2>(out, value);
}

std::string format_three_decimals(double value) {
    if (const auto special = non_finite_text(value); !special.empty()) return std::string(special);
    std::string out;
    append_compiled_fixed<3>(out, value);
    return out;
}

void drop_fraction_zeros(std::string& text) {
    if (text.find('.') == std::string::npos || text.find('e') != std::string::npos) return;
    while (text.ends_with('0')) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
}

std::string svg_number(double value) {
    std::string out;
    append_svg_number(out, value);
    return out;
}

namespace {

// The shortest digits that read back to a finite `value`: laid out without exponent, padded
// with zeros, when `always_plain` is set or the leading digit stands within 15 places of the
// point; otherwise in the shortest exponent form.
std::string shortest_form(double value, bool always_plain) {
    if (value == 0.0) return "0";
    // The shortest digits come from the scientific form "-d.ddde±x". (The fixed form of
    // std::to_chars would write large values exactly instead: 1e23 as
    // 99999999999999991611392.)
    ScientificBuffer buffer;
    const auto [mantissa, exponent] = split_scientific(shortest_scientific(value, buffer));
    if (!always_plain && (exponent < lowest_plain_exponent || takes_exponent_form(value)))
        return with_exponent(std::string(mantissa), exponent);

    // At most 17 significant digits; kept on the stack, as the many numbers of a result
    // table are each written this way.
    char digit_buffer[sizeof(ScientificBuffer)];
    std::size_t digit_count = 0;
    for (const char c : mantissa) {
        if (c >= '0' && c <= '9') digit_buffer[digit_count++] = c;
    }
    const std::string_view digits(digit_buffer, digit_count);
    std::string out = value < 0 ? "-" : "";
    // Digits before the decimal point: the first digit stands for 10^exponent.
    const long point = long{exponent} + 1;
    const auto count = static_cast<long>(digits.size());
    if (point <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-point), '0');
        out += digits;
    } else if (point >= count) {
        out += digits;
        out.append(static_cast<std::size_t>(point - count), '0');
    } else {
        out += digits.substr(0, static_cast<std::size_t>(point));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(point));
    }
    return out;
}

}  // namespace

std::string shortest_text(double value) {
    if (const auto special = non_finite_text(value); !special.empty()) return std::string(special);
    return shortest_form(value, false);
}

std::string exponent_text(double value, unsigned decimals) {
    if (const auto special = non_finite_text(value); !special.empty()) return std::string(special);
    decimals = std::min(decimals, max_fixed_decimals);
    std::string buffer(decimals + 16, '\0');
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::scientific, static_cast<int>(decimals));
    if (ec != std::errc{}) return "NaN";  // cannot happen: the buffer holds any mantissa
    const std::string_view scientific(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const auto [mantissa, exponent] = split_scientific(scientific);
    return with_exponent(strip_negative_zero(mantissa), exponent);
}

std::string shortest_signed_text(double value) {
    if (value == 0.0 && std::signbit(value)) return "-0";
    return shortest_text(value);
}

std::string_view overflow_sign(double value) {
    if (!std::isinf(value)) return {};
    return value < 0 ? "-\u221e" : "\u221e";
}

std::string computed_text(double value) {
    if (const auto sign = overflow_sign(value); !sign.empty()) return std::string(sign);
    return shortest_text(value);
}

std::string shortest_exponent_text(double value) {
    if (const auto special = non_finite_text(value); !special.empty()) return std::string(special);
    ScientificBuffer buffer;
    const auto [mantissa, exponent] = split_scientific(shortest_scientific(value, buffer));
    return with_exponent(std::string(mantissa), exponent);
}

std::string list_number_text(double value) {
    if (const auto special = non_finite_text(value); !special.empty()) return std::string(special);
    const double magnitude = std::abs(value);
    if (value != 0.0 && (magnitude < 1e-4 || magnitude >= 1e16)) {
        return shortest_exponent_text(value);
    }
    // Within its range the list form is always plain.
    std::string out = value == 0.0 && std::signbit(value) ? "-0" : shortest_form(value, true);
    if (out.find('.') == std::string::npos) out += ".0";
    return out;
}

std::string number_list_text(std::span<const double> values) {
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ", ";
        out += list_number_text(values[i]);
    }
    out += ']';
    return out;
}

}  // namespace quillbeam::core
