#include "gui/src/viewport/label_grid.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quillbeam::gui {
namespace {

// Cells beyond this index are merged into the last one; anchors so far off any screen are
// still told apart by their distance test.
constexpr double max_cell = 4.0e15;
// A box of more cells than this keeps to the hash (a grid of tiny cells over a large canvas).
constexpr std::int64_t most_dense_cells = 1 << 16;

}  // namespace

void LabelGrid::clear(float cell_width, float cell_height) {
    w_ = cell_width;
    h_ = cell_height;
    entries_.clear();
    std::fill(heads_.begin(), heads_.end(), -1);
    reach_ = ImVec2(0.0f, 0.0f);
    boxes_ = false;
    dense_cols_ = dense_rows_ = 0;
    dense_count_ = 0;
}

void LabelGrid::clear(float cell_width, float cell_height, ImVec2 min, ImVec2 max) {
    clear(cell_width, cell_height);
    if (!std::isfinite(min.x) || !std::isfinite(min.y) || !std::isfinite(max.x) || !std::isfinite(max.y)) return;
    const std::int64_t x0 = cell_of(min.x, w_), y0 = cell_of(min.y, h_);
    const std::int64_t cols = cell_of(max.x, w_) - x0 + 1, rows = cell_of(max.y, h_) - y0 + 1;
    if (cols <= 0 || rows <= 0 || cols > most_dense_cells / rows) return;
    dense_x_ = x0;
    dense_y_ = y0;
    dense_cols_ = cols;
    dense_rows_ = rows;
    const float empty = std::numeric_limits<float>::quiet_NaN();
    dense_.assign(static_cast<std::size_t>(cols * rows), ImVec2(empty, empty));
}

std::int64_t LabelGrid::cell_of(double v, double size) const {
    return static_cast<std::int64_t>(std::clamp(std::floor(v / size), -max_cell, max_cell));
}

std::size_t LabelGrid::bucket(std::int64_t cx, std::int64_t cy) const {
    const auto ux = static_cast<std::uint64_t>(cx);
    const auto uy = static_cast<std::uint64_t>(cy);
    const std::uint64_t h = ux * 0x9E3779B97F4A7C15ull ^ (uy * 0xC2B2AE3D27D4EB4Full + (ux >> 29));
    return static_cast<std::size_t>(h ^ (h >> 32)) & (heads_.size() - 1);
}

void LabelGrid::grow() {
    heads_.assign(std::max<std::size_t>(heads_.size() * 2, 256), -1);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        std::int32_t& head = heads_[bucket(e.cx, e.cy)];
        e.next = head;
        head = static_cast<std::int32_t>(i);
    }
}

bool LabelGrid::hashed_overlap(ImVec2 centre, ImVec2 half) const {
    if (entries_.empty()) return false;
    const auto clashes = [&](const Entry& e) {
        return std::abs(e.centre.x - centre.x) < e.half.x + half.x && std::abs(e.centre.y - centre.y) < e.half.y + half.y;
    };
    // A clashing box's centre lies less than the two half sizes away, so in the hash cells
    // within the query's half size and the largest kept one.
    const double rx = static_cast<double>(half.x) + reach_.x, ry = static_cast<double>(half.y) + reach_.y;
    const double cw = 2.0 * static_cast<double>(w_), ch = 2.0 * static_cast<double>(h_);
    const std::int64_t x0 = cell_of(centre.x - rx, cw), x1 = cell_of(centre.x + rx, cw);
    const std::int64_t y0 = cell_of(centre.y - ry, ch), y1 = cell_of(centre.y + ry, ch);
    if (static_cast<double>(x1 - x0 + 1) * static_cast<double>(y1 - y0 + 1) > static_cast<double>(entries_.size())) {
        // Boxes many cells large: fewer entries than cells to look at.
        return std::any_of(entries_.begin(), entries_.end(), clashes);
    }
    for (std::int64_t qy = y0; qy <= y1; ++qy)
        for (std::int64_t qx = x0; qx <= x1; ++qx)
            for (std::int32_t i = heads_[bucket(qx, qy)]; i >= 0; i = entries_[i].next) {
                const Entry& e = entries_[i];
                if (e.cx == qx && e.cy == qy && clashes(e)) return true;
            }
    return false;
}

bool LabelGrid::dense_overlap(ImVec2 centre, ImVec2 half) {
    if (dense_count_ == 0) return false;
    const double rx = static_cast<double>(half.x) + 0.5 * w_, ry = static_cast<double>(half.y) + 0.5 * h_;
    const std::int64_t x0 = std::max(dense_x_, cell_of(centre.x - rx, w_));
    const std::int64_t x1 = std::min(dense_x_ + dense_cols_ - 1, cell_of(centre.x + rx, w_));
    const std::int64_t y0 = std::max(dense_y_, cell_of(centre.y - ry, h_));
    const std::int64_t y1 = std::min(dense_y_ + dense_rows_ - 1, cell_of(centre.y + ry, h_));
    for (std::int64_t cy = y0; cy <= y1; ++cy)
        for (std::int64_t cx = x0; cx <= x1; ++cx) {
            const ImVec2 a = slot(cx, cy);  // NaN when empty
            if (std::abs(a.x - centre.x) < 0.5f * w_ + half.x && std::abs(a.y - centre.y) < 0.5f * h_ + half.y)
                return true;
        }
    return false;
}

void LabelGrid::hash(ImVec2 centre, ImVec2 half) {
    if (entries_.size() * 2 >= heads_.size()) grow();
    const std::int64_t hx = cell_of(centre.x, 2.0f * w_), hy = cell_of(centre.y, 2.0f * h_);
    std::int32_t& head = heads_[bucket(hx, hy)];
    entries_.push_back({hx, hy, centre, half, head});
    head = static_cast<std::int32_t>(entries_.size() - 1);
    reach_.x = std::max(reach_.x, half.x);
    reach_.y = std::max(reach_.y, half.y);
}

bool LabelGrid::declutter_label(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    const auto too_close = [&](ImVec2 a) { return std::abs(a.x - x) < w_ && std::abs(a.y - y) < h_; };
    const std::int64_t cx = cell_of(x, w_);
    const std::int64_t cy = cell_of(y, h_);
    const bool nine_dense = in_dense(cx - 1, cy - 1) && in_dense(cx + 1, cy + 1);
    if (nine_dense) {
        for (std::int64_t dy = -1; dy <= 1; ++dy) {
            const ImVec2* row = &slot(cx - 1, cy + dy);
            if (too_close(row[0]) || too_close(row[1]) || too_close(row[2])) return false;
        }
    } else {
        for (std::int64_t dy = -1; dy <= 1; ++dy)
            for (std::int64_t dx = -1; dx <= 1; ++dx)
                if (in_dense(cx + dx, cy + dy) && too_close(slot(cx + dx, cy + dy))) return false;
    }
    // An anchor too close to this one lies in one of its nine cells, so when they are all dense
    // no hashed anchor is; a box may lie anywhere.
    const ImVec2 half(0.5f * w_, 0.5f * h_);
    if ((!nine_dense || boxes_) && hashed_overlap(ImVec2(x, y), half)) return false;
    if (in_dense(cx, cy)) {
        slot(cx, cy) = ImVec2(x, y);
        ++dense_count_;
        return true;
    }
    hash(ImVec2(x, y), half);
    return true;
}

namespace {

// The centre and half size of the box from `min` to `max`; false when they are not finite or
// the box is turned inside out.
bool box_centre(ImVec2 min, ImVec2 max, ImVec2& centre, ImVec2& half) {
    // Halved first, so that corners near the largest float do not overflow.
    centre = min * 0.5f + max * 0.5f;
    half = max * 0.5f - min * 0.5f;
    return std::isfinite(centre.x) && std::isfinite(centre.y) && std::isfinite(half.x) && std::isfinite(half.y) &&
           half.x >= 0.0f && half.y >= 0.0f;
}

}  // namespace

bool LabelGrid::declutter_box(ImVec2 min, ImVec2 max) {
    ImVec2 centre, half;
    if (!box_centre(min, max, centre, half)) return false;
    if (dense_overlap(centre, half) || hashed_overlap(centre, half)) return false;
    hash(centre, half);
    boxes_ = true;
    return true;
}

void LabelGrid::add_box(ImVec2 min, ImVec2 max) {
    ImVec2 centre, half;
    if (!box_centre(min, max, centre, half)) return;
    hash(centre, half);
    boxes_ = true;
}

bool LabelGrid::box_taken(ImVec2 min, ImVec2 max) const {
    ImVec2 centre, half;
    return box_centre(min, max, centre, half) && hashed_overlap(centre, half);
}

bool LabelGrid::taken(ImVec2 p) const {
    return std::isfinite(p.x) && std::isfinite(p.y) && hashed_overlap(p, ImVec2(0.0f, 0.0f));
}

}  // namespace quillbeam::gui
