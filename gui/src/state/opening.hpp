#pragma once
// A project file read and checked off the interface thread (File > Open and the project named
// on the command line), so that the window goes on drawing, and says what it is doing, while a
// large file loads. The read and the validation are plain functions of the file; the interface
// thread installs what they found once they have ended.

#include <expected>
#include <filesystem>
#include <future>
#include <optional>
#include <thread>
#include <vector>

#include "core/src/model/diagnostics.hpp"
#include "core/src/model/records.hpp"
#include "io/src/errors.hpp"

namespace quillbeam::gui {

// What opening a project file found: the project or the error, and the findings of
// validate_model on the project (none when it could not be read).
struct OpenedProject {
    std::expected<core::Project, io::ProjectError> project;
    std::vector<core::Diagnostic> findings;
};

// Reads the project file at `path` and validates its model; any thread.
OpenedProject read_and_check_project(const std::filesystem::path& path);

struct ProjectOpening {
    std::filesystem::path path;
    double started = 0.0;  // toolkit time at which the read began, s
    std::future<OpenedProject> result;
    std::jthread reader;  // joined when the opening is dropped (last, so before the future goes)
};

// Starts read_and_check_project of `path` on a thread of its own at toolkit time `now` (s);
// `wake`, when given, is called from that thread once the result is ready. Should no thread be
// had, the read runs here and the result is ready at once.
ProjectOpening start_opening(const std::filesystem::path& path, double now, void (*wake)());

// What the read found once it has ended, else none; it is taken only once.
std::optional<OpenedProject> take_if_opened(ProjectOpening& opening);

}  // namespace quillbeam::gui
