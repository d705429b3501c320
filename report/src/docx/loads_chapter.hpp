#pragma once
// Cell texts of the report's Loads chapter (the chapter itself is `write_loads_chapter`).

#include <string>
#include <string_view>

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"

namespace quillbeam::report {

std::string_view yes_no(bool flag);  // "yes" or "no"

// One labelled load component: the label ("qx", "Fy") and its SI value.
struct LoadComponent {
    std::string_view label;
    double value = 0.0;
};

// "qy = -5.000 kN/m": the components joined with ", ", each with three decimals and the
// unit's symbol. A component of exactly zero is left out unless both are zero ("qx = 0.000
// kN/m, qy = 0.000 kN/m"); NaN counts as not zero.
template <core::DisplayUnit Unit>
std::string load_components_text(LoadComponent first, LoadComponent second, Unit unit) {
    const bool both_zero = first.value == 0.0 && second.value == 0.0;
    std::string out;
    for (const LoadComponent& component : {first, second}) {
        if (component.value == 0.0 && !both_zero) continue;
        if (!out.empty()) out += ", ";
        out += component.label;
        out += " = ";
        out += core::format_quantity(component.value, unit, 3);
    }
    return out;
}

// The Kind, Axes and Values cells of a member load's row.
struct MemberLoadCells {
    std::string kind;
    std::string axes;
    std::string values;
};
MemberLoadCells member_load_cells(const core::MemberLoad& load, const core::DisplayUnits& units);

// "1.35 × LC1 Dead + 1.5 × LC2 Live; sway φ = 0.005": the terms in stored order, a factor
// with 4 significant digits, the load case's name when it exists; the sway when not zero.
std::string combination_definition(const core::Model& model, const core::LoadCombination& combination);

}  // namespace quillbeam::report
