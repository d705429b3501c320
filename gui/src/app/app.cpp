/*
 * Keeps the application record consistent and answers questions about it for the rest of the
 * interface. The predicates change nothing: they compare the model's present revision with the
 * revisions noted in the document, the analysis outcome and the auto-solve state, so their answers
 * follow each edit without a flag to reset. The other functions drop references after the model
 * changed, write the window title, install the styles and close down. Pruning relies on being
 * called after the model change, since it looks up each kept id in the model as it stands.
 */
#include "gui/src/app/app.hpp"
#include "gui/src/app/window_title.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "gui/src/dialogs/editor_windows.hpp"
#include "gui/src/foundation/settings_file.hpp"
#include "gui/src/foundation/theme/style.hpp"
#include "gui/src/foundation/theme/system_theme.hpp"
#include "gui/src/tools/delete_edits.hpp"
#include "io/src/errors.hpp"
#include "io/src/utf8.hpp"

namespace quillbeam::gui {

bool has_unsaved_changes(const App& app) {
    const auto& document = app.document;
    // Either test is enough: the history standing at its save point covers a model brought back by
    // undo, whose revision may differ from the saved one.
    const auto& project = document.project;
    // Revisions first: the presentation fields are compared only when the model counts as saved.
    const bool saved = history_at_save_point(app.history, project.model) ||
                       project.model.revision == document.saved_revision;
    if (!saved) return true;
    return project.name != document.saved_name ||
           project.description != document.saved_description ||
           project.author != document.saved_author || project.units != document.saved_units ||
           project.section_colors != document.saved_section_colors ||
           project.joint_through != document.saved_joint_through ||
           project.pinned_results != document.saved_pinned_results;
}

void prune_after_model_change(App& app) {
    auto& project = app.document.project;
    const auto& model = project.model;
    // An item that is not a node is looked up among the members, so a further selection kind would
    // need its own branch here and for the context target below.
    std::erase_if(app.selection.items, [&](const SelectionItem& item) {
        return item.kind == SelectionKind::node ? !model.nodes.contains(item.id)
                                                : !model.members.contains(item.id);
    });
    if (app.selection.focused_load &&
        !model.member_loads.contains(*app.selection.focused_load))
        app.selection.focused_load.reset();

    forget_missing_tool_refs(app.tool_state, model);
    if (app.context_target && !(app.context_target->kind == SelectionKind::node
                                    ? model.nodes.contains(app.context_target->id)
                                    : model.members.contains(app.context_target->id)))
        app.context_target.reset();
    if (app.member_window_state.target && !model.members.contains(*app.member_window_state.target))
        app.member_window_state.target.reset();

    close_orphan_editors(app.editors, model);

    std::erase_if(project.section_colors,
                  [&](const auto& entry) { return !model.sections.contains(entry.first); });
    // An entry maps a node to the member that runs through it. It goes when that member is gone or
    // no longer ends there: with node 3 mapped to member 7, moving member 7 to nodes 4 and 5
    // erases the entry.
    std::erase_if(project.joint_through, [&](const auto& entry) {
        const auto member = model.members.find(entry.second);
        return member == model.members.end() ||
               (member->second.start_node != entry.first && member->second.end_node != entry.first);
    });
}

// A project being opened blocks too, from the moment the startup path is set until the opening is
// over.
bool blocking_window_open(const App& app) {
    return app.pending_file_action.has_value() || app.error_text.has_value() || app.about_open ||
           app.settings_open || app.units_open || app.split_open || app.truss_input.has_value() ||
           app.editors.any_open() || app.svg_export.has_value() || app.report_export.has_value() ||
           app.path_chooser.has_value() || app.opening.has_value() || app.startup_project.has_value();
}

// An outcome of an older revision is treated by its kind. With the model at revision 6, results of
// revision 5 are stale, but a failure of revision 5 counts as not run.
AnalysisStatus analysis_status(const App& app) {
    const auto revision = app.document.project.model.revision;
    if (const auto* solved = std::get_if<AnalysisSolved>(&app.outcome))
        return solved->revision == revision ? AnalysisStatus::current : AnalysisStatus::stale;
    if (const auto* failed = std::get_if<AnalysisFailed>(&app.outcome))
        return failed->revision == revision ? AnalysisStatus::failed : AnalysisStatus::not_run;
    return AnalysisStatus::not_run;
}

// `now` must come from the same clock as `solving_since`. That time is kept through a series of
// edits until a matching reply arrives, so with a start at 10.00 s the status shows at 10.15 s
// even if the model changed again in between.
bool analysis_solving(const App& app, double now) {
    const auto revision = app.document.project.model.revision;
    const auto& solve = app.auto_solve;
    // Shown only after a while without a reply, so quick solves never flash it.
    return app.settings.auto_solve && awaiting_reply(solve, revision) && solve.solving_since &&
           now - *solve.solving_since >= solving_status_delay && !current_results(app.outcome, revision);
}

// Once a reply for the present revision is in, even one telling of a crash that stored no outcome,
// this turns false and the older results count as stale again.
bool keep_stale_while_solving(const App& app) {
    const auto revision = app.document.project.model.revision;
    const auto* solved = std::get_if<AnalysisSolved>(&app.outcome);
    return app.settings.auto_solve && awaiting_reply(app.auto_solve, revision) && solved &&
           solved->revision != revision;
}

std::string window_title(const App& app) {
    std::string title;
    write_window_title(app, title);
    return title;
}

void write_window_title(const App& app, std::string& title) {
    title.clear();
    if (has_unsaved_changes(app)) title += "*";
    title += app.document.project.name;
    if (app.document.path && app.document.path->has_filename()) {
        // The last part of the path, read in place: a frame's title builds no path of its own.
        const std::string_view native = app.document.path->native();
        title += " (";
        // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole text is taken;
        // for "/tmp/b.json" the last slash is at 4 and the name starts at 5. File names may hold
        // any bytes, hence the replacing of invalid UTF-8.
        io::append_replacing_invalid_utf8(title, native.substr(native.rfind('/') + 1));
        title += ")";
    }
    title += " \u2014 Quillbeam";
}

void save_settings(App& app) { (void)save_settings(app.settings, app.saved_settings, app.messages); }

void apply_theme_step(App& app) {
    const AppliedAppearance wanted{app.settings.appearance, app.settings.theme};
    if (app.applied_appearance == wanted) return;
    apply_appearance(wanted.appearance);
    // The system is asked only under the system preference, and only when the early return above
    // was not taken.
    const bool system_dark = wanted.theme == ThemePreference::system && system_prefers_dark();
    use_dark_style(preference_is_dark(wanted.theme, system_dark));
    app.applied_appearance = wanted;
}

void App::on_exit() {
    reset_autosave(autosave);
    // The messages log goes with the window: a failed save at exit is told to the program's log.
    if (auto saved = save_settings(settings, saved_settings, messages); !saved) {
        // The path is optional, so the log line falls back to "?" when there is none.
        const auto path = settings_path();
        spdlog::warn("could not save the settings to {}: {}", path ? io::path_text(*path) : std::string("?"),
                     saved.error());
    }
}

}  // namespace quillbeam::gui
