#pragma once
// What a stretch of drawing wrote into a toolkit draw list, kept so that a later frame that
// would draw exactly the same writes it again by copying instead of drawing. The caller decides
// when nothing the stretch depends on has changed.

#include <imgui.h>

#include <utility>
#include <vector>

namespace quillbeam::gui {

// Where a draw list stands: its command, vertex and index counts.
struct DrawMark {
    int commands = 0;
    int vertices = 0;
    int indices = 0;
};

struct DrawCapture {
    std::vector<ImDrawVert> vertices;
    // Per run of vertices under one vertex offset: its vertex and index counts; the indices
    // count from the run's first vertex.
    std::vector<std::pair<int, int>> runs;
    std::vector<ImDrawIdx> indices;
    ImVec4 clip_rect;
    ImTextureID texture = nullptr;
    bool valid = false;
};

DrawMark draw_mark(const ImDrawList& draw_list);

// Keeps what was written since the mark; the capture stays invalid when the stretch changed
// the clip rectangle or texture or holds a callback, which a copy could not repeat.
void capture_since(DrawCapture& capture, const ImDrawList& draw_list, DrawMark mark);

// Writes the captured vertices and indices again; false (nothing written) when the capture is
// invalid or the draw list now clips or textures differently.
bool replay(const DrawCapture& capture, ImDrawList& draw_list);

}  // namespace quillbeam::gui
