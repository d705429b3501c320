#pragma once
// What part of which load of the current case lies under a point of the canvas. Plain data,
// shared by the load picker, the canvas frame and the Select tool's load drag.

#include <cstdint>

#include "core/src/model/records.hpp"

namespace quillbeam::gui {

enum class LoadHitPart : std::uint8_t {
    nodal = 0,         // a nodal load's force arrow or moment arc
    member_point = 1,  // a member load's point force arrow or moment symbol
    start_handle = 2,  // the start of a partial or linearly varying load
    end_handle = 3,    // the end of a partial or linearly varying load
    body = 4,          // the body of a partial or linearly varying load
    fixed_body = 5,    // the body of a uniform load or a thermal label: can be clicked, not moved
};

// Parts 0 to 4 can be dragged with the Select tool; part 5 cannot.
constexpr bool movable(LoadHitPart part) { return part != LoadHitPart::fixed_body; }

// The id is a nodal load's for part 0 and a member load's for every other part.
struct LoadHit {
    LoadHitPart part = LoadHitPart::nodal;
    core::Id load_id = 0;
    friend bool operator==(const LoadHit&, const LoadHit&) = default;
};

}  // namespace quillbeam::gui
