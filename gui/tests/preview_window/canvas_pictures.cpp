// The 2D canvas and the 3D view alone in a real 1280 × 800 window, drawn by the renderer the
// program uses, for the picture comparison under a virtual X server: the example project and a
// 100-bay, 100-storey grid frame (6 m bays, 3.5 m storeys, a uniform load on every beam), each
// in the Geometry stage with the current case's loads and in the Results stage with the M
// diagram, the deformed shape and the reactions, fitted, zoomed in and out about the centre, and
// in the 3D view. Each picture is written as OUT/<name>.ppm; the pointer stays off the window.
// The pictures are drawn as the program draws them, kept offscreen and shown from there; each
// is also drawn once straight into the window and must match that to the last pixel.
// Usage: quillbeam_canvas_pictures EXAMPLE_PROJECT.json OUT [NAME ...] (no names: all)

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <GL/gl.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "fem/tests/fixtures.hpp"
#include "gui/src/app/analysis_commands.hpp"
#include "gui/src/app/app.hpp"
#include "gui/src/app/central_panel.hpp"
#include "gui/src/app/clear_frame.hpp"
#include "gui/src/app/files.hpp"
#include "gui/src/app/gl_pictures.hpp"
#include "gui/src/state/document.hpp"
#include "gui/src/state/history.hpp"
#include "gui/tests/preview_window/window_loop.hpp"

namespace {

using namespace quillbeam;
using namespace quillbeam::gui;

constexpr int width = 1280, height = 800;  // px

enum class Model { example, grid };
enum class Shown { geometry, results, view3d };

struct Scene {
    const char* name;
    Model model;
    Shown shown;
    double zoom;  // about the canvas centre after the fit; 1 keeps the fitted view
    bool loads = true;  // the current case's loads shown
};

const Scene scenes[] = {
    {"example-geometry", Model::example, Shown::geometry, 1.0},
    {"example-geometry-zoom3", Model::example, Shown::geometry, 3.0},
    {"example-results", Model::example, Shown::results, 1.0},
    {"example-results-zoom3", Model::example, Shown::results, 3.0},
    {"example-3d", Model::example, Shown::view3d, 1.0},
    {"grid-geometry", Model::grid, Shown::geometry, 1.0},
    {"grid-geometry-zoom4", Model::grid, Shown::geometry, 4.0},
    {"grid-geometry-zoom16", Model::grid, Shown::geometry, 16.0},
    {"grid-results", Model::grid, Shown::results, 1.0},
    {"grid-results-zoom4", Model::grid, Shown::results, 4.0},
    {"grid-results-zoom16", Model::grid, Shown::results, 16.0},
    {"grid-3d", Model::grid, Shown::view3d, 1.0},
    // Zoomed out, where members, loads and marks come to a few pixels.
    {"grid-geometry-half", Model::grid, Shown::geometry, 0.5},
    {"grid-results-half", Model::grid, Shown::results, 0.5},
    {"grid-3d-half", Model::grid, Shown::view3d, 0.5},
    // The diagram with nothing over it, where the diagrams of rows and columns a few pixels
    // apart overlap.
    {"grid-results-bare", Model::grid, Shown::results, 1.0, false},
    {"grid-results-bare-half", Model::grid, Shown::results, 0.5, false},
};

App scene_app(const Scene& scene, const std::filesystem::path& example) {
    App app = App::create(nullptr, {});
    app.settings.auto_solve = false;
    app.autosave.enabled = false;
    if (scene.model == Model::example) {
        open_project_path(app, example);
    } else {
        core::Project project = core::new_project("Grid");
        project.model = std::move(fem::fixtures::grid_frame(100, 100).builder.model);
        app.document = document_from_project(std::move(project), std::nullopt);
        reset_history(app.history, app.document.project.model);
    }
    app.canvas.fit_pending = true;
    app.inspector_state.highlights.open = false;  // no pulse, which follows the clock
    if (scene.shown != Shown::geometry) {
        run_static_analysis(app);
        set_stage(app, Stage::results);
        app.canvas.result_view.diagram = DiagramKind::m;
        app.canvas.result_view.show_deformed = true;
        app.canvas.result_view.show_reactions = true;
    }
    app.canvas.view3d_active = scene.shown == Shown::view3d;
    app.canvas.show_loads = scene.loads;
    return app;
}

GlPictures* pictures = nullptr;

void frame(App& app) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(width, height);
    io.DeltaTime = 0.25f;  // transitions and animations run to their end within the frames
    io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
    ImGui::Begin("canvas", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
    ImGui::PopStyleVar();
    Frame f;
    f.now = ImGui::GetTime();
    (void)central_panel(app, f);
    ImGui::End();
    ImGui::Render();
    pictures->end_frame();
    clear_frame(width, height, 0.1f);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

std::vector<unsigned char> read_frame() {
    std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return rgb;
}

std::size_t differing_pixels(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    std::size_t n = 0;
    for (std::size_t i = 0; i + 2 < a.size(); i += 3) n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
    return n;
}

bool write_ppm(const std::filesystem::path& path, const std::vector<unsigned char>& rgb) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    std::fprintf(file, "P6\n%d %d\n255\n", width, height);
    // OpenGL's rows run bottom to top.
    for (int y = height - 1; y >= 0; --y) std::fwrite(rgb.data() + static_cast<std::size_t>(y) * width * 3, 1, width * 3, file);
    return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: quillbeam_canvas_pictures EXAMPLE_PROJECT.json OUT [NAME ...]\n", stderr);
        return 2;
    }
    const std::filesystem::path example = argv[1], out = argv[2];
    std::vector<std::string_view> wanted(argv + 3, argv + argc);
    std::filesystem::create_directories(out);
    // Settings from an empty folder of the program's own: the defaults, in English.
    const std::filesystem::path config = out / "config";
    std::filesystem::create_directories(config);
    setenv("QUILLBEAM_CONFIG_DIR", config.c_str(), 1);
    setenv("LANGUAGE", "en", 1);

    print_glfw_errors();
    if (!glfwInit()) return 1;
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_FALSE);
    GLFWwindow* window = glfwCreateWindow(width, height, "Quillbeam canvas pictures", nullptr, nullptr);
    if (!window) {
        std::fputs("no window with an OpenGL 3.3 context\n", stderr);
        glfwTerminate();
        return 1;
    }
    glfwMakeContextCurrent(window);
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    setup_fonts(io);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    GlPictures store;
    pictures = &store;
    set_picture_store(&store);

    int status = 0;
    for (const Scene& scene : scenes) {
        if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), scene.name) == wanted.end()) continue;
        App app = scene_app(scene, example);
        frame(app);  // fitted
        if (scene.zoom != 1.0) {
            if (scene.shown == Shown::view3d) app.canvas.view3d.zoom_request = scene.zoom;
            else app.canvas.pending_zoom = scene.zoom;
        }
        for (int i = 0; i < 5; ++i) frame(app);
        const std::vector<unsigned char> shown = read_frame();
        if (!write_ppm(out / (std::string(scene.name) + ".ppm"), shown)) {
            std::fprintf(stderr, "cannot write the picture %s\n", scene.name);
            status = 1;
        }
        // The same frame painted straight into the window.
        set_picture_store(nullptr);
        frame(app);
        set_picture_store(&store);
        const std::vector<unsigned char> direct = read_frame();
        if (const std::size_t n = differing_pixels(shown, direct); n > 0) {
            std::fprintf(stderr, "FAILED: %s from the kept picture differs from the frame painted directly in %zu pixels\n",
                         scene.name, n);
            status = 1;
        }
        glfwSwapBuffers(window);
        glfwPollEvents();
        std::printf("%s\n", scene.name);
        std::fflush(stdout);
    }
    set_picture_store(nullptr);
    store.release_all();
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext();
    glfwDestroyWindow(window);
    glfwTerminate();
    return status;
}
