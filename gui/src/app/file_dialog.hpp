#pragma once
// The native file dialogs: zenity's file selection, started as a process with an argument
// vector (never through a shell) and read through a pipe. The dialog blocks the frame while it
// is open. When zenity cannot be run the caller falls back to the in-app chooser.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quillbeam::gui {

enum class FileDialogMode : std::uint8_t { open = 0, save = 1 };

struct FileDialogRequest {
    FileDialogMode mode = FileDialogMode::open;
    std::string filter_name;   // shown for the one filter, e.g. "Quillbeam project"
    std::string extension;     // of the filter, without the point, e.g. "json"
    std::string default_name;  // save only: the name offered, possibly a whole path
    friend bool operator==(const FileDialogRequest&, const FileDialogRequest&) = default;
};

struct DialogChosen {
    std::filesystem::path path;
    friend bool operator==(const DialogChosen&, const DialogChosen&) = default;
};
struct DialogCancelled {
    friend bool operator==(const DialogCancelled&, const DialogCancelled&) = default;
};
// No native dialog could be shown; `reason` is for the log.
struct DialogUnavailable {
    std::string reason;
    friend bool operator==(const DialogUnavailable&, const DialogUnavailable&) = default;
};
using DialogAnswer = std::variant<DialogChosen, DialogCancelled, DialogUnavailable>;

// Shows one dialog and waits for it.
using FileChooser = std::function<DialogAnswer(const FileDialogRequest&)>;

// The arguments after the program name: --file-selection, for saving --save,
// --confirm-overwrite and --filename=, and --file-filter=NAME | *.EXT.
std::vector<std::string> zenity_arguments(const FileDialogRequest& request);

// Runs `program` (looked up on PATH) with `arguments` and reads its standard output: exit
// status 0 with a line of output is the chosen path (without its line feed), status 1 or no
// output a cancel, anything else (not found, killed, another status) unavailable. Its
// standard error is discarded.
DialogAnswer run_dialog_program(const std::string& program, const std::vector<std::string>& arguments);

// zenity with the request's arguments.
DialogAnswer zenity_dialog(const FileDialogRequest& request);

// A path has an extension when its last component holds a point that is not its first
// character and the component is not "..".
bool has_extension(const std::filesystem::path& path);

// A save dialog with the extension rule: a chosen path without an extension gets "." and the
// request's extension; when a file of that name exists, which the dialog did not confirm, the
// dialog asks again with that name offered.
DialogAnswer choose_save_path(const FileChooser& choose, FileDialogRequest request);

}  // namespace quillbeam::gui
