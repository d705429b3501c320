#pragma once
// How the 3D view trims the members that meet at a joint, as its settings hold it.

#include <cstdint>

namespace quillbeam::gui {

enum class JointStyle : std::uint8_t {
    square = 0,     // "Overlap": no trimming; the joint-through map is ignored
    miter = 1,      // the joint-through member where one is set, else cuts on the bisectors
    automatic = 2,  // as miter, but a straight pair at a node runs through the others
};

}  // namespace quillbeam::gui
