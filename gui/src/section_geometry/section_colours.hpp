#pragma once
// The colours a section drawing is painted in, from the interface palette of the mode in
// force and the section's optional display colour.

#include <array>
#include <optional>

#include "core/src/model/records.hpp"
#include "gui/src/foundation/theme/color.hpp"

namespace quillbeam::gui {

struct SectionColours {
    Color fill;                      // fills of slot 0: the section's own material
    std::array<Color, 3> part_fills;  // slot k ≥ 1 takes part_fills[(k − 1) mod 3]
    Color outline;                   // the rings; all zero: not stroked
    Color label;                     // dimension marks and messages
    Color axis;                      // the dashed centroid axes and the "y_c" label
    friend bool operator==(const SectionColours&, const SectionColours&) = default;
};

// fill: the display colour moved 35 % toward the panel colour, or the palette's secondary
// colour without one; part fills: three fixed colours per mode moved 55 % toward the panel;
// outline and label: the text colour; axis: (29, 78, 216) light, (96, 165, 250) dark.
SectionColours section_colours(std::optional<core::Rgb> display_colour);

}  // namespace quillbeam::gui
