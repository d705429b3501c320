/*
 * Keeps one bit per canvas pixel and answers whether a box meets only covered pixels. Each frame
 * of use runs in order: begin() fixes the pixel grid and clears the bits, cover_convex() sets bits
 * row by row, and finish() turns them into a table of running sums, so that hides() needs four
 * lookups whatever the size of the box. Bits set after finish() do not reach hides() until
 * finish() runs again.
 */
#include "gui/src/viewport/cover_mask.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quillbeam::gui {

void CoverMask::begin(const CanvasRect& rect) {
    // The pixels whose centres lie in [min, max), as the renderer fills the canvas.
    const auto first = [](float v) { return static_cast<std::int64_t>(std::ceil(v - 0.5f)); };
    // A rectangle with an unusable corner becomes a grid of no pixels, on which cover_convex()
    // does nothing.
    const bool finite = usable(rect.min) && usable(rect.max);
    // Pixel i has its centre at i + 0.5, so a left edge at 10.5 starts at pixel 10 and one at 10.6
    // at pixel 11.
    x0_ = finite ? first(rect.min.x) : 0;
    y0_ = finite ? first(rect.min.y) : 0;
    const std::int64_t columns = finite ? std::max<std::int64_t>(first(rect.max.x) - x0_, 0) : 0;
    const std::int64_t rows = finite ? std::max<std::int64_t>(first(rect.max.y) - y0_, 0) : 0;
    if (columns != columns_ || rows != rows_) {
        columns_ = columns;
        rows_ = rows;
        words_ = (columns_ + 63) / 64;
        bits_.assign(static_cast<std::size_t>(words_ * rows_), 0);
        uncovered_.assign(static_cast<std::size_t>((columns_ + 1) * (rows_ + 1)), 0);
    } else if (covered_count_ > 0) {
        // The sums in uncovered_ may stay stale here: hides() reads them only once finish() has
        // rewritten them.
        std::fill(bits_.begin(), bits_.end(), 0);
    }
    covered_count_ = 0;
    ready_ = false;
    covered_ = KeyHash{};
    // The canvas goes into the key first, so the same polygons on a moved canvas give another
    // serial.
    covered_.add(x0_);
    covered_.add(y0_);
    covered_.add(columns_);
    covered_.add(rows_);
}

void CoverMask::cover_convex(std::span<const ImVec2> polygon, float inset) {
    const std::size_t n = polygon.size();
    if (n < 3 || columns_ == 0 || rows_ == 0) return;
    // Hashed before the checks below, so a polygon that ends up covering nothing still changes the
    // key.
    covered_.add(inset);
    covered_.add_bytes(polygon.data(), polygon.size_bytes());
    float area = 0.0f;
    float top = std::numeric_limits<float>::infinity(), bottom = -top;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        if (!usable(polygon[i])) return;
        area += polygon[j].x * polygon[i].y - polygon[i].x * polygon[j].y;
        top = std::min(top, polygon[i].y);
        bottom = std::max(bottom, polygon[i].y);
    }
    if (!(std::abs(area) > 0.0f)) return;
    const float turn = area > 0.0f ? 1.0f : -1.0f;
    // These rows may reach past the polygon; the edge tests drop those whose centres fail.
    const std::int64_t first_row = std::max<std::int64_t>(static_cast<std::int64_t>(std::floor(top)) - y0_, 0);
    const std::int64_t last_row = std::min<std::int64_t>(static_cast<std::int64_t>(std::ceil(bottom)) - y0_, rows_ - 1);
    for (std::int64_t r = first_row; r <= last_row; ++r) {
        const float y = static_cast<float>(y0_ + r) + 0.5f;
        // Inside every edge's half-plane by `inset`: each edge bounds x from one side, or
        // holds for the whole row, or for none of it.
        float from = -std::numeric_limits<float>::infinity(), to = -from;
        for (std::size_t i = 0, j = n - 1; i < n && from <= to; j = i++) {
            const ImVec2 a = polygon[j], b = polygon[i];
            // The inward normal of edge a → b (y down: clockwise polygons have positive area).
            const float nx = -(b.y - a.y) * turn, ny = (b.x - a.x) * turn;
            const float length = std::hypot(nx, ny);
            if (!(length > 0.0f)) continue;
            // nx·(x − a.x) + ny·(y − a.y) ≥ inset·length
            const float rest = inset * length - ny * (y - a.y);
            // Dividing by a negative nx turns the inequality round, hence an upper bound. For a
            // right edge from (20, 0) to (20, 10) with inset 1, nx is -10 and rest is 10, so to
            // becomes 19.
            if (nx > 0.0f) from = std::max(from, a.x + rest / nx);
            else if (nx < 0.0f) to = std::min(to, a.x + rest / nx);
            else if (rest > 0.0f) to = -std::numeric_limits<float>::infinity();
        }
        if (!(from <= to)) continue;
        // Pixel columns whose centres c + ½ lie in [from, to].
        const float left = std::ceil(from - 0.5f) - static_cast<float>(x0_);
        const float right = std::floor(to - 0.5f) - static_cast<float>(x0_);
        const std::int64_t c0 = static_cast<std::int64_t>(std::max(left, 0.0f));
        const std::int64_t c1 = static_cast<std::int64_t>(std::min(right, static_cast<float>(columns_ - 1)));
        if (c0 > c1) continue;
        std::uint64_t* row = bits_.data() + r * words_;
        for (std::int64_t c = c0; c <= c1;) {
            const std::int64_t word = c / 64, bit = c % 64;
            const std::int64_t count = std::min<std::int64_t>(64 - bit, c1 - c + 1);
            // A full word is its own case because shifting a 64-bit value by 64 is undefined.
            // Columns 60 to 130 take 4 bits, then 64, then 3.
            const std::uint64_t mask = count == 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << count) - 1) << bit;
            row[word] |= mask;
            c += count;
        }
        // Counts row spans, not pixels, and overlaps count again; only zero or not matters.
        covered_count_ += 1;
    }
}

void CoverMask::finish() {
    ready_ = true;
    // The first finish always advances the serial, so 0 means never finished.
    if (covered_.value() != finished_ || serial_ == 0) ++serial_;
    finished_ = covered_.value();
    if (covered_count_ == 0) return;
    const std::int64_t stride = columns_ + 1;
    for (std::int64_t r = 0; r < rows_; ++r) {
        const std::uint64_t* row = bits_.data() + r * words_;
        std::uint32_t run = 0;
        std::uint32_t* above = uncovered_.data() + r * stride;
        std::uint32_t* here = above + stride;
        here[0] = 0;
        for (std::int64_t c = 0; c < columns_; ++c) {
            run += ((row[c / 64] >> (c % 64)) & 1u) ? 0u : 1u;
            // Holds the uncovered pixels in rows 0 to r and columns 0 to c. The extra row and
            // column of zeros spare hides() a special case at the edges.
            here[c + 1] = above[c + 1] + run;
        }
    }
}

bool CoverMask::hides(ImVec2 min, ImVec2 max) const {
    if (!(min.x <= max.x && min.y <= max.y)) return false;  // also NaN
    if (!std::isfinite(min.x) || !std::isfinite(max.x) || !std::isfinite(min.y) || !std::isfinite(max.y)) return false;
    // The pixels the box meets, clipped to the canvas; none left: all clipped away.
    const std::int64_t c0 = std::max<std::int64_t>(static_cast<std::int64_t>(std::floor(min.x)) - x0_, 0);
    const std::int64_t r0 = std::max<std::int64_t>(static_cast<std::int64_t>(std::floor(min.y)) - y0_, 0);
    const std::int64_t c1 = std::min<std::int64_t>(static_cast<std::int64_t>(std::floor(max.x)) - x0_, columns_ - 1);
    const std::int64_t r1 = std::min<std::int64_t>(static_cast<std::int64_t>(std::floor(max.y)) - y0_, rows_ - 1);
    // Tested before ready_, so a box wholly off the canvas is hidden even before finish().
    if (c0 > c1 || r0 > r1) return true;
    if (!ready_ || covered_count_ == 0) return false;
    const std::int64_t stride = columns_ + 1;
    const auto at = [&](std::int64_t r, std::int64_t c) { return uncovered_[static_cast<std::size_t>(r * stride + c)]; };
    // The unsigned differences may wrap midway, but the final sum is exact.
    return at(r1 + 1, c1 + 1) - at(r0, c1 + 1) - at(r1 + 1, c0) + at(r0, c0) == 0;
}

bool CoverMask::hides(std::span<const ImVec2> points, float margin) const {
    if (points.empty()) return false;
    ImVec2 lo = points[0], hi = points[0];
    for (const ImVec2 p : points) {
        lo = ImVec2(std::min(lo.x, p.x), std::min(lo.y, p.y));
        hi = ImVec2(std::max(hi.x, p.x), std::max(hi.y, p.y));
    }
    // Testing the bounding box errs towards drawing: a slanted line can be covered while its box
    // is not.
    return hides(lo - ImVec2(margin, margin), hi + ImVec2(margin, margin));
}

}  // namespace quillbeam::gui
