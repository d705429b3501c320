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

// A strip of items that wrap onto further rows, laid out twice in a frame: a measuring pass
// that draws nothing and counts the rows and their height, so that the strip's window can be
// given its height before it begins, then the placing pass. The same code serves both:
// `if (flow.item(width)) draw the item;` draws only while placing.
class StripFlow {
public:
    // Measures rows of `available` px.
    static StripFlow measuring(float available);
    // Places from the cursor, in rows as wide as the rest of the content region.
    static StripFlow placing();

    bool placing_items() const { return placing_; }
    // Before an item of `width` px and `height` px (a framed widget's when 0): on this row, or
    // on the next when it does not fit. True when the item is to be drawn now.
    bool item(float width, float height = 0.0f);
    // A vertical line between groups; nothing at the start of a row or where it does not fit.
    void separator();
    // The next item starts a new row.
    void break_row();

    int rows() const { return cursor_.rows; }
    float available() const { return available_; }
    // The height of the rows laid out so far with the spacing between them, px.
    float height() const;

private:
    StripFlow(bool placing, float available);
    bool placing_ = false;
    float available_ = 0.0f;
    float spacing_x_ = 0.0f, spacing_y_ = 0.0f;
    FlowCursor cursor_;
    float done_height_ = 0.0f;  // px, the rows before the current one, each with its spacing
    float row_height_ = 0.0f;   // px, the current row
};

// The width of a check box captioned with `label` (the text before "##"), px.
float check_box_width(const char* label);

// The width that a vertical separator takes in a row.
inline constexpr float separator_width = 1.0f;

}  // namespace quillbeam::gui
