#pragma once
// Buttons coloured by their kind, in the colours of the stored appearance and of the mode in
// force. A label is "caption" or "caption##id" (the part after "##" keeps the toolkit id apart
// for equal captions). A disabled button is drawn in the toolkit's greyed look and cannot be
// clicked; its tooltip still shows.

#include <cstdint>
#include <string_view>

#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/foundation/theme/visuals.hpp"
#include "gui/src/widgets/response.hpp"

namespace quillbeam::gui {

enum class ButtonKind : std::uint8_t { Primary = 0, Secondary = 1, Danger = 2 };

// The visuals of a button of `kind` in the mode in force: Primary on the accent without
// outline; Secondary on the dimmed secondary colour with a 1 px outline 30 % toward its text;
// Danger on (185, 28, 28), dark (220, 38, 38), without outline.
WidgetVisuals button_visuals(ButtonKind kind);

Response styled_button(ButtonKind kind, bool enabled, std::string_view label);
// A button never wider than the rest of the content region: a longer caption is cut with "…"
// and shows whole in a tooltip.
Response region_button(ButtonKind kind, bool enabled, std::string_view label);
Response primary_button(std::string_view label);
Response secondary_button(std::string_view label);
Response styled_text_button(ButtonKind kind, bool enabled, std::string_view label);

// A small secondary button (no vertical padding) showing the icon's glyph alone, with
// `hover_text` as its tooltip. The glyph makes the toolkit id: give `id` to tell equal icons
// of one window apart.
Response icon_button(Icon icon, std::string_view hover_text, std::string_view id = {});
// A secondary button with the icon caption (glyph, two spaces, text).
Response icon_text_button(Icon icon, std::string_view text);
// A small secondary button showing the trash-2 glyph in red, (185, 28, 28) light and
// (248, 113, 113) dark, with `hover_text` as its tooltip.
Response delete_button(std::string_view hover_text, std::string_view id = {});

}  // namespace quillbeam::gui
