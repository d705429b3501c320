#pragma once
// The Highlights card of the inspector, one highlight of the shown result at a time with the
// governing line and the pins, and the canvas pass after the 2D canvas: the pulsing ring of
// the card's kind while the card is open and the callouts of the pinned kinds.
//
// Highlights are pure per result, model revision, units and language, so the card and the
// canvas keep the ones they computed with the toolkit context and compute them again only
// when one of these changes (a 10,000-member model has 3.3 million deflection samples over
// ten results).

#include <array>
#include <cstdint>
#include <optional>
#include <set>

#include "analysis/src/run.hpp"
#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/foundation/theme/canvas_palette.hpp"
#include "gui/src/panels/highlights.hpp"
#include "gui/src/state/highlights_deck.hpp"
#include "gui/src/state/result_view.hpp"
#include "gui/src/state/views.hpp"
#include "gui/src/viewport/pen.hpp"
#include "gui/src/viewport/text_placement.hpp"
#include "gui/src/viewport/view.hpp"

namespace quillbeam::gui {

inline constexpr std::uint64_t highlight_kind_count = 5;

// One row of the kind table: its title, its callout symbol and the result view it switches
// the canvas to when the deck is navigated to it.
struct HighlightKindInfo {
    core::ResultPin kind;
    const char* title;   // message id
    const char* symbol;  // before the value in a callout
    bool show_deformed;
    bool show_reactions;
    std::optional<DiagramKind> diagram;
};

const HighlightKindInfo& highlight_kind_info(core::ResultPin kind);
core::ResultPin highlight_kind_at(std::uint64_t index);  // index mod 5, ResultPin order

// The deck's kind; its index reduced modulo 5 and written back.
core::ResultPin deck_kind(HighlightsDeck& deck);

std::uint64_t previous_highlight_index(std::uint64_t index);  // from deflection to reaction
std::uint64_t next_highlight_index(std::uint64_t index);

// The result view's deformed shape, reactions and diagram as the kind's row says.
void show_highlight_kind(ResultView& view, core::ResultPin kind);

// The expanding ring `time` s into a pulse: phase = (time mod 1.4 s) / 1.4; radius
// 9 + 18 × phase px; alpha (1 − phase) × 200.
struct HighlightPulse {
    double phase = 0.0;
    float radius = 9.0f;
    std::uint8_t alpha = 200;
};
HighlightPulse highlight_pulse(double time);

// Where a callout of a text of `extent` goes for the screen point p: a ring of 5 px at p, a
// leader from p + (3.5, −3.5) to p + (26, −26), the text with its bottom-left corner at the
// leader's end and a box 5 px wider left and right and 3 px higher above and below.
struct CalloutLayout {
    ImVec2 leader_from, leader_to;
    ImVec2 text_origin;  // top-left corner of the text
    ImVec2 box_min, box_max;
};
CalloutLayout callout_layout(ImVec2 p, ImVec2 extent);

inline constexpr float callout_text_size = 12.0f;  // px
inline constexpr double pulse_repaint_s = 0.033;
// The pulse runs three times after its cause changed, then the ring stays still.
inline constexpr double pulse_duration_s = 3 * 1.4;

// The highlight of `kind` for `result`, kept until the document generation, the result's
// revision, the model revision, the units or the language change.
const ResultHighlight& cached_result_highlight(core::ResultPin kind, const analysis::CaseResult& result,
                                               const core::Model& model, const core::DisplayUnits& units,
                                               std::uint64_t generation);
// The governing highlight of `kind` over `results` (which are of the current model revision),
// kept in the same way.
const std::optional<GoverningHighlight>& cached_governing_highlight(core::ResultPin kind,
                                                                    const analysis::AnalysisResults& results,
                                                                    const core::Model& model,
                                                                    const core::DisplayUnits& units,
                                                                    std::uint64_t generation);

// The previous, next, page-dot and pin row; the new index when previous or next was pressed.
// The Pin button flips the kind in `pinned`.
std::optional<std::uint64_t> highlights_header(std::uint64_t index, std::set<core::ResultPin>& pinned,
                                               core::ResultPin kind);

// The card's body. `current` holds the results of the current model revision, null without.
// Navigation changes the view's deformed shape, reactions and diagram; the answer is the
// governing result in the frame in which "Show it" is pressed.
std::optional<analysis::CaseRef> highlights_deck(const analysis::CaseResult& shown, const core::Model& model,
                                                 const core::DisplayUnits& units,
                                                 const analysis::AnalysisResults* current, HighlightsDeck& deck,
                                                 std::set<core::ResultPin>& pinned, ResultView& view,
                                                 std::uint64_t generation);

// What the callout pass draws on: the canvas frame's painter (clipped to the canvas by the
// caller), rectangle, view and palette.
struct CalloutCanvas {
    Painter painter;
    CanvasRect rect;
    CanvasView view;
    CanvasPalette palette;
    const TextPlacement* texts = nullptr;  // the canvas texts a callout box blanks whole, if any
};

// Draws the ring of the deck's kind while the deck is open and a callout of every kind in
// `kinds`, at the toolkit time `time` (s). The ring pulses for pulse_duration_s after the
// deck's kind, the shown result or the deck's open state changed (the deck keeps the cause),
// then only its still 9 px ring is drawn. True while the pulse runs: the caller asks for a
// frame after pulse_repaint_s.
bool pinned_highlight_callout(const CalloutCanvas& canvas, double time, const analysis::CaseResult& shown,
                              const core::Model& model, const core::DisplayUnits& units, HighlightsDeck& deck,
                              const std::set<core::ResultPin>& kinds, std::uint64_t generation);

}  // namespace quillbeam::gui
