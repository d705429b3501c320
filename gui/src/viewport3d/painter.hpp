#pragma once
// The 3D view's painter without a depth buffer: every face, edge and line of a frame is
// projected, collected with its depth, sorted back to front and emitted to the toolkit's 2D
// draw list in that order. Faces are flat-shaded per triangle by a light that turns with the
// camera.
//
// Depth: metres in front of the eye (larger is farther, drawn earlier). Screen points as the
// camera projects them. Colours premultiplied; the toolkit gets them straight (`to_imgui`).

#include <cstdint>
#include <utility>
#include <vector>

#include "gui/src/theme/color.hpp"
#include "gui/src/viewport3d/camera.hpp"
#include "gui/src/viewport3d/extrude.hpp"
#include "gui/src/viewport3d/mesh_face.hpp"
#include "gui/src/viewport3d/supports3d.hpp"
#include "gui/src/viewport3d/vec3.hpp"

struct ImDrawList;

namespace quillbeam::gui {

struct Stroke3d {
    float width = 1.0f;  // points
    Color color;
};

enum class PrimitiveKind : std::uint8_t { triangle = 0, segment = 1 };

struct DrawPrimitive {
    double depth = 0.0;
    PrimitiveKind kind = PrimitiveKind::triangle;
    Color color;        // a triangle's fill (shaded), a segment's stroke colour
    float width = 0.0f;  // a segment's stroke, points
    ScreenPoint points[3];  // a segment uses the first two
};

struct DrawList3d {
    std::vector<DrawPrimitive> primitives;  // in the order pushed
    Camera3d camera;
    ViewRect rect;
    CameraProjection projection;  // of camera and rect, worked out once
    Vec3 light;                   // unit direction towards the light, world axes
    // The sort's scratch, kept with the list so that a reused list sorts without allocating:
    // (descending depth key, push index) per primitive, sorted, and the sort's second buffer.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> order;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> order_buffer;
};

struct MeshStyle {
    Stroke3d edge_stroke;
    Color face_color;  // unshaded
};

// The light of the camera's yaw ψ and pitch θ: 0.66·A + 0.6·U − 0.45·R normalised, with A
// towards the viewer, U screen up and R screen right; A itself when that cannot be
// normalised.
Vec3 camera_light(const Camera3d& camera);

// An empty list for the camera and rectangle; `reset_draw_list` makes an earlier frame's list
// one, keeping its memory.
DrawList3d new_draw_list(const Camera3d& camera, const ViewRect& rect);
void reset_draw_list(DrawList3d& list, const Camera3d& camera, const ViewRect& rect);

// Each of red, green and blue × the factor held to 0..1, rounded half away from zero; alpha
// unchanged.
Color scale_rgb(Color c, float factor);
// The shade of a face with the unit normal under the light: 0.42 turned away, 1 facing it.
float face_shade(Vec3 normal, Vec3 light);

// A face that faces the camera and whose three corners and reference point project becomes a
// shaded triangle at the depth of its reference point; others are dropped whole.
void push_face(DrawList3d& list, const MeshFace& face, Color face_color);
// The world segment as projected (clipped at the near depth in perspective), at the mean of
// its end depths less `offset` (m); nothing when it does not project.
void push_segment(DrawList3d& list, Vec3 a, Vec3 b, Stroke3d stroke, double offset);

// The faces (when `draw_faces`), then the edges (when `draw_edges`) pulled `edge_offset` m
// towards the viewer so that an edge sorts after the faces it bounds.
void push_mesh(DrawList3d& list, const MemberMesh& mesh, const MeshStyle& style, bool draw_faces,
               bool draw_edges, double edge_offset);
void push_mesh(DrawList3d& list, const SupportMesh& mesh, const MeshStyle& style, bool draw_faces,
               bool draw_edges, double edge_offset);

// Sorts the list back to front (stable, IEEE total order of the depths) and emits it: each run
// of consecutive triangles as mesh chunks of fewer than 65,536 vertices (the toolkit's 16-bit
// indices, with vertex offsets), each segment as a line. Empties the list, keeping its memory.
void paint_primitives(DrawList3d& list, ImDrawList& draw_list);

}  // namespace quillbeam::gui
