// The Diagnostics tab in headless frames: the analysis and validation parts, the severity
// filter, counts that never take a finding twice, the object texts and links with the point
// a click brings into view, the plural summary in another language, and the validation cache
// of one model of one document.

#include <algorithm>
#include <string>
#include <vector>

#include "core/src/model/validate.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/panels/diagnostics_tab.hpp"
#include "gui/tests/drawn_text.hpp"
#include "gui/tests/headless_fixture.hpp"
#include "gui/tests/result_fixtures.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;
using quillbeam::gui::testing::drawn_text;

namespace {

core::Diagnostic finding(core::DiagnosticCode code, std::optional<core::Entity> subject, std::string message) {
    return core::make_finding(code, subject, std::move(message));
}

class Diagnostics : public quillbeam::gui::testing::HeadlessUi {
protected:
    void SetUp() override {
        HeadlessUi::SetUp();
        // The portal frame with an orphan node 5 (a validation warning) and a member load 1 on
        // member 2.
        model = quillbeam::gui::testing::solved_portal().model;
        model.nodes[5] = core::Node{.id = 5, .x = 10.0, .y = 10.0};
        model.member_loads[1] = core::MemberLoad{1, 2, 2, core::CoordinateSystem::local, core::UniformLoad{0.0, -1.0}};
    }
    auto body() {
        return [this] {
            if (const auto c = diagnostics_tab(outcome, model, view, generation)) clicked = c;
        };
    }
    // Two frames: a table measures its columns in the first one it is shown in.
    void tab_frame() {
        frame(body());
        frame(body());
    }
    static std::string text() { return drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts); }
    static bool has_text(std::string_view part) { return text().find(part) != std::string::npos; }
    static std::size_t links() {
        const auto& all = recorded_widgets();
        return static_cast<std::size_t>(
            std::count_if(all.begin(), all.end(), [](const RecordedWidget& w) { return w.kind == WidgetKind::link; }));
    }
    // An analysis that failed in validation with an error about member load 1 and warnings
    // about load case 2, material 1 and node 4 (labelled with blanks only).
    analysis::AnalysisError validation_failure() const {
        return analysis::analysis_error::Validation{{
            finding(core::DiagnosticCode::FEM010, core::Entity{core::EntityKind::member_load, 1}, "bad load"),
            finding(core::DiagnosticCode::FEM103, core::Entity{core::EntityKind::load_case, 2}, "empty case"),
            finding(core::DiagnosticCode::FEM106, core::Entity{core::EntityKind::material, 1}, "odd material"),
            finding(core::DiagnosticCode::FEM107, core::Entity{core::EntityKind::node, 4}, "node note"),
        }};
    }

    core::Model model;
    AnalysisOutcome outcome;
    DiagnosticsView view;
    std::uint64_t generation = 1;
    std::optional<core::Entity> clicked;
};

TEST_F(Diagnostics, ValidationFindingsAreCountedAndFilteredBySeverity) {
    const std::vector<core::Diagnostic> findings = core::validate_model(model);
    const auto warnings = static_cast<std::uint32_t>(std::count_if(
        findings.begin(), findings.end(), [](const core::Diagnostic& d) { return d.severity == core::Severity::Warning; }));
    ASSERT_GE(warnings, 1u);  // the orphan node
    tab_frame();
    EXPECT_TRUE(has_text("Model validation: 0 errors, " + std::to_string(warnings) +
                         (warnings == 1 ? " warning." : " warnings.")))
        << text();
    EXPECT_TRUE(has_text("Code"));
    EXPECT_EQ(widget("errors").text, rgb(185, 28, 28));
    EXPECT_EQ(widget("warnings").text, rgb(180, 83, 9));
    EXPECT_TRUE(has_widget("node 5"));  // the orphan node, as a link
    EXPECT_EQ(widget("node 5").tooltip, "Select and show on the canvas");

    // Both boxes cleared: the summary keeps the full counts, and no table is laid out.
    click("warnings", body());
    click("errors", body());
    EXPECT_FALSE(view.show_errors || view.show_warnings);
    tab_frame();
    EXPECT_TRUE(has_text("Model validation: 0 errors"));
    EXPECT_FALSE(has_text("Code"));
    EXPECT_EQ(diagnostic_counts(outcome, model, view, generation), (DiagnosticCounts{0, warnings}));

    // A model without findings.
    model.nodes.erase(5);
    model.member_loads.clear();
    view = {};
    if (core::validate_model(model).empty()) {
        tab_frame();
        EXPECT_TRUE(has_text("Model validation: 0 errors, 0 warnings."));
        EXPECT_FALSE(has_text("Code"));
    }
}

TEST_F(Diagnostics, AFailureInValidationIsShownOnceAndCountedOnce) {
    outcome = AnalysisFailed{validation_failure(), model.revision};
    tab_frame();
    EXPECT_TRUE(has_text("Analysis failed: model validation failed with 1 error(s)."));
    EXPECT_FALSE(has_text("Model validation:"));  // its findings are the validation's
    EXPECT_EQ(diagnostic_counts(outcome, model, view, generation), (DiagnosticCounts{1, 3}));

    // Objects: links where a point exists, plain text for a load case or a material.
    EXPECT_TRUE(has_widget("member load 1"));
    EXPECT_TRUE(has_widget("node 4"));  // a label of blanks adds nothing
    EXPECT_EQ(links(), 2u);
    EXPECT_TRUE(has_text("load case 2"));
    EXPECT_TRUE(has_text("material 1"));

    // The member load selects its member, at the member's midpoint.
    click("member load 1", body());
    ASSERT_TRUE(clicked);
    EXPECT_EQ(*clicked, (core::Entity{core::EntityKind::member_load, 1}));
    const auto focus = diagnostic_focus_point(model, clicked->kind, clicked->id);
    ASSERT_TRUE(focus);
    EXPECT_EQ(focus->kind, SelectionKind::member);
    EXPECT_EQ(focus->id, 2u);
    EXPECT_EQ(focus->point, (core::Vec2{3.0, 4.0}));

    // After an edit the failure belongs to an older revision: validation alone.
    ++model.revision;
    tab_frame();
    EXPECT_FALSE(has_text("Analysis failed"));
    EXPECT_TRUE(has_text("Model validation:"));
    const ValidationCache& cache = *view.validation_cache;
    EXPECT_EQ(diagnostic_counts(outcome, model, view, generation), (DiagnosticCounts{cache.errors, cache.warnings}));
}

TEST_F(Diagnostics, AnotherFailureAddsItsFindingToThoseOfValidation) {
    outcome = AnalysisFailed{analysis::analysis_error::Subdivision{core::model_error::Degenerate{3}}, model.revision};
    tab_frame();
    EXPECT_TRUE(has_text("Analysis failed: "));
    EXPECT_TRUE(has_text("Model validation:"));
    const ValidationCache& cache = *view.validation_cache;
    EXPECT_EQ(diagnostic_counts(outcome, model, view, generation),
              (DiagnosticCounts{cache.errors + 1, cache.warnings}));
}

TEST_F(Diagnostics, ObjectTextsAndFocusPointsOfEveryKind) {
    model.nodes[1].label = " A ";
    model.nodes[4].label = "   ";
    model.members[2].label = "Beam";
    model.nodal_loads[3] = core::NodalLoad{3, 1, 4, 0.0, -1.0, 0.0};
    struct Row {
        core::EntityKind kind;
        core::Id id;
        const char* text;
        std::optional<core::Vec2> point;
    };
    const Row rows[] = {
        {core::EntityKind::node, 1, "node 1 (A)", core::Vec2{0.0, 0.0}},
        {core::EntityKind::node, 4, "node 4", core::Vec2{6.0, 0.0}},
        {core::EntityKind::support, 1, "support at node 1 (A)", core::Vec2{0.0, 0.0}},
        {core::EntityKind::member, 2, "member 2 (Beam)", core::Vec2{3.0, 4.0}},
        {core::EntityKind::nodal_load, 3, "nodal load 3", core::Vec2{6.0, 0.0}},
        {core::EntityKind::member_load, 1, "member load 1", core::Vec2{3.0, 4.0}},
        {core::EntityKind::node, 9, "node 9", std::nullopt},
        {core::EntityKind::member_load, 8, "member load 8", std::nullopt},
        {core::EntityKind::load_case, 1, "load case 1", std::nullopt},
        {core::EntityKind::section, 1, "section 1", std::nullopt},
        {core::EntityKind::load_combination, 1, "load combination 1", std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(diagnostic_object_text(model, row.kind, row.id), row.text);
        const auto focus = diagnostic_focus_point(model, row.kind, row.id);
        EXPECT_EQ(focus ? std::optional(focus->point) : std::nullopt, row.point) << row.text;
    }
    model.nodes.erase(4);  // the nodal load's node is gone
    EXPECT_FALSE(diagnostic_focus_point(model, core::EntityKind::nodal_load, 3));
}

TEST_F(Diagnostics, TheSummaryTakesTheLanguagesPluralForms) {
    set_language(UiLanguage::russian);
    outcome = std::monostate{};
    model.nodes[6] = core::Node{.id = 6, .x = 11.0, .y = 10.0};  // a second orphan
    const ValidationCache& cache = refresh_validation_cache(view, model, generation);
    ASSERT_EQ(cache.errors, 0u);
    tab_frame();
    const std::string expected = translate_args("diagnostics-validation-summary",
                                                {{"errors", std::int64_t{0}}, {"warnings", std::int64_t{cache.warnings}}});
    EXPECT_TRUE(has_text(expected)) << expected << "\n" << text();
    EXPECT_EQ(translate_args("diagnostics-validation-summary", {{"errors", std::int64_t{2}}, {"warnings", std::int64_t{5}}}),
              "Проверка модели: 2 ошибки, 5 предупреждений.");
    EXPECT_EQ(translate_args("diagnostics-validation-summary", {{"errors", std::int64_t{1}}, {"warnings", std::int64_t{21}}}),
              "Проверка модели: 1 ошибка, 21 предупреждение.");
}

TEST_F(Diagnostics, TheCacheDescribesOneModelOfOneDocument) {
    const ValidationCache& first = refresh_validation_cache(view, model, generation);
    const std::size_t findings = first.diagnostics.size();
    ASSERT_GE(findings, 1u);
    // A model at the same revision of another document has its own findings.
    core::Model other = quillbeam::gui::testing::solved_portal().model;
    other.revision = model.revision;
    EXPECT_EQ(refresh_validation_cache(view, other, generation + 1).diagnostics, core::validate_model(other));
    EXPECT_NE(view.validation_cache->diagnostics.size(), findings);
    // The same model again: nothing is validated anew (the cached list is kept).
    view.validation_cache->diagnostics.push_back(finding(core::DiagnosticCode::FEM104, std::nullopt, "kept"));
    EXPECT_EQ(refresh_validation_cache(view, other, generation + 1).diagnostics.back().message, "kept");
    ++other.revision;
    EXPECT_EQ(refresh_validation_cache(view, other, generation + 1).diagnostics, core::validate_model(other));
}

}  // namespace
