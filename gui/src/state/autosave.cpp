#include "gui/src/state/autosave.hpp"

#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

#include <fmt/format.h>

#include "gui/src/foundation/i18n/mod.hpp"
#include "io/src/errors.hpp"
#include "io/src/project_file.hpp"

namespace quillbeam::gui {
namespace {

// The shortest wait the step asks for, so a deadline just passed still gets its frame, s.
constexpr double least_repaint_wait = 0.05;

enum class Ownership { ours, earlier_run, free };

// Whether the copy may be written at `path`; moves this run's copy along when the project moved.
Ownership claim_path(AutosaveState& state, const std::filesystem::path& path, double now) {
    if (state.written_path) {
        if (*state.written_path == path) return Ownership::ours;
        reset_autosave(state);
        state.pending = true;
        state.deadline = now + state.interval;
    }
    std::error_code no_metadata;
    const auto status = std::filesystem::status(path, no_metadata);
    // An error other than "not found" counts as free too: the write then tells what is wrong.
    if (!no_metadata && std::filesystem::exists(status)) return Ownership::earlier_run;
    return Ownership::free;
}

// The permissions of the copy: those of the project file it copies, since it holds the whole
// project; owner-only for an untitled project in the shared temporary folder, and when the
// project file can no longer be asked.
io::FilePermissions copy_permissions(const std::optional<std::filesystem::path>& project_path) {
    if (project_path) {
        if (auto permissions = io::permissions_of(*project_path)) return *permissions;
    }
    return io::FilePermissions{0600, std::nullopt, std::nullopt};
}

// The regular file at `path` itself (a link is not followed), or none.
std::optional<FileIdentity> regular_file_at(const std::filesystem::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

// Deletes this run's copy at `path` while it is still the file written there: `written`, when
// known, else any regular file.
void remove_own_copy(const std::filesystem::path& path, const std::optional<FileIdentity>& written) {
    const auto found = regular_file_at(path);
    if (!found || (written && *written != *found)) return;
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

}  // namespace

AutosaveSnapshot autosave_snapshot(const core::Project& project) {
    return {project.model.revision, project.name,           project.description,
            project.author,         project.units,          project.section_colors,
            project.joint_through,  project.pinned_results};
}

bool same_as_snapshot(const AutosaveSnapshot& snapshot, const core::Project& project) {
    // The revision first: a changed model costs no other comparison.
    return snapshot.revision == project.model.revision && snapshot.name == project.name &&
           snapshot.description == project.description && snapshot.author == project.author &&
           snapshot.units == project.units && snapshot.section_colors == project.section_colors &&
           snapshot.joint_through == project.joint_through && snapshot.pinned_results == project.pinned_results;
}

std::filesystem::path autosave_path(const std::optional<std::filesystem::path>& project_path) {
    if (!project_path) {
        // temp_directory_path reads $TMPDIR first.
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
        remove_own_copy(*state.written_path, state.written_file);
        state.written_path.reset();
    }
    state.written_file.reset();
    state.last.reset();
    state.pending = false;
    state.paused_for.reset();
}

std::optional<double> autosave_step(AutosaveState& state, const Document& document, bool unsaved,
                                    double now, MessagesLog& log) {
    if (!state.enabled || !unsaved) {
        reset_autosave(state);
        return std::nullopt;
    }
    auto repaint = [&]() -> std::optional<double> {
        if (!state.pending) return std::nullopt;
        return std::max(state.deadline - now, least_repaint_wait);
    };

    if (state.last && same_as_snapshot(*state.last, document.project)) {
        state.pending = false;
        return std::nullopt;
    }
    if (state.pending && state.deadline > now) return repaint();
    if (!state.pending) {
        // Later changes do not move the deadline: the copy is due one interval after the
        // difference was first seen.
        state.pending = true;
        state.deadline = now + state.interval;
        if (state.deadline > now) return repaint();
    }

    // Due. A failed attempt is repeated one interval later.
    state.deadline = now + state.interval;
    const std::filesystem::path path = autosave_path(document.path);
    if (claim_path(state, path, now) == Ownership::earlier_run) {
        if (state.paused_for != path) {
            state.paused_for = path;
            push_message(log, translate_args("file-autosave-paused", {{"path", io::path_text(path)}}),
                         MessageSeverity::warning);
        }
        return repaint();
    }

    state.paused_for.reset();
    if (auto written = io::write_project_file(path, document.project, copy_permissions(document.path)); !written) {
        push_message(log,
                     translate_args("file-autosave-failed",
                                    {{"error", io::project_error_message(written.error())}}),
                     MessageSeverity::warning);
        return repaint();
    }
    state.written_path = path;
    state.written_file = regular_file_at(path);
    // The key copies the texts and the three small maps, never the model.
    state.last = autosave_snapshot(document.project);
    state.pending = false;
    spdlog::debug("autosaved to {}", io::path_text(path));
    return repaint();
}

}  // namespace quillbeam::gui
