#include "gui/src/widgets/choices.hpp"

#include <imgui.h>

#include <algorithm>
#include <string>

#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/widget_record.hpp"

namespace quillbeam::gui {
namespace {

// The caption of a label: the part before "##".
std::string_view caption_of(std::string_view label) { return label.substr(0, label.find("##")); }

// The label as the toolkit takes it: terminated. Labels are captions with an id suffix.
struct LabelText {
    explicit LabelText(std::string_view label) {
        const std::size_t n = std::min(label.size(), sizeof text - 1);
        label.copy(text, n);
        text[n] = '\0';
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

bool combo_box(std::string_view id, std::string_view shown, float width) {
    const LabelText text(std::string("##").append(id));
    const LabelText preview(shown);
    // Measured before the list opens: an open list is a window of its own and takes the
    // toolkit's last-item data.
    DrawnItem item{.kind = WidgetKind::combo, .caption = shown};
    if (widget_recording()) {
        item.id = ImGui::GetID(text.text);
        item.min = ImGui::GetCursorScreenPos();
        const float item_width = width > 0.0f ? width : ImGui::CalcItemWidth();
        item.max = ImVec2(item.min.x + item_width, item.min.y + ImGui::GetFrameHeight());
        item.text = text_colour();
    }
    if (width > 0.0f) ImGui::SetNextItemWidth(width);
    const bool open = ImGui::BeginCombo(text.text, preview.text);
    item.state.selected = open;
    record_drawn_item(item);
    return open;
}

bool combo_entry(std::string_view label, bool selected) {
    const LabelText text(label);
    const bool clicked = ImGui::Selectable(text.text, selected);
    record_last_item(WidgetKind::selectable, caption_of(label), text_colour(), {.selected = selected, .clicked = clicked});
    return clicked;
}

}  // namespace quillbeam::gui
