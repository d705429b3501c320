#pragma once
// The frame update, run headless: a toolkit context without a window (display size set, fonts
// built, input fed), the application object's update called frame by frame, and a settings
// folder of the test's own.

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "gui/src/app/app.hpp"

namespace quillbeam::gui::testing {

namespace fs = std::filesystem;

inline std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class Headless : public ::testing::Test {
protected:
    void SetUp() override {
        set_language(UiLanguage::english);
        config_dir_ = fs::temp_directory_path() /
                      ("quillbeam-frame-test-" + std::to_string(::getpid()) + "-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(config_dir_);
        fs::create_directories(config_dir_);
        setenv("QUILLBEAM_CONFIG_DIR", config_dir_.c_str(), 1);
        context_ = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(1280.0f, 800.0f);
        io.DeltaTime = 1.0f / 60.0f;
    }
    void TearDown() override {
        ImGui::DestroyContext(context_);
        fs::remove_all(config_dir_);
        set_language(UiLanguage::english);
    }

    App create(const StartupOptions& options = {}) {
        App app = App::create(&ImGui::GetIO(), options);
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        return app;
    }

    Frame run_frame(App& app, bool close_requested = false) {
        ImGui::NewFrame();
        Frame frame;
        frame.now = ImGui::GetTime();
        frame.close_requested = close_requested;
        app.update(frame);
        ImGui::Render();
        return frame;
    }

    // A click of the primary button at a screen point: pressed for one frame, released the next.
    Frame click(App& app, ImVec2 at) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = at;
        run_frame(app);  // hover first, as a real pointer would
        io.MouseDown[0] = true;
        Frame pressed = run_frame(app);
        io.MouseDown[0] = false;
        Frame released = run_frame(app);
        released.close_window = released.close_window || pressed.close_window;
        return released;
    }

    void write_settings(std::string_view text) const {
        std::ofstream(config_dir_ / "settings.json", std::ios::binary) << text;
    }

    fs::path config_dir_;
    ImGuiContext* context_ = nullptr;
};

}  // namespace quillbeam::gui::testing
