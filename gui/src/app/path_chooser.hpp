#pragma once
// The in-app file chooser, used when no native dialog can be shown. Unlike the native one it
// cannot block the frame: it stays open across frames and hands the chosen path to the
// command's continuation when the user confirms.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gui/src/app/file_dialog.hpp"

namespace quillbeam::gui {

struct App;
struct Frame;

// What a command does with the path the user chose; never called on a cancel.
using PathContinuation = std::function<void(App&, Frame&, const std::filesystem::path&)>;

struct ChooserEntry {
    std::string name;
    bool folder = false;
    friend bool operator==(const ChooserEntry&, const ChooserEntry&) = default;
};

struct PathChooser {
    FileDialogRequest request;
    PathContinuation then;
    std::filesystem::path folder;  // the folder shown
    std::string name;              // the name typed or picked, or a whole path
    // The existing file the next confirmation replaces (save only).
    std::optional<std::filesystem::path> replace;
    std::vector<ChooserEntry> entries;  // of `listed`, read when the folder changes
    std::optional<std::filesystem::path> listed;
};

// A chooser for `request`, showing the current working folder and offering its default name.
PathChooser make_path_chooser(FileDialogRequest request, PathContinuation then);

// The subfolders, then the files with the request's extension, each sorted by name; names
// starting with a point are left out. An unreadable folder lists nothing.
std::vector<ChooserEntry> chooser_entries(const std::filesystem::path& folder, const std::string& extension);

// The user confirmed the name. A folder is entered instead; opening needs an existing file;
// saving applies the extension rule and asks once more before an existing file is replaced.
// The path to hand on, or none while the chooser stays open.
std::optional<std::filesystem::path> confirm_chooser(PathChooser& chooser);

enum class ChooserAction { none, chosen, cancelled };
struct ChooserAnswer {
    ChooserAction action = ChooserAction::none;
    std::filesystem::path path;  // when chosen
};

// The chooser's window for this frame.
ChooserAnswer path_chooser_window(PathChooser& chooser);

}  // namespace quillbeam::gui
