#include "gui/src/viewport/picture_store.hpp"

#include <malloc.h>

#include <cmath>

namespace quillbeam::gui {
namespace {

PictureStore* the_store = nullptr;
std::size_t released_bytes = 0;

}  // namespace

PictureStore* picture_store() { return the_store; }

void set_picture_store(PictureStore* store) { the_store = store; }

ImDrawList& PictureList::begin(ImVec2 min, ImVec2 max) {
    if (!list_) list_ = std::make_unique<ImDrawList>(ImGui::GetDrawListSharedData());
    list_->_ResetForNewFrame();
    list_->PushTextureID(ImGui::GetIO().Fonts->TexID);
    list_->PushClipRect(min, max, false);
    return *list_;
}

void PictureList::release() {
    if (!list_) return;
    note_released_memory(static_cast<std::size_t>(list_->VtxBuffer.Capacity) * sizeof(ImDrawVert) +
                         static_cast<std::size_t>(list_->IdxBuffer.Capacity) * sizeof(ImDrawIdx) +
                         static_cast<std::size_t>(list_->CmdBuffer.Capacity) * sizeof(ImDrawCmd));
    list_.reset();
}

void note_released_memory(std::size_t bytes) { released_bytes += bytes; }

std::size_t released_memory() { return released_bytes; }

bool trim_released_memory() {
    if (released_bytes <= trim_threshold_bytes) return false;
    released_bytes = 0;
    // The allocator keeps freed pages for reuse; a large release is given back at once.
    malloc_trim(0);
    return true;
}

void picture_rect(ImVec2 min, ImVec2 max, ImVec2& out_min, ImVec2& out_max) {
    // Pixel i of a row lies in [min, max) when its centre i + ½ does: i from ⌈min − ½⌉ to
    // ⌈max − ½⌉ − 1, as the renderer fills the view's own rectangle.
    out_min = ImVec2(std::ceil(min.x - 0.5f), std::ceil(min.y - 0.5f));
    out_max = ImVec2(std::ceil(max.x - 0.5f), std::ceil(max.y - 0.5f));
}

void KeyHash::add_bytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) h_ = (h_ ^ bytes[i]) * 0x100000001b3ull;
}

}  // namespace quillbeam::gui
