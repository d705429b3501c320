/*
 * Paints a soft shadow around a rectangle by stacking a filled core and one-pixel outlines of
 * falling opacity. The same shapes are drawn once for each strip around the rectangle, with
 * clipping keeping only the part inside that strip. For a window, the mode in force and the
 * style's corner radius select the shadow and its shape.
 */
#include "gui/src/foundation/theme/shadow.hpp"

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>

#include "gui/src/foundation/theme/style.hpp"

namespace quillbeam::gui {

Shadow window_shadow(bool dark) {
    return {Color{0, 0, 0, static_cast<std::uint8_t>(dark ? 110 : 36)}, ImVec2(0.0f, 6.0f), 18.0f};
}

Shadow popup_shadow(bool dark) {
    return {Color{0, 0, 0, static_cast<std::uint8_t>(dark ? 110 : 36)}, ImVec2(0.0f, 3.0f), 10.0f};
}

void draw_shadow(ImDrawList& draw_list, const ImRect& rect, float rounding, const Shadow& shadow) {
    // Besides saving work, this keeps a zero blur from reaching the division in the fade below.
    if (shadow.color.a == 0 || shadow.blur <= 0.0f) return;
    const ImRect cast(rect.Min + shadow.offset, rect.Max + shadow.offset);
    const float half = shadow.blur / 2.0f;
    // The core up to half the blur inside the edge, then 1 px rings fading linearly to nothing
    // at half the blur outside it. Four clip bands keep every stroke off the window itself.
    const ImVec2 lo = cast.Min - ImVec2(half + 1.0f, half + 1.0f);
    // The extra pixel leaves room for the stroke of the outermost ring.
    const ImVec2 hi = cast.Max + ImVec2(half + 1.0f, half + 1.0f);
    // The top and bottom bands take the full width and the side bands only the height of the
    // rectangle, so no two overlap and no translucent pixel is painted twice. With offset 6 and
    // blur 18 the top band is 4 px high and the bottom one 16 px.
    const ImRect bands[] = {
        {ImVec2(lo.x, lo.y), ImVec2(hi.x, rect.Min.y)},
        {ImVec2(lo.x, rect.Max.y), ImVec2(hi.x, hi.y)},
        {ImVec2(lo.x, rect.Min.y), ImVec2(rect.Min.x, rect.Max.y)},
        {ImVec2(rect.Max.x, rect.Min.y), ImVec2(hi.x, rect.Max.y)},
    };
    const int rings = static_cast<int>(std::ceil(shadow.blur));
    for (const ImRect& band : bands) {
        // A band vanishes when the offset carries the shadow past that side by more than its
        // reach.
        if (band.GetWidth() <= 0.0f || band.GetHeight() <= 0.0f) continue;
        draw_list.PushClipRect(band.Min, band.Max, true);
        // Negative growth, so subtracting it from Min and adding it to Max shrinks the core by
        // half the blur on each side.
        const ImVec2 core_grow(-half, -half);
        draw_list.AddRectFilled(cast.Min - core_grow, cast.Max + core_grow, to_imgui(shadow.color),
                                std::max(rounding - half, 0.0f));
        for (int i = 0; i < rings; ++i) {
            const float distance = -half + static_cast<float>(i) + 0.5f;  // from the edge, px
            // With blur 18 the rings run from distance -8.5 with share 0.97 to distance 8.5 with
            // share 0.03.
            const float share = 0.5f - distance / shadow.blur;
            const ImVec2 grow(distance, distance);
            draw_list.AddRect(cast.Min - grow, cast.Max + grow, to_imgui(scaled(shadow.color, share)),
                              std::max(rounding + distance, 0.0f), 0, 1.0f);
        }
        draw_list.PopClipRect();
    }
}

void shadow_current_window(bool popup) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    // SkipItems is set when the window's contents are not being drawn, for instance when it is
    // collapsed.
    if (!window || window->SkipItems) return;
    const bool dark = dark_style_in_force();
    const float rounding = popup ? ImGui::GetStyle().PopupRounding : ImGui::GetStyle().WindowRounding;
    // The window's own clip rectangle would cut off the shadow, which lies outside it. The bands
    // intersect with this wider rectangle, and the pop below must match the push.
    window->DrawList->PushClipRectFullScreen();
    draw_shadow(*window->DrawList, window->Rect(), rounding, popup ? popup_shadow(dark) : window_shadow(dark));
    window->DrawList->PopClipRect();
}

}  // namespace quillbeam::gui
