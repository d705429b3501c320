/*
 * Copies the tail that a drawing appended to a draw list into buffers of its own, and later
 * appends that copy to a list without drawing again. draw_mark is taken before the drawing,
 * capture_drawing runs after it on the same list, and can_replay has to hold before
 * replay_drawing, which checks nothing itself. Indices are rebased twice: to their stretch's first
 * vertex on capture, and to the list's current vertex on replay.
 */
#include "gui/src/viewport/draw_capture.hpp"

#include <imgui_internal.h>

#include <algorithm>
#include <cstring>

namespace quillbeam::gui {

bool same_rect(const ImVec4& a, const ImVec4& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

DrawConditions draw_conditions(const ImDrawList& list) {
    return {i18n_state().language, ImGui::GetStyle().Alpha, list.Flags, list._FringeScale, ImGui::GetIO().Fonts};
}

DrawMark draw_mark(const ImDrawList& list) {
    // The last command is still open and may take the drawing's first indices, so the mark names
    // it and not the one after; an empty list gives 0.
    return {list.VtxBuffer.Size, list.IdxBuffer.Size, std::max(list.CmdBuffer.Size - 1, 0)};
}

void capture_drawing(const ImDrawList& list, const DrawMark& mark, CapturedDrawing& out) {
    // Cleared first, so that every early return below leaves the capture unusable, even with its
    // buffers partly filled.
    out.valid = false;
    out.vertices.clear();
    out.indices.clear();
    out.stretches.clear();
    if (list.CmdBuffer.Size == 0 || mark.commands >= list.CmdBuffer.Size) return;
    const ImDrawCmd& first = list.CmdBuffer[mark.commands];
    out.clip_rect = first.ClipRect;
    out.texture = first.TextureId;
    out.vertices.assign(list.VtxBuffer.Data + mark.vertices, list.VtxBuffer.Data + list.VtxBuffer.Size);
    for (int c = mark.commands; c < list.CmdBuffer.Size; ++c) {
        const ImDrawCmd& cmd = list.CmdBuffer[c];
        // The marked command may also hold older indices: with offset 0, 90 elements and the mark
        // at 60, only 60 to 89 are taken.
        const int begin = std::max(static_cast<int>(cmd.IdxOffset), mark.indices);
        const int end = static_cast<int>(cmd.IdxOffset + cmd.ElemCount);
        if (end <= begin) continue;
        if (!same_rect(cmd.ClipRect, out.clip_rect) || cmd.TextureId != out.texture || cmd.UserCallback) return;
        // The stretch of this vertex offset: from its offset (or the mark) to the next offset.
        const int stretch_first = std::max(static_cast<int>(cmd.VtxOffset), mark.vertices);
        if (out.stretches.empty() ||
            out.stretches.back().first_vertex != static_cast<std::uint32_t>(stretch_first - mark.vertices)) {
            out.stretches.push_back({static_cast<std::uint32_t>(stretch_first - mark.vertices), 0,
                                     static_cast<std::uint32_t>(out.indices.size()), 0});
        }
        CapturedDrawing::Stretch& stretch = out.stretches.back();
        for (int i = begin; i < end; ++i) {
            // With offset 0 and the mark at vertex 64, index 70 becomes 6, while index 60 becomes
            // −4, a vertex from before the drawing, and ends the capture.
            const long vertex = static_cast<long>(list.IdxBuffer[i]) + cmd.VtxOffset - stretch_first;
            if (vertex < 0 || vertex + stretch_first >= list.VtxBuffer.Size) return;
            out.indices.push_back(static_cast<ImDrawIdx>(vertex));
            stretch.vertex_count = std::max(stretch.vertex_count, static_cast<std::uint32_t>(vertex + 1));
        }
        stretch.index_count = static_cast<std::uint32_t>(out.indices.size()) - stretch.first_index;
    }
    // Vertices added but never referred to (none are, as the list's primitives go) end the
    // last stretch.
    if (!out.stretches.empty())
        out.stretches.back().vertex_count =
            static_cast<std::uint32_t>(out.vertices.size()) - out.stretches.back().first_vertex;
    for (const CapturedDrawing::Stretch& stretch : out.stretches)
        if (sizeof(ImDrawIdx) == 2 && stretch.vertex_count >= (1u << 16)) return;
    out.valid = true;
}

bool can_replay(const ImDrawList& list, const CapturedDrawing& drawing) {
    // The header holds the state that the next primitives will be added under, which the last
    // command need not show yet.
    return drawing.valid && same_rect(list._CmdHeader.ClipRect, drawing.clip_rect) &&
           list._CmdHeader.TextureId == drawing.texture;
}

void replay_drawing(ImDrawList& list, const CapturedDrawing& drawing) {
    for (const CapturedDrawing::Stretch& stretch : drawing.stretches) {
        const int vertices = static_cast<int>(stretch.vertex_count);
        const int indices = static_cast<int>(stretch.index_count);
        if (vertices == 0) continue;
        list.PrimReserve(indices, vertices);
        // Read only after PrimReserve, which may start a new vertex offset and set the current
        // index back to 0.
        const ImDrawIdx base = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
        std::memcpy(list._VtxWritePtr, drawing.vertices.data() + stretch.first_vertex,
                    static_cast<std::size_t>(vertices) * sizeof(ImDrawVert));
        list._VtxWritePtr += vertices;
        list._VtxCurrentIdx += static_cast<unsigned>(vertices);
        const ImDrawIdx* from = drawing.indices.data() + stretch.first_index;
        for (int i = 0; i < indices; ++i) list._IdxWritePtr[i] = static_cast<ImDrawIdx>(from[i] + base);
        list._IdxWritePtr += indices;
    }
}

}  // namespace quillbeam::gui
