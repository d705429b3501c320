/*
 * Turns an icon's RGBA pixels into a new OpenGL texture and returns its name as an opaque pointer,
 * with the caller's 2D texture binding put back afterwards.
 */
#include "gui/src/app/logo_texture.hpp"

#include <GL/gl.h>

#include <cstdint>

#include "gui/src/foundation/app_icon.hpp"

#ifndef GL_CLAMP_TO_EDGE
#define GL_CLAMP_TO_EDGE 0x812F
#endif

namespace quillbeam::gui {

void* gl_rgba_texture(const IconImage& image) {
    // The upload reads width × height × 4 bytes whatever the pixel buffer holds, so a 16 × 16
    // image must bring exactly 1024.
    if (image.width == 0 || image.height == 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        return nullptr;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    if (texture == 0) return nullptr;
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter expects mipmaps; with only level 0 uploaded the texture would
    // be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(image.width), static_cast<GLsizei>(image.height), 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    // The toolkit's OpenGL renderer takes the texture name as its texture id.
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(texture));
}

}  // namespace quillbeam::gui
