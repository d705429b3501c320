#pragma once
// The triangles of draw lists as the renderer gets them: each corner's position, texture
// coordinates and colour, in the order of the lists' commands.

#include <imgui.h>

#include <vector>

namespace quillbeam::gui::testing {

struct DrawnCorner {
    float x, y, u, v;
    ImU32 col;
    friend bool operator==(const DrawnCorner&, const DrawnCorner&) = default;
};

// The triangles' corners the list holds from index `first_index` on, in order.
inline std::vector<DrawnCorner> corners(const ImDrawList& list, int first_index = 0) {
    std::vector<DrawnCorner> out;
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
        for (unsigned i = 0; i < cmd.ElemCount; ++i) {
            const int index = static_cast<int>(cmd.IdxOffset + i);
            if (index < first_index) continue;
            const ImDrawVert& v = list.VtxBuffer[static_cast<int>(list.IdxBuffer[index] + cmd.VtxOffset)];
            out.push_back({v.pos.x, v.pos.y, v.uv.x, v.uv.y, v.col});
        }
    }
    return out;
}

// Every corner of the last rendered frame's lists.
inline std::vector<DrawnCorner> drawn_corners() {
    std::vector<DrawnCorner> out;
    const ImDrawData& data = *ImGui::GetDrawData();
    for (int i = 0; i < data.CmdListsCount; ++i) {
        const std::vector<DrawnCorner> part = corners(*data.CmdLists[i]);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

}  // namespace quillbeam::gui::testing
