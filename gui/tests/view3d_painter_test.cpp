// The 3D view's depth-sorted painter: what reaches the toolkit's draw data (order of meshes and
// lines, chunks of the 16-bit index range), the shading, and the solids of one frame.

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "gui/src/theme/canvas_palette.hpp"
#include "gui/src/viewport3d/painter.hpp"
#include "gui/src/viewport3d/scene.hpp"
#include "gui/src/viewport3d/solids.hpp"
#include "gui/tests/headless_context.hpp"
#include "view3d_fixtures.hpp"

namespace quillbeam::gui {
namespace {

using testing_helpers::front_camera;
using testing_helpers::view_800x600;

// A frame of the headless toolkit whose background draw list the painter fills.
class PainterFrames : public ::testing::Test {
protected:
    void SetUp() override {
        context_ = testing::create_headless_context();
        ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
        testing::build_font_atlas();
        ImGui::NewFrame();
    }
    void TearDown() override {
        ImGui::EndFrame();
        ImGui::DestroyContext(context_);
    }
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
    ImGuiContext* context_ = nullptr;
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

}  // namespace
}  // namespace quillbeam::gui
