/*
 * Steps the model back or forward through the edit history; both commands take the same path: the
 * history step, its message, then the pruning.
 */
#include "gui/src/app/undo_commands.hpp"

#include "core/src/overloaded.hpp"
#include "gui/src/foundation/i18n/mod.hpp"

namespace quillbeam::gui {

void undo_command(App& app, double now) {
    const UndoResult result = undo_edit(app.history, app.document.project.model, now);
    report_undo_redo(app, false, result);
    // Runs whatever the result was: a step can remove objects that windows still show, and those
    // must be closed.
    prune_after_model_change(app);
}

void redo_command(App& app, double now) {
    const UndoResult result = redo_edit(app.history, app.document.project.model, now);
    report_undo_redo(app, true, result);
    prune_after_model_change(app);
}

void report_undo_redo(App& app, bool is_redo, const UndoResult& result) {
    // The visit needs a handler for each alternative of the result, so a new one without a handler
    // here does not compile.
    std::visit(core::Overloaded{
                   [](const NothingToDo&) {},
                   [&](const EntryApplied& applied) {
                       push_info(app.messages,
                                 translate_args(is_redo ? "edit-redone" : "edit-undone", {{"what", applied.label}}));
                   },
                   [&](const core::ModelError& error) {
                       push_message(app.messages,
                                    translate_args(is_redo ? "edit-redo-failed" : "edit-undo-failed",
                                                   {{"error", core::model_error_text(error)}}),
                                    MessageSeverity::error);
                   },
               },
               result);
}

}  // namespace quillbeam::gui
