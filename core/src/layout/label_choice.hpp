#pragma once
// The choice of the labels a drawing shows when not all of them fit: every label kept is
// whole, inside the drawing's frame, over no obstacle (a load band, a chip) and a clear gap
// away from every other kept label; a label that cannot be kept so is left out whole.
//
// Where labels compete, they are kept in this order:
//   1. the labels marked `first` (the selected and hovered objects' labels);
//   2. in every run of like labels (one kind on one page row, or one kind in one page column),
//      the label of the largest magnitude, then the two ends of the run, lower ranks first;
//   3. all others, in the order given.
// Along a run of equal labels the ends stand for the run when the labels between do not fit.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/src/layout/label_boxes.hpp"

namespace quillbeam::core {

struct LabelCandidate {
    LabelBox box;                       // the text's own extent, px, y down
    std::optional<LabelBox> alternate;  // a second place, tried when the first is not free
    // Runs are found among the labels of one kind, by the anchor: one row is one anchor y,
    // one column one anchor x (to a quarter px).
    double anchor_x = 0.0;
    double anchor_y = 0.0;
    std::uint8_t kind = 0;
    std::uint8_t rank = 0;   // 0 … 7; among the labels that stand for runs, lower first
    double magnitude = 0.0;  // the size of the value the label shows (0 for a name)
    bool first = false;
};

enum class LabelPlace : std::uint8_t { dropped, box, alternate };

// The place of every candidate, in their order. `obstacles` are covered by no kept box;
// `frame` holds every kept box; two kept boxes, or a box and an obstacle, are at least `gap`
// px apart. Time linear in the number of candidates and obstacles (boxes are looked up in a
// grid of page cells).
std::vector<LabelPlace> choose_label_places(std::span<const LabelCandidate> candidates,
                                            std::span<const LabelBox> obstacles,
                                            const LabelBox& frame, double gap);

// The box grown by `by` px on every side.
LabelBox grown(const LabelBox& box, double by);

// Every side of `inner` inside `outer` (sides may touch); false for a box that is not finite.
bool box_inside(const LabelBox& inner, const LabelBox& outer);

}  // namespace quillbeam::core
