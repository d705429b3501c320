#pragma once
// The pixels of the canvas that a layer painted last covers fully opaque (the bands of the
// loads on members of a few pixels), so that what the canvas paints under that layer and lies
// wholly in them is left out: it would not change a pixel. Pixels outside the canvas
// rectangle count as covered, since the canvas clips them. Pixels are the screen's whole
// points: pixel (i, j) covers [i, i + 1) × [j, j + 1) and lies in the canvas when its centre
// does.

#include <imgui.h>

#include <cstdint>
#include <span>
#include <vector>

#include "gui/src/viewport/picture_store.hpp"
#include "gui/src/viewport/view.hpp"

namespace quillbeam::gui {

class CoverMask {
public:
    // Covers nothing inside the canvas rectangle. The storage is kept.
    void begin(const CanvasRect& rect);
    // Covers the pixels whose centres lie inside the convex polygon (either orientation) by
    // at least `inset` px.
    void cover_convex(std::span<const ImVec2> polygon, float inset);
    // Makes the covered pixels queryable; hides nothing before.
    void finish();

    // Whether every pixel that the box [min, max] meets is covered.
    bool hides(ImVec2 min, ImVec2 max) const;
    // Whether the box grown by `margin` px about the points' box is hidden.
    bool hides(std::span<const ImVec2> points, float margin) const;

    // Nothing inside the canvas is covered: hides() holds only for what lies outside it.
    bool empty() const { return covered_count_ == 0; }
    // Changes when a finished mask covers other polygons, or another canvas, than the one
    // finished before.
    std::uint64_t serial() const { return serial_; }

private:
    std::int64_t x0_ = 0, y0_ = 0, columns_ = 0, rows_ = 0, words_ = 0;
    std::vector<std::uint64_t> bits_;    // covered pixels, a row of words_ words per pixel row
    std::vector<std::uint32_t> uncovered_;  // (columns + 1) × (rows + 1) sums of uncovered pixels
    std::size_t covered_count_ = 0;
    bool ready_ = false;
    KeyHash covered_;  // of the canvas and of the polygons covered since begin()
    std::uint64_t finished_ = 0;  // covered_ when last finished
    std::uint64_t serial_ = 0;
};

}  // namespace quillbeam::gui
