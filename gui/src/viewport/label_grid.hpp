#pragma once
// The spatial hash that keeps labels from overlapping: an anchor is accepted unless an
// anchor accepted before it lies less than one cell width away horizontally and less than
// one cell height away vertically. A query looks at the 3 × 3 cells around the anchor's cell,
// so de-cluttering stays linear in the number of labels. The grid is cleared for each use and
// keeps its storage, so a frame allocates nothing once it has grown.

#include <imgui.h>

#include <cstdint>
#include <vector>

namespace quillbeam::gui {

class LabelGrid {
public:
    // Forgets every anchor and sets the cell size, px (both above 0).
    void clear(float cell_width, float cell_height);

    // Accepts the anchor (and remembers it) or rejects it; a non-finite anchor is rejected.
    bool declutter_label(float x, float y);

    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::int64_t cx, cy;  // the cell
        ImVec2 anchor;
        std::int32_t next;  // the next entry in the same bucket, or −1
    };
    std::int64_t cell_of(float v, float size) const;
    std::size_t bucket(std::int64_t cx, std::int64_t cy) const;
    void grow();

    float w_ = 30.0f, h_ = 14.0f;
    std::vector<std::int32_t> heads_;  // per bucket, the newest entry or −1; a power of two long
    std::vector<Entry> entries_;
};

}  // namespace quillbeam::gui
