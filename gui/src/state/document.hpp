#pragma once
// The open document and the file actions that wait for the unsaved-changes dialog.

#include <cstdint>
#include <filesystem>
#include <optional>

#include "core/src/model/records.hpp"

namespace quillbeam::gui {

// The project with the baseline of its last save or load, which the unsaved-changes test
// compares against. The model itself is not copied: its revision stands for it.
struct Document {
    core::Project project;
    std::optional<std::filesystem::path> path;  // absent for a new and for the example project
    std::string saved_name;
    std::optional<std::string> saved_description;
    std::optional<std::string> saved_author;
    std::uint64_t saved_revision = 0;
    std::map<core::Id, core::Rgb> saved_section_colors;
    std::map<core::Id, core::Id> saved_joint_through;
    std::set<core::ResultPin> saved_pinned_results;
    core::DisplayUnits saved_units;
};

// A document whose baseline equals the project (nothing unsaved).
Document document_from_project(core::Project project, std::optional<std::filesystem::path> path);

enum class FileAction : std::uint8_t { new_project = 0, open = 1, example = 2, quit = 3 };

}  // namespace quillbeam::gui
