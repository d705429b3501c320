/*
 * Lends the report's own scaling and number text to the on-screen results, so that both use the
 * same steps and wording.
 */
#include "gui/src/viewport/result_measures.hpp"

#include "report/src/svg/deflection_layer.hpp"
#include "report/src/svg/reference_magnitudes.hpp"
#include "report/src/svg/structure_svg.hpp"

namespace quillbeam::gui {
namespace {

constexpr double deformation_share = 0.08;

}  // namespace

std::optional<double> auto_deformation_scale(const analysis::CaseResult& result) {
    if (result.deflections.empty()) return std::nullopt;
    const double largest = report::largest_deflection(result.deflections, 0.0);
    // An extent of 10 m and a largest displacement of 0.03 m give 26.7, so the step is 20.
    return report::series_step_at_or_below(deformation_share * report::result_extent(result) / largest);
}

std::string format_scale_factor(double x) { return report::deformation_factor_text(x); }

}  // namespace quillbeam::gui
