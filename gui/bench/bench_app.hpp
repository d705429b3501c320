#pragma once
// The application object of the whole-frame benchmarks: settings from an empty folder of the
// benchmark's own (the defaults, nothing written), auto-solve and autosave off, and the model
// installed as an untitled project, fitted on the first frame.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "core/src/model/records.hpp"
#include "gui/src/app/app.hpp"
#include "gui/src/state/document.hpp"
#include "gui/src/state/history.hpp"

namespace quillbeam::gui::bench {

inline App app_with_model(core::Model model, const std::string& folder_name) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / folder_name;
    std::filesystem::create_directories(folder);
    setenv("QUILLBEAM_CONFIG_DIR", folder.c_str(), 1);
    App app = App::create(nullptr, {});
    app.settings.auto_solve = false;
    app.autosave.enabled = false;
    core::Project project = core::new_project("Grid");
    project.model = std::move(model);
    app.document = document_from_project(std::move(project), std::nullopt);
    reset_history(app.history, app.document.project.model);
    app.canvas.fit_pending = true;
    return app;
}

}  // namespace quillbeam::gui::bench
