#pragma once
// Long id-ordered lists laid out only where they are in view.

#include <imgui.h>

#include <iterator>

namespace quillbeam::gui {

// Calls `row(object)` for the objects of `objects` (a map by id) whose rows are in view, in
// id order; every row is one text line high. The texts of rows out of view are never built.
template <typename Map, typename Row>
void clipped_rows(const Map& objects, Row&& row) {
    ImGuiListClipper clipper;
    clipper.Begin(static_cast<int>(objects.size()), ImGui::GetTextLineHeightWithSpacing());
    auto it = objects.begin();
    int at = 0;
    while (clipper.Step()) {
        std::advance(it, clipper.DisplayStart - at);
        at = clipper.DisplayStart;
        for (; at < clipper.DisplayEnd; ++at, ++it) row(it->second);
    }
}

}  // namespace quillbeam::gui
