/*
 * Builds toggles and picture tiles on one styled frame, whose colours and options follow the
 * selected flag. A tile gets its frame first, then its picture is painted into the returned
 * rectangle. The selection is only read here, so a click shows up in the Response and the caller
 * must act on it.
 */
#include "gui/src/widgets/toggles.hpp"

#include <imgui_internal.h>

#include <string>

#include "gui/src/foundation/theme/style.hpp"
#include "gui/src/widgets/glyphs.hpp"
#include "gui/src/widgets/styled_frame.hpp"

namespace quillbeam::gui {
namespace {

Response selectable(bool selected, std::string_view label, WidgetKind kind, ImVec2 min_size) {
    const UiPalette palette = ui_palette();
    WidgetVisuals visuals = ui_widget_visuals();
    if (selected) visuals = accent_widget_visuals(visuals, palette.accent_soft, false);
    FrameOptions options;
    options.kind = kind;
    options.min_size = min_size;
    options.selected = selected;
    options.idle_frame = false;
    options.selected_outline = palette.accent;
    return styled_frame(label, visuals, options);
}

}  // namespace

// Unselected, the colour is read from ImGui's style at the call, so a pushed text colour also
// reaches the picture.
Color tile_glyph_color(bool selected) {
    if (selected) return contrast_text_color(ui_palette().accent_soft);
    return from_imgui(ImGui::ColorConvertFloat4ToU32(ImGui::GetStyleColorVec4(ImGuiCol_Text)));
}

Response tile_frame(bool selected, ImVec2 size, std::string_view id) {
    // "##id", in a buffer that keeps its storage (interface thread only).
    thread_local std::string label;
    label.assign("##");
    label += id;
    return selectable(selected, label, WidgetKind::tile, size);
}

Response toggle_button(bool selected, std::string_view label) {
    return selectable(selected, label, WidgetKind::toggle, ImVec2(0.0f, 0.0f));
}

Response load_kind_tile(bool selected, ImVec2 size, int kind_index, std::string_view id) {
    // Capturing by reference is sound because picture_tile calls the painter, if at all, before it
    // returns.
    return picture_tile(selected, size, id, [&](ImDrawList& draw, const ImRect& rect, Color color) {
        paint_load_kind_glyph(draw, rect, color, kind_index);
    });
}

}  // namespace quillbeam::gui
