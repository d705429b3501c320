#pragma once
// The interface run headless: a toolkit context without a window (display size set, fonts
// built, input fed) and the styled widgets' records on, so that tests find, click and read
// widgets by their captions.
// - `HeadlessUi`: widgets alone, laid out by the test in one full-screen window per frame.
// - `Headless`: the application object's update called frame by frame, with a settings
//   folder of the test's own.

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "gui/src/app/app.hpp"
#include "gui/src/app/files.hpp"
#include "gui/src/app/input_queue.hpp"
#include "gui/src/foundation/fonts.hpp"
#include "gui/src/foundation/theme/style.hpp"
#include "gui/src/viewport/view.hpp"
#include "gui/src/widgets/dialog.hpp"
#include "gui/src/widgets/widget_record.hpp"
#include "gui/tests/fake_dialog.hpp"
#include "gui/tests/headless_context.hpp"

namespace quillbeam::gui::testing {

namespace fs = std::filesystem;

inline std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The toolkit context of one test, with the records of the styled widgets on.
class HeadlessContext : public ::testing::Test {
protected:
    void SetUp() override {
        set_language(UiLanguage::english);
        context_ = create_headless_context();
        set_widget_recording(true);
    }
    void TearDown() override {
        ImGui::DestroyContext(context_);
        set_language(UiLanguage::english);
    }

    static void build_font_atlas() { testing::build_font_atlas(); }

    // The styled widget of the last frame with this caption (or with this text after an
    // icon's glyph and two spaces); fails the test when there is none.
    static const RecordedWidget& widget(std::string_view caption) {
        static const RecordedWidget missing;
        const RecordedWidget* found = find_recorded_widget(caption);
        EXPECT_NE(found, nullptr) << "no widget \"" << caption << "\" in the last frame";
        return found ? *found : missing;
    }
    static bool has_widget(std::string_view caption) { return find_recorded_widget(caption) != nullptr; }

    // A click of the primary button at a screen point through `frame` (one call per frame):
    // hovered first, as a real pointer would, pressed for one frame, released the next.
    template <typename RunFrame>
    static void click_with(ImVec2 at, RunFrame&& frame, bool ctrl = false) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = at;
        frame();
        io.KeyCtrl = ctrl;
        io.MouseDown[0] = true;
        frame();
        io.MouseDown[0] = false;
        frame();
        io.KeyCtrl = false;
    }

    ImGuiContext* context_ = nullptr;
};

class HeadlessUi : public HeadlessContext {
protected:
    void SetUp() override {
        HeadlessContext::SetUp();
        setup_fonts(ImGui::GetIO());
        build_font_atlas();
        use_theme(false);
    }

    // Installs the built-in light or dark style with `appearance`.
    static void use_theme(bool dark, const Appearance& appearance = {}) {
        apply_appearance(appearance);
        use_dark_style(dark);
    }

    // One frame with `body` laid out in a window over the whole screen, without padding, so
    // the region starts at the screen's corner and is as wide as the screen.
    template <typename Body>
    void frame(Body&& body) {
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
        ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
        ImGui::Begin("headless_region", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove);
        ImGui::PopStyleVar();
        body();
        ImGui::End();
        ImGui::Render();
    }

    // Clicks the widget captioned `caption` of the last frame, laying out `body` each frame.
    template <typename Body>
    void click(std::string_view caption, Body&& body, bool ctrl = false) {
        const ImVec2 at = widget(caption).centre();
        click_with(at, [&] { frame(body); }, ctrl);
    }
};

class Headless : public HeadlessContext {
protected:
    void SetUp() override {
        HeadlessContext::SetUp();
        // A parameterised test's name ("Name/0") would make a folder inside a folder, and
        // removing the inner one would leave the outer behind.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        config_dir_ = fs::temp_directory_path() / ("quillbeam-frame-test-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(config_dir_);
        fs::create_directories(config_dir_);
        setenv("QUILLBEAM_CONFIG_DIR", config_dir_.c_str(), 1);
    }
    void TearDown() override {
        HeadlessContext::TearDown();
        fs::remove_all(config_dir_);
    }

    App create(const StartupOptions& options = {}) {
        App app = App::create(&ImGui::GetIO(), options);
        build_font_atlas();
        return app;
    }

    // One frame of the application, and, as the window's loop runs them, the frames that follow
    // at once while a window measures itself hidden; what they asked of the window together.
    Frame run_frame(App& app, bool close_requested = false) {
        Frame frame = run_one_frame(app, close_requested);
        for (int i = 0; i < 8 && window_measuring(); ++i) {
            const Frame next = run_one_frame(app);
            frame.close_window = frame.close_window || next.close_window;
            frame.cancel_close = frame.cancel_close || next.cancel_close;
            if (next.title) frame.title = next.title;
        }
        return frame;
    }

    Frame run_one_frame(App& app, bool close_requested = false) {
        ImGui::NewFrame();
        Frame frame;
        frame.now = ImGui::GetTime();
        frame.close_requested = close_requested;
        frame.key_presses = &keys_.presses();
        app.update(frame);
        ImGui::Render();
        keys_.presses().clear();
        return frame;
    }

    // Frames until the key events pushed to `keys_` are handed over, as the window's loop
    // does: each frame takes the events up to a key's second change.
    void run_key_frames(App& app) {
        bool more = true;
        while (more) {
            more = keys_.apply(ImGui::GetIO());
            run_frame(app);
        }
    }

    // A press and release of `key` (a letter key given as 'A' to 'Z' is pressed as the key of
    // that letter on a US layout) with the modifier keys `held` down around it.
    void press_key(App& app, int key, std::initializer_list<int> held = {}) {
        const char letter = key >= 'A' && key <= 'Z' ? static_cast<char>(key) : 0;
        for (const int modifier : held) keys_.push_key(modifier, true);
        keys_.push_key(key, true, letter);
        keys_.push_key(key, false);
        for (const int modifier : held) keys_.push_key(modifier, false);
        run_key_frames(app);
    }

    InputQueue keys_;

    // A click of the primary button at a screen point: pressed for one frame, released the next.
    Frame click(App& app, ImVec2 at) {
        Frame result;
        click_with(at, [&] {
            const Frame frame = run_frame(app);
            result.close_window = result.close_window || frame.close_window;
            result.cancel_close = frame.cancel_close;
            result.title = frame.title ? frame.title : result.title;
        });
        return result;
    }

    // A click on the styled widget captioned `caption` of the last frame.
    Frame click_widget(App& app, std::string_view caption) { return click(app, widget(caption).centre()); }

    // Two clicks of the primary button in quick succession at a screen point.
    void double_click(App& app, ImVec2 at) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = at;
        run_frame(app);
        for (int i = 0; i < 2; ++i) {
            io.MouseDown[0] = true;
            run_frame(app);
            io.MouseDown[0] = false;
            run_frame(app);
        }
    }

    // Where the model point (x, y), m, lay on the 2D canvas in the last frame.
    static ImVec2 canvas_point(const App& app, double x, double y) {
        const ImGuiWindow* central = ImGui::FindWindowByName("quillbeam_central");
        const CanvasRect rect{central->Pos, central->Pos + central->Size};
        return model_to_screen(app.canvas.view, rect, x, y);
    }

    // Waits for the read of an open begun off the interface thread and installs what it found,
    // as the frame that finds it ended does; false when no open was under way.
    static bool finish_opening(App& app) {
        if (!app.opening) return false;
        app.opening->result.wait();
        return finish_opening_project(app);
    }

    void write_settings(std::string_view text) const {
        std::ofstream(config_dir_ / "settings.json", std::ios::binary) << text;
    }

    fs::path config_dir_;
};

// The application object's frames with a file dialog of the test's own (`dialog_`).
class HeadlessWithDialog : public Headless {
protected:
    App app_with_dialog() {
        App app = create();
        app.settings.auto_solve = false;
        app.file_chooser = dialog_.chooser();
        return app;
    }
    FakeDialog dialog_;
};

}  // namespace quillbeam::gui::testing
