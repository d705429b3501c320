#pragma once
// A toolkit context without a window for the interface benchmarks: a 1280 × 800 display, the
// interface fonts baked, the built-in light style installed. Destroyed with the object.

#include <imgui.h>

#include "gui/src/fonts.hpp"
#include "gui/src/theme/style.hpp"
#include "gui/tests/headless_context.hpp"

namespace quillbeam::gui::bench {

struct HeadlessToolkit {
    HeadlessToolkit() {
        context = testing::create_headless_context();
        setup_fonts(ImGui::GetIO());
        testing::build_font_atlas();
        apply_appearance(Appearance{});
    }
    ~HeadlessToolkit() { ImGui::DestroyContext(context); }
    HeadlessToolkit(const HeadlessToolkit&) = delete;
    HeadlessToolkit& operator=(const HeadlessToolkit&) = delete;
    ImGuiContext* context;
};

// One frame with `body` laid out in a window over the whole display, without padding, so that
// a canvas in it takes the whole display.
template <typename Body>
void full_display_frame(Body&& body) {
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
    ImGui::Begin("canvas", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
    ImGui::PopStyleVar();
    body();
    ImGui::End();
    ImGui::Render();
}

}  // namespace quillbeam::gui::bench
