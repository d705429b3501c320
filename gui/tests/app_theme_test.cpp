// The application's theme in its frames: the styles installed from the settings, the panel
// and log colours of the mode in force, and the settings saved at exit.

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <sstream>

#include "gui/src/foundation/theme/palette.hpp"
#include "gui/tests/headless_fixture.hpp"

using namespace quillbeam::gui;
namespace fs = std::filesystem;

namespace {

class AppTheme : public quillbeam::gui::testing::Headless {
protected:
    // Whether the last frame drew a vertex of exactly `color` (straight alpha).
    static bool drew(Color color) {
        const ImDrawData* data = ImGui::GetDrawData();
        for (int l = 0; l < data->CmdListsCount; ++l)
            for (const ImDrawVert& v : data->CmdLists[l]->VtxBuffer)
                if (v.col == to_imgui(color)) return true;
        return false;
    }
};

}  // namespace

TEST_F(AppTheme, TheFirstFrameInstallsTheThemeOfTheSettingsAndChangesFollow) {
    App app = create();
    app.settings.theme = ThemePreference::dark;
    push_message(app.messages, "Careful", MessageSeverity::warning);
    push_message(app.messages, "Broken", MessageSeverity::error);
    run_frame(app);
    ASSERT_TRUE(app.applied_appearance.has_value());
    EXPECT_TRUE(dark_style_in_force());
    EXPECT_EQ(stored_appearance(), std::optional<Appearance>(app.settings.appearance));
    run_frame(app);
    EXPECT_TRUE(drew(dark_panel));             // the panels
    EXPECT_TRUE(drew(rgb(251, 191, 36)));      // the warning tag
    EXPECT_TRUE(drew(rgb(248, 113, 113)));     // the error tag
    EXPECT_FALSE(drew(rgb(180, 83, 9)));       // not the light theme's warning colour

    app.settings.theme = ThemePreference::light;
    run_frame(app);
    run_frame(app);
    EXPECT_FALSE(dark_style_in_force());
    EXPECT_TRUE(drew(light_panel));
    EXPECT_TRUE(drew(rgb(180, 83, 9)));

    // A colour change alone rebuilds the styles.
    app.settings.appearance.light.primary = Rgb8{0, 120, 0};
    run_frame(app);
    EXPECT_EQ(ui_palette().accent, rgb(0, 120, 0));
    EXPECT_EQ(app.applied_appearance->appearance, app.settings.appearance);
}

TEST_F(AppTheme, TheErrorDialogEndsWithItsPrimaryButton) {
    App app = create();
    app.settings.theme = ThemePreference::light;
    app.error_text = "Could not open hall.json.";
    for (int i = 0; i < 3; ++i) run_frame(app);
    const RecordedWidget& ok = widget("OK");
    EXPECT_EQ(ok.fill, default_accent);
    EXPECT_EQ(ok.text, light_text);
    ImGuiWindow* dialog = ImGui::FindWindowByName("###quillbeam_file_error");
    ASSERT_NE(dialog, nullptr);
    // At the right edge of the dialog's content, below its text.
    EXPECT_FLOAT_EQ(ok.max.x, dialog->Pos.x + dialog->Size.x - ImGui::GetStyle().WindowPadding.x);
    const ImVec2 centre = ImGui::GetMainViewport()->GetCenter();
    EXPECT_NEAR(dialog->Pos.x + dialog->Size.x / 2.0f, centre.x, 1.0f);
    click_widget(app, "OK");
    EXPECT_FALSE(app.error_text.has_value());
}

TEST_F(AppTheme, ASaveThatFailsAtExitIsToldToTheProgramsLog) {
    std::ostringstream out;
    auto logger = std::make_shared<spdlog::logger>("test", std::make_shared<spdlog::sinks::ostream_sink_mt>(out));
    const auto previous = spdlog::default_logger();
    spdlog::set_default_logger(logger);

    App app = create();
    app.settings.auto_solve = false;
    fs::create_directories(config_dir_ / "settings.json" / "inside");  // a folder where the file goes
    app.on_exit();
    spdlog::set_default_logger(previous);

    const std::string line = out.str();
    EXPECT_NE(line.find("[warning] could not save the settings to " + (config_dir_ / "settings.json").string() +
                        ": " + (config_dir_ / "settings.json").string() + ": "),
              std::string::npos)
        << line;
    ASSERT_FALSE(app.messages.empty());
    EXPECT_EQ(app.messages.back().severity, MessageSeverity::warning);

    // Nothing to save: nothing is logged.
    std::ostringstream quiet;
    spdlog::set_default_logger(
        std::make_shared<spdlog::logger>("quiet", std::make_shared<spdlog::sinks::ostream_sink_mt>(quiet)));
    App unchanged = create();
    unchanged.on_exit();
    spdlog::set_default_logger(previous);
    EXPECT_EQ(quiet.str(), "");
}
