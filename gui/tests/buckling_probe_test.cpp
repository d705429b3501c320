// The buckling mode overlay and the hover readout of the canvas, on results written by hand.

#include <gtest/gtest.h>

#include <cmath>

#include "gui/src/viewport/station_values.hpp"
#include "gui/src/viewport/result_probe.hpp"
#include "gui/tests/canvas_models.hpp"
#include "gui/tests/result_fixtures.hpp"
#include "gui/tests/result_overlay_fixture.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {

// The two nodes lie 4 m apart on the x axis. The view puts node 1 at (640, 400) px and node 2 at
// (1040, 400), so 1 m is 100 px and the pixel numbers expected below follow from that.
class CanvasResultReadouts : public gui::testing::ResultCanvas {
protected:
    void SetUp() override {
        ResultCanvas::SetUp();
        gui::testing::add_node(project.model, 1, 0.0, 0.0);
        gui::testing::add_node(project.model, 2, 4.0, 0.0);
        gui::testing::add_member(project.model, 1, 1, 2);
    }

    // A buckling result of load case 1 whose one mode bows member 1 by v = 0 … 0.5.
    static analysis::BucklingResult bowed_mode(double alpha_cr) {
        analysis::BucklingResult result;
        result.source = analysis::load_case_ref(1);
        analysis::BucklingMode mode;
        mode.alpha_cr = alpha_cr;
        mode.member_shapes[1] = gui::testing::straight_deflection(0.0, 4.0, 0.0, 0.5);
        result.modes.push_back(mode);
        return result;
    }

    // Draws one mode in a frame of its own. The returned caption is read after that frame and its
    // context have ended, so the string has to outlive both; null means that nothing was drawn.
    const std::string* draw_mode(const analysis::BucklingResult& result, std::size_t mode) {
        record.clear();
        const std::string* caption = nullptr;
        frame([&] {
            ResultDrawContext context{{ImGui::GetWindowDrawList(), &record}, &project.model, state.view, screen,
                                      palette(), {}, {}, &buffers};
            caption = draw_buckling_mode(context, result, mode);
        });
        return caption;
    }

    // The hover readout for member 1 with the pointer at `pointer`.
    void probe(const analysis::CaseResult& result, ImVec2 pointer, PickMode mode = PickMode::select) {
        record.clear();
        frame([&] {
            CanvasInteraction canvas;
            // The hover target is set by hand, so no hit test runs first and the pointer may lie
            // well off the member, which the clamping cases rely on.
            canvas.hover = HoverTarget{HoverTarget::Kind::member, 1};
            canvas.pointer = pointer;
            canvas.rect = screen;
            canvas.view = state.view;
            canvas.painter = {ImGui::GetWindowDrawList(), &record};
            canvas.palette = palette();
            canvas.pick_mode = mode;
            draw_member_hover_readout(canvas, result, project.model, {});
        });
    }

    // At midspan the linear diagrams give N = 5 kN and V = (10 - 10) / 2 = 0, and the deflection,
    // when there is one, gives v = -0.002 / 2 m = -1 mm.
    static analysis::CaseResult forces(bool with_deflection) {
        analysis::CaseResult r;
        r.diagrams[1] = gui::testing::force_lines(4.0, {5e3, 5e3}, {10e3, -10e3}, {0.0, 0.0});
        if (with_deflection) r.deflections[1] = gui::testing::straight_deflection(0.0, 4.0, 0.0, -0.002);
        return r;
    }

    const CanvasRect screen{ImVec2(0.0f, 0.0f), ImVec2(1280.0f, 800.0f)};
    // Held by the fixture and not by draw_mode, so that it is still alive when a test reads the
    // caption.
    ResultOverlayBuffers buffers;
};

}  // namespace

// The factor is 0.08 times the model's extent over the largest displacement. The extent is the
// larger side of the nodes' box, not its diagonal: 6 m for the 6 × 4 portal, so 0.08 * 6 / 0.5 =
// 0.96.
TEST(BucklingModeScale, DrawsTheLargestDisplacementAtEightPercentOfTheModel) {
    core::Model point, none, portal;
    for (core::Id id = 1; id <= 3; ++id) gui::testing::add_node(point, id, 2.0, 3.0);
    gui::testing::add_node(portal, 1, 0.0, 0.0);
    gui::testing::add_node(portal, 2, 6.0, 4.0);
    EXPECT_DOUBLE_EQ(buckling_mode_scale(point, 1.0), 8e-8);  // the extent floored to 1e-6 m
    // A model without nodes counts as 1 m in extent, unlike coincident nodes, whose extent of zero
    // is floored.
    EXPECT_DOUBLE_EQ(buckling_mode_scale(none, 1.0), 0.08);
    EXPECT_DOUBLE_EQ(buckling_mode_scale(portal, 0.5), 0.08 * 6.0 / 0.5);
    EXPECT_DOUBLE_EQ(buckling_mode_scale(portal, 0.0), 0.08 * 6.0);  // as if the largest were 1
}

TEST_F(CanvasResultReadouts, ABucklingModeIsDashedAndNamedWithItsCriticalFactor) {
    const analysis::BucklingResult result = bowed_mode(12.3456);
    const std::string* caption = draw_mode(result, 0);
    ASSERT_NE(caption, nullptr);
    // Mode index 0 is shown as mode 1, and the factor 12.3456 is rounded to two decimals.
    EXPECT_EQ(*caption, "Buckling mode 1 of load case 1: \u03b1_cr = 12.35 (normalized shape)");
    const auto dashes = shapes<LineShape>();
    ASSERT_GT(dashes.size(), 10u);
    float largest = 0.0f;
    for (const LineShape& dash : dashes) {
        EXPECT_EQ(dash.color, palette().deformed);
        EXPECT_EQ(dash.width, 2.0f);
        // Screen y grows downwards and the member's axis lies at y = 400, so 400 - y is the height
        // of a dash's end above the axis.
        largest = std::max({largest, 400.0f - dash.from.y, 400.0f - dash.to.y});
    }
    // 8 % of the 4 m model is 0.32 m, 32 px; the last dash may stop a gap short of the end.
    EXPECT_LE(largest, 32.01f);
    // The bound allows for 12 px missing at the end of the 400 px line: 32 * (1 - 12 / 400) =
    // 31.04 px.
    EXPECT_GT(largest, 32.0f * (1.0f - 12.0f / 400.0f));
    EXPECT_NEAR(dashes.front().from.x, 640.0f, 1e-3f);  // a dash starts at the first point
    EXPECT_NEAR(std::hypot(dashes.front().to.x - dashes.front().from.x, dashes.front().to.y - dashes.front().from.y),
                8.0f, 1e-3f);

    for (const analysis::BucklingResult& none : {result, analysis::BucklingResult{}}) {
        EXPECT_EQ(draw_mode(none, 1), nullptr);  // past the last mode, or no mode at all
        EXPECT_TRUE(record.empty());
    }
}

TEST_F(CanvasResultReadouts, TheProbeClampsToTheMemberAndFlipsAtTheCanvasEdges) {
    const analysis::CaseResult result = forces(false);
    struct Row {
        const char* where;
        ImVec2 pointer;
        ImVec2 dot;       // px
        const char* first;  // line
        bool left, above;   // the box flipped before the pointer
    };
    // The pointer's x gives the station: 1100 px is (1100 - 640) / 100 = 4.6 m, clamped to 4 m
    // with the dot at 1040 px. Each axis flips by itself: 1275 + 16 passes the right edge at 1280,
    // and 798 + 16 the bottom edge at 800.
    const Row rows[] = {
        {"beyond the end", {1100.0f, 400.0f}, {1040.0f, 400.0f}, "M1   x = 4.000 m", false, false},
        {"before the start", {600.0f, 405.0f}, {640.0f, 400.0f}, "M1   x = 0.000 m", false, false},
        {"right edge", {1275.0f, 402.0f}, {1040.0f, 400.0f}, "M1   x = 4.000 m", true, false},
        {"bottom edge", {840.0f, 798.0f}, {840.0f, 400.0f}, "M1   x = 2.000 m", false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.where);
        probe(result, row.pointer);
        const auto dots = shapes<CircleShape>();
        ASSERT_EQ(dots.size(), 1u);
        EXPECT_NEAR(dots[0].centre.x, row.dot.x, 1e-3f);
        EXPECT_NEAR(dots[0].centre.y, row.dot.y, 1e-3f);
        EXPECT_EQ(dots[0].radius, 3.5f);
        const auto boxes = shapes<RectShape>();
        const auto texts = shapes<TextShape>();
        ASSERT_EQ(boxes.size(), 1u);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text.substr(0, texts[0].text.find('\n')), row.first);
        // The box's size follows from the text and its font, so it is taken from the drawn
        // rectangle instead of being written down as a number.
        const ImVec2 size = boxes[0].max - boxes[0].min;
        EXPECT_NEAR(boxes[0].min.x, row.left ? row.pointer.x - 16.0f - size.x : row.pointer.x + 16.0f, 1e-3f);
        EXPECT_NEAR(boxes[0].min.y, row.above ? row.pointer.y - 16.0f - size.y : row.pointer.y + 16.0f, 1e-3f);
        // The box is wider than its text by a padding of 7 px on either side, 14 px together.
        EXPECT_NEAR(size.x, texts[0].extent.x + 14.0f, 1e-3f);
        EXPECT_NEAR(texts[0].origin.x, boxes[0].min.x + 7.0f, 1e-3f);
    }
}

TEST_F(CanvasResultReadouts, TheProbeListsDisplacementsOnlyWhenTheResultHasThem) {
    probe(forces(false), {840.0f, 400.0f});
    ASSERT_EQ(shapes<TextShape>().size(), 1u);
    // Forces are stored in N and shown in kN with two decimals; without a deflection the text ends
    // after M, with no empty rows for u and v.
    EXPECT_EQ(shapes<TextShape>()[0].text, "M1   x = 2.000 m\nN  5.00 kN\nV  0.00 kN\nM  0.00 kN\u00b7m");

    probe(forces(true), {840.0f, 400.0f});
    ASSERT_EQ(shapes<TextShape>().size(), 1u);
    EXPECT_EQ(shapes<TextShape>()[0].text,
              "M1   x = 2.000 m\nN  5.00 kN\nV  0.00 kN\nM  0.00 kN\u00b7m\nu  0.000 mm\nv  -1.000 mm");

    // Only the Select tool's pick mode, only a member with diagrams, only inside the canvas.
    probe(forces(false), {840.0f, 400.0f}, PickMode::place_point);
    // Nothing at all may be recorded here, neither the dot on the member nor the box.
    EXPECT_TRUE(record.empty());
    probe(analysis::CaseResult{}, {840.0f, 400.0f});
    EXPECT_TRUE(record.empty());
    // The canvas ends at x = 1280. Without the test against its edge, a pointer at 1300 would
    // clamp to the member's end and still show a readout.
    probe(forces(false), {1300.0f, 400.0f});
    EXPECT_TRUE(record.empty());
}

TEST(StationValues, ClampTheStationAndReadTheDiagramsThere) {
    const analysis::MemberForceDiagrams diagrams =
        gui::testing::force_lines(4.0, {1.0, 3.0}, {10.0, -10.0}, {0.0, 8.0});
    const analysis::MemberDeflection line = gui::testing::straight_deflection(0.0, 4.0, 0.0, -0.004);
    // Station -1 clamps to 0 and reads the first values. The null deflection leaves u and v unset,
    // which differs from a displacement of zero.
    const StationValues before = station_values(diagrams, nullptr, -1.0);
    EXPECT_EQ(before.x, 0.0);
    EXPECT_DOUBLE_EQ(before.n, 1.0);
    EXPECT_FALSE(before.u || before.v);
    // Station 9 clamps to the member's length of 4, so the last value of each diagram is read:
    // shear -10, moment 8, v -0.004.
    const StationValues after = station_values(diagrams, &line, 9.0);
    EXPECT_EQ(after.x, 4.0);
    EXPECT_DOUBLE_EQ(after.shear, -10.0);
    EXPECT_DOUBLE_EQ(after.m, 8.0);
    ASSERT_TRUE(after.u && after.v);
    EXPECT_DOUBLE_EQ(*after.v, -0.004);
    // A diagram without samples gives NaN instead of 0, so a missing value can be told from a
    // force that is zero.
    EXPECT_TRUE(std::isnan(station_values(analysis::MemberForceDiagrams{{}, {}, {}, 4.0}, nullptr, 1.0).n));
}
