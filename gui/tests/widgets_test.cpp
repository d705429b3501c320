// The styled widgets in headless frames: button colours by kind and state, toggles and tiles,
// the dialog button row, icons and the glyph painters.

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/src/overloaded.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/foundation/icons/lucide.hpp"
#include "gui/src/tools/support_preset.hpp"
#include "gui/src/tools/support_tile.hpp"
#include "gui/src/viewport/support_symbol.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/dialog.hpp"
#include "gui/src/widgets/glyphs.hpp"
#include "gui/src/widgets/toggles.hpp"
#include "gui/tests/drawn_text.hpp"
#include "gui/tests/headless_fixture.hpp"

using namespace quillbeam::gui;
using quillbeam::gui::testing::drawn_text;

namespace {

// Cases draw with `frame(body)` and then look at two results: the records, fetched by caption,
// which hold the colours and state a widget settled on, and the draw data, which holds what was
// painted. `drew_inside` joins the two by searching the vertices within a recorded rectangle.
class Widgets : public quillbeam::gui::testing::HeadlessUi {
protected:
    // Whether the last frame drew a vertex of `color` (straight alpha) inside the widget.
    static bool drew_inside(const RecordedWidget& widget, Color color) {
        // Dear ImGui keeps this data valid from the end of a frame to the start of the next, so a
        // check belongs to the frame just run and must come before another one.
        const ImDrawData* data = ImGui::GetDrawData();
        // The packed colour must match exactly, alpha included, so a fringe vertex faded to alpha
        // 0 does not count as the colour. The 1 px margin admits vertices that anti-aliasing puts
        // just outside the rectangle.
        for (int l = 0; l < data->CmdListsCount; ++l)
            for (const ImDrawVert& v : data->CmdLists[l]->VtxBuffer)
                if (v.col == to_imgui(color) && v.pos.x >= widget.min.x - 1.0f && v.pos.x <= widget.max.x + 1.0f &&
                    v.pos.y >= widget.min.y - 1.0f && v.pos.y <= widget.max.y + 1.0f)
                    return true;
        return false;
    }
};

// The returned states are dropped here; the cases read fill, text, outline and clicks from the
// records under these captions.
void three_buttons() {
    primary_button("Primary");
    secondary_button("Secondary");
    styled_button(ButtonKind::Danger, true, "Danger");
}

}  // namespace

TEST_F(Widgets, ButtonColoursFollowTheirKindAndTheMode) {
    struct Row {
        bool dark;
        const char* caption;
        Color fill, text, outline;
    };
    // An absent outline is recorded as this exact value, with the colour channels zero as well as
    // the alpha, since the rows compare whole colours.
    const Color none{0, 0, 0, 0};
    // Primary has the same fill in both modes, so a mix-up of the modes shows in the Secondary and
    // Danger rows: Danger, for one, goes from (185, 28, 28) to (220, 38, 38).
    const Row rows[] = {
        {false, "Primary", rgb(37, 99, 235), light_text, none},
        {false, "Secondary", rgb(229, 231, 235), dark_text, rgb(166, 169, 174)},
        {false, "Danger", rgb(185, 28, 28), light_text, none},
        {true, "Primary", rgb(37, 99, 235), light_text, none},
        {true, "Secondary", rgb(48, 52, 59), light_text, blend(rgb(48, 52, 59), light_text, 0.3f)},
        {true, "Danger", rgb(220, 38, 38), light_text, none},
    };
    for (const Row& row : rows) {
        // The theme has to be in force before the frame, because the buttons take their colours
        // while the body runs.
        use_theme(row.dark);
        frame(three_buttons);
        const RecordedWidget& button = widget(row.caption);
        EXPECT_EQ(button.fill, row.fill) << row.caption << (row.dark ? " dark" : " light");
        EXPECT_EQ(button.text, row.text) << row.caption;
        EXPECT_EQ(button.outline, row.outline) << row.caption;
        EXPECT_TRUE(drew_inside(button, row.fill)) << row.caption;  // the frame really is that colour
        EXPECT_TRUE(drew_inside(button, row.text)) << row.caption;  // and so are the caption's glyphs
    }

    // The user's colours of the mode in force, the secondary dimmed toward the panel.
    Appearance own;
    own.light.primary = Rgb8{0, 128, 0};
    // 1.0 is full dimming: the secondary fill ends on the panel colour itself, which gives an
    // exact value to compare with.
    own.light.secondary_dimming = 1.0f;
    use_theme(false, own);
    frame(three_buttons);
    EXPECT_EQ(widget("Primary").fill, rgb(0, 128, 0));
    EXPECT_EQ(widget("Secondary").fill, light_panel);
}

TEST_F(Widgets, ASecondaryButtonDarkensWhenHoveredAndPressed) {
    use_theme(false);
    frame(three_buttons);
    ImGuiIO& io = ImGui::GetIO();
    // The pointer is set between frames and the buttons see it in the next one, so each change of
    // input below is followed by a frame. Hovering takes the fill from (229, 231, 235) to (204,
    // 206, 211), about 25 per channel.
    io.MousePos = widget("Secondary").centre();
    frame(three_buttons);
    EXPECT_EQ(widget("Secondary").fill, rgb(204, 206, 211));
    EXPECT_TRUE(widget("Secondary").state.hovered);
    // The pointer is still over the button, so the press makes it held and the fill drops by
    // another 25 per channel, to (179, 181, 186).
    io.MouseDown[0] = true;
    frame(three_buttons);
    EXPECT_EQ(widget("Secondary").fill, rgb(179, 181, 186));
    EXPECT_TRUE(widget("Secondary").state.held);
    // The click is reported in the frame of the release, not of the press, and for the button
    // under the pointer alone.
    io.MouseDown[0] = false;
    frame(three_buttons);
    EXPECT_TRUE(widget("Secondary").state.clicked);
    EXPECT_FALSE(widget("Primary").state.clicked);
}

TEST_F(Widgets, ADisabledButtonCannotBeClickedButShowsItsTooltip) {
    int clicks = 0;
    auto body = [&] {
        // Counts over all the frames that run the body, so a click reported in any one of them
        // would show in the final count.
        if (styled_button(ButtonKind::Primary, false, "Run").clicked) ++clicks;
        // Must follow the button directly, since the text is attached to the item submitted last.
        item_tooltip("Runs the analysis (F5)");
    };
    frame(body);
    EXPECT_FALSE(widget("Run").state.enabled);
    EXPECT_EQ(widget("Run").tooltip, "Runs the analysis (F5)");
    click("Run", body);
    EXPECT_EQ(clicks, 0);
    // Resting on it shows the tooltip all the same.
    for (int i = 0; i < 40; ++i) frame(body);
    // The recorded tooltip shows that the text was attached; reading it back from the drawn glyphs
    // shows that it reached the screen although the button is disabled.
    EXPECT_NE(drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts).find("Runs the analysis (F5)"),
              std::string::npos);
}

TEST_F(Widgets, TogglesTakeTheAccentOnlyWhenSelected) {
    use_theme(false);
    bool selected = false;
    auto body = [&] {
        // The caller owns the state and the button only reports the click. The flip comes after
        // the button was drawn, so the new look appears one frame later.
        if (toggle_button(selected, "Grid").clicked) selected = !selected;
    };
    frame(body);
    // Only the alpha matters for something unpainted, so the colour channels are left unchecked.
    EXPECT_EQ(widget("Grid").fill.a, 0);  // no frame until hovered
    EXPECT_EQ(widget("Grid").outline.a, 0);
    ImGui::GetIO().MousePos = widget("Grid").centre();
    frame(body);
    EXPECT_EQ(widget("Grid").fill, rgb(218, 221, 226));
    EXPECT_EQ(widget("Grid").outline, rgb(176, 182, 191));
    click("Grid", body);
    EXPECT_TRUE(selected);
    // The pointer is moved well away first; otherwise the hover colours could mix with those of
    // the selected state.
    ImGui::GetIO().MousePos = ImVec2(900.0f, 700.0f);
    frame(body);
    const RecordedWidget& on = widget("Grid");
    EXPECT_TRUE(on.state.selected);
    EXPECT_EQ(on.fill, rgb(161, 186, 242));
    // The outline is the full accent, the same colour as a primary button's fill, while the fill
    // is a paler tint that still carries dark text.
    EXPECT_EQ(on.outline, rgb(37, 99, 235));
    EXPECT_EQ(on.text, dark_text);
}

TEST_F(Widgets, TheDialogRowPutsPrimaryRightSecondaryBeforeItAndExtraLeft) {
    // The row spans the whole display, so its edges are 0 and the display width. If Save is 50 px
    // wide, it starts at right - 50 and Cancel ends at right - 56.
    const float right = ImGui::GetIO().DisplaySize.x;
    const float gap = 6.0f;  // the theme's item spacing
    DialogClicks clicks;
    DialogButtons all;
    all.primary = DialogButtons::Primary{"Save", true};
    all.secondary = "Cancel";
    all.extra = DialogButtons::Extra{"Discard", ButtonKind::Danger};
    // `all` is captured by reference, so later changes to it reach the next frame. `clicks` is
    // overwritten by every run and holds the answer of the last one.
    auto body = [&] { clicks = dialog_button_row(all); };
    frame(body);
    const RecordedWidget& save = widget("Save");
    const RecordedWidget& cancel = widget("Cancel");
    const RecordedWidget& discard = widget("Discard");
    EXPECT_FLOAT_EQ(save.max.x, right);
    EXPECT_FLOAT_EQ(cancel.max.x, save.min.x - gap);
    EXPECT_FLOAT_EQ(discard.min.x, 0.0f);
    EXPECT_EQ(discard.fill, rgb(185, 28, 28));
    EXPECT_EQ(save.fill, rgb(37, 99, 235));
    EXPECT_FLOAT_EQ(save.min.y, cancel.min.y);
    EXPECT_FLOAT_EQ(save.min.y, discard.min.y);
    click("Cancel", body);
    EXPECT_TRUE(clicks.secondary);
    // One click sets one flag: the other two must stay false, or a dialog would act on a button
    // that was not pressed.
    EXPECT_FALSE(clicks.primary || clicks.extra);

    DialogButtons primary_only;
    primary_only.primary = DialogButtons::Primary{"OK", true};
    frame([&] { dialog_button_row(primary_only); });
    // Parts that are not set leave no widget behind. The count is 1 because the records cover the
    // last frame alone, not the full row drawn before.
    EXPECT_EQ(recorded_widgets().size(), 1u);
    EXPECT_FLOAT_EQ(widget("OK").max.x, right);

    DialogButtons extra_only;
    extra_only.extra = DialogButtons::Extra{"Reset", ButtonKind::Secondary};
    frame([&] { dialog_button_row(extra_only); });
    EXPECT_EQ(recorded_widgets().size(), 1u);
    // A lone button keeps the edge of its role: the primary above stays at the right, the extra
    // stays at the left and does not move into the free place.
    EXPECT_FLOAT_EQ(widget("Reset").min.x, 0.0f);

    // A greyed primary is not clicked.
    all.primary->enabled = false;
    // The records still describe the row with Reset alone, so the full row is drawn once before
    // Save is clicked.
    frame(body);
    click("Save", body);
    EXPECT_FALSE(clicks.primary);
}

TEST_F(Widgets, IconsAndTheirGlyphs) {
    // Two enumerators may share one glyph, so a glyph does not identify its icon uniquely.
    EXPECT_EQ(icon_glyph(Icon::info_alt), icon_glyph(Icon::info));
    EXPECT_EQ(icon_name(Icon::mouse_pointer_2), "mouse-pointer-2");
    EXPECT_EQ(icon_name(Icon::box), "box");
    // 65 names no icon. The lookups accept such a value: the name is empty and the glyph is the
    // hollow square, as for an unknown name.
    EXPECT_EQ(icon_name(static_cast<Icon>(65)), "");
    EXPECT_EQ(icon_glyph(static_cast<Icon>(65)), U'\u25A1');
    EXPECT_EQ(lucide_character("no-such-icon"), U'\u25A1');
    // The caption is the glyph, two spaces and the text; lookups by caption depend on that exact
    // spacing.
    EXPECT_EQ(icon_text(Icon::check, "OK"), lucide_glyph("check") + "  OK");
    // Every icon has its own glyph in the font, baked into every text size.
    const ImFont* small = ui_font(FontFace::proportional, 10.0f);
    const ImFont* strong = ui_font(FontFace::strong, 24.0f);
    // `ui_font` answers a missing size with the nearest one, so the sizes are confirmed first;
    // otherwise the loop could examine a different font than intended.
    ASSERT_EQ(small->FontSize, 10.0f);
    ASSERT_EQ(strong->FontSize, 24.0f);
    for (const Icon icon : all_icons()) {
        const char32_t glyph = icon_glyph(icon);
        EXPECT_NE(glyph, U'\u25A1') << icon_name(icon);
        // The lookup without fallback returns null for a missing glyph. The ordinary lookup would
        // return the fallback glyph and hide the gap.
        EXPECT_NE(small->FindGlyphNoFallback(static_cast<ImWchar>(glyph)), nullptr) << icon_name(icon);
        EXPECT_NE(strong->FindGlyphNoFallback(static_cast<ImWchar>(glyph)), nullptr) << icon_name(icon);
    }
    EXPECT_NE(small->FindGlyphNoFallback(0x25A1), nullptr);  // the stand-in itself can be drawn
}

TEST_F(Widgets, EveryBakedSizeIsFoundAndOthersGiveTheNearest) {
    for (const float size : proportional_sizes_px) EXPECT_EQ(ui_font(FontFace::proportional, size)->FontSize, size);
    for (const float size : strong_sizes_px) EXPECT_EQ(ui_font(FontFace::strong, size)->FontSize, size);
    // Sizes between or below the baked ones: 11 gives 16, 10 gives 11 and 20 gives 23. A caller
    // may therefore get a larger font than it asked for and should measure with the font returned.
    EXPECT_EQ(ui_font(FontFace::monospace, 11.0f)->FontSize, 16.0f);
    EXPECT_EQ(ui_font(FontFace::strong, 10.0f)->FontSize, 11.0f);
    EXPECT_EQ(ui_font(FontFace::proportional, 20.0f)->FontSize, 23.0f);
    EXPECT_EQ(ImGui::GetIO().FontDefault, ui_font(FontFace::proportional, 16.0f));
    // These compare font pointers: faces of equal size must still be separate fonts.
    EXPECT_NE(ui_font(FontFace::strong, 16.0f), ui_font(FontFace::proportional, 16.0f));
    // The strong monospace face is found by its own name, not as the monospace one.
    EXPECT_EQ(ui_font(FontFace::strong_monospace, 12.0f)->FontSize, 16.0f);
    EXPECT_NE(ui_font(FontFace::strong_monospace, 16.0f), ui_font(FontFace::monospace, 16.0f));
    EXPECT_NE(ui_font(FontFace::strong_monospace, 16.0f), ui_font(FontFace::strong, 16.0f));
}

TEST_F(Widgets, IconAndDeleteButtonsShowTheGlyphAloneWithATooltip) {
    use_theme(true);
    frame([] {
        icon_button(Icon::undo_2, "Reset to default");
        // The button is found below by its glyph alone, so "load_7" is not part of the recorded
        // caption.
        delete_button("Delete the load", "load_7");
        icon_text_button(Icon::ruler, "Display units");
    });
    const RecordedWidget& undo = widget(icon_glyph_text(Icon::undo_2));
    EXPECT_EQ(undo.tooltip, "Reset to default");
    EXPECT_FLOAT_EQ(undo.max.y - undo.min.y, ImGui::GetFontSize());  // small: no vertical padding
    const RecordedWidget& trash = widget(icon_glyph_text(Icon::trash_2));
    EXPECT_EQ(trash.text, rgb(248, 113, 113));
    // The fill is that of a dark secondary button; the red is in the glyph only.
    EXPECT_EQ(trash.fill, rgb(48, 52, 59));
    EXPECT_EQ(trash.tooltip, "Delete the load");
    EXPECT_TRUE(has_widget("Display units"));
}

TEST_F(Widgets, TheThermalGlyphIsTheMemberAndDeltaT) {
    // An almost black ink that differs from the other colours in the frame, so that its vertices
    // can be picked out of the draw data.
    const Color ink = rgb(1, 2, 3);
    frame([&] {
        paint_load_kind_glyph(*ImGui::GetWindowDrawList(), ImRect(ImVec2(100, 100), ImVec2(130, 124)), ink,
                              load_kind_thermal);
    });
    EXPECT_EQ(drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts), "\u0394T");
    // The member line (4 vertices of one anti-aliased stroke and its fringe) and two glyphs.
    std::size_t inked = 0;
    const ImDrawData* data = ImGui::GetDrawData();
    for (int l = 0; l < data->CmdListsCount; ++l)
        for (const ImDrawVert& v : data->CmdLists[l]->VtxBuffer)
            if ((v.col & IM_COL32_A_MASK) != 0 && (v.col & ~IM_COL32_A_MASK) == (to_imgui(ink) & ~IM_COL32_A_MASK))
                ++inked;
    // A glyph is a quad of 4 vertices, so Δ and T account for 8. Anything beyond that must come
    // from the member line.
    EXPECT_GT(inked, 8u);
    frame([&] {
        paint_load_kind_glyph(*ImGui::GetWindowDrawList(), ImRect(ImVec2(100, 100), ImVec2(130, 124)), ink,
                              load_kind_concentrated_force);
    });
    // Another load kind paints no text, so the ΔT belongs to the thermal glyph and not to the
    // shared painter.
    EXPECT_EQ(drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts), "");
}

TEST_F(Widgets, SelectedTilesPaintTheirGlyphInTheContrastingColour) {
    use_theme(false);
    SupportPreset pinned;
    pinned.kind = SupportPresetKind::pinned;
    frame([&] {
        support_kind_tile(true, ImVec2(32, 24), pinned, "pinned");
        load_kind_tile(false, ImVec2(30, 24), load_kind_uniform, "uniform");
    });
    // Stops the case if the count is wrong, since the tiles are then taken by index in the order
    // they were drawn.
    ASSERT_EQ(recorded_widgets().size(), 2u);
    const RecordedWidget& tile = recorded_widgets()[0];
    EXPECT_EQ(tile.kind, WidgetKind::tile);
    EXPECT_FLOAT_EQ(tile.max.x - tile.min.x, 32.0f);
    EXPECT_FLOAT_EQ(tile.max.y - tile.min.y, 24.0f);
    // The same tint as a selected toggle button, so selection looks alike on both.
    EXPECT_EQ(tile.fill, rgb(161, 186, 242));
    EXPECT_TRUE(drew_inside(tile, dark_text));  // the glyph
    const RecordedWidget& load = recorded_widgets()[1];
    EXPECT_EQ(load.fill.a, 0);
    EXPECT_TRUE(drew_inside(load, rgb(0, 0, 0)));  // the light style's text colour
}

TEST(SupportSymbols, TheFrameTurnsWithTheAngle) {
    const Color ink = rgb(5, 150, 105);
    // Fixed at π/2: the ground line stands vertically through the node, the hatching to its right.
    const auto fixed = draw_support_symbol(support_glyphs::Fixed{}, ImVec2(50, 50), std::numbers::pi / 2, ink);
    // The order is fixed: the ground line first, then the hatching. The count is asserted before
    // the shapes are indexed.
    ASSERT_EQ(fixed.size(), 8u);  // the ground line and seven strokes
    const auto& ground = std::get<LineShape>(fixed[0]);
    EXPECT_NEAR(ground.from.x, 50.0f, 1e-5f);
    EXPECT_NEAR(ground.to.x, 50.0f, 1e-5f);
    // The line is 32 px long. The absolute value leaves open which end is on top, and the
    // tolerances absorb the rounding of the sine and cosine of π/2.
    EXPECT_NEAR(std::abs(ground.to.y - ground.from.y), 32.0f, 1e-4f);
    EXPECT_EQ(ground.width, 2.5f);
    for (std::size_t k = 1; k < fixed.size(); ++k) EXPECT_NEAR(std::get<LineShape>(fixed[k]).to.x, 57.0f, 1e-4f);

    // Upright (and for an angle that is not finite): the pinned triangle hangs below the node.
    for (const double angle : {0.0, std::nan("")}) {
        const auto pinned = draw_support_symbol(support_glyphs::Pinned{}, ImVec2(0, 0), angle, ink);
        const auto& triangle = std::get<PathShape>(pinned[0]);
        ASSERT_EQ(triangle.points.size(), 3u);
        EXPECT_TRUE(triangle.closed);
        // Screen y grows downwards, so +16 lies below the node. An angle of NaN must give the same
        // numbers as 0, or it would spread into each coordinate.
        EXPECT_EQ(triangle.points[1].y, 16.0f);
        EXPECT_EQ(std::get<LineShape>(pinned[1]).from.y, 16.0f);  // the ground line below it
    }
    // RollerY's axis points to the left: its wheels stand left of the node.
    const auto roller = draw_support_symbol(support_glyphs::RollerY{}, ImVec2(0, 0), 0.0, ink);
    // Shape 0 is not a wheel; the circles start at index 1.
    EXPECT_EQ(std::get<CircleShape>(roller[1]).centre.x, -18.5f);
    // Custom: a square of 14 px around the node, no ground; not drawn in a transparent colour.
    const auto custom = draw_support_symbol(support_glyphs::Custom{true, false, true}, ImVec2(0, 0), 0.0, ink);
    ASSERT_EQ(custom.size(), 1u);
    // Half the stroke lies outside the path on either side: 0.75 + 14 + 0.75 = 15.5.
    EXPECT_EQ(visual_bounds(custom).GetWidth(), 15.5f);  // 14 px and the 1.5 px stroke
    // With a transparent colour the path stays in the list and only its stroke width becomes 0, so
    // the indices of the shapes do not shift.
    EXPECT_EQ(std::get<PathShape>(
                  draw_support_symbol(support_glyphs::Custom{}, ImVec2(0, 0), 0.0, Color{0, 0, 0, 0})[0])
                  .width,
              0.0f);
    EXPECT_FALSE(support_triangle(ImVec2(0, 0), ImVec2(0, 1), ImVec2(-1, 0), 1.5f, Color{0, 0, 0, 0}));
}

TEST(SupportSymbols, GlyphsOfTheRestraints) {
    using quillbeam::core::Support;
    // Builds a support from its restraints alone, without springs and at angle 0, since the glyph
    // is chosen by which directions are held.
    auto glyph = [](bool ux, bool uy, bool rz) { return support_glyph(Support{ux, uy, rz, {}, 0.0}); };
    EXPECT_EQ(glyph(true, true, true), SupportGlyph(support_glyphs::Fixed{}));
    EXPECT_EQ(glyph(true, true, false), SupportGlyph(support_glyphs::Pinned{}));
    EXPECT_EQ(glyph(false, true, false), SupportGlyph(support_glyphs::RollerX{}));
    EXPECT_EQ(glyph(true, false, false), SupportGlyph(support_glyphs::RollerY{}));
    // Combinations without a symbol of their own become Custom, which carries the three flags so
    // that the drawing can still tell them apart.
    EXPECT_EQ(glyph(false, false, true), SupportGlyph(support_glyphs::Custom{false, false, true}));
    EXPECT_EQ(glyph(true, false, true), SupportGlyph(support_glyphs::Custom{true, false, true}));
    EXPECT_EQ(glyph(false, false, false), std::nullopt);  // springs only
}

TEST(SupportPresets, WhatEachPresetAssigns) {
    using quillbeam::core::Support;
    auto preset = [](SupportPresetKind kind, Support custom = {}) { return SupportPreset{kind, custom}; };
    // Differs from the 2.0 and 0.0 stored in the custom records below, which shows that the angle
    // passed in replaces the one in the record.
    const double angle = 0.5;
    struct Row {
        SupportPreset preset;
        std::optional<Support> support;
    };
    // A custom preset keeps its restraints and springs. One spring of 5.0 is enough to make a
    // support even with no direction held, whereas an entirely empty record yields none, just like
    // Remove.
    const Row rows[] = {
        {preset(SupportPresetKind::fixed), Support{true, true, true, {}, angle}},
        {preset(SupportPresetKind::pinned), Support{true, true, false, {}, angle}},
        {preset(SupportPresetKind::roller_x), Support{false, true, false, {}, angle}},
        {preset(SupportPresetKind::roller_y), Support{true, false, false, {}, angle}},
        {preset(SupportPresetKind::remove), std::nullopt},
        {preset(SupportPresetKind::custom, Support{false, false, true, {1e6, 0, 0}, 2.0}),
         Support{false, false, true, {1e6, 0, 0}, angle}},
        {preset(SupportPresetKind::custom, Support{false, false, false, {0, 0, 5.0}, 0.0}),
         Support{false, false, false, {0, 0, 5.0}, angle}},
        {preset(SupportPresetKind::custom, Support{}), std::nullopt},  // restrains and resists nothing
    };
    for (const Row& row : rows) EXPECT_EQ(support_from_preset(row.preset, angle), row.support);

    // The custom record takes part in the preset's equality only for a custom preset.
    EXPECT_EQ(preset(SupportPresetKind::fixed, Support{true}), preset(SupportPresetKind::fixed));
    // For a custom preset the record does count: holding one direction makes it differ from the
    // empty one.
    EXPECT_NE(preset(SupportPresetKind::custom, Support{true}), preset(SupportPresetKind::custom));
    EXPECT_EQ(ToolState{}.support_preset.kind, SupportPresetKind::fixed);
}

TEST_F(Widgets, TheSupportGlyphIsShrunkAndCentredOnItsTile) {
    SupportPreset roller;
    roller.kind = SupportPresetKind::roller_x;
    // A tile of 32 × 24 px whose centre is (216, 312); the painted box is expected around that
    // point.
    const ImRect rect(ImVec2(200, 300), ImVec2(232, 324));
    const Color ink = rgb(9, 9, 9);
    frame([&] { paint_support_glyph(*ImGui::GetWindowDrawList(), rect, ink, roller); });
    // Starts inside out, so the first vertex added sets all four sides. If nothing is painted it
    // stays inverted and the width check fails.
    ImRect painted(ImVec2(FLT_MAX, FLT_MAX), ImVec2(-FLT_MAX, -FLT_MAX));
    const ImDrawData* data = ImGui::GetDrawData();
    for (int l = 0; l < data->CmdListsCount; ++l)
        for (const ImDrawVert& v : data->CmdLists[l]->VtxBuffer)
            if ((v.col & ~IM_COL32_A_MASK) == (to_imgui(ink) & ~IM_COL32_A_MASK) && (v.col >> IM_COL32_A_SHIFT) > 0)
                painted.Add(v.pos);
    // The symbol's box, 72 % of it, about the tile's centre (the anti-aliased fringe adds ½ px).
    auto shapes = draw_support_symbol(support_glyphs::RollerX{}, ImVec2(0, 0), 0.0, ink);
    // Measured on the symbol at its natural size, as the reference for the shrunk one.
    const ImRect bounds = visual_bounds(shapes);
    // Strokes under 1 px are drawn 1 px wide with their fringe, so the painted box is a little
    // larger than the shapes' own.
    EXPECT_NEAR(painted.GetCenter().x, rect.GetCenter().x, 1.0f);
    EXPECT_NEAR(painted.GetCenter().y, rect.GetCenter().y, 1.0f);
    EXPECT_NEAR(painted.GetWidth(), bounds.GetWidth() * 0.72f, 1.5f);
    // Rules out a symbol painted at its natural size, which would be as wide as the bounds.
    EXPECT_LT(painted.GetWidth(), bounds.GetWidth() * 0.8f);

    SupportPreset remove;
    remove.kind = SupportPresetKind::remove;
    // Taken now, while the draw data still belongs to the frame with the roller.
    const int before = ImGui::GetDrawData()->TotalVtxCount;
    frame([&] { paint_support_glyph(*ImGui::GetWindowDrawList(), rect, ink, remove); });
    frame([] {});
    // The baseline is a frame with an empty body, because the surrounding window may add vertices
    // of its own and the count need not be 0.
    const int empty = ImGui::GetDrawData()->TotalVtxCount;
    frame([&] { paint_support_glyph(*ImGui::GetWindowDrawList(), rect, ink, remove); });
    EXPECT_EQ(ImGui::GetDrawData()->TotalVtxCount, empty);  // Remove has no symbol
    // Shows that a painted symbol does raise the count, so the equality above means something.
    EXPECT_GT(before, empty);
}
