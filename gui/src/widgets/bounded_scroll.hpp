#pragma once
// A scroll area at most so high: as high as its content was in the last frame, but never
// more than `max_height`, with a scroll bar beyond that. The content height is measured at
// the end of each frame and kept in the per-widget memory under the area's id; the first
// frame, with nothing measured yet, takes `max_height`. A caller that knows the height of its
// content before laying it out (a list of rows of one height) gives it, and the area takes it
// in the frame the content changes.

#include <imgui.h>

#include <cstddef>
#include <string_view>

namespace quillbeam::gui {

// `BoundedScroll area("member_loads", 240.0f);` opens the area; its destructor closes it.
// Test it as a flag before laying out content (false: the area is clipped away).
class [[nodiscard]] BoundedScroll {
public:
    BoundedScroll(std::string_view id, float max_height, ImGuiWindowFlags flags = 0, float content_height = -1.0f);
    ~BoundedScroll();
    BoundedScroll(const BoundedScroll&) = delete;
    BoundedScroll& operator=(const BoundedScroll&) = delete;
    explicit operator bool() const { return visible_; }

private:
    ImGuiID memory_ = 0;
    bool visible_ = false;
};

// The height the area `id` (in the current id stack) takes in this frame, px.
float bounded_scroll_height(std::string_view id, float max_height);

// The height of `rows` rows of one text line each (selectables, labels), as a scroll area
// measures its content, px.
float text_rows_height(std::size_t rows);

}  // namespace quillbeam::gui
