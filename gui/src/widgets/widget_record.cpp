/*
 * Collects one record per widget in a list held by the toolkit context. Switching recording on
 * installs a hook that empties the list before each new frame; the record functions then append to
 * it in drawing order, and the lookups read it. Each record function returns early while recording
 * is off. Placement is taken from the current window, so a widget must be recorded before its
 * window or child is ended.
 */
#include "gui/src/widgets/widget_record.hpp"

#include <imgui_internal.h>

#include "gui/src/foundation/context_store.hpp"

namespace quillbeam::gui {
namespace {

struct WidgetRecords {
    bool on = false;
    bool hooked = false;
    std::vector<RecordedWidget> widgets;
};

void clear_records(ImGuiContext*, ImGuiContextHook* hook) {
    static_cast<WidgetRecords*>(hook->UserData)->widgets.clear();
}

// The window and clip rectangle that the current item is drawn in.
void note_placement(RecordedWidget& widget) {
    const ImGuiWindow* window = ImGui::GetCurrentWindowRead();
    if (!window) return;
    widget.clip_min = window->ClipRect.Min;
    widget.clip_max = window->ClipRect.Max;
    widget.window = window->Name;
    // A window without a scroll bar that the wheel cannot scroll shows only what fits.
    const bool wheel = (window->Flags & ImGuiWindowFlags_NoScrollWithMouse) == 0;
    widget.scrolls_x = window->ScrollbarX;
    widget.scrolls_y = window->ScrollbarY || (wheel && window->ScrollMax.y > 0.0f);
}

}  // namespace

// The hook is added once per context, however often recording is switched. Switching off keeps the
// records already taken until the next frame begins, when the hook still clears them.
void set_widget_recording(bool on) {
    WidgetRecords& records = context_value<WidgetRecords>();
    records.on = on;
    if (on && !records.hooked) {
        ImGuiContextHook hook;
        hook.Type = ImGuiContextHookType_NewFramePre;
        hook.Callback = clear_records;
        hook.UserData = &records;  // lives with the context, as the hook does
        ImGui::AddContextHook(ImGui::GetCurrentContext(), &hook);
        records.hooked = true;
    }
}

bool widget_recording() {
    const WidgetRecords* records = find_context_value<WidgetRecords>();
    return records && records->on;
}

void record_widget(RecordedWidget widget) {
    if (!widget_recording()) return;
    // A caller that has filled in the window name keeps its own placement; otherwise the current
    // window supplies it.
    if (widget.window.empty()) note_placement(widget);
    context_value<WidgetRecords>().widgets.push_back(std::move(widget));
}

void record_drawn_item(const DrawnItem& item) {
    if (!widget_recording()) return;
    RecordedWidget widget;
    widget.id = item.id;
    widget.kind = item.kind;
    widget.caption = std::string(item.caption);
    widget.min = item.min;
    widget.max = item.max;
    widget.state = item.state;
    widget.fill = item.fill;
    widget.text = item.text;
    widget.outline = item.outline;
    note_placement(widget);
    context_value<WidgetRecords>().widgets.push_back(std::move(widget));
}

void record_last_item(WidgetKind kind, std::string_view caption, Color text, WidgetState state) {
    if (!widget_recording()) return;
    RecordedWidget widget;
    widget.id = ImGui::GetItemID();
    widget.kind = kind;
    widget.caption = std::string(caption);
    widget.min = ImGui::GetItemRectMin();
    widget.max = ImGui::GetItemRectMax();
    widget.state = state;
    // Inside a disabled group the item is greyed and takes no input.
    widget.state.enabled = widget.state.enabled && (ImGui::GetItemFlags() & ImGuiItemFlags_Disabled) == 0;
    // Without this flag ImGui reports a disabled item as not hovered, and a greyed widget would
    // lose its hover state in the record.
    widget.state.hovered = widget.state.hovered || ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled);
    widget.text = text;
    note_placement(widget);
    context_value<WidgetRecords>().widgets.push_back(std::move(widget));
}

void record_tooltip(ImGuiID id, std::string_view tooltip) {
    if (!widget_recording()) return;
    auto& widgets = context_value<WidgetRecords>().widgets;
    // Searched from the back because one id can be recorded more than once in a frame. With no
    // match the tooltip is dropped.
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
        if (it->id != id) continue;
        it->tooltip = std::string(tooltip);
        return;
    }
}

const std::vector<RecordedWidget>& recorded_widgets() {
    static const std::vector<RecordedWidget> none;
    const WidgetRecords* records = find_context_value<WidgetRecords>();
    return records ? records->widgets : none;
}

// The pointer leads into the record list, so it holds only until another widget is recorded or the
// next frame clears the list.
const RecordedWidget* find_recorded_widget(std::string_view caption) {
    for (const RecordedWidget& widget : recorded_widgets()) {
        if (widget.kind == WidgetKind::text) continue;
        const std::string_view shown = widget.caption;
        if (shown == caption) return &widget;
        // For "Open", the caption "i  Open" has 7 characters, so the two before the match start at
        // 7 - 4 - 2 = 1 and are both spaces. The size test comes first to keep that subtraction
        // from wrapping below zero.
        if (shown.size() >= caption.size() + 2 && shown.ends_with(caption) &&
            shown.substr(shown.size() - caption.size() - 2, 2) == "  ")
            return &widget;
    }
    return nullptr;
}

}  // namespace quillbeam::gui
