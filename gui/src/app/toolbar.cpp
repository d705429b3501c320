/*
 * Draws the strip of stage, view mode, history, solve, zoom and show controls and reports what was
 * clicked. `toolbar_rows` and `toolbar` measure one list of items under the same `ToolbarStyle`,
 * the first to count the rows at a given width, the second to place the items, so the order in
 * `measured_items` has to match the order of drawing. Clicks on a stage, Undo, Redo or Solve come
 * back as a `ToolbarAction`; the view mode, the show boxes, fit and zoom go to the canvas at once.
 */
#include "gui/src/app/toolbar.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <array>
#include <string>

#include "gui/src/app/history_label.hpp"
#include "gui/src/app/stages.hpp"
#include "gui/src/app/view_commands.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/theme/palette.hpp"
#include "gui/src/foundation/theme/style.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/drop_down.hpp"
#include "gui/src/widgets/flow_row.hpp"
#include "gui/src/widgets/toggles.hpp"
#include "gui/src/widgets/toolbar_buttons.hpp"
#include "gui/src/widgets/widget_record.hpp"

namespace quillbeam::gui {
namespace {

constexpr float compact_spacing = 4.0f;                 // px between items
const ImVec2 compact_padding{5.0f, 4.0f};  // px inside buttons
constexpr float stage_outline_opacity = 115.0f / 255.0f;  // of the other stages' outline

// A row of the Show menu. The flag is a pointer to member, so one constant table serves whichever
// canvas is passed in.
struct ShowBox {
    Icon icon;
    const char* message;
    bool CanvasState::*flag;
};
constexpr std::array<ShowBox, 6> show_boxes{{
    {Icon::grid_3x3, "menu-view-grid", &CanvasState::show_grid},
    {Icon::tag, "menu-view-node-labels", &CanvasState::show_node_labels},
    {Icon::tag, "menu-view-member-labels", &CanvasState::show_member_labels},
    {Icon::ruler, "menu-view-dimensions", &CanvasState::show_dimensions},
    {Icon::pin, "menu-view-callouts", &CanvasState::show_callouts},
    {Icon::arrow_down_to_line, "toolbar-show-loads", &CanvasState::show_loads},
}};

// The toolbar's texts in the current language, made once per language.
struct ToolbarTexts {
    // Each entry is the exact start of the caption with the same index; `stage_button` relies on
    // that to split glyph from name.
    std::array<std::string, stage_count> stage_glyph;    // the glyph and a space
    std::array<std::string, stage_count> stage_caption;  // glyph, a space, the name
    std::array<std::string, stage_count> stage_hint;
    std::string view_2d, view_3d, view_hint;
    std::string solve, solve_hint, auto_solve, fit, zoom_in, zoom_out, show, show_hint;
    std::array<std::string, show_boxes.size()> show_labels;
};

ToolbarTexts toolbar_texts() {
    ToolbarTexts texts;
    for (std::size_t i = 0; i < stage_count; ++i) {
        const auto stage = static_cast<Stage>(i);
        texts.stage_glyph[i] = icon_glyph_text(stage_icon(stage)) + " ";
        texts.stage_caption[i] = texts.stage_glyph[i] + stage_name(stage);
        texts.stage_hint[i] = stage_hint(stage);
    }
    // ImGui does not draw what follows ## but counts it in the id, so two buttons stay apart even
    // if their translations are equal.
    texts.view_2d = icon_text(Icon::square, translate("toolbar-view-2d")) + "##toolbar_2d";
    texts.view_3d = icon_text(Icon::box, translate("toolbar-view-3d")) + "##toolbar_3d";
    texts.view_hint = translate("toolbar-view-mode-hint") + " (V)";
    texts.solve = icon_text(Icon::play, translate("toolbar-solve")) + "##toolbar_solve";
    texts.solve_hint = translate("toolbar-solve-hint") + " (F5)";
    texts.auto_solve = translate("toolbar-auto-solve");
    texts.fit = translate("toolbar-fit-hint") + " (Home)";
    texts.zoom_in = translate("toolbar-zoom-in");
    texts.zoom_out = translate("toolbar-zoom-out");
    texts.show = icon_text(Icon::eye, translate("toolbar-show")) + "##toolbar_show";
    texts.show_hint = translate("toolbar-show-hint");
    for (std::size_t i = 0; i < show_boxes.size(); ++i)
        texts.show_labels[i] = icon_text(show_boxes[i].icon, translate(show_boxes[i].message));
    return texts;
}

// The width of an icon button or toggle showing the glyph alone.
float glyph_width(Icon icon) {
    const std::string glyph = icon_glyph_text(icon);
    return framed_width(glyph.c_str());
}

// The items of the toolbar in order, measured in the current style.
std::array<FlowItem, 18> measured_items(const ToolbarTexts& texts) {
    const FlowItem separator{separator_width, true};
    // Four stages, two view modes, Undo and Redo, Solve and auto-solve, then fit, two zooms and
    // Show: 14 controls and 4 separators make 18. A new control needs its entry at the same place
    // here as in `toolbar`, or the items after it are placed with a neighbour's width.
    return {{
        {framed_width(texts.stage_caption[0].c_str())},
        {framed_width(texts.stage_caption[1].c_str())},
        {framed_width(texts.stage_caption[2].c_str())},
        {framed_width(texts.stage_caption[3].c_str())},
        separator,
        {framed_width(texts.view_2d.c_str())},
        {framed_width(texts.view_3d.c_str())},
        separator,
        {glyph_width(Icon::undo_2)},
        {glyph_width(Icon::redo_2)},
        separator,
        {framed_width(texts.solve.c_str())},
        {glyph_width(Icon::refresh_cw)},
        separator,
        {glyph_width(Icon::scan)},
        {glyph_width(Icon::zoom_in)},
        {glyph_width(Icon::zoom_out)},
        {framed_width(texts.show.c_str())},
    }};
}

// A stage button drawn by hand: no frame of the toolkit, the current stage filled with its
// colour and captioned in the contrasting text colour, the others outlined in their colour at
// 45 % with the glyph in that colour and the name in the normal text colour.
bool stage_button(const ToolbarTexts& texts, std::size_t index, bool current) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return false;
    const auto stage = static_cast<Stage>(index);
    const std::string& caption = texts.stage_caption[index];
    // The index on the id stack gives each stage its own id under the shared name.
    ImGui::PushID(static_cast<int>(index));
    const ImGuiID id = window->GetID("stage_button");
    ImGui::PopID();
    const ImGuiStyle& style = ImGui::GetStyle();
    const ImVec2 text_size = ImGui::CalcTextSize(caption.c_str());
    const ImVec2 size(text_size.x + 2.0f * style.FramePadding.x, text_size.y + 2.0f * style.FramePadding.y);
    // Taken before `ItemSize`, which moves the cursor on to the next item.
    const ImRect bb(window->DC.CursorPos, window->DC.CursorPos + size);
    ImGui::ItemSize(size, style.FramePadding.y);
    // A clipped button stops here: it is neither drawn nor recorded and cannot be clicked, but its
    // space in the layout is already taken.
    if (!ImGui::ItemAdd(bb, id)) return false;
    bool hovered = false, held = false;
    const bool clicked = ImGui::ButtonBehavior(bb, id, &hovered, &held);

    // Greyed with the rest of the strip while it is disabled.
    const float alpha = ImGui::GetStyle().Alpha;
    const Color colour = stage_colour(stage, dark_style_in_force());
    // Converted without the style's alpha, which `GetColorU32` would multiply in; alpha is applied
    // once, in the draw calls below.
    const Color normal_text = from_imgui(ImGui::ColorConvertFloat4ToU32(ImGui::GetStyleColorVec4(ImGuiCol_Text)));
    Color fill{0, 0, 0, 0}, outline{0, 0, 0, 0}, glyph_colour = colour, name_colour = normal_text;
    ImDrawList* draw = window->DrawList;
    if (current) {
        fill = colour;
        glyph_colour = name_colour = contrast_text_color(colour);
        draw->AddRectFilled(bb.Min, bb.Max, to_imgui(scaled(fill, alpha)), style.FrameRounding);
    } else {
        // The two opacities combine only when drawn: at a style alpha of 0.6 the outline shows at
        // about 0.45 × 0.6 = 0.27, while the record keeps 0.45.
        outline = scaled(colour, stage_outline_opacity);
        draw->AddRect(bb.Min, bb.Max, to_imgui(scaled(outline, alpha)), style.FrameRounding, 0, 1.0f);
    }
    const ImVec2 at = bb.Min + style.FramePadding;
    const std::string& glyph = texts.stage_glyph[index];
    draw->AddText(at, to_imgui(scaled(glyph_colour, alpha)), glyph.c_str());
    const float glyph_width = ImGui::CalcTextSize(glyph.c_str()).x;
    // Skips the glyph and its space by their length in bytes, so the name alone is drawn, starting
    // where the measured glyph text ends.
    draw->AddText(ImVec2(at.x + glyph_width, at.y), to_imgui(scaled(name_colour, alpha)),
                  caption.c_str() + glyph.size());

    record_drawn_item({.id = id,
                       .caption = caption,
                       .min = bb.Min,
                       .max = bb.Max,
                       .state = {.enabled = (ImGui::GetItemFlags() & ImGuiItemFlags_Disabled) == 0,
                                 .hovered = hovered,
                                 .held = held,
                                 .selected = current,
                                 .clicked = clicked},
                       .fill = fill,
                       .text = name_colour,
                       .outline = outline});
    item_tooltip(texts.stage_hint[index]);
    return clicked;
}

// Undo or Redo: the tooltip names the entry, and is made only while it can show (or is
// recorded), so that a steady frame builds no text.
bool history_button(Icon icon, bool enabled, const char* with_what, const char* without_what, const char* key,
                    const EditHistory& history, bool redo) {
    // The empty argument leaves the tooltip to the block below.
    const bool clicked = toolbar_icon_button(icon, enabled, {}, redo ? "toolbar_redo" : "toolbar_undo");
    // Without this flag ImGui reports a disabled item as not hovered, and a greyed button could
    // not show its text for an empty history.
    if (widget_recording() || ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) {
        const auto label = redo ? newest_redo_label(history) : newest_undo_label(history);
        item_tooltip(history_button_label(with_what, without_what, label) + key);
    }
    return clicked;
}

void show_menu(const ToolbarTexts& texts, CanvasState& canvas) {
    // A true result means the popup is open, so `EndPopup` is reached only then; ImGui requires
    // the two to be paired.
    if (!drop_down_button(texts.show, "toolbar_show_list", texts.show_hint)) return;
    for (std::size_t i = 0; i < show_boxes.size(); ++i) check_box(texts.show_labels[i], canvas.*show_boxes[i].flag);
    ImGui::EndPopup();
}

}  // namespace

// The choice is stored so that the destructor pops exactly when the constructor pushed. The
// vertical item spacing keeps its value; only the horizontal one shrinks.
ToolbarStyle::ToolbarStyle(float width) : compact_(width < toolbar_compact_below) {
    if (!compact_) return;
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(compact_spacing, ImGui::GetStyle().ItemSpacing.y));
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, compact_padding);
}

ToolbarStyle::~ToolbarStyle() {
    // The count must equal the number of pushes in the constructor.
    if (compact_) ImGui::PopStyleVar(2);
}

int toolbar_rows(float width) {
    // Has to exist before the items are measured, since their widths depend on the padding it
    // pushes. The row count holds for `toolbar` only if that is given the same content width.
    const ToolbarStyle style(width);
    const ToolbarTexts& texts = per_language_texts<toolbar_texts>();
    const auto items = measured_items(texts);
    return flow_row_count(items, width, ImGui::GetStyle().ItemSpacing.x);
}

ToolbarAction toolbar(const ToolbarInput& input) {
    const ToolbarTexts& texts = per_language_texts<toolbar_texts>();
    // Named so that it lives to the end of the function; an unnamed temporary would pop the
    // compact style again before anything is measured.
    const ToolbarStyle style(ImGui::GetContentRegionAvail().x);
    const auto items = measured_items(texts);
    CanvasState& canvas = input.canvas;
    ToolbarAction action = ToolbarAction::none;
    FlowRow row = begin_flow();
    std::size_t item = 0;
    // Must run once before each control: it places the control by its measured width and moves on
    // to the next entry.
    const auto next = [&] { flow_next(row, items[item++].width); };
    const auto separator = [&] {
        // Separators have entries in `items` too and must be counted. After the four stages `item`
        // is 4; skipping the separator makes it 5, the entry of the 2D button.
        ++item;
        flow_separator(row);
    };

    for (std::size_t i = 0; i < stage_count; ++i) {
        next();
        const auto stage = static_cast<Stage>(i);
        // The button call stands first in the condition because it also draws; the other way round
        // the current stage would vanish. A click on the current stage reports nothing. The cast
        // below needs the first `ToolbarAction` values to follow the order of `Stage`.
        if (stage_button(texts, i, stage == input.stage) && stage != input.stage)
            action = static_cast<ToolbarAction>(i);
    }
    separator();
    next();
    // Assigns the mode instead of flipping it, so clicking the mode already shown changes nothing.
    if (toggle_button(!canvas.view3d_active, texts.view_2d).clicked) canvas.view3d_active = false;
    item_tooltip(texts.view_hint);
    next();
    if (toggle_button(canvas.view3d_active, texts.view_3d).clicked) canvas.view3d_active = true;
    item_tooltip(texts.view_hint);
    separator();
    next();
    // Disabled while there is no entry to undo; the shortcut is added to the tooltip as it stands,
    // untranslated.
    if (history_button(Icon::undo_2, !input.history.undo.empty(), "menu-edit-undo", "menu-edit-undo-empty",
                       " (Ctrl+Z)", input.history, false))
        action = ToolbarAction::undo;
    next();
    if (history_button(Icon::redo_2, !input.history.redo.empty(), "menu-edit-redo", "menu-edit-redo-empty",
                       " (Ctrl+Y)", input.history, true))
        action = ToolbarAction::redo;
    separator();
    next();
    if (primary_button(texts.solve).clicked) action = ToolbarAction::solve;
    item_tooltip(texts.solve_hint);
    next();
    icon_toggle(input.auto_solve, Icon::refresh_cw, texts.auto_solve, "toolbar_auto_solve");
    separator();
    next();
    if (toolbar_icon_button(Icon::scan, true, texts.fit, "toolbar_fit")) request_fit(canvas);
    next();
    if (toolbar_icon_button(Icon::zoom_in, true, texts.zoom_in, "toolbar_zoom_in")) request_zoom(canvas, zoom_in_factor);
    next();
    if (toolbar_icon_button(Icon::zoom_out, true, texts.zoom_out, "toolbar_zoom_out"))
        request_zoom(canvas, zoom_out_factor);
    next();
    show_menu(texts, canvas);
    return action;
}

}  // namespace quillbeam::gui
