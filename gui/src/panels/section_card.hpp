#pragma once
// The framed, collapsible card of the inspector and of the Member window: the style's border
// colour around it without a fill, 8 px inside, corners rounded 6 px, as wide as the region;
// inside, a collapsing header (open by default) captioned with the icon's glyph, two spaces
// and the title, and the body indented below it; 6 px of space after the card.

#include <string>
#include <string_view>

#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/widgets/card.hpp"
#include "gui/src/widgets/widget_record.hpp"

namespace quillbeam::gui {

inline constexpr float section_card_margin = 8.0f;
inline constexpr float section_card_rounding = 6.0f;
inline constexpr float section_card_gap = 6.0f;

// The header of a card; true while it is open. `id` is the card's memory id.
bool section_card_header(Icon icon, std::string_view title, std::string_view id);

// Lays out the card and runs `body` while it is open; answers whether the body ran.
template <typename Body>
bool section_card(Icon icon, std::string_view title, std::string_view id, Body&& body) {
    bool open = false;
    {
        Card card(section_card_margin, section_card_rounding);
        open = section_card_header(icon, title, id);
        if (open) {
            ImGui::Indent();
            body();
            ImGui::Unindent();
        }
    }
    ImGui::Dummy(ImVec2(0.0f, section_card_gap));
    return open;
}

}  // namespace quillbeam::gui
