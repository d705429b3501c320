#pragma once
// Texts that react to the pointer: `clickable_text` is a text of a given font and colour
// that can be clicked, drawn as it stands ("##" in it is no id separator) with the toolkit id
// made from `id`; `link_text` is one drawn in the palette's link colour, underlined and with
// the hand cursor while the pointer is over it, with an optional hover text.

#include <string_view>

#include "gui/src/foundation/theme/color.hpp"
#include "gui/src/widgets/response.hpp"

struct ImFont;

namespace quillbeam::gui {

// `font` null: the current font.
Response clickable_text(std::string_view text, std::string_view id, ImFont* font, Color colour);

Response link_text(std::string_view text, std::string_view id, std::string_view hover_text = {});

}  // namespace quillbeam::gui
