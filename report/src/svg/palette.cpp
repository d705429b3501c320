/*
 * Holds the two fixed colour sets and returns a copy of one, whose views point at string literals
 * and so stay valid.
 */
#include "report/src/svg/palette.hpp"

namespace quillbeam::report {

namespace {

// Values are matched to the fields of `SvgPalette` by position.
constexpr SvgPalette colour_palette{
    "#fafaf8", "#222c38", "#465260", "#222c38", "#3c4652", "#464e5a", "#b91e46",
    "#14823c", "#cc33aa", "#7fb3e6", "#e69a8f", "#2a4a6a", "#222c38",
};

constexpr SvgPalette print_palette{
    "#ffffff", "#000000", "#333333", "#000000", "#000000", "#333333", "#000000",
    "#000000", "#555555", "#cccccc", "#999999", "#000000", "#000000",
};

}  // namespace

SvgPalette svg_palette(bool print_theme) { return print_theme ? print_palette : colour_palette; }

}  // namespace quillbeam::report
