// The tool preview and the tool frame, read from the shapes painted after a tool_click.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gui/tests/tool_canvas_fixture.hpp"

#include "gui/src/tools/tool_preview.hpp"
#include "gui/src/viewport/tool_frame.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {

// Sets up a small model, a tool and a pointer on a canvas, paints a frame and checks the shapes
// recorded on the way. The state is set first, run then paints, and painted and drew search the
// record, which holds the latest run and nothing older. Expected positions follow from the canvas
// scale: model point (0, 0) lies at pixel (640, 400) and one metre is 100 px, so x = 4 m is pixel
// 1040. The ghost colour tells preview shapes from the rest.
class ToolPreview : public gui::testing::ToolCanvas {
protected:
    // Gives copies in painting order, so index 0 is the shape of that type painted first, and a
    // result stays usable after the next run has refilled the record.
    template <typename T>
    std::vector<T> painted() const {
        std::vector<T> found;
        for (const Shape& shape : record)
            if (const auto* t = std::get_if<T>(&shape)) found.push_back(*t);
        return found;
    }
    // Compares whole texts, so a label with another number of decimals or an added unit does not
    // count.
    bool drew(std::string_view text) const {
        const auto texts = drawn_texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    Color ghost() const { return preview_color(canvas.palette); }
};

}  // namespace

TEST_F(ToolPreview, TheRubberBandShowsTheLengthToTheSnappedPoint) {
    node(1, 0.0, 0.0);
    node(2, 4.0, 0.0);
    tools.tool = ActiveTool::member_from(member_start::Node{1});
    hover_at(4.0, 0.0, SnapNode{2, 4.0, 0.0});
    run();
    EXPECT_TRUE(drew("L = 4.000 m"));
    EXPECT_TRUE(drew("Member  (Esc)"));  // the tool's badge
    const auto dashes = painted<LineShape>();
    // The band is painted as many short lines. Colour and height pick them out: both nodes lie at
    // y = 0, which is pixel row 400, and the 4 m between them give 400 px to fill with dashes.
    EXPECT_GT(std::count_if(dashes.begin(), dashes.end(),
                            [&](const LineShape& l) { return l.color == canvas.palette.hover && l.from.y == 400.0f; }),
              30);
    const auto texts = painted<TextShape>();
    const auto band_text = std::ranges::find(texts, std::string("L = 4.000 m"), &TextShape::text);
    EXPECT_FLOAT_EQ(band_text->origin.y + band_text->extent.y, 390.0f);  // 10 px above the band's middle
    // The middle of the 4 m band is 640 + 400 / 2 = 840, and the text is centred on it.
    EXPECT_NEAR(band_text->origin.x + band_text->extent.x / 2.0f, 840.0f, 0.01f);

    // Off the canvas only the frame is left.
    canvas.pointer.reset();
    canvas.snap.reset();
    run();
    EXPECT_FALSE(drew("L = 4.000 m"));
    EXPECT_TRUE(drew("Member  (Esc)"));
    EXPECT_EQ(painted<LineShape>().size(), 0u);
}

TEST_F(ToolPreview, TheRemovalCrossAppearsOnlyOverASupportedNode) {
    node(1, 0.0, 0.0);
    node(2, 2.0, 0.0);
    // Node 1 alone has a support, so the same preset must show nothing over node 2 and a cross
    // over node 1.
    core::set_support(model, 1, {.ux = true, .uy = true});
    tools.tool = Tool::support;
    tools.support_preset.kind = SupportPresetKind::remove;
    // One cross is two strokes, each 20 px from side to side, so a count of 2 means a single
    // cross. Width and colour keep other lines out of the count.
    const auto crosses = [&] {
        const auto lines = painted<LineShape>();
        return std::count_if(lines.begin(), lines.end(), [&](const LineShape& l) {
            return l.width == 2.5f && l.color == ghost() && std::abs(l.to.x - l.from.x) == 20.0f;
        });
    };
    hover_at(2.0, 0.0, SnapNode{2, 2.0, 0.0});
    run();
    EXPECT_EQ(crosses(), 0);
    EXPECT_EQ(painted<RectShape>().size(), 3u);  // the frame, the badge and the marker's square
    hover_at(0.0, 0.0, SnapNode{1, 0.0, 0.0});
    run();
    EXPECT_EQ(crosses(), 2);

    // Another preset shows its symbol in the preview colour; a custom one names what it holds.
    tools.support_preset = {SupportPresetKind::custom, {.ux = true, .rz = true}};
    run();
    EXPECT_TRUE(drew("ux rz"));
    const auto texts = painted<TextShape>();
    EXPECT_EQ(std::ranges::find(texts, std::string("ux rz"), &TextShape::text)->color, ghost());
}

TEST_F(ToolPreview, AMemberLoadIsPreviewedAboveTheLoadsAlreadyThere) {
    node(1, 0.0, 0.0);
    node(2, 4.0, 0.0);
    member(1, 1, 2);
    ASSERT_TRUE(core::add_load_case(model, {.id = 1}).has_value());
    ASSERT_TRUE(core::add_load_case(model, {.id = 2}).has_value());
    // Case 1 gets two loads on the member and case 2 gets one, so the height of the ghost tells
    // which case was counted.
    for (core::Id id : {1u, 2u})
        ASSERT_TRUE(core::add_member_load(model, {id, 1, 1, core::CoordinateSystem::global, core::UniformLoad{0, -1}})
                        .has_value());
    ASSERT_TRUE(core::add_member_load(model, {3, 2, 1, core::CoordinateSystem::global, core::UniformLoad{0, -1}})
                    .has_value());  // another case: not in the way
    tools.tool = Tool::member_load;
    canvas.hover = HoverTarget{HoverTarget::Kind::member, 1};
    hover_at(2.0, 0.0);
    run();
    const auto rows = painted<PathShape>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].color, ghost());
    // Each load of the same case already on the member lifts the ghost by 36 px. Two of them give
    // 72, so the row starts at 400 - 30 - 72 = 298.
    EXPECT_FLOAT_EQ(rows[0].points.front().y, 400.0f - 30.0f - 72.0f);  // third in the stack
    EXPECT_TRUE(drew("5.00 kN/m"));
    EXPECT_TRUE(painted<RectShape>().size() >= 2u);  // the frame and its badge, no cursor marker

    tools.load_case = 2;  // the stack of the case the load would go to
    run();
    // Case 2 holds one load on this member, so the lift is 36 px and the row starts at 334.
    EXPECT_FLOAT_EQ(painted<PathShape>().at(0).points.front().y, 400.0f - 30.0f - 36.0f);

    canvas.hover.reset();  // no member under the pointer: no ghost
    run();
    EXPECT_TRUE(painted<PathShape>().empty());
}

TEST_F(ToolPreview, RangedAndPointTemplatesAreFittedToTheHoveredMember) {
    node(1, 0.0, 0.0);
    node(2, 7.0, 0.0);
    member(1, 1, 2);
    tools.tool = Tool::member_load;
    canvas.hover = HoverTarget{HoverTarget::Kind::member, 1};
    // Gives the first and last x of the one row of arrows. With no row it gives a pair of zeros,
    // so the comparison fails without reading from an empty list.
    const auto row_ends = [&] {
        const auto rows = painted<PathShape>();
        EXPECT_EQ(rows.size(), 1u);
        return rows.empty() ? std::pair(0.0f, 0.0f) : std::pair(rows[0].points.front().x, rows[0].points.back().x);
    };
    tools.member_load = core::PartialUniformLoad{0.0, 4.0, 0.0, -1000.0};  // the reference length
    hover_at(1.0, 0.0);
    run();
    // A range that ends at the reference length counts as the full length and stretches with the
    // member: 640 + 7 * 100 = 1340.
    EXPECT_EQ(row_ends(), std::pair(640.0f, 1340.0f));  // the whole 7 m
    // This range stops short of the reference length, so it keeps its own end: 640 + 3 * 100 =
    // 940.
    tools.member_load = core::PartialUniformLoad{0.0, 3.0, 0.0, -1000.0};
    run();
    EXPECT_EQ(row_ends(), std::pair(640.0f, 940.0f));

    tools.member_load = core::ConcentratedForceLoad{0.5, 0.0, -1000.0};
    // The pointer overrides the template's position of 0.5: the shaft stands at 640 + 226 = 866.
    // The 0.1 across the member has no effect on x.
    hover_at(2.26, 0.1);
    run();
    EXPECT_TRUE(drew("x = 2.26 m"));
    const auto shafts = painted<LineShape>();
    EXPECT_NE(std::ranges::find_if(shafts, [](const LineShape& l) { return l.from.x == 866.0f && l.to.y == 396.0f; }),
              shafts.end());
    // The member is still hovered, so the ghost stays and falls back to 0.5 m, which is 640 + 50 =
    // 690.
    canvas.pointer.reset();  // without a pointer position: at the template's own position
    run();
    EXPECT_FALSE(drew("x = 2.26 m"));
    const auto at_template = painted<LineShape>();
    EXPECT_NE(std::ranges::find_if(at_template, [](const LineShape& l) { return l.from.x == 690.0f; }),
              at_template.end());
}

TEST_F(ToolPreview, TheSelectionBoxIsDrawnOnlyWhileItIsDragged) {
    // Dragged to the left and down, so neither point is the upper left corner. The box must take x
    // = 60 from the second point and y = 100 from the first.
    canvas.box_drag = {ImVec2(100.0f, 100.0f), ImVec2(60.0f, 180.0f), BoxDrag::State::in_progress};
    run();
    const auto boxes = painted<RectShape>();
    ASSERT_EQ(boxes.size(), 1u);  // no tool frame for Select
    EXPECT_EQ(boxes[0].min.x, 60.0f);
    EXPECT_EQ(boxes[0].min.y, 100.0f);
    EXPECT_EQ(boxes[0].max.x, 100.0f);
    EXPECT_EQ(boxes[0].max.y, 180.0f);
    EXPECT_EQ(boxes[0].fill, scaled(canvas.palette.hover, 30.0f / 255.0f));
    EXPECT_EQ(boxes[0].width, 1.0f);
    canvas.box_drag.state = BoxDrag::State::ended;
    canvas.input.primary_drag_stopped = true;
    // Calls the preview by itself in place of run, so nothing else can paint into the record or
    // act on the ended drag. The painter is made inside the frame because the draw list belongs to
    // the window being drawn.
    frame([&] {
        record.clear();
        canvas.painter = Painter{ImGui::GetWindowDrawList(), &record};
        draw_tool_preview(tools, canvas, model, units, NodalLoadDisplay::resultant);
    });
    EXPECT_TRUE(record.empty());
}

TEST_F(ToolPreview, TheToolFrameTakesTheToolsColour) {
    EXPECT_EQ(tool_frame_color(Tool::node, true), rgb(35, 100, 200));
    EXPECT_EQ(tool_frame_color(Tool::member_load, false), rgb(245, 145, 70));
    EXPECT_EQ(tool_frame_color(Tool::support, true), rgb(20, 145, 105));
    tools.tool = Tool::nodal_load;
    ImVec2 clip_min, clip_max;  // the window's clip rectangle, within the canvas rectangle
    frame([&] {
        record.clear();
        canvas.painter = Painter{ImGui::GetWindowDrawList(), &record};
        clip_min = canvas.painter.draw_list->GetClipRectMin();
        clip_max = canvas.painter.draw_list->GetClipRectMax();
        tool_click(tools, canvas, model, selection, units, NodalLoadDisplay::resultant, messages);
    });
    const auto rects = painted<RectShape>();
    // The frame is painted before its badge, and the indexes below rely on that order. The
    // assertion stops the test before they could reach past the end.
    ASSERT_GE(rects.size(), 2u);
    EXPECT_EQ(rects[0].min.x, clip_min.x + 5.0f);  // inset 5 px
    EXPECT_EQ(rects[0].min.y, clip_min.y + 5.0f);
    EXPECT_EQ(rects[0].max.x, clip_max.x - 5.0f);
    EXPECT_EQ(rects[0].width, 2.0f);
    EXPECT_EQ(rects[0].stroke, scaled(rgb(210, 95, 25), 0.75f));
    EXPECT_EQ(rects[1].fill, scaled(rgb(210, 95, 25), 0.85f));
    const auto badge = painted<TextShape>().at(0);
    EXPECT_EQ(badge.text, "Nodal load  (Esc)");
    // The text ends 5 + 8 = 13 px left of the clip edge, the inset of the frame plus the padding
    // of the badge, and its top lies 13 px down in the same way.
    EXPECT_FLOAT_EQ(badge.origin.x + badge.extent.x, clip_max.x - 5.0f - 8.0f);
    EXPECT_FLOAT_EQ(badge.origin.y, clip_min.y + 5.0f + 8.0f);
    EXPECT_EQ(badge.color, rgb(255, 255, 255));
}
