#pragma once
// The section editor's shape kinds. The editor numbers the kinds in its own order (channel and
// asymmetric I swapped against the model's shape variants); conversion always goes by shape,
// never by number.

#include <cstdint>

namespace quillbeam::gui {

enum class SectionKind : std::uint8_t {
    rectangular = 0,
    circular = 1,
    generic = 2,  // area and inertia only
    i_profile = 3,
    tapered_i = 4,
    asymmetric_i = 5,  // plate girder
    channel = 6,
    t_section = 7,
    angle = 8,
    hollow_rectangular = 9,
    hollow_circular = 10,
    built_up = 11,
};

}  // namespace quillbeam::gui
