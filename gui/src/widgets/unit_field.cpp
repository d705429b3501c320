#include "gui/src/widgets/unit_field.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cmath>

#include "core/src/text/unicode.hpp"
#include "gui/src/widgets/number_entry.hpp"

namespace quillbeam::gui {
namespace {

bool is_decimal_digit(char c) { return c >= '0' && c <= '9'; }

// An "e" or "E" at byte i stands for an exponent: not first, after a digit or ".", and
// before a digit or a sign followed by a digit.
bool is_exponent(std::string_view text, std::size_t i) {
    if (i == 0 || (text[i] != 'e' && text[i] != 'E')) return false;
    if (!is_decimal_digit(text[i - 1]) && text[i - 1] != '.') return false;
    if (i + 1 < text.size() && is_decimal_digit(text[i + 1])) return true;
    return i + 2 < text.size() && (text[i + 1] == '+' || text[i + 1] == '-') && is_decimal_digit(text[i + 2]);
}

// Where the unit begins: the first alphabetic character (ASCII or Unicode Alphabetic) that
// is not an exponent; the end of the text when there is none.
std::size_t unit_start(std::string_view text) {
    const auto size = static_cast<std::int32_t>(text.size());
    std::int32_t i = 0;
    while (i < size) {
        const std::int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(text.data(), i, size, c);
        if (c >= 0 && u_isUAlphabetic(c) && !is_exponent(text, static_cast<std::size_t>(start)))
            return static_cast<std::size_t>(start);
    }
    return text.size();
}

}  // namespace

std::string normalize_unit_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        if (text[i] == ' ' || text[i] == '*') continue;
        if (rest.starts_with("\u00b7")) {  // middle dot
            ++i;
            continue;
        }
        if (rest.starts_with("\u00b2")) {
            out += '2';
            ++i;
            continue;
        }
        if (rest.starts_with("\u2074")) {
            out += '4';
            i += 2;
            continue;
        }
        out += text[i];
    }
    return out;
}

std::optional<double> parse_unit_text(std::string_view text, std::span<const core::UnitInfo, 3> units,
                                      std::uint8_t shown) {
    if (shown > 2) return std::nullopt;
    const std::string_view trimmed = core::trim_white_space(text);
    const std::size_t split = unit_start(trimmed);
    const auto number = parse_finite_number(core::trim_white_space(trimmed.substr(0, split)));
    if (!number) return std::nullopt;
    const std::string_view unit = core::trim_white_space(trimmed.substr(split));
    if (unit.empty()) return number;
    const std::string typed = normalize_unit_text(unit);
    for (std::size_t k = 0; k < units.size(); ++k) {
        if (normalize_unit_text(units[k].symbol) != typed) continue;
        // A huge number in a large unit can leave the range of doubles: refused, not infinite.
        const double value = k == 0 ? *number / units[shown].factor : *number * units[k].factor / units[shown].factor;
        if (!std::isfinite(value)) return std::nullopt;
        return value;
    }
    return std::nullopt;
}

std::string_view length_suffix(core::LengthUnit unit) {
    static const std::array<std::string, 3> suffixes = [] {
        std::array<std::string, 3> made;
        for (std::size_t i = 0; i < made.size(); ++i)
            made[i] = std::string(" ").append(core::unit_symbol(static_cast<core::LengthUnit>(i)));
        return made;
    }();
    return suffixes[static_cast<std::size_t>(unit) % suffixes.size()];
}

Response unit_text_field(std::string_view label, double& value_si, std::span<const core::UnitInfo, 3> units,
                         std::uint8_t shown, unsigned decimals,
                         std::optional<double> (*reader)(std::string_view, std::uint8_t)) {
    const core::UnitInfo& unit = units[shown <= 2 ? shown : 0];
    double value = value_si / unit.factor;
    // " " + symbol, kept without allocation for the short symbols.
    char suffix[16] = " ";
    const std::size_t length = std::min(unit.symbol.size(), sizeof suffix - 2);
    unit.symbol.copy(suffix + 1, length);
    suffix[length + 1] = '\0';

    NumberFieldOptions options;
    options.speed = 0.1f;
    options.decimals = decimals;
    options.suffix = suffix;
    options.reader = reader;
    options.reader_state = shown;
    Response response = number_field(label, value, options);
    if (!response.changed) return response;
    // A value near the top of the doubles shown in a small unit overflows when taken back to SI.
    const double si = value * unit.factor;
    if (std::isfinite(si)) {
        value_si = si;
    } else {
        response.changed = false;
    }
    return response;
}

template <>
std::string unit_value_text<core::ForceUnit>(const core::DisplayUnits& units, double value_si) {
    return core::format_three_decimals(value_si / core::unit_factor(units.force));
}

template <>
std::string unit_value_text<core::MomentUnit>(const core::DisplayUnits& units, double value_si) {
    return core::format_three_decimals(value_si / core::unit_factor(units.moment));
}

std::string significant_digits_formatter(double value, unsigned) { return core::format_significant(value, 6); }

}  // namespace quillbeam::gui
