#pragma once
// Test helpers of the 3D view: small models, the front camera, the faces and edge lines of a
// member mesh as lists, the orientation test every triangle must pass, and the panel's input.

#include <map>
#include <vector>

#include "core/src/model/records.hpp"
#include "core/src/model/section.hpp"
#include "gui/src/viewport3d/camera.hpp"
#include "gui/src/viewport3d/extrude.hpp"
#include "gui/src/viewport3d/panel.hpp"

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

inline const ViewRect view_800x600{0.0f, 0.0f, 800.0f, 600.0f};

// Looking along −z at the model plane of an 800 × 600 view with one point per metre at the
// target: x right and y up from the centre (400, 300); larger z is nearer.
inline Camera3d front_camera() {
    Camera3d c;
    c.yaw = 0.0;
    c.pitch = 0.0;
    c.distance = 300.0 / 0.36397023426620234;
    return c;
}

// Two plates of a built-up section, the narrower resting on the wider one.
inline core::BuiltUpShape touching_plates() {
    core::SectionPart lower, upper;
    lower.shape = core::RectangularShape{0.4, 0.02};
    lower.offset_y = 0.01;
    upper.shape = core::RectangularShape{0.2, 0.02};
    upper.offset_y = 0.03;
    return core::BuiltUpShape{{lower, upper}};
}

struct ModelBuilder {
    core::Model model;
    ModelBuilder& node(core::Id id, double x, double y) {
        model.nodes[id] = core::Node{id, x, y};
        return *this;
    }
    ModelBuilder& section(core::Id id, core::SectionShape shape) {
        model.sections[id] = core::new_section(id, "S", std::move(shape));
        return *this;
    }
    ModelBuilder& member(core::Id id, core::Id start, core::Id end, core::Id section) {
        core::Member m;
        m.id = id;
        m.start_node = start;
        m.end_node = end;
        m.section_id = section;
        model.members[id] = m;
        return *this;
    }
};

// A portal frame of two 4 m columns and a 6 m beam of one rectangular section.
inline void portal_of_solids(ModelBuilder& b) {
    b.node(1, 0, 0).node(2, 0, 4).node(3, 6, 4).node(4, 6, 0);
    b.section(1, core::RectangularShape{0.2, 0.3});
    b.member(1, 1, 2, 1).member(2, 2, 3, 1).member(3, 3, 4, 1);
}

// The panel's input for the model, everything borrowed.
inline View3dInput panel_input(const core::Model& model, const ResultOverlay& overlay, const Selection& selection,
                               const std::map<core::Id, core::Rgb>& colours,
                               const std::map<core::Id, core::Id>& through) {
    View3dInput in;
    in.overlay = &overlay;
    in.model = &model;
    in.selection = &selection;
    in.section_colors = &colours;
    in.joint_through = &through;
    return in;
}

}  // namespace quillbeam::gui::testing_helpers
