#pragma once
// The 3D view's painter without a depth buffer: every face, edge and line of a frame is
// projected, collected with its depth, sorted back to front and emitted to the toolkit's 2D
// draw list in that order. Faces are flat-shaded per triangle by a light that turns with the
// camera.
//
// Depth: metres in front of the eye (larger is farther, drawn earlier). Screen points as the
// camera projects them. Colours premultiplied; the toolkit gets them straight (`to_imgui`).

#include <imgui.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "gui/src/foundation/theme/color.hpp"
#include "gui/src/state/vec3.hpp"
#include "gui/src/viewport3d/camera.hpp"
#include "gui/src/viewport3d/extrude.hpp"
#include "gui/src/viewport3d/mesh_face.hpp"
#include "gui/src/viewport3d/pixel_mask.hpp"
#include "gui/src/viewport3d/supports3d.hpp"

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
    ImU32 packed = 0;       // `color` as the toolkit takes it (straight alpha), set when pushed
};

// One ring point of a member as projected this frame; `valid` is false where the projection
// gives none.
struct RingPoint {
    float x = 0.0f, y = 0.0f;
    double depth = 0.0;
    bool valid = false;
};

class NodeCover;

// The axis line of thin solids in the making, member after member along a chain: grown one
// station at a time, each segment as long as it passes within the tolerance of every station
// it stands for (a wedge of directions from its start that does), handed over when the next
// station leaves the wedge or turns back, when the segment would grow past the longest, and
// when a member of another stroke or one that does not start at the last station comes.
struct ThinRun {
    bool open = false;
    bool grown = false;  // `last` lies away from `anchor`
    Stroke3d stroke;
    ProjectedPoint anchor;  // the start of the segment being grown
    ProjectedPoint last;    // the last station taken, its end so far
    float reach = 0.0f;     // the farthest station from the anchor so far, points
    // The wedge's bounding directions, counter-clockwise from `low` to `high`; none until a
    // station lies farther from the anchor than the tolerance.
    bool bounded = false;
    ScreenPoint low, high;
};

struct DrawList3d {
    std::vector<DrawPrimitive> primitives;  // in the order pushed
    Camera3d camera;
    ViewRect rect;
    CameraProjection projection;  // of camera and rect, worked out once
    Vec3 light;                   // unit direction towards the light, world axes
    // Drop what cannot show: triangles between pixel centres, and triangles, lines and whole
    // members more than a pixel outside `rect`. Off unless set (the panel sets it).
    PixelGrid cull;
    // With culling on, a solid whose section shows narrower than this many pixels is drawn as
    // its axis, a line this wide in the shade of its side facing the viewer (its edge colour
    // in a wireframe), without faces or edges. 0: never (the panel sets it).
    float thin_solid_pixels = 0.0f;
    ThinRun thin;
    // The pixels the node dots drawn after the solids paint whole: a primitive wholly under them
    // is dropped. None unless set (the panel sets it).
    const NodeCover* cover = nullptr;
    // With culling on, the sorted list is walked front to back before it is emitted and a
    // primitive is left out when every pixel it could colour is painted whole by the opaque
    // triangles emitted after it or by the node dots (`cover`). Off unless set (the panel sets
    // it).
    bool occlude = false;
    PixelMask occlusion;  // the walk's pixels, reused frame by frame
    // What the walk keeps, front to back, and how each is written (a line's path, or 7 for a
    // triangle); reused.
    std::vector<DrawPrimitive> kept;
    std::vector<std::uint8_t> kept_how;
    // A member's ring points at every station, world and projected, reused member by member.
    std::vector<Vec3> ring_world;
    std::vector<RingPoint> ring;
    // The sort's scratch, kept with the list so that a reused list sorts without allocating:
    // (descending depth key, push index and how the primitive is written) per primitive,
    // sorted, and the sort's second buffer.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> order;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> order_buffer;
    // The last colour converted for the toolkit and what it gave: a member's lines share one
    // colour and its faces a few shades, so most pushes reuse it.
    Color last_color{0, 0, 0, 0};
    ImU32 last_packed = 0;
};

// A ball in world space, m.
struct Sphere3 {
    Vec3 centre;
    double radius = 0.0;
};

// The smallest box's ball about the mesh's ring and cap points; radius −1 when it has none.
Sphere3 mesh_bounds(const MemberMesh& mesh);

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
// Frees the list's buffers (primitives, ring points, the sort's and the walk's scratch), which a frame of a
// large model leaves sized for all it drew; returns the bytes they held.
std::size_t release_draw_list(DrawList3d& list);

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
// towards the viewer so that an edge sorts after the faces it bounds. A member's faces and
// edge lines are those of `for_each_face` and `for_each_edge`, pushed in their order; each ring
// point is projected once. `bounds`, when given, is a sphere holding the whole solid: a solid
// wholly outside the view rectangle is then skipped when culling is on. A thin solid goes into
// the list's thin run, from its last station when `reversed`; a solid drawn whole ends the run.
void push_mesh(DrawList3d& list, const MemberMesh& mesh, const MeshStyle& style, bool draw_faces,
               bool draw_edges, double edge_offset, const Sphere3* bounds = nullptr, bool reversed = false);
// Hands over what the thin run holds and closes it; `paint_primitives` does so first.
void end_thin_run(DrawList3d& list);
void push_mesh(DrawList3d& list, const SupportMesh& mesh, const MeshStyle& style, bool draw_faces,
               bool draw_edges, double edge_offset);

// The triangle's box lies more than a pixel outside the view or holds no pixel centre, so it
// would colour nothing. False while culling is off.
bool triangle_hidden(const DrawList3d& list, ScreenPoint a, ScreenPoint b, ScreenPoint c);

// Sorts the list back to front (stable, IEEE total order of the depths) and emits it in chunks of
// fewer than 65,536 vertices (the toolkit's 16-bit indices, with vertex offsets): a triangle as
// three vertices, a segment as the vertices and indices the toolkit's own line drawing makes.
// Empties the list, keeping its memory.
void paint_primitives(DrawList3d& list, ImDrawList& draw_list);

// The vertices and indices of the line the toolkit's `AddLine` draws from a to b, written into
// space the caller reserved; `line_size` gives how much. Nothing for a colour of alpha 0.
struct LineSize {
    int vertices = 0;
    int indices = 0;
};
LineSize line_size(const ImDrawList& draw_list, float width, ImU32 colour);
void write_line(ImDrawList& draw_list, ImVec2 a, ImVec2 b, ImU32 colour, float width);

}  // namespace quillbeam::gui
