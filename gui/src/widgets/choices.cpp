#include "gui/src/widgets/choices.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string>

#include "gui/src/widgets/elided_text.hpp"
#include "gui/src/widgets/response.hpp"
#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/widget_record.hpp"

namespace quillbeam::gui {
namespace {

// The caption of a label: the part before "##".
std::string_view caption_of(std::string_view label) { return label.substr(0, label.find("##")); }

// The label as the toolkit takes it: terminated. Labels are captions with an id suffix.
struct LabelText {
    explicit LabelText(std::string_view label) : LabelText({}, label) {}
    // `prefix` followed by `label`.
    LabelText(std::string_view prefix, std::string_view label) {
        const std::size_t p = std::min(prefix.size(), sizeof text - 1);
        prefix.copy(text, p);
        const std::size_t n = std::min(label.size(), sizeof text - 1 - p);
        label.copy(text + p, n);
        text[p + n] = '\0';
    }
    char text[256];
};

}  // namespace

bool check_box(std::string_view label, bool& value, std::optional<Color> caption_colour) {
    const LabelText text(label);
    if (caption_colour) ImGui::PushStyleColor(ImGuiCol_Text, to_imgui(*caption_colour));
    const bool clicked = ImGui::Checkbox(text.text, &value);
    if (caption_colour) ImGui::PopStyleColor();
    record_last_item(WidgetKind::checkbox, caption_of(label), caption_colour.value_or(text_colour()),
                     {.selected = value, .clicked = clicked});
    return clicked;
}

bool radio_choice(std::string_view label, bool selected) {
    const LabelText text(label);
    const bool clicked = ImGui::RadioButton(text.text, selected);
    record_last_item(WidgetKind::radio, caption_of(label), text_colour(), {.selected = selected, .clicked = clicked});
    return clicked;
}

bool selectable_label(std::string_view label, bool selected) {
    const LabelText text(label);
    const std::string_view caption = caption_of(label);
    const ImVec2 size = ImGui::CalcTextSize(caption.data(), caption.data() + caption.size());
    const bool clicked = ImGui::Selectable(text.text, selected, ImGuiSelectableFlags_None, size);
    record_last_item(WidgetKind::selectable, caption, text_colour(), {.selected = selected, .clicked = clicked});
    return clicked;
}

bool selectable_label(std::string_view label, bool selected, float max_width) {
    const std::string_view caption = caption_of(label);
    const float width = ImGui::CalcTextSize(caption.data(), caption.data() + caption.size()).x;
    if (width <= max_width) return selectable_label(label, selected);
    // The toolkit draws no caption (the id alone); the cut one is drawn over the item.
    const std::string id = "##" + std::string(label);
    const bool clicked =
        ImGui::Selectable(id.c_str(), selected, ImGuiSelectableFlags_None, ImVec2(std::max(max_width, 1.0f), 0.0f));
    const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    draw_elided(*ImGui::GetWindowDrawList(), min, max, caption);
    record_last_item(WidgetKind::selectable, caption, text_colour(), {.selected = selected, .clicked = clicked});
    item_tooltip(caption);
    return clicked;
}

bool combo_box(std::string_view id, std::string_view shown, float width) {
    const LabelText text("##", id);
    const ImGuiStyle& style = ImGui::GetStyle();
    // Never wider than the rest of the region.
    const float item_width =
        width > 0.0f ? width : std::min(ImGui::CalcItemWidth(), std::max(ImGui::GetContentRegionAvail().x, 1.0f));
    const ImVec2 min = ImGui::GetCursorScreenPos();
    const ImVec2 max(min.x + item_width, min.y + ImGui::GetFrameHeight());
    // The shown text is drawn here, cut with an ellipsis before the arrow when it does not fit;
    // the draw list is the one of this window, also when the list opens as a window of its own.
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    DrawnItem item{.id = ImGui::GetID(text.text), .kind = WidgetKind::combo, .caption = shown, .min = min, .max = max};
    item.text = text_colour();
    // The text ends before the arrow, and never past the visible part of the window or cell.
    const float visible_right = ImGui::GetCurrentWindow()->ClipRect.Max.x;
    const bool visible = ImGui::IsRectVisible(min, max);
    ImGui::SetNextItemWidth(item_width);
    const bool open = ImGui::BeginCombo(text.text, "");
    const bool hovered = !open && ImGui::IsItemHovered();
    const float value_right = std::max(min.x, std::min(max.x - ImGui::GetFrameHeight(), visible_right));
    const bool cut = visible &&
                     draw_elided(draw, ImVec2(min.x + style.FramePadding.x, min.y + style.FramePadding.y),
                                 ImVec2(value_right, max.y), shown);
    item.state.selected = open;
    item.state.hovered = hovered;
    record_drawn_item(item);
    if (cut) {
        record_tooltip(item.id, shown);
        if (hovered) ImGui::SetTooltip("%.*s", static_cast<int>(shown.size()), shown.data());
    }
    return open;
}

float combo_width(float text_width) {
    return text_width + 2.0f * ImGui::GetStyle().FramePadding.x + ImGui::GetFrameHeight();
}

void ComboWidth::fit(std::string_view choice) {
    widest_ = std::max(widest_, ImGui::CalcTextSize(choice.data(), choice.data() + choice.size(), true).x);
}

float ComboWidth::width() const { return std::clamp(combo_width(widest_), least_, std::max(least_, most_)); }

bool combo_entry(std::string_view label, bool selected) {
    const LabelText text(label);
    const bool clicked = ImGui::Selectable(text.text, selected);
    record_last_item(WidgetKind::selectable, caption_of(label), text_colour(), {.selected = selected, .clicked = clicked});
    return clicked;
}

}  // namespace quillbeam::gui
