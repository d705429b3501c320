#pragma once
// The Highlights card's place in the five highlight kinds and whether the card is open; held
// by the application object for the whole run, never saved.

#include <cstdint>

namespace quillbeam::gui {

struct HighlightsDeck {
    // The shown kind is index mod 5 in the ResultPin order (deflection, moment, shear, axial,
    // reaction); every use reduces it and writes the reduced value back.
    std::uint64_t index = 0;
    bool open = true;  // the card is shown expanded in this frame; the canvas pulse follows it
};

}  // namespace quillbeam::gui
