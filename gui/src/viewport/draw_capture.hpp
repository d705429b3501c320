#pragma once
// The geometry a stretch of drawing added to a draw list, kept so that a picture that has not
// changed is handed to the next frame's list again instead of being computed once more: the
// vertices as they were added, and the indices of each stretch of one vertex offset counted
// from that stretch's first vertex. Used for drawings of thousands of members whose inputs
// the caller can compare cheaply.

#include <imgui.h>

#include <cstdint>
#include <vector>

#include "gui/src/foundation/i18n/mod.hpp"

namespace quillbeam::gui {

// Where a draw list stood before the drawing to capture began.
struct DrawMark {
    int vertices = 0;
    int indices = 0;
    int commands = 0;  // the command being filled then, counted from 0
};

struct CapturedDrawing {
    struct Stretch {
        std::uint32_t first_vertex = 0, vertex_count = 0;
        std::uint32_t first_index = 0, index_count = 0;
    };
    std::vector<ImDrawVert> vertices;
    std::vector<ImDrawIdx> indices;  // counted from the first vertex of their stretch
    std::vector<Stretch> stretches;
    ImVec4 clip_rect;
    ImTextureID texture = nullptr;
    bool valid = false;
};

DrawMark draw_mark(const ImDrawList& list);

// Whether two clip rectangles are the same, corner for corner.
bool same_rect(const ImVec4& a, const ImVec4& b);

// What changes a drawing's vertices besides the drawing's own inputs: the language of its
// texts, the style's alpha (which fades a disabled scope), the list's anti-aliasing and
// fringe, and the font atlas of its glyphs.
struct DrawConditions {
    UiLanguage language = UiLanguage::none;
    float alpha = 1.0f;
    int flags = 0;
    float fringe = 1.0f;
    const ImFontAtlas* fonts = nullptr;
    friend bool operator==(const DrawConditions&, const DrawConditions&) = default;
};
DrawConditions draw_conditions(const ImDrawList& list);

// Copies what `list` gained since `mark` into `out` (its buffers reused). `out` stays invalid
// when the drawing changed the clip rectangle or the texture, or referred to vertices it did
// not add: such a drawing cannot be handed over again as it stands.
void capture_drawing(const ImDrawList& list, const DrawMark& mark, CapturedDrawing& out);

// Whether `drawing` can be added to `list` as it is now: valid, and captured under the same
// clip rectangle and texture.
bool can_replay(const ImDrawList& list, const CapturedDrawing& drawing);

// Adds the captured drawing to `list` again, starting a new vertex offset where 16-bit
// indices would overflow (as the list's own primitives do).
void replay_drawing(ImDrawList& list, const CapturedDrawing& drawing);

}  // namespace quillbeam::gui
