// The fit frames what the canvas draws at the model's edges, not only its nodes: reaction
// arrows and their labels, dimension chains, support symbols, name chips and load labels keep
// their size in pixels, so after Fit every text the canvas paints must lie whole inside it.
// And a model of vast but finite coordinates is framed and drawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/src/run.hpp"
#include "fem/tests/fixtures.hpp"
#include "gui/src/foundation/assets.hpp"
#include "gui/src/state/result_selection.hpp"
#include "gui/src/tools/truss_gen.hpp"
#include "gui/src/viewport/fit_reach.hpp"
#include "gui/src/viewport/frame.hpp"
#include "gui/tests/headless_fixture.hpp"
#include "io/src/project_file.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {

namespace fs = std::filesystem;

core::Project project_from(std::string_view json) {
    auto project = io::parse_project_json(json);
    EXPECT_TRUE(project.has_value());
    return project ? std::move(*project) : core::Project{};
}

core::Project example_project() { return project_from(example_project_json()); }

// The grid frame of the frame benchmark's generator (6 m bays, 3.5 m storeys, fixed bases,
// 20 kN/m on every beam, 10 kN at each floor's left node), as it wrote it.
core::Project grid_project(int bays) {
    const fs::path path =
        fs::path(QUILLBEAM_SOURCE_DIR) / "gui/tests/data" / ("grid_frame_" + std::to_string(bays) + ".json");
    return project_from(gui::testing::read_file(path));
}

// A Pratt truss of the generator's layout, 8 panels over 16 m, 5 kN down at each top node.
core::Project truss_project() {
    fem::fixtures::ModelBuilder b;
    const auto layout = truss_geometry({.span = 16.0, .height = 2.5, .panels = 8});
    EXPECT_TRUE(layout.has_value());
    std::vector<core::Id> nodes;
    for (const auto& [x, y] : layout->points) nodes.push_back(b.node(x, y));
    for (const auto& [point, support] : layout->supports) b.support(nodes[point], support);
    for (const TrussMember& m : layout->members) b.truss(nodes[m.a], nodes[m.b]);
    const core::Id lc = b.load_case();
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (layout->points[i].second > 0.0) b.nodal_load(lc, nodes[i], 0.0, -5e3);
    core::Project project;
    project.model = std::move(b.model);
    return project;
}

enum class FitStage { geometry, results };

struct PaintedText {
    std::string text;
    ImRect box;
};

class CanvasFit : public gui::testing::HeadlessUi {
protected:
    void SetUp() override {
        HeadlessUi::SetUp();
        ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    }

    void load(core::Project given) {
        project = std::move(given);
        project.model.revision = ++revision;
        cases.clear();
        for (const auto& [id, lc] : project.model.load_cases) cases.push_back(id);
        outcome = {};
        if (cases.empty()) return;
        auto results = analysis::run_analysis(project.model, cases, {});
        ASSERT_TRUE(results.has_value());
        outcome = AnalysisSolved{std::move(*results), revision};
    }

    // The first frame of a canvas `size` px large, which fits, in the stage with the default
    // display (the current case's loads; in Results the deformed shape and the reactions).
    std::vector<Shape> draw(ImVec2 size, FitStage stage) {
        ImGui::GetIO().DisplaySize = size;
        state = CanvasState{};
        std::vector<Shape> record;
        CanvasContext context;
        context.units = project.units;
        if (!cases.empty()) context.load_case = &project.model.load_cases.at(cases.front());
        context.record = &record;
        const ResultOverlay overlay =
            stage == FitStage::results && !cases.empty()
                ? result_overlay(outcome, buckling, project, cases.front(), state.result_view, false)
                : ResultOverlay{result_overlay_kind::Nothing{}};
        context.results = &overlay;
        const Selection selection;
        // Two frames: the second fits with the caption the first painted, as Home does.
        for (int i = 0; i < 2; ++i) {
            record.clear();
            state.fit_pending = true;
            frame([&] { (void)draw_canvas(state, project.model, selection, PickMode::select, context); });
        }
        return record;
    }

    static std::vector<PaintedText> texts_of(const std::vector<Shape>& shapes) {
        std::vector<PaintedText> out;
        for (const Shape& shape : shapes) {
            const auto* text = std::get_if<TextShape>(&shape);
            if (!text || text->color.a == 0 || text->text.find_first_not_of(' ') == std::string::npos) continue;
            const auto corners = text_corners(text->origin, text->extent, text->angle);
            ImRect box(corners[0], corners[0]);
            for (const ImVec2 c : corners) box.Add(c);
            out.push_back({text->text, box});
        }
        return out;
    }

    static bool inside(const ImRect& box, ImVec2 size) {
        constexpr float slack = 0.01f;  // px
        return box.Min.x >= -slack && box.Min.y >= -slack && box.Max.x <= size.x + slack && box.Max.y <= size.y + slack;
    }

    core::Project project;
    std::vector<core::Id> cases;
    AnalysisOutcome outcome;
    BucklingOutcome buckling;
    CanvasState state;
    std::uint64_t revision = 0;
};

// The canvases of the program's window at 1280 × 800 and 1024 × 700.
const ImVec2 canvas_sizes[] = {{670.0f, 455.0f}, {414.0f, 355.0f}};
constexpr UiLanguage languages[] = {UiLanguage::english, UiLanguage::german, UiLanguage::russian};

const char* language_name(UiLanguage language) {
    return language == UiLanguage::english ? "EN" : language == UiLanguage::german ? "DE" : "RU";
}

// The text as a number reads in any of the languages: the decimal comma as a point.
std::string with_point(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

}  // namespace

TEST_F(CanvasFit, EveryTextLiesInsideTheCanvasAfterFit) {
    const struct {
        const char* name;
        core::Project (*project)();
    } scenes[] = {{"example", example_project},
                  {"grid 1", [] { return grid_project(1); }},
                  {"grid 3", [] { return grid_project(3); }},
                  {"grid 10", [] { return grid_project(10); }},
                  {"truss", truss_project}};
    for (const auto& scene : scenes) {
        load(scene.project());
        for (const UiLanguage language : languages) {
            set_language(language);
            for (const ImVec2 size : canvas_sizes)
                for (const FitStage stage : {FitStage::geometry, FitStage::results}) {
                    std::string outside;
                    std::size_t count = 0;
                    for (const PaintedText& t : texts_of(draw(size, stage)))
                        if (!inside(t.box, size) && ++count <= 6)
                            outside += "\n  \"" + t.text + "\" from (" + std::to_string(t.box.Min.x) + ", " +
                                       std::to_string(t.box.Min.y) + ") to (" + std::to_string(t.box.Max.x) + ", " +
                                       std::to_string(t.box.Max.y) + ")";
                    EXPECT_EQ(count, 0u) << scene.name << ", " << language_name(language) << ", " << size.x << " × "
                                         << size.y << (stage == FitStage::geometry ? ", Geometry" : ", Results")
                                         << ": texts beyond the canvas:" << outside;
                }
        }
    }
}

// The labels that were cut at the edges: the example's left reaction and its 9 m dimension,
// the small grid's outer reactions, and the one that read "1.09" in Russian on the small canvas.
TEST_F(CanvasFit, TheLabelsAtTheModelsEdgesAreDrawnWhole) {
    const struct {
        const char* scene;
        std::vector<std::string> wanted;
    } rows[] = {{"example", {"7.98 ", "9 ", "31.09 "}}, {"grid 3", {"2.60 ", "15.87 "}}};
    for (const auto& row : rows) {
        load(std::string_view(row.scene) == "example" ? example_project() : grid_project(3));
        for (const UiLanguage language : languages) {
            set_language(language);
            for (const ImVec2 size : canvas_sizes) {
                const auto texts = texts_of(draw(size, FitStage::results));
                for (const std::string& wanted : row.wanted) {
                    const auto found = std::find_if(texts.begin(), texts.end(), [&](const PaintedText& t) {
                        return with_point(t.text).starts_with(wanted);
                    });
                    const std::string where =
                        std::string(row.scene) + ", " + language_name(language) + ", " + std::to_string(size.x);
                    std::string numbers;
                    for (const PaintedText& t : texts)
                        if (std::isdigit(static_cast<unsigned char>(t.text[0]))) numbers += " \"" + t.text + "\"";
                    ASSERT_NE(found, texts.end()) << where << ": no \"" << wanted << "…\" among" << numbers;
                    EXPECT_TRUE(inside(found->box, size))
                        << where << ": \"" << found->text << "\" reaches from " << found->box.Min.x << ", "
                        << found->box.Min.y << " to " << found->box.Max.x << ", " << found->box.Max.y;
                }
            }
        }
    }
}

// A node thousands of light years away: the fit takes the scale below the zoom's lowest
// limit where it must, and every node then lies on the canvas, none counted as undrawn.
TEST_F(CanvasFit, AModelOfVastCoordinatesIsFramedAndDrawn) {
    for (const double far : {1e39, 1e40, 1e300, -1e300}) {
        fem::fixtures::ModelBuilder b;
        const core::Id a = b.node(0.0, 0.0), c = b.node(6.0, 0.0), d = b.node(far, 3.0);
        b.member(a, c);
        b.member(c, d);
        b.fix(a);
        core::Project vast;
        vast.model = std::move(b.model);
        load(std::move(vast));
        const ImVec2 size = canvas_sizes[0];
        const auto texts = texts_of(draw(size, FitStage::geometry));
        const CanvasRect rect{ImVec2(0.0f, 0.0f), size};
        EXPECT_GT(state.view.scale, 0.0) << far;
        for (const auto& [id, node] : project.model.nodes)
            EXPECT_TRUE(rect.contains(model_to_screen(state.view, rect, node.x, node.y))) << far << ": N" << id;
        const bool undrawn = std::any_of(texts.begin(), texts.end(), [](const PaintedText& t) {
            return t.text.find("not drawn") != std::string::npos;
        });
        EXPECT_FALSE(undrawn) << far;
        // Below the zoom's lowest limit, zooming out goes no further and zooming in works.
        const double fitted = state.view.scale;
        EXPECT_LT(fitted, min_canvas_scale) << far;
        zoom_about_point(state.view, 0.8, rect.centre(), rect);
        EXPECT_EQ(state.view.scale, fitted) << far;
        zoom_about_point(state.view, 1.25, rect.centre(), rect);
        EXPECT_NEAR(state.view.scale / fitted, 1.25, 1e-12) << far;
    }
}

// The solve behind the fit: boxes of fixed pixels about model points, the largest scale at
// which all of them lie inside the rectangle less 1 px, centred; none when they cannot.
TEST(FitReaches, SolvesForTheScaleAtWhichFixedPixelReachesFit) {
    const CanvasRect rect{ImVec2(0.0f, 0.0f), ImVec2(402.0f, 302.0f)};
    // Two points 10 m apart, a 100 px label right of the right one: (400 − 100) px for 10 m.
    const ScreenReach label[] = {{{0.0, 0.0}, ImVec2(0.0f, 0.0f), ImVec2(0.0f, 0.0f)},
                                 {{10.0, 0.0}, ImVec2(0.0f, -5.0f), ImVec2(100.0f, 5.0f)}};
    CanvasView view;
    ASSERT_TRUE(fit_reaches(view, label, rect));
    EXPECT_NEAR(view.scale, 30.0, 1e-6);
    EXPECT_NEAR(model_to_screen(view, rect, 0.0, 0.0).x, 1.0f, 1e-3f);
    EXPECT_NEAR(model_to_screen(view, rect, 10.0, 0.0).x + 100.0f, 401.0f, 1e-3f);
    EXPECT_NEAR(model_to_screen(view, rect, 10.0, 0.0).y, 151.0f, 1e-3f);  // the padded box centred
    // A label right of the left point and one left of the right point, 250 px each, 1 m
    // apart: past 100 px per m they no longer stick out at both edges, and at 400 px per m the
    // points come to the edges with each label inside.
    const ScreenReach crossed[] = {{{0.0, 0.0}, ImVec2(0.0f, 0.0f), ImVec2(250.0f, 1.0f)},
                                   {{1.0, 0.0}, ImVec2(-250.0f, 0.0f), ImVec2(0.0f, 1.0f)}};
    ASSERT_TRUE(fit_reaches(view, crossed, rect));
    EXPECT_NEAR(view.scale, 400.0, 1e-6);
    // A chip wider than the rectangle fits at no scale, and the view is left as it was.
    const ScreenReach wide[] = {{{0.0, 0.0}, ImVec2(-250.0f, 0.0f), ImVec2(250.0f, 1.0f)}};
    const CanvasView before = view;
    EXPECT_FALSE(fit_reaches(view, wide, rect));
    EXPECT_EQ(view, before);
}
