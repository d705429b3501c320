// The section drawing painted: the fit into the preview, its fills, rings, marks, axes and
// messages read back from the recorded shapes, the thumbnail, the colours and the member
// constants of a stack of two materials.

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/src/model/section.hpp"
#include "gui/src/foundation/theme/style.hpp"
#include "gui/src/section_geometry/section_colours.hpp"
#include "gui/src/section_geometry/section_drawing.hpp"
#include "gui/src/section_geometry/section_paint.hpp"
#include "gui/src/section_geometry/section_preview.hpp"
#include "gui/src/section_geometry/section_stiffness.hpp"
#include "gui/tests/headless_fixture.hpp"
#include "gui/tests/recorded_shapes.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;
using quillbeam::gui::testing::all_of_kind;

namespace {

// Paints cross-sections through the preview painter inside a headless frame and checks the shapes
// it records, so positions, texts and colours can be compared as numbers. Expected places come
// from the same section_drawing and fit_section_transform calls that turn a section in metres into
// pixels. Other tests cover the thumbnail, the convex fill and the theme-dependent colours, which
// read a theme shared by the whole process. The last test needs no frame: it sets the stiffness of
// a two-material stack against a sum worked out by hand.
const ImRect preview_rect(ImVec2(0.0f, 0.0f), ImVec2(340.0f, 250.0f));

// Supplies the frame that painting needs: the window draw list is fetched inside the callback,
// because it belongs to the frame being built. The record is a separate copy of the painted shapes
// and can still be read after the frame has ended.
class SectionPreview : public gui::testing::HeadlessUi {
protected:
    // The shapes of a preview of `section` at the screen's corner, with structural units.
    std::vector<Shape> preview(const core::Section& section, ImRect rect = preview_rect,
                               std::optional<core::Rgb> colour = std::nullopt) {
        std::vector<Shape> record;
        frame([&] {
            paint_section_preview(Painter{ImGui::GetWindowDrawList(), &record}, rect, section, core::DisplayUnits{},
                                  colour);
        });
        return record;
    }
};

// Returns the first text with the given start, or null when there is none. The pointer leads into
// the caller's vector, so that vector must be a named one that outlives the use of the result.
const TextShape* text_starting(const std::vector<Shape>& shapes, std::string_view start) {
    for (const Shape& s : shapes)
        if (const auto* t = std::get_if<TextShape>(&s); t && t->text.starts_with(start)) return t;
    return nullptr;
}

// Sizes are in metres, while the preview labels them in millimetres: 0.2 by 0.3 reads as 200 mm
// and 300 mm.
core::Section rectangle(double b, double h) { return core::new_section(1, "R", core::RectangularShape{b, h}); }

}  // namespace

TEST_F(SectionPreview, ARectangleFitsByItsHeightWithBothAxesThroughTheMiddleAndNoCentroidLabel) {
    const core::Section section = rectangle(0.2, 0.3);
    const SectionDrawing drawing = *section_drawing(section);
    const auto fit = fit_section_transform(drawing, preview_rect, preview_margin);
    ASSERT_TRUE(fit.has_value());
    // Inner area 248 × 158 px: min(248 / 0.2, 158 / 0.3) = min(1240, 526.7).
    EXPECT_NEAR(fit->scale, 526.667f, 0.01f);
    // A rectangle's centroid is the middle of its bounds, so it must land on the middle of the
    // preview: 340 / 2 = 170 and 250 / 2 = 125.
    const ImVec2 middle = (*fit)(drawing.centroid);
    EXPECT_FLOAT_EQ(middle.x, 170.0f);
    EXPECT_FLOAT_EQ(middle.y, 125.0f);

    const std::vector<Shape> shapes = preview(section);
    EXPECT_EQ(text_starting(shapes, "y_c"), nullptr);
    const auto texts = all_of_kind<TextShape>(shapes);
    // The indices below rely on the paint order, the mark of the width before that of the height.
    // Stopping on a wrong count keeps them in range.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "b = 200 mm");
    EXPECT_EQ(texts[0].angle, 0.0f);
    EXPECT_EQ(texts[1].text, "h = 300 mm");
    EXPECT_FLOAT_EQ(texts[1].angle, -std::numbers::pi_v<float> / 2);  // reads upward
    // "h" stands right of the box: its text begins 2 px right of the dimension line 14 px out.
    const float right = (*fit)(drawing.bounds_max).x;
    EXPECT_FLOAT_EQ(texts[1].origin.x, right + 14.0f + 2.0f);
    // The fill, then the ring at 1.2 px.
    const auto fills = all_of_kind<FilledShape>(shapes);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].points.size(), 4u);
    const auto rings = all_of_kind<PathShape>(shapes);
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_TRUE(rings[0].closed);
    EXPECT_FLOAT_EQ(rings[0].width, 1.2f);
    // Both dashed axes pass through the middle: every dash lies on x = 170 or on y = 125.
    const Color axis = section_colours(std::nullopt).axis;
    // The count guards the loop: if no line had the axis colour, the position check would never
    // run and the test would pass without checking anything.
    int dashes = 0;
    for (const LineShape& line : all_of_kind<LineShape>(shapes)) {
        // Other lines, such as those of the dimension marks, are told apart by colour and skipped.
        if (line.color != axis) continue;
        ++dashes;
        EXPECT_TRUE((line.from.x == 170.0f && line.to.x == 170.0f) || (line.from.y == 125.0f && line.to.y == 125.0f));
    }
    EXPECT_GT(dashes, 20);
}

TEST_F(SectionPreview, MarksOfTurnedAndTeeSectionsAndTheCentroidLabel) {
    // Turned, the section is 0.3 wide and 0.2 high, so the two marks change sides but keep the
    // names and values of the unturned shape.
    core::Section turned = rectangle(0.2, 0.3);
    turned.rotated_90 = true;
    const std::vector<Shape> shapes = preview(turned);
    // The turned "b" is a Right mark, read upward; the turned "h" lies above, upright.
    const TextShape* b = text_starting(shapes, "b = ");
    const TextShape* h = text_starting(shapes, "h = ");
    ASSERT_TRUE(b && h);
    EXPECT_NE(b->angle, 0.0f);
    EXPECT_EQ(h->angle, 0.0f);
    // Screen y grows downward, so a text above the drawing has its lower edge at a smaller y.
    EXPECT_LT(h->origin.y + h->extent.y, 125.0f - 0.1f * 526.0f);  // above the drawing

    // The flange of a tee pulls the centroid away from mid-height. Here the y_c label is expected,
    // whereas the rectangle of the test above has none.
    const core::Section tee = core::new_section(2, "T", core::TSectionShape{0.2, 0.2, 0.01, 0.015});
    const std::vector<Shape> tee_shapes = preview(tee);
    const TextShape* yc = text_starting(tee_shapes, "y_c = ");
    ASSERT_NE(yc, nullptr);
    // The expected number is formatted from the model's own centroid to four significant digits,
    // so this checks the label's wording and unit and not the centroid formula.
    EXPECT_EQ(yc->text, "y_c = " + core::format_quantity_sig(*core::section_centroid_height(tee), core::LengthUnit::mm, 4));
    EXPECT_EQ(yc->color, section_colours(std::nullopt).axis);
    // Anchored by its lower left corner at the left end of the horizontal axis.
    const SectionDrawing drawing = *section_drawing(tee);
    const auto fit = *fit_section_transform(drawing, preview_rect, preview_margin);
    // The horizontal axis starts 8 px left of the drawing's bounds, and the label's lower edge
    // sits 2 px above the axis.
    EXPECT_FLOAT_EQ(yc->origin.x, fit(drawing.bounds_min).x - 8.0f);
    EXPECT_FLOAT_EQ(yc->origin.y + yc->extent.y, fit(drawing.centroid).y - 2.0f);
}

TEST_F(SectionPreview, SectionsWithoutDrawingShowTheirMessage) {
    // The values are an area in m² and a second moment in m⁴. With 1 m² = 1e4 cm² and 1 m⁴ = 1e8
    // cm⁴, 0.01 becomes 100 cm² and 2e-5 becomes 2000 cm⁴ in the message.
    const std::vector<Shape> generic = preview(core::new_section(3, "G", core::GenericShape{0.01, 2e-5}));
    const auto texts = all_of_kind<TextShape>(generic);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "No geometry: the properties are entered directly.\nA = 100 cm\u00b2   I = 2000 cm\u2074");
    EXPECT_FLOAT_EQ(texts[0].size, 13.0f);
    EXPECT_TRUE(all_of_kind<FilledShape>(generic).empty());

    const Color warning = ui_palette().warning;
    // Two rows have bad dimensions: a negative width, and a tube whose two walls take 2 · 0.06 =
    // 0.12 of a 0.1 diameter. The other two have a good section but a preview too small to hold
    // it, and they end in the same message.
    const struct {
        const char* name;
        core::Section section;
        ImRect rect;
    } cases[] = {
        {"negative width", rectangle(-0.2, 0.3), preview_rect},
        {"wall too thick", core::new_section(4, "H", core::HollowCircularShape{0.1, 0.06}), preview_rect},
        {"92 px high", rectangle(0.2, 0.3), ImRect(ImVec2(0, 0), ImVec2(340, 92))},
        {"92 px wide", rectangle(0.2, 0.3), ImRect(ImVec2(0, 0), ImVec2(92, 250))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto shapes = all_of_kind<TextShape>(preview(c.section, c.rect));
        ASSERT_EQ(shapes.size(), 1u);
        EXPECT_EQ(shapes[0].text, "These dimensions do not describe a valid shape.");
        EXPECT_EQ(shapes[0].color, warning);
    }
    // The margin takes 46 px on each side, 92 in all, so the 92 px previews above have no inner
    // area left. At 93 px a single pixel remains, and that is enough for the section to be drawn.
    EXPECT_FALSE(all_of_kind<FilledShape>(preview(rectangle(0.2, 0.3), ImRect(ImVec2(0, 0), ImVec2(93, 93)))).empty());
    // A stack without parts has no dimensions to blame: only the background is painted.
    EXPECT_TRUE(all_of_kind<TextShape>(preview(core::new_section(5, "B", core::BuiltUpShape{}))).empty());
}

TEST_F(SectionPreview, ThumbnailsPaintTheDrawingAloneAndNothingForAGenericSection) {
    std::vector<Shape> record;
    frame([&] {
        // Both thumbnails append to the same record, so the total of two also shows that the
        // generic section added nothing.
        section_thumbnail(core::new_section(1, "C", core::CircularShape{0.1}), core::Rgb{200, 0, 0}, ImVec2(16, 16),
                          &record);
        section_thumbnail(core::new_section(2, "G", core::GenericShape{0.01, 1e-5}), std::nullopt, ImVec2(16, 16),
                          &record);
    });
    ASSERT_EQ(record.size(), 2u);  // the circle's fill and ring; nothing for the generic one
    const auto& fill = std::get<FilledShape>(record[0]);
    EXPECT_EQ(fill.points.size(), 72u);
    EXPECT_EQ(fill.color, section_colours(core::Rgb{200, 0, 0}).fill);
    // In a 16 px thumbnail the circle keeps 1 px free at each side, so x runs from 1 to 15. The
    // extra 0.01 allows for float rounding.
    for (const ImVec2& p : fill.points) {
        EXPECT_GE(p.x, 0.99f);
        EXPECT_LE(p.x, 15.01f);
    }
}

TEST_F(SectionPreview, AllSeventyTwoPointsOfACircleAreFilled) {
    const SectionDrawing circle = *section_drawing(core::new_section(1, "C", core::CircularShape{0.1}));
    const SectionTransform to_screen = *fit_section_transform(circle, ImRect(ImVec2(0, 0), ImVec2(100, 100)), 1.0f);
    std::vector<ImVec2> points;
    for (const SectionPoint& p : circle.fills[0]) points.push_back(to_screen(p));
    ASSERT_EQ(points.size(), 72u);
    int vertices = 0;
    frame([&] {
        ImDrawList& list = *ImGui::GetWindowDrawList();
        // The window's list may already hold vertices, so only the growth during the call is
        // counted.
        const int before = list.VtxBuffer.Size;
        add_convex_fill(list, points, rgb(10, 20, 30));
        vertices = list.VtxBuffer.Size - before;
    });
    // A lower bound is used because anti-aliasing adds fringe vertices to those of the outline. A
    // count below 72 would mean that points of the circle were dropped.
    EXPECT_GE(vertices, 72);
}

TEST_F(SectionPreview, ColoursBlendTowardThePanelInBothModes) {
    struct Row {
        bool dark;
        std::optional<core::Rgb> display;
        Color fill;
        Color first_part;
        Color axis;
    };
    const Row rows[] = {
        // 200 + (243 − 200)·0.35 = 215.05, 0 + 244·0.35 = 85.4, 100 + 146·0.35 = 151.1
        // The first part colour 55 % toward the panel: (180, 83, 9) → (215, 172, 139) light,
        // (251, 191, 36) → (131, 105, 38) dark.
        {false, core::Rgb{200, 0, 100}, rgb(215, 85, 151), rgb(215, 172, 139), rgb(29, 78, 216)},
        {true, core::Rgb{200, 0, 100}, rgb(141, 12, 79), rgb(131, 105, 38), rgb(96, 165, 250)},
        {false, std::nullopt, {}, rgb(215, 172, 139), rgb(29, 78, 216)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.dark ? "dark" : "light");
        // The theme has to be switched before section_colours is called, because the blend uses
        // the panel colour of the active theme.
        use_theme(row.dark);
        const SectionColours colours = section_colours(row.display);
        // Without a display colour the fill is the palette's secondary colour taken as it is, and
        // the fill given in that row is not looked at.
        if (row.display) EXPECT_EQ(colours.fill, row.fill);
        else EXPECT_EQ(colours.fill, ui_palette().secondary);
        EXPECT_EQ(colours.part_fills[0], row.first_part);
        EXPECT_EQ(colours.axis, row.axis);
    }
    // The theme outlives this test, so light is put back for those that follow. The checks in the
    // loop are EXPECTs, which do not return early, so this line is reached even after a mismatch.
    use_theme(false);
}

TEST(SectionStiffnessWithParts, ATwoMaterialStackAgainstTheHandSumAndAMissingMaterial) {
    core::Model model;
    core::Material steel{1, "Steel", 210e9, 0.3, 7850, 1.2e-5, {}};
    core::Material timber{2, "Timber", 11e9, 0.3, 500, 5e-6, {}};
    model.materials = {{1, steel}, {2, timber}};
    // A 100 × 200 mm timber block with a 100 × 10 mm steel plate under it.
    core::SectionPart plate, block;
    plate.shape = core::RectangularShape{0.1, 0.01};
    plate.offset_y = 0.005;
    plate.material_id = 1;
    block.shape = core::RectangularShape{0.1, 0.2};
    // Offsets are the heights of the part centres. The plate fills 0 to 0.01, so a block 0.2 high
    // standing on it has its centre at 0.01 + 0.1 = 0.11.
    block.offset_y = 0.11;
    block.material_id = 2;
    const core::Section section = core::new_section(1, "S", core::BuiltUpShape{{plate, block}});

    const auto stiffness = section_stiffness_with_parts(section, steel, model);
    ASSERT_TRUE(stiffness.has_value());
    const double a1 = 0.001, a2 = 0.02, e1 = 210e9, e2 = 11e9;
    // EA = 210e9 · 0.001 + 11e9 · 0.02 = 2.1e8 + 2.2e8 = 4.3e8 N. The two parts weigh almost the
    // same in the sum, so a mix-up of their materials would show clearly.
    const double ea = e1 * a1 + e2 * a2;
    // The centroid is weighted by stiffness and not by area alone: (2.1e8 · 0.005 + 2.2e8 · 0.11)
    // / 4.3e8 ≈ 0.0587 m.
    const double zc = (e1 * a1 * 0.005 + e2 * a2 * 0.11) / ea;
    // Each part adds E · (A · d² + b · h³ / 12), where d is the distance from its own centre to
    // the common centroid.
    const double ei = e1 * (a1 * (0.005 - zc) * (0.005 - zc) + 0.1 * 0.01 * 0.01 * 0.01 / 12) +
                      e2 * (a2 * (0.11 - zc) * (0.11 - zc) + 0.1 * 0.2 * 0.2 * 0.2 / 12);
    // The tolerance is relative because the rigidities are large: 1e-9 of 4.3e8 is still 0.43 N.
    EXPECT_NEAR(stiffness->axial_rigidity, ea, 1e-9 * ea);
    EXPECT_NEAR(stiffness->bending_rigidity, ei, 1e-9 * ei);
    EXPECT_NEAR(stiffness->mass_per_length, 7850 * a1 + 500 * a2, 1e-9);
    ASSERT_TRUE(stiffness->centroid_height.has_value());
    EXPECT_NEAR(*stiffness->centroid_height, zc, 1e-12);

    core::Section orphan = section;
    // Only the copy is changed: its block now refers to material 9, which the model does not hold.
    std::get<core::BuiltUpShape>(orphan.shape).parts[1].material_id = 9;
    const auto missing = section_stiffness_with_parts(orphan, steel, model);
    ASSERT_FALSE(missing.has_value());
    // The error is the id of the missing material. The steel passed as the section's own material
    // does not stand in for it.
    EXPECT_EQ(missing.error(), 9u);
    EXPECT_TRUE(section_drawing(orphan).has_value());  // materials only choose colours
}
