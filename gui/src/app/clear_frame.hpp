#pragma once
// Clearing the window's framebuffer before ImGui draws into it.

namespace quillbeam::gui {

// Sets the viewport to the framebuffer's `width` × `height` px and fills it with the opaque
// grey `grey` (0 black … 1 white). Needs the window's OpenGL context to be current.
void clear_frame(int width, int height, float grey);

}  // namespace quillbeam::gui
