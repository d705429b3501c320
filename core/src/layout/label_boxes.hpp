#pragma once
// The boxes of the labels placed so far in a drawing, for the test that drops a label
// overlapping one placed before. The boxes are kept in a uniform grid of page cells, so a
// test looks only at the boxes near the new one; the answer is the same as comparing with
// every box placed before.

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace quillbeam::core {

// Page px, y down.
struct LabelBox {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

// Two boxes overlap when they share an inner point: all four comparisons strict, so boxes
// that only touch do not overlap, and a box with a coordinate that is not finite overlaps
// nothing.
bool boxes_overlap(const LabelBox& a, const LabelBox& b);

class PlacedLabelBoxes {
public:
    // True when `box` overlaps no box placed before; it is then recorded.
    bool place(const LabelBox& box);
    // True when `box` overlaps no box placed before; nothing is recorded.
    bool free(const LabelBox& box) const;
    // Records `box` whatever it overlaps: a figure no later label may cover.
    void add(const LabelBox& box);

private:
    std::vector<LabelBox> boxes_;
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> cells_;  // cell → boxes
};

}  // namespace quillbeam::core
