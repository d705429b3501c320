/*
 * Draws the two export windows, each from a state record it edits and a set of facts it only
 * reads. The facts decide which controls are shown, greyed or replaced by a notice, while the
 * state keeps the user's choices even when a control is unavailable. Both windows go the same way:
 * open, draw the options, finish with the shared button row. The returned answer tells the caller
 * whether to export and whether to keep the window open.
 */
#include "gui/src/export/export_windows.hpp"

#include <imgui.h>

#include <string>

#include "core/src/units/mod.hpp"
#include "gui/src/export/export_rows.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/dialog.hpp"
#include "gui/src/widgets/response.hpp"

namespace quillbeam::gui {
namespace {

// Notices wrap at this width, px, so that the windows keep the width of their rows.
constexpr float notice_width = 430.0f;

// Holds the strings of both windows, so one record per language serves them all.
struct WindowTexts {
    std::string svg_title, labels, loads, loads_hint, deformed, reactions, no_results;
    std::string report_title, results_current, results_will_run, figures, buckling, buckling_none;
    std::string svg_confirm, report_confirm, cancel;
};

// The titles use "###", so Dear ImGui derives the window id from the part after it alone and a
// change of language keeps the same window. With "##" the visible text still counts towards the
// id. Designated initialisers must stay in the order of the fields.
WindowTexts window_texts() {
    return {
        .svg_title = translate("export-title") + "###quillbeam_export_svg",
        .labels = translate("export-labels") + "##export_labels",
        .loads = translate("export-loads") + "##export_loads",
        .loads_hint = translate("export-loads-combination-hint"),
        .deformed = translate("export-deformed") + "##export_deformed",
        .reactions = translate("export-reactions") + "##export_reactions",
        .no_results = translate("export-no-results"),
        .report_title = translate("report-title") + "###quillbeam_export_report",
        .results_current = translate("report-results-current"),
        .results_will_run = translate("report-results-will-run"),
        .figures = translate("report-figures") + "##report_figures",
        .buckling = translate("report-buckling") + "##report_buckling",
        .buckling_none = translate("report-buckling-none"),
        .svg_confirm = icon_text(Icon::image_down, translate("export-confirm")),
        .report_confirm = icon_text(Icon::file_text, translate("export-confirm")),
        .cancel = icon_text(Icon::x, translate("export-cancel")),
    };
}

// The wrap position is measured from the window's left edge, not from the cursor, so the cursor's
// x is added to get the full width. Each push needs its pop.
void notice(const std::string& text) {
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + notice_width);
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
}

// A check box that shows `shown` greyed and unchangeable, with `hint` while hovered.
void disabled_check_box(const std::string& label, bool shown, const std::string& hint) {
    // `shown` is a copy, so nothing done here can reach the caller's setting.
    ImGui::BeginDisabled();
    check_box(label, shown);
    ImGui::EndDisabled();
    item_tooltip(hint);
}

// The button row: Confirm, then Cancel to its left. The window is open until Cancel.
ExportWindowAnswer button_row(const std::string& confirm, const std::string& cancel, bool open) {
    DialogButtons buttons;
    buttons.primary = DialogButtons::Primary{confirm, true};
    buttons.secondary = cancel;
    const DialogClicks clicks = dialog_button_row(buttons);
    // Cancel wins if both clicks arrive in one frame. Confirm alone leaves `open` as it came in,
    // so closing after an export is up to the caller.
    return {.confirmed = clicks.primary && !clicks.secondary, .open = open && !clicks.secondary};
}

}  // namespace

void svg_result_options(bool available, bool& deformed, bool& reactions, std::uint8_t& diagram) {
    const WindowTexts& texts = per_language_texts<window_texts>();
    // BeginDisabled opens a scope even when its argument is false, so EndDisabled is called in
    // both cases.
    ImGui::BeginDisabled(!available);
    check_box(texts.deformed, deformed);
    check_box(texts.reactions, reactions);
    diagram_choice_row(diagram);
    ImGui::EndDisabled();
}

// The unavailable branch passes a constant false instead of `include_buckling`, which therefore
// keeps its value for later.
void report_buckling_option(bool& include_buckling, bool available) {
    const WindowTexts& texts = per_language_texts<window_texts>();
    if (available)
        check_box(texts.buckling, include_buckling);
    else
        disabled_check_box(texts.buckling, false, texts.buckling_none);
}

ExportWindowAnswer export_svg_window(ExportSvgState& state, const SvgExportFacts& facts) {
    const WindowTexts& texts = per_language_texts<window_texts>();
    // Starts true in every frame; centred_window gets a pointer to it, and its value is handed
    // back even when the window has no body to draw.
    bool open = true;
    auto window = centred_window(texts.svg_title, &open);
    if (!window) return {.confirmed = false, .open = open};

    check_box(texts.labels, state.labels);
    // With a buckling mode shown, loads, deformed, reactions and diagram are neither drawn nor
    // changed, so the earlier choices return with the ordinary view.
    if (facts.buckling_mode) {
        notice(translate_args("export-buckling-mode",
                              {{"mode", static_cast<std::int64_t>(facts.buckling_mode->index + 1)},
                               {"alpha", core::format_significant(facts.buckling_mode->alpha_cr, 4)}}));
    } else {
        // A combination has no loads of its own: the box shows unticked and leaves `loads`.
        if (facts.combination_source)
            disabled_check_box(texts.loads, false, texts.loads_hint);
        else
            check_box(texts.loads, state.loads);
        svg_result_options(facts.current_result, state.deformed, state.reactions, state.diagram);
        if (!facts.current_result) notice(texts.no_results);
    }
    theme_row(state.theme);
    page_size_row(state.width, state.height);
    return button_row(texts.svg_confirm, texts.cancel, open);
}

ExportWindowAnswer export_report_window(ExportReportState& state, const ReportExportFacts& facts) {
    const WindowTexts& texts = per_language_texts<window_texts>();
    bool open = true;
    auto window = centred_window(texts.report_title, &open);
    if (!window) return {.confirmed = false, .open = open};

    // Says in advance whether the report can use the results at hand or the analysis will run; it
    // changes no state.
    notice(facts.results_current ? texts.results_current : texts.results_will_run);
    check_box(texts.figures, state.include_figures);
    // The theme applies only to the drawings. It is greyed without them but keeps its value, and
    // since the box above is drawn first, a click on it takes effect here in the same frame.
    ImGui::BeginDisabled(!state.include_figures);
    theme_row(state.theme);
    ImGui::EndDisabled();
    report_buckling_option(state.include_buckling, facts.buckling_current);
    return button_row(texts.report_confirm, texts.cancel, open);
}

}  // namespace quillbeam::gui
