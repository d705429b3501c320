#include "gui/src/app/panels.hpp"

#include <algorithm>

#include <imgui_internal.h>

#include "gui/src/theme/style.hpp"

namespace quillbeam::gui {
namespace {

constexpr ImGuiWindowFlags panel_flags =
    ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
    ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
    ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoScrollbar |
    ImGuiWindowFlags_NoScrollWithMouse;

constexpr float handle_thickness = 6.0f;  // px, inside the panel's inner edge

bool begin_window(const char* id, ImVec2 pos, ImVec2 size) {
    ImGui::SetNextWindowPos(pos);
    ImGui::SetNextWindowSize(ImVec2(std::max(size.x, 1.0f), std::max(size.y, 1.0f)));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, to_imgui(ui_palette().panel));
    const bool visible = ImGui::Begin(id, nullptr, panel_flags);
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();
    return visible;
}

float rows_height(int rows) {
    const ImGuiStyle& style = ImGui::GetStyle();
    const auto n = static_cast<float>(std::max(rows, 1));
    return n * ImGui::GetFrameHeight() + (n - 1.0f) * style.ItemSpacing.y + 2.0f * style.WindowPadding.y;
}

float strip_height() { return rows_height(1); }

bool begin_top_window(PanelLayout& layout, const char* id, float height) {
    height = std::min(height, layout.max.y - layout.min.y);
    const bool visible = begin_window(id, layout.min, ImVec2(layout.max.x - layout.min.x, height));
    layout.min.y += height;
    return visible;
}

// An invisible button over the edge strip; the pointer's movement while it is held, px.
ImVec2 drag_handle(const char* id, ImVec2 pos, ImVec2 size, ImGuiMouseCursor cursor) {
    const ImVec2 saved = ImGui::GetCursorScreenPos();
    // The handle lies in the window's padding, outside the clip rectangle of its content.
    const ImVec2 window_min = ImGui::GetWindowPos();
    const ImVec2 window_size = ImGui::GetWindowSize();
    ImGui::PushClipRect(window_min, ImVec2(window_min.x + window_size.x, window_min.y + window_size.y),
                        false);
    ImGui::SetCursorScreenPos(pos);
    ImGui::InvisibleButton(id, size);
    ImGui::PopClipRect();
    ImVec2 delta(0.0f, 0.0f);
    if (ImGui::IsItemHovered() || ImGui::IsItemActive()) ImGui::SetMouseCursor(cursor);
    if (ImGui::IsItemActive()) delta = ImGui::GetIO().MouseDelta;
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
    ImGui::End();
}

bool begin_top_panel(PanelLayout& layout, const char* id, int rows) {
    return begin_top_window(layout, id, rows_height(rows));
}

bool begin_measured_top_panel(PanelLayout& layout, const char* id, float content_height) {
    const float height = std::max(strip_height(), content_height + 2.0f * ImGui::GetStyle().WindowPadding.y);
    return begin_top_window(layout, id, height);
}

bool begin_bottom_panel(PanelLayout& layout, const char* id) {
    const float height = std::min(strip_height(), layout.max.y - layout.min.y);
    const bool visible = begin_window(id, ImVec2(layout.min.x, layout.max.y - height),
                                      ImVec2(layout.max.x - layout.min.x, height));
    layout.max.y -= height;
    return visible;
}

void bottom_panel(PanelLayout& layout, const char* id) {
    begin_bottom_panel(layout, id);
    ImGui::End();
}

float strip_inner_width(const PanelLayout& layout) {
    return std::max(layout.max.x - layout.min.x - 2.0f * ImGui::GetStyle().WindowPadding.x, 0.0f);
}

bool resizable_bottom_panel(PanelLayout& layout, const char* id, float& height) {
    const float available = layout.max.y - layout.min.y;
    height = std::clamp(height, std::min(min_bottom_height, available), std::max(available, 0.0f));
    const ImVec2 pos(layout.min.x, layout.max.y - height);
    const ImVec2 size(layout.max.x - layout.min.x, height);
    const bool visible = begin_window(id, pos, size);
    height -= drag_handle("##resize_bottom", pos, ImVec2(size.x, handle_thickness),
                          ImGuiMouseCursor_ResizeNS).y;
    layout.max.y -= size.y;
    return visible;
}

bool resizable_side_panel(PanelLayout& layout, const char* id, Side side, float& width) {
    const float available = layout.max.x - layout.min.x;
    width = std::clamp(width, std::min(min_side_width, available), std::max(available, 0.0f));
    const float x = side == Side::left ? layout.min.x : layout.max.x - width;
    const ImVec2 pos(x, layout.min.y);
    const ImVec2 size(width, layout.max.y - layout.min.y);
    const bool visible = begin_window(id, pos, size);
    const ImVec2 handle_pos(side == Side::left ? x + width - handle_thickness : x, layout.min.y);
    const float dx = drag_handle(side == Side::left ? "##resize_left" : "##resize_right", handle_pos,
                                 ImVec2(handle_thickness, size.y), ImGuiMouseCursor_ResizeEW).x;
    width += side == Side::left ? dx : -dx;
    if (side == Side::left)
        layout.min.x += size.x;
    else
        layout.max.x -= size.x;
    return visible;
}

bool central_panel(PanelLayout& layout, const char* id) {
    return begin_window(id, layout.min,
                        ImVec2(layout.max.x - layout.min.x, layout.max.y - layout.min.y));
}

void end_panel() { ImGui::End(); }

}  // namespace quillbeam::gui
