#pragma once
// Arrows, moment arcs and labelled force arrows, in page coordinates.

#include <string_view>

#include "report/src/svg/writer.hpp"

namespace quillbeam::report {

// A 1.5 px line from `tail` to `tip` and, when it has a finite length, a filled head 7 px
// long and 7 px wide at the tip.
void write_arrow(SvgWriter& writer, PagePoint tail, PagePoint tip, std::string_view colour);

// A three-quarter arc of radius 16 px around `centre`, counter-clockwise on the page when
// `positive`, with a head at its end, and `text` at (+20, −16) px from the centre.
void write_moment_symbol(SvgWriter& writer, PagePoint centre, bool positive,
                         std::string_view colour, std::string_view text, const TextRole& role = {});

// An arrow 42 px long along the unit page `direction`, its tip 4 px before `point`, and
// `text` beyond its tail: centred above or below a vertical arrow, beside a horizontal one.
void write_force_arrow(SvgWriter& writer, PagePoint point, PagePoint direction,
                       std::string_view colour, std::string_view text, const TextRole& role = {});

// Where the text of a force arrow along the unit page `direction` stands when `beyond` is
// the point beyond its tail: centred above a downward and below an upward arrow, beside the
// tail of a horizontal one, its baseline lowered to the arrow line.
struct ArrowLabel {
    PagePoint at;
    TextAnchor anchor = TextAnchor::middle;
};
ArrowLabel arrow_label(PagePoint beyond, PagePoint direction);

// Font size of the texts of loads, reactions and names, px.
inline constexpr double symbol_font_size = 11.0;

}  // namespace quillbeam::report
