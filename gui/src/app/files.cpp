/*
 * Carries out the file commands on the app's document. New, Open and the example project all end
 * in replace_document, which swaps the project and clears what belonged to the old one, while
 * saving keeps the working state and moves only the path and the saved baseline. A command that
 * needs a path gives choose_path a continuation, which runs at once after a native dialog or in a
 * later frame from the in-app chooser, so code after that call must not assume it has run. Opening
 * is split further: the read is started in one frame and finish_opening_project installs its
 * result in another.
 */
#include "gui/src/app/files.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <system_error>

#include "core/src/text/unicode.hpp"
#include "gui/src/app/analysis_commands.hpp"
#include "gui/src/dialogs/editor_windows.hpp"
#include "gui/src/foundation/assets.hpp"
#include "gui/src/viewport/result_transition.hpp"
#include "io/src/errors.hpp"
#include "io/src/project_file.hpp"

namespace quillbeam::gui {
namespace {

FileDialogRequest project_request(FileDialogMode mode, std::string default_name = {}) {
    return {mode, translate("file-filter-name"), "json", std::move(default_name)};
}

void open_example_project(App& app) {
    auto project = io::parse_project_json(example_project_json());
    if (!project) {
        push_message(app.messages,
                     translate_args("file-example-failed", {{"error", io::project_error_message(project.error())}}),
                     MessageSeverity::error);
        return;
    }
    // Copied before the project is moved into the new document, since the message below still
    // needs it.
    const std::string name = project->name;
    replace_document(app, document_from_project(std::move(*project), std::nullopt));
    push_info(app.messages, translate_args("file-example-opened", {{"name", name}}));
}

}  // namespace

void replace_document(App& app, Document document) {
    reset_autosave(app.autosave);
    app.document = std::move(document);
    // The history starts from the model just installed, so this must follow the assignment above.
    reset_history(app.history, app.document.project.model);
    app.svg_export.reset();
    app.selection = Selection{};
    reset_tools_for_new_document(app.tool_state);
    app.clipboard.reset();
    app.pick_mode = clipboard_pick::None{};
    app.paste_count = 0;
    app.stage = Stage::geometry;
    app.member_window_state = MemberWindowState{};
    app.context_target.reset();
    close_all_editors(app.editors);
    // Results are matched to a model by revision number. An outcome kept from the old model at
    // revision 5 would pass as current for a new model that also stands at revision 5.
    app.outcome = std::monostate{};
    app.buckling = std::monostate{};
    // The new model counts its revisions from its own start: what auto-solve noted of the
    // old one must not count for it.
    forget_document_revisions(app.auto_solve);
    app.results_tab_state = ResultsTabState{};
    // The findings of the old document's model; the new model may have the same revision.
    app.diagnostics.validation_cache.reset();
    app.canvas.result_view = ResultView{};
    // The Highlights card keeps its kind for the whole run; only its pulse starts again, with
    // the new model's results (whose revisions may repeat the old model's).
    app.inspector_state.highlights.pulse_cause.reset();
    clear_result_transition(app.canvas.result_transition);
    app.canvas.grid_origin = {};
    app.canvas.picking_grid_origin = false;
    app.canvas.fit_pending = true;
    app.canvas.view3d.fit_pending = true;
}

namespace {

// The end of an open: the error, or the project installed with its messages.
void install_opened_project(App& app, const std::filesystem::path& path, OpenedProject opened) {
    if (!opened.project) {
        std::string text = translate_args(
            "file-open-failed",
            {{"path", io::path_text(path)}, {"error", io::project_error_detail(opened.project.error(), path)}});
        push_message(app.messages, text, MessageSeverity::error);
        app.error_text = std::move(text);
        return;
    }
    Document document = document_from_project(std::move(*opened.project), path);
    // Refers into the local document, so the message with the node and member counts has to be
    // built before the document is moved into replace_document.
    const core::Model& model = document.project.model;
    push_info(app.messages,
              translate_args("file-opened",
                             {{"path", io::path_text(path)},
                              {"nodes", static_cast<std::int64_t>(model.nodes.size())},
                              {"members", static_cast<std::int64_t>(model.members.size())}}));
    for (const auto& finding : opened.findings)
        push_message(app.messages, finding_line(finding), finding_severity(finding));
    if (opened.findings.empty()) push_info(app.messages, translate("file-validation-clean"));
    replace_document(app, std::move(document));

    // A copy left by an earlier run is announced, never read.
    const auto recovery = autosave_path(app.document.path);
    // With an error code the status call does not throw; a path whose status cannot be read counts
    // as having no recovery copy, and the open still succeeds.
    std::error_code no_metadata;
    if (std::filesystem::exists(std::filesystem::status(recovery, no_metadata))) {
        push_message(app.messages,
                     translate_args("file-recovery-exists", {{"path", io::path_text(recovery)}}),
                     MessageSeverity::warning);
        app.bottom_tab = BottomTab::messages;
    }
}

}  // namespace

void open_project_path(App& app, const std::filesystem::path& path) {
    install_opened_project(app, path, read_and_check_project(path));
}

void start_opening_project(App& app, const std::filesystem::path& path, Frame& frame) {
    // Only the read begins here. The present document stays in place until finish_opening_project
    // installs the result, or for good if the read fails.
    app.opening = start_opening(path, frame.now, frame.wake);
}

bool finish_opening_project(App& app) {
    if (!app.opening) return false;
    auto opened = take_if_opened(*app.opening);
    if (!opened) return false;
    // Moved out first because the reset on the next line destroys the object that holds it.
    const std::filesystem::path path = std::move(app.opening->path);
    app.opening.reset();
    install_opened_project(app, path, std::move(*opened));
    // True for a failed open as well: the read has ended and its error has been shown.
    return true;
}

bool save_to_path(App& app, const std::filesystem::path& path, double now) {
    auto& document = app.document;
    // The write comes before any change to the document, so after a failure the path and the saved
    // baseline are still the old ones and the changes still count as unsaved.
    if (auto written = io::write_project_file(path, document.project); !written) {
        std::string text = translate_args(
            "file-save-failed",
            {{"path", io::path_text(path)}, {"error", io::project_error_detail(written.error(), path)}});
        push_message(app.messages, text, MessageSeverity::error);
        app.error_text = std::move(text);
        return false;
    }
    auto& project = document.project;
    // Drops colours left behind by sections the model no longer holds, such as the colour of
    // section 4 once that section is deleted, before the project becomes the new saved baseline.
    std::erase_if(project.section_colors,
                  [&](const auto& entry) { return !project.model.sections.contains(entry.first); });
    std::optional<std::filesystem::path> saved_path = path;
    // `project` refers into the very document being assigned. Its content is moved out to build
    // the new document, which then takes the old one's place; the history is marked afterwards,
    // from the model in its final position.
    document = document_from_project(std::move(project), std::move(saved_path));
    mark_saved(app.history, document.project.model, now);
    push_info(app.messages, translate_args("file-saved", {{"path", io::path_text(path)}}));
    return true;
}

bool save_project(App& app, Frame& frame, std::optional<FileAction> then) {
    if (!app.document.path) return save_project_as(app, frame, then);
    // A copy, because save_to_path replaces app.document while still using the path; a reference
    // into the old document would change under it.
    const std::filesystem::path path = *app.document.path;
    if (!save_to_path(app, path, frame.now)) return false;
    // Reached only after a successful write, so New, Open or Quit cannot discard a project whose
    // save failed.
    if (then) run_file_action(app, *then, frame);
    return true;
}

bool save_project_as(App& app, Frame& frame, std::optional<FileAction> then) {
    // Set when the continuation runs in this frame (a native dialog); the in-app chooser runs
    // it in a later one.
    auto written = std::make_shared<bool>(false);
    // The flag is shared with the continuation because the in-app chooser may keep that
    // continuation after this function has returned, when a local variable would be gone.
    choose_path(app, frame,
                project_request(FileDialogMode::save, save_as_default_name(app.document.project.name)),
                [then, written](App& app, Frame& frame, const std::filesystem::path& path) {
                    *written = save_to_path(app, path, frame.now);
                    if (*written && then) run_file_action(app, *then, frame);
                });
    return *written;
}

void choose_path(App& app, Frame& frame, FileDialogRequest request, PathContinuation then) {
    // choose_save_path works on its own copy of the request, so a name it offered in a later round
    // does not reach the fallback below, which starts from the original default name.
    const DialogAnswer answer = request.mode == FileDialogMode::save
                                    ? choose_save_path(app.file_chooser, request)
                                    : app.file_chooser(request);
    // A cancel matches neither branch: the continuation is dropped without being called.
    if (const auto* chosen = std::get_if<DialogChosen>(&answer)) {
        then(app, frame, chosen->path);
    } else if (const auto* unavailable = std::get_if<DialogUnavailable>(&answer)) {
        spdlog::warn("no native file dialog ({}); using the built-in chooser", unavailable->reason);
        app.path_chooser = make_path_chooser(std::move(request), std::move(then));
    }
}

void save_file_dialog(App& app, Frame& frame, std::string filter_name, std::string extension,
                      std::string default_name, PathContinuation then) {
    choose_path(app, frame,
                {FileDialogMode::save, std::move(filter_name), std::move(extension), std::move(default_name)},
                std::move(then));
}

void run_file_action(App& app, FileAction action, Frame& frame) {
    switch (action) {
        case FileAction::new_project:
            replace_document(app, document_from_project(core::new_project("Untitled"), std::nullopt));
            push_info(app.messages, translate("file-new-project"));
            return;
        case FileAction::open:
            // Returning from here does not mean a project is open. At most the read has been
            // started, and with the in-app chooser the path has yet to be picked.
            choose_path(app, frame, project_request(FileDialogMode::open),
                        [](App& app, Frame& frame, const std::filesystem::path& path) {
                            start_opening_project(app, path, frame);
                        });
            return;
        case FileAction::example: open_example_project(app); return;
        case FileAction::quit:
            app.allow_close = true;
            frame.close_window = true;
            return;
    }
}

void request_file_action(App& app, FileAction action, Frame& frame) {
    if (has_unsaved_changes(app)) {
        app.pending_file_action = action;
        return;
    }
    run_file_action(app, action, frame);
}

std::string save_as_default_name(std::string_view project_name) {
    std::string name(project_name);
    // "Hall A/B" is offered as "Hall A_B.json". Other characters stay as they are, and an empty
    // project name offers just ".json".
    std::replace(name.begin(), name.end(), '/', '_');
    return name + ".json";
}

void sanitize_file_name(std::string_view text, std::string& out) {
    constexpr std::string_view refused = "\"*/:<>?\\|";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Working byte by byte does not split UTF-8 text, because the bytes of longer characters
        // are 0x80 or above and match nothing in this test. "Roof: 1/2" becomes "Roof_ 1_2".
        if (byte < 0x20 || byte == 0x7F || refused.find(text[i]) != std::string_view::npos) {
            out += '_';
        } else if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            // The pair C2 85 turns into a single "_", with the second byte skipped below. C2 B0,
            // the degree sign, lies outside the range and passes through, as does a lone C2 at the
            // end of the text.
            out += '_';  // U+0080 to U+009F, two bytes in UTF-8
            ++i;
        } else {
            out += text[i];
        }
    }
}

std::string export_file_stem(std::string_view project_name) {
    std::string stem;
    // Trimming comes first: a name made of a single tab then leaves nothing and becomes "drawing",
    // whereas sanitising first would have made it "_". A name of "?" does give "_".
    sanitize_file_name(core::trim_white_space(project_name), stem);
    return stem.empty() ? std::string("drawing") : stem;
}

}  // namespace quillbeam::gui
