#pragma once
// The thirteen colour roles of a drawing, as "#rrggbb" texts, in a colour and a print
// (black on white) version.

#include <string_view>

namespace quillbeam::report {

struct SvgPalette {
    std::string_view background;     // page; fill of release squares and hinge circles
    std::string_view member;         // members with at least one moment-connected end
    std::string_view pinned_member;  // members with both end moments released, trusses
    std::string_view node;
    std::string_view support;  // support symbols, springs, partial-restraint text
    std::string_view label;    // node and member names
    std::string_view load;
    std::string_view reaction;
    std::string_view deformed;  // deformed shape and buckling mode
    std::string_view diagram_positive;  // fill of diagram parts with values ≥ 0
    std::string_view diagram_negative;  // fill of diagram parts with values < 0
    std::string_view diagram_outline;
    std::string_view text;  // title block, diagram value labels
};

SvgPalette svg_palette(bool print_theme);

}  // namespace quillbeam::report
