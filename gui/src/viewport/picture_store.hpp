#pragma once
// Pictures kept between frames. The canvas and the 3D view paint their picture (everything
// but what follows the pointer alone) into a draw list of their own, which the window's
// renderer turns into an offscreen image the size of the view, 1:1 pixels; every frame that
// shows the same picture adds that image as one quad instead of painting it again. Only the
// layer that owns the renderer provides a store: without one (headless frames, a recording
// painter) everything is painted straight into the window's draw list.

#include <imgui.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace quillbeam::gui {

enum class PictureSlot : std::uint8_t { canvas = 0, view3d = 1 };
inline constexpr int picture_slot_count = 2;

class PictureStore {
public:
    virtual ~PictureStore() = default;
    // The serial of the picture the slot holds for exactly this rectangle (screen px); 0 when
    // it holds none, or one of another size or place.
    virtual std::uint64_t held(PictureSlot slot, ImVec2 min, ImVec2 max) const = 0;
    // Renders `list` (screen px, clipped to the rectangle) into the slot's image, made or
    // resized as needed, and returns the picture's serial, unique among the store's pictures;
    // 0 when no image could be made.
    virtual std::uint64_t render(PictureSlot slot, const ImDrawList& list, ImVec2 min, ImVec2 max) = 0;
    // Adds the slot's image to `list` as one quad over its rectangle, texel for pixel.
    virtual void show(PictureSlot slot, ImDrawList& list) = 0;
};

// The store of the running window; none headless.
PictureStore* picture_store();
void set_picture_store(PictureStore* store);

// The draw list a picture is painted into, set up as the toolkit sets up a window's list
// each frame (its shared data, flags, font texture) and clipped to the rectangle.
class PictureList {
public:
    ImDrawList& begin(ImVec2 min, ImVec2 max);
    const ImDrawList& list() const { return *list_; }
    // Frees the list and its buffers, which hold the vertices of the whole picture, once the
    // store has rendered it; the next `begin` makes a new one. Counted for
    // `trim_released_memory`.
    void release();


private:
    std::unique_ptr<ImDrawList> list_;
};

// The rectangle a picture covers, px (1:1 framebuffer pixels): the whole pixels whose centres
// lie in the view's rectangle, the pixels a fill of that rectangle colours; a view at a
// fractional place then shows the same pixels as one painted straight into the window.
void picture_rect(ImVec2 min, ImVec2 max, ImVec2& out_min, ImVec2& out_max);

// Memory freed in a large piece (bytes): the buffers of a picture the store has rendered.
void note_released_memory(std::size_t bytes);
// What was noted since the heap was last trimmed, bytes.
std::size_t released_memory();
// Hands the freed heap back to the system when more than `trim_threshold_bytes` was released
// since it last did; the window's loop calls it before it waits for events. Says whether it
// trimmed.
inline constexpr std::size_t trim_threshold_bytes = std::size_t{8} << 20;
bool trim_released_memory();

// A 64-bit running hash for the keys of pictures (FNV-1a over the bytes of plain values).
class KeyHash {
public:
    template <typename T>
    void add(const T& value) {
        add_bytes(&value, sizeof value);
    }
    void add_bytes(const void* data, std::size_t size);
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 0xcbf29ce484222325ull;
};

}  // namespace quillbeam::gui
