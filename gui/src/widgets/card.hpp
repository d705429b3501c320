#pragma once
// A framed card: its content laid out as one group inside a margin, with a rounded outline
// in the style's border colour drawn around it once the content is known, as wide as the
// region. Text, item widths, tables and headers inside end at the card's inner right edge: the
// content region is narrowed to it while the card is open, so nothing inside widens the card.

#include <imgui.h>

namespace quillbeam::gui {

inline constexpr float card_margin = 6.0f;    // px between the outline and the content
inline constexpr float card_rounding = 4.0f;  // px

// `Card card;` opens the card, its destructor closes it.
class [[nodiscard]] Card {
public:
    explicit Card(float margin = card_margin, float rounding = card_rounding);
    ~Card();
    Card(const Card&) = delete;
    Card& operator=(const Card&) = delete;

private:
    ImVec2 start_;  // screen position of the outline's top-left corner
    float width_ = 0.0f;
    float margin_ = card_margin;
    float rounding_ = card_rounding;
    float work_right_ = 0.0f;     // the window's content edges before the card narrowed them
    float content_right_ = 0.0f;
};

// The outline of a card laid out from `min` to `max` (screen px) in the current window.
void draw_card_outline(ImVec2 min, ImVec2 max, float rounding = card_rounding);

}  // namespace quillbeam::gui
