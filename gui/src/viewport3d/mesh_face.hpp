#pragma once
// The triangles and line segments that the 3D view's solids are made of: member solids and
// support symbols produce them, the painter draws them.

#include <array>

#include "gui/src/state/vec3.hpp"

namespace quillbeam::gui {

// One triangle of a mesh; its corners are wound counter-clockwise seen from the side the
// normal points to.
struct MeshFace {
    std::array<Vec3, 3> corners;
    Vec3 normal;     // outward unit normal
    Vec3 reference;  // the point whose depth orders the face among the others

    friend bool operator==(const MeshFace&, const MeshFace&) = default;
};

// A world line segment.
struct Segment3 {
    Vec3 a;
    Vec3 b;

    friend bool operator==(const Segment3&, const Segment3&) = default;
};

}  // namespace quillbeam::gui
