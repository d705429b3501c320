#pragma once
// Test helpers: the faces and edge lines of a member mesh as lists, and the orientation test
// every triangle of the 3D view must pass.

#include <vector>

#include "gui/src/viewport3d/extrude.hpp"

namespace quillbeam::gui::testing_helpers {

inline std::vector<MeshFace> faces_of(const MemberMesh& mesh) {
    std::vector<MeshFace> faces;
    for_each_face(mesh, [&](const MeshFace& f) { faces.push_back(f); });
    return faces;
}

inline std::vector<Segment3> edges_of(const MemberMesh& mesh) {
    std::vector<Segment3> edges;
    for_each_edge(mesh, [&](const Vec3& a, const Vec3& b) { edges.push_back({a, b}); });
    return edges;
}

// (b − a) × (c − a) · normal: positive for a triangle wound counter-clockwise seen from
// where its normal points.
inline double winding(const MeshFace& f) {
    return dot(cross(f.corners[1] - f.corners[0], f.corners[2] - f.corners[0]), f.normal);
}

}  // namespace quillbeam::gui::testing_helpers
