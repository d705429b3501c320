/*
 * Opens the two windows by setting state in the app, then draws them once per frame for as long as
 * that state is set. The user's input goes to a form or a copy of the settings first, and the
 * model changes only after the window's scope has ended.
 */
#include "gui/src/app/tool_windows.hpp"

#include "gui/src/app/app.hpp"
#include "gui/src/dialogs/analysis_settings.hpp"
#include "gui/src/dialogs/truss/truss_dialog.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/widgets/dialog.hpp"

namespace quillbeam::gui {

void open_truss_generator(App& app) {
    app.truss_input = TrussDialogState{};
}

void open_analysis_settings(App& app) { app.analysis_settings_open = true; }

void truss_window_step(App& app) {
    if (!app.truss_input) return;
    TrussChoice choice = TrussChoice::none;
    // The window object lives for this if statement only, so the choice is acted on after its
    // destructor has run and nothing is still drawing from the form.
    if (const CentredWindow window = centred_window(translate("truss-title") + "###truss_window"); window)
        choice = truss_dialog(*app.truss_input, app.document.project.units.length);
    if (choice == TrussChoice::cancel) {
        app.truss_input.reset();
        return;
    }
    if (choice != TrussChoice::generate) return;
    core::Model& model = app.document.project.model;
    // Read before the generator runs, because afterwards the model holds the new nodes.
    const bool was_empty = model.nodes.empty();
    const auto created = generate_truss(*app.truss_input, model, app.messages, app.tool_state, app.selection);
    if (!created) {
        push_message(app.messages, created.error(), MessageSeverity::warning);
        return;
    }
    app.truss_input.reset();
    if (was_empty) {
        app.canvas.fit_pending = true;
        app.canvas.view3d.fit_pending = true;
    }
}

void analysis_settings_step(App& app) {
    if (!app.analysis_settings_open) return;
    core::Model& model = app.document.project.model;
    // The window edits this copy, which is dropped unless a change is reported.
    core::AnalysisSettings settings = model.analysis;
    bool changed = false;
    if (const CentredWindow window =
            centred_window(translate("analysis-settings-title") + "###analysis_settings_window",
                           &app.analysis_settings_open);
        window)
        changed = analysis_settings_window(settings);
    if (!changed) return;
    // The one model change outside the checked operations: the settings hold no references.
    model.analysis = settings;
    ++model.revision;
}

}  // namespace quillbeam::gui
