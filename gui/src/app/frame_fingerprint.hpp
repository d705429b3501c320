#pragma once
// A fingerprint of what a frame hands to the renderer, so that the frame loop can leave a
// frame that draws exactly what the window already shows unrendered: the settling frames after
// an input lay the interface out again, and most of them change no pixel.

#include <imgui.h>

#include <cstdint>

namespace quillbeam::gui {

// 64 bits over the display's position and size and, per draw list, its vertices, indices and
// commands (clip rectangle, texture, offsets and counts). Equal pictures give equal prints;
// pictures that differ give equal prints only by a hash collision.
std::uint64_t draw_data_fingerprint(const ImDrawData& data);

}  // namespace quillbeam::gui
