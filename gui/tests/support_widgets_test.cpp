// The interface's own layout helpers in headless frames: per-widget memory with 64-bit ids,
// the scroll area at most so high, wrapping and right-to-left rows, framed cards, link texts,
// check boxes in a caption colour, and the sort of table rows and their headers.

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "gui/src/foundation/theme/style.hpp"
#include "gui/src/widgets/bounded_scroll.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/card.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/link_text.hpp"
#include "gui/src/widgets/rows.hpp"
#include "gui/src/widgets/sort_table.hpp"
#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/ui_memory.hpp"
#include "gui/src/widgets/widget_record.hpp"
#include "gui/tests/headless_fixture.hpp"
#include "gui/tests/non_finite.hpp"

using namespace quillbeam::gui;

namespace {

class SupportWidgets : public quillbeam::gui::testing::HeadlessUi {};


TEST_F(SupportWidgets, MemoryKeepsValuesPerWidgetAndTellsSixtyFourBitIdsApart) {
    // Ids that agree in their low 32 bits would share a state through the toolkit's int ids.
    const std::uint64_t low = 7, high = (std::uint64_t{1} << 32) + 7;
    ImGuiID low_id = 0, high_id = 0;
    frame([&] {
        push_id(low);
        low_id = memory_id("split_count");
        ImGui::PopID();
        IdScope scope(high);
        high_id = memory_id("split_count");
    });
    EXPECT_NE(low_id, high_id);

    remember(low_id, std::uint32_t{5});
    remember(high_id, 2.5);
    EXPECT_EQ(remembered(low_id, std::uint32_t{2}), 5u);
    EXPECT_EQ(remembered(high_id, 0.0), 2.5);
    EXPECT_EQ(remembered(ImGuiID{12345}, -1.0), -1.0);
    forget(low_id);
    EXPECT_EQ(remembered(low_id, std::uint32_t{2}), 2u);

    // The memory belongs to its toolkit context: a new one starts empty.
    ImGuiContext* other = quillbeam::gui::testing::create_plain_context();
    ImGuiContext* mine = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(other);
    EXPECT_EQ(remembered(high_id, 0.0), 0.0);
    ImGui::SetCurrentContext(mine);
    ImGui::DestroyContext(other);
}

TEST_F(SupportWidgets, ABoundedScrollAreaIsAsHighAsItsContentUpToItsLimit) {
    const auto height_with = [&](int lines) {
        float height = 0.0f;
        frame([&] {
            {
                BoundedScroll area("loads", 200.0f);
                for (int i = 0; i < lines; ++i) ImGui::Text("line %d", i);
            }
            height = ImGui::GetItemRectSize().y;
        });
        return height;
    };
    // Nothing measured yet: the limit; then the content of the last frame.
    EXPECT_FLOAT_EQ(height_with(3), 200.0f);
    const float three = height_with(3);
    const float line = ImGui::GetTextLineHeightWithSpacing();
    // A child without border has no padding: three lines and the spacing between them.
    EXPECT_NEAR(three, 3.0f * line - ImGui::GetStyle().ItemSpacing.y, 0.5f);
    EXPECT_LT(three, 200.0f);
    height_with(50);
    EXPECT_FLOAT_EQ(height_with(50), 200.0f);
    height_with(1);
    EXPECT_LT(height_with(1), three);
}

TEST_F(SupportWidgets, AWrapRowBreaksBeforeAnItemThatWouldCrossTheRightEdge) {
    // Three 500 px wide buttons in a 1280 px region: two on the first line.
    frame([] {
        WrapRow row;
        for (const char* caption : {"first", "second", "third"}) {
            row.next(button_width(caption) + 500.0f);
            ImGui::Button(caption, ImVec2(button_width(caption) + 500.0f, 0.0f));
            record_last_item(WidgetKind::button, caption, text_colour());
        }
    });
    const RecordedWidget& first = widget("first");
    const RecordedWidget& second = widget("second");
    const RecordedWidget& third = widget("third");
    EXPECT_EQ(first.min.y, second.min.y);
    EXPECT_GT(second.min.x, first.max.x);
    EXPECT_GT(third.min.y, second.max.y);
    EXPECT_EQ(third.min.x, first.min.x);
}

TEST_F(SupportWidgets, ARightToLeftRowEndsAtTheRightEdge) {
    frame([] {
        RightToLeftRow row;
        for (const char* caption : {"OK", "Cancel"}) {
            row.next(button_width(caption));
            secondary_button(caption);
        }
    });
    const RecordedWidget& ok = widget("OK");
    const RecordedWidget& cancel = widget("Cancel");
    EXPECT_NEAR(ok.max.x, 1280.0f, 0.5f);
    EXPECT_NEAR(cancel.max.x, ok.min.x - ImGui::GetStyle().ItemSpacing.x, 0.5f);
    EXPECT_EQ(ok.min.y, cancel.min.y);
}

TEST_F(SupportWidgets, ACardFramesItsContentAndWrapsTextInsideIt) {
    float after_y = 0.0f;
    frame([&] {
        ImGui::SetCursorScreenPos(ImVec2(10.0f, 10.0f));
        ImGui::BeginChild("narrow", ImVec2(300.0f, 400.0f));
        {
            Card card;
            styled_text(std::string(200, 'x').replace(50, 1, " ").replace(120, 1, " "), {.wrap = true});
            secondary_button("Inside");
        }
        after_y = ImGui::GetCursorScreenPos().y;
        ImGui::EndChild();
    });
    const RecordedWidget& inside = widget("Inside");
    EXPECT_NEAR(inside.min.x, 10.0f + card_margin, 0.5f);
    const auto& widgets = recorded_widgets();
    const auto text = std::find_if(widgets.begin(), widgets.end(),
                                   [](const RecordedWidget& w) { return w.kind == WidgetKind::label; });
    ASSERT_NE(text, widgets.end());
    EXPECT_LE(text->max.x, 10.0f + 300.0f - card_margin + 0.5f);  // wrapped inside the card
    EXPECT_GT(text->max.y - text->min.y, 2.0f * ImGui::GetTextLineHeight());
    // The next item starts below the outline (content, margin, item spacing).
    EXPECT_GE(after_y, inside.max.y + card_margin);
}

TEST_F(SupportWidgets, LinkTextsAreClickableInTheLinkColourWithTheHandCursor) {
    int clicks = 0;
    const auto body = [&] {
        if (link_text("node 4 (A)", "object", "Select and show on the canvas").clicked) ++clicks;
    };
    frame(body);
    const RecordedWidget& link = widget("node 4 (A)");
    EXPECT_EQ(link.kind, WidgetKind::link);
    EXPECT_EQ(link.text, ui_palette().info);
    EXPECT_EQ(link.tooltip, "Select and show on the canvas");
    ImGui::GetIO().MousePos = link.centre();
    frame(body);
    EXPECT_EQ(ImGui::GetMouseCursor(), ImGuiMouseCursor_Hand);
    click("node 4 (A)", body);
    EXPECT_EQ(clicks, 1);
    // "##" is part of the text, not an id separator.
    frame([] { link_text("A##B", "other"); });
    EXPECT_TRUE(has_widget("A##B"));
}

TEST_F(SupportWidgets, CheckBoxesFlipTheirValueAndShowTheirCaptionColour) {
    bool errors = true;
    const Color red = rgb(185, 28, 28);
    const auto body = [&] { check_box("errors##diagnostics_errors", errors, red); };
    frame(body);
    EXPECT_EQ(widget("errors").text, red);
    EXPECT_TRUE(widget("errors").state.selected);
    click("errors", body);
    EXPECT_FALSE(errors);
}

TEST_F(SupportWidgets, RowsSortByTotalOrderWithKeylessRowsLastAndTiesInPlace) {
    // Row: key.
    const std::vector<std::optional<double>> keys = {3.0, std::nullopt, -0.0, 0.0, nan_value, 3.0, -inf, 1.0, std::nullopt};
    const auto key = [&](std::uint32_t i) { return keys[i]; };
    std::vector<std::uint32_t> order;
    sort_rows(order, 9, SortOrder::Ascending, key);
    // −0 before +0; the two 3s keep their order; none, NaN and −inf (not finite) last, in order.
    EXPECT_EQ(order, (std::vector<std::uint32_t>{2, 3, 7, 0, 5, 1, 4, 6, 8}));
    sort_rows(order, 9, SortOrder::Descending, key);
    EXPECT_EQ(order, (std::vector<std::uint32_t>{0, 5, 7, 3, 2, 1, 4, 6, 8}));
    sort_rows(order, 9, SortOrder::Unsorted, key);
    EXPECT_EQ(order, (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(SupportWidgets, SortHeadersAlternateAscendingAndDescendingWithTheirMarker) {
    EXPECT_EQ(clicked_sort({}, 2), (TableSort{2, SortOrder::Ascending}));
    EXPECT_EQ(clicked_sort({2, SortOrder::Ascending}, 2), (TableSort{2, SortOrder::Descending}));
    EXPECT_EQ(clicked_sort({2, SortOrder::Descending}, 2), (TableSort{2, SortOrder::Ascending}));
    EXPECT_EQ(clicked_sort({1, SortOrder::Ascending}, 2), (TableSort{2, SortOrder::Ascending}));

    TableSort sort;
    const auto body = [&] {
        sort_header("Ry [kN]", 2, sort, "Click to sort");
        sort_header("Rx [kN]", 1, sort, "Click to sort");
    };
    frame(body);
    EXPECT_EQ(widget("Ry [kN]").tooltip, "Click to sort");
    click("Ry [kN]", body);
    EXPECT_EQ(sort, (TableSort{2, SortOrder::Ascending}));
    frame(body);  // the marker shows from the frame after the click
    EXPECT_TRUE(has_widget("Ry [kN] ^"));
    EXPECT_TRUE(has_widget("Rx [kN]"));
    click("Ry [kN] ^", body);
    frame(body);
    EXPECT_TRUE(has_widget("Ry [kN] v"));
}

}  // namespace
