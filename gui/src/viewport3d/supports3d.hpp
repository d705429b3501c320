#pragma once
// The 3D symbols of supports, built from blocks, wedges and cylinders in the support's axes:
// a clamp for a fixed support, a pin on a wedge and base plate for a pinned one, the same on
// two rollers for a roller, a cube for any other restraint combination, coil springs with
// plates for kx and ky and a spiral for krz.
//
// Local axes at the node O, with φ the support angle (0 when not finite):
// U = (cos φ, sin φ, 0) the support's x axis, V = (sin φ, −cos φ, 0) its downward axis,
// Z = (0, 0, 1). A local point (u, v, w) lies at O + u·U + v·V + w·Z; v is a depth below
// the node. Every measure is a multiple of the symbol size S (m).

#include <vector>

#include "core/src/model/records.hpp"
#include "gui/src/state/vec3.hpp"
#include "gui/src/viewport3d/mesh_face.hpp"

namespace quillbeam::gui {

struct SupportMesh {
    std::vector<MeshFace> faces;   // wound counter-clockwise seen from outside, unit normals
    std::vector<Segment3> edges;   // the solids' edge lines
    std::vector<Segment3> lines;   // coil springs and the spiral, drawn as plain strokes
};


// A support whose symbol is made of blocks alone, each lying along U: a clamp, or the cube of
// another restraint set without a spring.
bool block_symbol(const core::Support& support);
// The shortest of such a symbol's blocks along U, m, for the symbol size (0 for another).
double shortest_block(const core::Support& support, double size);
// Empty for a size that is not a positive finite number or a node position that is not
// finite, and for a support without rigid restraint and without a positive finite spring.
// A block support's blocks are lengthened by `stretch` m about the node (0 and any value that
// is not a positive finite number: none): the union of the symbols of supports alike whose
// nodes lie on one line along U, within `stretch` of each other and no two next ones farther
// apart than the shortest block. Another support's symbol takes no stretch.
SupportMesh support_mesh(const core::Support& support, Vec3 node, double size, double stretch = 0.0);

}  // namespace quillbeam::gui
