/*
 * Condenses one solved case into a few lines of text and draws them. results_summary_texts does
 * the searching, comparing and formatting; results_summary needs only the finished texts, so they
 * can be built once and drawn in many frames. Peaks are compared in stored units and converted
 * when they are written. A quantity with no value to report shows a dash, and an internal force
 * that is tiny beside the reference magnitudes of the result shows as almost zero.
 */
#include "gui/src/panels/results_summary.hpp"

#include <imgui.h>

#include <algorithm>

#include <cmath>
#include <compare>

#include <fmt/format.h>

#include "core/src/units/number_text.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/widgets/text_styles.hpp"
#include "report/src/svg/reference_magnitudes.hpp"

namespace quillbeam::gui {
namespace {

constexpr const char* summary_dash = "\u2013";
constexpr const char* almost_zero = "\u2248 0";
// A share of the reference magnitude and not a fixed force, so it suits small and large structures
// alike: with a reference of 1000, peaks up to 0.000001 count as zero.
constexpr double negligible_summary_share = 1e-9;

std::string order_line(const analysis::CaseResult& result) {
    // The presence of the second-order summary is what tells the two kinds of analysis apart; its
    // figures exist only in that case.
    if (!result.second_order) return translate("results-first-order");
    const analysis::SecondOrderSummary& s = *result.second_order;
    return translate_args("results-second-order", {{"iterations", static_cast<std::int64_t>(s.iterations)},
                                                   {"parts", static_cast<std::int64_t>(s.parts_per_member)},
                                                   {"residual", core::exponent_text(s.residual, 1)},
                                                   {"change", core::exponent_text(s.displacement_change, 1)}});
}

// The node of the largest √(ux² + uy²) (absent components 0) by IEEE total order; a later
// node wins a tie.
std::string max_nodal_displacement(const analysis::CaseResult& result, const core::DisplayUnits& units) {
    std::optional<std::pair<core::Id, double>> best;
    for (const auto& [node, d] : result.displacements) {
        // Components 3 and 4 give 5. With one of them absent, the magnitude is that of the other.
        const double magnitude = std::sqrt(d.ux.value_or(0.0) * d.ux.value_or(0.0) + d.uy.value_or(0.0) * d.uy.value_or(0.0));
        // std::strong_order also ranks NaN, a positive one above every number, so a broken
        // displacement is reported instead of being lost in comparisons that are all false. If
        // nodes 2 and 5 share the largest value and 5 comes later in the map, 5 is named.
        if (!best || std::strong_order(magnitude, best->second) >= 0) best = {node, magnitude};
    }
    if (!best) return summary_dash;
    return translate_args("results-at-node", {{"value", core::format_quantity(best->second, units.displacement, 3)},
                                              {"node", std::to_string(best->first)}});
}

std::string max_member_deflection(const analysis::CaseResult& result, const core::DisplayUnits& units) {
    const MemberDeflectionPeak peak = largest_member_deflection(result);
    // The other fields of the peak are read only once found is set.
    if (!peak.found) return summary_dash;
    return in_member_text(core::format_quantity(peak.magnitude, units.displacement, 3), peak.member, units.length,
                          peak.x);
}

// The quantity must be 'N', 'V' or 'M'. Another letter would pick the moment diagram but the force
// reference and the force unit, because the two tests below differ.
std::string max_abs(const analysis::CaseResult& result, const core::DisplayUnits& units,
                    const report::ReferenceMagnitudes& refs, char quantity) {
    const auto diagram = quantity == 'N'   ? &analysis::MemberForceDiagrams::n
                         : quantity == 'V' ? &analysis::MemberForceDiagrams::v
                                           : &analysis::MemberForceDiagrams::m;
    const auto peak = largest_abs_diagram_value(result, diagram);
    if (!peak) return summary_dash;
    const bool moment = quantity == 'M';
    const double scale = moment ? refs.moment_ref : refs.force_ref;
    // Multiplying the reference, instead of dividing by it, keeps the test defined when the
    // reference is zero: for a case without forces, 0 > 0 is false and the row reads as almost
    // zero. The absolute value serves this test alone; the text below is made from the peak as it
    // was found.
    if (!(std::abs(peak->value) > scale * negligible_summary_share)) return almost_zero;
    const std::string value = moment ? core::format_quantity(peak->value, units.moment, 2)
                                     : core::format_quantity(peak->value, units.force, 2);
    return in_member_text(value, peak->member, units.length, peak->x);
}

std::string equilibrium_line(const analysis::CaseResult& result, const core::DisplayUnits& units) {
    const analysis::EquilibriumCheck& check = result.equilibrium;
    // The moment sum depends on the point it is taken about, so that point is printed with it. The
    // relative errors, the residual and the tolerance are written as bare powers of ten without a
    // unit, which lets them be compared directly.
    return translate_args(
        "results-equilibrium",
        {{"fx", core::format_quantity(check.sum_fx, units.force, 6)},
         {"fy", core::format_quantity(check.sum_fy, units.force, 6)},
         {"mz", core::format_quantity(check.sum_mz, units.moment, 6)},
         {"point", equilibrium_point_text(check.moment_point.x, check.moment_point.y, units.length)},
         {"force", core::exponent_text(check.relative_force, 1)},
         {"moment", core::exponent_text(check.relative_moment, 1)},
         {"algebraic", core::exponent_text(check.algebraic_residual, 1)},
         {"tolerance", core::exponent_text(check.tolerance, 0)},
         {"revision", std::to_string(result.revision)}});
}

}  // namespace

std::optional<DiagramPeak> largest_abs_diagram_value(const analysis::CaseResult& result,
                                                     fem::Diagram analysis::MemberForceDiagrams::*diagram) {
    return largest_abs_extreme(result, diagram, ExtremeOrder::max_first);
}

// The member is named by its id, whereas the result tables prefer its label. The value arrives
// already formatted with its unit, and x is still in stored units.
std::string in_member_text(const std::string& value, core::Id member, core::LengthUnit length, double x) {
    return translate_args("results-in-member", {{"value", value},
                                                {"member", std::to_string(member)},
                                                {"x", core::format_quantity(x, length, 3)}});
}

std::string equilibrium_point_text(double x, double y, core::LengthUnit length) {
    // Both coordinates are divided by the same factor, so one unit symbol after the bracket serves
    // for the two.
    const double factor = core::unit_factor(length);
    return fmt::format("({}, {}) {}", core::signed_fixed_text(x / factor, 3), core::signed_fixed_text(y / factor, 3),
                       core::unit_symbol(length));
}

SummaryTexts results_summary_texts(const analysis::CaseResult& result, const core::DisplayUnits& units) {
    // Worked out once for the whole result and shared by the three force rows below.
    const report::ReferenceMagnitudes refs = report::result_reference_magnitudes(result);
    SummaryTexts texts;
    texts.order_line = order_line(result);
    texts.rows[0] = {translate("results-max-nodal-displacement"), max_nodal_displacement(result, units)};
    texts.rows[1] = {translate("results-max-member-deflection"), max_member_deflection(result, units)};
    const char quantities[] = {'N', 'V', 'M'};
    // The first two rows are taken, so N, V and M go to rows 2, 3 and 4, and rows must hold at
    // least five entries.
    for (std::size_t i = 0; i < 3; ++i) {
        texts.rows[2 + i] = {translate_args("results-max-abs", {{"quantity", std::string(1, quantities[i])}}),
                             max_abs(result, units, refs, quantities[i])};
    }
    texts.equilibrium_line = equilibrium_line(result, units);
    return texts;
}

void results_summary(const SummaryTexts& texts) {
    styled_text(texts.order_line, {.face = FontFace::strong, .wrap = true});
    // The label column as wide as its widest label from the first frame on.
    float labels = 0.0f;
    // Measured in the font that is current here, which must be the one the labels are drawn in
    // below.
    for (const auto& row : texts.rows) labels = std::max(labels, ImGui::CalcTextSize(row.first.c_str()).x);
    if (ImGui::BeginTable("summary", 2, ImGuiTableFlags_SizingFixedFit)) {
        // The label column is fixed at the measured width and the value column takes the rest of
        // the line.
        ImGui::TableSetupColumn(nullptr, ImGuiTableColumnFlags_WidthFixed | ImGuiTableColumnFlags_NoResize, labels);
        ImGui::TableSetupColumn(nullptr, ImGuiTableColumnFlags_WidthStretch);
        for (const auto& [label, value] : texts.rows) {
            ImGui::TableNextRow();
            ImGui::TableSetColumnIndex(0);
            ImGui::TextUnformatted(label.data(), label.data() + label.size());
            ImGui::TableSetColumnIndex(1);
            ImGui::TextUnformatted(value.data(), value.data() + value.size());
        }
        ImGui::EndTable();
    }
    // Outside the table's block, so the equilibrium line is drawn even when BeginTable returns
    // false and the rows are skipped.
    weak_text(texts.equilibrium_line);
}

}  // namespace quillbeam::gui
