// The Results tab in headless frames: each state of the stored outcome with its colour, the
// Run analysis button, the choice of result, the summary, the tables with their sort headers
// and the copy to the clipboard, and the elastic buckling section above them.

#include <algorithm>
#include <string>
#include <vector>

#include "gui/src/panels/result_tables.hpp"
#include "gui/src/foundation/theme/style.hpp"
#include "gui/src/panels/results_summary.hpp"
#include "gui/src/panels/results_tab.hpp"
#include "gui/tests/drawn_text.hpp"
#include "gui/tests/headless_fixture.hpp"
#include "gui/tests/result_fixtures.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;
using quillbeam::gui::testing::drawn_text;

namespace {

// The tests draw the tab for a solved portal frame and read back the recorded widgets, the drawn
// text and the tab's state. Outcomes are stored with a model revision and compared with the
// model's present one, so changing either number makes results out of date without solving again.
// tab_frame() draws once and reports a click on Run analysis in that frame; body() is what click()
// draws with, and it gathers the same answer in last_run. Copied text lands in this global string,
// because ImGui's clipboard hook is a plain function pointer that cannot capture the fixture.
std::string clipboard;
void set_clipboard(void*, const char* text) { clipboard = text; }

class ResultsTab : public quillbeam::gui::testing::HeadlessUi {
protected:
    // The base class goes first, since GetIO() needs a current ImGui context. The clipboard string
    // outlives a single test and is emptied here, so that no test sees the copy of an earlier one.
    void SetUp() override {
        HeadlessUi::SetUp();
        ImGui::GetIO().SetClipboardTextFn = set_clipboard;
        clipboard.clear();
        solved = quillbeam::gui::testing::solved_portal();
        // Storing the model's own revision makes the results count as current at the start of each
        // test.
        outcome = AnalysisSolved{solved.results, solved.model.revision};
    }
    // One frame of the tab; whether Run analysis was clicked in it.
    bool tab_frame() {
        bool run = false;
        frame([&] { run = results_tab(state, outcome, buckling, view, solved.model, units, 1); });
        return run;
    }
    // The tab is called before last_run is looked at, so it is drawn even after a click has been
    // noted. Nothing resets last_run within a test.
    auto body() {
        return [this] { last_run = results_tab(state, outcome, buckling, view, solved.model, units, 1) || last_run; };
    }
    static std::string text() { return drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts); }
    // The recorded label that starts with `start`; fails the test when there is none.
    static const RecordedWidget& label(std::string_view start) {
        static const RecordedWidget missing;
        const auto& all = recorded_widgets();
        const auto found = std::find_if(all.begin(), all.end(), [&](const RecordedWidget& w) {
            return w.kind == WidgetKind::label && std::string_view(w.caption).starts_with(start);
        });
        EXPECT_NE(found, all.end()) << "no label starting \"" << start << "\"";
        return found == all.end() ? missing : *found;
    }
    // Does not fail the test when nothing matches, which makes it the one to use for labels that
    // must be absent.
    static bool has_label(std::string_view start) {
        const auto& all = recorded_widgets();
        return std::any_of(all.begin(), all.end(), [&](const RecordedWidget& w) {
            return w.kind == WidgetKind::label && std::string_view(w.caption).starts_with(start);
        });
    }

    quillbeam::gui::testing::SolvedModel solved;
    AnalysisOutcome outcome;
    BucklingOutcome buckling;
    ResultsTabState state;
    ResultView view;
    core::DisplayUnits units;
    bool last_run = false;
};

TEST_F(ResultsTab, WithoutResultsItOffersTheRunButton) {
    outcome = std::monostate{};
    // Drawing alone must not ask for a run; that takes the click below.
    EXPECT_FALSE(tab_frame());
    EXPECT_NE(text().find("No results. Analysis > Run static analysis (F5)"), std::string::npos);
    EXPECT_EQ(widget("Run analysis (F5)").kind, WidgetKind::button);
    click("Run analysis (F5)", body());
    EXPECT_TRUE(last_run);
}

TEST_F(ResultsTab, OlderResultsAreNamedInTheWarningColourAndNoTableIsShown) {
    for (const bool dark : {false, true}) {
        use_theme(dark);
        // The results carry revision 7 and the model 9, and both numbers must appear in the
        // message.
        outcome = AnalysisSolved{solved.results, 7};
        solved.model.revision = 9;
        tab_frame();
        const RecordedWidget& stale = label("Results are out of date");
        EXPECT_NE(stale.caption.find("revision 7, the model is now at 9"), std::string::npos);
        EXPECT_EQ(stale.text, dark ? rgb(251, 191, 36) : rgb(180, 83, 9));
        EXPECT_TRUE(has_widget("Run analysis (F5)"));
        // The Summary button stands for the page choice, which is hidden along with the tables
        // while the results are out of date.
        EXPECT_FALSE(has_widget("Summary"));
    }
}

TEST_F(ResultsTab, AFailureOfThisModelIsShownInTheErrorColourAndForgottenAfterAnEdit) {
    const core::ModelError error = core::model_error::Degenerate{3};
    outcome = AnalysisFailed{analysis::analysis_error::Subdivision{error}, solved.model.revision};
    tab_frame();
    const RecordedWidget& failed = label("The analysis failed: ");
    // The middle part comes from the error's own display function, so rewording an error does not
    // break this test.
    EXPECT_EQ(failed.caption, "The analysis failed: " +
                                  analysis::analysis_error_display(std::get<AnalysisFailed>(outcome).error) +
                                  ". No results exist for this model.");
    EXPECT_EQ(failed.text, rgb(185, 28, 28));
    EXPECT_FALSE(has_widget("Run analysis (F5)"));
    // Raising the revision stands for an edit. The stored failure is unchanged, but it no longer
    // belongs to this model, so the message goes and the Run button returns.
    ++solved.model.revision;
    tab_frame();
    EXPECT_FALSE(has_label("The analysis failed"));
    EXPECT_TRUE(has_widget("Run analysis (F5)"));
}

TEST_F(ResultsTab, TheChosenResultFollowsTheSolvedList) {
    // A choice that is not among the results is replaced by load case 1 while drawing; the valid
    // choice made next is left alone.
    state.source = analysis::load_combination_ref(9);  // not among the results
    tab_frame();
    EXPECT_EQ(state.source, analysis::load_case_ref(1));
    state.source = analysis::load_combination_ref(1);
    tab_frame();
    EXPECT_EQ(state.source, analysis::load_combination_ref(1));
    EXPECT_NE(text().find("Combination 1 ULS 1"), std::string::npos);
    EXPECT_EQ(result_title(analysis::load_case_ref(2), solved.model), "Load case 2 Dead");
    // With no name for case 8 the title ends in the space that follows the number.
    EXPECT_EQ(result_title(analysis::load_case_ref(8), solved.model), "Load case 8 ");
    // The list holds pointers into solved.results, so it is valid as long as those results are.
    // The size is asserted because list[2], the combination, is read after it.
    std::vector<const analysis::CaseResult*> list;
    solved_results(solved.results, list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2]->source, analysis::load_combination_ref(1));
}

TEST_F(ResultsTab, PagesShowTheSummaryAndTheTablesWhoseHeadersSortAndWhoseCopyIsExact) {
    tab_frame();
    EXPECT_TRUE(widget("Summary").state.selected);
    EXPECT_NE(text().find("First-order linear analysis"), std::string::npos);
    EXPECT_TRUE(has_label("Equilibrium passed: "));

    click("Reactions", body());
    EXPECT_EQ(state.page, ResultsPage::Reactions);
    tab_frame();
    EXPECT_TRUE(has_label("\u03a3: sum of the reactions"));
    // Ry three times: ascending, descending, ascending; Unsorted keeps the column.
    for (const SortOrder expected : {SortOrder::Ascending, SortOrder::Descending, SortOrder::Ascending}) {
        // The caption carries the sort mark, none at first, then ^ for ascending or v for
        // descending, so the header has to be looked up under all three names.
        const RecordedWidget* header = find_recorded_widget("Ry [kN]");
        if (!header) header = find_recorded_widget("Ry [kN] ^");
        if (!header) header = find_recorded_widget("Ry [kN] v");
        ASSERT_NE(header, nullptr);
        click(header->caption, body());
        // sort[1] belongs to the Reactions page, and column 2 is Ry, counted from the Support
        // column as 0.
        EXPECT_EQ(state.sort[1], (TableSort{2, expected}));
        // Draws the header with its new mark, so that the next turn finds it under that caption.
        tab_frame();
    }
    EXPECT_TRUE(has_widget("Ry [kN] ^"));
    click("Unsorted", body());
    EXPECT_EQ(state.sort[1], (TableSort{2, SortOrder::Unsorted}));
    EXPECT_EQ(state.sort[0], TableSort{});  // each page keeps its own sort

    tab_frame();
    click("Copy as TSV", body());
    EXPECT_EQ(widget("Copy as TSV").tooltip, "Tab-separated values with full precision, for spreadsheets");
    const auto table =
        result_tables(ResultsPage::Reactions, solved.results.cases.at(1), solved.model, units);
    // The state still names column 2 but is Unsorted, so the copy must equal one made with a
    // default sort.
    EXPECT_EQ(clipboard, results_tsv(table, TableSort{}));
    EXPECT_TRUE(clipboard.starts_with("Support\tRx [kN]\tRy [kN]\tMz [kN\u00b7m]\n1\t")) << clipboard;
}

TEST_F(ResultsTab, ASortedCopyFollowsTheDisplayOrder) {
    state.page = ResultsPage::MemberForces;
    // Column 0 is the member, 1 to 4 are the extremes of N and V, and 5 is M min.
    state.sort[2] = TableSort{5, SortOrder::Descending};  // M min
    tab_frame();
    click("Copy as TSV", body());
    const auto table =
        result_tables(ResultsPage::MemberForces, solved.results.cases.at(1), solved.model, units);
    EXPECT_EQ(clipboard, results_tsv(table, state.sort[2]));
    // Shows that this sort really changes the row order; without it, a copy that ignored the sort
    // could pass the check above.
    EXPECT_NE(clipboard, results_tsv(table, TableSort{}));
}

TEST_F(ResultsTab, TheSummaryNamesItsLargestValuesAndTheEquilibriumCheck) {
    analysis::CaseResult result;
    result.displacements[1] = {0.0, 0.0, 0.0};
    // Negative zero and an absent rotation must not upset the tie: all magnitudes are zero, and
    // node 5 is named.
    result.displacements[5] = {0.0, -0.0, std::nullopt};
    result.displacements[3] = {0.0, 0.0, 0.0};
    // N is a mere 1e-9 N, which the summary writes as ≈ 0 without naming a member. V goes from 2
    // to -6 kN: the larger magnitude wins, keeps its sign and lies at the end, x = 3 m.
    result.diagrams[2] = quillbeam::gui::testing::force_lines(3.0, {1e-9, 1e-9}, {2e3, -6e3}, {0.0, 4e3});
    result.reactions[1] = {std::nullopt, 1e3, std::nullopt};
    result.equilibrium.moment_point = {1.5, -0.25};
    result.equilibrium.relative_force = 1.234e-15;
    result.equilibrium.tolerance = 1e-8;
    result.revision = 12;
    core::DisplayUnits in_m;
    in_m.displacement = core::LengthUnit::m;
    SummaryTexts texts = results_summary_texts(result, in_m);
    EXPECT_EQ(texts.order_line, "First-order linear analysis");
    EXPECT_EQ(texts.rows[0].second, "0.000 m at node 5");  // all zero: the highest node
    EXPECT_EQ(texts.rows[1].second, "\u2013");             // no deflection lines
    EXPECT_EQ(texts.rows[2], (std::pair<std::string, std::string>{"Max |N|", "\u2248 0"}));
    EXPECT_EQ(texts.rows[3].second, "-6.00 kN in member 2 at x = 3.000 m");
    EXPECT_EQ(texts.rows[4].second, "4.00 kN\u00b7m in member 2 at x = 3.000 m");
    EXPECT_NE(texts.equilibrium_line.find("about (1.500, -0.250) m;"), std::string::npos) << texts.equilibrium_line;
    // 1.234e-15 is rounded to two digits. The moment was not set and prints as 0.0e0.
    EXPECT_NE(texts.equilibrium_line.find("relative force 1.2e-15, moment 0.0e0"), std::string::npos);
    EXPECT_NE(texts.equilibrium_line.find("(tolerance 1e-8); model revision 12."), std::string::npos);

    // The length unit applies to the moment point apart from the displacement unit: 1.5 m becomes
    // 150.000 cm and -0.25 m becomes -25.000 cm.
    in_m.length = core::LengthUnit::cm;
    EXPECT_NE(results_summary_texts(result, in_m).equilibrium_line.find("about (150.000, -25.000) cm;"),
              std::string::npos);
    // Unlike the table cells, the point keeps the minus sign of a negative zero.
    EXPECT_EQ(equilibrium_point_text(-0.0, 0.0, core::LengthUnit::m), "(-0.000, 0.000) m");
    // -0.0004 m is -0.040 cm. The huge coordinate is converted to 2e302 and written with an
    // exponent instead of some three hundred digits.
    EXPECT_EQ(equilibrium_point_text(-0.0004, 2e300, core::LengthUnit::cm), "(-0.040, 2e302) cm");

    // The fields are, in order, the last displacement change, the residual, the iterations and the
    // parts per member; the sentence names them in a different order.
    result.second_order = analysis::SecondOrderSummary{3.2e-9, 4.56e-12, 5, 4};
    EXPECT_EQ(results_summary_texts(result, in_m).order_line,
              "Second-order analysis (P-\u0394 / P-\u03b4): 5 iterations, 4 parts per member, residual 4.6e-12, "
              "last displacement change 3.2e-9. Combinations are solved directly; the equilibrium check below is "
              "on the deformed structure.");
}

TEST_F(ResultsTab, TheBucklingSectionReportsEachOutcome) {
    analysis::BucklingResult modes;
    modes.source = analysis::load_case_ref(2);
    modes.parts_per_member = 4;
    // The captions below show four significant digits without trailing zeros: 3.14159 gives 3.142,
    // 40.0 gives 40 and 1234.5678 gives 1235.
    for (const double alpha : {3.14159, 12.5, 40.0, 1234.5678}) {
        analysis::BucklingMode mode;
        mode.alpha_cr = alpha;
        modes.modes.push_back(mode);
    }
    const std::uint64_t revision = solved.model.revision;

    tab_frame();
    EXPECT_EQ(text().find("Elastic buckling"), std::string::npos);  // no run yet

    buckling = BucklingSolved{modes, revision};
    tab_frame();
    EXPECT_TRUE(has_label("Elastic buckling"));
    EXPECT_NE(text().find("Critical load factors of load case 2 (4 parts per member):"), std::string::npos);
    EXPECT_TRUE(widget("Static result").state.selected);
    for (const char* mode : {"Mode 1: \u03b1_cr = 3.142", "Mode 2: \u03b1_cr = 12.5", "Mode 3: \u03b1_cr = 40",
                             "Mode 4: \u03b1_cr = 1235"})
        EXPECT_TRUE(has_widget(mode)) << mode;
    click("Mode 2: \u03b1_cr = 12.5", body());
    // Captions count modes from 1 and the view from 0, so Mode 2 is stored as index 1. An empty
    // value means the static result.
    EXPECT_EQ(view.buckling_mode, std::optional<std::size_t>(1));
    click("Static result", body());
    EXPECT_FALSE(view.buckling_mode);

    // A solved run without modes is not a failure: it has its own message, and Static result stays
    // while the mode buttons go.
    modes.modes.clear();
    buckling = BucklingSolved{modes, revision};
    tab_frame();
    EXPECT_NE(text().find("No critical load factor: no member is in compression."), std::string::npos);
    EXPECT_TRUE(has_widget("Static result"));
    EXPECT_FALSE(has_widget("Mode 1: \u03b1_cr = 3.142"));

    // Modes of another revision leave a warning and no buttons, so no outdated mode can be chosen.
    buckling = BucklingSolved{modes, revision - 1};
    tab_frame();
    EXPECT_EQ(label("Buckling modes are out of date").text, rgb(180, 83, 9));
    EXPECT_FALSE(has_widget("Static result"));

    buckling = BucklingFailed{analysis::analysis_error::Subdivision{core::model_error::Degenerate{3}}, revision};
    tab_frame();
    EXPECT_EQ(label("Elastic buckling failed: ").text, rgb(185, 28, 28));
    // A failure from an earlier revision draws nothing at all, not even the section's heading,
    // whereas outdated modes still leave a warning.
    buckling = BucklingFailed{analysis::analysis_error::Subdivision{core::model_error::Degenerate{3}}, revision - 1};
    tab_frame();
    EXPECT_FALSE(has_label("Elastic buckling"));
}

}  // namespace
