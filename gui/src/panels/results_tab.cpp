/*
 * Shows the stored static analysis outcome below the buckling section and reports a click on the
 * run button. results_tab first tests the outcome against the model's revision, and only results
 * solved for that revision reach result_view. There the solved results are listed, the one named
 * by state.source is looked up, and the title row is drawn before the chosen page. Title, summary
 * and tables live in ResultsTabCache and are fetched through cached_value, which rebuilds a slot
 * when its ResultKey has changed.
 */
#include "gui/src/panels/results_tab.hpp"

#include <imgui.h>

#include <algorithm>
#include <optional>

#include "gui/src/foundation/context_store.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/foundation/theme/style.hpp"
#include "gui/src/panels/buckling_section.hpp"
#include "gui/src/panels/result_table_area.hpp"
#include "gui/src/panels/results_summary.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/rows.hpp"
#include "gui/src/widgets/text_styles.hpp"

namespace quillbeam::gui {
namespace {

// Everything the shown texts and tables are built from.
struct ResultKey {
    // Needed beside the revision: two documents can both be at revision 3, and without the
    // generation the texts of one would be shown for the other.
    std::uint64_t generation = 0;
    std::uint64_t revision = 0;
    analysis::CaseRef source;
    core::DisplayUnits units;
    UiLanguage language = UiLanguage::none;
    friend bool operator==(const ResultKey&, const ResultKey&) = default;
};

// One built value with the key it was built for. An empty key compares unequal to every real key,
// so the first request builds the value.
template <typename Value>
struct Cached {
    std::optional<ResultKey> key;
    Value value;
};

struct ResultsTabCache {
    // The pointers lead into the results passed in for the current frame, so they must be refilled
    // before use and not read from an earlier frame.
    std::vector<const analysis::CaseResult*> solved;  // rebuilt every frame, storage kept
    Cached<std::string> title;
    Cached<SummaryTexts> summary;
    std::array<Cached<PreparedTable>, 3> tables;
};

struct ResultTabTexts {
    std::string run;
    std::string not_run;
    std::array<std::string, 4> pages;  // Summary, then the table pages in their order
    std::string reactions_note;
};

ResultTabTexts result_tab_texts() {
    // Dear ImGui hides what follows "##" but includes it in the widget id, so two pages stay
    // distinct even if a language gives them the same caption.
    return ResultTabTexts{icon_text(Icon::play, translate("results-run") + " (F5)"),
                    translate("results-not-run"),
                    {translate("results-summary") + "##results_page_summary",
                     translate("results-table-displacements") + "##results_page_0",
                     translate("results-table-reactions") + "##results_page_1",
                     translate("results-table-member-forces") + "##results_page_2"},
                    translate("results-reactions-note")};
}

// Runs parallel to ResultTabTexts::pages: title_row pairs both by index, so a page added or moved
// here needs the same change there.
constexpr std::array<ResultsPage, 4> page_order{ResultsPage::Summary, ResultsPage::Displacements,
                                                ResultsPage::Reactions, ResultsPage::MemberForces};

// A text followed by the Run analysis button, on one line when both fit.
bool message_and_run(const std::string& text, std::optional<Color> colour) {
    WrapRow row;
    row.next(text_item_width(text));
    styled_text(text, {.colour = colour, .wrap = true});
    const std::string& run = per_language_texts<result_tab_texts>().run;
    // Measures the very text that run_analysis_button draws, so the decision to wrap matches the
    // real width of the button.
    row.next(button_width(run));
    return run_analysis_button();
}

// The key is stored only after build() has returned, so a build that throws leaves the old key and
// is tried again on the next call. The reference leads into the slot, which lets the caller change
// the kept value in place.
template <typename Value, typename Build>
Value& cached_value(Cached<Value>& slot, const ResultKey& key, Build&& build) {
    if (slot.key != key) {
        slot.value = build();
        slot.key = key;
    }
    return slot.value;
}

void title_row(ResultsTabState& state, const std::vector<const analysis::CaseResult*>& solved,
               const std::string& closed, const core::Model& model) {
    const ResultTabTexts& texts = per_language_texts<result_tab_texts>();
    // The width follows the closed caption plus 40 px, within limits: a 50 px caption gives 90 and
    // is raised to 120, a 100 px one gives 140, and a 400 px one is cut to 360.
    ImGui::SetNextItemWidth(std::clamp(ImGui::CalcTextSize(closed.c_str()).x + 40.0f, 120.0f, 360.0f));
    if (combo_box("results_source", closed)) {
        for (std::size_t i = 0; i < solved.size(); ++i) {
            const analysis::CaseRef source = solved[i]->source;
            // The index serves as id, so entries with equal captions would still be told apart.
            ImGui::PushID(static_cast<int>(i));
            if (ImGui::Selectable(result_title(source, model).c_str(), state.source == source)) state.source = source;
            ImGui::PopID();
        }
        ImGui::EndCombo();
    }
    ImGui::SameLine();
    ImGui::TextDisabled("|");
    for (std::size_t i = 0; i < page_order.size(); ++i) {
        ImGui::SameLine();
        // The page is switched before result_view tests it, so a click already shows the new page
        // in this frame.
        if (selectable_label(texts.pages[i], state.page == page_order[i])) state.page = page_order[i];
    }
}

void result_view(ResultsTabState& state, const analysis::AnalysisResults& results, const core::Model& model,
                 const core::DisplayUnits& units, std::uint64_t generation) {
    ResultsTabCache& cache = context_value<ResultsTabCache>();
    solved_results(results, cache.solved);
    // With nothing solved the view stays blank and state.source keeps its value for a later run.
    if (cache.solved.empty()) return;
    const auto chosen = std::find_if(cache.solved.begin(), cache.solved.end(),
                                     [&](const analysis::CaseResult* r) { return state.source == r->source; });
    // When the remembered source is not among the solved results, the first one is shown instead:
    // a load case if there is one, otherwise a combination.
    const analysis::CaseResult& result = **(chosen == cache.solved.end() ? cache.solved.begin() : chosen);
    // Writing the fallback back makes the list mark the entry that is really shown. A choice made
    // later in title_row takes effect in the next frame, because result is already bound here.
    state.source = result.source;

    const ResultKey key{generation, model.revision, result.source, units, i18n_state().language};
    const std::string& title = cached_value(cache.title, key, [&] { return result_title(result.source, model); });
    title_row(state, cache.solved, title, model);
    ImGui::Separator();

    if (state.page == ResultsPage::Summary) {
        results_summary(cached_value(cache.summary, key, [&] { return results_summary_texts(result, units); }));
        return;
    }
    const auto page = static_cast<std::size_t>(state.page);
    // The page's number is used as an index into both the tables and the sort settings, so it is
    // checked before either is touched.
    if (page >= cache.tables.size()) return;
    TableSort& sort = state.sort[page];
    // The sort is not part of the key. A changed sort therefore does not build the table again;
    // the kept table is handed to update_order with the current sort.
    PreparedTable& prepared = cached_value(cache.tables[page], key, [&] {
        return prepare_table(result_tables(state.page, result, model, units), sort);
    });
    update_order(prepared, sort);
    const bool reactions = state.page == ResultsPage::Reactions;
    // Two text lines of height are passed to the table area for the note drawn below it; the other
    // tables pass zero.
    const float note = reactions ? ImGui::GetTextLineHeightWithSpacing() * 2.0f : 0.0f;
    char id[] = "result_table0";
    // sizeof counts the closing null, so size minus two is the last visible character: page 2
    // turns "result_table0" into "result_table2". One digit is enough because page is below 3.
    id[sizeof id - 2] = static_cast<char>('0' + page);
    sort = result_table_area(id, prepared, sort, note);
    // The table area may return another sort than it was given, so the order is updated again
    // after drawing.
    update_order(prepared, sort);
    if (reactions) weak_text(per_language_texts<result_tab_texts>().reactions_note);
}

}  // namespace

std::string result_title(const analysis::CaseRef& source, const core::Model& model) {
    std::string name;
    // Cases and combinations are kept in separate maps, so the kind has to pick the map; the id
    // alone could find the wrong record.
    if (source.kind == analysis::CaseKind::load_combination) {
        if (const auto found = model.load_combinations.find(source.id); found != model.load_combinations.end())
            name = found->second.name;
    } else if (const auto found = model.load_cases.find(source.id); found != model.load_cases.end()) {
        name = found->second.name;
    }
    const char* message =
        source.kind == analysis::CaseKind::load_combination ? "results-title-combination" : "results-title-case";
    return translate_args(message, {{"id", std::to_string(source.id)}, {"name", name}});
}

// The pointers refer to entries inside results and are valid only as long as those entries exist.
void solved_results(const analysis::AnalysisResults& results, std::vector<const analysis::CaseResult*>& out) {
    out.clear();
    for (const auto& [id, result] : results.cases) out.push_back(&result);
    for (const auto& [id, result] : results.combinations) out.push_back(&result);
}

bool run_analysis_button() {
    return styled_button(ButtonKind::Primary, true, per_language_texts<result_tab_texts>().run).clicked;
}

bool results_tab(ResultsTabState& state, const AnalysisOutcome& outcome, const BucklingOutcome& buckling,
                 ResultView& view, const core::Model& model, const core::DisplayUnits& units,
                 std::uint64_t generation) {
    buckling_section(buckling, model, view);
    const UiPalette palette = ui_palette();
    // The tab never shows results of an older revision, whatever auto-solve is doing.
    if (const auto* solved = std::get_if<AnalysisSolved>(&outcome)) {
        if (solved->revision != model.revision) {
            const std::string stale =
                translate_args("results-stale-revision", {{"old", std::to_string(solved->revision)},
                                                          {"current", std::to_string(model.revision)}});
            return message_and_run(stale, palette.warning);
        }
        result_view(state, solved->results, model, units, generation);
        return false;
    }
    // A failure counts only for the present revision. One from revision 7 with the model at 8
    // falls through to the "not run" text and its button, whereas a current failure shows the
    // error without a button.
    if (const auto* failed = std::get_if<AnalysisFailed>(&outcome); failed && failed->revision == model.revision) {
        coloured_text(translate_args("results-failed-with", {{"error", analysis::analysis_error_display(failed->error)}}),
                      palette.error);
        return false;
    }
    return message_and_run(per_language_texts<result_tab_texts>().not_run, std::nullopt);
}

}  // namespace quillbeam::gui
