#pragma once
// A single-line text entry whose text may be longer than the field: while the field is not
// being edited, such a text ends in "…" and shows whole in a tooltip; while it is edited it
// scrolls as the toolkit's own field does.

#include <imgui.h>

#include <string>
#include <string_view>

namespace quillbeam::gui {

struct TextFieldOptions {
    float width = 0.0f;            // px; the item width when 0 (also as set by SetNextItemWidth)
    std::string_view hint = {};    // weak text shown while the text is empty
    ImGuiInputTextFlags flags = 0;
};

// The field labelled `label` ("##id") on `text`; true when the text changed in this frame.
// Recorded as a plain text of the layout, with its tooltip.
bool text_field(std::string_view label, std::string& text, const TextFieldOptions& options = {});

}  // namespace quillbeam::gui
