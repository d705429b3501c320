/*
 * Runs one GLFW window with a Dear ImGui context on it until a close is requested. A pass of the
 * loop waits for input, lets the caller change styles, builds the caller's body between NewFrame
 * and Render, and draws the result over a cleared framebuffer. Setup goes from GLFW to the window,
 * its context and then ImGui with its two backends; teardown undoes this in reverse, since the
 * backends need the live context.
 */
#include "window_loop.hpp"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <cstdio>

#include "gui/src/app/clear_frame.hpp"
#include "gui/src/foundation/fonts.hpp"

namespace quillbeam::gui {

void print_glfw_errors() {
    glfwSetErrorCallback([](int code, const char* description) {
        std::fprintf(stderr, "GLFW error %d: %s\n", code, description ? description : "unknown error");
    });
}

int run_preview_window(const PreviewWindow& shown, const std::function<void()>& before_frame,
                       const std::function<void()>& body) {
    print_glfw_errors();
    if (!glfwInit()) return 1;
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    GLFWwindow* window = glfwCreateWindow(shown.width, shown.height, shown.title, nullptr, nullptr);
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

    while (!glfwWindowShouldClose(window)) {
        // Sleeps until an event comes but for 0.1 s at the most, so an untouched window still
        // redraws about ten times a second.
        glfwWaitEventsTimeout(0.1);
        before_frame();
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplGlfw_NewFrame();
        ImGui::NewFrame();
        body();
        ImGui::Render();
        int width = 0, height = 0;
        // Asked anew in each pass, as the framebuffer can differ from the window's size in screen
        // coordinates.
        glfwGetFramebufferSize(window, &width, &height);
        clear_frame(width, height, shown.dark ? 0.1f : 0.8f);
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

}  // namespace quillbeam::gui
