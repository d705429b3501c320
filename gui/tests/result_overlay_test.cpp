// The static result overlays of the canvas: diagrams, deformed shape, reactions, captions and
// the blend of a new result, checked on recorded shapes against closed forms.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <span>

#include "gui/src/viewport/result_measures.hpp"
#include "gui/src/viewport/result_transition.hpp"
#include "gui/tests/canvas_models.hpp"
#include "gui/tests/result_fixtures.hpp"
#include "gui/tests/result_overlay_fixture.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {

class ResultOverlays : public gui::testing::ResultCanvas {};

// A cantilever of 4 m fixed at node 1 (0, 0), 10 kN down at its tip.
fem::fixtures::ModelBuilder cantilever_with_tip_load() {
    fem::fixtures::ModelBuilder b = fem::fixtures::cantilever(4.0);
    const core::Id lc = b.load_case();
    b.nodal_load(lc, 2, 0.0, -10e3);
    return b;
}

fem::fixtures::ModelBuilder simply_supported_with(core::MemberLoadKind load) {
    fem::fixtures::ModelBuilder b = fem::fixtures::simply_supported(4.0);
    const core::Id lc = b.load_case();
    b.member_load(lc, 1, std::move(load));
    return b;
}

float screen_x(double x) { return static_cast<float>(640.0 + 100.0 * x); }

// A continuous beam of 400 members of 0.5 m along x from (0, 0) under 10 kN/m, pinned at its
// start and on rollers at every tenth node; its members' ids into `members`.
fem::fixtures::ModelBuilder continuous_beam_of_short_members(std::vector<core::Id>& members) {
    fem::fixtures::ModelBuilder b;
    const core::Id lc = b.load_case();
    core::Id previous = b.node(0.0, 0.0);
    b.pin(previous);
    for (int i = 1; i <= 400; ++i) {
        const core::Id next = b.node(0.5 * i, 0.0);
        members.push_back(b.member(previous, next));
        b.member_load(lc, members.back(), core::UniformLoad{0.0, -10e3});
        if (i % 10 == 0) b.roller(next);
        previous = next;
    }
    return b;
}

}  // namespace

TEST_F(ResultOverlays, ACantileverMomentDiagramIsOneSignWithItsLabelAtTheSupport) {
    solve(cantilever_with_tip_load());
    state.result_view.diagram = DiagramKind::m;
    draw();

    const auto fills = diagram_fills();
    ASSERT_EQ(fills.size(), 32u);  // 32 intervals, no zero crossing
    for (const FilledShape& fill : fills) {
        EXPECT_EQ(fill.points.size(), 4u);
        EXPECT_EQ(fill.color, fills.front().color);
    }
    // M(0) = −40 kN·m, hogging: drawn 50 px above the member, on its tension side.
    EXPECT_NEAR(fills.front().points[0].x, 640.0f, 1e-3f);
    EXPECT_NEAR(fills.front().points[1].y, 350.0f, 1e-3f);
    EXPECT_EQ(fills.front().color, fill_colour(false));

    EXPECT_TRUE(drew_text("-40.00 kN\u00b7m"));
    const auto texts = shapes<TextShape>();
    const auto label = std::ranges::find_if(texts, [](const TextShape& t) { return t.text == "-40.00 kN\u00b7m"; });
    ASSERT_NE(label, texts.end());
    EXPECT_NEAR(label->origin.y + label->extent.y / 2.0f, 341.0f, 0.01f);  // 9 px beyond the ordinate
    EXPECT_FALSE(drew_text("0.00 kN\u00b7m"));  // nothing at the free end
    EXPECT_EQ(caption_tail(), "Results: load case 1, M diagram");
}

TEST_F(ResultOverlays, ShearOfASimplySupportedBeamChangesColourAtItsZeroCrossing) {
    struct Row {
        const char* load;
        core::MemberLoadKind kind;
        double zero;  // m, where V = 0
        bool split;   // the crossing lies between two samples
    };
    const Row rows[] = {
        {"uniform", core::UniformLoad{0.0, -10e3}, 2.0, false},
        {"triangular", core::LinearlyVaryingLoad{0.0, 4.0, 0.0, 0.0, 0.0, -10e3}, 4.0 / std::sqrt(3.0), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.load);
        solve(simply_supported_with(row.kind));
        state.result_view.diagram = DiagramKind::v;
        draw();
        const float zero = screen_x(row.zero);
        std::size_t triangles = 0;
        for (const FilledShape& fill : diagram_fills()) {
            float left = 1e9f, right = -1e9f;
            for (const ImVec2& p : fill.points) {
                left = std::min(left, p.x);
                right = std::max(right, p.x);
            }
            if (right <= zero + 1e-3f) {
                EXPECT_EQ(fill.color, fill_colour(true));  // V > 0 left of it
            }
            if (left >= zero - 1e-3f) {
                EXPECT_EQ(fill.color, fill_colour(false));  // V < 0 right of it
            }
            if (fill.points.size() == 3) {
                ++triangles;
                // Between samples 0.125 m apart the crossing is interpolated linearly: within
                // 0.1 px of the root of the quadratic V here.
                EXPECT_TRUE(std::ranges::any_of(fill.points, [&](ImVec2 p) {
                    return std::abs(p.x - zero) < 0.25f && std::abs(p.y - 400.0f) < 1e-3f;
                }));
            }
        }
        if (row.split) {
            EXPECT_EQ(triangles, 2u);
        }
        EXPECT_EQ(caption_tail(), "Results: load case 1, V diagram");
    }
}

// A member shorter than 3 px on screen is drawn through its end samples and its extremes
// only, and reaches as far as its whole diagram does.
TEST_F(ResultOverlays, AMemberOfAFewPixelsIsDrawnThroughItsEndsAndExtremes) {
    solve(simply_supported_with(core::UniformLoad{0.0, -10e3}));
    state.result_view.diagram = DiagramKind::m;
    const auto reach = [&] {
        float most = 0.0f;
        for (const FilledShape& fill : diagram_fills())
            for (const ImVec2& p : fill.points) most = std::max(most, std::abs(p.y - 400.0f));
        return most;
    };
    draw();
    ASSERT_GT(diagram_fills().size(), 30u);
    const float whole = reach();
    EXPECT_GT(whole, 10.0f);
    state.view = {2.0, 0.0, 0.5};  // 4 m at 0.5 px/m: 2 px
    draw();
    // Between its ends and extremes (the peak at mid-span, the least value beside an end): at
    // most three intervals, one of them split where the sign changes.
    EXPECT_LE(diagram_fills().size(), 4u);
    EXPECT_NEAR(reach(), whole, 1e-3f);
    state.view = {2.0, 0.0, 0.75};  // 3 px: drawn whole (samples under 1 px apart on screen and
    draw();                         // in height merge, as before)
    EXPECT_GT(diagram_fills().size(), 2u);
}

TEST_F(ResultOverlays, AxialForceOfTransverselyLoadedBeamIsReportedAsZero) {
    solve(simply_supported_with(core::UniformLoad{0.0, -10e3}));
    state.result_view.diagram = DiagramKind::n;
    draw();
    EXPECT_TRUE(diagram_fills().empty());
    EXPECT_EQ(caption_tail(), "Results: load case 1, N \u2248 0 everywhere");
}

TEST_F(ResultOverlays, TheDeformedShapeUsesTheAutomaticOneTwoFiveScale) {
    solve(cantilever_with_tip_load());
    state.result_view.show_deformed = true;
    // Tip deflection PL³/3EI ≈ 0.95 mm (a little more with shear): 0.08 × 4 m / 0.95 mm ≈ 336,
    // so the step of the 1-2-5 series below it is 200.
    ASSERT_EQ(auto_deformation_scale(case_result()), 200.0);
    draw();
    EXPECT_EQ(caption_tail(), "Results: load case 1, deformation scale \u00d7200");
    const double tip = *case_result().displacements.at(2).uy;
    const auto paths = shapes<PathShape>();
    const auto deformed = std::ranges::find_if(paths, [&](const PathShape& p) { return p.color == palette().deformed; });
    ASSERT_NE(deformed, paths.end());
    EXPECT_EQ(deformed->width, 2.0f);
    EXPECT_NEAR(deformed->points.front().y, 400.0f, 1e-3f);
    EXPECT_NEAR(deformed->points.back().y, 400.0 - 200.0 * 100.0 * tip, 1e-3);
    EXPECT_NEAR(deformed->points.back().x, screen_x(4.0), 1e-3f);
    const auto dots = shapes<CircleShape>();
    EXPECT_EQ(std::ranges::count_if(dots, [&](const CircleShape& c) {
                  return c.color == palette().deformed && c.radius == 2.5f && c.width == 0.0f;
              }),
              2);

    state.result_view.deformation = ManualDeformation{12.7};
    draw();
    EXPECT_EQ(caption_tail(), "Results: load case 1, deformation scale \u00d713");
}

TEST_F(ResultOverlays, NothingMovingHidesTheDeformedShapeAndSaysSo) {
    fem::fixtures::ModelBuilder b = fem::fixtures::cantilever(4.0);
    b.load_case();
    solve(std::move(b));
    state.result_view.show_deformed = true;
    EXPECT_FALSE(auto_deformation_scale(case_result()));
    draw();
    EXPECT_EQ(caption_tail(), "Results: load case 1, no displacement to show");
    const auto paths = shapes<PathShape>();
    EXPECT_TRUE(std::ranges::none_of(paths, [&](const PathShape& p) { return p.color == palette().deformed; }));
}

TEST(ScaleFactorText, FollowsTheCaptionRules) {
    const std::pair<double, const char*> rows[] = {
        {0.0004, "0.0004"}, {0.000123456, "0.000123"}, {12.7, "13"}, {2.500, "2.5"},
        {0.5, "0.5"},       {2.0, "2"},                {0.0, "0"},   {200.0, "200"},
    };
    for (const auto& [x, text] : rows) EXPECT_EQ(format_scale_factor(x), text) << x;
}

namespace {

// Results of one source at two revisions, written by hand: M along a 4 m member from m0 to 0.
analysis::CaseResult moment_result(analysis::CaseRef source, std::uint64_t revision, double m0) {
    analysis::CaseResult r;
    r.source = source;
    r.revision = revision;
    r.diagrams[1] = gui::testing::force_lines(4.0, {0.0, 0.0}, {0.0, 0.0}, {m0, 0.0});
    r.deflections[1] = gui::testing::straight_deflection(0.0, 4.0, 0.0, 0.0);
    return r;
}

}  // namespace

TEST(ResultTransitionClock, BlendsOnlyANewRevisionOfTheSameSource) {
    const analysis::CaseRef case1 = analysis::load_case_ref(1);
    const analysis::CaseResult first = moment_result(case1, 1, -40e3);
    const analysis::CaseResult second = moment_result(case1, 2, -80e3);
    ResultTransition transition;

    EXPECT_EQ(advance_result_transition(transition, first, 5.0).previous, nullptr);  // nothing before
    EXPECT_EQ(advance_result_transition(transition, first, 6.0).previous, nullptr);  // same revision

    struct Step {
        double now;
        bool blending;
        double t;
    };
    const Step steps[] = {{10.0, true, 0.0}, {10.06, true, 1.0 - 0.125}, {10.1, true, 1.0 - std::pow(1.0 / 6.0, 3)},
                          {10.125, false, 1.0}};
    for (const Step& step : steps) {
        const TransitionStep got = advance_result_transition(transition, second, step.now);
        EXPECT_EQ(got.previous != nullptr, step.blending) << step.now;
        EXPECT_NEAR(got.t, step.t, 1e-9) << step.now;
        if (got.previous) {
            EXPECT_EQ(got.previous->result.revision, 1u);
        }
    }
    EXPECT_FALSE(transition.previous);

    // Another source jumps at once, even in the middle of a transition.
    advance_result_transition(transition, moment_result(case1, 3, -20e3), 20.0);
    EXPECT_EQ(advance_result_transition(transition, moment_result(analysis::load_case_ref(2), 3, -20e3), 20.05)
                  .previous,
              nullptr);
    EXPECT_FALSE(transition.previous);
}

TEST_F(ResultOverlays, ANewRevisionSlidesInWithAnEaseOut) {
    gui::testing::add_node(project.model, 1, 0.0, 0.0);
    gui::testing::add_node(project.model, 2, 4.0, 0.0);
    gui::testing::add_member(project.model, 1, 1, 2);
    const analysis::CaseRef case1 = analysis::load_case_ref(1);
    const analysis::CaseResult before = moment_result(case1, 1, -40e3);
    const analysis::CaseResult after = moment_result(case1, 2, -80e3);
    ResultView view;
    view.diagram = DiagramKind::m;
    view.show_deformed = view.show_reactions = false;
    const core::DisplayUnits units;
    ResultOverlayBuffers buffers;

    // The ordinate at the support after drawing `result` at `now`, and whether it animates.
    const auto support_ordinate = [&](const analysis::CaseResult& result, double now, bool& animating) {
        record.clear();
        float ordinate = 0.0f;
        frame([&] {
            ResultDrawContext context{{ImGui::GetWindowDrawList(), &record}, &project.model, state.view,
                                      {ImVec2(0, 0), ImVec2(1280, 800)}, palette(), units, {}, &buffers};
            const ResultOverlay overlay = result_overlay_kind::Static{view, &result, &units};
            animating = draw_result_overlay(context, overlay, state.result_transition, now).animating;
        });
        const auto fills = diagram_fills();
        if (!fills.empty()) ordinate = 400.0f - fills.front().points[1].y;
        return ordinate;
    };
    bool animating = true;
    EXPECT_NEAR(support_ordinate(before, 1.0, animating), 50.0f, 1e-3f);
    EXPECT_FALSE(animating);
    EXPECT_NEAR(support_ordinate(after, 2.0, animating), 50.0f, 1e-3f);  // t = 0: the old picture
    EXPECT_TRUE(animating);
    // At d = 0.5, t = 0.875: value −40 + (−80 + 40)·t kN·m = −75 kN·m drawn at the scale
    // 50/40 + (50/80 − 50/40)·t px per kN·m.
    const double t = 0.875;
    const double scale = 50.0 / 40e3 + (50.0 / 80e3 - 50.0 / 40e3) * t;
    EXPECT_NEAR(support_ordinate(after, 2.06, animating), 75e3 * scale, 1e-3);
    EXPECT_TRUE(animating);
    EXPECT_NEAR(support_ordinate(after, 2.2, animating), 50.0f, 1e-3f);
    EXPECT_FALSE(animating);
}

TEST_F(ResultOverlays, ReactionsOfATurnedSupportFollowItsAxes) {
    fem::fixtures::ModelBuilder b = simply_supported_with(core::UniformLoad{0.0, -10e3});
    const double angle = std::numbers::pi / 6.0;
    b.support(1, {true, true, false, {}, angle});
    solve(std::move(b));
    state.result_view.show_reactions = true;
    draw();

    const analysis::NodalValues& r = case_result().reactions.at(1);
    const double rx = r.ux.value_or(0.0), ry = r.uy.value_or(0.0);
    const double c = std::cos(angle), s = std::sin(angle);
    const double along = rx * c + ry * s, across = ry * c - rx * s;
    // Each arrow's shaft lies along its axis, its tip 22 px and its tail 64 px from the node.
    std::size_t along_arrows = 0, across_arrows = 0;
    for (const LineShape& line : shapes<LineShape>()) {
        if (line.color != palette().reactions) continue;
        const ImVec2 d = line.to - line.from;
        const float length = std::hypot(d.x, d.y);
        const ImVec2 u = d / length;
        const float tip = std::hypot(line.to.x - 640.0f, line.to.y - 400.0f);
        if (std::abs(tip - 22.0f) > 1e-3f || std::abs(length - 42.0f) > 1e-3f) continue;
        const auto parallel = [&](double mx, double my, double value) {
            const double ux = value * mx, uy = -value * my, n = std::hypot(ux, uy);
            return std::abs(u.x - ux / n) < 1e-5 && std::abs(u.y - uy / n) < 1e-5;
        };
        along_arrows += parallel(c, s, along);
        across_arrows += parallel(-s, c, across);
    }
    EXPECT_EQ(along_arrows, 1u);
    EXPECT_EQ(across_arrows, 1u);
    EXPECT_TRUE(drew_text(core::format_quantity(std::abs(along), core::ForceUnit::kn, 2)));
    EXPECT_TRUE(drew_text(core::format_quantity(std::abs(across), core::ForceUnit::kn, 2)));
}

TEST_F(ResultOverlays, AReactionArrowMovesOffTheMemberItWouldCover) {
    // The pin's horizontal reaction pushes towards −x; drawn pointing at the node it would lie
    // on the member, so it is drawn on the other side, pointing away.
    fem::fixtures::ModelBuilder b = fem::fixtures::simply_supported(4.0);
    const core::Id lc = b.load_case();
    b.nodal_load(lc, 2, 10e3, -10e3);
    solve(std::move(b));
    state.result_view.show_reactions = true;
    draw();
    const auto lines = shapes<LineShape>();
    const auto reaction = [&](ImVec2 from, ImVec2 to) {
        return std::ranges::any_of(lines, [&](const LineShape& l) {
            return l.color == palette().reactions && std::abs(l.from.x - from.x) < 1e-3f &&
                   std::abs(l.from.y - from.y) < 1e-3f && std::abs(l.to.x - to.x) < 1e-3f &&
                   std::abs(l.to.y - to.y) < 1e-3f;
        });
    };
    EXPECT_TRUE(reaction({622.0f, 400.0f}, {580.0f, 400.0f}));  // Rx = −10 kN, moved aside
    EXPECT_TRUE(reaction({1040.0f, 464.0f}, {1040.0f, 422.0f}));  // the roller's Ry > 0, from below
    const auto texts = shapes<TextShape>();
    const auto label = std::ranges::find_if(texts, [](const TextShape& t) { return t.text == "10.00 kN"; });
    ASSERT_NE(label, texts.end());
    EXPECT_NEAR(label->origin.x + label->extent.x, 577.0f, 0.01f);  // 3 px beyond the far end, to its left
}

TEST_F(ResultOverlays, ARowOfReactionsCloserThanAShaftCostsItsLengthNotItsCount) {
    // Fixed posts side by side, each pushed alike at its top: Rx = 5 kN, Ry = 10 kN and a
    // moment at every support, the supports `step` m apart (100 px/m).
    const auto painted = [&](int posts, double step) {
        fem::fixtures::ModelBuilder b;
        const core::Id lc = b.load_case();
        for (int i = 0; i < posts; ++i) {
            const core::Id foot = b.node(step * i, 0.0), top = b.node(step * i, 0.5);
            b.fix(foot);
            b.member(foot, top);
            b.nodal_load(lc, top, -5e3, -10e3);
        }
        solve(std::move(b));
        state.result_view.show_reactions = true;
        draw();
        std::vector<Shape> reactions;
        for (const Shape& shape : record)
            std::visit([&](const auto& s) {
                if constexpr (requires { s.color; })
                    if (s.color == palette().reactions) reactions.push_back(shape);
            }, shape);
        return reactions;
    };
    const struct {
        const char* name;
        double step;  // m
        bool packed;
    } cases[] = {{"1.6 px apart", 0.016, true}, {"5 px apart", 0.05, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto few = painted(12, c.step), many = painted(24, c.step);
        const auto marks = [](const std::vector<Shape>& shapes) {
            return static_cast<std::size_t>(
                std::ranges::count_if(shapes, [](const Shape& s) { return !std::holds_alternative<TextShape>(s); }));
        };
        const auto texts_of = [](const std::vector<Shape>& shapes) {
            return static_cast<std::size_t>(
                std::ranges::count_if(shapes, [](const Shape& s) { return std::holds_alternative<TextShape>(s); }));
        };
        // The supports' equal labels, too close for each to have room, stand in one label for
        // each row of them.
        EXPECT_EQ(texts_of(few), 3u);
        EXPECT_EQ(texts_of(many), 3u);
        if (!c.packed) {
            // Two arrows (a shaft and a head each) and a moment (an arc, its head's shaft and
            // head) a support.
            EXPECT_EQ(marks(many), 2 * marks(few));
            EXPECT_EQ(marks(few), 12u * 7u);
            continue;
        }
        EXPECT_EQ(many.size(), few.size());
        // The vertical arrows as one shaft as wide as the row; the last support's labels.
        const float first = 640.0f, last = 640.0f + 23 * 1.6f;
        std::vector<LineShape> shafts;
        std::vector<TextShape> texts;
        std::vector<FilledShape> fills;
        for (const Shape& shape : many) {
            if (const auto* l = std::get_if<LineShape>(&shape)) shafts.push_back(*l);
            if (const auto* t = std::get_if<TextShape>(&shape)) texts.push_back(*t);
            if (const auto* f = std::get_if<FilledShape>(&shape)) fills.push_back(*f);
        }
        EXPECT_TRUE(std::ranges::any_of(shafts, [&](const LineShape& l) {
            return std::abs(l.width - (1.5f + (last - first))) < 1e-3f &&
                   std::abs(l.from.x - (first + last) / 2.0f) < 1e-3f;
        }));
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(texts[1].text, "10.00 kN");
        EXPECT_NEAR(texts[1].origin.x + texts[1].extent.x / 2.0f, last, 1e-3f);  // below the last arrow
        // The moment symbols' sweep: its top, the arcs' stroke 18.75 px above the supports,
        // runs from the first one to the last.
        float top = 1e9f, left = 1e9f, right = -1e9f;
        for (const FilledShape& fill : fills)
            for (const ImVec2 p : fill.points) top = std::min(top, p.y);
        for (const FilledShape& fill : fills)
            for (const ImVec2 p : fill.points)
                if (p.y < top + 0.5f) {
                    left = std::min(left, p.x);
                    right = std::max(right, p.x);
                }
        EXPECT_NEAR(top, 400.0f - 18.75f, 0.05f);
        EXPECT_NEAR(left, first, 4.0f);
        EXPECT_NEAR(right, last, 4.0f);
    }
}

TEST_F(ResultOverlays, StaleFailedAndMissingResultsAreNamedAndNotDrawn) {
    solve(cantilever_with_tip_load());
    state.result_view.diagram = DiagramKind::m;
    draw();
    ASSERT_FALSE(diagram_fills().empty());
    ASSERT_TRUE(state.result_transition.current);
    const AnalysisOutcome solved = outcome;

    struct Row {
        const char* name;
        std::function<void()> arrange;
        const char* caption;
    };
    const Row rows[] = {
        {"stale", [&] { project.model.revision = 2; },
         "Results are out of date: run the analysis again (F5)."},
        {"failed", [&] { outcome = AnalysisFailed{analysis::AnalysisError{}, 1}; },
         "Analysis failed: no results (see Diagnostics)."},
        {"missing case",
         [&] {
             project.model.load_cases[3] = core::LoadCase{.id = 3, .name = "Live"};
             project.model.load_cases.erase(1);
         },
         "No results for load case 3 (inactive when analysed?)."},
        {"missing combination",
         [&] {
             project.model.load_combinations[2] = core::LoadCombination{.id = 2, .name = "ULS"};
             state.result_view.source = CombinationSource{2};
         },
         "No results for load combination 2."},
        {"stale buckling",
         [&] {
             project.model.revision = 2;
             buckling = BucklingSolved{analysis::BucklingResult{}, 1};
             state.result_view.buckling_mode = 0;
         },
         "Buckling modes are out of date: the model changed. Run elastic buckling again."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const core::Model model = project.model;
        const ResultView view = state.result_view;
        row.arrange();
        draw();
        EXPECT_EQ(caption_tail(), row.caption);
        EXPECT_TRUE(diagram_fills().empty());
        EXPECT_FALSE(state.result_transition.current);
        project.model = model;
        state.result_view = view;
        outcome = solved;
        buckling = std::monostate{};
    }
}

TEST_F(ResultOverlays, FlatFillsPastSixteenBitIndicesStartANewVertexOffset) {
    ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;  // as the OpenGL 3 renderer sets it
    const ImDrawList* list = nullptr;
    frame([&] {
        const Painter painter{ImGui::GetWindowDrawList(), nullptr};
        for (int i = 0; i < 20000; ++i) {  // 80,000 vertices
            const float x = static_cast<float>(i % 1000), y = static_cast<float>(i / 1000);
            const ImVec2 quad[] = {{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}};
            painter.fill_flat(quad, fill_colour(true));
        }
        list = ImGui::GetWindowDrawList();
    });
    ASSERT_GT(list->VtxBuffer.Size, 80000);
    EXPECT_TRUE(std::ranges::any_of(list->CmdBuffer, [](const ImDrawCmd& c) { return c.VtxOffset > 0; }));
}

namespace {

// The triangles of a draw list, in order, each with the colour of its first vertex.
struct DrawnTriangle {
    ImVec2 a, b, c;
    ImU32 col;
    friend bool operator==(const DrawnTriangle& l, const DrawnTriangle& r) {
        return l.a.x == r.a.x && l.a.y == r.a.y && l.b.x == r.b.x && l.b.y == r.b.y && l.c.x == r.c.x &&
               l.c.y == r.c.y && l.col == r.col;
    }
};

std::vector<DrawnTriangle> drawn_triangles(const ImDrawList& list) {
    std::vector<DrawnTriangle> out;
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
        for (unsigned i = 0; i + 2 < cmd.ElemCount + 0u; i += 3) {
            const auto at = [&](unsigned k) -> const ImDrawVert& {
                return list.VtxBuffer[static_cast<int>(cmd.VtxOffset + list.IdxBuffer[cmd.IdxOffset + i + k])];
            };
            out.push_back({at(0).pos, at(1).pos, at(2).pos, at(0).col});
        }
    }
    return out;
}

// The fan of triangles each recorded fill in `colours` is drawn as.
std::vector<DrawnTriangle> fill_fans(std::span<const Shape> record, std::span<const Color> colours) {
    std::vector<DrawnTriangle> out;
    for (const Shape& shape : record) {
        const auto* fill = std::get_if<FilledShape>(&shape);
        if (!fill || std::ranges::find(colours, fill->color) == colours.end()) continue;
        for (std::size_t i = 1; i + 1 < fill->points.size(); ++i)
            out.push_back({fill->points[0], fill->points[i], fill->points[i + 1], painted(fill->color)});
    }
    return out;
}

// A list of its own, as the renderer's: 16-bit indices with vertex offsets allowed.
struct OwnList {
    ImDrawList list{ImGui::GetDrawListSharedData()};
    OwnList() {
        list._ResetForNewFrame();
        list.Flags |= ImDrawListFlags_AllowVtxOffset;
        list.PushClipRect(ImVec2(0.0f, 0.0f), ImVec2(1280.0f, 800.0f));
        list.PushTextureID(ImGui::GetIO().Fonts->TexID);
    }
};

}  // namespace

TEST_F(ResultOverlays, ARunOfFlatFillsWritesEachFanAcrossSixteenBitVertexOffsets) {
    ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    const Color colours[] = {fill_colour(true), fill_colour(false)};
    frame([&] {
        OwnList own;
        const Painter painter{&own.list, &record};
        {
            // 30,000 quads and triangles, 105,000 vertices, more than a reservation holds.
            FlatFills fills(painter, 1000);
            for (int i = 0; i < 30000; ++i) {
                const float x = static_cast<float>(i % 1000), y = static_cast<float>(i / 1000);
                const ImVec2 quad[] = {{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}};
                fills.fill(std::span(quad).first(i % 3 == 0 ? 3 : 4), colours[i % 2]);
            }
        }
        painter.line(ImVec2(0, 0), ImVec2(10, 10), 1.0f, palette().diagram_line);  // after the run
        EXPECT_EQ(own.list.VtxBuffer.Size, 10000 * 3 + 20000 * 4 + 4);
        EXPECT_TRUE(std::ranges::any_of(own.list.CmdBuffer, [](const ImDrawCmd& c) { return c.VtxOffset > 0; }));
        std::vector<DrawnTriangle> triangles = drawn_triangles(own.list);
        ASSERT_EQ(triangles.size(), 10000u + 20000u * 2 + 2);
        triangles.resize(triangles.size() - 2);  // the line's
        EXPECT_TRUE(triangles == fill_fans(record, colours));
    });
}

TEST_F(ResultOverlays, DiagramFillsAreDrawnAsRecordedAndRecordingChangesNothing) {
    // A small frame under gravity and sway loads: moments of both signs, zero crossings.
    fem::fixtures::GridFrame grid = fem::fixtures::grid_frame(3, 2);
    solve(std::move(grid.builder));
    ResultCopy copy = copy_result(case_result());
    const Color colours[] = {fill_colour(true), fill_colour(false)};
    // Fitted, and 40 times smaller, where members of about 6 and 10 px are drawn along their runs.
    for (const auto& [kind, shrink] : {std::pair{DiagramKind::m, 1.0}, std::pair{DiagramKind::v, 1.0},
                                      std::pair{DiagramKind::m, 40.0}, std::pair{DiagramKind::v, 40.0}}) {
        SCOPED_TRACE(static_cast<int>(kind));
        SCOPED_TRACE(shrink);
        record.clear();
        frame([&] {
            CanvasView view;
            const CanvasRect rect{ImVec2(0, 0), ImVec2(1280, 800)};
            fit_rect(view, *core::finite_node_bounds(project.model), rect, fit_margin(rect));
            view.scale /= shrink;
            ResultOverlayBuffers buffers;
            const auto draw = [&](ImDrawList& list, std::vector<Shape>* into) {
                ResultDrawContext context{{&list, into}, &project.model, view, rect, palette(), {}, copy.refs, &buffers};
                EXPECT_TRUE(draw_result_diagrams(context, copy, kind, 1.0f, nullptr, 1.0));
            };
            OwnList recorded, plain;
            draw(recorded.list, &record);
            draw(plain.list, nullptr);
            const std::vector<DrawnTriangle> fans = fill_fans(record, colours);
            ASSERT_GT(fans.size(), shrink > 1.0 ? 20u : 40u);
            std::vector<DrawnTriangle> fills;
            for (const DrawnTriangle& t : drawn_triangles(recorded.list))
                if (t.col == painted(colours[0]) || t.col == painted(colours[1])) fills.push_back(t);
            EXPECT_TRUE(fills == fans);
            if (shrink > 1.0) {
                // Along a run the quadrilaterals of one colour share their vertices.
                std::size_t points = 0;
                int vertices = 0;
                for (const Shape& shape : record)
                    if (const auto* fill = std::get_if<FilledShape>(&shape)) points += fill->points.size();
                for (const ImDrawVert& v : recorded.list.VtxBuffer)
                    vertices += v.col == painted(colours[0]) || v.col == painted(colours[1]);
                EXPECT_LT(static_cast<std::size_t>(vertices), points * 3 / 4);
            }
            ASSERT_EQ(recorded.list.VtxBuffer.Size, plain.list.VtxBuffer.Size);
            ASSERT_EQ(recorded.list.IdxBuffer.Size, plain.list.IdxBuffer.Size);
            EXPECT_EQ(std::memcmp(recorded.list.VtxBuffer.Data, plain.list.VtxBuffer.Data,
                                  sizeof(ImDrawVert) * static_cast<std::size_t>(plain.list.VtxBuffer.Size)),
                      0);
            EXPECT_EQ(std::memcmp(recorded.list.IdxBuffer.Data, plain.list.IdxBuffer.Data,
                                  sizeof(ImDrawIdx) * static_cast<std::size_t>(plain.list.IdxBuffer.Size)),
                      0);
        });
        const auto fills = diagram_fills();
        for (const Color colour : colours)
            EXPECT_TRUE(std::ranges::any_of(fills, [&](const FilledShape& f) { return f.color == colour; }));
    }
}

// A continuous beam of 400 members of 0.5 m under 10 kN/m, on supports at every tenth node,
// drawn at 4 px/m: members of 2 px in one row. Its diagram is one outline and one fill strip
// that cost by the row's 800 px, not by its 13,200 samples; the outline still reaches the
// largest ordinate, and the fills cover the pixels the diagram's values give.
TEST_F(ResultOverlays, ARowOfShortMembersIsOneDiagramReducedToItsPixelColumns) {
    std::vector<core::Id> members;
    solve(continuous_beam_of_short_members(members));
    state.result_view.diagram = DiagramKind::m;
    state.view = {100.0, 0.0, 4.0};  // x = 0 at 240 px, 200 m at 1040 px
    draw();

    std::vector<PathShape> outlines;
    for (const PathShape& path : shapes<PathShape>())
        if (path.color == palette().diagram_line) outlines.push_back(path);
    ASSERT_EQ(outlines.size(), 1u);
    const std::vector<ImVec2>& outline = outlines.front().points;
    EXPECT_LE(outline.size(), 2u * 800u + 2u);
    float reach = 0.0f;
    for (const ImVec2 p : outline) reach = std::max(reach, std::abs(p.y - 400.0f));
    EXPECT_NEAR(reach, 50.0f, 1e-3f);  // the largest |M| at 50 px
    const std::vector<FilledShape> fills = diagram_fills();
    EXPECT_LE(fills.size(), 2u * 800u);

    // M at each pixel column's centre, drawn 50·M/|M|max px below the axis (tension side).
    const analysis::CaseResult& result = case_result();
    const double peak = copy_result(result).peaks[static_cast<std::size_t>(DiagramKind::m)];
    const auto inside = [](const FilledShape& fill, ImVec2 p) {
        int sign = 0;
        for (std::size_t i = 0; i < fill.points.size(); ++i) {
            const ImVec2 a = fill.points[i], b = fill.points[(i + 1) % fill.points.size()];
            const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
            if (cross == 0.0f) continue;
            const int s = cross > 0.0f ? 1 : -1;
            if (sign != 0 && s != sign) return false;
            sign = s;
        }
        return sign != 0;
    };
    int differ = 0;
    for (int column = 240; column < 1040; ++column) {
        const double x = (column + 0.5 - 240.0) / 4.0;
        const auto member = static_cast<std::size_t>(std::min(x / 0.5, 399.0));
        const double m = fem::diagram_value_at(result.diagrams.at(members[member]).m, x - 0.5 * member).value_or(0.0);
        const double ordinate = 400.0 + 50.0 * m / peak;
        for (int row = 340; row < 460; ++row) {
            const ImVec2 centre(column + 0.5f, row + 0.5f);
            const bool expected = centre.y > std::min(400.0, ordinate) && centre.y < std::max(400.0, ordinate);
            const bool covered = std::ranges::any_of(fills, [&](const FilledShape& f) {
                const Color want = fill_colour(m > 0.0);
                return f.color == want && inside(f, centre);
            });
            if (expected != covered) ++differ;
        }
    }
    // Only where the sampled diagram and its exact value fall on two sides of a pixel centre.
    EXPECT_LE(differ, 4);
}

// The same beam at 3 px/m: members of 1.5 px, nodes about 1.5 px apart. Its deformed shape is one
// line reduced to its pixel columns, reaching the largest deflection, and its 401 end dots one
// stroke as wide as a dot with a dot at each end.
TEST_F(ResultOverlays, ARowOfShortMembersIsOneDeformedLineAndOneStrokeOfDots) {
    std::vector<core::Id> members;
    solve(continuous_beam_of_short_members(members));
    state.result_view.show_deformed = true;
    // At a twentieth of the automatic scale the line rises and falls at most about 2.4 px in a
    // span of 15 px: its nodes stay under 2 px apart.
    const double scale = *auto_deformation_scale(case_result()) / 20.0;
    state.result_view.deformation = ManualDeformation{scale};
    state.view = {100.0, 0.0, 3.0};  // x = 0 at 340 px, 200 m at 940 px
    draw();
    const Color colour = palette().deformed;
    ASSERT_EQ(colour.a, 255);
    std::vector<PathShape> lines, strokes;
    for (const PathShape& path : shapes<PathShape>()) {
        if (path.color != colour) continue;
        (path.width == 2.0f ? lines : strokes).push_back(path);
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_LE(lines.front().points.size(), 2u * 600u + 2u);
    double largest = 0.0;
    for (const auto& [id, d] : case_result().displacements) largest = std::max(largest, std::abs(d.uy.value_or(0.0)));
    float reach = 0.0f;
    for (const ImVec2 p : lines.front().points) reach = std::max(reach, std::abs(p.y - 400.0f));
    EXPECT_GE(reach, static_cast<float>(largest * scale * 3.0) - 0.3f);  // within the straightening
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_EQ(strokes.front().width, 5.0f);
    EXPECT_NEAR(strokes.front().points.front().x, 340.0f, 1e-3f);
    EXPECT_NEAR(strokes.front().points.back().x, 940.0f, 1e-3f);
    const auto dots = shapes<CircleShape>();
    EXPECT_EQ(std::ranges::count_if(dots, [&](const CircleShape& c) { return c.color == colour; }), 2);
}
