/*
 * Lays out, hit-tests, draws and records one clickable frame. The size comes from the caption, the
 * padding and the limits in FrameOptions; the toolkit then reserves the rectangle and reports the
 * pointer, and only after that does shown_state pick the colours, so they match this frame's
 * input. The same resolved state feeds both the drawing and the widget record.
 */
#include "gui/src/widgets/styled_frame.hpp"

#include <imgui_internal.h>

#include <algorithm>
#include <string>

#include "gui/src/widgets/elided_text.hpp"
#include "gui/src/widgets/response.hpp"

namespace quillbeam::gui {
namespace {

StateVisuals shown_state(const WidgetVisuals& visuals, const FrameOptions& options, bool hovered,
                         bool held) {
    // A press dragged off the frame is held but not hovered: it takes the idle colours, yet still
    // counts as held below, so a frame without `idle_frame` does not vanish during the drag.
    StateVisuals state = held && hovered ? visuals.pressed : hovered ? visuals.hovered : visuals.idle;
    // Selection replaces fill and text whatever the pointer does; the outline stays that of the
    // pointer state unless a selected outline is given.
    if (options.selected) {
        state.fill = visuals.selection_fill;
        state.text = visuals.selection_text;
        if (options.selected_outline.a != 0) {
            state.outline = options.selected_outline;
            state.outline_width = 1.0f;
        }
    } else if (!options.idle_frame && !hovered && !held) {
        state.fill = state.outline = Color{0, 0, 0, 0};
        state.outline_width = 0.0f;
    }
    return state;
}

}  // namespace

Response styled_frame(std::string_view label, const WidgetVisuals& visuals, const FrameOptions& options) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    Response response;
    // Nothing is laid out in a skipped window; the caller gets id 0, an empty rectangle and no
    // click.
    if (window->SkipItems) return response;
    const ImGuiStyle& style = ImGui::GetStyle();
    const char* begin = label.data();
    const char* end = begin + label.size();
    const char* caption_end = ImGui::FindRenderedTextEnd(begin, end);
    response.id = window->GetID(begin, end);

    const ImVec2 padding(options.padding.x < 0.0f ? style.FramePadding.x : options.padding.x,
                         options.padding.y < 0.0f ? style.FramePadding.y : options.padding.y);
    const ImVec2 text_size = ImGui::CalcTextSize(begin, caption_end);
    ImVec2 size(std::max(options.min_size.x, text_size.x + 2.0f * padding.x),
                std::max(options.min_size.y, text_size.y + 2.0f * padding.y));
    const bool cut = options.max_width > 0.0f && size.x > options.max_width;
    // The limit also wins over min_size.x. The floor leaves one pixel between the paddings:
    // padding 8 with a limit of 10 gives 17.
    if (cut) size.x = std::max(options.max_width, 2.0f * padding.x + 1.0f);
    const ImRect bb(window->DC.CursorPos, window->DC.CursorPos + size);
    response.min = bb.Min;
    response.max = bb.Max;
    // Advances the layout before the clipping test, so a frame scrolled out of view still takes up
    // its room.
    ImGui::ItemSize(size, padding.y);
    // When clipped, the id and rectangle are valid but nothing is drawn or recorded.
    if (!ImGui::ItemAdd(bb, response.id)) return response;

    response.clicked = ImGui::ButtonBehavior(bb, response.id, &response.hovered, &response.held);
    const StateVisuals state = shown_state(visuals, options, response.hovered, response.held);
    ImDrawList* draw = window->DrawList;
    const float rounding = style.FrameRounding;
    if (state.fill.a != 0) draw->AddRectFilled(bb.Min, bb.Max, ImGui::GetColorU32(to_imgui(state.fill)), rounding);
    if (state.outline_width > 0.0f && state.outline.a != 0)
        draw->AddRect(bb.Min, bb.Max, ImGui::GetColorU32(to_imgui(state.outline)), rounding, 0,
                      state.outline_width);
    ImGui::PushStyleColor(ImGuiCol_Text, to_imgui(state.text));
    const std::string_view caption(begin, static_cast<std::size_t>(caption_end - begin));
    if (cut) {
        // A cut caption starts at the left padding and is centred only vertically.
        draw_elided(*draw, ImVec2(bb.Min.x + padding.x, bb.Min.y + 0.5f * (size.y - text_size.y)),
                    ImVec2(bb.Max.x - padding.x, bb.Max.y), caption);
    } else {
        ImGui::RenderTextClipped(bb.Min + padding, bb.Max - padding, begin, caption_end, &text_size,
                                 ImVec2(0.5f, 0.5f), &bb);
    }
    ImGui::PopStyleColor();

    record_drawn_item({.id = response.id,
                       .kind = options.kind,
                       .caption = std::string_view(begin, static_cast<std::size_t>(caption_end - begin)),
                       .min = bb.Min,
                       .max = bb.Max,
                       .state = {.enabled = (ImGui::GetItemFlags() & ImGuiItemFlags_Disabled) == 0,
                                 .hovered = response.hovered,
                                 .held = response.held,
                                 .selected = options.selected,
                                 .clicked = response.clicked},
                       .fill = state.fill,
                       .text = state.text,
                       .outline = state.outline_width > 0.0f ? state.outline : Color{0, 0, 0, 0}});
    if (cut) item_tooltip(caption);
    return response;
}

}  // namespace quillbeam::gui
