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
// open (end it with ImGui::EndCombo). `id` is its toolkit id. A shown text longer than the box,
// or than the part of it in view, is cut with "…" and shows whole in a tooltip.
bool combo_box(std::string_view id, std::string_view shown, float width = 0.0f);
// The width of a combo box whose shown text, `text_width` px wide, fits whole before its
// arrow, px.
float combo_width(float text_width);
// The width of a combo box that shows the widest of its choices whole, measured one by one
// with `fit`, but never narrower than `least` nor wider than `most` px (a longer choice is cut).
class ComboWidth {
public:
    ComboWidth(float least, float most) : least_(least), most_(most) {}
    void fit(std::string_view choice);
    float width() const;

private:
    float least_, most_, widest_ = 0.0f;
};
// An entry of an open combo list, as wide as the list; true when clicked in this frame.
bool combo_entry(std::string_view label, bool selected);

}  // namespace quillbeam::gui
