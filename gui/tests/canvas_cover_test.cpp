// What the canvas leaves out where its drawing is denser than its pixels: node discs inside
// the union of their neighbours, and what the opaque bands of the loads cover. Each is left out
// only where no pixel changes, which the tests check against the pixels painted without it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/src/model/edit.hpp"
#include "gui/src/foundation/atlas_marks.hpp"
#include "gui/src/viewport/cover_mask.hpp"
#include "gui/src/viewport/disc_union.hpp"
#include "gui/src/viewport/frame.hpp"
#include "gui/src/viewport/pen.hpp"
#include "gui/tests/canvas_models.hpp"
#include "gui/tests/headless_fixture.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {

constexpr float disc_radius = 3.5f;

// The alpha a baked disc centred at c gives the pixel (x, y), as a renderer that filters the
// atlas linearly samples it at the pixel's centre.
double disc_alpha(ImVec2 c, int x, int y) {
    const float half = atlas_disc_texels / 2.0f;
    const double px = x + 0.5 - (c.x - half), py = y + 0.5 - (c.y - half);  // into the quad
    if (px < 0.0 || py < 0.0 || px >= atlas_disc_texels || py >= atlas_disc_texels) return 0.0;
    const double sx = px - 0.5, sy = py - 0.5;
    const int i = static_cast<int>(std::floor(sx)), j = static_cast<int>(std::floor(sy));
    const double tx = sx - i, ty = sy - j;
    const auto texel = [](int a, int b) { return atlas_disc_texel(disc_radius, a, b) / 255.0; };
    return (texel(i, j) * (1 - tx) + texel(i + 1, j) * tx) * (1 - ty) +
           (texel(i, j + 1) * (1 - tx) + texel(i + 1, j + 1) * tx) * ty;
}

// The opacity of each pixel of the area after the shapes are painted over one another in one
// colour: discs of disc_radius and rectangles.
std::vector<double> painted(const std::vector<Shape>& shapes, int width, int height) {
    std::vector<double> clear(static_cast<std::size_t>(width * height), 1.0);  // what shows through
    for (const Shape& shape : shapes) {
        if (const auto* disc = std::get_if<CircleShape>(&shape)) {
            EXPECT_EQ(disc->radius, disc_radius);
            const int x0 = static_cast<int>(std::floor(disc->centre.x)) - 6, y0 = static_cast<int>(std::floor(disc->centre.y)) - 6;
            for (int y = std::max(y0, 0); y < std::min(y0 + 13, height); ++y)
                for (int x = std::max(x0, 0); x < std::min(x0 + 13, width); ++x)
                    clear[static_cast<std::size_t>(y * width + x)] *= 1.0 - disc_alpha(disc->centre, x, y);
        } else if (const auto* rect = std::get_if<RectShape>(&shape)) {
            for (int y = static_cast<int>(rect->min.y); y < static_cast<int>(rect->max.y); ++y)
                for (int x = static_cast<int>(rect->min.x); x < static_cast<int>(rect->max.x); ++x)
                    if (x >= 0 && y >= 0 && x < width && y < height)
                        clear[static_cast<std::size_t>(y * width + x)] *= 1.0 - rect->fill.a / 255.0;
        } else {
            ADD_FAILURE() << "a shape other than a disc or a span";
        }
    }
    return clear;
}

class DiscUnions : public gui::testing::HeadlessUi {};

}  // namespace

// Lattices of discs from much denser than a disc to sparser, placed at fractions of a pixel
// (centres on pixel edges too): the union paints the pixels the discs paint one by one, and
// dense lattices are painted with a fraction of the discs.
TEST_F(DiscUnions, PaintTheSamePixelsAsTheDiscsOneByOne) {
    constexpr int width = 120, height = 90;
    const struct {
        float dx, dy;        // px between the discs
        float x0, y0;        // px of the first
        bool fewer;          // whether discs are left out
    } cases[] = {
        {1.75f, 1.0f, 20.3f, 15.6f, true},
        {0.6f, 0.45f, 20.0f, 15.0f, true},  // centres on pixel edges, several a pixel
        {2.9f, 1.9f, 21.99f, 17.01f, true},
        {3.5f, 2.0f, 20.5f, 15.25f, true},
        {5.3f, 3.1f, 20.1f, 15.9f, false},  // holes between the discs' opaque centres: spans would cost more
        {7.0f, 4.5f, 20.1f, 15.9f, false},
        {9.0f, 9.0f, 20.0f, 15.0f, false},
    };
    for (const auto& c : cases) {
        std::vector<ImVec2> centres;
        for (float y = c.y0; y < 75.0f; y += c.dy)
            for (float x = c.x0; x < 100.0f; x += c.dx) centres.emplace_back(x, y);
        std::vector<Shape> one_by_one, union_of_them;
        DiscUnion discs;
        frame([&] {
            const Painter painter{ImGui::GetWindowDrawList(), &union_of_them};
            ASSERT_NE(painter.baked_disc(disc_radius), nullptr);
            discs.begin(ImVec2(0.0f, 0.0f), ImVec2(width, height), disc_radius);
            for (const ImVec2 p : centres) {
                discs.add(p);
                one_by_one.push_back(CircleShape{p, disc_radius, 0.0f, Color{}});
            }
            discs.paint(painter, rgb(10, 20, 30));
        });
        const std::vector<double> expected = painted(one_by_one, width, height);
        const std::vector<double> got = painted(union_of_them, width, height);
        std::size_t differing = 0;
        for (std::size_t i = 0; i < expected.size(); ++i) differing += std::abs(expected[i] - got[i]) > 1e-9;
        EXPECT_EQ(differing, 0u) << c.dx << " × " << c.dy;
        EXPECT_EQ(discs.painted_discs() < centres.size(), c.fewer) << c.dx << " × " << c.dy;
        EXPECT_EQ(discs.painted_spans() > 0, c.fewer) << c.dx << " × " << c.dy;
        EXPECT_LE(discs.painted_discs() + discs.painted_spans(), centres.size()) << c.dx;
    }
}

// A disc of the batch reaching within 5 px of the area's edge is painted whole, as are those
// that only it would cover fully; one lone disc is just painted.
TEST_F(DiscUnions, DiscsAtTheAreasEdgeArePainted) {
    std::vector<Shape> record;
    DiscUnion discs;
    frame([&] {
        const Painter painter{ImGui::GetWindowDrawList(), &record};
        discs.begin(ImVec2(0.0f, 0.0f), ImVec2(40.0f, 40.0f), disc_radius);
        for (float y = -10.0f; y < 50.0f; y += 1.0f)
            for (float x = -10.0f; x < 50.0f; x += 1.0f) discs.add(ImVec2(x, y));
        discs.paint(painter, rgb(10, 20, 30));
        std::size_t near_edge = 0, inner = 0;
        for (const Shape& shape : record) {
            if (const auto* disc = std::get_if<CircleShape>(&shape)) {
                const ImVec2 p = disc->centre;
                const bool near = p.x < 5.0f || p.y < 5.0f || p.x > 34.0f || p.y > 34.0f;
                ++(near ? near_edge : inner);
            }
        }
        EXPECT_EQ(near_edge, 60u * 60u - 30u * 30u);  // every disc within 5 px of the area's edge or past it
        EXPECT_LT(inner, 30u * 30u - 20u * 20u);       // the middle of the area lies under spans
        EXPECT_GT(discs.painted_spans(), 0u);
        record.clear();
        discs.add(ImVec2(20.0f, 20.0f));
        discs.paint(painter, rgb(10, 20, 30));
        EXPECT_EQ(record.size(), 1u);
    });
}

// What a cover hides (painted opaque over the discs later) counts as painted: discs that only
// it and the batch cover are left out, and the pixels outside it stay those of the discs one
// by one.
TEST_F(DiscUnions, DiscsWhosePixelsACoverHidesAreLeftOut) {
    constexpr int width = 120, height = 90;
    CoverMask cover;
    cover.begin(CanvasRect{ImVec2(0.0f, 0.0f), ImVec2(width, height)});
    const ImVec2 band[] = {{0.0f, 0.0f}, {width, 0.0f}, {width, 40.0f}, {0.0f, 40.0f}};
    cover.cover_convex(band, 0.51f);
    cover.finish();
    std::vector<ImVec2> centres;
    for (float y = 17.01f; y < 75.0f; y += 1.9f)
        for (float x = 21.99f; x < 100.0f; x += 2.9f) centres.emplace_back(x, y);
    std::vector<Shape> one_by_one, plain, covered;
    std::size_t plain_discs = 0, covered_discs = 0;
    frame([&] {
        const CoverMask* const masks[] = {nullptr, &cover};
        for (const CoverMask* mask : masks) {
            DiscUnion discs;
            const Painter painter{ImGui::GetWindowDrawList(), mask ? &covered : &plain};
            discs.begin(ImVec2(0.0f, 0.0f), ImVec2(width, height), disc_radius);
            for (const ImVec2 p : centres) discs.add(p);
            discs.paint(painter, rgb(10, 20, 30), mask);
            (mask ? covered_discs : plain_discs) = discs.painted_discs();
        }
    });
    for (const ImVec2 p : centres) one_by_one.push_back(CircleShape{p, disc_radius, 0.0f, Color{}});
    const std::vector<double> expected = painted(one_by_one, width, height);
    const std::vector<double> got = painted(covered, width, height);
    std::size_t differing = 0;
    for (std::size_t i = static_cast<std::size_t>(40 * width); i < expected.size(); ++i)
        differing += std::abs(expected[i] - got[i]) > 1e-9;
    EXPECT_EQ(differing, 0u);
    EXPECT_LT(covered_discs, plain_discs);  // the edge of the lattice under the cover
}

// A column or a row of discs at most 2 px apart, with nothing over its outer fringe (the edge
// of a large frame seen whole), is painted as its two end discs and a rectangle for each
// opacity beside the line: the pixels are those of the discs one by one but for a little of
// the fringe; sparser or shorter lines are painted disc by disc.
TEST_F(DiscUnions, ALineOfDiscsAtMost2PxApartCostsItsLengthNotItsCount) {
    constexpr int width = 120, height = 120;
    const struct {
        const char* name;
        ImVec2 first, step;
        int count;
        bool line;
    } cases[] = {
        {"a column a pixel apart", {20.3f, 10.6f}, {0.0f, 1.0f}, 90, true},
        {"a column 1.17 px apart, centres on pixel edges", {40.0f, 10.0f}, {0.0f, 1.17f}, 80, true},
        {"a row 1.56 px apart", {10.2f, 60.7f}, {1.56f, 0.0f}, 60, true},
        {"a row 2.5 px apart", {10.2f, 90.7f}, {2.5f, 0.0f}, 40, false},
        {"a column of 7", {80.3f, 10.6f}, {0.0f, 1.0f}, 7, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Shape> one_by_one, drawn;
        DiscUnion discs;
        frame([&] {
            const Painter painter{ImGui::GetWindowDrawList(), &drawn};
            discs.begin(ImVec2(0.0f, 0.0f), ImVec2(width, height), disc_radius);
            for (int i = 0; i < c.count; ++i) {
                const ImVec2 p = c.first + c.step * static_cast<float>(i);
                discs.add(p);
                one_by_one.push_back(CircleShape{p, disc_radius, 0.0f, Color{}});
            }
            discs.paint(painter, rgb(10, 20, 30), nullptr, true);
        });
        EXPECT_EQ(discs.painted_lines(), c.line ? 1u : 0u);
        if (!c.line) {
            EXPECT_EQ(discs.painted_discs(), static_cast<std::size_t>(c.count));
            continue;
        }
        EXPECT_EQ(discs.painted_discs(), 2u);
        EXPECT_LE(drawn.size(), 2u + 11u);  // the end discs and a rectangle an opacity at the most
        const std::vector<double> expected = painted(one_by_one, width, height);
        const std::vector<double> got = painted(drawn, width, height);
        // Along the line but for 6 px at its ends the fringe differs only with where in their
        // pixels the centres fall; at the ends the end discs add to the rectangles' fringe.
        const ImVec2 last = c.first + c.step * static_cast<float>(c.count - 1);
        const bool column = c.step.x == 0.0f;
        double most = 0.0, most_inside = 0.0, squares = 0.0;
        std::size_t touched = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y * width + x);
                if (expected[i] == 1.0 && got[i] == 1.0) continue;
                ++touched;
                const double d = std::abs(expected[i] - got[i]);
                const float along = column ? static_cast<float>(y) : static_cast<float>(x);
                const float from = column ? c.first.y : c.first.x, to = column ? last.y : last.x;
                if (along > from + 6.0f && along < to - 6.0f) most_inside = std::max(most_inside, d);
                most = std::max(most, d);
                squares += d * d;
            }
        }
        EXPECT_LE(most_inside, 0.1);
        EXPECT_LE(most, 0.3);
        EXPECT_LE(std::sqrt(squares / static_cast<double>(touched)), 0.03);
    }
}

TEST(CoverMask, HidesWhatLiesWhollyInsideTheOpaquePartOfItsPolygons) {
    CoverMask cover;
    const CanvasRect canvas{ImVec2(0.0f, 0.0f), ImVec2(200.0f, 100.0f)};
    cover.begin(canvas);
    EXPECT_FALSE(cover.hides(ImVec2(10.0f, 10.0f), ImVec2(12.0f, 12.0f)));
    // Two rectangles meeting at x = 60, wound either way.
    const ImVec2 left[] = {{20.0f, 20.0f}, {60.0f, 20.0f}, {60.0f, 50.0f}, {20.0f, 50.0f}};
    const ImVec2 right[] = {{60.0f, 20.0f}, {60.0f, 50.0f}, {100.0f, 50.0f}, {100.0f, 20.0f}};
    cover.cover_convex(left, 0.5f);
    cover.cover_convex(right, 0.5f);
    cover.finish();
    EXPECT_FALSE(cover.empty());
    const struct {
        ImVec2 min, max;
        bool hidden;
    } cases[] = {
        {{21.0f, 21.0f}, {99.0f, 48.9f}, true},   // across the two
        {{20.6f, 20.6f}, {30.0f, 30.0f}, true},   // its pixel's centre is 0.9 px inside
        {{20.6f, 25.0f}, {30.0f, 30.0f}, true},
        {{19.9f, 25.0f}, {30.0f, 30.0f}, false},  // its first pixel's centre lies outside
        {{50.0f, 40.0f}, {101.0f, 45.0f}, false},
        {{50.0f, 49.0f}, {55.0f, 50.2f}, false},
        {{-30.0f, 10.0f}, {-1.0f, 20.0f}, true},   // outside the canvas: clipped away
        {{190.0f, 90.0f}, {250.0f, 140.0f}, false},  // partly inside
        {{250.0f, 10.0f}, {260.0f, 20.0f}, true},
        {{std::nanf(""), 10.0f}, {30.0f, 20.0f}, false},
        {{30.0f, 30.0f}, {20.0f, 40.0f}, false},  // no box
    };
    for (const auto& c : cases)
        EXPECT_EQ(cover.hides(c.min, c.max), c.hidden) << c.min.x << ", " << c.min.y << " – " << c.max.x << ", " << c.max.y;
    const std::uint64_t serial = cover.serial();
    cover.begin(canvas);
    cover.cover_convex(left, 0.5f);
    cover.cover_convex(right, 0.5f);
    cover.finish();
    EXPECT_EQ(cover.serial(), serial);  // the same polygons: the same mask
    cover.begin(canvas);
    cover.cover_convex(left, 0.5f);
    cover.finish();
    EXPECT_NE(cover.serial(), serial);
    EXPECT_FALSE(cover.hides(ImVec2(70.0f, 30.0f), ImVec2(72.0f, 32.0f)));
}

namespace {

// Two rows of 5 px beams 12 px apart at 100 px/m, each beam under a uniform load: the bands of
// the lower row's loads (4 to 30 px above it) cover the upper row's nodes.
class CoveredNodes : public gui::testing::HeadlessUi {
protected:
    void SetUp() override {
        HeadlessUi::SetUp();
        gui::testing::show_model_only(state, {0.0, 0.0, 100.0});
        EXPECT_TRUE(core::add_load_case(model, {.id = 1, .name = "Dead"}).has_value());
        core::Id node = 1, member = 1;
        for (const double y : {-1.0, -0.88}) {
            const core::Id first = node;
            for (int i = 0; i <= 80; ++i) gui::testing::add_node(model, node++, -2.0 + 0.05 * i, y);
            for (core::Id a = first; a + 1 < node; ++a) {
                gui::testing::add_member(model, member, a, a + 1);
                EXPECT_TRUE(core::add_member_load(model, {member, 1, member, core::CoordinateSystem::global,
                                                          core::UniformLoad{0.0, -5000.0}})
                                .has_value());
                ++member;
            }
        }
        context.record = &record;
    }

    // The plain node discs painted, by row (lower, upper).
    std::pair<std::size_t, std::size_t> discs_by_row() {
        record.clear();
        frame([&] { (void)draw_canvas(state, model, selection, PickMode::select, context); });
        std::pair<std::size_t, std::size_t> rows{0, 0};
        const float lower = model_to_screen(state.view, screen, 0.0, -1.0).y;
        for (const Shape& shape : record)
            if (const auto* c = std::get_if<CircleShape>(&shape); c && c->radius == 3.5f)
                ++(std::abs(c->centre.y - lower) < 1.0f ? rows.first : rows.second);
        return rows;
    }

    const CanvasRect screen{ImVec2(0.0f, 0.0f), ImVec2(1280.0f, 800.0f)};
    CanvasState state;
    core::Model model;
    Selection selection;
    CanvasContext context;
    std::vector<Shape> record;
};

}  // namespace

TEST_F(CoveredNodes, NodesUnderTheBandsOfTheLoadsAreLeftOut) {
    EXPECT_EQ(discs_by_row(), std::make_pair(std::size_t{81}, std::size_t{81}));  // no loads shown
    context.load_case = &model.load_cases.at(1);
    // Of the upper row only the two nodes at each end whose discs reach past the band's end.
    EXPECT_EQ(discs_by_row(), std::make_pair(std::size_t{81}, std::size_t{4}));
    // A selected node under the band is still painted: its ring is not wholly covered.
    selection.items.insert(SelectionItem{SelectionKind::node, 120});
    record.clear();
    frame([&] { (void)draw_canvas(state, model, selection, PickMode::select, context); });
    EXPECT_EQ(std::count_if(record.begin(), record.end(),
                            [](const Shape& s) {
                                const auto* c = std::get_if<CircleShape>(&s);
                                return c && c->radius == 5.0f;
                            }),
              1);
}

// The node labels (15 px above their nodes) lie in the bands but at the rows' right ends: those
// that would lie on a band are left out, and the labels painted are clear of every band (a
// quad filled and outlined along its arrows' tails in one colour).
TEST_F(CoveredNodes, LabelsOnTheBandsAreLeftOut) {
    state.show_node_labels = true;
    struct Drawn {
        std::vector<ImRect> labels;
        std::vector<ImRect> bands;
    };
    const auto drawn = [&] {
        record.clear();
        frame([&] { (void)draw_canvas(state, model, selection, PickMode::select, context); });
        Drawn out;
        for (std::size_t k = 0; k < record.size(); ++k) {
            if (const auto* t = std::get_if<TextShape>(&record[k]); t && t->text.starts_with("N"))
                out.labels.push_back(ImRect(t->origin, t->origin + t->extent));
            const auto* fill = std::get_if<FilledShape>(&record[k]);
            const auto* edge = k + 1 < record.size() ? std::get_if<LineShape>(&record[k + 1]) : nullptr;
            if (fill && edge && fill->points.size() == 4 && edge->color == fill->color &&
                edge->from.x == fill->points[0].x && edge->from.y == fill->points[0].y) {
                ImRect box(fill->points[0], fill->points[0]);
                for (const ImVec2 p : fill->points) box.Add(p);
                out.bands.push_back(box);
            }
        }
        return out;
    };
    const Drawn plain = drawn();
    context.load_case = &model.load_cases.at(1);
    const Drawn covered = drawn();
    EXPECT_FALSE(covered.labels.empty());
    ASSERT_FALSE(covered.bands.empty());
    EXPECT_LT(covered.labels.size(), plain.labels.size() / 4);
    for (const ImRect& label : covered.labels)
        for (const ImRect& band : covered.bands)
            EXPECT_FALSE(label.Min.x < band.Max.x && band.Min.x < label.Max.x && label.Min.y < band.Max.y &&
                         band.Min.y < label.Max.y);
}

// How far a stroke reaches beyond its points decides what a cover may hide: half the width
// and the fringe, lengthened at mitred turns, ten times at the most.
TEST(StrokeReach, GrowsAtSharpTurnsUpToTenTimes) {
    const struct {
        std::vector<ImVec2> points;
        float reach;
    } cases[] = {
        {{{0, 0}, {10, 0}}, 1.25f},
        {{{0, 0}, {10, 0}, {20, 0}}, 1.25f},
        {{{0, 0}, {10, 0}, {10, 10}}, 1.25f * std::sqrt(2.0f)},    // a right angle
        // Turned back by 2·asin(0.1): the mitre at its longest, ten times; sharper, shorter
        // again (the toolkit's limit of the inverse square).
        {{{0, 0}, {10, 0}, {10 - 10 * std::cos(2 * std::asin(0.1f)), 10 * std::sin(2 * std::asin(0.1f))}}, 10.0f * 1.25f},
        {{{0, 0}, {10, 0}, {0, 0.5f}}, 100.0f * std::sin(std::atan(0.05f) / 2) * 1.25f},
        {{{0, 0}, {10, 0}, {0, 0}}, 1.25f},                         // turned right back: no mitre at all
        {{{0, 0}}, 1.25f},
    };
    for (const auto& c : cases) EXPECT_NEAR(stroke_reach(c.points, 1.5f), c.reach, 0.01f) << c.points.size();
}
