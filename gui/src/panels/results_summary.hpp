#pragma once
// The Summary page of the Results tab: the analysis order line, the largest values of one
// solved load case or combination (nodal displacement, member deflection, |N|, |V|, |M|) and
// the equilibrium line. The texts are a pure function of the result and the display units,
// built once per result and language and drawn every frame.

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "analysis/src/results.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/panels/highlights.hpp"

namespace quillbeam::gui {

struct SummaryTexts {
    std::string order_line;                                  // bold
    std::array<std::pair<std::string, std::string>, 5> rows;  // label, value
    std::string equilibrium_line;                             // dimmed
};

// The signed |N|, |V| or |M| peak of the result: each member's maximum, then its minimum; a
// later candidate wins only when strictly larger in magnitude.
std::optional<DiagramPeak> largest_abs_diagram_value(const analysis::CaseResult& result,
                                                     fem::Diagram analysis::MemberForceDiagrams::*diagram);

// `results-in-member`: the value text, the member id and x in the length unit (3 decimals).
std::string in_member_text(const std::string& value, core::Id member, core::LengthUnit length, double x);

// The moment point of the equilibrium line: "(x, y) unit", both in the length unit with
// three decimals; a negative zero keeps its sign here.
std::string equilibrium_point_text(double x, double y, core::LengthUnit length);

SummaryTexts results_summary_texts(const analysis::CaseResult& result, const core::DisplayUnits& units);

// Draws the page in the current region.
void results_summary(const SummaryTexts& texts);

}  // namespace quillbeam::gui
