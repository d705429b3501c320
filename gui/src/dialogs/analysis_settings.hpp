#pragma once
// The body of the Analysis settings window: the analysis order and the four settings of the
// second-order iteration. It has no draft: the host stores every change in the model in the
// frame it is made.

#include <array>
#include <string>

#include "core/src/model/records.hpp"

namespace quillbeam::gui {

// The tolerances a combo offers, in this order.
inline constexpr std::array<double, 5> tolerance_presets{1e-6, 1e-8, 1e-10, 1e-12, 1e-13};

// The tolerance as a one-digit mantissa and its exponent: "1e-8", "5e-9"; 2.5e-9 (whose
// double lies just above it) is "3e-9".
std::string tolerance_text(double tolerance);

// The grid "second_order_settings": maximum iterations (1 … 1000), parts per member
// (1 … 100) and the two tolerance combos.
void second_order_settings_grid(core::AnalysisSettings& settings);

// The window body on a copy of the model's settings; true when the copy now differs from
// what it was given.
bool analysis_settings_window(core::AnalysisSettings& settings);

}  // namespace quillbeam::gui
