#include "gui/src/app/runner.hpp"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <optional>

#include <spdlog/spdlog.h>

#include "gui/src/app/clear_frame.hpp"
#include "gui/src/app/cursors.hpp"
#include "gui/src/app/frame_fingerprint.hpp"
#include "gui/src/app/gl_pictures.hpp"
#include "gui/src/app/input_queue.hpp"
#include "gui/src/viewport/picture_store.hpp"

namespace quillbeam::gui {
namespace {

// Frames run after the last event so that hover and focus settle before the loop waits. A
// frame that draws what the window already shows is laid out but neither rendered nor swapped.
constexpr int settle_frames = 3;

std::string last_glfw_error;

void on_glfw_error(int code, const char* description) {
    last_glfw_error = std::string(description ? description : "unknown error") + " (GLFW error " +
                      std::to_string(code) + ")";
}

// The solver worker may ask for a repaint at any time, also while the window system is being
// shut down; the request goes through only while it is up.
std::mutex wake_mutex;
bool wake_allowed = false;

void post_wake() {
    std::lock_guard lock(wake_mutex);
    if (wake_allowed) glfwPostEmptyEvent();
}

void allow_wake(bool allowed) {
    std::lock_guard lock(wake_mutex);
    wake_allowed = allowed;
}

struct WindowEvents {
    InputQueue queue;
    bool any = false;
    bool damaged = false;  // the window's contents were lost or resized: render the next frame
};

WindowEvents& events_of(GLFWwindow* window) {
    return *static_cast<WindowEvents*>(glfwGetWindowUserPointer(window));
}

// The letter the keyboard layout puts on a key, so that Ctrl+Z is the key labelled Z on any
// layout; a layout whose key shows no Latin letter keeps the letter of the key's position.
char layout_letter(int key, int scancode) {
    const char* name = glfwGetKeyName(key, scancode);
    if (name && name[0] != '\0' && name[1] == '\0') {
        if (name[0] >= 'a' && name[0] <= 'z') return static_cast<char>(name[0] - 'a' + 'A');
        if (name[0] >= 'A' && name[0] <= 'Z') return name[0];
    }
    if (key >= GLFW_KEY_A && key <= GLFW_KEY_Z) return static_cast<char>(key);
    return 0;
}

void install_callbacks(GLFWwindow* window) {
    glfwSetKeyCallback(window, [](GLFWwindow* w, int key, int scancode, int action, int) {
        auto& events = events_of(w);
        events.any = true;
        if (action == GLFW_PRESS) events.queue.push_key(key, true, layout_letter(key, scancode));
        if (action == GLFW_REPEAT) events.queue.push_repeat(key, layout_letter(key, scancode));
        if (action == GLFW_RELEASE) events.queue.push_key(key, false);
    });
    glfwSetCharCallback(window, [](GLFWwindow* w, unsigned int c) {
        auto& events = events_of(w);
        events.any = true;
        events.queue.push_char(c);
    });
    glfwSetMouseButtonCallback(window, [](GLFWwindow* w, int button, int action, int) {
        auto& events = events_of(w);
        events.any = true;
        double x = 0.0, y = 0.0;
        glfwGetCursorPos(w, &x, &y);
        events.queue.push_button(button, action == GLFW_PRESS, glfwGetTime(), static_cast<float>(x),
                                 static_cast<float>(y));
    });
    glfwSetScrollCallback(window, [](GLFWwindow* w, double x, double y) {
        events_of(w).any = true;
        ImGui_ImplGlfw_ScrollCallback(w, x, y);
    });
    glfwSetCursorEnterCallback(window, [](GLFWwindow* w, int entered) {
        events_of(w).any = true;
        ImGui_ImplGlfw_CursorEnterCallback(w, entered);
    });
    glfwSetWindowFocusCallback(window, [](GLFWwindow* w, int focused) {
        events_of(w).any = true;
        ImGui_ImplGlfw_WindowFocusCallback(w, focused);
    });
    glfwSetCursorPosCallback(window, [](GLFWwindow* w, double, double) { events_of(w).any = true; });
    glfwSetWindowSizeCallback(window, [](GLFWwindow* w, int, int) { events_of(w).any = events_of(w).damaged = true; });
    glfwSetFramebufferSizeCallback(window, [](GLFWwindow* w, int, int) { events_of(w).any = events_of(w).damaged = true; });
    glfwSetWindowRefreshCallback(window, [](GLFWwindow* w) { events_of(w).any = events_of(w).damaged = true; });
    glfwSetWindowCloseCallback(window, [](GLFWwindow* w) { events_of(w).any = true; });
}

}  // namespace

std::expected<void, std::string> run_native(const WindowOptions& options,
                                            const StartupOptions& startup) {
    glfwSetErrorCallback(on_glfw_error);
    if (!glfwInit()) return std::unexpected("cannot initialise the window system: " + last_glfw_error);

    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    glfwWindowHintString(GLFW_X11_CLASS_NAME, options.app_id.c_str());
    glfwWindowHintString(GLFW_X11_INSTANCE_NAME, options.app_id.c_str());
    GLFWwindow* window =
        glfwCreateWindow(options.width, options.height, options.title.c_str(), nullptr, nullptr);
    if (!window) {
        const std::string error = "cannot create the window with an OpenGL 3.3 context: " + last_glfw_error;
        glfwTerminate();
        return std::unexpected(error);
    }
    glfwSetWindowSizeLimits(window, options.min_width, options.min_height, GLFW_DONT_CARE,
                            GLFW_DONT_CARE);
    if (options.icon.width > 0 && options.icon.height > 0) {
        GLFWimage image{static_cast<int>(options.icon.width), static_cast<int>(options.icon.height),
                        const_cast<unsigned char*>(options.icon.rgba.data())};
        glfwSetWindowIcon(window, 1, &image);
    }
    glfwMakeContextCurrent(window);
    glfwSwapInterval(1);

    WindowEvents events;
    glfwSetWindowUserPointer(window, &events);
    install_callbacks(window);

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing of the toolkit is kept between runs
    io.LogFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;  // WindowCursors sets the shape
    ImGui_ImplGlfw_InitForOpenGL(window, false);
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
        ImGui_ImplGlfw_Shutdown();
        ImGui::DestroyContext();
        glfwDestroyWindow(window);
        glfwTerminate();
        return std::unexpected(std::string("cannot set up the OpenGL 3.3 renderer"));
    }
    // Draw lists have 16-bit indices; the results of a large model pass 65,536 vertices in one
    // list, which only a renderer that honours vertex offsets draws (every OpenGL from 3.2 does).
    if (!(io.BackendFlags & ImGuiBackendFlags_RendererHasVtxOffset))
        spdlog::warn("the renderer draws at most 65,536 vertices per draw list; large drawings may be cut short");

    allow_wake(true);
    GlPictures pictures;
    set_picture_store(&pictures);
    {
        App app = App::create(&io, startup);
        WindowCursors cursors;
        int busy = settle_frames;
        double repaint_at = std::numeric_limits<double>::infinity();
        bool more_input = false;
        std::optional<std::uint64_t> shown;  // the fingerprint of the frame on screen
        for (;;) {
            if (busy > 0 || more_input) {
                glfwPollEvents();
            } else {
                // About to wait: what the pictures of a large model freed goes back to the
                // system now, not between the frames of a pan or an orbit that would take it
                // again.
                trim_released_memory();
                if (std::isfinite(repaint_at)) glfwWaitEventsTimeout(std::max(repaint_at - glfwGetTime(), 0.0));
                else glfwWaitEvents();
            }
            if (events.any) busy = settle_frames;
            events.any = false;

            ImGui_ImplOpenGL3_NewFrame();
            ImGui_ImplGlfw_NewFrame();
            more_input = events.queue.apply(io);
            ImGui::NewFrame();

            Frame frame;
            frame.now = ImGui::GetTime();
            frame.wake = post_wake;
            frame.close_requested = glfwWindowShouldClose(window);
            frame.key_presses = &events.queue.presses();
            app.update(frame);

            ImGui::Render();
            int width = 0, height = 0;
            glfwGetFramebufferSize(window, &width, &height);
            const std::uint64_t print = draw_data_fingerprint(*ImGui::GetDrawData()) ^
                                        (static_cast<std::uint64_t>(width) << 32 | static_cast<std::uint32_t>(height));
            // A picture rendered offscreen changes the frame under the same draw lists.
            const bool pictured = pictures.end_frame();
            if (!shown || *shown != print || events.damaged || pictured) {
                clear_frame(width, height, 0.1f);
                ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
                glfwSwapBuffers(window);
                shown = print;
                events.damaged = false;
            }

            if (frame.title) glfwSetWindowTitle(window, frame.title->c_str());
            cursors.show(window, frame.cursor, ImGui::GetMouseCursor());
            if (frame.close_requested) {
                if (!frame.cancel_close) break;
                glfwSetWindowShouldClose(window, GLFW_FALSE);
            }
            if (frame.close_window) glfwSetWindowShouldClose(window, GLFW_TRUE);
            const double now = glfwGetTime();
            repaint_at = frame.repaint_after ? now + *frame.repaint_after
                                             : std::numeric_limits<double>::infinity();
            if (io.WantTextInput) repaint_at = std::min(repaint_at, now + 0.5);  // caret blink
            if (frame.close_window) busy = std::max(busy, 1);
            busy = std::max(busy - 1, 0);
        }
        // A project file still being read is waited for when the application object goes:
        // the window goes first, so that a close never leaves a window that does not answer.
        glfwHideWindow(window);
        app.on_exit();
    }
    allow_wake(false);
    set_picture_store(nullptr);
    pictures.release_all();

    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplGlfw_Shutdown();
    ImGui::DestroyContext();
    glfwDestroyWindow(window);
    glfwTerminate();
    return {};
}

}  // namespace quillbeam::gui
