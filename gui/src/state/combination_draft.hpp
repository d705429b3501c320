#pragma once
// The editable form behind the load combination editor: the rows of load cases and factors,
// and φ₀, as the editor windows' slot holds it.

#include <optional>
#include <string>
#include <vector>

#include "core/src/model/records.hpp"

namespace quillbeam::gui {

struct CombinationDraft {
    std::optional<core::Id> id;  // absent for a new combination
    std::string name;            // as typed; trimmed at OK
    std::string description;     // as typed; trimmed at OK
    std::vector<core::CombinationFactor> factors;  // the rows, in order
    double sway_imperfection = 0.0;                // φ₀, rad; 0 means none
};

}  // namespace quillbeam::gui
