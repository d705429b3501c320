// The status bar: the pointer readout and grid texts, the items dropped when the bar is
// narrow, the analysis item's look and clicks, and the 3D view's projection item.

#include "gui/src/app/status_bar.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/widgets/flow_row.hpp"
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

// The width still free in the row left of `item`, once the separator after it is placed: where
// the next item would go. The bar's region starts at x = 0; the sums are the bar's own.
float free_left_of(const RecordedWidget& item) {
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    return item.min.x - spacing - separator_width - spacing;
}

TEST_F(StatusBar, TheGridAndThenTheUnitsAreShownWhileTheirWidthIsFree) {
    // A long grid text, so that the grid item takes much of what the units item would need.
    canvas.grid_spacing = 0.5;
    canvas.drawn_grid_spacing = 1.0;
    const std::string grid = "Grid: 0.5 m (shown 1 m)";
    const std::string units_item = "Units: kN, m";
    // Where the free width is read: left of the zoom button (the grid item's place, and the
    // units item's while the grid item is left out), left of the grid item, or left of the 3D
    // view's projection button.
    enum class After { zoom, grid, projection };
    struct Row {
        After after;
        float free;  // px
        bool grid, units;
    };
    const Row rows[] = {
        {After::zoom, 481.0f, true, false},  // the grid first; too little is left for the units
        {After::zoom, 480.0f, false, true},
        {After::zoom, 479.0f, false, true},
        {After::zoom, 401.0f, false, true},
        {After::zoom, 400.0f, false, false},
        {After::zoom, 399.0f, false, false},
        {After::grid, 401.0f, true, true},
        {After::grid, 400.0f, true, false},
        {After::grid, 399.0f, true, false},
        {After::projection, 481.0f, false, true},  // never a grid item in the 3D view
        {After::projection, 401.0f, false, true},
        {After::projection, 400.0f, false, false},
    };
    for (const Row& row : rows) {
        canvas.view3d_active = row.after == After::projection;
        const char* anchor = row.after == After::zoom ? "Zoom: 100%"
                             : row.after == After::grid  ? grid.c_str()
                                                         : "Ortho";
        // The bar's width at which exactly `row.free` px are free there: the items right of it
        // keep their widths, so each try moves the anchor by what the width changed.
        float width = 1280.0f;
        float free = 0.0f;
        for (int attempt = 0; attempt < 8; ++attempt) {
            run(width);
            const RecordedWidget* item = find_recorded_widget(anchor);
            ASSERT_NE(item, nullptr) << anchor << " at " << width << " px";
            free = free_left_of(*item);
            if (free == row.free) break;
            width += row.free - free;
        }
        ASSERT_EQ(free, row.free) << anchor;
        EXPECT_EQ(has_widget(grid), row.grid) << anchor << ", " << row.free << " px free";
        EXPECT_EQ(has_widget(units_item), row.units) << anchor << ", " << row.free << " px free";
    }
    // The prompt takes what is left, cut, with the whole prompt as its tooltip.
    const RecordedWidget& prompt = widget(icon_text(Icon::box, "3D view (read-only): drag to orbit, right-drag or "
                                                               "Shift+drag to pan, click to select, V for 2D"));
    EXPECT_EQ(prompt.tooltip, prompt.caption);
    EXPECT_LT(prompt.max.x - prompt.min.x, ImGui::CalcTextSize(prompt.caption.c_str()).x);
}

TEST_F(StatusBar, TheItemsStandFromTheRightEdgeInTheOrderOfAdding) {
    canvas.snap_target = SnapNode{7, 1.5, 2.25};
    canvas.drawn_grid_spacing.reset();
    const std::string readout = pointer_readout(canvas, units.length);
    // Right to left; a separator stands after the order item, the readout, the zoom, the grid
    // and the units.
    const std::string items[] = {
        icon_text(Icon::circle_dashed, "Analysis: not run"),
        "1st order",
        readout,
        "Zoom: 100%",
        grid_status_text(canvas, units.length),
        "Units: kN, m",
        icon_text(Icon::mouse_pointer_2, "Select: click or drag a box, Shift+click to add or remove"),
    };
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    const float separated = spacing + separator_width + spacing;
    // At 1024 px the grid and the units give way; the rest keep their order.
    for (const float width : {1280.0f, 1024.0f}) {
        run(width);
        const RecordedWidget* before = nullptr;
        for (const std::string& caption : items) {
            const RecordedWidget* now = find_recorded_widget(caption);
            if (!now && width != 1280.0f) continue;
            ASSERT_NE(now, nullptr) << caption << " at " << width;
            if (!before) {
                for (const RecordedWidget& other : recorded_widgets()) EXPECT_LE(other.max.x, now->max.x);
            } else if (caption == readout) {
                // Its text starts the slot of a fixed width and ends within it.
                EXPECT_LE(now->max.x, before->min.x - separated) << width;
            } else {
                const float gap = caption == "1st order" ? spacing : separated;
                EXPECT_EQ(now->max.x, before->min.x - gap) << caption << " at " << width;
            }
            EXPECT_EQ(now->min.y, find_recorded_widget(items[0])->min.y) << caption;  // one row
            before = now;
        }
    }
}

TEST_F(StatusBar, TheZoomGridAndUnitsStayPutWhileThePointerMoves) {
    // The readout of every kind of snap, then none; the grid drawn at its spacing and, with a
    // longer text, at another one.
    const std::vector<std::optional<SnapTarget>> snaps{std::nullopt, SnapFree{3.0, 2.0}, SnapGrid{-0.5, 0.0},
                                                       SnapNode{1234, 1.5, 2.25}, SnapFree{-12.5, 0.25}};
    canvas.grid_spacing = 0.5;
    for (const std::optional<double> drawn : {std::optional<double>(), std::optional<double>(1.0)}) {
        canvas.drawn_grid_spacing = drawn;
        const std::string grid = drawn ? "Grid: 0.5 m (shown 1 m)" : "Grid: 0.5 m";
        for (const float width : {1280.0f, 1024.0f}) {
            // Where each item was in the first frame; absent when it was not shown.
            std::optional<std::optional<RecordedWidget>> first_zoom, first_grid, first_units;
            const auto same_place = [&](const char* item, std::optional<std::optional<RecordedWidget>>& first) {
                const RecordedWidget* now = find_recorded_widget(item);
                if (!first) first = now ? std::optional(*now) : std::nullopt;
                ASSERT_EQ(now != nullptr, first->has_value()) << item << " at " << width;
                if (!now) return;
                EXPECT_EQ(now->min.x, (*first)->min.x) << item << " at " << width;
                EXPECT_EQ(now->max.x, (*first)->max.x) << item << " at " << width;
            };
            for (const auto& snap : snaps) {
                canvas.snap_target = snap;
                run(width);
                same_place("Zoom: 100%", first_zoom);
                same_place(grid.c_str(), first_grid);
                same_place("Units: kN, m", first_units);
            }
            // At the window's default width the grid and units are both there to stay put.
            if (width == 1280.0f && !drawn) {
                EXPECT_TRUE(first_grid->has_value() && first_units->has_value());
            }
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
