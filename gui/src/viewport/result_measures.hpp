#pragma once
// Sizes of one static result that the canvas, the 3D view and the result panels share: the
// automatic magnification of its displacements and the text of a magnification.

#include <optional>
#include <string>

#include "analysis/src/results.hpp"

namespace quillbeam::gui {

// The largest step of the 1-2-5 series at or below 0.08 × extent / dmax, with extent the
// larger side of the box of the result's member ends (m) and dmax the largest global
// displacement sampled at 25 stations per member (m): the largest displacement is drawn at
// about 8 % of the structure's size. None without deflection lines or when nothing moves.
std::optional<double> auto_deformation_scale(const analysis::CaseResult& result);

// A magnification as the captions show it: 3 significant digits below 0.001, no decimals
// from 10 up, otherwise up to 3 decimals without trailing zeros: 0.5 → "0.5", 2.500 → "2.5",
// 12.7 → "13"; zero, negative and NaN factors take the last form.
std::string format_scale_factor(double x);

}  // namespace quillbeam::gui
