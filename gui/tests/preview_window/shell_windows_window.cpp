// The About or the Settings window alone in a real window, for the screenshot test under a
// virtual X server: About with its logo made from the window icon as an OpenGL texture, or
// Settings editing a settings record of its own, in the light or the dark theme, speaking the
// language chosen in it from the next frame (each change is printed as "language: <code>").
// Runs until the window is closed.
// Usage: quillbeam_shell_windows_window about|settings [light|dark]

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <cstdio>
#include <string_view>

#include "gui/src/app/about_window.hpp"
#include "gui/src/fonts.hpp"
#include "gui/src/i18n/mod.hpp"
#include "gui/src/settings/settings_window.hpp"
#include "gui/src/theme/canvas_palette.hpp"
#include "gui/src/theme/style.hpp"

extern "C" {
void glClearColor(float, float, float, float);
void glClear(unsigned int);
void glViewport(int, int, int, int);
}

int main(int argc, char** argv) {
    using namespace quillbeam::gui;
    const bool about = argc > 1 && std::string_view(argv[1]) == "about";
    const bool dark = argc > 2 && std::string_view(argv[2]) == "dark";
    if (!glfwInit()) return 1;
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    GLFWwindow* window = glfwCreateWindow(900, 640, "Quillbeam shell windows", nullptr, nullptr);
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

    AppSettings settings;
    settings.theme = dark ? ThemePreference::dark : ThemePreference::light;
    AboutLogo logo;
    const AboutPlatform platform = desktop_about_platform();
    bool open = true;

    while (!glfwWindowShouldClose(window)) {
        glfwWaitEventsTimeout(0.1);
        // As the shell does at the start of a frame: the styles follow the edited settings.
        apply_appearance(settings.appearance);
        use_dark_style(settings.theme == ThemePreference::dark || (settings.theme == ThemePreference::system && dark));
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplGlfw_NewFrame();
        ImGui::NewFrame();
        open = true;
        if (about) {
            about_window(open, logo, platform);
        } else {
            const bool in_dark = dark_style_in_force();
            (void)settings_window(settings, open, in_dark, built_in_canvas_palette(in_dark));
            // As the shell does after the window's body.
            const UiLanguage before = i18n_state().language;
            set_language(settings_language(settings));
            if (i18n_state().language != before) {
                std::printf("language: %.*s\n", static_cast<int>(language_code(i18n_state().language).size()),
                            language_code(i18n_state().language).data());
                std::fflush(stdout);
            }
        }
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
