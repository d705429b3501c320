#pragma once
// The toolkit's check boxes, radio buttons and selectable labels with a caption colour of
// their own and a widget record each, so that tests find and click them by their caption. A
// label is "caption" or "caption##id".

#include <optional>
#include <string_view>

#include "gui/src/foundation/theme/color.hpp"

namespace quillbeam::gui {

// True when clicked in this frame (`value` then flipped).
bool check_box(std::string_view label, bool& value, std::optional<Color> caption_colour = std::nullopt);
// True when clicked in this frame; the caller sets its choice.
bool radio_choice(std::string_view label, bool selected);
// A selectable as wide as its caption; true when clicked in this frame.
bool selectable_label(std::string_view label, bool selected);
// A selectable as wide as its caption but never wider than `max_width` px: a longer caption is
// cut with "…" and shown whole in a tooltip.
bool selectable_label(std::string_view label, bool selected, float max_width);
// A combo box showing `shown`, `width` px wide (0: the item width); true while its list is
// open (end it with ImGui::EndCombo). `id` is its toolkit id.
bool combo_box(std::string_view id, std::string_view shown, float width = 0.0f);
// An entry of an open combo list, as wide as the list; true when clicked in this frame.
bool combo_entry(std::string_view label, bool selected);

}  // namespace quillbeam::gui
