#pragma once
// The page box a drawing's text covers, from its font size, its length and its anchor.
//
// The drawing names no font but "sans-serif", so the length is an estimate that is at least
// the advance of the widest common sans-serif faces (DejaVu Sans, the widest of them, then
// Liberation Sans, Ubuntu): digits 0.64 em, most lower-case letters 0.64 em, "m" and "w"
// 0.98 em, capitals 0.80 em ("M", "W" 1.0 em), narrow letters and stops 0.32 to 0.42 em,
// signs 0.84 em, any other character (Cyrillic, Greek, symbols) 1.0 em.

#include <string_view>

#include "core/src/layout/label_boxes.hpp"
#include "report/src/svg/writer.hpp"

namespace quillbeam::report {

// The estimated advance of `text` (UTF-8), in em.
double text_advance_em(std::string_view text);

// The box of `text` written at `at` (its baseline point) with the anchor: from 0.8 em above
// the baseline (the ascenders) to 0.25 em below it (the descenders), page px, y down.
core::LabelBox text_box(PagePoint at, double font_size, TextAnchor anchor, std::string_view text);

}  // namespace quillbeam::report
