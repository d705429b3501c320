#pragma once
// The rows the two export windows share or lay out in one piece: the drawing theme, the page
// size and the choice of internal-force diagram.

#include <cstdint>

namespace quillbeam::gui {

// "Theme" with the radio buttons Color (0) and Print (black) (1) on `theme`.
void theme_row(std::uint8_t& theme);

// "Page", "W" and a field on `width` held within 240 … 10000 px, "×", "H" and a field on
// `height` held within 200 … 10000 px.
void page_size_row(double& width, double& height);

// "Diagram" and the selectable labels none (255), N (0), V (1) and M (2), the one of
// `diagram` selected; a click sets `diagram`.
void diagram_choice_row(std::uint8_t& diagram);

}  // namespace quillbeam::gui
