#include "gui/src/state/autosave.hpp"

#include <unistd.h>

#include <system_error>

#include <fmt/format.h>

#include "io/src/errors.hpp"

namespace quillbeam::gui {

std::filesystem::path autosave_path(const std::optional<std::filesystem::path>& project_path) {
    if (!project_path) {
        std::error_code no_folder;
        std::filesystem::path folder = std::filesystem::temp_directory_path(no_folder);
        if (no_folder) folder = "/tmp";
        return folder / fmt::format("quillbeam-untitled-{}.autosave.json", ::getpid());
    }
    const auto stem = project_path->stem();
    const std::string name = (stem.empty() ? std::string("project") : io::path_text(stem)) + ".autosave.json";
    return project_path->parent_path() / name;
}

void reset_autosave(AutosaveState& state) {
    if (state.written_path) {
        std::error_code ignored;
        std::filesystem::remove(*state.written_path, ignored);
        state.written_path.reset();
    }
    state.pending = false;
    state.paused_for.reset();
}

}  // namespace quillbeam::gui
