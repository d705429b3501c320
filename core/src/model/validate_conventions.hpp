#pragma once
// What every check group of the validation run shares: the number classes the checks test,
// the number forms of finding texts, and the list the findings are appended to.

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/src/model/diagnostics.hpp"
#include "core/src/model/entity.hpp"
#include "core/src/units/number_text.hpp"

namespace quillbeam::core::validation {

inline bool is_finite(double v) { return std::isfinite(v); }
// Greater than zero and finite; subnormal values count.
inline bool is_positive_finite(double v) { return v > 0.0 && std::isfinite(v); }
// Positive finite, or either zero.
inline bool is_finite_not_negative(double v) { return std::isfinite(v) && v >= 0.0; }
// Above zero but below the smallest normal double (about 2.2e-308). Such a value has lost
// precision already, and a stiffness built from it loses the rest: its products underflow
// to noise or zero, so a modulus, a section value or a spring stiffness must not be one.
inline bool is_subnormal_positive(double v) {
    return v > 0.0 && v < std::numeric_limits<double>::min();
}

// Number forms of finding texts. Plain: shortest round-trip decimal without exponent, "-0"
// kept, "NaN", "inf", "-inf".
inline std::string plain(double v) { return shortest_signed_text(v); }
// Shortest mantissa with an exponent: "1e-9".
inline std::string exponent(double v) { return shortest_exponent_text(v); }
// Rounded to no decimal places: "347".
inline std::string whole(double v) { return fixed_text(v, 0); }
// A value computed from finite inputs (a ratio, an area from dimensions) can overflow past
// the largest double; it then reads as the sign "∞" (or "-∞"), never as "inf". Otherwise the
// value in the given form (plain or whole above).
inline std::string computed(double v, std::string (*form)(double) = plain) {
    if (const auto sign = overflow_sign(v); !sign.empty()) return std::string(sign);
    return form(v);
}
// Why a subnormal value is refused, to follow "it" or the value's name.
inline std::string below_normal_reason() {
    return "is positive but below the smallest normal number " +
           exponent(std::numeric_limits<double>::min()) + ", too small to compute with";
}
// "[a, b, c]", each value with at least one decimal digit and in exponent form when it is
// not zero and below 1e-4 or at least 1e16 in magnitude: "[0.0, 1e-5, NaN]".
inline std::string listed(double a, double b, double c) {
    const double values[] = {a, b, c};
    return number_list_text(values);
}

using Findings = std::vector<Diagnostic>;

// The record kept under `id`, or nullptr.
template <typename Record>
const Record* find_record(const std::map<Id, Record>& map, Id id) {
    const auto it = map.find(id);
    return it == map.end() ? nullptr : &it->second;
}

inline Entity subject(EntityKind kind, Id id) { return Entity{kind, id}; }

// Appends one finding; its severity follows from the code.
template <typename... Args>
void add(Findings& out, DiagnosticCode code, std::optional<Entity> about,
         fmt::format_string<Args...> message, Args&&... args) {
    out.push_back(make_finding(code, about, fmt::format(message, std::forward<Args>(args)...)));
}

}  // namespace quillbeam::core::validation
