#pragma once
// A two-column grid of form rows: labels on the left, fields on the right, the cell spacing
// given by the caller. `FormGrid grid("springs", {8, 5}, label_column_width({"kx", "ky"}));`
// opens it for the scope; each row starts with `grid_label` (or `grid_empty_label`), then the
// caller adds the field.
//
// The label column is as wide as the caller says from the first frame on: a column fitted to
// its content would take its width from the frame before, so a grid that appears (another node
// selected, another language) would show its labels cut and its fields moved for a frame. A
// label wider than the given width widens the column from the next frame on. A width of 0
// leaves the column to fit its content of the frame before: only for a grid in a window that
// measures itself in a hidden first frame.

#include <imgui.h>

#include <initializer_list>
#include <string_view>

namespace quillbeam::gui {

class [[nodiscard]] FormGrid {
public:
    FormGrid(std::string_view id, ImVec2 spacing, float label_width);
    ~FormGrid();
    FormGrid(const FormGrid&) = delete;
    FormGrid& operator=(const FormGrid&) = delete;
    explicit operator bool() const { return open_; }

private:
    bool open_ = false;
    ImGuiID id_ = 0;
    float widest_ = 0.0f;  // px, the widest label of this frame, as the grid's floor for the next
    float given_ = 0.0f;
    FormGrid* outer_ = nullptr;
    friend void grid_label(std::string_view, std::string_view);
};

// The width of the widest text of `labels` in the current font, px: the label column of a grid
// that holds these labels.
float label_column_width(std::initializer_list<std::string_view> labels);

// A new row with `text` in the left cell (and its hover text), the cursor in the right cell.
void grid_label(std::string_view text, std::string_view hover_text = {});
// A new row with an empty left cell.
void grid_empty_label();

}  // namespace quillbeam::gui
