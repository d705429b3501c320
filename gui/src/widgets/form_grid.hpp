#pragma once
// A two-column grid of form rows: labels on the left, fields on the right, the cell spacing
// given by the caller. `FormGrid grid("springs", {8, 5});` opens it for the scope; each row
// starts with `grid_label` (or `grid_empty_label`), then the caller adds the field.

#include <imgui.h>

#include <string_view>

namespace quillbeam::gui {

class [[nodiscard]] FormGrid {
public:
    FormGrid(std::string_view id, ImVec2 spacing);
    ~FormGrid();
    FormGrid(const FormGrid&) = delete;
    FormGrid& operator=(const FormGrid&) = delete;
    explicit operator bool() const { return open_; }

private:
    bool open_ = false;
};

// A new row with `text` in the left cell (and its hover text), the cursor in the right cell.
void grid_label(std::string_view text, std::string_view hover_text = {});
// A new row with an empty left cell.
void grid_empty_label();

}  // namespace quillbeam::gui
