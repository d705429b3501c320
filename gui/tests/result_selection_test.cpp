// Which stored result the views show: the load case or combination the result view stands
// for, the static result to draw, and the overlay with its stale, failed, missing and
// buckling states.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/src/state/result_selection.hpp"
#include "gui/tests/result_fixtures.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;
namespace kind = quillbeam::gui::result_overlay_kind;

namespace {

// Only the source is filled in, because the tests below identify a returned result by its source
// and never look at its numbers.
analysis::CaseResult result_of(analysis::CaseRef source) {
    analysis::CaseResult r;
    r.source = source;
    return r;
}

// Load cases 2 and 4 (2 inactive when the results were made), combinations 1 and 3 (3 made
// after the run); results of case 4 and combination 1, for revision 7.
struct Fixture {
    core::Project document;
    AnalysisSolved solved;
    Fixture() {
        core::Model& m = document.model;
        for (const core::Id id : {2, 4}) m.load_cases[id].id = id;
        for (const core::Id id : {1, 3}) m.load_combinations[id].id = id;
        // Model and results start on the same revision, which makes the results current. A test
        // turns them stale by moving one side, for example model 9 against results 7.
        m.revision = 7;
        solved.revision = 7;
        solved.results.cases[4] = result_of(analysis::load_case_ref(4));
        solved.results.combinations[1] = result_of(analysis::load_combination_ref(1));
    }
};

ResultView combination(core::Id id) {
    ResultView view;
    view.source = CombinationSource{id};
    return view;
}

// The overlay's kind as a word, for readable rows.
std::string kind_of(const ResultOverlay& overlay) {
    // The words follow the order of the variant's alternatives, since index() picks the entry.
    // Seven entries cover indices 0 to 6, so adding or reordering an alternative needs the same
    // change here.
    static const char* names[] = {"Static", "Nothing", "Stale", "Failed", "Missing", "Buckling", "StaleBuckling"};
    return names[overlay.index()];
}

TEST(ResultSelection, TheSourceFallsBackFromCombinationToCurrentCaseToLowestCase) {
    Fixture f;
    const core::Model& m = f.document.model;
    using analysis::load_case_ref, analysis::load_combination_ref;
    // Combination 3 has no stored result and still wins over current case 2: the source is
    // resolved from the model alone, and a missing result only matters later, in the overlay.
    EXPECT_EQ(resolve_result_source(m, 2, combination(3)), load_combination_ref(3));
    EXPECT_EQ(resolve_result_source(m, 2, combination(9)), load_case_ref(2));   // deleted combination
    EXPECT_EQ(resolve_result_source(m, std::nullopt, combination(9)), load_case_ref(2));  // lowest of 4 and 2
    EXPECT_EQ(resolve_result_source(m, 5, ResultView{}), load_case_ref(2));   // deleted current case
    EXPECT_EQ(resolve_result_source(m, 4, ResultView{}), load_case_ref(4));
    core::Model empty;
    EXPECT_EQ(resolve_result_source(empty, 4, combination(1)), std::nullopt);
}

TEST(ResultSelection, OverlayAndShownResultOverEveryOutcome) {
    struct Row {
        const char* what;
        // Turned into an AnalysisOutcome in the loop below; 0 leaves it default-constructed, which
        // stands for no run.
        int outcome;  // 0 none, 1 solved, 2 failed
        std::uint64_t outcome_revision;
        std::uint64_t model_revision;
        // Lets results of an older revision still be drawn while a new solve runs: 7 against 9
        // gives Static instead of Stale. It does not bring back an old failure, which stays
        // Nothing.
        bool keep_stale;
        std::optional<core::Id> current_case;
        ResultView view;
        const char* overlay;
        std::optional<analysis::CaseRef> shown;  // the result shown_result returns, by source
    };
    const auto lc = analysis::load_case_ref;
    const auto co = analysis::load_combination_ref;
    // A deleted source falls back, but an existing source without a result does not. Combination 8
    // is not in the model, so case 4 is drawn; combination 3 is in the model, so the overlay is
    // Missing even though case 4 has a result. Deleted case 6 falls back to case 2, which has no
    // result either.
    const Row rows[] = {
        {"no run yet", 0, 0, 7, false, 4, {}, "Nothing", std::nullopt},
        {"current results", 1, 7, 7, false, 4, {}, "Static", lc(4)},
        {"model changed", 1, 7, 9, false, 4, {}, "Stale", std::nullopt},
        {"model changed, solving", 1, 7, 9, true, 4, {}, "Static", lc(4)},
        {"failed now", 2, 7, 7, false, 4, {}, "Failed", std::nullopt},
        {"failed before the edit", 2, 7, 9, false, 4, {}, "Nothing", std::nullopt},
        {"failed before, solving", 2, 7, 9, true, 4, {}, "Nothing", std::nullopt},
        {"solved combination wins", 1, 7, 7, false, 4, combination(1), "Static", co(1)},
        {"combination made after the run", 1, 7, 9, true, 4, combination(3), "Missing", std::nullopt},
        {"deleted combination", 1, 7, 7, false, 4, combination(8), "Static", lc(4)},
        {"case inactive at the run", 1, 7, 7, false, 2, {}, "Missing", std::nullopt},
        {"current case deleted: lowest case 2", 1, 7, 7, false, 6, {}, "Missing", std::nullopt},
    };
    for (const Row& row : rows) {
        Fixture f;
        f.document.model.revision = row.model_revision;
        // Set before outcome is assigned from f.solved, because the assignment copies it and a
        // later change would not reach the copy.
        f.solved.revision = row.outcome_revision;
        AnalysisOutcome outcome;
        if (row.outcome == 1) outcome = f.solved;
        if (row.outcome == 2) outcome = AnalysisFailed{analysis::analysis_error::Validation{}, row.outcome_revision};
        const ResultOverlay overlay =
            result_overlay(outcome, BucklingOutcome{}, f.document, row.current_case, row.view, row.keep_stale);
        EXPECT_EQ(kind_of(overlay), row.overlay) << row.what;
        // Called with the same selection as the overlay, so that the two functions are held to the
        // same choice in each row.
        const analysis::CaseResult* shown =
            shown_result(outcome, f.document.model, row.current_case, row.view, row.keep_stale);
        // A null pointer becomes nullopt, so rows that draw nothing compare without dereferencing
        // it.
        EXPECT_EQ(shown ? std::optional(shown->source) : std::nullopt, row.shown) << row.what;
        if (const auto* s = std::get_if<kind::Static>(&overlay)) {
            EXPECT_EQ(s->result, shown) << row.what;  // into the stored outcome, not a copy
            // Compared by address: the overlay points at the document's units, so the document has
            // to outlive it.
            EXPECT_EQ(s->units, &f.document.units);
            EXPECT_EQ(s->view, row.view);
        }
    }

    // Missing names what it misses.
    Fixture f;
    const AnalysisOutcome outcome = f.solved;
    // std::get throws if the overlay is of another kind, which fails the test. The Missing value
    // is copied out because the overlay is a temporary.
    const auto missing_case = std::get<kind::Missing>(result_overlay(outcome, {}, f.document, 2, {}, false));
    EXPECT_FALSE(missing_case.is_combination);
    EXPECT_EQ(missing_case.id, 2u);
    // The newer revision mimics an edit that added combination 3 after the run; keep_stale is true
    // below so that the older results are still searched.
    f.document.model.revision = 9;
    const auto missing_combination =
        std::get<kind::Missing>(result_overlay(outcome, {}, f.document, 4, combination(3), true));
    EXPECT_TRUE(missing_combination.is_combination);
    EXPECT_EQ(missing_combination.id, 3u);
    // No load case at all.
    f.document.model.load_cases.clear();
    // Without a load case no source can be resolved, so even a solved outcome with keep_stale set
    // gives Nothing.
    EXPECT_EQ(kind_of(result_overlay(outcome, {}, f.document, 4, {}, true)), "Nothing");
}

// The model stays at revision 7 in every row, so 6 marks an older result. A mode that can't be
// drawn gives way to current statics; with older statics the answer is StaleBuckling if older
// modes exist and plain Stale if there was no buckling run.
TEST(ResultSelection, ABucklingModeIsShownOnlyFromACurrentResultThatHasIt) {
    struct Row {
        const char* what;
        int buckling;  // 0 none, 1 solved, 2 failed
        std::uint64_t buckling_revision;
        std::uint64_t static_revision;
        // Zero-based, unlike the row names: 1 is mode 2, and 3 is mode 4, past the end of the two
        // stored modes.
        std::size_t mode;
        const char* overlay;
    };
    const Row rows[] = {
        {"mode 2 of 2", 1, 7, 7, 1, "Buckling"},
        {"mode 4 of 2: the static result", 1, 7, 7, 3, "Static"},
        {"older modes, older statics", 1, 6, 6, 0, "StaleBuckling"},
        {"older modes, current statics", 1, 6, 7, 0, "Static"},
        {"failed buckling", 2, 7, 7, 0, "Static"},
        {"no buckling run", 0, 0, 7, 0, "Static"},
        {"no buckling run, older statics", 0, 0, 6, 0, "Stale"},
    };
    for (const Row& row : rows) {
        Fixture f;
        f.solved.revision = row.static_revision;
        const AnalysisOutcome outcome = f.solved;
        BucklingOutcome buckling;
        analysis::BucklingResult modes;
        modes.modes.resize(2);
        if (row.buckling == 1) buckling = BucklingSolved{modes, row.buckling_revision};
        // A failed buckling run does not show as Failed; the row expects the current static
        // result.
        if (row.buckling == 2) buckling = BucklingFailed{analysis::analysis_error::Validation{}, row.buckling_revision};
        ResultView view;
        view.buckling_mode = row.mode;
        const ResultOverlay overlay = result_overlay(outcome, buckling, f.document, 4, view, false);
        EXPECT_EQ(kind_of(overlay), row.overlay) << row.what;
        if (const auto* b = std::get_if<kind::Buckling>(&overlay)) {
            EXPECT_EQ(b->mode, row.mode);
            // The overlay points into the stored buckling outcome, which therefore has to outlive
            // it.
            EXPECT_EQ(b->result, &std::get<BucklingSolved>(buckling).result);
        }
    }
}

}  // namespace
