// The Highlights card and the canvas callouts: navigation and the result view it sets, the
// pulse, the callout's geometry as painted, the governing line with its jump, the pins, and
// the highlights kept between frames until their result, model or units change.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/foundation/theme/canvas_palette.hpp"
#include "gui/src/panels/result_highlights.hpp"
#include "gui/tests/drawn_text.hpp"
#include "gui/tests/headless_fixture.hpp"
#include "gui/tests/result_fixtures.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;
using quillbeam::gui::testing::drawn_text;
namespace fixtures = quillbeam::gui::testing;

namespace {

TEST(HighlightsDeckRules, PreviousAndNextWrapAndEachKindSetsItsView) {
    EXPECT_EQ(previous_highlight_index(0), 4u);  // deflection → reaction
    EXPECT_EQ(next_highlight_index(4), 0u);      // reaction → deflection
    EXPECT_EQ(next_highlight_index(12), 3u);     // reduced first
    HighlightsDeck deck;
    deck.index = 7;
    EXPECT_EQ(deck_kind(deck), core::ResultPin::shear);
    EXPECT_EQ(deck.index, 2u);

    struct Row {
        core::ResultPin kind;
        bool deformed, reactions;
        std::optional<DiagramKind> diagram;
    };
    const Row rows[] = {
        {core::ResultPin::deflection, true, false, std::nullopt},
        {core::ResultPin::moment, false, false, DiagramKind::m},
        {core::ResultPin::shear, false, false, DiagramKind::v},
        {core::ResultPin::axial, false, false, DiagramKind::n},
        {core::ResultPin::reaction, false, true, std::nullopt},
    };
    for (const Row& row : rows) {
        ResultView view;
        view.show_deformed = !row.deformed;
        view.show_reactions = !row.reactions;
        show_highlight_kind(view, row.kind);
        EXPECT_EQ(view.show_deformed, row.deformed);
        EXPECT_EQ(view.show_reactions, row.reactions);
        EXPECT_EQ(view.diagram, row.diagram);
    }
}

TEST(HighlightsDeckRules, ThePulseExpandsAndFadesOncePerPeriod) {
    struct Row {
        double time, phase;
        float radius;
        int alpha;
    };
    const Row rows[] = {{0.0, 0.0, 9.0f, 200}, {0.7, 0.5, 18.0f, 100}, {1.4, 0.0, 9.0f, 200},
                        {2.45, 0.75, 22.5f, 50}, {1.39999, 0.99999, 26.9998f, 0}};
    for (const Row& row : rows) {
        const HighlightPulse pulse = highlight_pulse(row.time);
        EXPECT_NEAR(pulse.phase, row.phase, 1e-4) << row.time;
        EXPECT_NEAR(pulse.radius, row.radius, 1e-3) << row.time;
        EXPECT_NEAR(pulse.alpha, row.alpha, 1) << row.time;
    }
}

class HighlightsCard : public quillbeam::gui::testing::HeadlessUi {
protected:
    void SetUp() override {
        HeadlessUi::SetUp();
        solved = fixtures::solved_portal();
        shown = &solved.results.cases.at(1);
    }
    auto body() {
        return [this] {
            answer = highlights_deck(*shown, solved.model, units, current, deck, pinned, view, 1);
            if (answer) last_answer = answer;
        };
    }
    static std::string text() { return drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts); }
    static bool has_text(std::string_view part) { return text().find(part) != std::string::npos; }
    static std::string label_starting(std::string_view start) {
        for (const RecordedWidget& w : recorded_widgets())
            if (w.kind == WidgetKind::label && std::string_view(w.caption).starts_with(start)) return w.caption;
        return {};
    }

    fixtures::SolvedModel solved;
    const analysis::CaseResult* shown = nullptr;
    const analysis::AnalysisResults* current = nullptr;
    core::DisplayUnits units;
    HighlightsDeck deck;
    std::set<core::ResultPin> pinned;
    ResultView view;
    std::optional<analysis::CaseRef> answer, last_answer;
};

TEST_F(HighlightsCard, TheGoverningLineNamesTheLargestResultAndShowsIt) {
    frame(body());
    EXPECT_TRUE(has_text("Largest deflection"));
    EXPECT_FALSE(has_text("solved results"));  // no current results given

    current = &solved.results;
    frame(body());
    // The combination 1.35 × wind + 1.5 × dead deflects most.
    EXPECT_TRUE(has_text("Largest of 3 solved results:"));
    EXPECT_TRUE(has_text("in ULS 1"));
    ASSERT_TRUE(has_widget("Show it"));
    EXPECT_EQ(widget("Show it").tooltip.rfind("Member ", 0), 0u);
    click("Show it", body());
    EXPECT_EQ(last_answer, analysis::load_combination_ref(1));

    // Shown from the combination itself: it governs.
    shown = &solved.results.combinations.at(1);
    frame(body());
    EXPECT_TRUE(has_text("Governs among the 3 solved results"));
    EXPECT_FALSE(has_widget("Show it"));

    // A combination deleted since: named with an empty source.
    shown = &solved.results.cases.at(1);
    solved.model.load_combinations.clear();
    ++solved.model.revision;
    frame(body());
    EXPECT_TRUE(label_starting("Largest of 3 solved results:").ends_with(" in "));
}

TEST_F(HighlightsCard, NavigationSetsTheViewAndPinsToggleTheKind) {
    view.show_deformed = true;
    view.show_reactions = false;
    frame(body());
    EXPECT_EQ(view.show_deformed, true);  // showing the card changes nothing
    click(icon_glyph_text(Icon::arrow_left), body());
    EXPECT_EQ(deck.index, 4u);
    EXPECT_FALSE(view.show_deformed);
    EXPECT_TRUE(view.show_reactions);
    EXPECT_EQ(view.diagram, std::nullopt);
    frame(body());
    EXPECT_TRUE(has_text("Largest support reaction"));

    click("Pin", body());
    EXPECT_EQ(pinned, (std::set<core::ResultPin>{core::ResultPin::reaction}));
    frame(body());
    EXPECT_TRUE(widget("Pin").state.selected);
    EXPECT_EQ(widget("Pin").tooltip, "Keep this value on the drawing as a callout while you look at other results");
    click("Pin", body());
    EXPECT_TRUE(pinned.empty());

    click(icon_glyph_text(Icon::arrow_right), body());  // reaction → deflection
    EXPECT_EQ(deck.index, 0u);
    click(icon_glyph_text(Icon::arrow_right), body());
    EXPECT_EQ(view.diagram, DiagramKind::m);
}

TEST_F(HighlightsCard, HighlightsAreKeptUntilTheirResultOrModelChanges) {
    const core::ResultPin kind = core::ResultPin::moment;
    const ResultHighlight& first = cached_result_highlight(kind, *shown, solved.model, units, 1);
    const std::string value = first.value_text;
    // The result changed behind the key's back: the kept highlight is still served.
    analysis::CaseResult changed = *shown;
    for (auto& [id, d] : changed.diagrams) d.m = fixtures::line_diagram(d.length, 0.0, 0.0);
    EXPECT_EQ(cached_result_highlight(kind, changed, solved.model, units, 1).value_text, value);
    // A new model revision, other units or another document compute it again.
    ++solved.model.revision;
    EXPECT_EQ(cached_result_highlight(kind, changed, solved.model, units, 1).value_text, "\u2248 0");
    units.moment = core::MomentUnit::n_m;
    EXPECT_NE(cached_result_highlight(kind, *shown, solved.model, units, 1).value_text, value);

    const auto& governing = cached_governing_highlight(kind, solved.results, solved.model, units, 1);
    ASSERT_TRUE(governing);
    EXPECT_EQ(governing->source, governing_highlight(kind, solved.results, solved.model, units)->source);
}

void expect_highlight_circle(const CircleShape& circle, ImVec2 centre, float radius, float width, Color color) {
    EXPECT_FLOAT_EQ(circle.centre.x, centre.x);
    EXPECT_FLOAT_EQ(circle.centre.y, centre.y);
    EXPECT_FLOAT_EQ(circle.radius, radius);
    EXPECT_EQ(circle.width, width);
    EXPECT_EQ(circle.color, color);
}

class Callouts : public HighlightsCard {
protected:
    // One frame drawing the callout pass over a 600 × 400 canvas at (100, 50) whose view
    // centre is the portal's middle, the painted shapes recorded.
    bool draw(const std::set<core::ResultPin>& kinds, double time = 0.35, const TextPlacement* texts = nullptr) {
        bool pulsed = false;
        shapes.clear();
        frame([&] {
            CalloutCanvas canvas{Painter{ImGui::GetWindowDrawList(), &shapes},
                                 CanvasRect{ImVec2(100.0f, 50.0f), ImVec2(700.0f, 450.0f)}, view_2d,
                                 built_in_canvas_palette(false), texts};
            pulsed = pinned_highlight_callout(canvas, time, *shown, solved.model, units, deck, kinds, 1);
        });
        return pulsed;
    }
    template <typename Shape>
    std::vector<Shape> of() const {
        std::vector<Shape> found;
        for (const auto& shape : shapes)
            if (const auto* s = std::get_if<Shape>(&shape)) found.push_back(*s);
        return found;
    }
    ImVec2 point_of(core::ResultPin kind) {
        const auto& highlight = cached_result_highlight(kind, *shown, solved.model, units, 1);
        return model_to_screen(view_2d, CanvasRect{ImVec2(100.0f, 50.0f), ImVec2(700.0f, 450.0f)},
                               highlight.point->x, highlight.point->y);
    }

    CanvasView view_2d{3.0, 2.0, 60.0};
    std::vector<Shape> shapes;
};

// A callout's box is painted over the canvas picture: a picture text it reaches is blanked
// whole first, so that no value reads in part beside the box; a text clear of it stays.
TEST_F(Callouts, ABoxBlanksWholeTheCanvasTextsItReaches) {
    deck.open = false;
    const ImVec2 p = point_of(core::ResultPin::moment);
    const CanvasRect rect{ImVec2(100.0f, 50.0f), ImVec2(700.0f, 450.0f)};
    const Color background = built_in_canvas_palette(false).background;
    TextPlacement placement;
    ImRect under, clear;
    frame([&] {
        placement.begin(rect, background);
        const TextLook look{.color = rgb(0, 0, 0)};
        // The box lies up and to the right of the point: one text where it lies, one below the point.
        const ImVec2 extent = text_extent("1.41 kN/m", 11.0f);
        const ImVec2 at_box(p.x + 30.0f, p.y - 34.0f), below(p.x - 20.0f, p.y + 40.0f);
        placement.offer(at_box, extent, "1.41 kN/m", look, {});
        placement.offer(below, extent, "7.98 kN", look, {});
        placement.decide();
        under = ImRect(at_box, at_box + extent);
        clear = ImRect(below, below + extent);
    });
    ASSERT_EQ(placement.shown(), 2u);
    draw({core::ResultPin::moment}, 0.35, &placement);
    const auto boxes = of<RectShape>();
    ASSERT_EQ(boxes.size(), 2u);  // the blank, then the callout's box
    const RectShape& blank = boxes[0];
    EXPECT_EQ(blank.fill, background);
    EXPECT_TRUE(blank.min.x <= under.Min.x && blank.min.y <= under.Min.y && blank.max.x >= under.Max.x &&
                blank.max.y >= under.Max.y);
    EXPECT_FALSE(blank.min.x < clear.Max.x && clear.Min.x < blank.max.x && blank.min.y < clear.Max.y &&
                 clear.Min.y < blank.max.y);
}

TEST_F(Callouts, APinnedKindGetsRingLeaderBoxAndTextInTheHighlightColour) {
    deck.open = false;
    EXPECT_FALSE(draw({core::ResultPin::moment}));
    const ImVec2 p = point_of(core::ResultPin::moment);
    const Color blue = rgb(30, 120, 220);
    const auto rings = of<CircleShape>();
    ASSERT_EQ(rings.size(), 1u);
    expect_highlight_circle(rings[0], p, 5.0f, 1.5f, blue);
    const auto leaders = of<LineShape>();
    ASSERT_EQ(leaders.size(), 1u);
    EXPECT_FLOAT_EQ(leaders[0].from.x, p.x + 3.5f);
    EXPECT_FLOAT_EQ(leaders[0].from.y, p.y - 3.5f);
    EXPECT_FLOAT_EQ(leaders[0].to.x, p.x + 26.0f);
    EXPECT_FLOAT_EQ(leaders[0].to.y, p.y - 26.0f);
    EXPECT_EQ(leaders[0].width, 1.0f);
    EXPECT_EQ(leaders[0].color, blue);
    const auto boxes = of<RectShape>();
    const auto texts = of<TextShape>();
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_EQ(texts.size(), 1u);
    const TextShape& text = texts[0];
    EXPECT_EQ(text.text.rfind("M ", 0), 0u);
    EXPECT_EQ(text.text.substr(2), cached_result_highlight(core::ResultPin::moment, *shown, solved.model, units, 1).value_text);
    EXPECT_EQ(text.size, 12.0f);
    EXPECT_EQ(text.color, blue);
    // The text's bottom-left corner at the leader's end; the box 5 px wider, 3 px higher.
    EXPECT_FLOAT_EQ(text.origin.x, p.x + 26.0f);
    EXPECT_FLOAT_EQ(text.origin.y + text.extent.y, p.y - 26.0f);
    EXPECT_FLOAT_EQ(boxes[0].min.x, text.origin.x - 5.0f);
    EXPECT_FLOAT_EQ(boxes[0].max.x, text.origin.x + text.extent.x + 5.0f);
    EXPECT_FLOAT_EQ(boxes[0].min.y, text.origin.y - 3.0f);
    EXPECT_FLOAT_EQ(boxes[0].max.y, p.y - 26.0f + 3.0f);
    EXPECT_EQ(boxes[0].rounding, 3.0f);
    EXPECT_EQ(boxes[0].fill, (Color{216, 216, 214, 220}));
    EXPECT_EQ(boxes[0].width, 1.0f);
    EXPECT_EQ(boxes[0].stroke, blue);
    // What reached the draw lists.
    EXPECT_NE(drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts).find(text.text), std::string::npos);
}

TEST_F(Callouts, TheOpenCardPulsesItsKindAndAnUnseenPointDrawsNothing) {
    deck.open = true;
    deck.index = 1;  // moment
    EXPECT_TRUE(draw({}, 0.0));  // the pulse starts
    EXPECT_TRUE(draw({}, 0.7));  // half way: radius 18, alpha 100
    const ImVec2 p = point_of(core::ResultPin::moment);
    const auto rings = of<CircleShape>();
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_EQ(rings[0].centre.x, p.x);
    EXPECT_FLOAT_EQ(rings[0].radius, 18.0f);
    EXPECT_EQ(rings[0].width, 2.0f);
    EXPECT_EQ(rings[0].color.a, 100);
    expect_highlight_circle(rings[1], p, 9.0f, 2.0f, rgb(30, 120, 220));

    // Both pinned and current: the pulse and the callout.
    EXPECT_TRUE(draw({core::ResultPin::moment}));
    EXPECT_EQ(of<CircleShape>().size(), 3u);
    EXPECT_EQ(of<TextShape>().size(), 1u);

    // Closed card: no ring.
    deck.open = false;
    EXPECT_FALSE(draw({}));
    EXPECT_TRUE(shapes.empty());

    // A point outside the visible canvas, or a negligible kind, draws nothing.
    view_2d.centre_x = 500.0;
    EXPECT_FALSE(draw({core::ResultPin::moment, core::ResultPin::reaction}));
    EXPECT_TRUE(shapes.empty());
}

// The pulse runs three periods after its cause changed and then leaves the still ring, so
// that the window can idle; a change of kind, of the shown result or of the card's open state
// starts it again from its smallest ring.
TEST_F(Callouts, ThePulseRunsThreeTimesAfterItsCauseChangesThenTheRingStaysStill) {
    deck.open = true;
    deck.index = 1;
    analysis::CaseResult resolved = *shown;
    const auto ring_radii = [&] {
        std::vector<float> radii;
        for (const CircleShape& c : of<CircleShape>()) radii.push_back(c.radius);
        return radii;
    };
    struct Step {
        const char* what;
        double time;
        std::function<void()> change;
        bool pulsing;
        std::vector<float> radii;
    };
    const std::vector<Step> steps = {
        {"the first frame starts it", 10.0, [] {}, true, {9.0f, 9.0f}},
        {"half a period in", 10.7, [] {}, true, {18.0f, 9.0f}},
        {"in its third period", 13.5, [] {}, true, {18.0f, 9.0f}},
        {"after three periods", 14.3, [] {}, false, {9.0f}},
        {"long after", 60.0, [] {}, false, {9.0f}},
        {"another kind", 61.0, [&] { deck.index = 0; }, true, {9.0f, 9.0f}},
        {"that kind, later", 65.3, [] {}, false, {9.0f}},
        {"the card closed", 66.0, [&] { deck.open = false; }, false, {}},
        {"the card opened again", 67.0, [&] { deck.open = true; }, true, {9.0f, 9.0f}},
        {"a pulse ended", 72.0, [] {}, false, {9.0f}},
        {"a new result", 73.0, [&] { resolved.revision = shown->revision + 1; shown = &resolved; }, true,
         {9.0f, 9.0f}},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(draw({}, step.time), step.pulsing) << step.what;
        const std::vector<float> radii = ring_radii();
        ASSERT_EQ(radii.size(), step.radii.size()) << step.what;
        for (std::size_t i = 0; i < radii.size(); ++i) EXPECT_NEAR(radii[i], step.radii[i], 1e-3) << step.what;
    }
}

}  // namespace
