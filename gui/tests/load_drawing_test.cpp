// Loads on the canvas, read back from the recorded shapes, and picked from the same layout.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "gui/tests/headless_fixture.hpp"

#include "core/src/model/edit.hpp"
#include "gui/src/viewport/case_loads.hpp"
#include "gui/src/viewport/load_picking.hpp"
#include "gui/src/viewport/member_loads.hpp"
#include "gui/src/viewport/nodal_loads.hpp"
#include "gui/tests/canvas_models.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {

template <typename T>
std::vector<T> all_of(const std::vector<Shape>& shapes) {
    std::vector<T> found;
    for (const Shape& shape : shapes)
        if (const auto* t = std::get_if<T>(&shape)) found.push_back(*t);
    return found;
}

std::vector<std::string> texts_of(const std::vector<Shape>& shapes) {
    std::vector<std::string> found;
    for (const TextShape& text : all_of<TextShape>(shapes)) found.push_back(text.text);
    return found;
}

bool has(const std::vector<std::string>& texts, std::string_view text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The loads of case 1 on a model drawn at 100 px/m with the origin at the screen centre.
class LoadDrawing : public quillbeam::gui::testing::HeadlessUi {
protected:
    void SetUp() override {
        HeadlessUi::SetUp();
        EXPECT_TRUE(core::add_load_case(model, {.id = 1, .name = "Dead"}).has_value());
    }

    void reset() {
        model = {};
        EXPECT_TRUE(core::add_load_case(model, {.id = 1, .name = "Dead"}).has_value());
    }
    void node(core::Id id, double x, double y) { gui::testing::add_node(model, id, x, y); }
    void member(core::Id id, core::Id a, core::Id b) { gui::testing::add_member(model, id, a, b); }
    void member_load(core::Id id, core::Id on, core::MemberLoadKind kind,
                     core::CoordinateSystem axes = core::CoordinateSystem::global) {
        ASSERT_TRUE(core::add_member_load(model, {id, 1, on, axes, kind}).has_value());
    }
    ImVec2 screen(double x, double y) const { return model_to_screen(view, rect, x, y); }

    void lay_out() {
        points.build(model, view, rect);
        lay_out_case_loads(layout, model, points, rect, &model.load_cases.at(1), display);
    }
    std::vector<Shape> painted(std::optional<LoadHit> hovered = std::nullopt) {
        lay_out();
        std::vector<Shape> record;
        frame([&] {
            const Painter painter{ImGui::GetWindowDrawList(), &record};
            draw_case_loads(painter, points, rect, palette, layout, {hovered, units});
        });
        return record;
    }
    std::optional<LoadHit> pick(ImVec2 p) {
        lay_out();
        return pick_load(layout, p);
    }
    // The outline (open path) of each distributed load, in drawing order.
    std::vector<PathShape> outlines(const std::vector<Shape>& shapes) const { return all_of<PathShape>(shapes); }

    const CanvasRect rect{ImVec2(0.0f, 0.0f), ImVec2(1280.0f, 800.0f)};
    const CanvasView view{0.0, 0.0, 100.0};
    const CanvasPalette& palette = built_in_canvas_palette(false);
    core::Model model;
    core::DisplayUnits units;  // kN, kN/m, kN·m, mm, mrad
    NodalLoadDisplay display = NodalLoadDisplay::resultant;
    NodeScreenPoints points;
    CaseLoadLayout layout;
};

const core::UniformLoad down{0.0, -5000.0};

}  // namespace

TEST_F(LoadDrawing, DistributedLoadsStackBackAgainstTheirDirection) {
    node(1, 0.0, 0.0);
    node(2, 4.0, 0.0);
    member(1, 1, 2);
    member_load(1, 1, down);
    member_load(2, 1, core::ThermalLoad{20.0, -5.0});  // has its own stack
    member_load(3, 1, down);
    const auto shapes = painted();
    const auto rows = outlines(shapes);
    ASSERT_EQ(rows.size(), 2u);
    // Arrows end 4 px above the member and are 26 px long; the second row 36 px higher.
    EXPECT_EQ(rows[0].points.size(), 15u);  // 400 px: 14 intervals
    EXPECT_FLOAT_EQ(rows[0].points.front().y, 400.0f - 30.0f);
    EXPECT_FLOAT_EQ(rows[1].points.front().y, 400.0f - 66.0f);
    EXPECT_EQ(rows[0].width, 1.5f);
    EXPECT_EQ(rows[0].color, palette.loads);
    const auto texts = texts_of(shapes);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "5.00 kN/m"), 2);
    EXPECT_TRUE(has(texts, "\u0394T 20 K, gradient -5 K"));
    // The thermal text is centred 12 px to the right of the member's direction: below it.
    const auto labels = all_of<TextShape>(shapes);
    const auto label = std::ranges::find(labels, std::string("\u0394T 20 K, gradient -5 K"), &TextShape::text);
    EXPECT_NEAR(label->origin.y + label->extent.y / 2.0f, 412.0f, 0.01f);
}

// Members under 6 px on screen show their distributed loads as the band their arrows would
// fill, without arrows; a straight row of them in one colour is one band, its labels (each
// over all but a sliver of the one before) their chips' union under the last label.
TEST_F(LoadDrawing, LoadsOnShortMembersAreOneBandPerStraightRow) {
    for (core::Id i = 0; i < 5; ++i) node(i + 1, 0.05 * static_cast<double>(i), 0.0);  // 5 px apart
    node(6, 0.23, 0.03);  // the row turns up here (4.2 px)
    for (core::Id i = 1; i <= 5; ++i) {
        member(i, i, i + 1);
        member_load(i, i, down);
    }
    lay_out();
    ASSERT_EQ(layout.members.figures.size(), 5u);
    EXPECT_TRUE(std::ranges::all_of(layout.members.figures, &MemberLoadFigure::band));
    EXPECT_TRUE(layout.members.arrows.empty());

    const auto shapes = painted();
    const auto bands = all_of<FilledShape>(shapes);
    const auto outlines = all_of<LineShape>(shapes);
    ASSERT_EQ(bands.size(), 2u);
    ASSERT_EQ(outlines.size(), 2u);
    // The first band runs over members 1-4, from 30 px above the member (the arrows' tails)
    // down to 4 px above it (their tips).
    const std::vector<ImVec2> first{{640.0f, 370.0f}, {660.0f, 370.0f}, {660.0f, 396.0f}, {640.0f, 396.0f}};
    ASSERT_EQ(bands[0].points.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(bands[0].points[i].x, first[i].x, 1e-3f) << i;
        EXPECT_NEAR(bands[0].points[i].y, first[i].y, 1e-3f) << i;
    }
    EXPECT_EQ(bands[0].color, palette.loads);
    EXPECT_NEAR(outlines[0].from.x, 640.0f, 1e-3f);
    EXPECT_NEAR(outlines[0].to.x, 660.0f, 1e-3f);
    // Each label 3 px above its member's middle arrow tail: member 4's whole over the union
    // of the chips of 1 to 3, then member 5's alone.
    const auto texts = all_of<TextShape>(shapes);
    ASSERT_EQ(texts.size(), 2u);
    for (const TextShape& t : texts) EXPECT_EQ(t.text, "5.00 kN/m");
    const float w = texts[0].extent.x;
    EXPECT_NEAR(texts[0].origin.x + w / 2.0f, 657.5f, 1e-3f);
    EXPECT_NEAR(texts[0].origin.y + texts[0].extent.y, 367.0f, 1e-3f);
    const auto chips = all_of<RectShape>(shapes);
    ASSERT_EQ(chips.size(), 5u);  // three layers of the union, a chip under each whole label
    EXPECT_NEAR(chips[0].min.x, 642.5f - w / 2.0f - 1.5f, 1e-3f);
    EXPECT_NEAR(chips[0].max.x, 652.5f + w / 2.0f + 1.5f, 1e-3f);
    EXPECT_NEAR(chips[2].min.x, 652.5f - w / 2.0f - 1.5f, 1e-3f);  // where all three lie
    EXPECT_NEAR(chips[2].max.x, 642.5f + w / 2.0f + 1.5f, 1e-3f);
    EXPECT_EQ(chips[0].fill, palette.label_background);

    // A hovered load is a band of its own in the hover colour, between the two halves.
    const auto lit_shapes = painted(LoadHit{LoadHitPart::fixed_body, 2});
    const auto lit = all_of<FilledShape>(lit_shapes);
    ASSERT_EQ(lit.size(), 4u);
    const auto lit_texts = all_of<TextShape>(lit_shapes);
    EXPECT_EQ(std::ranges::count(lit_texts, palette.hover, &TextShape::color), 1);
    EXPECT_EQ(lit[1].color, palette.hover);
    EXPECT_NEAR(lit[1].points[0].x, 645.0f, 1e-3f);
    EXPECT_NEAR(lit[1].points[1].x, 650.0f, 1e-3f);
    // The band is picked as the load's body.
    const auto hit = pick(ImVec2(652.0f, 385.0f));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->load_id, 3u);
}

// The labels of a banded row that runs aslant: the union of their chips is the hexagon they
// sweep, in layers; and storeys whose bands stack stepping away from their labels (numbered
// from the top) keep every storey's label, painted over the band in storey order.
TEST_F(LoadDrawing, BandLabelsAlongASlantAndOverAStack) {
    for (core::Id i = 0; i <= 10; ++i) node(i + 1, 0.03 * static_cast<double>(i), 0.03 * static_cast<double>(i));
    for (core::Id i = 1; i <= 10; ++i) {
        member(i, i, i + 1);
        member_load(i, i, down);
    }
    auto shapes = painted();
    ASSERT_EQ(std::ranges::count(all_of<FilledShape>(shapes), palette.loads, &FilledShape::color), 1);  // one band
    const auto texts = all_of<TextShape>(shapes);
    ASSERT_EQ(texts.size(), 1u);  // the last whole
    const ImVec2 extent = texts[0].extent;
    // Member k's label sits 3 px above its middle arrow's tail, 30 px above the member.
    const auto centre = [](int k) { return ImVec2(641.5f + 3.0f * static_cast<float>(k - 1), 365.5f - 3.0f * static_cast<float>(k - 1)); };
    EXPECT_NEAR(texts[0].origin.x + extent.x / 2.0f, centre(10).x, 1e-2f);
    EXPECT_NEAR(texts[0].origin.y + extent.y, centre(10).y, 1e-2f);
    std::vector<FilledShape> layers;
    for (const FilledShape& f : all_of<FilledShape>(shapes))
        if (f.color == palette.label_background) layers.push_back(f);
    ASSERT_EQ(layers.size(), 4u);  // a fifth chip over a pixel would change it by under half a level
    // The outer layer is the hull of the chips of members 1 and 9.
    ImRect hull(layers[0].points[0], layers[0].points[0]);
    for (const ImVec2 p : layers[0].points) hull.Add(p);
    EXPECT_NEAR(hull.Min.x, centre(1).x - extent.x / 2.0f - 1.5f, 1e-2f);
    EXPECT_NEAR(hull.Max.x, centre(9).x + extent.x / 2.0f + 1.5f, 1e-2f);
    EXPECT_NEAR(hull.Min.y, centre(9).y - extent.y - 1.5f, 1e-2f);
    EXPECT_NEAR(hull.Max.y, centre(1).y + 1.5f, 1e-2f);
    EXPECT_EQ(layers[0].points.size(), 6u);

    reset();
    constexpr int storeys = 12;
    for (int k = 0; k < storeys; ++k) {
        const double y = -0.2 * k;  // 20 px apart, downwards: towards the loads' tips
        const auto a = static_cast<core::Id>(2 * k + 1);
        node(a, 0.0, y);
        node(a + 1, 0.05, y);
        member(static_cast<core::Id>(k + 1), a, a + 1);
        member_load(static_cast<core::Id>(k + 1), static_cast<core::Id>(k + 1), down);
    }
    shapes = painted();
    ASSERT_EQ(all_of<FilledShape>(shapes).size(), 1u);
    const auto band = std::ranges::find_if(shapes, [](const Shape& s) { return std::holds_alternative<FilledShape>(s); });
    const auto first_text = std::ranges::find_if(shapes, [](const Shape& s) { return std::holds_alternative<TextShape>(s); });
    EXPECT_LT(band, first_text);
    const auto labels = all_of<TextShape>(shapes);
    ASSERT_EQ(labels.size(), static_cast<std::size_t>(storeys));
    for (int k = 0; k < storeys; ++k)
        EXPECT_NEAR(labels[static_cast<std::size_t>(k)].origin.y + labels[0].extent.y, 367.0f + 20.0f * k, 1e-2f) << k;
}

TEST_F(LoadDrawing, AxialRowsRunBesideTheMember) {
    node(1, 0.0, 0.0);
    node(2, 4.0, 0.0);
    member(1, 1, 2);
    member_load(1, 1, core::UniformLoad{-2000.0, 0.0});  // along the member
    member_load(2, 1, core::UniformLoad{-2000.0, 0.0});
    const auto rows = outlines(painted());
    ASSERT_EQ(rows.size(), 2u);
    // 16 px, then 32 px to the right of the start-to-end direction (below on screen); arrows of
    // 15.6 px pointing to −x end 4 px before their points.
    EXPECT_FLOAT_EQ(rows[0].points.front().y, 416.0f);
    EXPECT_FLOAT_EQ(rows[1].points.front().y, 432.0f);
    EXPECT_NEAR(rows[0].points.front().x, 640.0f + 4.0f + 15.6f, 1e-3f);
}

TEST_F(LoadDrawing, AProjectedLoadHangsFromADashedBaselineAboveTheHigherEnd) {
    node(1, 0.0, 0.0);
    node(2, 4.0, 1.0);  // a sloped rafter
    member(1, 1, 2);
    member_load(1, 1, core::UniformLoad{0.0, -1000.0}, core::CoordinateSystem::global_projected);
    const auto shapes = painted();
    EXPECT_TRUE(outlines(shapes).empty());
    // The baseline 26 px above the higher end (y 300 on screen), cut into 6 px dashes.
    const auto lines = all_of<LineShape>(shapes);
    const auto dashes = std::count_if(lines.begin(), lines.end(), [](const LineShape& l) {
        return l.from.y == 274.0f && l.to.y == 274.0f && l.width == 1.5f;
    });
    EXPECT_GT(dashes, 30);
    const auto first =
        std::ranges::find_if(lines, [](const LineShape& l) { return l.from.y == 274.0f && l.to.y == 274.0f; });
    EXPECT_NEAR(first->to.x - first->from.x, 6.0f, 1e-3f);
    // Vertical arrows from the baseline down to the member.
    const auto shafts = std::count_if(lines.begin(), lines.end(), [](const LineShape& l) {
        return l.from.y == 274.0f && l.from.x == l.to.x && l.to.y > 280.0f;
    });
    EXPECT_GE(shafts, 14);
    EXPECT_TRUE(has(texts_of(shapes), "1.00 kN/m (proj)"));
}

TEST_F(LoadDrawing, LinearLoadsAreLabelledAtTheirEnds) {
    node(1, 0.0, 0.0);
    node(2, 4.0, 0.0);
    member(1, 1, 2);
    member_load(1, 1, core::LinearlyVaryingLoad{0.0, 4.0, 0.0, 0.0, 0.0, -3000.0}, core::CoordinateSystem::local);
    auto shapes = painted();
    const auto row = outlines(shapes).at(0);
    EXPECT_FLOAT_EQ(row.points.front().y, 400.0f);  // zero at the start: the outline meets the member
    EXPECT_EQ(texts_of(shapes), std::vector<std::string>{"3.00 kN/m (local)"});  // one label, at the end

    // Ends pointing opposite ways: both magnitudes, the axes note on the larger one only.
    model.member_loads.at(1).kind = core::LinearlyVaryingLoad{0.0, 4.0, 0.0, 1000.0, 0.0, -3000.0};
    shapes = painted();
    EXPECT_EQ(texts_of(shapes), (std::vector<std::string>{"1.00 kN/m", "3.00 kN/m (local)"}));
}

TEST(LoadTexts, ValueTextsJoinTheEndsWithAnEllipsis) {
    set_language(UiLanguage::english);
    const core::DistributedLoadUnit kn = core::DistributedLoadUnit::kn_per_m;
    EXPECT_EQ(member_load_value_text({0.0, -5000.0}, {0.0, -5000.0}, kn), "5.00 kN/m");
    EXPECT_EQ(member_load_value_text({0.0, -1000.0}, {0.0, -3000.0}, kn), "1.00 kN/m \u2026 3.00 kN/m");
    EXPECT_EQ(member_load_value_text({0.0, 1000.0}, {0.0, -2000.0}, kn), "1.00 kN/m \u2026 \u22122.00 kN/m");
    EXPECT_EQ(with_axes_suffix("1.00 kN/m", core::CoordinateSystem::local), "1.00 kN/m (local)");
    EXPECT_EQ(with_axes_suffix("1.00 kN/m", core::CoordinateSystem::global), "1.00 kN/m");
    EXPECT_EQ(load_case_caption(nullptr), std::nullopt);
    core::LoadCase dead{.id = 12, .name = "Dead"};
    EXPECT_EQ(load_case_caption(&dead), "Loads: case 12 Dead");
    dead.include_self_weight = true;
    EXPECT_EQ(load_case_caption(&dead), "Loads: case 12 Dead + self-weight");
}

TEST_F(LoadDrawing, NodalLoadsAsResultantOrComponentsAndSettlements) {
    node(1, 0.0, 0.0);
    ASSERT_TRUE(core::add_nodal_load(model, {1, 1, 1, 0.0, -12000.0, 0.0}).has_value());
    ASSERT_TRUE(core::add_nodal_load(model, {2, 1, 1, 3000.0, 4000.0, -2500.0}).has_value());
    model.load_cases.at(1).support_displacements[1] = {0.0, -0.012, 0.002};
    auto shapes = painted();
    auto texts = texts_of(shapes);
    EXPECT_TRUE(has(texts, "12.00 kN"));
    EXPECT_TRUE(has(texts, "5.00 kN"));  // the resultant of 3 and 4 kN
    EXPECT_TRUE(has(texts, "2.50 kN\u00b7m"));
    EXPECT_TRUE(has(texts, "\u0394y = -12.00 mm, \u0394\u03b8 = 2.00 mrad"));
    // The downward arrow ends 4 px above the node and starts 42 px higher.
    const auto shafts = all_of<LineShape>(shapes);
    EXPECT_NE(std::ranges::find_if(shafts,
                                   [&](const LineShape& l) {
                                       return l.from.x == 640.0f && l.from.y == 354.0f && l.to.x == 640.0f &&
                                              l.to.y == 396.0f && l.width == 1.5f && l.color == palette.loads;
                                   }),
              shafts.end());

    display = NodalLoadDisplay::components;
    shapes = painted();
    texts = texts_of(shapes);
    EXPECT_TRUE(has(texts, "3.00 kN") && has(texts, "4.00 kN"));
    EXPECT_FALSE(has(texts, "5.00 kN"));
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "12.00 kN"), 1);  // fx = 0: only the vertical arrow
}

TEST_F(LoadDrawing, SelfWeightIsFadedAndStacksOnTopWithoutBeingPicked) {
    node(1, 0.0, 0.0);
    node(2, 4.0, 0.0);
    member(1, 1, 2);
    ASSERT_TRUE(core::add_material(model, {.id = 1, .name = "Steel", .density = 7850.0}).has_value());
    ASSERT_TRUE(core::add_section(model, {.id = 1, .name = "R", .shape = core::RectangularShape{0.1, 0.2}}).has_value());
    model.members.at(1).material_id = 1;
    model.members.at(1).section_id = 1;
    member_load(1, 1, down);
    auto shapes = painted();
    EXPECT_EQ(outlines(shapes).size(), 1u);  // the case does not include the self-weight
    model.load_cases.at(1).include_self_weight = true;
    shapes = painted();
    const auto rows = outlines(shapes);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].color, blend(palette.loads, palette.background, 0.45f));
    EXPECT_FLOAT_EQ(rows[1].points.front().y, 400.0f - 66.0f);  // above the case's own load
    EXPECT_TRUE(has(texts_of(shapes), "1.54 kN/m"));  // 7850 kg/m³ × 0.02 m² × 9.80665 m/s²
    EXPECT_EQ(pick(ImVec2(700.0f, 336.0f)), std::nullopt);  // on the faded outline
    const auto weights = self_weight_loads(model, {0.0, -9.80665});
    ASSERT_EQ(weights.size(), 1u);
    EXPECT_EQ(weights[0].member_id, 1u);
    EXPECT_EQ(weights[0].qx, 0.0);
    EXPECT_NEAR(weights[0].qy, -7850.0 * 0.02 * 9.80665, 1e-9);
}

TEST_F(LoadDrawing, PickingFollowsTheDrawnShapes) {
    node(1, 0.0, 0.0);
    node(2, 6.0, 0.0);
    member(1, 1, 2);
    node(3, 3.0, -3.0);  // away from the member's loads
    ASSERT_TRUE(core::add_nodal_load(model, {4, 1, 3, 0.0, -10000.0, 0.0}).has_value());
    member_load(1, 1, down);
    member_load(2, 1, core::PartialUniformLoad{1.0, 3.0, 0.0, -5000.0});
    member_load(3, 1, core::ThermalLoad{20.0, 0.0});
    const ImVec2 n3 = screen(3.0, -3.0);  // the nodal load's arrow runs from 46 to 4 px above it
    EXPECT_EQ(pick(n3 - ImVec2(0.0f, 10.0f)), std::nullopt);  // within 11 px: the node's
    EXPECT_EQ(pick(n3 - ImVec2(0.0f, 12.0f)), (LoadHit{LoadHitPart::nodal, 4}));

    // The uniform load's outline is 30 px above the member, the partial one's 66 px.
    EXPECT_EQ(pick(screen(4.5, 0.0) - ImVec2(0.0f, 30.0f)), (LoadHit{LoadHitPart::fixed_body, 1}));
    EXPECT_EQ(pick(screen(4.5, 0.0) - ImVec2(0.0f, 15.0f)), (LoadHit{LoadHitPart::fixed_body, 1}));  // among its arrows
    EXPECT_EQ(pick(screen(4.5, 0.0) - ImVec2(0.0f, 3.0f)), std::nullopt);  // on the member itself
    const ImVec2 start = screen(1.0, 0.0) - ImVec2(0.0f, 66.0f);
    EXPECT_EQ(pick(start + ImVec2(0.0f, -3.0f)), (LoadHit{LoadHitPart::start_handle, 2}));
    EXPECT_EQ(pick(screen(3.0, 0.0) - ImVec2(0.0f, 68.0f)), (LoadHit{LoadHitPart::end_handle, 2}));
    EXPECT_EQ(pick(screen(2.0, 0.0) - ImVec2(0.0f, 66.0f)), (LoadHit{LoadHitPart::body, 2}));
    // 4 px from the start point, straight along the outline: as near the handle as the body
    // line (4 px), and the handle wins the tie.
    EXPECT_EQ(pick(start + ImVec2(-4.0f, 0.0f)), (LoadHit{LoadHitPart::start_handle, 2}));
    EXPECT_EQ(pick(screen(3.0, 0.0) + ImVec2(0.0f, 12.0f)), (LoadHit{LoadHitPart::fixed_body, 3}));  // the ΔT text

    // The hovered load is drawn in the highlight colour.
    const auto rows = outlines(painted(LoadHit{LoadHitPart::body, 2}));
    EXPECT_EQ(rows[0].color, palette.loads);
    EXPECT_EQ(rows[1].color, palette.hover);
}

TEST_F(LoadDrawing, PointLoadsOnMembers) {
    node(1, 0.0, 0.0);
    node(2, 4.0, 0.0);
    member(1, 1, 2);
    member_load(1, 1, core::ConcentratedForceLoad{1.0, 0.0, -8000.0}, core::CoordinateSystem::local);
    member_load(2, 1, core::ConcentratedMomentLoad{3.0, 1500.0});
    const auto shapes = painted();
    const auto texts = texts_of(shapes);
    EXPECT_TRUE(has(texts, "8.00 kN (local)"));
    EXPECT_TRUE(has(texts, "1.50 kN\u00b7m"));  // no axes note on a moment
    const ImVec2 at = screen(1.0, 0.0);
    EXPECT_EQ(pick(at - ImVec2(0.0f, 20.0f)), (LoadHit{LoadHitPart::member_point, 1}));
    EXPECT_EQ(pick(at - ImVec2(0.0f, 5.0f)), std::nullopt);  // within 2 px of the tip
    EXPECT_EQ(pick(screen(3.0, 0.0) + ImVec2(18.0f, 0.0f)), (LoadHit{LoadHitPart::member_point, 2}));
    // A load with a value that is not finite is neither drawn nor picked.
    model.member_loads.at(1).kind = core::ConcentratedForceLoad{std::nan(""), 0.0, -8000.0};
    EXPECT_EQ(pick(at - ImVec2(0.0f, 20.0f)), std::nullopt);
}

TEST_F(LoadDrawing, OffScreenLoadsAreNotLaidOut) {
    node(1, 100.0, 0.0);
    node(2, 104.0, 0.0);
    member(1, 1, 2);
    member_load(1, 1, down);
    member_load(2, 1, down);
    ASSERT_TRUE(core::add_nodal_load(model, {1, 1, 1, 0.0, -1.0, 0.0}).has_value());
    lay_out();
    EXPECT_TRUE(layout.members.figures.empty() && layout.nodal.empty());
    EXPECT_EQ(layout.slots.front().distributed, 2u);  // still counted for the stack
}

// Storeys of one 5 px beam each under a uniform load, with a wind load at the left node: at
// storeys a pixel apart the bands cover one another and the arrows cannot be told apart, so
// the stack is painted as one band and the column of arrows as one; further apart they are
// painted one by one.
TEST_F(LoadDrawing, StackedBandsAndColumnsOfWindLoadsCostTheirLengthNotTheirCount) {
    constexpr int storeys = 12;
    const struct {
        const char* name;
        double step;            // m between the storeys, 100 px/m
        std::size_t bands;      // filled bands painted
        bool one_arrow_column;  // the wind loads' arrows painted as one
    } cases[] = {
        {"a pixel apart", 0.01, 1, true},
        {"overlapping by a pixel", 0.25, 1, false},
        {"further apart", 0.4, storeys, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        for (int k = 0; k < storeys; ++k) {
            const double y = c.step * (k - storeys / 2);
            const auto a = static_cast<core::Id>(2 * k + 1);
            node(a, 0.0, y);
            node(a + 1, 0.05, y);
            member(static_cast<core::Id>(k + 1), a, a + 1);
            member_load(static_cast<core::Id>(k + 1), static_cast<core::Id>(k + 1), down);
            ASSERT_TRUE(core::add_nodal_load(model, {static_cast<core::Id>(k + 1), 1, a, 10000.0, 0.0, 0.0}).has_value());
        }
        const auto shapes = painted();
        const auto bands = all_of<FilledShape>(shapes);
        const auto lines = all_of<LineShape>(shapes);
        const auto texts = texts_of(shapes);
        // Each arrow head is a fill of its own unless the column is one.
        const std::size_t heads = c.one_arrow_column ? 1 : storeys;
        ASSERT_EQ(bands.size(), c.bands + heads);
        EXPECT_EQ(lines.size(), c.bands + heads);  // an outline a band, a shaft an arrow
        EXPECT_EQ(std::ranges::count(texts, "10.00 kN"), c.one_arrow_column ? 2 : storeys);
        // Each storey's beam load lies under the next storey's band or chip, where they
        // stack: only the top one's is painted.
        EXPECT_EQ(std::ranges::count(texts, "5.00 kN/m"), c.bands == 1 ? 1 : storeys);
        const std::size_t rows = storeys;
        EXPECT_EQ(texts.size(), (c.one_arrow_column ? 2u : rows) + (c.bands == 1 ? 1u : rows));
        if (c.bands != 1) continue;
        // The one band reaches from the lowest storey's arrow tips (4 px above it) to the
        // highest one's tails (30 px above it), outlined there.
        const float low = screen(0.0, c.step * (0 - storeys / 2)).y, high = screen(0.0, c.step * (storeys - 1 - storeys / 2)).y;
        float top = 1e9f, bottom = -1e9f;
        for (const ImVec2 p : bands[0].points) {
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
            EXPECT_TRUE(std::abs(p.x - 640.0f) < 1e-3f || std::abs(p.x - 645.0f) < 1e-3f) << p.x;
        }
        EXPECT_NEAR(top, high - 30.0f, 1e-3f);
        EXPECT_NEAR(bottom, low - 4.0f, 1e-3f);
        ASSERT_FALSE(lines.empty());
        EXPECT_NEAR(lines[0].from.y, high - 30.0f, 1e-3f);
        if (!c.one_arrow_column) continue;
        // The shafts as one, as wide as the column; the last two labels over their chips' union.
        const LineShape& shaft = lines.back();
        EXPECT_NEAR(shaft.width, 1.5f + (low - high), 1e-3f);
        EXPECT_NEAR(shaft.from.y, (low + high) / 2.0f, 1e-3f);
        EXPECT_NEAR(shaft.from.x, 640.0f - 46.0f, 1e-3f);
        EXPECT_NEAR(shaft.to.x, 640.0f - 4.0f, 1e-3f);
        const auto labels = all_of<TextShape>(shapes);
        EXPECT_NEAR(labels.back().origin.y + labels.back().extent.y / 2.0f, high, 1e-3f);
    }
    // A hovered wind load in the middle of the column is painted on its own in the hover colour.
    reset();
    for (int k = 0; k < storeys; ++k) {
        node(static_cast<core::Id>(k + 1), 0.0, 0.01 * k);
        ASSERT_TRUE(core::add_nodal_load(model, {static_cast<core::Id>(k + 1), 1, static_cast<core::Id>(k + 1), 10000.0, 0.0, 0.0}).has_value());
    }
    const auto lit = all_of<LineShape>(painted(LoadHit{LoadHitPart::nodal, 6}));
    ASSERT_EQ(lit.size(), 3u);
    EXPECT_EQ(lit[1].color, palette.hover);
    EXPECT_EQ(lit[1].width, 1.5f);
}
