// The status bar: the pointer readout and grid texts, the items dropped when the bar is
// narrow, the analysis item's look and clicks, and the 3D view's projection item.

#include "gui/src/app/status_bar.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/tests/headless_fixture.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {

CanvasState canvas_with(std::optional<SnapTarget> snap, core::Vec2 origin = {}) {
    CanvasState canvas = default_canvas_state();
    canvas.snap_target = snap;
    canvas.grid_origin = origin;
    return canvas;
}

TEST(StatusTexts, PointerReadout) {
    const std::string node = icon_glyph_text(Icon::circle_dot) + "  node 7";
    const std::string grid = icon_glyph_text(Icon::grid_3x3) + "  grid";
    struct Case {
        std::optional<SnapTarget> snap;
        core::Vec2 origin;
        core::LengthUnit unit;
        std::string text;
    };
    const std::vector<Case> cases{
        {std::nullopt, {}, core::LengthUnit::m, "X = \u2013  Y = \u2013"},
        // 9 characters wide at the origin (0, 0).
        {SnapNode{7, 1.5, 2.25}, {}, core::LengthUnit::mm, "X =  1500.000 mm  Y =  2250.000 mm  (" + node + ")"},
        {SnapGrid{-0.5, 0.0}, {}, core::LengthUnit::m, "X =    -0.500 m  Y =     0.000 m  (" + grid + ")"},
        // A negative zero is written without its sign.
        {SnapFree{-0.0001, 0.0}, {}, core::LengthUnit::m, "X =     0.000 m  Y =     0.000 m  (free)"},
        // 8 characters wide while the origin is shifted, with the relative point.
        {SnapFree{3.0, 2.0}, {1.0, 0.0}, core::LengthUnit::m,
         "X =    3.000 m  Y =    2.000 m  (\u0394 2.000, 2.000 \u00b7 free)"},
        {SnapFree{3.0, 2.0}, {1.0, 0.5}, core::LengthUnit::cm,
         "X =  300.000 cm  Y =  200.000 cm  (\u0394 200.000, 150.000 \u00b7 free)"},
        // An origin within 1e-12 m of (0, 0) is not shifted.
        {SnapFree{3.0, 2.0}, {5e-13, -5e-13}, core::LengthUnit::m, "X =     3.000 m  Y =     2.000 m  (free)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pointer_readout(canvas_with(c.snap, c.origin), c.unit), c.text) << c.text;
}

TEST(StatusTexts, GridItem) {
    CanvasState canvas = default_canvas_state();
    canvas.grid_spacing = 0.5;
    canvas.drawn_grid_spacing.reset();
    EXPECT_EQ(grid_status_text(canvas, core::LengthUnit::m), "Grid: 0.5 m");
    EXPECT_EQ(grid_status_text(canvas, core::LengthUnit::cm), "Grid: 50 cm");
    canvas.drawn_grid_spacing = 0.5 + 1e-13;  // the same spacing
    EXPECT_EQ(grid_status_text(canvas, core::LengthUnit::m), "Grid: 0.5 m");
    canvas.drawn_grid_spacing = 1.0;
    EXPECT_EQ(grid_status_text(canvas, core::LengthUnit::m), "Grid: 0.5 m (shown 1 m)");
    canvas.show_grid = false;
    EXPECT_EQ(grid_status_text(canvas, core::LengthUnit::m), "Grid: off");
}

TEST(StatusTexts, ThePromptFollowsThePickTheViewAndTheTool) {
    CanvasState canvas = default_canvas_state();
    const auto prompt = [&](Tool tool, bool start) { return tool_prompt_text(canvas, tool, start); };
    EXPECT_EQ(prompt(Tool::member, false), icon_text(Icon::spline, "Member: click the start node or point"));
    EXPECT_EQ(prompt(Tool::member, true), icon_text(Icon::spline, "Member: click the end node or point (Esc to finish)"));
    EXPECT_EQ(prompt(Tool::member_load, false),
              icon_text(Icon::arrow_down_wide_narrow, "Member load: click a member to add the load"));
    canvas.picking_grid_origin = true;
    EXPECT_NE(prompt(Tool::node, false).find("Grid origin: click"), std::string::npos);
    canvas.view3d_active = true;  // the pick belongs to the 2D view
    EXPECT_NE(prompt(Tool::node, false).find("3D view (read-only)"), std::string::npos);
}

class StatusBar : public quillbeam::gui::testing::HeadlessUi {
protected:
    auto body() {
        return [this] {
            const StatusBarAction answer = status_bar(
                {canvas, units, tool, false, status, second_order, solving});
            if (answer != StatusBarAction::none) action = answer;
        };
    }
    void run(float width) {
        ImGui::GetIO().DisplaySize = ImVec2(width, 800.0f);
        frame(body());
    }
    CanvasState canvas = default_canvas_state();
    core::DisplayUnits units;
    Tool tool = Tool::select;
    AnalysisStatus status = AnalysisStatus::not_run;
    bool second_order = false;
    bool solving = false;
    StatusBarAction action = StatusBarAction::none;
};

TEST_F(StatusBar, TheGridAndThenTheUnitsAreDroppedWhenTheBarIsNarrow) {
    canvas.drawn_grid_spacing.reset();
    run(1280.0f);
    ASSERT_TRUE(has_widget("Grid: 0.5 m"));
    ASSERT_TRUE(has_widget("Units: kN, m"));
    // The items are placed from the right edge, so the width left for the grid item shrinks
    // with the bar: it is what lies left of the readout, less a separator and its spacing.
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    const float left_at_full = widget("X = \u2013  Y = \u2013").min.x - 2.0f * spacing - 1.0f;
    const auto width_leaving = [&](float remaining) { return 1280.0f - (left_at_full - remaining); };
    run(width_leaving(490.0f));
    EXPECT_TRUE(has_widget("Grid: 0.5 m"));
    run(width_leaving(470.0f));
    EXPECT_FALSE(has_widget("Grid: 0.5 m"));
    EXPECT_TRUE(has_widget("Units: kN, m"));
    run(width_leaving(390.0f));
    EXPECT_FALSE(has_widget("Units: kN, m"));
    // The prompt takes what is left, cut, with the whole prompt as its tooltip.
    const RecordedWidget& prompt = widget("Select: click or drag a box, Shift+click to add or remove");
    EXPECT_EQ(prompt.tooltip, prompt.caption);
}

TEST_F(StatusBar, TheUnitsAndGridStayPutWhileThePointerMoves) {
    // A long grid text at this zoom; the readout of every kind of snap, then none.
    canvas.grid_spacing = 0.5;
    canvas.drawn_grid_spacing = 1.0;
    const std::vector<std::optional<SnapTarget>> snaps{std::nullopt, SnapFree{3.0, 2.0}, SnapGrid{-0.5, 0.0},
                                                       SnapNode{1234, 1.5, 2.25}, SnapFree{-12.5, 0.25}};
    for (const float width : {1280.0f, 1024.0f}) {
        std::optional<RecordedWidget> units_item;
        std::optional<bool> grid_shown;
        for (const auto& snap : snaps) {
            canvas.snap_target = snap;
            run(width);
            const RecordedWidget* units_now = find_recorded_widget("Units: kN, m");
            if (!units_item) units_item = units_now ? std::optional(*units_now) : std::nullopt;
            ASSERT_EQ(units_now != nullptr, units_item.has_value()) << width;
            if (units_now) {
                EXPECT_EQ(units_now->min.x, units_item->min.x) << width;
                EXPECT_EQ(units_now->max.x, units_item->max.x) << width;
            }
            const bool grid_now = has_widget("Grid: 0.5 m (shown 1 m)");
            if (!grid_shown) grid_shown = grid_now;
            EXPECT_EQ(grid_now, *grid_shown) << width;
        }
        // At the window's default width both are shown; the units item is never the one dropped.
        if (width == 1280.0f) {
            EXPECT_TRUE(units_item.has_value());
            EXPECT_TRUE(*grid_shown);
        }
    }
}

TEST_F(StatusBar, TheAnalysisItemShowsTheStatusAndOpensItsTab) {
    status = AnalysisStatus::failed;
    run(1280.0f);
    const std::string failed = icon_text(Icon::circle_alert, "Analysis: failed");
    EXPECT_EQ(widget(failed).text, rgb(185, 28, 28));
    EXPECT_EQ(widget(failed).tooltip, "Show the Diagnostics tab");
    click(failed, body());
    EXPECT_EQ(action, StatusBarAction::show_diagnostics);

    // Solving overrides the look; the click still follows the status.
    solving = true;
    status = AnalysisStatus::stale;
    run(1280.0f);
    const std::string busy = icon_text(Icon::refresh_cw, "Analysis: solving\u2026");
    EXPECT_EQ(widget(busy).text, rgb(29, 78, 216));
    click(busy, body());
    EXPECT_EQ(action, StatusBarAction::show_results);

    use_theme(true);
    run(1280.0f);
    EXPECT_EQ(widget(busy).text, rgb(96, 165, 250));
}

TEST_F(StatusBar, TheOrderZoomAndUnitsItemsAreButtons) {
    second_order = true;
    canvas.view.scale = 250.0;
    run(1280.0f);
    click("2nd order", body());
    EXPECT_EQ(action, StatusBarAction::open_analysis_settings);
    click("Zoom: 250%", body());
    EXPECT_EQ(action, StatusBarAction::fit_view);
    click("Units: kN, m", body());
    EXPECT_EQ(action, StatusBarAction::open_units);
}

TEST_F(StatusBar, TheThreeDViewShowsItsProjectionInsteadOfTheReadout) {
    canvas.view3d_active = true;
    run(1280.0f);
    EXPECT_FALSE(has_widget("X = \u2013  Y = \u2013"));
    EXPECT_FALSE(has_widget("Zoom: 100%"));
    EXPECT_FALSE(has_widget("Grid: 0.5 m"));
    click("Ortho", body());
    EXPECT_EQ(action, StatusBarAction::fit_view);
    canvas.view3d.camera.perspective = true;
    run(1280.0f);
    EXPECT_TRUE(has_widget("Persp"));
}

}  // namespace
