// Quillbeam: the desktop application for the static analysis of plane frames.

#include <spdlog/spdlog.h>

#include <cstdio>

#include "gui/src/app/runner.hpp"
#include "gui/src/foundation/logging.hpp"

int main(int argc, char** argv) {
    using namespace quillbeam::gui;
    // Logging is installed before the first log call. A failure here goes to stderr through stdio,
    // because the log cannot carry the message yet.
    if (!install_logging()) {
        std::fputs("Unable to install global subscriber\n", stderr);
        return 1;
    }
    spdlog::info("starting Quillbeam {}", app_version);

    StartupOptions startup;
    // Only the first argument is read; without one, `project_path` keeps its default.
    if (argc > 1) startup.project_path = std::filesystem::path(argv[1]);

    WindowOptions window;
    window.icon = window_icon_rgba();

    if (auto result = run_native(window, startup); !result) {
        std::fprintf(stderr, "Error: %s\n", result.error().c_str());
        return 1;
    }
    return 0;
}
