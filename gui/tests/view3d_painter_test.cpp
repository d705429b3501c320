// The 3D view's depth-sorted painter: what reaches the toolkit's draw data (order of meshes and
// lines, chunks of the 16-bit index range), the shading, and the solids of one frame. Its fast
// paths give what the plain ones give: a member's faces and edge lines pushed from rings
// projected once equal those of the face and edge walk; its line vertices equal the toolkit's
// `AddLine`; culling drops only what colours no pixel; a kept drawing written again equals the
// first.

#include <gtest/gtest.h>
#include <imgui.h>

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "gui/src/foundation/theme/canvas_palette.hpp"
#include "gui/src/viewport/draw_capture.hpp"
#include "gui/src/viewport3d/painter.hpp"
#include "gui/src/viewport3d/section_mesh.hpp"
#include "gui/src/viewport3d/scene.hpp"
#include "gui/src/viewport3d/solids.hpp"
#include "gui/tests/headless_context.hpp"
#include "gui/tests/painter_frame.hpp"
#include "view3d_fixtures.hpp"

namespace quillbeam::gui {
namespace {

using testing_helpers::front_camera;
using testing_helpers::view_800x600;

// A frame of the headless toolkit whose background draw list the painter fills.
class PainterFrames : public testing_helpers::PainterFrame {
protected:
    // Paints the list and ends the frame; the background list as the renderer gets it, or an
    // empty one when it was left out of the draw data for holding nothing.
    const ImDrawList& paint(DrawList3d& list) {
        paint_primitives(list, *ImGui::GetBackgroundDrawList());
        ImGui::Render();
        ImDrawData* data = ImGui::GetDrawData();
        for (int i = 0; i < data->CmdListsCount; ++i)
            if (data->CmdLists[i] == ImGui::GetBackgroundDrawList()) return *data->CmdLists[i];
        EXPECT_EQ(ImGui::GetBackgroundDrawList()->VtxBuffer.Size, 0) << "a filled list left out";
        return *ImGui::GetBackgroundDrawList();
    }
};

// A triangle facing the front camera, at depth z (nearer for larger z), around screen x.
MeshFace facing_triangle(double x, double z) {
    return {{Vec3{x, 0, z}, Vec3{x + 10, 0, z}, Vec3{x, 10, z}}, Vec3{0, 0, 1}, Vec3{x + 3, 3, z}};
}

const Color red = rgb(200, 0, 0);
const Color blue = rgb(0, 0, 200);

TEST_F(PainterFrames, AnEmptyListEmitsNothing) {
    DrawList3d list = new_draw_list(front_camera(), view_800x600);
    const ImDrawList& out = paint(list);
    EXPECT_EQ(out.VtxBuffer.Size, 0);
    EXPECT_EQ(out.IdxBuffer.Size, 0);
}

TEST_F(PainterFrames, PrimitivesAreEmittedFarthestFirstAsMeshLineMesh) {
    DrawList3d list = new_draw_list(front_camera(), view_800x600);
    push_face(list, facing_triangle(0, 5), red);                                  // nearest
    push_segment(list, Vec3{-50, -50, 0}, Vec3{50, 50, 0}, {2.0f, blue}, 0.0);    // middle
    push_face(list, facing_triangle(100, -5), red);                               // farthest
    ASSERT_EQ(list.primitives.size(), 3u);
    const ImDrawList& out = paint(list);
    // Three vertices of the far triangle, the line's quad, the near triangle.
    ASSERT_EQ(out.VtxBuffer.Size, 3 + 4 + 3);
    EXPECT_GT(out.VtxBuffer[0].pos.x, 450.0f);                       // x = 100 m right of centre
    EXPECT_EQ(out.VtxBuffer[3].col, to_imgui(blue));
    EXPECT_LT(std::abs(out.VtxBuffer[7].pos.x - 400.0f), 1.0f);      // the near one, at x = 0
    EXPECT_TRUE(list.primitives.empty());
}

TEST_F(PainterFrames, EqualDepthsKeepThePushOrderAndEdgeOffsetsPullLinesInFront) {
    DrawList3d list = new_draw_list(front_camera(), view_800x600);
    push_face(list, facing_triangle(0, 0), red);
    push_face(list, facing_triangle(100, 0), blue);
    push_segment(list, Vec3{0, 0, 0}, Vec3{10, 0, 0}, {1.0f, blue}, 0.5);
    const ImDrawList& out = paint(list);
    ASSERT_EQ(out.VtxBuffer.Size, 3 + 3 + 4);
    EXPECT_EQ(out.VtxBuffer[0].col, to_imgui(scale_rgb(red, face_shade({0, 0, 1}, list.light))));
    EXPECT_GT(out.VtxBuffer[3].pos.x, 450.0f);
}

// Depths that differ in their low bits only, in their high bits, by sign, and repeat: the
// triangles come out in the order of a stable sort by depth, farthest first.
TEST_F(PainterFrames, ManyDepthsComeOutAsAStableSortFarthestFirst) {
    DrawList3d list = new_draw_list(front_camera(), view_800x600);
    std::vector<double> z;
    std::uint32_t seed = 12345;
    for (int i = 0; i < 600; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double coarse = static_cast<double>(seed >> 29) - 3.0;      // −3 … 4 m, often equal
        const double fine = (i % 3 == 0) ? 0.0 : static_cast<double>((seed >> 8) & 0xff) * 1e-12;
        z.push_back(coarse + fine);
    }
    for (std::size_t i = 0; i < z.size(); ++i) push_face(list, facing_triangle(static_cast<double>(i), z[i]), red);
    std::vector<double> pushed_x;
    for (const DrawPrimitive& p : list.primitives) pushed_x.push_back(p.points[0].x);
    std::vector<std::size_t> expected(z.size());
    for (std::size_t i = 0; i < z.size(); ++i) expected[i] = i;
    // Farther is smaller z for the front camera.
    std::stable_sort(expected.begin(), expected.end(), [&](std::size_t a, std::size_t b) { return z[a] < z[b]; });
    const ImDrawList& out = paint(list);
    ASSERT_EQ(out.VtxBuffer.Size, static_cast<int>(3 * z.size()));
    for (std::size_t k = 0; k < z.size(); ++k)
        ASSERT_EQ(out.VtxBuffer[static_cast<int>(3 * k)].pos.x, pushed_x[expected[k]]) << "position " << k;
}

TEST_F(PainterFrames, ARunAboveTheIndexRangeIsSplitIntoChunksWithRisingVertexOffsets) {
    DrawList3d list = new_draw_list(front_camera(), view_800x600);
    constexpr int triangles = 30000;  // 90,000 vertices
    for (int i = 0; i < triangles; ++i) push_face(list, facing_triangle(-300.0 + i * 0.01, 0), red);
    std::vector<ImVec2> expected;
    for (const DrawPrimitive& p : list.primitives)
        for (const ScreenPoint& s : p.points) expected.emplace_back(s.x, s.y);
    const ImDrawList& out = paint(list);
    ASSERT_EQ(out.VtxBuffer.Size, 3 * triangles);
    std::vector<unsigned> offsets;
    for (const ImDrawCmd& cmd : out.CmdBuffer)
        if (cmd.ElemCount > 0) offsets.push_back(cmd.VtxOffset);
    ASSERT_GE(offsets.size(), 2u);
    for (std::size_t i = 1; i < offsets.size(); ++i) EXPECT_GT(offsets[i], offsets[i - 1]);
    // Every index of every command lies below 65,536 and names the vertex pushed for it.
    for (const ImDrawCmd& cmd : out.CmdBuffer)
        for (unsigned e = 0; e < cmd.ElemCount; ++e) {
            const unsigned vertex = cmd.VtxOffset + out.IdxBuffer[static_cast<int>(cmd.IdxOffset + e)];
            ASSERT_LT(vertex, expected.size());
            EXPECT_EQ(out.VtxBuffer[static_cast<int>(vertex)].pos.x, expected[vertex].x);
            EXPECT_EQ(out.VtxBuffer[static_cast<int>(vertex)].pos.y, expected[vertex].y);
        }
}

TEST_F(PainterFrames, FacesAwayOrEdgeOnAndFacesWithACornerBehindTheEyeAreDropped) {
    DrawList3d list = new_draw_list(front_camera(), view_800x600);
    MeshFace away = facing_triangle(0, 0);
    away.normal = {0, 0, -1};
    MeshFace edge_on = facing_triangle(0, 0);
    edge_on.normal = {1, 0, 0};
    push_face(list, away, red);
    push_face(list, edge_on, red);
    EXPECT_TRUE(list.primitives.empty());

    Camera3d persp = front_camera();
    persp.perspective = true;
    reset_draw_list(list, persp, view_800x600);
    MeshFace through_eye = facing_triangle(0, 0);
    through_eye.corners[2].z = persp.distance + 10.0;  // behind the eye
    push_face(list, through_eye, red);
    EXPECT_TRUE(list.primitives.empty());
    push_segment(list, Vec3{0, 0, 0}, Vec3{0, 0, persp.distance + 10.0}, {1.0f, red}, 0.0);
    EXPECT_EQ(list.primitives.size(), 1u);  // clipped at the near depth
}

TEST(Shading, AFaceTurnedFromTheLightKeeps42PercentAndItsAlpha) {
    const Vec3 light = camera_light(front_camera());
    EXPECT_NEAR(length(light), 1.0, 1e-12);
    EXPECT_FLOAT_EQ(face_shade(-1.0 * light, light), 0.42f);
    EXPECT_FLOAT_EQ(face_shade(light, light), 1.0f);
    const Color half{100, 50, 200, 128};
    EXPECT_EQ(scale_rgb(half, 0.42f), (Color{42, 21, 84, 128}));
    EXPECT_EQ(scale_rgb(half, 2.0f), half);
    EXPECT_EQ(scale_rgb(half, -1.0f), (Color{0, 0, 0, 128}));
}

// A 10 m member of a rectangular section seen from the front, one support under node 1.
struct SolidsFixture : ::testing::Test {
    testing_helpers::ModelBuilder b;
    Scene3d scene;
    std::map<core::Id, Vec3> nodes{{1, {0, 0, 0}}, {2, {10, 0, 0}}};
    std::map<core::Id, core::Rgb> colours{{1, core::Rgb{10, 200, 30}}};
    Selection selection;
    std::vector<SupportMesh> supports;
    const CanvasPalette& palette = built_in_canvas_palette(false);
    SolidsFixture() {
        b.node(1, 0, 0).node(2, 10, 0).section(1, core::RectangularShape{0.2, 0.3}).member(1, 1, 2, 1);
        core::Support fixed;
        fixed.ux = fixed.uy = fixed.rz = true;
        b.model.supports[1] = fixed;
        scene = build_scene(b.model, 1.0, {}, JointStyle::automatic);
    }
    SolidsInput input(RenderStyle style) {
        SolidsInput in;
        in.scene = &scene;
        in.model = &b.model;
        supports = support_symbols(b.model, nodes, scene, 10.0);
        in.supports = supports;
        in.section_colors = &colours;
        in.selection = &selection;
        in.diagonal = 10.0;
        in.style = style;
        in.palette = &palette;
        return in;
    }
};

TEST_F(SolidsFixture, WireframeSelectedMembersUse18PointSelectionLines) {
    Camera3d camera = front_camera();
    camera.yaw = 0.5;
    camera.pitch = 0.4;
    DrawList3d list = new_draw_list(camera, view_800x600);
    selection.items.insert({SelectionKind::member, 1});
    push_frame_solids(list, input(RenderStyle::wireframe));
    std::size_t member_lines = 0;
    for (const DrawPrimitive& p : list.primitives) {
        EXPECT_EQ(p.kind, PrimitiveKind::segment);
        if (p.color == palette.selection) {
            EXPECT_EQ(p.width, 1.8f);
            ++member_lines;
        }
    }
    EXPECT_GT(member_lines, 0u);
    selection.items.clear();
    reset_draw_list(list, camera, view_800x600);
    push_frame_solids(list, input(RenderStyle::wireframe));
    EXPECT_EQ(list.primitives.front().color, rgb(10, 200, 30));  // its section's colour
    EXPECT_EQ(list.primitives.front().width, 1.1f);
}

TEST_F(SolidsFixture, StylesChooseFacesAndEdgesAndTheGhostIsFaint) {
    Camera3d camera = front_camera();
    camera.yaw = 0.5;
    camera.pitch = 0.4;
    DrawList3d list = new_draw_list(camera, view_800x600);
    auto count = [&](PrimitiveKind kind) {
        return std::count_if(list.primitives.begin(), list.primitives.end(),
                             [kind](const DrawPrimitive& p) { return p.kind == kind; });
    };
    push_frame_solids(list, input(RenderStyle::shaded));
    EXPECT_GT(count(PrimitiveKind::triangle), 0);
    EXPECT_EQ(count(PrimitiveKind::segment), 0);  // the fixed support has no plain lines
    reset_draw_list(list, camera, view_800x600);
    push_frame_solids(list, input(RenderStyle::shaded_with_edges));
    const auto edge = std::find_if(list.primitives.begin(), list.primitives.end(),
                                   [](const DrawPrimitive& p) { return p.kind == PrimitiveKind::segment; });
    ASSERT_NE(edge, list.primitives.end());
    EXPECT_EQ(edge->color, scale_rgb(rgb(10, 200, 30), 0.4f));

    reset_draw_list(list, camera, view_800x600);
    SolidsInput in = input(RenderStyle::shaded);
    in.ghost = &scene;
    in.scene = nullptr;
    Scene3d none;
    in.scene = &none;
    push_frame_solids(list, in);
    ASSERT_FALSE(list.primitives.empty());
    EXPECT_EQ(list.primitives.front().color.a, 71);
    EXPECT_EQ(list.primitives.front().width, 1.0f);
}

// A fresh draw list with the given flags, as a frame starts one.
struct OwnList3d {
    ImDrawList list{ImGui::GetDrawListSharedData()};
    explicit OwnList3d(ImDrawListFlags flags) {
        list._ResetForNewFrame();
        list.PushClipRectFullScreen();
        list.PushTextureID(ImGui::GetIO().Fonts->TexID);
        list.Flags = flags;
    }
};

bool same_vertex(const ImDrawVert& a, const ImDrawVert& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void expect_same_buffers(const ImDrawList& a, const ImDrawList& b) {
    ASSERT_EQ(a.VtxBuffer.Size, b.VtxBuffer.Size);
    ASSERT_EQ(a.IdxBuffer.Size, b.IdxBuffer.Size);
    for (int i = 0; i < a.VtxBuffer.Size; ++i) ASSERT_TRUE(same_vertex(a.VtxBuffer[i], b.VtxBuffer[i])) << "vertex " << i;
    for (int i = 0; i < a.IdxBuffer.Size; ++i) ASSERT_EQ(a.IdxBuffer[i], b.IdxBuffer[i]) << "index " << i;
}

// Every path the toolkit takes for a two-point line: textured, thin and thick anti-aliased, and
// aliased, at the widths the 3D view draws with and a few more; the segments run every way,
// short, long and of zero length; a colour of alpha 0 draws nothing.
TEST_F(PainterFrames, LinesAreWrittenAsTheToolkitDrawsThem) {
    const ImDrawListFlags flag_sets[] = {
        ImDrawListFlags_AntiAliasedLines | ImDrawListFlags_AntiAliasedLinesUseTex | ImDrawListFlags_AllowVtxOffset,
        ImDrawListFlags_AntiAliasedLines | ImDrawListFlags_AllowVtxOffset, ImDrawListFlags_AllowVtxOffset};
    const float widths[] = {0.5f, 1.0f, 1.1f, 1.3f, 1.4f, 1.8f, 2.0f, 3.0f, 3.5f};
    const ImU32 colours[] = {IM_COL32(200, 10, 30, 255), IM_COL32(20, 40, 60, 71), IM_COL32(1, 2, 3, 0)};
    std::uint32_t seed = 7;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / 16777216.0f;
    };
    for (const ImDrawListFlags flags : flag_sets) {
        OwnList3d toolkit(flags), ours(flags);
        for (const float width : widths) {
            for (int k = 0; k < 40; ++k) {
                const ImVec2 a(800.0f * next(), 600.0f * next());
                const ImVec2 b = k % 10 == 0 ? a : k % 3 == 0 ? a + ImVec2(0.3f * next(), -0.2f * next())
                                                                  : ImVec2(800.0f * next(), 600.0f * next());
                const ImU32 colour = colours[k % 3];
                toolkit.list.AddLine(a, b, colour, width);
                const LineSize size = line_size(ours.list, width, colour);
                if (size.vertices > 0) ours.list.PrimReserve(size.indices, size.vertices);
                write_line(ours.list, a, b, colour, width);
            }
        }
        expect_same_buffers(toolkit.list, ours.list);
        EXPECT_EQ(toolkit.list._VtxCurrentIdx, ours.list._VtxCurrentIdx);
    }
}

// Every vertex an index names, command by command, in the order the renderer draws them.
std::vector<ImDrawVert> drawn_vertices(const ImDrawList& list) {
    std::vector<ImDrawVert> drawn;
    for (const ImDrawCmd& cmd : list.CmdBuffer)
        for (unsigned e = 0; e < cmd.ElemCount; ++e) {
            const unsigned at = cmd.VtxOffset + list.IdxBuffer[static_cast<int>(cmd.IdxOffset + e)];
            EXPECT_LT(at, static_cast<unsigned>(list.VtxBuffer.Size));
            if (at < static_cast<unsigned>(list.VtxBuffer.Size)) drawn.push_back(list.VtxBuffer[static_cast<int>(at)]);
        }
    return drawn;
}

// Lines of every path (textured, thin, thick, and none for alpha 0) among triangles, well over
// the 16-bit index range at one depth: painted, they draw what the toolkit's own lines and
// triangles draw in the order pushed.
TEST_F(PainterFrames, MixedLinesAndTrianglesOverTheIndexRangeDrawAsTheToolkitDoes) {
    const ImDrawListFlags flags =
        ImDrawListFlags_AntiAliasedLines | ImDrawListFlags_AntiAliasedLinesUseTex | ImDrawListFlags_AllowVtxOffset;
    DrawList3d list = new_draw_list(front_camera(), view_800x600);
    const Stroke3d strokes[] = {{1.0f, blue}, {0.5f, red}, {2.5f, blue}, {1.0f, Color{0, 0, 0, 0}}};
    for (int i = 0; i < 24000; ++i) {
        const double x = -300.0 + 0.025 * i;
        if (i % 5 == 0) push_face(list, facing_triangle(x, 0), red);
        else push_segment(list, Vec3{x, -100, 0}, Vec3{x + 3, 100 - 0.01 * i, 0}, strokes[i % 4], 0.0);
    }
    const std::vector<DrawPrimitive> pushed = list.primitives;
    OwnList3d ours(flags), toolkit(flags);
    paint_primitives(list, ours.list);
    const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
    for (const DrawPrimitive& p : pushed) {
        if (p.kind == PrimitiveKind::segment) {
            toolkit.list.AddLine(ImVec2(p.points[0].x, p.points[0].y), ImVec2(p.points[1].x, p.points[1].y),
                                 to_imgui(p.color), p.width);
            continue;
        }
        toolkit.list.PrimReserve(3, 3);
        for (const ScreenPoint& c : p.points) toolkit.list.PrimVtx(ImVec2(c.x, c.y), white, to_imgui(p.color));
    }
    ASSERT_GT(ours.list.VtxBuffer.Size, 65536);
    ASSERT_EQ(ours.list.VtxBuffer.Size, toolkit.list.VtxBuffer.Size);
    for (int i = 0; i < ours.list.VtxBuffer.Size; ++i)
        ASSERT_TRUE(same_vertex(ours.list.VtxBuffer[i], toolkit.list.VtxBuffer[i])) << "vertex " << i;
    const std::vector<ImDrawVert> a = drawn_vertices(ours.list), b = drawn_vertices(toolkit.list);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) ASSERT_TRUE(same_vertex(a[i], b[i])) << "drawn vertex " << i;
}

// A two-bay frame of IPE-like filleted sections with trimmed joints and a deformed member of
// many stations, so that rings of several loops, cut caps and turning stations are all there.
Scene3d sample_scene() {
    testing_helpers::ModelBuilder b;
    b.node(1, 0, 0).node(2, 0, 4).node(3, 6, 5).node(4, 6, 0).node(5, 11, 4);
    b.section(1, core::IProfileShape{0.3, 0.15, 0.0071, 0.0107, 0.015});
    b.section(2, core::RectangularShape{0.2, 0.3});
    b.member(1, 1, 2, 1).member(2, 2, 3, 1).member(3, 3, 4, 2).member(4, 3, 5, 2);
    return build_scene(b.model, 1.0, {}, JointStyle::automatic);
}

struct PrimitiveRow {
    double depth;
    int kind;
    std::uint32_t colour;
    float width;
    float points[6];
};

std::vector<PrimitiveRow> rows_of(const DrawList3d& list) {
    std::vector<PrimitiveRow> rows;
    for (const DrawPrimitive& p : list.primitives) {
        const int corners = p.kind == PrimitiveKind::triangle ? 3 : 2;
        PrimitiveRow r;
        std::memset(&r, 0, sizeof r);  // padding too: rows are compared bytewise
        r.depth = p.depth;
        r.kind = static_cast<int>(p.kind);
        r.colour = to_imgui(p.color);
        r.width = p.width;
        for (int i = 0; i < corners; ++i) {
            r.points[2 * i] = p.points[i].x;
            r.points[2 * i + 1] = p.points[i].y;
        }
        rows.push_back(r);
    }
    return rows;
}

void expect_same_rows(const std::vector<PrimitiveRow>& a, const std::vector<PrimitiveRow>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        ASSERT_EQ(std::memcmp(&a[i], &b[i], sizeof(PrimitiveRow)), 0) << "primitive " << i;
}

TEST(MeshPush, RingsProjectedOnceGiveTheFacesAndEdgesOfTheWalk) {
    const Scene3d scene = sample_scene();
    struct View {
        double yaw, pitch, distance;
        Vec3 target;
        bool perspective;
    };
    // Oblique orthographic views, and perspective views with the eye close to and inside the
    // frame, where ring points lie behind the eye and edges are cut at the near depth.
    const View views[] = {{0.7, 0.5, 30.0, {5, 2, 0}, false},
                          {3.9, -0.4, 12.0, {5, 2, 0}, false},
                          {0.3, 0.2, 8.0, {3, 3, 0}, true},
                          {1.2, 0.1, 2.0, {0.1, 2.0, 0.2}, true},
                          {0.0, 0.0, 0.5, {3, 4.1, 0.05}, true}};
    const Color face = rgb(120, 130, 140);
    const Stroke3d edge{1.0f, rgb(40, 40, 40)};
    for (const View& v : views) {
        Camera3d camera;
        camera.yaw = v.yaw;
        camera.pitch = v.pitch;
        camera.distance = v.distance;
        camera.target = v.target;
        camera.perspective = v.perspective;
        DrawList3d fast = new_draw_list(camera, view_800x600);
        DrawList3d walked = new_draw_list(camera, view_800x600);
        for (const SceneMember& m : scene.members) {
            const auto* solid = std::get_if<member_body::Solid>(&m.body);
            ASSERT_NE(solid, nullptr);
            push_mesh(fast, solid->mesh, MeshStyle{edge, face}, true, true, 0.01);
            for_each_face(solid->mesh, [&](const MeshFace& f) { push_face(walked, f, face); });
            for_each_edge(solid->mesh, [&](const Vec3& a, const Vec3& b) { push_segment(walked, a, b, edge, 0.01); });
        }
        EXPECT_GT(walked.primitives.size(), 100u);
        expect_same_rows(rows_of(fast), rows_of(walked));
    }
}

// Whether a pixel centre (i + ½, j + ½) lies inside or on the triangle.
bool covers_a_pixel_centre(const DrawPrimitive& t) {
    const ScreenPoint* p = t.points;
    const float lo_x = std::min({p[0].x, p[1].x, p[2].x}), hi_x = std::max({p[0].x, p[1].x, p[2].x});
    const float lo_y = std::min({p[0].y, p[1].y, p[2].y}), hi_y = std::max({p[0].y, p[1].y, p[2].y});
    auto side = [](ScreenPoint a, ScreenPoint b, double x, double y) {
        return (static_cast<double>(b.x) - a.x) * (y - a.y) - (static_cast<double>(b.y) - a.y) * (x - a.x);
    };
    for (double y = std::floor(lo_y - 1.0) + 0.5; y <= hi_y + 1.0; y += 1.0)
        for (double x = std::floor(lo_x - 1.0) + 0.5; x <= hi_x + 1.0; x += 1.0) {
            const double s0 = side(p[0], p[1], x, y), s1 = side(p[1], p[2], x, y), s2 = side(p[2], p[0], x, y);
            if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) return true;
        }
    return false;
}

// A camera on the sample scene from yaw 0.6 and pitch 0.4.
Camera3d sample_scene_camera() {
    Camera3d camera;
    camera.yaw = 0.6;
    camera.pitch = 0.4;
    camera.target = {5, 2, 0};
    return camera;
}

TEST(MeshPush, CullingDropsOnlyWhatColoursNoPixelInTheView) {
    const Scene3d scene = sample_scene();
    Camera3d camera = sample_scene_camera();
    const Color face = rgb(120, 130, 140);
    const Stroke3d edge{1.0f, rgb(40, 40, 40)};
    // Far away the sections are a fraction of a pixel across; near, parts leave the view.
    for (const double distance : {400.0, 60.0, 6.0}) {
        camera.distance = distance;
        DrawList3d all = new_draw_list(camera, view_800x600);
        DrawList3d culled = new_draw_list(camera, view_800x600);
        culled.cull = PixelGrid{0.0f, 0.0f, 1.0f, 1.0f};
        for (const SceneMember& m : scene.members) {
            const auto& mesh = std::get<member_body::Solid>(m.body).mesh;
            const Sphere3 bounds = mesh_bounds(mesh);
            push_mesh(all, mesh, MeshStyle{edge, face}, true, true, 0.01);
            push_mesh(culled, mesh, MeshStyle{edge, face}, true, true, 0.01, &bounds);
        }
        // The kept primitives are the whole list less the dropped ones, in order.
        const std::vector<PrimitiveRow> kept = rows_of(culled), every = rows_of(all);
        std::size_t k = 0, dropped = 0;
        for (std::size_t i = 0; i < every.size(); ++i) {
            if (k < kept.size() && std::memcmp(&kept[k], &every[i], sizeof(PrimitiveRow)) == 0) {
                ++k;
                continue;
            }
            ++dropped;
            const DrawPrimitive& p = all.primitives[i];
            if (p.kind == PrimitiveKind::triangle) {
                const bool in_view = std::max({p.points[0].x, p.points[1].x, p.points[2].x}) >= 0.0f &&
                                     std::min({p.points[0].x, p.points[1].x, p.points[2].x}) <= 800.0f &&
                                     std::max({p.points[0].y, p.points[1].y, p.points[2].y}) >= 0.0f &&
                                     std::min({p.points[0].y, p.points[1].y, p.points[2].y}) <= 600.0f;
                EXPECT_FALSE(in_view && covers_a_pixel_centre(p)) << "a visible triangle dropped at " << distance;
            } else {
                EXPECT_TRUE(std::max(p.points[0].x, p.points[1].x) < -1.0f || std::min(p.points[0].x, p.points[1].x) > 801.0f ||
                            std::max(p.points[0].y, p.points[1].y) < -1.0f || std::min(p.points[0].y, p.points[1].y) > 601.0f)
                    << "a line in the view dropped at " << distance;
            }
        }
        EXPECT_EQ(k, kept.size()) << "the kept primitives are not in the order pushed";
        if (distance == 400.0) {
            EXPECT_GT(dropped, every.size() / 4);  // most faces are between pixel centres
        }
    }
    // A member wholly outside the view pushes nothing.
    camera.distance = 6.0;
    camera.target = {500, 0, 0};
    DrawList3d away = new_draw_list(camera, view_800x600);
    away.cull = PixelGrid{0.0f, 0.0f, 1.0f, 1.0f};
    const auto& mesh = std::get<member_body::Solid>(scene.members.front().body).mesh;
    const Sphere3 bounds = mesh_bounds(mesh);
    push_mesh(away, mesh, MeshStyle{edge, face}, true, true, 0.01, &bounds);
    EXPECT_TRUE(away.primitives.empty());
}

// Far away, a solid whose section shows narrower than the thin width is its axis as one line
// of that width in a shade of its face colour, neither faces nor edges; near, the rule leaves
// the solid as culling alone leaves it.
TEST(MeshPush, ASolidNarrowerThanTheThinWidthIsALineAlongItsAxis) {
    const Scene3d scene = sample_scene();
    Camera3d camera = sample_scene_camera();
    const Color face = rgb(120, 130, 140);
    const Stroke3d edge{1.0f, rgb(40, 40, 40)};
    for (const double distance : {4000.0, 6.0}) {
        SCOPED_TRACE(distance);
        camera.distance = distance;
        DrawList3d culled = new_draw_list(camera, view_800x600);
        DrawList3d thin = new_draw_list(camera, view_800x600);
        culled.cull = thin.cull = PixelGrid{0.0f, 0.0f, 1.0f, 1.0f};
        thin.thin_solid_pixels = 1.5f;
        for (const SceneMember& m : scene.members) {
            const auto& mesh = std::get<member_body::Solid>(m.body).mesh;
            push_mesh(culled, mesh, MeshStyle{edge, face}, true, true, 0.01);
            push_mesh(thin, mesh, MeshStyle{edge, face}, true, true, 0.01);
        }
        if (distance == 6.0) {
            const std::vector<PrimitiveRow> a = rows_of(culled), b = rows_of(thin);
            ASSERT_EQ(a.size(), b.size());
            EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(PrimitiveRow)), 0);
            continue;
        }
        ASSERT_FALSE(thin.primitives.empty());
        EXPECT_LT(thin.primitives.size(), scene.members.size() * 4);
        for (const DrawPrimitive& p : thin.primitives) {
            EXPECT_EQ(p.kind, PrimitiveKind::segment);
            EXPECT_FLOAT_EQ(p.width, 1.5f);
            EXPECT_NE(p.color, edge.color);
            EXPECT_LE(p.color.r, face.r);
        }
    }
}

// A thin member of a 0.2 × 0.3 m rectangle along the stations (x, f(x)) from x0 to x1.
template <typename F>
MemberMesh thin_member(double x0, double x1, F f) {
    static const auto outline = std::make_shared<const ExtrusionOutline>(
        *extrusion_outline(core::new_section(1, "S", core::RectangularShape{0.2, 0.3})));
    std::vector<MemberFrame> stations;
    for (int k = 0; k <= 24; ++k) {
        const double x = x0 + (x1 - x0) * k / 24.0, h = 1e-6;
        const double dx = 1.0, dy = (f(x + h) - f(x - h)) / (2 * h), l = std::hypot(dx, dy);
        MemberFrame s;
        s.position = {x, f(x), 0.0};
        s.direction = {dx / l, dy / l};
        stations.push_back(s);
    }
    stations.front().end_sign = 1.0;
    stations.back().end_sign = -1.0;
    return *extrude_member(outline, std::move(stations), 1.0);
}

// Distance from p to the segment a–b.
double to_segment(ScreenPoint p, ScreenPoint a, ScreenPoint b) {
    const double ux = b.x - a.x, uy = b.y - a.y, l2 = ux * ux + uy * uy;
    const double t = l2 > 0 ? std::clamp(((p.x - a.x) * ux + (p.y - a.y) * uy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * ux), p.y - (a.y + t * uy));
}

// Thin members one after the other along a bent line are handed over as a few segments end to
// end, none longer than 32 pixels, passing within a fifth of a pixel of every station of every
// member; a member of another colour, or one that does not start where the last one ended,
// starts a line of its own.
TEST(MeshPush, ThinMembersThatFollowEachOtherAreFewSegmentsWithinAFifthOfAPixel) {
    const auto bend = [](double x) { return 0.002 * x * x - 80.0; };
    std::vector<MemberMesh> row;
    for (int m = 0; m < 40; ++m) row.push_back(thin_member(-80.0 + 4.0 * m, -76.0 + 4.0 * m, bend));
    const Camera3d camera = front_camera();  // a point a metre: the sections are 0.36 points wide
    const Color grey = rgb(120, 130, 140), red = rgb(200, 0, 0);
    const Stroke3d edge{1.0f, rgb(40, 40, 40)};
    DrawList3d list = new_draw_list(camera, view_800x600);
    list.cull = PixelGrid{0.0f, 0.0f, 1.0f, 1.0f};
    list.thin_solid_pixels = 1.5f;
    for (const MemberMesh& mesh : row) push_mesh(list, mesh, MeshStyle{edge, grey}, true, true, 0.01);
    end_thin_run(list);

    const auto& lines = list.primitives;
    ASSERT_FALSE(lines.empty());
    EXPECT_LT(lines.size(), row.size());  // 960 pieces of the stations
    const CameraProjection p = camera_projection(camera, view_800x600);
    const auto screen_of = [&](Vec3 v) {
        const auto q = p.point(v);
        return ScreenPoint{q->x, q->y};
    };
    EXPECT_EQ(lines.front().points[0], screen_of(row.front().positions().front()));
    EXPECT_EQ(lines.back().points[1], screen_of(row.back().positions().back()));
    for (std::size_t k = 0; k < lines.size(); ++k) {
        EXPECT_EQ(lines[k].kind, PrimitiveKind::segment);
        EXPECT_FLOAT_EQ(lines[k].width, 1.5f);
        EXPECT_LE(std::hypot(lines[k].points[1].x - lines[k].points[0].x, lines[k].points[1].y - lines[k].points[0].y),
                  32.0f + 1e-3f);
        if (k > 0) {
            EXPECT_EQ(lines[k].points[0], lines[k - 1].points[1]) << "segment " << k;
        }
    }
    for (const MemberMesh& mesh : row) {
        for (const Vec3& s : mesh.positions()) {
            const ScreenPoint at = screen_of(s);
            double nearest = INFINITY;
            for (const DrawPrimitive& l : lines) nearest = std::min(nearest, to_segment(at, l.points[0], l.points[1]));
            EXPECT_LE(nearest, 0.2 + 1e-3) << s.x;
        }
    }

    // Three straight members: the first two in one colour make one segment, the third in
    // another starts where they end; a fourth away from the third's end stands alone.
    const auto flat = [](double) { return 0.0; };
    reset_draw_list(list, camera, view_800x600);
    push_mesh(list, thin_member(0.0, 4.0, flat), MeshStyle{edge, grey}, true, true, 0.01);
    push_mesh(list, thin_member(4.0, 8.0, flat), MeshStyle{edge, grey}, true, true, 0.01);
    push_mesh(list, thin_member(8.0, 12.0, flat), MeshStyle{edge, red}, true, true, 0.01);
    push_mesh(list, thin_member(20.0, 24.0, flat), MeshStyle{edge, red}, true, true, 0.01);
    end_thin_run(list);
    ASSERT_EQ(list.primitives.size(), 3u);
    EXPECT_EQ(list.primitives[0].points[0], screen_of({0, 0, 0}));
    EXPECT_EQ(list.primitives[0].points[1], screen_of({8, 0, 0}));
    EXPECT_EQ(list.primitives[1].points[0], screen_of({8, 0, 0}));
    EXPECT_EQ(list.primitives[1].points[1], screen_of({12, 0, 0}));
    EXPECT_NE(list.primitives[0].color, list.primitives[1].color);
    EXPECT_EQ(list.primitives[2].points[0], screen_of({20, 0, 0}));
}

// Triangles, lines of every width and text, more than one 16-bit index range of them, drawn
// after something else: written again from the capture they give the same buffers as drawn.
TEST_F(PainterFrames, AKeptDrawingWrittenAgainEqualsTheDrawing) {
    const ImDrawListFlags flags =
        ImDrawListFlags_AntiAliasedLines | ImDrawListFlags_AntiAliasedLinesUseTex | ImDrawListFlags_AllowVtxOffset;
    auto before = [](ImDrawList& l) { l.AddRectFilled(ImVec2(0, 0), ImVec2(30, 30), IM_COL32(9, 9, 9, 255), 3.0f); };
    auto drawing = [](ImDrawList& l) {
        for (int i = 0; i < 9000; ++i) {
            const float x = static_cast<float>(i % 800), y = static_cast<float>(i / 800) * 40.0f;
            l.AddTriangleFilled(ImVec2(x, y), ImVec2(x + 5, y), ImVec2(x, y + 5), IM_COL32(200, 0, 0, 255));
            l.AddLine(ImVec2(x, y), ImVec2(x + 3, y + 7), IM_COL32(0, 0, 200, 255), i % 2 ? 1.0f : 1.8f);
        }
        l.AddText(ImVec2(10, 10), IM_COL32(0, 0, 0, 255), "Member 1 · IPE 300");
    };
    OwnList3d drawn(flags), again(flags);
    before(drawn.list);
    const DrawMark mark = draw_mark(drawn.list);
    drawing(drawn.list);
    CapturedDrawing capture;
    capture_drawing(drawn.list, mark, capture);
    ASSERT_TRUE(capture.valid);
    EXPECT_GE(capture.stretches.size(), 2u);  // past one index range
    before(again.list);
    ASSERT_TRUE(can_replay(again.list, capture));
    replay_drawing(again.list, capture);
    expect_same_buffers(drawn.list, again.list);
    ASSERT_EQ(drawn.list.CmdBuffer.Size, again.list.CmdBuffer.Size);
    for (int c = 0; c < drawn.list.CmdBuffer.Size; ++c) {
        EXPECT_EQ(drawn.list.CmdBuffer[c].ElemCount, again.list.CmdBuffer[c].ElemCount);
        EXPECT_EQ(drawn.list.CmdBuffer[c].VtxOffset, again.list.CmdBuffer[c].VtxOffset);
    }
    // Under another clip rectangle the copy is refused.
    OwnList3d clipped(flags);
    clipped.list.PushClipRect(ImVec2(5, 5), ImVec2(50, 50));
    EXPECT_FALSE(can_replay(clipped.list, capture));
    EXPECT_EQ(clipped.list.VtxBuffer.Size, 0);
}

}  // namespace
}  // namespace quillbeam::gui
