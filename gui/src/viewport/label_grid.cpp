#include "gui/src/viewport/label_grid.hpp"

#include <algorithm>
#include <cmath>

namespace quillbeam::gui {
namespace {

// Cells beyond this index are merged into the last one; anchors so far off any screen are
// still told apart by their distance test.
constexpr double max_cell = 4.0e15;

}  // namespace

void LabelGrid::clear(float cell_width, float cell_height) {
    w_ = cell_width;
    h_ = cell_height;
    entries_.clear();
    std::fill(heads_.begin(), heads_.end(), -1);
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
    const std::int64_t cx = cell_of(x, w_);
    const std::int64_t cy = cell_of(y, h_);
    if (!heads_.empty()) {
        for (std::int64_t dy = -1; dy <= 1; ++dy) {
            for (std::int64_t dx = -1; dx <= 1; ++dx) {
                const std::int64_t qx = cx + dx, qy = cy + dy;
                for (std::int32_t i = heads_[bucket(qx, qy)]; i >= 0; i = entries_[i].next) {
                    const Entry& e = entries_[i];
                    if (e.cx != qx || e.cy != qy) continue;
                    if (std::abs(e.anchor.x - x) < w_ && std::abs(e.anchor.y - y) < h_) return false;
                }
            }
        }
    }
    if (entries_.size() * 2 >= heads_.size()) grow();
    std::int32_t& head = heads_[bucket(cx, cy)];
    entries_.push_back({cx, cy, ImVec2(x, y), head});
    head = static_cast<std::int32_t>(entries_.size() - 1);
    return true;
}

}  // namespace quillbeam::gui
