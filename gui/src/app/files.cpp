#include "gui/src/app/files.hpp"

#include <system_error>

#include "core/src/model/validate.hpp"
#include "io/src/errors.hpp"
#include "io/src/project_file.hpp"

namespace quillbeam::gui {

void replace_document(App& app, Document document) {
    reset_autosave(app.autosave);
    app.document = std::move(document);
    reset_history(app.history, app.document.project.model);
    app.svg_export_open = false;
    app.selection = Selection{};
    // The tool keeps its kind; the objects it was set to belong to the old model.
    const Tool tool = app.tool_state.tool;
    app.tool_state = ToolState{};
    app.tool_state.tool = tool;
    app.stage = Stage::geometry;
    app.editors = EditorWindows{};
    app.outcome = AnalysisOutcome{};
    app.buckling = BucklingOutcome{};
    app.canvas.grid_origin = {};
    app.canvas.picking_grid_origin = false;
    app.canvas.fit_pending = true;
    app.canvas.view3d.fit_pending = true;
}

void open_project_path(App& app, const std::filesystem::path& path) {
    auto project = io::read_project_file(path);
    if (!project) {
        std::string text = translate_args(
            "file-open-failed",
            {{"path", io::path_text(path)}, {"error", io::project_error_message(project.error())}});
        push_message(app.messages, text, MessageSeverity::error);
        app.error_text = std::move(text);
        return;
    }
    Document document = document_from_project(std::move(*project), path);
    const core::Model& model = document.project.model;
    push_info(app.messages,
              translate_args("file-opened",
                             {{"path", io::path_text(path)},
                              {"nodes", static_cast<std::int64_t>(model.nodes.size())},
                              {"members", static_cast<std::int64_t>(model.members.size())}}));
    const auto findings = core::validate_model(model);
    for (const auto& finding : findings) {
        std::string line(core::diagnostic_code_text(finding.code));
        line += ": ";
        line += finding.message;
        push_message(app.messages, std::move(line),
                     finding.severity == core::Severity::Error ? MessageSeverity::error
                                                               : MessageSeverity::warning);
    }
    if (findings.empty()) push_info(app.messages, translate("file-validation-clean"));
    replace_document(app, std::move(document));

    // A copy left by an earlier run is announced, never read.
    const auto recovery = autosave_path(app.document.path);
    std::error_code no_metadata;
    if (std::filesystem::exists(std::filesystem::status(recovery, no_metadata))) {
        push_message(app.messages,
                     translate_args("file-recovery-exists", {{"path", io::path_text(recovery)}}),
                     MessageSeverity::warning);
        app.bottom_tab = BottomTab::messages;
    }
}

bool save_to_path(App& app, const std::filesystem::path& path) {
    auto& document = app.document;
    if (auto written = io::write_project_file(path, document.project); !written) {
        std::string text = translate_args(
            "file-save-failed",
            {{"path", io::path_text(path)}, {"error", io::project_error_message(written.error())}});
        push_message(app.messages, text, MessageSeverity::error);
        app.error_text = std::move(text);
        return false;
    }
    auto& project = document.project;
    std::erase_if(project.section_colors,
                  [&](const auto& entry) { return !project.model.sections.contains(entry.first); });
    std::optional<std::filesystem::path> saved_path = path;
    document = document_from_project(std::move(project), std::move(saved_path));
    app.history.save_point = app.history.undo.size();
    push_info(app.messages, translate_args("file-saved", {{"path", io::path_text(path)}}));
    return true;
}

void run_file_action(App& app, FileAction action, Frame& frame) {
    switch (action) {
        case FileAction::new_project:
            replace_document(app, document_from_project(core::new_project("Untitled"), std::nullopt));
            push_info(app.messages, translate("file-new-project"));
            return;
        case FileAction::quit:
            app.allow_close = true;
            frame.close_window = true;
            return;
        case FileAction::open:
        case FileAction::example:
            // Set only by File > Open and File > Open example project, which bring the native
            // open dialog and the built-in example with them.
            return;
    }
}

}  // namespace quillbeam::gui
