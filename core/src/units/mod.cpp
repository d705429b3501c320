#include "core/src/units/mod.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace quillbeam::core {

namespace {

// floor(log10 |x|) of a finite, non-zero x as a 32-bit integer, saturating.
std::int64_t decimal_exponent(double x) {
    const double e = std::floor(std::log10(std::fabs(x)));
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int64_t>(std::clamp(e, lo, hi));
}

}  // namespace

std::string format_significant(double value, unsigned digits) {
    if (!std::isfinite(value)) return fixed_text(value, 0);
    if (value == 0.0) return "0";
    // Fifteen decimals are the most a display needs; smaller values read as zero.
    constexpr std::int64_t max_decimals = 15;
    const std::int64_t decimals =
        std::clamp<std::int64_t>(std::int64_t{digits} - 1 - decimal_exponent(value), 0, max_decimals);
    std::string text = fixed_text(value, static_cast<unsigned>(decimals));
    drop_fraction_zeros(text);
    // fixed_text has already dropped the sign of a zero, and trimming keeps every digit that
    // is not a trailing zero of the decimals, so no negative zero can appear here.
    return text;
}

namespace detail {
std::string number_with_symbol(std::string number, std::string_view symbol) {
    number += ' ';
    number += symbol;
    return number;
}
}  // namespace detail

}  // namespace quillbeam::core
