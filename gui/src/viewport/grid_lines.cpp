/*
 * Finds which whole steps from the origin fall within a range, as a first index and a count, and
 * tells major lines from minor ones.
 */
#include "gui/src/viewport/grid_lines.hpp"

#include <cmath>

namespace quillbeam::gui {

GridLineRange grid_line_positions(double lo, double hi, double spacing, double origin) {
    if (!std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(spacing) || !std::isfinite(origin))
        return {};
    if (lo > hi || spacing <= 0.0) return {};
    const double k0 = std::ceil((lo - origin) / spacing);
    const double k1 = std::floor((hi - origin) / spacing);
    constexpr double exact_integers = 9007199254740992.0;  // 2^53
    if (!std::isfinite(k0) || !std::isfinite(k1) || std::abs(k0) > exact_integers ||
        std::abs(k1) > exact_integers)
        return {};
    if (k1 < k0 || k1 - k0 >= max_grid_lines) return {};
    // With lo = 0.3, hi = 2.1, spacing 0.5 and origin 0, k runs from 1 to 4: four lines, 0.5 to
    // 2.0.
    return {origin, spacing, k0, static_cast<std::size_t>(k1 - k0) + 1};
}

bool is_major_grid_line(double position, double spacing, double origin) {
    // With spacing 0.5 and origin 0, position 2.5 gives j = 1, major; 3.0 gives 1.2, minor.
    const double j = (position - origin) / (5.0 * spacing);
    return std::abs(j - std::round(j)) < 1e-6;
}

}  // namespace quillbeam::gui
