#pragma once
// The canvas's result overlays run headless: a model solved by the real analysis (or a result
// written by hand), the overlay chosen by the result view as the central panel chooses it, and
// one canvas frame drawn with every painted shape recorded. The view puts the model origin at
// the screen centre (640, 400) at 100 px per m; grid, labels and dimension lines are off so
// that the record holds the model and its results.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/src/run.hpp"
#include "fem/tests/fixtures.hpp"
#include "gui/tests/canvas_models.hpp"
#include "gui/src/foundation/theme/canvas_palette.hpp"
#include "gui/src/state/result_selection.hpp"
#include "gui/src/viewport/frame.hpp"
#include "gui/src/viewport/result_overlay.hpp"
#include "gui/src/viewport/result_transition.hpp"
#include "gui/tests/headless_fixture.hpp"

namespace quillbeam::gui::testing {

// A 6 m × 4 m portal frame whose case carries 10 kN/m down on the beam (member 2) and 5 kN
// along x at its left top node (node 2).
inline fem::fixtures::ModelBuilder portal_under_beam_load() {
    fem::fixtures::ModelBuilder b = fem::fixtures::portal_frame(6.0, 4.0);
    const core::Id lc = b.load_case();
    b.member_load(lc, 2, core::UniformLoad{0.0, -10e3});
    b.nodal_load(lc, 2, 5e3, 0.0);
    return b;
}

class ResultCanvas : public HeadlessUi {
protected:
    void SetUp() override {
        HeadlessUi::SetUp();
        show_model_only(state, {0.0, 0.0, 100.0});
        context.record = &record;
        state.result_view.show_deformed = false;
        state.result_view.show_reactions = false;
    }

    // Solves every load case of the model and stores the outcome. Each model solved gets the
    // next revision (the first is 1) and is shown at once, as a newly opened project is.
    void solve(fem::fixtures::ModelBuilder builder) {
        project.model = std::move(builder.model);
        project.model.revision = ++solved_revision;
        std::vector<core::Id> cases;
        for (const auto& [id, c] : project.model.load_cases) cases.push_back(id);
        auto results = analysis::run_analysis(project.model, cases, {});
        ASSERT_TRUE(results.has_value());
        outcome = AnalysisSolved{std::move(*results), solved_revision};
        clear_result_transition(state.result_transition);
    }

    const analysis::CaseResult& case_result(core::Id id = 1) const {
        return std::get<AnalysisSolved>(outcome).results.cases.at(id);
    }

    ResultOverlay overlay() const {
        return result_overlay(outcome, buckling, project, std::nullopt, state.result_view, false);
    }

    // One canvas frame with the overlay the result view chooses.
    CanvasInteraction draw() {
        record.clear();
        const ResultOverlay chosen = overlay();
        context.results = &chosen;
        CanvasInteraction out;
        frame([&] { out = draw_canvas(state, project.model, selection, PickMode::select, context); });
        context.results = nullptr;
        return out;
    }

    CanvasPalette palette() const { return canvas_palette({}, false); }

    template <typename S>
    std::vector<S> shapes() const {
        std::vector<S> out;
        for (const Shape& shape : record)
            if (const S* s = std::get_if<S>(&shape)) out.push_back(*s);
        return out;
    }
    // The filled shapes in one of the two diagram fill colours.
    std::vector<FilledShape> diagram_fills() const {
        std::vector<FilledShape> out;
        for (const FilledShape& fill : shapes<FilledShape>())
            if (fill.color == fill_colour(true) || fill.color == fill_colour(false)) out.push_back(fill);
        return out;
    }
    Color fill_colour(bool positive) const {
        const Color c = positive ? palette().diagram_positive : palette().diagram_negative;
        const auto part = [](std::uint8_t v) { return static_cast<std::uint8_t>(std::lround(v * 0.35)); };
        return {part(c.r), part(c.g), part(c.b), part(c.a)};
    }
    bool drew_text(std::string_view text) const {
        const auto texts = shapes<TextShape>();
        return std::ranges::any_of(texts, [&](const TextShape& t) { return t.text == text; });
    }
    // The last part of the caption chip (the result caption when there is one).
    std::string caption_tail() const {
        for (const TextShape& t : shapes<TextShape>()) {
            if (t.origin.x != 10.0f || t.origin.y != 8.0f) continue;
            const std::size_t at = t.text.rfind("  \u00b7  ");
            return at == std::string::npos ? t.text : t.text.substr(at + std::string("  \u00b7  ").size());
        }
        return {};
    }

    CanvasState state;
    core::Project project;
    AnalysisOutcome outcome;
    BucklingOutcome buckling;
    Selection selection;
    CanvasContext context;
    std::vector<Shape> record;
    std::uint64_t solved_revision = 0;
};

}  // namespace quillbeam::gui::testing
