// The bottom panel's tab row: the tabs switch, and the error and warning badges follow the
// counts of a failed analysis of the present model and of validation, in both themes.

#include "core/src/model/validate.hpp"
#include "gui/src/app/bottom_tabs.hpp"
#include "gui/src/foundation/theme/palette.hpp"
#include "gui/src/panels/diagnostics_tab.hpp"
#include "gui/tests/headless_fixture.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {

class BottomTabs : public quillbeam::gui::testing::HeadlessUi {
protected:
    auto body() {
        return [this] { bottom_tab_row(tab, outcome, model, view, 1); };
    }
    void run() { frame(body()); }
    // Badges are labels captioned with their count alone.
    std::vector<RecordedWidget> badges() const {
        std::vector<RecordedWidget> found;
        for (const RecordedWidget& w : recorded_widgets())
            if (w.kind == WidgetKind::label && !w.caption.empty() && std::isdigit(static_cast<unsigned char>(w.caption[0])))
                found.push_back(w);
        return found;
    }
    static analysis::AnalysisError two_errors() {
        return analysis::analysis_error::Validation{{
            core::make_finding(core::DiagnosticCode::FEM001, core::Entity{core::EntityKind::node, 1}, "a"),
            core::make_finding(core::DiagnosticCode::FEM002, core::Entity{core::EntityKind::node, 2}, "b"),
        }};
    }

    BottomTab tab = BottomTab::messages;
    AnalysisOutcome outcome;
    core::Model model;
    DiagnosticsView view;
};

TEST_F(BottomTabs, TabsSwitchAndTheChosenOneStays) {
    run();
    click("Diagnostics", body());
    EXPECT_EQ(tab, BottomTab::diagnostics);
    click("Diagnostics", body());
    EXPECT_EQ(tab, BottomTab::diagnostics);
    click("Results", body());
    EXPECT_EQ(tab, BottomTab::results);
    EXPECT_TRUE(widget("Results").state.selected);
}

TEST_F(BottomTabs, BadgesCountErrorsThenWarnings) {
    // The empty model's own findings, whatever they are, give the badges without a failure.
    const DiagnosticCounts own = diagnostic_counts(outcome, model, view, 1);
    run();
    EXPECT_EQ(badges().size(), static_cast<std::size_t>((own.errors > 0) + (own.warnings > 0)));

    // A failure in validation of the present model: its findings are the whole count.
    outcome = AnalysisFailed{two_errors(), model.revision};
    run();
    ASSERT_EQ(badges().size(), 1u);
    EXPECT_EQ(badges()[0].caption, "2");
    EXPECT_EQ(badges()[0].fill, rgb(185, 28, 28));
    EXPECT_EQ(badges()[0].text, contrast_text_color(rgb(185, 28, 28)));
    EXPECT_EQ(badges()[0].tooltip, "2 errors, 0 warnings");

    // A failure of an older revision no longer counts; the model's own findings do.
    ++model.revision;
    run();
    EXPECT_EQ(badges().size(), static_cast<std::size_t>((own.errors > 0) + (own.warnings > 0)));

    // Warnings only: one amber badge, in the dark colour in the dark theme.
    outcome = AnalysisFailed{analysis::analysis_error::Validation{{core::make_finding(
                                 core::DiagnosticCode::FEM103, core::Entity{core::EntityKind::load_case, 1}, "w")}},
                             model.revision};
    use_theme(true);
    run();
    ASSERT_EQ(badges().size(), 1u);
    EXPECT_EQ(badges()[0].fill, rgb(251, 191, 36));
    EXPECT_EQ(badges()[0].text, contrast_text_color(rgb(251, 191, 36)));
    EXPECT_EQ(badges()[0].tooltip, "0 errors, 1 warning");
}

}  // namespace
