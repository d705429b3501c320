#pragma once
// Tree rows laid out from the right edge leftwards: a delete button at the edge, an edit
// button left of it (object lists), and the row text in what is left, on one line, cut with
// an ellipsis (the full text then shows as a tooltip).

#include <optional>
#include <set>
#include <string_view>

#include "core/src/model/records.hpp"

namespace quillbeam::gui {

// The row text in a box `width` px wide at the cursor.
void clipped_text(std::string_view text, float width);

struct RowActions {
    std::string_view edit_hint;    // no edit button when empty
    std::string_view delete_hint;
};

struct RowClicks {
    bool edit = false;
    bool remove = false;
};

// One object row at the cursor, across the rest of the region.
RowClicks action_row(std::string_view text, const RowActions& actions, core::Id id);

// One row of a load list: a check box on the id's membership of `checked`, the text, and a
// delete button that sets `pending_delete`.
void load_row(bool is_checked, std::set<core::Id>& checked, core::Id id, std::string_view text,
              std::optional<core::Id>& pending_delete);

}  // namespace quillbeam::gui
