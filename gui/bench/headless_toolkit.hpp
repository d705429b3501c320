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

}  // namespace quillbeam::gui::bench
