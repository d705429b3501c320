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

std::int64_t LabelGrid::cell_of(float v, float size) const {
    const double cell = std::floor(static_cast<double>(v) / static_cast<double>(size));
    return static_cast<std::int64_t>(std::clamp(cell, -max_cell, max_cell));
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

bool LabelGrid::declutter_label(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    const auto too_close = [&](ImVec2 a) { return std::abs(a.x - x) < w_ && std::abs(a.y - y) < h_; };
    const std::int64_t cx = cell_of(x, w_);
    const std::int64_t cy = cell_of(y, h_);
    if (in_dense(cx - 1, cy - 1) && in_dense(cx + 1, cy + 1)) {
        // All nine cells around it are dense, and no hashed anchor lies in a dense cell.
        for (std::int64_t dy = -1; dy <= 1; ++dy) {
            const ImVec2* row = &slot(cx - 1, cy + dy);
            if (too_close(row[0]) || too_close(row[1]) || too_close(row[2])) return false;
        }
    } else {
        for (std::int64_t dy = -1; dy <= 1; ++dy)
            for (std::int64_t dx = -1; dx <= 1; ++dx)
                if (in_dense(cx + dx, cy + dy) && too_close(slot(cx + dx, cy + dy))) return false;
        // The hash keeps cells twice as large: an anchor too close lies in one of the 2 × 2
        // around it, towards the nearer borders.
        if (!heads_.empty()) {
            const std::int64_t hx = cell_of(x, 2.0f * w_), hy = cell_of(y, 2.0f * h_);
            const auto near_low = [](float v, std::int64_t cell, float size) {
                return static_cast<double>(v) - static_cast<double>(cell) * 2.0 * size < size;
            };
            const std::int64_t qx0 = near_low(x, hx, w_) ? hx - 1 : hx;
            const std::int64_t qy0 = near_low(y, hy, h_) ? hy - 1 : hy;
            for (std::int64_t qy = qy0; qy <= qy0 + 1; ++qy)
                for (std::int64_t qx = qx0; qx <= qx0 + 1; ++qx)
                    for (std::int32_t i = heads_[bucket(qx, qy)]; i >= 0; i = entries_[i].next) {
                        const Entry& e = entries_[i];
                        if (e.cx == qx && e.cy == qy && too_close(e.anchor)) return false;
                    }
        }
    }
    if (in_dense(cx, cy)) {
        slot(cx, cy) = ImVec2(x, y);
        ++dense_count_;
        return true;
    }
    if (entries_.size() * 2 >= heads_.size()) grow();
    const std::int64_t hx = cell_of(x, 2.0f * w_), hy = cell_of(y, 2.0f * h_);
    std::int32_t& head = heads_[bucket(hx, hy)];
    entries_.push_back({hx, hy, ImVec2(x, y), head});
    head = static_cast<std::int32_t>(entries_.size() - 1);
    return true;
}

}  // namespace quillbeam::gui
