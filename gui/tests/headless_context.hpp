#pragma once
// A toolkit context without a window, as the headless tests and the interface benchmarks
// make it: a 1280 × 800 display at 60 frames a second and no settings file.

#include <imgui.h>

namespace quillbeam::gui::testing {

// The font atlas of every headless context of the process. Baking every size of the four
// faces is most of a test's set-up time, and the tests only read the atlas once it is built.
inline ImFontAtlas* shared_font_atlas() {
    static ImFontAtlas atlas;
    return &atlas;
}

// Creates the context, with the process's shared font atlas, and makes it current.
inline ImGuiContext* create_headless_context() {
    ImGuiContext* context = ImGui::CreateContext(shared_font_atlas());
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(1280.0f, 800.0f);
    io.DeltaTime = 1.0f / 60.0f;
    return context;
}

// A context with a font atlas of its own, current as ImGui::CreateContext makes it (only when
// none was). Like every context of the tests it keeps no settings file: the toolkit would
// otherwise write imgui.ini into the working folder when the context ends.
inline ImGuiContext* create_plain_context() {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGuiContext* context = ImGui::CreateContext();
    ImGui::SetCurrentContext(context);
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::SetCurrentContext(previous ? previous : context);
    return context;
}

// The atlas as one byte per pixel: enough to lay out and draw text, and no colour copy of the
// large atlas of all the baked sizes.
inline void build_font_atlas() {
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
}

}  // namespace quillbeam::gui::testing
