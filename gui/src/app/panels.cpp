#include "gui/src/app/panels.hpp"

#include <algorithm>
#include <array>

#include <imgui_internal.h>

#include "gui/src/foundation/theme/style.hpp"

namespace quillbeam::gui {
namespace {

constexpr ImGuiWindowFlags panel_flags =
    ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
    ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
    ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoScrollbar |
    ImGuiWindowFlags_NoScrollWithMouse;

constexpr float handle_thickness = 6.0f;  // px, inside the panel's inner edge

// Whether each panel begun and not yet ended has a toolkit window: a panel that gives way has
// none, and end_panel must then not end one. Panels are not nested; the depth is a guard.
struct OpenPanels {
    std::array<bool, 8> has_window{};
    std::size_t depth = 0;
};
OpenPanels open_panels;

void push_panel(bool has_window) {
    IM_ASSERT(open_panels.depth < open_panels.has_window.size());
    open_panels.has_window[open_panels.depth++] = has_window;
}

// A panel that gives way in this frame: nothing is drawn and nothing is taken from the layout.
bool give_way() {
    push_panel(false);
    return false;
}

// The room the next panel may take across the layout's height or width, px: what is left less
// the canvas's sliver. Negative when not even the sliver is left.
float room_y(const PanelLayout& layout) { return layout.max.y - layout.min.y - min_canvas_size; }
float room_x(const PanelLayout& layout) { return layout.max.x - layout.min.x - min_canvas_size; }
float width_of(const PanelLayout& layout) { return layout.max.x - layout.min.x; }
float height_of(const PanelLayout& layout) { return layout.max.y - layout.min.y; }

// The window of a panel at `pos` of `size`, made at least 1 px each way: the toolkit refuses
// empty windows and items.
bool begin_window(const char* id, ImVec2 pos, ImVec2 size) {
    push_panel(true);
    ImGui::SetNextWindowPos(pos);
    ImGui::SetNextWindowSize(ImVec2(std::max(size.x, 1.0f), std::max(size.y, 1.0f)));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
    // The toolkit would make a window at least 32 px each way, over its neighbours.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, ImVec2(1.0f, 1.0f));
    ImGui::PushStyleColor(ImGuiCol_WindowBg, to_imgui(ui_palette().panel));
    const bool visible = ImGui::Begin(id, nullptr, panel_flags);
    ImGui::PopStyleColor();
    ImGui::PopStyleVar(2);
    return visible;
}

float rows_height(int rows) {
    const ImGuiStyle& style = ImGui::GetStyle();
    const auto n = static_cast<float>(std::max(rows, 1));
    return n * ImGui::GetFrameHeight() + (n - 1.0f) * style.ItemSpacing.y + 2.0f * style.WindowPadding.y;
}

float strip_height() { return rows_height(1); }

// A strip is shown whole or not at all: a strip cut short would show half a row of controls.
bool strip_fits(const PanelLayout& layout, float height) {
    return height <= room_y(layout) && width_of(layout) >= 1.0f;
}

bool begin_top_window(PanelLayout& layout, const char* id, float height) {
    if (!strip_fits(layout, height)) return give_way();
    const bool visible = begin_window(id, layout.min, ImVec2(width_of(layout), height));
    layout.min.y += height;
    return visible;
}

// An invisible button over the edge strip; the pointer's movement while it is held, px. The
// frame in which the button is pressed counts no movement: the pointer may have jumped onto
// the handle since the last frame, and that jump is not a drag.
ImVec2 drag_handle(const char* id, ImVec2 pos, ImVec2 size, ImGuiMouseCursor cursor) {
    const ImVec2 saved = ImGui::GetCursorScreenPos();
    // The handle lies in the window's padding, outside the clip rectangle of its content.
    const ImVec2 window_min = ImGui::GetWindowPos();
    const ImVec2 window_size = ImGui::GetWindowSize();
    ImGui::PushClipRect(window_min, ImVec2(window_min.x + window_size.x, window_min.y + window_size.y),
                        false);
    ImGui::SetCursorScreenPos(pos);
    ImGui::InvisibleButton(id, ImVec2(std::max(size.x, 1.0f), std::max(size.y, 1.0f)));
    ImGui::PopClipRect();
    ImVec2 delta(0.0f, 0.0f);
    if (ImGui::IsItemHovered() || ImGui::IsItemActive()) ImGui::SetMouseCursor(cursor);
    if (ImGui::IsItemActive() && !ImGui::IsItemActivated()) delta = ImGui::GetIO().MouseDelta;
    ImGui::SetCursorScreenPos(saved);
    return delta;
}

}  // namespace

PanelLayout begin_panel_layout() {
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    return {viewport->WorkPos,
            ImVec2(viewport->WorkPos.x + viewport->WorkSize.x, viewport->WorkPos.y + viewport->WorkSize.y)};
}

void top_panel(PanelLayout& layout, const char* id) {
    begin_top_panel(layout, id);
    end_panel();
}

bool begin_top_panel(PanelLayout& layout, const char* id, int rows) {
    return begin_top_window(layout, id, rows_height(rows));
}

bool begin_measured_top_panel(PanelLayout& layout, const char* id, float content_height) {
    const float height = std::max(strip_height(), content_height + 2.0f * ImGui::GetStyle().WindowPadding.y);
    return begin_top_window(layout, id, height);
}

bool begin_bottom_panel(PanelLayout& layout, const char* id) {
    const float height = strip_height();
    if (!strip_fits(layout, height)) return give_way();
    const bool visible = begin_window(id, ImVec2(layout.min.x, layout.max.y - height), ImVec2(width_of(layout), height));
    layout.max.y -= height;
    return visible;
}

void bottom_panel(PanelLayout& layout, const char* id) {
    begin_bottom_panel(layout, id);
    end_panel();
}

float strip_inner_width(const PanelLayout& layout) {
    return std::max(layout.max.x - layout.min.x - 2.0f * ImGui::GetStyle().WindowPadding.x, 0.0f);
}

bool resizable_bottom_panel(PanelLayout& layout, const char* id, float& height) {
    const float room = room_y(layout);
    if (room < min_bottom_height || width_of(layout) < 1.0f) return give_way();
    // Shown as asked within what there is; the size asked for stays for a larger window.
    const float shown = std::clamp(height, min_bottom_height, room);
    const ImVec2 pos(layout.min.x, layout.max.y - shown);
    const ImVec2 size(width_of(layout), shown);
    const bool visible = begin_window(id, pos, size);
    const float dy = drag_handle("##resize_bottom", pos, ImVec2(size.x, handle_thickness), ImGuiMouseCursor_ResizeNS).y;
    if (dy != 0.0f) height = std::clamp(shown - dy, min_bottom_height, room);
    layout.max.y -= shown;
    return visible;
}

bool resizable_side_panel(PanelLayout& layout, const char* id, Side side, float& width) {
    const float room = room_x(layout);
    if (room < min_side_width || height_of(layout) < 1.0f) return give_way();
    const float shown = std::clamp(width, min_side_width, room);
    const float x = side == Side::left ? layout.min.x : layout.max.x - shown;
    const ImVec2 pos(x, layout.min.y);
    const ImVec2 size(shown, height_of(layout));
    const bool visible = begin_window(id, pos, size);
    const ImVec2 handle_pos(side == Side::left ? x + shown - handle_thickness : x, layout.min.y);
    const float dx = drag_handle(side == Side::left ? "##resize_left" : "##resize_right", handle_pos,
                                 ImVec2(handle_thickness, size.y), ImGuiMouseCursor_ResizeEW).x;
    if (dx != 0.0f) width = std::clamp(side == Side::left ? shown + dx : shown - dx, min_side_width, room);
    if (side == Side::left)
        layout.min.x += shown;
    else
        layout.max.x -= shown;
    return visible;
}

bool central_panel(PanelLayout& layout, const char* id) {
    return begin_window(id, layout.min, ImVec2(width_of(layout), height_of(layout)));
}

void end_panel() {
    IM_ASSERT(open_panels.depth > 0);
    if (open_panels.has_window[--open_panels.depth]) ImGui::End();
}

}  // namespace quillbeam::gui
