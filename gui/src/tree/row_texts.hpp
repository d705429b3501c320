#pragma once
// The one-line texts of the project tree's rows.

#include <map>
#include <string>

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"

namespace quillbeam::gui {

// "N3  (1.250 m, 0.000 m)  pinned": the name, the coordinates in `length` with 3 decimals and,
// when the node has a support, its one-line kind.
std::string node_row_text(const core::Node& node, const std::map<core::Id, core::Support>& supports,
                          core::LengthUnit length);

// "M2  N1 – N2  rigid–pin": the name, its end nodes' names (missing nodes as "N" and the id),
// and the connection summary of what the member passes at its ends.
std::string member_row_text(const core::Member& member, const core::Model& model);

// "1.35 × case 1 + 1.5 × case 2", "−1 × case 3"; "no load cases" without factors. Factors are
// written as the shortest decimal that reads back exactly, their sign as the operator.
std::string combination_terms_text(const core::LoadCombination& combination);

}  // namespace quillbeam::gui
