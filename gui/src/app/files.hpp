#pragma once
// The document and file commands: New, Open, Open example project, Save, Save As and Quit,
// the installation of a new document with everything it resets, and the file names offered
// for saving and exporting.
//
// A command that needs a path asks the native dialog, which blocks the frame; when none can
// be shown the in-app chooser opens instead and the command goes on, through its
// continuation, in the frame in which the user confirms.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "gui/src/app/app.hpp"

namespace quillbeam::gui {

// Installs `document` and resets the per-document state: this run's recovery copy of the old
// project, the history, the selection, the tool settings (a pending load drag is dropped), the
// stage, the editor windows and the Export SVG window, the analysis outcomes and the
// auto-solve bookkeeping of the old model, the result view, the Results tab's choices, the
// validation findings of the old model and the grid origin; both views are asked to fit the
// new model.
void replace_document(App& app, Document document);

// Reads the project file at `path` and installs it, logging `file-opened`, the validation
// findings (or `file-validation-clean`) and an existing recovery copy. On failure the message
// `file-open-failed` goes to the log and to the error dialog, and the document stays.
void open_project_path(App& app, const std::filesystem::path& path);

// The same open with the read and the validation on a thread of their own (File > Open and
// the command line): the window goes on drawing, with the opening notice once the read takes
// a while, and blocks other commands until finish_opening_project has installed the result.
void start_opening_project(App& app, const std::filesystem::path& path, Frame& frame);
// Installs the result of the open begun by start_opening_project once the read has ended, as
// open_project_path does; true in the frame it did.
bool finish_opening_project(App& app);

// Writes the project to `path` and makes that the document's path and saved baseline at
// toolkit time `now` (s); on failure `file-save-failed` goes to the log and to the error
// dialog. True when written.
bool save_to_path(App& app, const std::filesystem::path& path, double now);

// Save: to the document's path, else as Save As. `then` runs once the project was written
// (the action the unsaved-changes dialog held back). True when written in this frame.
bool save_project(App& app, Frame& frame, std::optional<FileAction> then = std::nullopt);

// Save As: the save dialog offering `save_as_default_name`, then save_to_path and `then`.
// True when written in this frame; false when cancelled, failed or still choosing.
bool save_project_as(App& app, Frame& frame, std::optional<FileAction> then = std::nullopt);

// Asks for a path and hands it to `then`: the native dialog, else the in-app chooser. A save
// request follows the extension rule of choose_save_path. A cancel does nothing.
void choose_path(App& app, Frame& frame, FileDialogRequest request, PathContinuation then);

// The save dialog of the exports: one filter, its extension and a default file name.
void save_file_dialog(App& app, Frame& frame, std::string filter_name, std::string extension,
                      std::string default_name, PathContinuation then);

// Runs an action once nothing unsaved stands in its way: New installs a new "Untitled"
// project, Open asks for a file and starts opening it, Example installs the built-in example project,
// Quit lets the window close.
void run_file_action(App& app, FileAction action, Frame& frame);

// A File command: with unsaved changes the action waits for the unsaved-changes dialog
// (replacing any action already waiting), otherwise it runs now.
void request_file_action(App& app, FileAction action, Frame& frame);

// The name Save As offers: the project name and ".json", with each "/" turned into "_" so
// the name cannot point the dialog at another folder.
std::string save_as_default_name(std::string_view project_name);

// Appends `text` to `out` with the characters file names may not hold (" * / : < > ? \ |,
// U+0000 to U+001F and U+007F to U+009F) replaced by "_".
void sanitize_file_name(std::string_view text, std::string& out);

// The default file stem of the exports: the project name trimmed of white space and
// sanitised, or "drawing" when that leaves nothing.
std::string export_file_stem(std::string_view project_name);

}  // namespace quillbeam::gui
