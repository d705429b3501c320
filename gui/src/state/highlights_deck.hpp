#pragma once
// The Highlights card's place in the five highlight kinds and whether the card is open; held
// by the application object for the whole run (another project keeps them), never saved.

#include <cstdint>
#include <optional>

#include "analysis/src/results.hpp"

namespace quillbeam::gui {

// What starts the canvas pulse again when it changes: the card's kind, the shown result (its
// source and the model revision it was solved for) and whether the card is open.
struct PulseCause {
    std::uint64_t kind = 0;
    analysis::CaseRef source;
    std::uint64_t revision = 0;
    bool open = false;
    friend bool operator==(const PulseCause&, const PulseCause&) = default;
};

struct HighlightsDeck {
    // The shown kind is index mod 5 in the ResultPin order (deflection, moment, shear, axial,
    // reaction); every use reduces it and writes the reduced value back.
    std::uint64_t index = 0;
    bool open = true;  // the card is shown expanded in this frame; the canvas pulse follows it
    // The cause of the last pulse and the toolkit time it started at, s.
    std::optional<PulseCause> pulse_cause;
    double pulse_start = 0.0;
};

}  // namespace quillbeam::gui
