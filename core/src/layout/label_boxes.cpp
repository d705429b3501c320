#include "core/src/layout/label_boxes.hpp"

#include <algorithm>
#include <cmath>

namespace quillbeam::core {

namespace {

// About one short value label wide and a few high; any size gives the same answers.
constexpr double cell_size = 64.0;  // px
// Cell indices are held within ±2^30, which keeps them and their keys exact.
constexpr double cell_limit = 1073741824.0;

std::int64_t cell_index(double coordinate) {
    return static_cast<std::int64_t>(std::clamp(std::floor(coordinate / cell_size), -cell_limit, cell_limit));
}

std::uint64_t cell_key(std::int64_t column, std::int64_t row) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(column)) << 32) |
           static_cast<std::uint32_t>(row);
}

bool finite_box(const LabelBox& b) {
    return std::isfinite(b.left) && std::isfinite(b.top) && std::isfinite(b.right) &&
           std::isfinite(b.bottom);
}

// Calls `visit` with the key of every cell the box covers (the clamping keeps the covered
// ranges of two overlapping boxes overlapping).
template <typename Visit>
void for_each_cell(const LabelBox& b, Visit visit) {
    const std::int64_t x0 = cell_index(b.left), x1 = cell_index(b.right);
    const std::int64_t y0 = cell_index(b.top), y1 = cell_index(b.bottom);
    for (std::int64_t x = x0; x <= x1; ++x)
        for (std::int64_t y = y0; y <= y1; ++y) visit(cell_key(x, y));
}

}  // namespace

bool boxes_overlap(const LabelBox& a, const LabelBox& b) {
    return a.right > b.left && b.right > a.left && a.bottom > b.top && b.bottom > a.top;
}

bool PlacedLabelBoxes::free(const LabelBox& box) const {
    // A box that is not finite fails every comparison: it overlaps nothing and can never be
    // overlapped, so it is free and needs no cell.
    if (!finite_box(box)) return true;
    bool overlaps = false;
    for_each_cell(box, [&](std::uint64_t key) {
        if (overlaps) return;
        const auto cell = cells_.find(key);
        if (cell == cells_.end()) return;
        overlaps = std::ranges::any_of(cell->second,
                                       [&](std::uint32_t i) { return boxes_overlap(box, boxes_[i]); });
    });
    return !overlaps;
}

bool PlacedLabelBoxes::place(const LabelBox& box) {
    if (!free(box)) return false;
    add(box);
    return true;
}

void PlacedLabelBoxes::add(const LabelBox& box) {
    if (!finite_box(box)) return;
    const auto index = static_cast<std::uint32_t>(boxes_.size());
    boxes_.push_back(box);
    for_each_cell(box, [&](std::uint64_t key) { cells_[key].push_back(index); });
}

}  // namespace quillbeam::core
