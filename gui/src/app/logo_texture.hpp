#pragma once
// The window icon as an OpenGL texture for the interface.

namespace quillbeam::gui {

struct IconImage;

// A 2D texture of the RGBA pixels with linear filtering, clamped at the edges, without
// mipmaps; null for an empty image. Needs the window's OpenGL context to be current.
void* gl_rgba_texture(const IconImage& image);

}  // namespace quillbeam::gui
