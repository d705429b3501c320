#pragma once
// The state of the recovery copies of the open project.

#include <filesystem>
#include <optional>

namespace quillbeam::gui {

struct AutosaveState {
    bool pending = false;   // a difference from the last copy waits for the deadline
    double deadline = 0.0;  // toolkit time, s; meaningful only while pending
    std::optional<std::filesystem::path> written_path;  // the copy written by this run
    std::optional<std::filesystem::path> paused_for;    // an earlier run's copy already reported
    double interval = 60.0;  // s
    bool enabled = true;
};

}  // namespace quillbeam::gui

namespace quillbeam::gui {

// Where the recovery copy of a project lives: "{stem}.autosave.json" beside its file ("project"
// when the path has no stem), or "quillbeam-untitled-{pid}.autosave.json" in the temporary
// folder for a project without a file.
std::filesystem::path autosave_path(const std::optional<std::filesystem::path>& project_path);

// Deletes the copy written by this run (a failure is ignored) and forgets the rest; the
// interval and the enabled flag stay.
void reset_autosave(AutosaveState& state);

}  // namespace quillbeam::gui
