/*
 * Builds a document from a project by copying the values the unsaved-changes test compares, then
 * moving the project itself in.
 */
#include "gui/src/state/document.hpp"

namespace quillbeam::gui {

Document document_from_project(core::Project project, std::optional<std::filesystem::path> path) {
    Document document;
    document.saved_name = project.name;
    document.saved_description = project.description;
    document.saved_author = project.author;
    document.saved_revision = project.model.revision;
    document.saved_section_colors = project.section_colors;
    document.saved_joint_through = project.joint_through;
    document.saved_pinned_results = project.pinned_results;
    document.saved_units = project.units;
    // The copies above read `project`, so this move has to follow them; done earlier, they would
    // read moved-from strings and maps.
    document.project = std::move(project);
    document.path = std::move(path);
    return document;
}

}  // namespace quillbeam::gui
