// Drawings handed from one frame to the next: the captured geometry of a stretch of a draw
// list added again gives the same triangles, across 16-bit index offsets too; and the canvas
// overlays that hand their drawing over (results, member loads) draw exactly what they draw
// afresh, and draw afresh whenever an input changed.

#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <memory>
#include <vector>

#include "gui/src/viewport/draw_capture.hpp"
#include "gui/tests/drawn_corners.hpp"
#include "gui/tests/result_overlay_fixture.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {

using Corner = gui::testing::DrawnCorner;
using gui::testing::corners;
using gui::testing::drawn_corners;

class DrawCapture : public gui::testing::HeadlessUi {
protected:
    void SetUp() override {
        HeadlessUi::SetUp();
        ImGui::NewFrame();  // the shared data of the lists: white pixel, fringe, arc table
        for (auto& list : lists) list = std::make_unique<ImDrawList>(ImGui::GetDrawListSharedData());
    }
    void TearDown() override {
        for (auto& list : lists) list.reset();
        ImGui::EndFrame();
        HeadlessUi::TearDown();
    }
    static void reset(ImDrawList& list) {
        list._ResetForNewFrame();
        list.Flags |= ImDrawListFlags_AllowVtxOffset;
        list.PushClipRect(ImVec2(0.0f, 0.0f), ImVec2(1280.0f, 800.0f));
        list.PushTextureID(ImGui::GetIO().Fonts->TexID);
    }
    std::unique_ptr<ImDrawList> lists[2];  // made once the context exists
};

TEST_F(DrawCapture, AReplayGivesTheTrianglesAsDrawnAfterOtherContent) {
    ImDrawList& a = *lists[0];
    ImDrawList& b = *lists[1];
    reset(a);
    reset(b);
    a.AddRectFilled(ImVec2(1, 1), ImVec2(5, 5), IM_COL32_WHITE);
    const DrawMark mark = draw_mark(a);
    const int first = a.IdxBuffer.Size;
    const ImVec2 path[] = {{10, 10}, {60, 20}, {80, 90}, {20, 70}};
    a.AddPolyline(path, 4, IM_COL32(200, 30, 30, 255), ImDrawFlags_Closed, 1.5f);
    a.AddConvexPolyFilled(path, 4, IM_COL32(30, 200, 30, 128));
    a.AddText(ImVec2(100, 100), IM_COL32_BLACK, "12.5 kN");
    CapturedDrawing kept;
    capture_drawing(a, mark, kept);
    ASSERT_TRUE(kept.valid);
    ASSERT_TRUE(can_replay(b, kept));

    for (int i = 0; i < 3; ++i) b.AddCircleFilled(ImVec2(300, 300), 9.0f, IM_COL32_WHITE);
    const int b_first = b.IdxBuffer.Size;
    replay_drawing(b, kept);
    EXPECT_EQ(corners(b, b_first), corners(a, first));
}

TEST_F(DrawCapture, AStretchPastSixteenBitIndicesKeepsItsOffsets) {
    ImDrawList& a = *lists[0];
    ImDrawList& b = *lists[1];
    if (sizeof(ImDrawIdx) != 2) GTEST_SKIP() << "32-bit indices never start a new offset";
    reset(a);
    reset(b);
    const DrawMark mark = draw_mark(a);
    // 48 vertices a disc: 2,000 of them pass 65,536 vertices.
    for (int i = 0; i < 2000; ++i)
        a.AddCircleFilled(ImVec2(static_cast<float>(i % 1280), static_cast<float>(i / 4)), 30.0f, IM_COL32_WHITE);
    ASSERT_GT(a.VtxBuffer.Size, 1 << 16);
    CapturedDrawing kept;
    capture_drawing(a, mark, kept);
    ASSERT_TRUE(kept.valid);
    EXPECT_GE(kept.stretches.size(), 2u);

    // Into a list well into its own first offset: the stretches break at other places.
    for (int i = 0; i < 700; ++i) b.AddCircleFilled(ImVec2(5, 5), 30.0f, IM_COL32_BLACK);
    const int b_first = b.IdxBuffer.Size;
    replay_drawing(b, kept);
    EXPECT_EQ(corners(b, b_first), corners(a));
}

TEST_F(DrawCapture, ADrawingThatChangesClipOrTextureIsNotKept) {
    ImDrawList& a = *lists[0];
    ImDrawList& b = *lists[1];
    reset(a);
    const DrawMark mark = draw_mark(a);
    a.AddLine(ImVec2(0, 0), ImVec2(50, 50), IM_COL32_WHITE);
    a.PushClipRect(ImVec2(0, 0), ImVec2(100, 100));
    a.AddLine(ImVec2(0, 50), ImVec2(50, 0), IM_COL32_WHITE);
    a.PopClipRect();
    CapturedDrawing kept;
    capture_drawing(a, mark, kept);
    EXPECT_FALSE(kept.valid);

    // Kept under one clip rectangle, it is not handed to a list clipped elsewhere.
    reset(a);
    const DrawMark again = draw_mark(a);
    a.AddLine(ImVec2(0, 0), ImVec2(50, 50), IM_COL32_WHITE);
    capture_drawing(a, again, kept);
    ASSERT_TRUE(kept.valid);
    reset(b);
    b.PushClipRect(ImVec2(0, 0), ImVec2(640, 400));
    EXPECT_FALSE(can_replay(b, kept));
}

// The canvas with a solved portal frame under a beam load: the results and the member loads
// are drawn without a record, so they keep their drawing.
class KeptCanvas : public gui::testing::ResultCanvas {
protected:
    void SetUp() override {
        ResultCanvas::SetUp();
        solve(gui::testing::portal_under_beam_load());
        state.view = {3.0, 2.0, 60.0};
        state.result_view.diagram = DiagramKind::m;
        state.result_view.show_deformed = true;
        state.result_view.show_reactions = true;
        context.load_case = &project.model.load_cases.begin()->second;
    }
    // Frames drawn without a record: the first after a change draws afresh, the second draws
    // afresh and keeps it, the third hands it over; then one with a record, which always
    // draws afresh.
    void expect_kept_as_drawn(const char* what) {
        SCOPED_TRACE(what);
        context.record = nullptr;
        draw();
        const std::vector<Corner> fresh = drawn_corners();
        draw();
        EXPECT_EQ(drawn_corners(), fresh);
        draw();
        const std::vector<Corner> handed = drawn_corners();
        context.record = &record;
        draw();
        const std::vector<Corner> recorded = drawn_corners();
        EXPECT_EQ(handed, fresh);
        EXPECT_EQ(fresh, recorded);
    }
};

TEST_F(KeptCanvas, EveryChangeOfWhatIsShownIsDrawnAfresh) {
    expect_kept_as_drawn("first");
    state.result_view.diagram = DiagramKind::v;
    expect_kept_as_drawn("another diagram");
    state.view.centre_x += 0.5;
    expect_kept_as_drawn("panned");
    state.view.scale *= 1.25;
    expect_kept_as_drawn("zoomed");
    state.result_view.show_reactions = false;
    expect_kept_as_drawn("no reactions");
    context.units.force = core::ForceUnit::n;
    context.units.distributed_load = core::DistributedLoadUnit::n_per_m;
    expect_kept_as_drawn("other units");
    project.model.member_loads.begin()->second.kind = core::UniformLoad{0.0, -20e3};
    expect_kept_as_drawn("another load value");
    // A model solved again: a new copy of its result, drawn afresh.
    solve([] {
        fem::fixtures::ModelBuilder b = fem::fixtures::portal_frame(6.0, 4.0);
        b.member_load(b.load_case(), 2, core::UniformLoad{0.0, -30e3});
        return b;
    }());
    context.load_case = &project.model.load_cases.begin()->second;
    expect_kept_as_drawn("a new result");
}

}  // namespace
