// Texts and windows that must fit: a text field, a combo and a button whose text is longer
// than they are end it in "…" and show it whole in a tooltip; a combo sized to its text shows it whole;
// a window sized to its content shows first at the size it keeps, never taller than the
// screen, its body scrolling and its buttons in view.

#include <imgui.h>
#include <imgui_internal.h>

#include <string>

#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/dialog.hpp"
#include "gui/src/widgets/text_field.hpp"
#include "gui/src/widgets/window_body.hpp"
#include "gui/tests/drawn_text.hpp"
#include "gui/tests/headless_fixture.hpp"

using namespace quillbeam::gui;
using quillbeam::gui::testing::drawn_text;

namespace {

constexpr const char* long_name = "A profile name much longer than the field it sits in";

class FittingWidgets : public quillbeam::gui::testing::HeadlessUi {
protected:
    static std::string text() { return drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts); }
    static bool has_text(std::string_view part) { return text().find(part) != std::string::npos; }
    // The text field of the last frame showing `shown` (fields are not found by caption).
    static const RecordedWidget& field(std::string_view shown) {
        static const RecordedWidget missing;
        for (const RecordedWidget& w : recorded_widgets())
            if (w.kind == WidgetKind::text && w.caption == shown) return w;
        ADD_FAILURE() << "no field showing \"" << shown << "\"";
        return missing;
    }
    // One frame with no window of the test's own: `body` opens its windows.
    template <typename Body>
    static void bare_frame(Body&& body) {
        ImGui::NewFrame();
        body();
        ImGui::Render();
    }
};

TEST_F(FittingWidgets, ATextFieldCutsALongTextWithAnEllipsisAndShowsItWholeInATooltip) {
    std::string name = long_name;
    const auto field_frame = [&] { text_field("##name", name, {.width = 160.0f}); };
    frame(field_frame);
    EXPECT_TRUE(has_text("\u2026"));
    EXPECT_FALSE(has_text("field it sits in"));
    EXPECT_EQ(field(long_name).tooltip, long_name);
    EXPECT_LE(field(long_name).max.x, 160.0f);
    // While it is edited the field scrolls its text as any field does: no ellipsis.
    click_with(field(long_name).centre(), [&] { frame(field_frame); });
    frame(field_frame);
    EXPECT_FALSE(has_text("\u2026"));
    // A text that fits is drawn whole, with no tooltip.
    name = "Frame";
    ImGui::ClearActiveID();
    frame(field_frame);
    frame(field_frame);
    EXPECT_TRUE(has_text("Frame"));
    EXPECT_FALSE(has_text("\u2026"));
    EXPECT_TRUE(field("Frame").tooltip.empty());
}

TEST_F(FittingWidgets, AComboCutsItsChoiceAtTheVisibleEdgeAndSizedToItShowsItWhole) {
    // A combo wider than the part of the region in view: the choice ends in "…" where the
    // region ends, and shows whole in a tooltip.
    const auto narrow = [] {
        ImGui::BeginChild("narrow", ImVec2(140.0f, 60.0f), false, ImGuiWindowFlags_HorizontalScrollbar);
        if (combo_box("profile", long_name, 400.0f)) ImGui::EndCombo();
        ImGui::EndChild();
    };
    frame(narrow);
    frame(narrow);
    EXPECT_TRUE(has_text("\u2026"));
    EXPECT_EQ(widget(long_name).tooltip, long_name);
    // As wide as its choice: shown whole, with no tooltip.
    const auto sized = [] {
        if (combo_box("profile", long_name, combo_width(ImGui::CalcTextSize(long_name).x))) ImGui::EndCombo();
    };
    frame(sized);
    EXPECT_TRUE(has_text(long_name));
    EXPECT_FALSE(has_text("\u2026"));
    EXPECT_TRUE(widget(long_name).tooltip.empty());
}

TEST_F(FittingWidgets, AButtonKeptInsideItsRegionCutsItsCaptionAndShowsItWholeInATooltip) {
    bool clicked = false;
    const auto narrow = [&] {
        ImGui::BeginChild("narrow", ImVec2(140.0f, 60.0f));
        clicked = region_button(ButtonKind::Secondary, true, "Add load combination of every case").clicked || clicked;
        ImGui::EndChild();
    };
    frame(narrow);
    const RecordedWidget& button = widget("Add load combination of every case");
    EXPECT_LE(button.max.x, button.clip_max.x);
    EXPECT_EQ(button.tooltip, "Add load combination of every case");
    EXPECT_TRUE(has_text("\u2026"));
    click("Add load combination of every case", narrow);
    EXPECT_TRUE(clicked);
    // A caption that fits: as wide as the caption, no tooltip.
    frame([] { (void)region_button(ButtonKind::Secondary, true, "Add"); });
    EXPECT_TRUE(widget("Add").tooltip.empty());
    EXPECT_FALSE(has_text("\u2026"));
}

TEST_F(FittingWidgets, AWindowShowsFirstAtTheSizeItKeepsEachTimeItOpens) {
    // A body measures its content a frame late, and a window opened again starts from the
    // size it was left with: the window stays hidden until its size holds.
    bool open = true;
    int rows = 4;
    const auto window = [&] {
        if (!open) return;
        if (const CentredWindow shown = centred_window("Growing###growing", &open)) {
            if (const WindowBody body{"growing_body"}) {
                for (int row = 0; row < rows; ++row) ImGui::Text("row %d", row + 1);
            }
            ImGui::TextUnformatted("Below the body");
        }
    };
    const auto first_shown_then_kept = [&] {
        ImVec2 first(0.0f, 0.0f);
        for (int f = 0; f < 12 && first.x == 0.0f; ++f) {
            bare_frame(window);
            const ImGuiWindow* w = ImGui::FindWindowByName("Growing###growing");
            if (!w->Hidden) first = w->Size;
        }
        EXPECT_GT(first.x, 0.0f);
        for (int f = 0; f < 3; ++f) {
            bare_frame(window);
            const ImGuiWindow* w = ImGui::FindWindowByName("Growing###growing");
            EXPECT_EQ(w->Size.x, first.x) << rows << " rows";
            EXPECT_EQ(w->Size.y, first.y) << rows << " rows";
        }
        EXPECT_FALSE(window_measuring());
        return first;
    };
    const ImVec2 short_size = first_shown_then_kept();
    EXPECT_LT(short_size.y, 300.0f);
    // Opened again tall, then short again.
    const auto reopen = [&](int with_rows) {
        open = false;
        bare_frame(window);
        bare_frame(window);
        rows = with_rows;
        open = true;
        return first_shown_then_kept();
    };
    EXPECT_GT(reopen(200).y, 600.0f);
    EXPECT_EQ(reopen(4).y, short_size.y);
}

TEST_F(FittingWidgets, AWindowNeverGrowsPastTheScreenItsBodyScrollsAndItsButtonsStayInView) {
    int rows = 4;
    bool apply = false;
    const auto window = [&] {
        if (const CentredWindow shown = centred_window("Parts###parts")) {
            if (const WindowBody body{"parts_body"}) {
                for (int row = 0; row < rows; ++row) ImGui::Text("part %d", row + 1);
            }
            apply = dialog_button_row({.primary = DialogButtons::Primary{"Apply"}, .secondary = "Cancel", .extra = {}}).primary;
        }
    };
    const auto settle = [&] {
        bare_frame(window);
        for (int f = 0; f < 8 && window_measuring(); ++f) bare_frame(window);
    };
    settle();
    const float display = ImGui::GetIO().DisplaySize.y;
    const ImGuiWindow* w = ImGui::FindWindowByName("Parts###parts");
    const float short_height = w->Size.y;
    EXPECT_LT(short_height, 300.0f);  // sized to four rows
    // Two hundred rows: the window grows to the screen and no further; Apply and Cancel are
    // whole on the screen, and the rows scroll.
    rows = 200;
    // It takes its new size over the frames that follow, and asks for them at once (the
    // application draws them without waiting for input), until its size holds.
    bare_frame(window);
    EXPECT_TRUE(window_measuring());
    settle();
    EXPECT_FALSE(window_measuring());
    EXPECT_LE(w->Pos.y + w->Size.y, display);
    EXPECT_GE(w->Pos.y, 0.0f);
    for (const char* caption : {"Apply", "Cancel"}) {
        EXPECT_GE(widget(caption).min.y, w->Pos.y) << caption;
        EXPECT_LE(widget(caption).max.y, std::min(display, w->Pos.y + w->Size.y)) << caption;
    }
    bool body_scrolls = false;
    for (const ImGuiWindow* child : ImGui::GetCurrentContext()->Windows)
        if (child->ParentWindow == w && child->ScrollMax.y > 0.0f) body_scrolls = true;
    EXPECT_TRUE(body_scrolls);
    click_with(widget("Apply").centre(), [&] { bare_frame(window); });
    EXPECT_TRUE(apply);
    // Back to four rows: back to its own size.
    rows = 4;
    for (int f = 0; f < 4; ++f) settle();
    EXPECT_EQ(w->Size.y, short_height);
}

}  // namespace
