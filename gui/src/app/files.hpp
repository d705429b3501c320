#pragma once
// The document commands: installing a new document with everything it resets, opening a
// project file, saving to the document's own path, and running a file action that the
// unsaved-changes dialog let through.

#include <filesystem>

#include "gui/src/app/app.hpp"

namespace quillbeam::gui {

// Installs `document` and resets the per-document state: this run's recovery copy of the old
// project, the history, the selection, the tool's objects, the stage, the editor windows, the
// analysis outcomes, the grid origin; both views are asked to fit the new model.
void replace_document(App& app, Document document);

// Reads the project file at `path` and installs it, logging `file-opened`, the validation
// findings (or `file-validation-clean`) and an existing recovery copy. On failure the message
// `file-open-failed` goes to the log and to the error dialog, and the document stays.
void open_project_path(App& app, const std::filesystem::path& path);

// Writes the project to `path` and makes that the document's path and saved baseline; on
// failure `file-save-failed` goes to the log and to the error dialog. True when written.
bool save_to_path(App& app, const std::filesystem::path& path);

// Runs an action once nothing unsaved stands in its way: New installs a new "Untitled"
// project, Quit lets the window close.
void run_file_action(App& app, FileAction action, Frame& frame);

}  // namespace quillbeam::gui
