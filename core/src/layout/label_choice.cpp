#include "core/src/layout/label_choice.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace quillbeam::core {

namespace {

constexpr std::size_t rank_count = 8;

// The labels of one run: the first and the last along it, the largest and their count.
struct Run {
    std::uint32_t low = 0, high = 0, largest = 0, size = 1;
    double low_at = 0.0, high_at = 0.0, largest_magnitude = 0.0;
};

// A run's key: the kind, the direction (row or column) and the anchor coordinate across it
// in quarter px; anchors that are not finite belong to no run.
std::optional<std::uint64_t> run_key(std::uint8_t kind, bool column, double across) {
    if (!std::isfinite(across)) return std::nullopt;
    const double quarters = std::nearbyint(std::clamp(across * 4.0, -1e15, 1e15));
    const auto bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(quarters)) & 0x003fffffffffffffULL;
    return (static_cast<std::uint64_t>(kind) << 56) | (static_cast<std::uint64_t>(column) << 55) | bits;
}

void extend(std::unordered_map<std::uint64_t, Run>& runs, std::uint64_t key, std::uint32_t index,
            double along, double magnitude) {
    const auto [at, inserted] = runs.try_emplace(key);
    if (inserted) {
        at->second = {.low = index, .high = index, .largest = index, .size = 1, .low_at = along,
                      .high_at = along, .largest_magnitude = magnitude};
        return;
    }
    Run& run = at->second;
    ++run.size;
    if (along < run.low_at) run.low = index, run.low_at = along;
    if (along > run.high_at) run.high = index, run.high_at = along;
    if (magnitude > run.largest_magnitude) run.largest = index, run.largest_magnitude = magnitude;
}

// The obstacles as a mask of the frame in square cells (1 px, coarser on a page of more than
// 2^24 px so the mask stays within 2 MB), a cell set where an obstacle covers part of it. A
// box overlaps an obstacle only if it covers a set cell, so the test never misses one; it
// may refuse a box up to one cell short of an obstacle. Bands of loads lie in thousands on
// a large frame, one over another, and a grid of boxes would compare each label with them
// all.
class ObstacleMask {
public:
    explicit ObstacleMask(const LabelBox& frame) : left_(frame.left), top_(frame.top) {
        const double width = frame.right - frame.left, height = frame.bottom - frame.top;
        if (!(width > 0.0) || !(height > 0.0) || !std::isfinite(width * height)) return;
        cell_ = std::max(1.0, std::sqrt(width * height / 16777216.0));
        columns_ = static_cast<std::size_t>(std::ceil(width / cell_));
        rows_ = static_cast<std::size_t>(std::ceil(height / cell_));
        words_ = (columns_ + 63) / 64;
        bits_.assign(words_ * rows_, 0);
    }

    void add(const LabelBox& box) {
        visit(box, [](std::uint64_t& word, std::uint64_t mask) {
            word |= mask;
            return false;
        });
    }

    bool covers(const LabelBox& box) {
        return visit(box, [](std::uint64_t& word, std::uint64_t mask) { return (word & mask) != 0; });
    }

private:
    // The cells a box covers in part, clipped to the mask; false when it covers none.
    bool cell_range(double from, double to, double origin, std::size_t count, std::size_t& first,
                    std::size_t& last) const {
        const double a = std::floor((from - origin) / cell_);
        const double b = std::ceil((to - origin) / cell_) - 1.0;
        if (!(b >= a) || b < 0.0 || a >= static_cast<double>(count)) return false;
        first = static_cast<std::size_t>(std::max(a, 0.0));
        last = static_cast<std::size_t>(std::min(b, static_cast<double>(count - 1)));
        return true;
    }

    // Calls `apply(word, mask)` for the words of the box's cells until it returns true.
    template <typename Apply>
    bool visit(const LabelBox& box, Apply apply) {
        std::size_t c0 = 0, c1 = 0, r0 = 0, r1 = 0;
        if (bits_.empty() || !cell_range(box.left, box.right, left_, columns_, c0, c1) ||
            !cell_range(box.top, box.bottom, top_, rows_, r0, r1))
            return false;
        for (std::size_t r = r0; r <= r1; ++r) {
            for (std::size_t w = c0 / 64; w <= c1 / 64; ++w) {
                const std::size_t from = w == c0 / 64 ? c0 % 64 : 0;
                const std::size_t to = w == c1 / 64 ? c1 % 64 : 63;
                const std::uint64_t high = to == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (to + 1)) - 1;
                const std::uint64_t mask = high & ~((std::uint64_t{1} << from) - 1);
                if (apply(bits_[r * words_ + w], mask)) return true;
            }
        }
        return false;
    }

    double left_, top_;
    double cell_ = 1.0;
    std::size_t columns_ = 0, rows_ = 0, words_ = 0;
    std::vector<std::uint64_t> bits_;
};

}  // namespace

LabelBox grown(const LabelBox& box, double by) {
    return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

bool box_inside(const LabelBox& inner, const LabelBox& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

std::vector<LabelPlace> choose_label_places(std::span<const LabelCandidate> candidates,
                                            std::span<const LabelBox> obstacles,
                                            const LabelBox& frame, double gap) {
    const auto count = static_cast<std::uint32_t>(candidates.size());
    std::unordered_map<std::uint64_t, Run> runs;
    runs.reserve(candidates.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        const LabelCandidate& c = candidates[i];
        if (c.first) continue;
        const double magnitude = std::isfinite(c.magnitude) ? std::abs(c.magnitude) : 0.0;
        if (const auto row = run_key(c.kind, false, c.anchor_y))
            extend(runs, *row, i, c.anchor_x, magnitude);
        if (const auto column = run_key(c.kind, true, c.anchor_x))
            extend(runs, *column, i, c.anchor_y, magnitude);
    }
    // 0 for the largest of a run, 1 for an end, 2 for the others; only runs of two or more
    // count. A label alone in its row and its column is its own run's end: were it counted
    // as a largest, every label of a row would be the largest of its column.
    std::vector<std::uint8_t> standing(candidates.size(), 2);
    for (std::uint32_t i = 0; i < count; ++i) {
        const LabelCandidate& c = candidates[i];
        if (c.first) continue;
        bool in_run = false;
        for (const auto key : {run_key(c.kind, false, c.anchor_y), run_key(c.kind, true, c.anchor_x)}) {
            if (!key) continue;
            const Run& run = runs.at(*key);
            if (run.size < 2) continue;
            in_run = true;
            if (run.largest == i)
                standing[i] = 0;
            else if (run.low == i || run.high == i)
                standing[i] = std::min<std::uint8_t>(standing[i], 1);
        }
        if (!in_run) standing[i] = 1;
    }

    // The order of placing: the first ones, then by standing and rank, each in the given order.
    std::vector<std::uint32_t> order;
    order.reserve(candidates.size());
    for (std::uint32_t i = 0; i < count; ++i)
        if (candidates[i].first) order.push_back(i);
    for (std::uint8_t level = 0; level < 2; ++level) {
        std::array<std::vector<std::uint32_t>, rank_count> by_rank;
        for (std::uint32_t i = 0; i < count; ++i)
            if (!candidates[i].first && standing[i] == level)
                by_rank[std::min<std::size_t>(candidates[i].rank, rank_count - 1)].push_back(i);
        for (const auto& indices : by_rank) order.insert(order.end(), indices.begin(), indices.end());
    }
    for (std::uint32_t i = 0; i < count; ++i)
        if (!candidates[i].first && standing[i] == 2) order.push_back(i);

    // Every box is grown by half the gap, so boxes that do not overlap are a gap apart; the
    // obstacles are grown by the whole gap.
    const double half = gap / 2.0;
    ObstacleMask mask(frame);
    for (const LabelBox& obstacle : obstacles) mask.add(grown(obstacle, gap));
    PlacedLabelBoxes placed;
    std::vector<LabelPlace> places(candidates.size(), LabelPlace::dropped);
    const auto free = [&](const LabelBox& box) {
        return box_inside(box, frame) && !mask.covers(box) && placed.place(grown(box, half));
    };
    for (const std::uint32_t i : order) {
        const LabelCandidate& c = candidates[i];
        if (free(c.box))
            places[i] = LabelPlace::box;
        else if (c.alternate && free(*c.alternate))
            places[i] = LabelPlace::alternate;
    }
    return places;
}

}  // namespace quillbeam::core
