#pragma once
// Rows of widgets the toolkit cannot lay out by itself, since it places each item where the
// cursor is: a row that wraps onto a new line when the next item would cross the region's
// right edge, and a row laid out from the right edge towards the left. Both need the width
// of the next item before it is added; `text_item_width` and `button_width` give it for a
// caption.

#include <imgui.h>

#include <string_view>

namespace quillbeam::gui {

// The width of a framed item (button, selectable with frame padding) showing `caption`, px.
float button_width(std::string_view caption);
// The width of a plain text item, px.
float text_item_width(std::string_view caption);

// Call `next(width)` before each item: it stays on the line of the previous item when it
// fits between there and the right edge, and starts a new line otherwise (the first item
// starts where the cursor is).
class WrapRow {
public:
    WrapRow();
    void next(float width);

private:
    float right_ = 0.0f;  // screen x of the region's right edge
    bool first_ = true;
};

// Call `next(width)` before each item: the first item ends at the region's right edge, each
// later one ends one item spacing left of the previous, on the same line.
class RightToLeftRow {
public:
    RightToLeftRow();
    void next(float width);

private:
    float right_ = 0.0f;  // window-space x where the next item ends
    bool first_ = true;
};

}  // namespace quillbeam::gui
