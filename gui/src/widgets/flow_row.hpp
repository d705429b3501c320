#pragma once
// A row of widgets that wraps onto further rows when the width does not suffice (the toolkit
// places items only where it is told). Each item is measured before it is placed: the same
// rule serves to count the rows in advance, so that a strip can be given its height before its
// window begins, and to place the items.

#include <span>

namespace quillbeam::gui {

// Where the next item of a row goes, px from the row's left edge.
struct FlowCursor {
    float x = 0.0f;
    int rows = 1;
    bool row_empty = true;
};

// Moves the cursor over an item of `width` px; true when the item starts a new row. An item
// wider than `available` gets a row of its own.
bool flow_advance(FlowCursor& cursor, float width, float available, float spacing);

// An item of a measured row; a separator is dropped at the start of a row.
struct FlowItem {
    float width = 0.0f;  // px
    bool separator = false;
};

// The rows that `items` take in `available` px with `spacing` px between items.
int flow_row_count(std::span<const FlowItem> items, float available, float spacing);

// Placing in the current toolkit window, from the cursor position at `begin_flow`.
struct FlowRow {
    float left = 0.0f;       // screen x of the rows' left edge
    float available = 0.0f;  // px
    float spacing = 0.0f;    // px, the style's horizontal item spacing
    FlowCursor cursor;
};

FlowRow begin_flow();
// Before an item of `width` px: on the same row after the item before it, or on a new row.
void flow_next(FlowRow& row, float width);
// A vertical line between groups, as high as a framed widget; nothing at the start of a row.
void flow_separator(FlowRow& row);

// The width of a framed widget (button, toggle) captioned with the text before "##" of
// `label`, at the style's frame padding.
float framed_width(const char* label);

// A vertical line after the item added last, on the same line, as high as a framed widget.
void row_separator();

// The width that a vertical separator takes in a row.
inline constexpr float separator_width = 1.0f;

}  // namespace quillbeam::gui
