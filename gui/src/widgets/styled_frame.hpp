#pragma once
// The one button behind every styled widget: a clickable frame drawn from a `WidgetVisuals`
// record in its idle, hovered, pressed or selected state, with a centred caption. The caption
// is the label before "##"; the whole label makes the toolkit id.

#include <imgui.h>

#include <string_view>

#include "gui/src/foundation/theme/visuals.hpp"
#include "gui/src/widgets/response.hpp"
#include "gui/src/widgets/widget_record.hpp"

namespace quillbeam::gui {

struct FrameOptions {
    WidgetKind kind = WidgetKind::button;
    ImVec2 min_size{0.0f, 0.0f};  // px
    ImVec2 padding{-1.0f, -1.0f};  // px around the caption; negative: the style's button padding
    bool selected = false;
    // Draw the idle frame; without it the frame shows only while hovered, pressed or selected.
    bool idle_frame = true;
    // Selected: outline in this colour, 1 px, in every state (transparent: the visuals' own).
    Color selected_outline{0, 0, 0, 0};
    // Never wider than this, px (0: as wide as the caption): a longer caption is cut with "…"
    // and shows whole in a tooltip.
    float max_width = 0.0f;
};

Response styled_frame(std::string_view label, const WidgetVisuals& visuals, const FrameOptions& options);

}  // namespace quillbeam::gui
