#pragma once
// The window's picture store: a texture per slot the size of the view in framebuffer pixels,
// rendered by the toolkit's own OpenGL renderer into the window's back buffer and copied from
// there. A slot not shown in a frame is released at the frame's end.

#include <array>
#include <cstdint>

#include "gui/src/viewport/picture_store.hpp"

namespace quillbeam::gui {

class GlPictures final : public PictureStore {
public:
    GlPictures() = default;
    GlPictures(const GlPictures&) = delete;
    GlPictures& operator=(const GlPictures&) = delete;
    ~GlPictures() override;

    std::uint64_t held(PictureSlot slot, ImVec2 min, ImVec2 max) const override;
    std::uint64_t render(PictureSlot slot, const ImDrawList& list, ImVec2 min, ImVec2 max) override;
    void show(PictureSlot slot, ImDrawList& list) override;

    // Releases the slots no frame showed since the last call, and says whether any picture was
    // rendered since then: the frame on screen then differs even when its draw lists do not.
    bool end_frame();
    // Frees every picture and the renderer's objects; the window's OpenGL context must be current.
    void release_all();

private:
    struct Slot {
        unsigned int texture = 0;
        int width = 0, height = 0;  // framebuffer px
        ImVec2 min, max;            // screen px
        std::uint64_t serial = 0;   // 0 while it holds no picture
        bool shown = false;
    };
    void release(Slot& slot);
    // The renderer of pictures: the toolkit's shaders and render state, with buffers of its own
    // that are emptied after every picture, so that a picture of millions of vertices leaves
    // no buffers of its size behind (the window's renderer keeps its buffers at the largest
    // list it was given).
    bool ready_renderer();
    void draw(const ImDrawList& list, int framebuffer_width, int framebuffer_height);
    void release_renderer();
    unsigned int program_ = 0, vertex_array_ = 0, vertex_buffer_ = 0, index_buffer_ = 0;
    int texture_location_ = -1, projection_location_ = -1;
    int position_location_ = -1, uv_location_ = -1, colour_location_ = -1;
    bool renderer_failed_ = false;
    std::array<Slot, picture_slot_count> slots_{};
    std::uint64_t serials_ = 0;
    bool rendered_ = false;
};

}  // namespace quillbeam::gui
