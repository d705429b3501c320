/*
 * Copies the tail of an ImGui draw list out and writes it back into a list later. A mark is taken
 * before the drawing, the capture after it on the same list, and the replay then needs a list with
 * the same clip rectangle and texture. Stored indices count from the first vertex of their run, so
 * a replay has just to add the list's current vertex index to them.
 */
#include "gui/src/viewport3d/draw_replay.hpp"

#include <algorithm>
#include <cstring>

namespace quillbeam::gui {
namespace {

bool same_clip(const ImVec4& a, const ImVec4& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

}  // namespace

DrawMark draw_mark(const ImDrawList& draw_list) {
    return {draw_list.CmdBuffer.Size, draw_list.VtxBuffer.Size, draw_list.IdxBuffer.Size};
}

void capture_since(DrawCapture& capture, const ImDrawList& draw_list, DrawMark mark) {
    // Cleared first and set on the last line, so each early return leaves a capture that replay
    // refuses.
    capture.valid = false;
    capture.vertices.assign(draw_list.VtxBuffer.Data + mark.vertices, draw_list.VtxBuffer.Data + draw_list.VtxBuffer.Size);
    capture.runs.clear();
    capture.indices.clear();
    bool first = true;
    unsigned run_offset = 0;  // the vertex offset of the open run
    int run_start = 0;        // its first captured vertex, as a draw list position
    // The command that was last at the mark may have grown since, so the walk starts one before
    // the mark and `lo` cuts off its older indices. With 90 indices at the mark, a command
    // covering 60 to 120 gives 90 to 120.
    for (int c = std::max(mark.commands - 1, 0); c < draw_list.CmdBuffer.Size; ++c) {
        const ImDrawCmd& cmd = draw_list.CmdBuffer[c];
        const int lo = std::max(static_cast<int>(cmd.IdxOffset), mark.indices);
        const int hi = static_cast<int>(cmd.IdxOffset + cmd.ElemCount);
        if (lo >= hi) continue;
        if (cmd.UserCallback) return;
        if (first) {
            capture.clip_rect = cmd.ClipRect;
            capture.texture = cmd.TextureId;
        } else if (!same_clip(cmd.ClipRect, capture.clip_rect) || cmd.TextureId != capture.texture) {
            return;
        }
        if (first || cmd.VtxOffset != run_offset) {
            run_offset = cmd.VtxOffset;
            run_start = std::max(mark.vertices, static_cast<int>(cmd.VtxOffset));
            capture.runs.emplace_back(run_start, 0);  // the start for now, the count below
        }
        first = false;
        // List indices count from the command's vertex offset. With offset 0 and 100 vertices at
        // the mark, the shift is -100 and index 104 is stored as 4.
        const int shift = static_cast<int>(cmd.VtxOffset) - run_start;
        for (int e = lo; e < hi; ++e)
            capture.indices.push_back(static_cast<ImDrawIdx>(draw_list.IdxBuffer[e] + shift));
        capture.runs.back().second += hi - lo;
    }
    // Run starts become vertex counts.
    for (std::size_t r = 0; r < capture.runs.size(); ++r) {
        // A run ends where the next one starts, the last at the end of the buffer: starts 100 and
        // 160 in a buffer of 200 become counts 60 and 40.
        const int end = r + 1 < capture.runs.size() ? capture.runs[r + 1].first : draw_list.VtxBuffer.Size;
        capture.runs[r].first = end - capture.runs[r].first;
    }
    capture.valid = true;
}

bool replay(const DrawCapture& capture, ImDrawList& draw_list) {
    if (!capture.valid) return false;
    if (!capture.runs.empty() && (!same_clip(draw_list._CmdHeader.ClipRect, capture.clip_rect) ||
                                  draw_list._CmdHeader.TextureId != capture.texture))
        return false;
    const ImDrawVert* vertices = capture.vertices.data();
    const ImDrawIdx* indices = capture.indices.data();
    for (const auto& [nv, ni] : capture.runs) {
        // Reserving may open a new vertex offset and restart the vertex index at 0 when indices
        // are 16 bits wide, so `base` must be read after it.
        draw_list.PrimReserve(ni, nv);
        const auto base = static_cast<ImDrawIdx>(draw_list._VtxCurrentIdx);
        std::memcpy(draw_list._VtxWritePtr, vertices, static_cast<std::size_t>(nv) * sizeof(ImDrawVert));
        // Through local pointers, so that the loop runs on whole vectors of indices.
        ImDrawIdx* out = draw_list._IdxWritePtr;
        for (int i = 0; i < ni; ++i) out[i] = static_cast<ImDrawIdx>(indices[i] + base);
        draw_list._VtxWritePtr += nv;
        draw_list._IdxWritePtr += ni;
        draw_list._VtxCurrentIdx += static_cast<unsigned>(nv);
        vertices += nv;
        indices += ni;
    }
    return true;
}

}  // namespace quillbeam::gui
