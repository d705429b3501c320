// The cross-section editor's body alone in a real window, for the screenshot test under a
// virtual X server: a stored T section with a custom colour, so that the preview shows its
// fills, outline, dimension marks (two of them turned to read upward), the dashed centroid
// axes and the "y_c" label. Runs until the window is closed.
// Usage: quillbeam_section_editor_window [light|dark]

#include <imgui.h>

#include <string_view>

#include "core/src/model/edit.hpp"
#include "core/src/model/section.hpp"
#include "gui/src/dialogs/section_builder/section_draft.hpp"
#include "gui/src/dialogs/section_builder/section_window.hpp"
#include "gui/src/foundation/theme/style.hpp"
#include "gui/tests/preview_window/window_loop.hpp"

int main(int argc, char** argv) {
    using namespace quillbeam;
    using namespace quillbeam::gui;
    const bool dark = argc > 1 && std::string_view(argv[1]) == "dark";

    core::Model model;
    core::Section tee = core::new_section(3, "T 200", core::TSectionShape{0.2, 0.2, 0.012, 0.018});
    (void)core::add_section(model, tee);
    SectionDraft draft = section_draft_from(tee, core::LengthUnit::mm);
    draft.colour = core::Rgb{90, 120, 160};
    const core::DisplayUnits units;
    SectionColourMap colours;
    MessagesLog log;
    bool styled = false;

    return run_preview_window(
        PreviewWindow{1000, 640, "Quillbeam section editor", dark},
        [&] {
            if (styled) return;
            apply_appearance(Appearance{});
            use_dark_style(dark);
            styled = true;
        },
        [&] {
            ImGui::SetNextWindowPos(ImVec2(20.0f, 20.0f), ImGuiCond_Always);
            ImGui::Begin("Section 3", nullptr,
                         ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize |
                             ImGuiWindowFlags_AlwaysAutoResize);
            EditorOutcome outcome = editor_outcome::Open{};
            section_window(draft, units, model, colours, log, outcome);
            ImGui::End();
        });
}
