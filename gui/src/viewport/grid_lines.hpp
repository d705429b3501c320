#pragma once
// The positions of grid lines along one axis, without a list: line i of a range lies at
// origin + (first + i) × spacing. At most max_grid_lines lines per direction, so a grid costs
// a few thousand segments per frame at any zoom.

#include <cstddef>

namespace quillbeam::gui {

inline constexpr double max_grid_lines = 2000.0;

struct GridLineRange {
    double origin = 0.0;   // m
    double spacing = 0.0;  // m
    double first = 0.0;    // the integer k of the first line
    std::size_t count = 0;
    double position(std::size_t i) const { return origin + (first + static_cast<double>(i)) * spacing; }
    bool empty() const { return count == 0; }
};

// The lines o + k·s for every integer k from ceil((lo − o) / s) to floor((hi − o) / s). Empty
// when a value is not finite, lo > hi, s ≤ 0, there is no such k, there would be 2000 lines
// or more, or k lies beyond 2^53 (where consecutive integers are no longer apart in double
// precision).
GridLineRange grid_line_positions(double lo, double hi, double spacing, double origin);

// Every fifth line counted from the origin is drawn in the stronger grid colour: position p
// is one when (p − origin) / (5 × spacing) lies within 1e-6 of an integer.
bool is_major_grid_line(double position, double spacing, double origin);

}  // namespace quillbeam::gui
