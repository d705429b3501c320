#pragma once
// Which whole pixels of an area already hold a mark of one kind, so that a mark of fixed size
// whose centre falls into a pixel that holds the same mark already (a node disc among
// thousands a pixel apart) is painted once. Pixels are the screen's whole points: pixel
// (i, j) covers [i, i + 1) × [j, j + 1).

#include <imgui.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace quillbeam::gui {

class PixelMarks {
public:
    // Forgets every mark and covers the pixels from the one holding `min` to `max` (none when
    // max ≤ min). The storage is kept, so that an area of the same size allocates nothing.
    void begin(ImVec2 min, ImVec2 max) {
        min_ = ImVec2(std::floor(min.x), std::floor(min.y));
        const auto extent = [](float from, float to) {
            const float d = std::ceil(to - from);
            return d > 0.0f && std::isfinite(d) ? static_cast<std::int64_t>(d) : std::int64_t{0};
        };
        columns_ = extent(min_.x, max.x);
        rows_ = extent(min_.y, max.y);
        bits_.assign(static_cast<std::size_t>((columns_ * rows_ + 63) / 64), 0);
    }
    // True, and the pixel marked, when the point's pixel held no mark; false when it did. A
    // point outside the area or not finite is always new and marks nothing.
    bool take(ImVec2 p) {
        const float x = std::floor(p.x) - min_.x, y = std::floor(p.y) - min_.y;
        if (!(x >= 0.0f && y >= 0.0f && x < static_cast<float>(columns_) && y < static_cast<float>(rows_)))
            return true;
        const auto at = static_cast<std::size_t>(static_cast<std::int64_t>(y) * columns_ + static_cast<std::int64_t>(x));
        std::uint64_t& word = bits_[at / 64];
        const std::uint64_t bit = std::uint64_t{1} << (at % 64);
        if (word & bit) return false;
        word |= bit;
        return true;
    }

private:
    ImVec2 min_;
    std::int64_t columns_ = 0, rows_ = 0;
    std::vector<std::uint64_t> bits_;
};

}  // namespace quillbeam::gui
