#pragma once
// The 3D scene: every member of the model as a solid (its section outline swept along the
// axis, ends cut where members meet), as a centre line when it has no drawable section, or
// listed as not drawn. Built undeformed from the model, or deformed along the deflection
// lines of a result so that the sections turn with the deflection.
//
// World coordinates are metres; the model plane is z = 0 and every station built here has
// z = 0. The profile scale multiplies section coordinates only, never positions or lengths.

#include <map>
#include <memory>
#include <span>
#include <variant>
#include <vector>

#include "analysis/src/diagrams.hpp"
#include "core/src/model/records.hpp"
#include "gui/src/state/vec3.hpp"
#include "gui/src/viewport3d/extrude.hpp"
#include "gui/src/viewport3d/joints.hpp"

namespace quillbeam::gui {

namespace member_body {
struct Solid {
    MemberMesh mesh;
};
// Drawn as a dashed centre line. invalid is false for a generic section, true when the
// section is missing, its outline fails or the extrusion gives no mesh.
struct Centreline {
    bool invalid = false;
};
}  // namespace member_body
using MemberBody = std::variant<member_body::Solid, member_body::Centreline>;

struct SceneMember {
    // The axis point of every station, in station order, in the scene's store.
    std::span<const Vec3> centre_line;
    MemberBody body;
    core::Id member_id = 0;
    // The section's outline radius times the profile scale; 0 for a centre line.
    double drawn_radius = 0.0;
};

struct Scene3d {
    std::vector<SceneMember> members;  // ascending member id
    std::vector<core::Id> skipped;     // not drawn at all, ascending member id
    // The stations of every member, which its centre line and its solid are views of: one
    // store for the scene, shared by its copies.
    std::shared_ptr<const StationStore> stations;
};

// Every member of the model lands in exactly one of the scene's two lists: skipped when a
// node is missing or the two nodes do not give a finite length greater than 0.
Scene3d build_scene(const core::Model& model, double profile_scale,
                    const std::map<core::Id, core::Id>& joint_through, JointStyle style);

// The scene deformed with scale k along the result's deflection lines (by member id):
// a member without a deflection line, or whose deformed stations cannot all be formed, is
// skipped. The node positions of the model are not used.
Scene3d build_deformed_scene(const core::Model& model,
                             const analysis::MemberTable<analysis::MemberDeflection>& deflections,
                             double scale, double profile_scale,
                             const std::map<core::Id, core::Id>& joint_through,
                             JointStyle style);

}  // namespace quillbeam::gui
