// The whole frame at every window size down to 1 × 1 px, in the states a user can reach: the
// toolkit is never handed an empty or negative size (it aborts on one), the panels give way in
// their order, the canvas keeps its sliver, and a panel's handle takes no jump of the pointer.

#include "gui/tests/headless_fixture.hpp"

#include <cmath>
#include <functional>

#include "gui/src/app/analysis_commands.hpp"
#include "gui/src/app/export_commands.hpp"
#include "gui/src/app/files.hpp"
#include "gui/src/app/panels.hpp"
#include "gui/src/app/tool_windows.hpp"
#include "gui/src/dialogs/material/material_draft.hpp"
#include "gui/src/dialogs/section_builder/section_draft.hpp"

using namespace quillbeam::gui;

namespace {

// The panels across the height in the order they give way, then across the width.
constexpr const char* strips_giving_way[] = {"quillbeam_bottom_panel", "quillbeam_status_bar",
                                             "quillbeam_stage_strip", "quillbeam_toolbar"};
constexpr const char* sides_giving_way[] = {"quillbeam_properties", "quillbeam_project_tree"};

void open_example_project(App& app) {
    Frame frame;
    run_file_action(app, FileAction::example, frame);
}

const ImGuiWindow* shown_panel(const char* name) {
    const ImGuiWindow* window = ImGui::FindWindowByName(name);
    return window && window->Active ? window : nullptr;
}

class WindowSizes : public quillbeam::gui::testing::Headless {
protected:
    App app_in(const std::function<void(App&)>& state) {
        App app = create();
        app.settings.auto_solve = false;
        state(app);
        return app;
    }
    void resize(float width, float height) { ImGui::GetIO().DisplaySize = ImVec2(width, height); }

    // Frames at the size until the layout has settled (fitted strips take their height from
    // the frame before), then the checks that hold at any size.
    void check_frame(App& app, ImVec2 size, const std::string& state) {
        resize(size.x, size.y);
        // Both views fit the model to whatever room they have.
        app.canvas.fit_pending = true;
        app.canvas.view3d.fit_pending = true;
        for (int i = 0; i < 3; ++i) run_frame(app);
        const std::string where = state + " at " + std::to_string(static_cast<int>(size.x)) + " x " +
                                  std::to_string(static_cast<int>(size.y));
        const ImGuiWindow* central = shown_panel("quillbeam_central");
        ASSERT_NE(central, nullptr) << where;
        EXPECT_GE(central->Size.x, 1.0f) << where;
        EXPECT_GE(central->Size.y, 1.0f) << where;
        // While any panel is shown beside or above it, the canvas keeps its sliver.
        for (const char* name : strips_giving_way) {
            if (shown_panel(name)) {
                EXPECT_GE(central->Size.y, min_canvas_size) << where << ": " << name;
            }
        }
        for (const char* name : sides_giving_way) {
            if (shown_panel(name)) {
                EXPECT_GE(central->Size.x, min_canvas_size) << where << ": " << name;
            }
        }
        // The views stay finite, however small the room they were fitted to.
        const CanvasView& view = app.canvas.view;
        EXPECT_TRUE(std::isfinite(view.centre_x) && std::isfinite(view.centre_y)) << where;
        EXPECT_TRUE(view.scale >= min_canvas_scale && view.scale <= max_canvas_scale) << where << ": " << view.scale;
        const Camera3d& camera = app.canvas.view3d.camera;
        EXPECT_TRUE(std::isfinite(camera.yaw) && std::isfinite(camera.pitch) && std::isfinite(camera.distance) &&
                    std::isfinite(camera.target.x) && std::isfinite(camera.target.y) && std::isfinite(camera.target.z))
            << where;
        // A panel that is shown lies within the screen.
        for (const char* name : {"quillbeam_toolbar", "quillbeam_stage_strip", "quillbeam_status_bar",
                                 "quillbeam_bottom_panel", "quillbeam_project_tree", "quillbeam_properties"}) {
            const ImGuiWindow* window = shown_panel(name);
            if (!window) continue;
            EXPECT_GE(window->Pos.y, 0.0f) << where << ": " << name;
            EXPECT_LE(window->Pos.y + window->Size.y, size.y + 0.5f) << where << ": " << name;
            EXPECT_LE(window->Pos.x + window->Size.x, size.x + 0.5f) << where << ": " << name;
        }
    }
};

const std::vector<ImVec2> swept_sizes = {
    {1, 1},     {2, 2},     {1, 800},   {1280, 1},  {3, 3},    {10, 10},   {24, 24},    {40, 40},
    {60, 600},  {100, 50},  {200, 30},  {800, 19},  {800, 20}, {800, 21},  {800, 44},   {800, 60},
    {300, 300}, {1280, 340}, {708, 359}, {1280, 359}, {811, 490}, {1024, 700}, {1280, 800}, {2600, 1600},
};

}  // namespace

// Replay 1 of the fault test ran the open example at 708 × 359 and 1280 × 340; here every
// reachable state runs at every size, growing and shrinking.
TEST_F(WindowSizes, EveryStateRunsAtEverySizeDownToOnePixel) {
    const std::pair<std::string, std::function<void(App&)>> states[] = {
        {"empty", [](App&) {}},
        {"example", [](App& app) { open_example_project(app); }},
        {"results",
         [](App& app) {
             open_example_project(app);
             set_stage(app, Stage::results);
             run_static_analysis(app);
             app.bottom_tab = BottomTab::results;
         }},
        {"diagnostics",
         [](App& app) {
             open_example_project(app);
             app.bottom_tab = BottomTab::diagnostics;
         }},
        {"3d view",
         [](App& app) {
             open_example_project(app);
             app.canvas.view3d_active = true;
         }},
        {"windows",
         [](App& app) {
             open_example_project(app);
             app.settings_open = true;
             app.units_open = true;
             app.about_open = true;
             open_analysis_settings(app);
             open_truss_generator(app);
         }},
        {"editors and exports",
         [](App& app) {
             open_example_project(app);
             app.editors.material = new_material_draft(app.document.project.units.stress);
             app.editors.section = new_section_draft(app.document.project.units.section_dimension);
             app.member_window_state.target = 1;
             open_report_export(app);
         }},
        {"dialogs",
         [](App& app) {
             app.error_text = "cannot read /p/hall.json: it is a named pipe (FIFO), not a regular file";
             app.pending_file_action = FileAction::new_project;
             app.path_chooser = make_path_chooser({FileDialogMode::open, "Quillbeam project", "json", ""},
                                                  [](App&, Frame&, const std::filesystem::path&) {});
         }},
    };
    for (const auto& [name, state] : states) {
        App app = app_in(state);
        for (const ImVec2 size : swept_sizes) check_frame(app, size, name);
        for (auto it = swept_sizes.rbegin(); it != swept_sizes.rend(); ++it) check_frame(app, *it, name);
        if (::testing::Test::HasFailure()) return;
    }
}

// As the window shrinks the panels give way one after the other, always in the same order, and
// they come back at the sizes the user gave them.
TEST_F(WindowSizes, PanelsGiveWayInOrderAndComeBackAtTheirSizes) {
    App app = create();
    app.panel_sizes = {.bottom_height = 260.0f, .left_width = 300.0f, .right_width = 400.0f};
    for (float height = 800.0f; height >= 1.0f; height -= 7.0f) {
        resize(1280.0f, height);
        run_frame(app);
        run_frame(app);
        bool kept = false;  // every panel after one that is shown is shown too
        for (const char* name : strips_giving_way) {
            const bool shown = shown_panel(name) != nullptr;
            EXPECT_FALSE(kept && !shown) << name << " at a height of " << height;
            kept = kept || shown;
        }
        if (const ImGuiWindow* bottom = shown_panel("quillbeam_bottom_panel")) {
            EXPECT_GE(bottom->Size.y, min_bottom_height);
        }
    }
    for (float width = 1280.0f; width >= 1.0f; width -= 9.0f) {
        resize(width, 800.0f);
        run_frame(app);
        const bool right = shown_panel("quillbeam_properties") != nullptr;
        const bool left = shown_panel("quillbeam_project_tree") != nullptr;
        EXPECT_FALSE(right && !left) << "at a width of " << width;
        if (const ImGuiWindow* tree = shown_panel("quillbeam_project_tree")) {
            EXPECT_GE(tree->Size.x, min_side_width);
        }
    }
    EXPECT_EQ(app.panel_sizes.bottom_height, 260.0f);
    EXPECT_EQ(app.panel_sizes.left_width, 300.0f);
    EXPECT_EQ(app.panel_sizes.right_width, 400.0f);
    resize(1280.0f, 800.0f);
    run_frame(app);
    run_frame(app);
    EXPECT_EQ(shown_panel("quillbeam_bottom_panel")->Size.y, 260.0f);
    EXPECT_EQ(shown_panel("quillbeam_project_tree")->Size.x, 300.0f);
    EXPECT_EQ(shown_panel("quillbeam_properties")->Size.x, 400.0f);
}

// Replay 2 of the fault test: at 811 × 490 the pointer jumps from elsewhere onto the top edge
// of the bottom panel and presses in the same frame. The press is no drag: the height stays,
// and only the movement while held resizes.
TEST_F(WindowSizes, APressAfterAJumpOntoTheHandleDoesNotResize) {
    App app = create();
    resize(811.0f, 490.0f);
    run_frame(app);
    run_frame(app);
    const ImGuiWindow* bottom = shown_panel("quillbeam_bottom_panel");
    ASSERT_NE(bottom, nullptr);
    const float top = bottom->Pos.y;
    const float height = app.panel_sizes.bottom_height;
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = ImVec2(300.0f, 60.0f);
    run_frame(app);
    io.MousePos = ImVec2(400.0f, top + 2.0f);
    io.MouseDown[0] = true;
    run_frame(app);
    run_frame(app);
    EXPECT_EQ(app.panel_sizes.bottom_height, height);
    io.MousePos = ImVec2(400.0f, top + 2.0f - 30.0f);
    run_frame(app);
    EXPECT_EQ(app.panel_sizes.bottom_height, height + 30.0f);
    io.MouseDown[0] = false;
    run_frame(app);
    // Dragged past the top, it stops where the canvas keeps its sliver.
    io.MousePos = ImVec2(400.0f, shown_panel("quillbeam_bottom_panel")->Pos.y + 2.0f);
    run_frame(app);
    io.MouseDown[0] = true;
    run_frame(app);
    io.MousePos = ImVec2(400.0f, 0.0f);
    run_frame(app);
    io.MouseDown[0] = false;
    run_frame(app);
    const ImGuiWindow* central = shown_panel("quillbeam_central");
    EXPECT_EQ(central->Size.y, min_canvas_size);
}
