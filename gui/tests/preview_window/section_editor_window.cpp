// The cross-section editor's body alone in a real window, for the screenshot test under a
// virtual X server: a stored T section with a custom colour, so that the preview shows its
// fills, outline, dimension marks (two of them turned to read upward), the dashed centroid
// axes and the "y_c" label. Runs until the window is closed.
// Usage: quillbeam_section_editor_window [light|dark]

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <cstdio>
#include <string_view>

#include "core/src/model/edit.hpp"
#include "core/src/model/section.hpp"
#include "gui/src/dialogs/section_builder/section_window.hpp"
#include "gui/src/fonts.hpp"
#include "gui/src/theme/style.hpp"

extern "C" {
void glClearColor(float, float, float, float);
void glClear(unsigned int);
void glViewport(int, int, int, int);
}

int main(int argc, char** argv) {
    using namespace quillbeam;
    using namespace quillbeam::gui;
    const bool dark = argc > 1 && std::string_view(argv[1]) == "dark";
    if (!glfwInit()) return 1;
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    GLFWwindow* window = glfwCreateWindow(1000, 640, "Quillbeam section editor", nullptr, nullptr);
    if (!window) {
        std::fputs("no window with an OpenGL 3.3 context\n", stderr);
        glfwTerminate();
        return 1;
    }
    glfwMakeContextCurrent(window);
    glfwSwapInterval(1);
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    setup_fonts(io);
    ImGui_ImplGlfw_InitForOpenGL(window, true);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    apply_appearance(Appearance{});
    use_dark_style(dark);

    core::Model model;
    core::Section tee = core::new_section(3, "T 200", core::TSectionShape{0.2, 0.2, 0.012, 0.018});
    (void)core::add_section(model, tee);
    SectionDraft draft = section_draft_from(tee, core::LengthUnit::mm);
    draft.colour = core::Rgb{90, 120, 160};
    const core::DisplayUnits units;
    SectionColourMap colours;
    MessagesLog log;

    while (!glfwWindowShouldClose(window)) {
        glfwWaitEventsTimeout(0.1);
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplGlfw_NewFrame();
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(20.0f, 20.0f), ImGuiCond_Always);
        ImGui::Begin("Section 3", nullptr,
                     ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_AlwaysAutoResize);
        EditorOutcome outcome = editor_outcome::Open{};
        section_window(draft, units, model, colours, log, outcome);
        ImGui::End();
        ImGui::Render();
        int width = 0, height = 0;
        glfwGetFramebufferSize(window, &width, &height);
        glViewport(0, 0, width, height);
        const float grey = dark ? 0.1f : 0.8f;
        glClearColor(grey, grey, grey, 1.0f);
        glClear(0x00004000);
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        glfwSwapBuffers(window);
    }
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplGlfw_Shutdown();
    ImGui::DestroyContext();
    glfwDestroyWindow(window);
    glfwTerminate();
    return 0;
}
