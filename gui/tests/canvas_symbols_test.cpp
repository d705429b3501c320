// The canvas painters and model symbols, read back from the shapes they record.

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <numbers>

#include "gui/tests/headless_fixture.hpp"
#include "gui/src/foundation/atlas_marks.hpp"
#include "gui/tests/recorded_shapes.hpp"

#include "gui/src/viewport/model_symbols.hpp"
#include "gui/src/viewport/pen.hpp"
#include "gui/src/viewport/springs.hpp"
#include "gui/src/viewport/support_symbol.hpp"
#include "gui/src/viewport/supports.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {

// Checks the canvas painters by reading back the shapes they record or the vertices they add to a
// draw list, and comparing them with positions worked out by hand in pixels. Support symbols,
// springs and member looks come from plain functions and need no frame. What draws through a
// Painter or measures text runs inside a headless frame, usually through painted(), which returns
// the recorded shapes in drawing order. The later tests cover baked atlas marks, text wrapping and
// the merging of dense supports and lines into fewer shapes.
constexpr float tolerance = 1e-3f;
const Color ink = rgb(10, 20, 30);
const ImVec2 s(200.0f, 300.0f);  // the node

// Compares in pixels with the shared tolerance. It uses EXPECT, so both coordinates are reported
// when both are off.
void expect_near(ImVec2 actual, ImVec2 expected, const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

// The ASSERT leaves this helper alone, not the calling test, which goes on with its next check. A
// width of 0 stands for a filled disc, a positive one for an outline.
void expect_circle(const Shape& shape, ImVec2 centre, float radius, float width, Color color) {
    const auto* c = std::get_if<CircleShape>(&shape);
    ASSERT_NE(c, nullptr);
    expect_near(c->centre, centre);
    EXPECT_EQ(c->radius, radius);
    EXPECT_EQ(c->width, width);
    EXPECT_EQ(c->color, color);
}

// End connections used by the member tests.
constexpr core::EndReleases pinned{.start_moment = true, .end_moment = true};
// The axial release is at the start only, so the marks at the two ends differ.
constexpr core::EndReleases pinned_axial{.start_axial = true, .start_moment = true, .end_moment = true};
constexpr core::EndReleases start_only{.start_moment = true};
constexpr core::EndReleases end_shear{.end_shear = true};

using quillbeam::gui::testing::all_of_kind;

// The painters run inside a frame of the headless toolkit, so that texts have their fonts.
class Painters : public quillbeam::gui::testing::HeadlessUi {
protected:
    // The callback runs to its end inside the frame, and the record is handed out afterwards, so
    // callers may check the shapes with no frame open. A painter that holds work back has to
    // finish within the callback.
    template <typename Paint>
    std::vector<Shape> painted(Paint&& paint) {
        std::vector<Shape> record;
        frame([&] {
            const Painter painter{ImGui::GetWindowDrawList(), &record};
            paint(painter);
        });
        return record;
    }
};

}  // namespace

// The three rigid flags alone choose the glyph. A rotation held without both translations, or with
// just one of them, has no symbol of its own and becomes Custom, whose label lists the held
// directions in the order ux, uy, rz. Springs without a rigid flag give no glyph at all.
TEST(SupportGlyphs, TheRigidRestraintsChooseTheGlyphAndTheCustomLabel) {
    using namespace support_glyphs;
    struct Row {
        core::Support support;
        std::optional<SupportGlyph> glyph;
        std::optional<std::string> label;
    };
    const Row rows[] = {
        {{.ux = true, .uy = true, .rz = true}, Fixed{}, std::nullopt},
        {{.ux = true, .uy = true}, Pinned{}, std::nullopt},
        {{.uy = true}, RollerX{}, std::nullopt},
        {{.ux = true}, RollerY{}, std::nullopt},
        {{.rz = true}, Custom{false, false, true}, "rz"},
        {{.ux = true, .rz = true}, Custom{true, false, true}, "ux rz"},
        {{.uy = true, .rz = true}, Custom{false, true, true}, "uy rz"},
        {{.springs = {1.0, 0.0, 0.0}}, std::nullopt, std::nullopt},
    };
    for (const Row& row : rows) {
        const auto glyph = support_glyph(row.support);
        EXPECT_EQ(glyph, row.glyph);
        // A support without a glyph has no label to ask for, and the optional must not be
        // dereferenced then.
        if (glyph) {
            EXPECT_EQ(support_dof_label(*glyph), row.label);
        }
    }
    // No support in the table yields a Custom with nothing held, so its label is checked directly.
    EXPECT_EQ(support_dof_label(Custom{}), std::optional<std::string>("free"));
}

// Each row gives the expected axis as a unit vector, so distances along it are plain dot products.
// A positive angle turns counter-clockwise on screen, where y runs down: the fixed support's axis
// goes from down to right, the roller y's from left to down. A NaN angle is drawn as 0.
TEST(SupportSymbols, GroundLinesAndHatchingLieAwayFromTheNodeAndTurnWithTheAngle) {
    using namespace support_glyphs;
    struct Row {
        const char* what;
        SupportGlyph glyph;
        double angle;
        ImVec2 a;      // the symbol axis on screen, away from the node
        // A roller's ground lies 5 px beyond the pinned one's, 16 + 5 = 21, which is the diameter
        // of its wheels.
        float ground;  // the ground line's distance from the node, px
        float width;
        std::size_t triangles, wheels;
    };
    const double quarter = std::numbers::pi / 2.0;
    const Row rows[] = {
        {"fixed", Fixed{}, 0.0, ImVec2(0, 1), 0.0f, 2.5f, 0, 0},
        {"fixed at a quarter turn", Fixed{}, quarter, ImVec2(1, 0), 0.0f, 2.5f, 0, 0},
        {"fixed at a NaN angle", Fixed{}, std::nan(""), ImVec2(0, 1), 0.0f, 2.5f, 0, 0},
        {"pinned", Pinned{}, 0.0, ImVec2(0, 1), 16.0f, 1.5f, 1, 0},
        {"roller x", RollerX{}, 0.0, ImVec2(0, 1), 21.0f, 1.5f, 1, 2},
        {"roller y", RollerY{}, 0.0, ImVec2(-1, 0), 21.0f, 1.5f, 1, 2},
        {"roller y at a quarter turn", RollerY{}, quarter, ImVec2(0, 1), 21.0f, 1.5f, 1, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::vector<Shape> shapes = draw_support_symbol(row.glyph, s, row.angle, ink);
        const auto lines = all_of_kind<LineShape>(shapes);
        ASSERT_EQ(lines.size(), 8u);  // the ground line and seven hatching strokes
        // With the node at (200, 300), the pinned row gives (200, 316) and the unturned roller y
        // (179, 300).
        const ImVec2 base = s + row.a * row.ground;
        const LineShape& ground = lines[0];
        EXPECT_EQ(ground.width, row.width);
        // The ground line runs 16 px to both sides across the axis.
        EXPECT_NEAR(std::abs((ground.to - ground.from).x * row.a.x + (ground.to - ground.from).y * row.a.y), 0.0f,
                    tolerance);
        expect_near((ground.from + ground.to) * 0.5f, base, "ground line centre");
        // Starts at 1 because the ground line is the first of the eight lines; the strokes must
        // come after it in the drawing order.
        for (std::size_t k = 1; k < lines.size(); ++k) {
            const ImVec2 d = lines[k].to - lines[k].from;
            EXPECT_NEAR(d.x * row.a.x + d.y * row.a.y, 7.0f, tolerance);  // 7 px further away
            // A stroke that gains 7 px along the axis and is 7·√2 ≈ 9.9 px long must also go 7 px
            // across it.
            EXPECT_NEAR(std::hypot(d.x, d.y), 7.0f * std::numbers::sqrt2_v<float>, tolerance);  // at 45°
            EXPECT_EQ(lines[k].width, 1.0f);
        }
        EXPECT_EQ(all_of_kind<PathShape>(shapes).size(), row.triangles);
        const auto wheels = all_of_kind<CircleShape>(shapes);
        ASSERT_EQ(wheels.size(), row.wheels);
        for (const CircleShape& wheel : wheels) {
            EXPECT_EQ(wheel.radius, 2.5f);
            const ImVec2 d = wheel.centre - s;
            // The wheels sit between triangle and ground: 16 px plus their radius of 2.5 px.
            EXPECT_NEAR(d.x * row.a.x + d.y * row.a.y, 18.5f, tolerance);
        }
    }
}

// The triangle has its tip on the node and its base at the ground line: (200, 300), (190, 316),
// (210, 316). The custom square is centred on the node instead, with its corners 7 px away in both
// directions.
TEST(SupportSymbols, TriangleAndCustomSquare) {
    using namespace support_glyphs;
    const auto pinned = all_of_kind<PathShape>(draw_support_symbol(Pinned{}, s, 0.0, ink));
    ASSERT_EQ(pinned.size(), 1u);
    ASSERT_EQ(pinned[0].points.size(), 3u);
    EXPECT_TRUE(pinned[0].closed);
    expect_near(pinned[0].points[0], s);
    expect_near(pinned[0].points[1], s + ImVec2(-10.0f, 16.0f));
    expect_near(pinned[0].points[2], s + ImVec2(10.0f, 16.0f));

    const auto custom = draw_support_symbol(Custom{true, false, true}, s, 0.0, ink);
    ASSERT_EQ(custom.size(), 1u);  // no ground line
    const auto& square = std::get<PathShape>(custom[0]);
    ASSERT_EQ(square.points.size(), 4u);
    for (const ImVec2 corner : square.points) {
        EXPECT_NEAR(std::abs(corner.x - s.x), 7.0f, tolerance);
        EXPECT_NEAR(std::abs(corner.y - s.y), 7.0f, tolerance);
    }
    EXPECT_EQ(square.width, 1.5f);
    // With a fully transparent colour the outline gets the width 0, while the shape itself is
    // still returned.
    EXPECT_EQ(std::get<PathShape>(draw_support_symbol(Custom{}, s, 0.0, Color{0, 0, 0, 0})[0]).width, 0.0f);
    // With 0 as its fourth argument the function returns no triangle instead of one collapsed to a
    // point.
    EXPECT_FALSE(support_triangle(s, ImVec2(0, 1), ImVec2(-1, 0), 0.0f, ink).has_value());
}

// The shapes come in the order of the stiffnesses, so the indices below rely on all three being
// positive. The zigzags cover the 28 px from 6 to 34, to the left for kx and below for ky at angle
// 0. The spiral starts right of the node and ends left of it, since its last half turn puts it on
// the opposite side.
TEST(Springs, ZigzagsRunFromSixToThirtyFourPixelsAndTheSpiralGrowsFromFiveToTwelve) {
    const core::Support support{.springs = {1e6, 2e6, 3e6}};
    const std::vector<Shape> shapes = draw_springs(support, s, ink);
    ASSERT_EQ(shapes.size(), 5u);  // kx zigzag and bar, ky zigzag and bar, the spiral
    const auto& kx = std::get<PathShape>(shapes[0]);
    ASSERT_EQ(kx.points.size(), 12u);
    expect_near(kx.points.front(), s + ImVec2(-6.0f, 0.0f));  // to the left at angle 0
    expect_near(kx.points.back(), s + ImVec2(-34.0f, 0.0f));
    // An inner point fixes the teeth as well as the ends: the third one is 5.8333 px past the
    // start and 4 px to the side.
    expect_near(kx.points[2], s + ImVec2(-11.8333f, -4.0f));
    const auto& kx_bar = std::get<LineShape>(shapes[1]);
    // The bar closes the zigzag's far end, 8 px to both sides across the spring.
    expect_near(kx_bar.from, s + ImVec2(-34.0f, 8.0f));
    expect_near(kx_bar.to, s + ImVec2(-34.0f, -8.0f));
    const auto& ky = std::get<PathShape>(shapes[2]);
    expect_near(ky.points.back(), s + ImVec2(0.0f, 34.0f));  // below
    const auto& spiral = std::get<PathShape>(shapes[4]);
    ASSERT_EQ(spiral.points.size(), 41u);
    expect_near(spiral.points.front(), s + ImVec2(5.0f, 0.0f));
    expect_near(spiral.points.back(), s + ImVec2(-12.0f, 0.0f));  // one and a half turns
    EXPECT_FALSE(spiral.closed);

    // Turned by a quarter, the kx spring points down.
    const auto turned = draw_springs({.springs = {1e6, 0, 0}, .angle = std::numbers::pi / 2.0}, s, ink);
    // The same turn as for the supports: the end 34 px to the left goes to 34 px below.
    expect_near(std::get<PathShape>(turned[0]).points.back(), s + ImVec2(0.0f, 34.0f));
    // Zero, negative and NaN stiffnesses draw nothing, and the rigid ux is no spring.
    EXPECT_TRUE(draw_springs({.ux = true, .springs = {0.0, -1.0, std::nan("")}}, s, ink).empty());
}

// A frame member released in moment at both ends looks like a truss bar; one released end leaves
// it a frame. A highlight adds 1 px to the width, 2.5 to 3.5 and 1.75 to 2.75, and its colour wins
// over the section's.
TEST(MemberLooks, BarsFramesColoursAndHighlights) {
    const CanvasPalette& palette = built_in_canvas_palette(false);
    // Builds the member anew for each row, so nothing carries over from one look to the next.
    const auto look = [&](core::MemberKind kind, core::EndReleases r, std::optional<core::Rgb> colour = {},
                          Highlight h = Highlight::none) {
        core::Member member;
        member.kind = kind;
        member.releases = r;
        return member_look(member, palette, colour, h);
    };
    const auto frame = core::MemberKind::frame;
    struct Row {
        const char* what;
        MemberLook got;
        bool bar;
        float width;
        Color color;
    };
    const Row rows[] = {
        {"frame", look(frame, {}), false, 2.5f, palette.frames},
        {"truss", look(core::MemberKind::truss, {}), true, 1.75f, palette.trusses},
        {"both end moments", look(frame, pinned), true, 1.75f, palette.trusses},
        {"both end moments and an axial release", look(frame, pinned_axial), true, 1.75f, palette.trusses},
        {"the start moment only", look(frame, start_only), false, 2.5f, palette.frames},
        {"a section colour", look(frame, {}, core::Rgb{1, 2, 3}), false, 2.5f, rgb(1, 2, 3)},
        {"selected", look(frame, {}, core::Rgb{1, 2, 3}, Highlight::selected), false, 3.5f, palette.selection},
        {"hovered bar", look(core::MemberKind::truss, {}, {}, Highlight::hovered), true, 2.75f, palette.hover},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.got.bar, row.bar);
        EXPECT_EQ(row.got.width, row.width);
        EXPECT_EQ(row.got.color, row.color);
    }
}

// A bar that is simply pinned has its circles 8 px from the ends. With other releases the first
// mark lies 11.2 px from its end, so 88.8 on a member of 100 px, and a second mark at the same end
// 9 px further in, at 20.2. At 31.9 px the member gets no marks although it has releases.
TEST_F(Painters, ReleaseMarksShowWhichEndIsReleasedAndHow) {
    struct Row {
        const char* what;
        core::MemberKind kind;
        core::EndReleases releases;
        float length;  // px
        std::vector<float> squares;  // distances of the square marks from the start, px
        std::vector<float> circles;  // … of the circles (each a background disc and its outline)
    };
    const Row rows[] = {
        {"a truss member", core::MemberKind::truss, {}, 100.0f, {}, {8.0f, 92.0f}},
        {"pinned at both ends", core::MemberKind::frame, pinned, 100.0f, {}, {8.0f, 92.0f}},
        {"pinned and released axially at the start", core::MemberKind::frame, pinned_axial, 100.0f, {20.2f},
         {11.2f, 88.8f}},
        {"the start moment only", core::MemberKind::frame, start_only, 100.0f, {}, {11.2f}},
        {"the end shear only", core::MemberKind::frame, end_shear, 100.0f, {88.8f}, {}},
        {"too short for marks", core::MemberKind::frame, pinned_axial, 31.9f, {}, {}},
        {"no release", core::MemberKind::frame, {}, 100.0f, {}, {}},
    };
    const CanvasPalette& palette = built_in_canvas_palette(false);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        core::Member member;
        member.kind = row.kind;
        member.releases = row.releases;
        const MemberLook look = member_look(member, palette, {}, Highlight::none);
        const ImVec2 a(100.0f, 100.0f), b(100.0f + row.length, 100.0f);
        const auto shapes = painted([&](const Painter& p) { draw_member(p, a, b, member, look, palette.background); });
        ASSERT_FALSE(shapes.empty());
        // The member's own stroke comes first, so that the marks lie over it and their background
        // fill hides the line.
        const auto& stroke = std::get<LineShape>(shapes[0]);
        EXPECT_EQ(stroke.width, look.width);
        // Filled in drawing order, so the rows list the marks at the start before those at the
        // end.
        std::vector<float> squares, circles;
        for (const RectShape& r : all_of_kind<RectShape>(shapes)) {
            EXPECT_NEAR(r.max.x - r.min.x, 7.0f, tolerance);
            EXPECT_EQ(r.fill, palette.background);
            squares.push_back((r.min.x + r.max.x) * 0.5f - a.x);
        }
        for (const CircleShape& c : all_of_kind<CircleShape>(shapes))
            if (c.width > 0.0f) circles.push_back(c.centre.x - a.x);
        // Asserted, not expected: the loops below index the row's vectors by the sizes found here.
        ASSERT_EQ(squares.size(), row.squares.size());
        ASSERT_EQ(circles.size(), row.circles.size());
        for (std::size_t i = 0; i < squares.size(); ++i) EXPECT_NEAR(squares[i], row.squares[i], tolerance);
        for (std::size_t i = 0; i < circles.size(); ++i) EXPECT_NEAR(circles[i], row.circles[i], tolerance);
    }
}

// A plain node is one disc. A highlighted one is painted from back to front: a faint halo, its
// ring, then the disc grown from 3.5 to 5 px, which has to be last to stay on top.
TEST_F(Painters, NodesAndTheirHighlight) {
    const CanvasPalette& palette = built_in_canvas_palette(true);
    const auto plain = painted([&](const Painter& p) { draw_node(p, s, Highlight::none, palette); });
    ASSERT_EQ(plain.size(), 1u);
    expect_circle(plain[0], s, 3.5f, 0.0f, palette.nodes);
    const auto lit = painted([&](const Painter& p) { draw_node(p, s, Highlight::selected, palette); });
    ASSERT_EQ(lit.size(), 3u);
    expect_circle(lit[0], s, 11.0f, 0.0f, scaled(palette.selection, 0.14f));
    expect_circle(lit[1], s, 11.0f, 1.0f, scaled(palette.selection, 0.55f));
    expect_circle(lit[2], s, 5.0f, 0.0f, palette.selection);
}

TEST_F(Painters, ArrowsEndInAHeadAtTheirTip) {
    const auto arrow = painted([&](const Painter& p) {
        draw_arrow({p, ink, ink}, ImVec2(0, 0), ImVec2(30, 40));
        // An arrow of no length has no direction to divide out; its head must collapse onto the
        // tip instead of turning into NaN.
        draw_arrow({p, ink, ink}, s, s);
    });
    ASSERT_EQ(arrow.size(), 4u);
    EXPECT_EQ(std::get<LineShape>(arrow[0]).width, 1.5f);
    const auto& head = std::get<FilledShape>(arrow[1]);
    expect_near(head.points[0], ImVec2(30, 40));
    // The direction is (30, 40) / 50 = (0.6, 0.8). Going 8 px back from the tip gives (25.2,
    // 33.6), and 4 px to either side gives (22, 36) and (28.4, 31.2).
    expect_near(head.points[1], ImVec2(30 - 4.8f - 3.2f, 40 - 6.4f + 2.4f));
    expect_near(head.points[2], ImVec2(30 - 4.8f + 3.2f, 40 - 6.4f - 2.4f));
    for (const ImVec2 p : std::get<FilledShape>(arrow[3]).points) expect_near(p, s);  // no direction
}

// As the rows show, the low byte places the text across (0 left, 1 centre, 2 or 7 right) and the
// high byte down (0 top, 1 or 3 centre, 2 bottom).
TEST_F(Painters, AnchorCodesPlaceTheText) {
    struct Row {
        Anchor anchor;
        ImVec2 corner;  // where (x, y) lies in the text's rectangle: 0 left/top, 0.5 centre, 1 right/bottom
    };
    const Row rows[] = {{0x0000, ImVec2(0, 0)},     {0x0001, ImVec2(0.5f, 0)}, {0x0202, ImVec2(1, 1)},
                        {0x0100, ImVec2(0, 0.5f)},  {0x0201, ImVec2(0.5f, 1)}, {0x0302, ImVec2(1, 0.5f)},
                        {0x0007, ImVec2(1, 0)}};
    for (const Row& row : rows) {
        const auto shapes = painted([&](const Painter& p) { anchored_text(p, 50.0f, 60.0f, row.anchor, "N12", {}, ink); });
        ASSERT_EQ(shapes.size(), 1u);
        const auto& text = std::get<TextShape>(shapes[0]);
        EXPECT_EQ(text.text, "N12");
        EXPECT_EQ(text.size, 11.0f);
        EXPECT_GT(text.extent.x, 10.0f);
        // Checked backwards, since the extent depends on the font: for the corner (0.5, 1) the
        // origin must be half the width to the left of x = 50 and the full height above y = 60.
        expect_near(text.origin + text.extent * row.corner, ImVec2(50.0f, 60.0f));
    }
    // With a chip: the pen's label background behind the text, 1.5 px larger.
    const Color chip = rgb(200, 200, 200);
    const auto chipped = painted([&](const Painter& p) { draw_anchored_text({p, ink, chip}, 50, 60, 0x0101, "M3"); });
    // The chip is recorded first; painted after the text it would cover it.
    ASSERT_EQ(chipped.size(), 2u);
    const auto& back = std::get<RectShape>(chipped[0]);
    const auto& text = std::get<TextShape>(chipped[1]);
    EXPECT_EQ(back.fill, chip);
    EXPECT_EQ(back.rounding, 2.0f);
    expect_near(back.min, text.origin - ImVec2(1.5f, 1.5f));
    expect_near(back.max, text.origin + text.extent + ImVec2(1.5f, 1.5f));
}

// The phase is passed by reference and left advanced by the length walked, so a pattern runs on
// around corners and into the next call. Were it reset at a corner, the second segment would begin
// with a dash at (10, 0).
TEST_F(Painters, DashesCarryTheirPhaseFromSegmentToSegment) {
    float phase = 0.0f;
    const ImVec2 path[] = {ImVec2(0, 0), ImVec2(10, 0), ImVec2(10, 10)};
    const auto dashes = painted([&](const Painter& p) { dashed_polyline(p, path, dash_long, 1.0f, ink, phase); });
    // 8 on, 4 off over 20 px: 0–8 on the first segment; the second starts 2 px into the gap.
    ASSERT_EQ(dashes.size(), 2u);
    expect_near(std::get<LineShape>(dashes[0]).from, ImVec2(0, 0));
    expect_near(std::get<LineShape>(dashes[0]).to, ImVec2(8, 0));
    expect_near(std::get<LineShape>(dashes[1]).from, ImVec2(10, 2));
    expect_near(std::get<LineShape>(dashes[1]).to, ImVec2(10, 10));
    // 20 px walked less one period of 12 leaves 8, which is where the gap begins.
    EXPECT_NEAR(phase, 8.0f, tolerance);
    // Continued from there: the next piece starts in the gap.
    const ImVec2 more[] = {ImVec2(10, 10), ImVec2(30, 10)};
    const auto next = painted([&](const Painter& p) { dashed_polyline(p, more, dash_short, 1.0f, ink, phase); });
    ASSERT_FALSE(next.empty());
    // With a phase of 8 the short pattern still has 2 px of gap to go, hence x = 12.
    expect_near(std::get<LineShape>(next[0]).from, ImVec2(12, 10));
    // A segment far longer than the screen is cut only where it is visible.
    float far = 0.0f;
    // Cut over its full length of 2·10⁷ px, the line would give more than a million dashes; the
    // bounds below allow just those across the 1280 px of the screen.
    const ImVec2 long_line[] = {ImVec2(-1e7f, 5), ImVec2(1e7f, 5)};
    const auto cut = painted([&](const Painter& p) { dashed_polyline(p, long_line, dash_short, 1.0f, ink, far); });
    EXPECT_LT(cut.size(), 200u);
    EXPECT_GT(cut.size(), 100u);
}

// Vertices are read straight from the window's draw list, because neither the order of a fill's
// points nor the turn of a text shows in the recorded shapes' positions alone.
TEST_F(Painters, FillsAndTurnedTextsComeOutTheSameWhicheverWayTheyAreGiven) {
    const ImVec2 clockwise[] = {ImVec2(0, 0), ImVec2(10, 0), ImVec2(0, 10)};
    const ImVec2 counter[] = {ImVec2(0, 10), ImVec2(10, 0), ImVec2(0, 0)};
    std::vector<ImVec2> first, second;
    frame([&] {
        ImDrawList& list = *ImGui::GetWindowDrawList();
        const auto fill = [&](std::span<const ImVec2> points, std::vector<ImVec2>& out) {
            // The list already holds the window's own vertices; those from this index on belong to
            // the fill. They are read by index, as adding may move the buffer.
            const int from = list.VtxBuffer.Size;
            add_convex_fill(list, points, ink);
            for (int i = from; i < list.VtxBuffer.Size; ++i) out.push_back(list.VtxBuffer[i].pos);
        };
        fill(clockwise, first);
        fill(counter, second);
    });
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(first.size(), second.size());
    // Compared one by one: the second outline is the first reversed, so both windings have to end
    // up in the same order of points. The anti-aliased edge would otherwise lie on the inside for
    // one of them.
    for (std::size_t i = 0; i < first.size(); ++i) expect_near(first[i], second[i]);

    // Turned by −90°, a text reads upwards: it spans its height to the right of the origin
    // and its width above it.
    ImVec2 lo(1e9f, 1e9f), hi(-1e9f, -1e9f);
    const ImVec2 origin(100.0f, 400.0f);
    ImVec2 extent;
    frame([&] {
        ImDrawList& list = *ImGui::GetWindowDrawList();
        // Measured inside the frame, where the font is available.
        extent = text_extent("4.5 m", 11.0f);
        const int from = list.VtxBuffer.Size;
        // The expected box has the extent's sides swapped: extent.y wide to the right of x = 100,
        // and extent.x high above y = 400, with half a pixel of slack for the glyphs.
        add_text(list, origin, 11.0f, FontFace::proportional, -std::numbers::pi_v<float> / 2.0f, ink, "4.5 m");
        for (int i = from; i < list.VtxBuffer.Size; ++i) {
            lo = ImMin(lo, list.VtxBuffer[i].pos);
            hi = ImMax(hi, list.VtxBuffer[i].pos);
        }
    });
    EXPECT_GE(lo.x, origin.x - 0.5f);
    EXPECT_LE(hi.x, origin.x + extent.y + 0.5f);
    EXPECT_GE(lo.y, origin.y - extent.x - 0.5f);
    EXPECT_LE(hi.y, origin.y + 0.5f);
    EXPECT_GT(hi.y - lo.y, extent.x * 0.6f);  // it really is upright on screen
}

// Two frames draw the same support under the same id, the second 30 px to the right. The second
// must therefore come out as the first moved along, and the first must have the shapes that
// add_support_shapes makes without a cache.
TEST_F(Painters, AnUnchangedSupportIsPaintedFromItsCachedShapes) {
    SupportShapeCache cache;
    const core::Support custom{.ux = true, .rz = true, .springs = {1e6, 0.0, 0.0}};
    std::vector<Shape> first, moved;
    for (std::vector<Shape>* record : {&first, &moved}) {
        frame([&] {
            const Painter p{ImGui::GetWindowDrawList(), record};
            // Called once per frame before the supports are drawn.
            cache.begin_frame();
            cache.draw(p, 4, custom, record == &first ? s : s + ImVec2(30, 0), ink);
        });
    }
    std::vector<Shape> expected;
    add_support_shapes(expected, custom, s, ink);
    // The label is not among the shapes of add_support_shapes; the cache's draw adds it last,
    // which is why it is read from the back.
    ASSERT_EQ(first.size(), expected.size() + 1);  // and the label
    EXPECT_EQ(std::get<TextShape>(first.back()).text, "ux rz");
    expect_near(std::get<TextShape>(first.back()).origin, s + ImVec2(10.0f, 7.0f));
    ASSERT_EQ(moved.size(), first.size());
    const auto& a = std::get<PathShape>(first[0]);
    const auto& b = std::get<PathShape>(moved[0]);
    for (std::size_t i = 0; i < a.points.size(); ++i) expect_near(b.points[i], a.points[i] + ImVec2(30, 0));
}

// The marks baked into the font atlas stand in for the toolkit's own shapes: the discs have the
// toolkit's corner counts and hand over one quad, and a stroke drawn from a baked line profile
// has the outer edges of the toolkit's stroke of that width, joins included, with two vertices
// a point instead of four.

namespace {

// Holds a draw list of its own within an open toolkit frame, so that vertex counts are exact: a
// window's list would carry the window's background and frame too. Tests call reset before each
// drawing to count from zero.
class AtlasMarks : public gui::testing::HeadlessUi {
protected:
    void SetUp() override {
        HeadlessUi::SetUp();
        ImGui::NewFrame();
        // The list keeps a pointer to the context's shared data and does not own it.
        list = std::make_unique<ImDrawList>(ImGui::GetDrawListSharedData());
        reset();
    }
    void TearDown() override {
        // Released before the frame ends and the base class tears down, since the list refers to
        // data of the context.
        list.reset();
        ImGui::EndFrame();
        HeadlessUi::TearDown();
    }
    // Empties the list and makes it ready to draw. The flags are set after the reset, which puts
    // back the initial ones, and the clip rectangle and the font texture are pushed again because
    // the reset drops them. The default flags allow textured lines and anti-aliased fills, as the
    // baked marks need.
    void reset(ImDrawListFlags flags = ImDrawListFlags_AntiAliasedLines | ImDrawListFlags_AntiAliasedLinesUseTex |
                                       ImDrawListFlags_AntiAliasedFill | ImDrawListFlags_AllowVtxOffset) {
        list->_ResetForNewFrame();
        list->Flags = flags;
        list->PushClipRect(ImVec2(0.0f, 0.0f), ImVec2(1280.0f, 800.0f));
        list->PushTextureID(ImGui::GetIO().Fonts->TexID);
    }
    std::unique_ptr<ImDrawList> list;
};

TEST_F(AtlasMarks, DiscsHaveTheToolkitsCornersAndAreOneQuad) {
    for (const float radius : atlas_disc_radii) {
        reset();
        list->AddCircleFilled(ImVec2(100.0f, 100.0f), radius, IM_COL32_WHITE);
        // The anti-aliased fill: an inner and an outer vertex a corner.
        EXPECT_EQ(list->VtxBuffer.Size, 2 * toolkit_circle_corners(radius)) << radius;
        reset();
        // The centre lies off the pixel grid on purpose: the quad must follow it without rounding.
        Painter{list.get(), nullptr}.disc(ImVec2(100.25f, 99.5f), radius, rgb(10, 20, 30));
        ASSERT_EQ(list->VtxBuffer.Size, 4) << radius;
        EXPECT_EQ(list->IdxBuffer.Size, 6) << radius;
        // The quad reaches 5 px from the centre for all the baked radii: 100.25 − 5 = 95.25 at the
        // left and 99.5 + 5 = 104.5 at the bottom.
        EXPECT_FLOAT_EQ(list->VtxBuffer[0].pos.x, 95.25f) << radius;
        EXPECT_FLOAT_EQ(list->VtxBuffer[2].pos.y, 104.5f) << radius;
    }
    // Another radius, or a list without anti-aliased fills, gets the toolkit's polygon.
    reset();
    Painter{list.get(), nullptr}.disc(ImVec2(100.0f, 100.0f), 5.0f, rgb(10, 20, 30));
    EXPECT_GT(list->VtxBuffer.Size, 4);
    reset(ImDrawListFlags_AntiAliasedLines);
    // 3.5 px is the radius of a plain node; here it is the list's missing fill flag that leads to
    // the polygon.
    Painter{list.get(), nullptr}.disc(ImVec2(100.0f, 100.0f), 3.5f, rgb(10, 20, 30));
    EXPECT_GT(list->VtxBuffer.Size, 4);
}

// The toolkit's untextured stroke has four vertices a point: outer, inner, inner, outer. The
// baked stroke's two are its outer ones.
TEST_F(AtlasMarks, ABakedStrokeHasTheOuterEdgesOfTheToolkitsStroke) {
    struct Case {
        const char* what;
        std::vector<ImVec2> points;
        bool closed;
        float width;
    };
    const std::vector<Case> cases = {
        {"a line", {{10, 10}, {200, 60}}, false, 2.5f},
        {"a kinked line", {{10, 10}, {100, 40}, {120, 200}, {300, 210}}, false, 1.5f},
        {"a sharp turn", {{10, 10}, {200, 12}, {20, 14}}, false, 1.75f},
        {"a closed outline", {{50, 50}, {150, 50}, {150, 120}, {50, 120}}, true, 3.25f},
    };
    for (const Case& c : cases) {
        const int n = static_cast<int>(c.points.size());
        reset(ImDrawListFlags_AntiAliasedLines);  // no texture: four vertices a point
        list->AddPolyline(c.points.data(), n, IM_COL32_WHITE, c.closed ? ImDrawFlags_Closed : 0, c.width);
        ASSERT_EQ(list->VtxBuffer.Size, 4 * n) << c.what;
        // A copy, because the reset below empties the list's own buffer.
        const ImVector<ImDrawVert> toolkit = list->VtxBuffer;
        reset();
        ASSERT_TRUE(add_baked_polyline(*list, c.points.data(), n, IM_COL32_WHITE, c.closed, c.width)) << c.what;
        ASSERT_EQ(list->VtxBuffer.Size, 2 * n) << c.what;
        // Two triangles a segment, and a closed outline has one segment more: 24 indices for the
        // four corners, 18 for the open line of four points.
        EXPECT_EQ(list->IdxBuffer.Size, 6 * (c.closed ? n : n - 1)) << c.what;
        for (int i = 0; i < n; ++i) {
            for (int side = 0; side < 2; ++side) {
                const ImVec2 baked = list->VtxBuffer[2 * i + side].pos;
                // The baked vertices 0 and 1 of a point stand against the toolkit's 0 and 3; the
                // inner pair has no counterpart.
                const ImVec2 outer = toolkit[4 * i + (side == 0 ? 0 : 3)].pos;
                // A sharp turn lengthens the join's normal tenfold, and its rounding with it.
                EXPECT_NEAR(baked.x, outer.x, 1e-2f) << c.what << ", point " << i;
                EXPECT_NEAR(baked.y, outer.y, 1e-2f) << c.what << ", point " << i;
            }
        }
    }
    // Whole pixels and widths off the quarter-pixel steps are the toolkit's.
    for (const float width : {1.0f, 2.0f, 2.1f, 0.5f, 9.5f}) {
        reset();
        const ImVec2 line[] = {{10, 10}, {90, 10}};
        EXPECT_FALSE(add_baked_polyline(*list, line, 2, IM_COL32_WHITE, false, width)) << width;
        EXPECT_EQ(list->VtxBuffer.Size, 0) << width;
    }
}

// The profile's texels: full within (w − 1)/2 of the axis, empty from (w + 1)/2, linear
// between, a quarter pixel apart.
TEST_F(AtlasMarks, ALineProfileCoversAsTheToolkitsFringe) {
    const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    for (const float width : {1.25f, 2.5f, 7.75f}) {
        const AtlasLineProfile* profile = atlas_line(width);
        ASSERT_NE(profile, nullptr) << width;
        const int y = static_cast<int>(profile->v * atlas.TexHeight);
        // A texture coordinate points at a texel's centre, half a texel past its index, so taking
        // off 0.5 gives the index.
        const float first = profile->u_from * atlas.TexWidth - 0.5f, last = profile->u_to * atlas.TexWidth - 0.5f;
        const float outer = (width + 1.0f) / 2.0f;
        EXPECT_FLOAT_EQ((last - first) / 4.0f, 2.0f * outer) << width;
        for (int i = static_cast<int>(first); i <= static_cast<int>(last); ++i) {
            const float d = -outer + static_cast<float>(i - first) / 4.0f;
            const float expected = std::clamp(outer - std::abs(d), 0.0f, 1.0f) * 255.0f;
            // The half step allows for rounding to whole bytes.
            EXPECT_NEAR(atlas.TexPixelsAlpha8[y * atlas.TexWidth + i], expected, 0.5f) << width << " at " << d;
        }
    }
}

}  // namespace

namespace {

// Spaces and line breaks both end a word, and runs of them give no empty ones, so the result is
// the same wherever a text is wrapped.
std::vector<std::string> words_of(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if (c == ' ' || c == '\n') {
            // The exchange hands the word over and leaves an empty string to collect the next one.
            if (!word.empty()) words.push_back(std::exchange(word, {}));
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

}  // namespace

// A width of 0 turns wrapping off, and 2000 px is more than the text needs. At 240 px the lines
// break between words; at 90 px the long last word has to be split as well.
TEST_F(Painters, AWrappedTextKeepsItsWordsAndLinesAndFitsItsWidth) {
    const std::string text =
        "3D-Ansicht, schreibgeschützt: ziehen zum Drehen, Mausrad zum Zoomen; V kehrt zurück\n"
        "Knoten: 4, Stäbe: 3\n\nAbcdefghijklmnopqrstuvwxyz";
    struct Case {
        float width;  // px
        bool unchanged;
    };
    for (const Case c : {Case{2000.0f, true}, Case{0.0f, true}, Case{240.0f, false}, Case{90.0f, false}}) {
        SCOPED_TRACE(c.width);
        // Filled beforehand, because the function has to replace what the string held.
        std::string wrapped = "old";
        frame([&] { wrap_text_into(wrapped, text, 12.0f, c.width); });
        // A word longer than the width is broken where it reaches it; the others stay whole.
        if (c.width >= 240.0f) {
            EXPECT_EQ(words_of(wrapped), words_of(text));
        }
        // Without spaces and line breaks the two texts must agree at all widths, even where a word
        // was split: wrapping neither loses nor repeats a letter.
        std::string letters = wrapped, original = text;
        std::erase_if(letters, [](char l) { return l == ' ' || l == '\n'; });
        std::erase_if(original, [](char l) { return l == ' ' || l == '\n'; });
        EXPECT_EQ(letters, original);
        if (c.unchanged) {
            EXPECT_EQ(wrapped, text);
            continue;
        }
        EXPECT_GT(std::ranges::count(wrapped, '\n'), std::ranges::count(text, '\n'));
        EXPECT_NE(wrapped.find("\n\n"), std::string::npos);  // the empty line stays
        std::size_t from = 0;
        frame([&] {
            // The bound includes the size itself, so a last empty line is visited too. At the last
            // line find gives npos, min turns that into the size, and from then passes it and ends
            // the loop.
            while (from <= wrapped.size()) {
                const std::size_t to = std::min(wrapped.find('\n', from), wrapped.size());
                const std::string_view line(wrapped.data() + from, to - from);
                // A line of a single word is left out. For the others the space at a break must
                // have been dropped, not kept at the line's end.
                if (line.find(' ') != std::string_view::npos) {
                    EXPECT_LE(text_extent(line, 12.0f).x, c.width + 0.5f) << line;
                    EXPECT_NE(line.back(), ' ') << line;
                }
                from = to + 1;
            }
        });
    }
}

// Where neighbouring symbols overlap densely, their hatches merge into one filled strip and their
// ground lines into one line, while the triangles stay one per support. Sparse or short rows are
// painted symbol by symbol.
TEST_F(Painters, APackedRowOfSupportsCostsItsLengthNotItsCount) {
    const core::Support fixed{.ux = true, .uy = true, .rz = true};
    // Hides the end releases of the same name above; here it is a support.
    const core::Support pinned{.ux = true, .uy = true};
    const auto row = [&](const core::Support& support, float step, int count, Color color) {
        SupportRows rows;
        SupportShapeCache cache;
        for (int i = 0; i < count; ++i)
            rows.placed.push_back({static_cast<core::Id>(i + 1), &support, s + ImVec2(step * static_cast<float>(i), 0.0f),
                                   color});
        return painted([&](const Painter& p) { rows.paint(p, rgb(255, 255, 255), cache); });
    };
    struct Row {
        const char* name;
        const core::Support* support;
        float step;  // px between the nodes
        int count;
        bool filled;
    };
    const Row rows[] = {
        {"fixed, 3 px apart", &fixed, 3.0f, 100, true},
        {"pinned, 4 px apart", &pinned, 4.0f, 100, true},
        {"fixed, 5 px apart: sparser than one symbol's hatches", &fixed, 5.0f, 100, false},
        {"fixed, too short a row for a strip", &fixed, 3.0f, 20, false},
    };
    for (const Row& r : rows) {
        const std::vector<Shape> shapes = row(*r.support, r.step, r.count, ink);
        const auto fills = all_of_kind<FilledShape>(shapes);
        const auto lines = all_of_kind<LineShape>(shapes);
        const auto triangles = all_of_kind<PathShape>(shapes);
        EXPECT_EQ(triangles.size(), r.support == &pinned ? static_cast<std::size_t>(r.count) : 0u) << r.name;
        if (!r.filled) {
            EXPECT_TRUE(fills.empty()) << r.name;
            EXPECT_EQ(lines.size(), static_cast<std::size_t>(r.count) * 8u) << r.name;  // ground and 7 hatches each
            continue;
        }
        ASSERT_EQ(fills.size(), 1u) << r.name;
        // Only the supports within two reaches (32 px) of an end keep their hatches.
        const std::size_t whole = 2 * static_cast<std::size_t>(std::ceil(32.0f / r.step) + 1);
        // At 3 px apart, 32 / 3 rounds up to 11, so 12 supports at each end and at most 1 + 24 · 8
        // = 193 lines, against 800 without the strip. The lower bound, 161, lets two supports
        // fewer at each end pass.
        EXPECT_LE(lines.size(), 1 + whole * 8) << r.name;
        EXPECT_GE(lines.size(), 1 + (whole - 4) * 8) << r.name;
        // The one ground line runs 16 px beyond the first and the last node.
        const float offset = r.support == &pinned ? 16.0f : 0.0f;
        // For 100 supports 3 px apart the last node is at x = 200 + 297 = 497, and the ground line
        // runs from 184 to 513.
        const float last = s.x + r.step * static_cast<float>(r.count - 1);
        EXPECT_TRUE(std::ranges::any_of(lines, [&](const LineShape& l) {
            return std::abs(l.from.x - (s.x - 16.0f)) < tolerance && std::abs(l.to.x - (last + 16.0f)) < tolerance &&
                   std::abs(l.from.y - (s.y + offset)) < tolerance;
        })) << r.name;
        // The strip lies 16 px within the ends, from the ground 7 px down (half a pixel in, as
        // the hatches' lines), nearly in the ink.
        const FilledShape& strip = fills.front();
        ASSERT_EQ(strip.points.size(), 4u);
        const ImVec2 in(0.5f, 0.5f);
        // In the fixed row this is (216.5, 300.5), and the lower right corner comes to (488.5,
        // 307.5): the strip is slanted like the hatches it replaces.
        expect_near(strip.points[0], ImVec2(s.x + 16.0f, s.y + offset) + in, r.name);
        expect_near(strip.points[1], ImVec2(last - 16.0f, s.y + offset) + in, r.name);
        expect_near(strip.points[2], ImVec2(last - 16.0f + 7.0f, s.y + offset + 7.0f) + in, r.name);  // hatches run down to the right
        // At most 15 % of the way from the ink's red to the white background, plus 1 for rounding:
        // 10 + 36.75 + 1 = 47.75.
        EXPECT_LE(strip.color.r, 10 + (255 - 10) * 0.15f + 1) << r.name;
    }
    // A hovered support in the middle breaks the row in two.
    SupportRows broken;
    SupportShapeCache cache;
    // The support at index 50 differs in colour, leaving runs of 50 and 49 supports, 147 and 144
    // px long, both enough for a strip.
    for (int i = 0; i < 100; ++i)
        broken.placed.push_back({static_cast<core::Id>(i + 1), &fixed, s + ImVec2(3.0f * static_cast<float>(i), 0.0f),
                                 i == 50 ? rgb(200, 0, 0) : ink});
    const auto shapes = painted([&](const Painter& p) { broken.paint(p, rgb(255, 255, 255), cache); });
    EXPECT_EQ(all_of_kind<FilledShape>(shapes).size(), 2u);
}

// Lines of one colour that step evenly across themselves by no more than their width leave no gap,
// so one wide line covers the same pixels. A step of 2.5 px, just touching, still counts.
TEST_F(Painters, LinesSideBySideCloserThanTheirWidthArePaintedAsTheirUnion) {
    struct Case {
        const char* name;
        ImVec2 step;  // px from one line to the next
        bool alternate;  // every other line in another colour
        std::size_t painted;
    };
    // Has to be a constant: it initialises the std::size_t field in braces, where a variable int
    // would be a narrowing conversion.
    constexpr int count = 50;
    const Case cases[] = {
        {"a pixel apart", {0.0f, -1.0f}, false, 1},
        {"as far apart as they are wide", {2.5f, 0.0f}, false, 1},
        {"further apart", {0.0f, 3.0f}, false, count},
        {"in two colours", {0.0f, 1.0f}, true, count},
        {"moved along themselves too", {0.5f, 1.0f}, false, count},
    };
    for (const Case& c : cases) {
        const auto shapes = painted([&](const Painter& p) {
            // Lives inside the callback: nothing tells the stack that the last line has come, so
            // the lines it holds back are painted when it goes out of scope, with the frame still
            // open.
            LineStack lines(p);
            for (int i = 0; i < count; ++i) {
                const ImVec2 at = s + c.step * static_cast<float>(i);
                // Vertical lines step across along x, horizontal ones along y.
                const ImVec2 along = c.step.y == 0.0f ? ImVec2(0.0f, 40.0f) : ImVec2(40.0f, 0.0f);
                lines.add(at, at + along, 2.5f, c.alternate && i % 2 == 1 ? rgb(200, 0, 0) : ink);
            }
        });
        const auto lines = all_of_kind<LineShape>(shapes);
        ASSERT_EQ(lines.size(), c.painted) << c.name;
        if (c.painted != 1) continue;
        // One line through the middle of the stack, as wide as it spans.
        const ImVec2 middle = s + c.step * ((count - 1) / 2.0f);
        expect_near(lines[0].from, middle, c.name);
        // 50 lines make 49 steps: a pixel apart gives 2.5 + 49 = 51.5 px, and 2.5 px apart gives
        // 125 px.
        EXPECT_NEAR(lines[0].width, 2.5f + std::hypot(c.step.x, c.step.y) * (count - 1), tolerance) << c.name;
        EXPECT_EQ(lines[0].color, ink) << c.name;
    }
    // A line stepping back breaks the stack.
    const auto back = painted([&](const Painter& p) {
        LineStack lines(p);
        // The first three lines merge; the fourth, at 1.5, goes against their direction and is
        // painted on its own, although it lies within the area already covered.
        for (const float y : {0.0f, 1.0f, 2.0f, 1.5f}) lines.add(s + ImVec2(0.0f, y), s + ImVec2(40.0f, y), 2.5f, ink);
    });
    EXPECT_EQ(all_of_kind<LineShape>(back).size(), 2u);
}
