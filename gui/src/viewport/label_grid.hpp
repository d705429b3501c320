#pragma once
// The spatial hash that keeps labels from overlapping. A label is a box: given by its anchor
// (its centre), one cell wide and one cell high, or given whole by its corners. A box is
// accepted unless it overlaps a box accepted before it (boxes that only touch do not), so two
// anchors clash when they lie less than one cell width apart horizontally and less than one
// cell height apart vertically. The hash keeps cells twice that size, each box in the cell of
// its centre; a query looks at the cells within reach of the largest box kept, which for boxes
// about a cell or two in size is a handful, so de-cluttering stays linear in the number of
// labels. The grid is cleared for each use and keeps its storage, so a frame allocates nothing
// once it has grown.
//
// Anchored labels mostly lie in one known box (the canvas): cleared with that box, the grid
// keeps the cells over it in a dense table in place of the hash. A cell holds at most one
// accepted anchor (two in one cell would be too close), so a query reads the nine slots
// around it.

#include <imgui.h>

#include <cstdint>
#include <vector>

namespace quillbeam::gui {

class LabelGrid {
public:
    // Forgets every label and sets the cell size, px (both above 0).
    void clear(float cell_width, float cell_height);
    // The same, with the cells over [min, max] (px) kept densely; labels elsewhere still count.
    void clear(float cell_width, float cell_height, ImVec2 min, ImVec2 max);

    // Accepts the label of one cell's size centred on the anchor (and remembers it) or rejects
    // it; a non-finite anchor is rejected.
    bool declutter_label(float x, float y);
    // Accepts the box from `min` to `max` (px) or rejects it; a box with a corner that is not
    // finite, or whose `max` lies before its `min`, is rejected.
    bool declutter_box(ImVec2 min, ImVec2 max);
    // Remembers the box without asking whether it is free (an obstacle); a box with a corner
    // that is not finite, or whose `max` lies before its `min`, is left out.
    void add_box(ImVec2 min, ImVec2 max);
    // Whether the point lies inside (not on the edge of) a box remembered so far.
    bool taken(ImVec2 p) const;
    // Whether the box overlaps a box remembered so far (anchors of the dense table aside).
    bool box_taken(ImVec2 min, ImVec2 max) const;

    std::size_t size() const { return entries_.size() + dense_count_; }

private:
    struct Entry {
        std::int64_t cx, cy;  // the hash cell of the centre, twice the size of a label cell
        ImVec2 centre;
        ImVec2 half;        // half the box's width and height; half a cell for an anchor
        std::int32_t next;  // the next entry in the same bucket, or −1
    };
    std::int64_t cell_of(double v, double size) const;
    std::size_t bucket(std::int64_t cx, std::int64_t cy) const;
    void grow();
    // Whether a hashed box overlaps the one of this centre and half size.
    bool hashed_overlap(ImVec2 centre, ImVec2 half) const;
    // Whether an anchor of the dense table clashes with the box of this centre and half size.
    bool dense_overlap(ImVec2 centre, ImVec2 half);
    void hash(ImVec2 centre, ImVec2 half);
    bool in_dense(std::int64_t cx, std::int64_t cy) const {
        return cx >= dense_x_ && cx < dense_x_ + dense_cols_ && cy >= dense_y_ && cy < dense_y_ + dense_rows_;
    }
    ImVec2& slot(std::int64_t cx, std::int64_t cy) {
        return dense_[static_cast<std::size_t>((cy - dense_y_) * dense_cols_ + (cx - dense_x_))];
    }

    float w_ = 30.0f, h_ = 14.0f;
    std::vector<std::int32_t> heads_;  // per bucket, the newest entry or −1; a power of two long
    std::vector<Entry> entries_;
    ImVec2 reach_{0.0f, 0.0f};  // the largest half width and half height of a hashed entry
    bool boxes_ = false;        // a box given by its corners was accepted
    // The dense cells: columns from dense_x_, rows from dense_y_; an empty slot is NaN, which
    // no distance test passes.
    std::int64_t dense_x_ = 0, dense_y_ = 0, dense_cols_ = 0, dense_rows_ = 0;
    std::vector<ImVec2> dense_;
    std::size_t dense_count_ = 0;
};

}  // namespace quillbeam::gui
