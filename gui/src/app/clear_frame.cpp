#include "gui/src/app/clear_frame.hpp"

// glClearColor, glClear and glViewport come from the OpenGL library itself (OpenGL 1.0).
extern "C" {
void glClearColor(float, float, float, float);
void glClear(unsigned int);
void glViewport(int, int, int, int);
}

namespace quillbeam::gui {

void clear_frame(int width, int height, float grey) {
    constexpr unsigned int gl_color_buffer_bit = 0x00004000;
    glViewport(0, 0, width, height);
    glClearColor(grey, grey, grey, 1.0f);
    glClear(gl_color_buffer_bit);
}

}  // namespace quillbeam::gui
