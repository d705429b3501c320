/*
 * Writes doubles as JSON text. append_float_text takes the shortest round-trip digits from
 * std::to_chars, splits them into a digit string and a decimal exponent, and lays them out again
 * as a plain decimal or with an exponent; float_text wraps it for callers without a buffer.
 */
#include "io/src/json/float_text.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace quillbeam::io::json {

void append_float_text(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    if (value == 0.0) {
        // -0.0 compares equal to 0.0, so only the sign bit tells them apart.
        out += std::signbit(value) ? "-0.0" : "0.0";
        return;
    }
    // Shortest round-trip digits in the form d.ddde±XX.
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific);
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e_at = scientific.find('e');
    std::string digits;
    digits.reserve(20);
    // 7850 arrives as 7.85e+03 and leaves digits 785 and exponent 3.
    for (char c : scientific.substr(0, e_at)) {
        if (c != '.') digits += c;
    }
    int exponent = 0;
    const char* exponent_begin = scientific.data() + e_at + 1;
    // std::from_chars does not accept a leading plus.
    if (*exponent_begin == '+') ++exponent_begin;
    std::from_chars(exponent_begin, scientific.data() + scientific.size(), exponent);

    if (std::signbit(value)) out += '-';
    if (exponent >= -5 && exponent <= 15) {
        if (exponent < 0) {
            out += "0.";
            // 0.000012 has digits 12 and exponent -5, so four zeros follow the point.
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        } else {
            const std::size_t integer_digits = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= integer_digits) {
                out += digits;
                // For 7850 the three digits are padded to four before the `.0`.
                out.append(integer_digits - digits.size(), '0');
                out += ".0";
            } else {
                out.append(digits, 0, integer_digits);
                out += '.';
                out.append(digits, integer_digits, std::string::npos);
            }
        }
        return;
    }
    out += digits[0];
    if (digits.size() > 1) {
        out += '.';
        out.append(digits, 1, std::string::npos);
    }
    // Writing the exponent as a number drops its padding: e-07 becomes e-7.
    out += exponent < 0 ? "e-" : "e+";
    char exp_buffer[8];
    const auto exp_end = std::to_chars(exp_buffer, exp_buffer + sizeof exp_buffer, std::abs(exponent));
    out.append(exp_buffer, exp_end.ptr);
}

std::string float_text(double value) {
    std::string out;
    append_float_text(out, value);
    return out;
}

}  // namespace quillbeam::io::json
