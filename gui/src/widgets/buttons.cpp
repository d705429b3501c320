/*
 * Draws buttons by turning a kind into colours and handing label, visuals and layout options to
 * styled_frame, whose response goes back to the caller. delete_button calls it directly because it
 * recolours the text first; the other variants reach it through button(), which adds the disabled
 * state. The two glyph-only buttons share one static label buffer and attach their tooltip after
 * the frame is drawn.
 */
#include "gui/src/widgets/buttons.hpp"

#include <imgui.h>

#include <algorithm>
#include <string>

#include "gui/src/foundation/theme/style.hpp"
#include "gui/src/widgets/styled_frame.hpp"

namespace quillbeam::gui {
namespace {

// No vertical padding: a button that fits into a line of text.
const ImVec2 small_padding(-1.0f, 0.0f);

// `caption`, then "##" and `id` when there is one, in a buffer that keeps its storage from call
// to call (interface thread only); valid until the next call.
const std::string& caption_with_id(std::string_view caption, std::string_view id) {
    static std::string label;
    label.assign(caption);
    if (!id.empty()) {
        label += "##";
        label += id;
    }
    // Pass the result straight to the drawing call: a reference kept across another call shows the
    // later label.
    return label;
}

// The disabled scope must be closed before returning, so the response is held in a local until
// EndDisabled has run.
Response button(ButtonKind kind, bool enabled, std::string_view label, const FrameOptions& options) {
    if (enabled) return styled_frame(label, button_visuals(kind), options);
    ImGui::BeginDisabled();
    const Response response = styled_frame(label, button_visuals(kind), options);
    ImGui::EndDisabled();
    return response;
}

}  // namespace

WidgetVisuals button_visuals(ButtonKind kind) {
    const UiPalette palette = ui_palette();
    const WidgetVisuals base = ui_widget_visuals();
    switch (kind) {
        case ButtonKind::Primary: return accent_widget_visuals(base, palette.accent, false);
        case ButtonKind::Secondary: return accent_widget_visuals(base, palette.secondary, true);
        case ButtonKind::Danger: return accent_widget_visuals(base, palette.danger, false);
    }
    // Reached only for a value outside the enumerators, such as a cast integer; it then gets the
    // plain widget look.
    return base;
}

Response styled_button(ButtonKind kind, bool enabled, std::string_view label) {
    return button(kind, enabled, label, FrameOptions{});
}

Response region_button(ButtonKind kind, bool enabled, std::string_view label) {
    FrameOptions options;
    // With 180 px left the limit is 180; in a region with no room left the width can be zero or
    // negative, and the floor keeps the limit at 1 px.
    options.max_width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
    return button(kind, enabled, label, options);
}

Response primary_button(std::string_view label) { return styled_button(ButtonKind::Primary, true, label); }

Response secondary_button(std::string_view label) {
    return styled_button(ButtonKind::Secondary, true, label);
}

Response styled_text_button(ButtonKind kind, bool enabled, std::string_view label) {
    return styled_button(kind, enabled, label);
}

Response icon_button(Icon icon, std::string_view hover_text, std::string_view id) {
    FrameOptions options;
    options.padding = small_padding;
    const Response response =
        button(ButtonKind::Secondary, true, caption_with_id(icon_glyph_text(icon), id), options);
    // The call names no item, so it has to follow the frame directly, before another item is
    // submitted.
    item_tooltip(hover_text);
    return response;
}

Response icon_text_button(Icon icon, std::string_view text) {
    return secondary_button(icon_text(icon, text));
}

Response delete_button(std::string_view hover_text, std::string_view id) {
    WidgetVisuals visuals = button_visuals(ButtonKind::Secondary);
    const Color red = ui_palette().error;  // (185, 28, 28) light, (248, 113, 113) dark
    // All three states take the red; otherwise hovering or pressing would bring back the secondary
    // text colour.
    visuals.idle.text = visuals.hovered.text = visuals.pressed.text = red;
    FrameOptions options;
    options.padding = small_padding;
    const Response response = styled_frame(caption_with_id(icon_glyph_text(Icon::trash_2), id), visuals, options);
    item_tooltip(hover_text);
    return response;
}

}  // namespace quillbeam::gui
