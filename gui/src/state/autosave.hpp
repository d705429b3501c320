#pragma once
// The recovery copies of the open project: while it has unsaved changes, a copy in the
// project file format is written beside its file (in the temporary folder for an untitled
// project) at most once per interval, and only when it differs from the last copy. A copy
// left by an earlier run is never overwritten; this run's copy is deleted when nothing is
// unsaved any more, autosave is switched off, another document is installed or the program
// ends.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "core/src/model/records.hpp"
#include "gui/src/foundation/messages.hpp"
#include "gui/src/state/document.hpp"

namespace quillbeam::gui {

// What tells one copy from another; the revision stands for the whole model.
struct AutosaveSnapshot {
    std::uint64_t revision = 0;
    std::string name;
    std::optional<std::string> description;
    std::optional<std::string> author;
    core::DisplayUnits units;
    std::map<core::Id, core::Rgb> section_colors;
    std::map<core::Id, core::Id> joint_through;
    std::set<core::ResultPin> pinned_results;
    friend bool operator==(const AutosaveSnapshot&, const AutosaveSnapshot&) = default;
};

AutosaveSnapshot autosave_snapshot(const core::Project& project);
// Whether `project` is the one `snapshot` was taken of, compared in place (nothing copied).
bool same_as_snapshot(const AutosaveSnapshot& snapshot, const core::Project& project);

// Which file a path named when it was looked at: its device and inode.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

struct AutosaveState {
    bool pending = false;   // a difference from the last copy waits for the deadline
    double deadline = 0.0;  // toolkit time, s; meaningful only while pending
    std::optional<AutosaveSnapshot> last;              // the key of the last copy written
    std::optional<std::filesystem::path> written_path;  // the copy written by this run
    std::optional<FileIdentity> written_file;           // the file that copy was, once written
    std::optional<std::filesystem::path> paused_for;    // an earlier run's copy already reported
    double interval = 60.0;  // s
    bool enabled = true;
};

// Where the recovery copy of a project lives: "{stem}.autosave.json" beside its file ("project"
// when the path has no stem), or "quillbeam-untitled-{pid}.autosave.json" in the temporary
// folder ($TMPDIR, else the system's) for a project without a file.
std::filesystem::path autosave_path(const std::optional<std::filesystem::path>& project_path);

// Deletes the copy written by this run (a failure is ignored) and forgets the rest; the
// deadline, the interval and the enabled flag stay. Only a regular file is deleted, and only
// the one this run wrote there: what another process put in its place (a named pipe, a folder,
// a file of its own, a link) stays.
void reset_autosave(AutosaveState& state);

// One frame's autosave step at toolkit time `now` (s), given whether the document has unsaved
// changes. Writes the copy when it is due, reporting `file-autosave-failed` and
// `file-autosave-paused` to the log. The copy takes the permission bits, owner and group of
// the project file (owner-only, 0600, for an untitled project): it holds the whole project.
// The answer is the time after which a frame must run so that a pending copy is written
// without input, s; none when nothing waits.
std::optional<double> autosave_step(AutosaveState& state, const Document& document, bool unsaved,
                                    double now, MessagesLog& log);

}  // namespace quillbeam::gui
