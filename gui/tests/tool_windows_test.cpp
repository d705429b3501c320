// The truss generator and analysis settings windows in the running application: the panel
// count rules, the preview's messages, Generate, the clamped counts and the revisions a
// settings change counts.

#include <limits>
#include <string>

#include "gui/src/app/tool_windows.hpp"
#include "gui/src/dialogs/analysis_settings.hpp"
#include "gui/src/dialogs/truss/truss_dialog.hpp"
#include "gui/tests/drawn_text.hpp"
#include "gui/tests/headless_fixture.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {

class ToolWindows : public gui::testing::Headless {
protected:
    std::string drawn() const { return gui::testing::drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts); }

    // The windows size themselves to their content one frame late, and a window or popup that
    // appears is placed only once its size is known: two frames let the layout settle before
    // a widget's place is read (a button below the old bottom edge is clipped, not recorded).
    void settle(App& app) {
        run_frame(app);
        run_frame(app);
    }
    void click_settled(App& app, std::string_view caption) {
        settle(app);
        click_widget(app, caption);
    }
    // An entry of the open combo box's list, which may share its caption with the box.
    void click_entry(App& app, std::string_view caption) {
        settle(app);
        for (const RecordedWidget& w : recorded_widgets())
            if (w.kind == WidgetKind::selectable && w.caption == caption) {
                click(app, w.centre());
                return;
            }
        ADD_FAILURE() << "no entry \"" << caption << "\" in the last frame";
    }

    // Presses the widget, moves the pointer by `dx` px over a few frames and lets go.
    // A press soon after the last one on the same spot would be a double click, which opens
    // the field's text entry instead: the double-click time passes first.
    void drag(App& app, std::string_view caption, float dx) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = widget(caption).centre();
        for (float t = 0.0f; t <= io.MouseDoubleClickTime; t += io.DeltaTime) run_frame(app);
        io.MouseDown[0] = true;
        run_frame(app);
        for (int i = 1; i <= 4; ++i) {
            io.MousePos.x += dx / 4.0f;
            run_frame(app);
        }
        io.MouseDown[0] = false;
        run_frame(app);
    }
};

TEST(TrussPanels, TheCountStaysInRangeAndEvenForPitchedAndArchedStyles) {
    const auto bowstring = static_cast<std::uint8_t>(TrussStyle::bowstring);
    const auto pratt = static_cast<std::uint8_t>(TrussStyle::pratt);
    struct Case {
        std::uint64_t typed;
        std::uint8_t style;
        std::uint64_t stored;
    };
    for (const Case& c : {Case{7, bowstring, 8}, Case{39, bowstring, 40}, Case{40, bowstring, 40},
                          Case{1, bowstring, 2}, Case{7, pratt, 7}, Case{0, pratt, 2}, Case{99, pratt, 40},
                          Case{5, static_cast<std::uint8_t>(TrussStyle::pitched_howe), 6}})
        EXPECT_EQ(truss_panels_after_edit(c.typed, c.style), c.stored) << c.typed << " style " << int(c.style);
}

TEST(ToleranceText, OneDigitMantissaAndAPlainExponent) {
    EXPECT_EQ(tolerance_text(1e-8), "1e-8");
    EXPECT_EQ(tolerance_text(5e-9), "5e-9");
    EXPECT_EQ(tolerance_text(1e-13), "1e-13");
    EXPECT_EQ(tolerance_text(2.5e-9), "3e-9");  // the double lies just above 2.5e-9
}

TEST_F(ToolWindows, TheTrussWindowShowsTheSpanMessageFirstAndGeneratesIntoTheModel) {
    App app = create();
    open_truss_generator(app);
    run_frame(app);
    run_frame(app);
    const auto geometry = truss_geometry(*app.truss_input);
    ASSERT_TRUE(geometry.has_value());
    const std::string counts = std::to_string(geometry->points.size()) + " nodes, " +
                               std::to_string(geometry->members.size()) + " members";
    EXPECT_NE(drawn().find(counts), std::string::npos) << drawn();
    app.truss_input->span = 0.0001;
    app.truss_input->height = std::numeric_limits<double>::quiet_NaN();
    run_frame(app);
    EXPECT_NE(drawn().find("Span must be positive."), std::string::npos);
    EXPECT_EQ(drawn().find("Height must be positive."), std::string::npos);
    EXPECT_FALSE(widget("Generate").state.enabled);

    *app.truss_input = TrussDialogState{};
    app.canvas.fit_pending = false;
    // The preview comes back in place of the message: the window grows in the next frame.
    click_settled(app, "Generate");
    EXPECT_FALSE(app.truss_input.has_value());
    EXPECT_FALSE(app.document.project.model.nodes.empty());
    EXPECT_EQ(app.document.project.model.supports.size(), 2u);

    // Opened again, the form starts from the defaults.
    open_truss_generator(app);
    EXPECT_EQ(*app.truss_input, TrussDialogState{});
    click_settled(app, "Cancel");
    EXPECT_FALSE(app.truss_input.has_value());
}

TEST_F(ToolWindows, AnalysisSettingsCountOneRevisionPerChangeAndClampTheCounts) {
    App app = create();
    open_analysis_settings(app);
    core::Model& model = app.document.project.model;
    auto revision = model.revision;
    click_settled(app, "Second-order (P-\u0394 / P-\u03b4)");
    EXPECT_EQ(model.analysis.order, core::AnalysisOrder::second_order);
    EXPECT_EQ(model.revision, ++revision);
    click_settled(app, "Second-order (P-\u0394 / P-\u03b4)");
    EXPECT_EQ(model.revision, revision);
    click_settled(app, "First-order linear");
    EXPECT_EQ(model.revision, ++revision);

    // The preset already set: no change; another preset: one.
    click_settled(app, "1e-8");  // the displacement tolerance combo
    click_entry(app, "1e-8");
    EXPECT_EQ(model.revision, revision);
    click_settled(app, "1e-8");
    click_entry(app, "1e-12");
    EXPECT_EQ(model.analysis.displacement_tolerance, 1e-12);
    EXPECT_EQ(model.revision, ++revision);

    settle(app);
    drag(app, "Maximum iterations", -600.0f);
    EXPECT_EQ(model.analysis.max_iterations, 1u);
    drag(app, "Maximum iterations", 3000.0f);
    EXPECT_EQ(model.analysis.max_iterations, 1000u);
    drag(app, "Parts per member", -600.0f);
    EXPECT_EQ(model.analysis.member_subdivisions, 1u);
    drag(app, "Parts per member", 3000.0f);
    EXPECT_EQ(model.analysis.member_subdivisions, 100u);

    // A value from a file is shown in the one-digit form and kept until a preset is chosen.
    model.analysis.residual_tolerance = 2.5e-9;
    run_frame(app);
    EXPECT_TRUE(has_widget("3e-9"));
    EXPECT_EQ(model.analysis.residual_tolerance, 2.5e-9);
}

}  // namespace
