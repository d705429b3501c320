#pragma once
// The copied part of a model: whole records with the ids they had in the model they were
// copied from. Copy and paste work on it in the editing tools.

#include <utility>
#include <vector>

#include "core/src/model/records.hpp"

namespace quillbeam::gui {

struct FragmentSettlement {
    core::Id load_case_id = 0;
    core::Id node_id = 0;
    core::SupportDisplacement displacement;
    friend bool operator==(const FragmentSettlement&, const FragmentSettlement&) = default;
};

// Whole records with their ids in the model they were copied from.
struct ClipboardFragment {
    std::vector<core::Node> nodes;                          // ascending id
    std::vector<core::Member> members;                      // ascending id
    std::vector<std::pair<core::Id, core::Support>> supports;  // by ascending node id
    std::vector<FragmentSettlement> settlements;            // by load case, then node
    std::vector<core::NodalLoad> nodal_loads;               // ascending id
    std::vector<core::MemberLoad> member_loads;             // ascending id
    friend bool operator==(const ClipboardFragment&, const ClipboardFragment&) = default;
};

}  // namespace quillbeam::gui
