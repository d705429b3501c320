#pragma once
// The spatial hash that keeps labels from overlapping: an anchor is accepted unless an
// anchor accepted before it lies less than one cell width away horizontally and less than
// one cell height away vertically. The hash keeps cells twice that size, so a query looks at
// the 2 × 2 of them nearest the anchor, and de-cluttering stays linear in the number of
// labels. The grid is cleared for each use and keeps its storage, so a frame allocates
// nothing once it has grown.
//
// Labels mostly lie in one known box (the canvas): cleared with that box, the grid keeps the
// cells over it in a dense table in place of the hash. A cell holds at most one accepted
// anchor (two in one cell would be too close), so a query reads the nine slots around it.

#include <imgui.h>

#include <cstdint>
#include <vector>

namespace quillbeam::gui {

class LabelGrid {
public:
    // Forgets every anchor and sets the cell size, px (both above 0).
    void clear(float cell_width, float cell_height);
    // The same, with the cells over [min, max] (px) kept densely; anchors elsewhere still count.
    void clear(float cell_width, float cell_height, ImVec2 min, ImVec2 max);

    // Accepts the anchor (and remembers it) or rejects it; a non-finite anchor is rejected.
    bool declutter_label(float x, float y);

    std::size_t size() const { return entries_.size() + dense_count_; }

private:
    struct Entry {
        std::int64_t cx, cy;  // the hash cell, twice the size of a label cell
        ImVec2 anchor;
        std::int32_t next;  // the next entry in the same bucket, or −1
    };
    std::int64_t cell_of(float v, float size) const;
    std::size_t bucket(std::int64_t cx, std::int64_t cy) const;
    void grow();
    bool in_dense(std::int64_t cx, std::int64_t cy) const {
        return cx >= dense_x_ && cx < dense_x_ + dense_cols_ && cy >= dense_y_ && cy < dense_y_ + dense_rows_;
    }
    ImVec2& slot(std::int64_t cx, std::int64_t cy) {
        return dense_[static_cast<std::size_t>((cy - dense_y_) * dense_cols_ + (cx - dense_x_))];
    }

    float w_ = 30.0f, h_ = 14.0f;
    std::vector<std::int32_t> heads_;  // per bucket, the newest entry or −1; a power of two long
    std::vector<Entry> entries_;
    // The dense cells: columns from dense_x_, rows from dense_y_; an empty slot is NaN, which
    // no distance test passes.
    std::int64_t dense_x_ = 0, dense_y_ = 0, dense_cols_ = 0, dense_rows_ = 0;
    std::vector<ImVec2> dense_;
    std::size_t dense_count_ = 0;
};

}  // namespace quillbeam::gui
