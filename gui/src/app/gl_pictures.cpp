#include "gui/src/app/gl_pictures.hpp"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <backends/imgui_impl_opengl3.h>

#include <cmath>
#include <utility>

namespace quillbeam::gui {
namespace {

bool same(ImVec2 a, ImVec2 b) { return a.x == b.x && a.y == b.y; }

// The rectangle in framebuffer pixels, its rows counted from the bottom as OpenGL counts them.
struct FramebufferRect {
    int x = 0, y = 0, width = 0, height = 0;
};

FramebufferRect framebuffer_rect(ImVec2 min, ImVec2 max) {
    const ImGuiIO& io = ImGui::GetIO();
    const ImVec2 origin = ImGui::GetMainViewport()->Pos;
    const ImVec2 scale = io.DisplayFramebufferScale;
    const int display_height = static_cast<int>(std::lround(io.DisplaySize.y * scale.y));
    const int x0 = static_cast<int>(std::lround((min.x - origin.x) * scale.x));
    const int x1 = static_cast<int>(std::lround((max.x - origin.x) * scale.x));
    const int y0 = static_cast<int>(std::lround((min.y - origin.y) * scale.y));
    const int y1 = static_cast<int>(std::lround((max.y - origin.y) * scale.y));
    return {x0, display_height - y1, x1 - x0, y1 - y0};
}

}  // namespace

GlPictures::~GlPictures() { release_all(); }

void GlPictures::release(Slot& slot) {
    if (slot.texture) glDeleteTextures(1, &slot.texture);
    slot = Slot{};
}

void GlPictures::release_all() {
    for (Slot& slot : slots_) release(slot);
}

std::uint64_t GlPictures::held(PictureSlot which, ImVec2 min, ImVec2 max) const {
    const Slot& slot = slots_[static_cast<std::size_t>(which)];
    const FramebufferRect pixels = framebuffer_rect(min, max);
    const bool fits = same(slot.min, min) && same(slot.max, max) && slot.width == pixels.width &&
                      slot.height == pixels.height;
    return fits ? slot.serial : 0;
}

std::uint64_t GlPictures::render(PictureSlot which, const ImDrawList& list, ImVec2 min, ImVec2 max) {
    Slot& slot = slots_[static_cast<std::size_t>(which)];
    const ImGuiIO& io = ImGui::GetIO();
    const FramebufferRect pixels = framebuffer_rect(min, max);
    slot.serial = 0;
    if (pixels.width <= 0 || pixels.height <= 0) return 0;

    GLint last_framebuffer = 0, last_texture = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &last_framebuffer);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &last_texture);
    if (slot.width != pixels.width || slot.height != pixels.height || !slot.texture) {
        release(slot);
        glGenTextures(1, &slot.texture);
        glBindTexture(GL_TEXTURE_2D, slot.texture);
        // Texel for pixel: nearest, so that the quad gives back exactly what was rendered.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(last_texture));
        if (glGetError() != GL_NO_ERROR) {
            release(slot);
            return 0;
        }
        slot.width = pixels.width;
        slot.height = pixels.height;
    }
    slot.min = min;
    slot.max = max;

    // The picture is rendered into the window's back buffer, where the frame is drawn after it
    // anyway, on the window's own pixel grid and in its own pixel format, and copied from there:
    // the image then holds the very pixels a frame painted straight into the window gets (an
    // image rendered into a texture of its own blends its edges one level apart).
    GLint last_scissor[4] = {};
    GLfloat last_clear[4] = {};
    glGetIntegerv(GL_SCISSOR_BOX, last_scissor);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, last_clear);
    const GLboolean last_scissor_test = glIsEnabled(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(pixels.x, pixels.y, pixels.width, pixels.height);
    // Opaque black where the picture's clip leaves nothing.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    ImDrawList* lists[] = {const_cast<ImDrawList*>(&list)};
    ImDrawData data;
    data.Valid = true;
    data.CmdLists = lists;
    data.CmdListsCount = 1;
    data.TotalVtxCount = list.VtxBuffer.Size;
    data.TotalIdxCount = list.IdxBuffer.Size;
    data.DisplayPos = ImGui::GetMainViewport()->Pos;
    data.DisplaySize = io.DisplaySize;
    data.FramebufferScale = io.DisplayFramebufferScale;
    ImGui_ImplOpenGL3_RenderDrawData(&data);
    glReadBuffer(GL_BACK);
    glBindTexture(GL_TEXTURE_2D, slot.texture);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixels.x, pixels.y, pixels.width, pixels.height);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(last_texture));
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(last_framebuffer));
    glScissor(last_scissor[0], last_scissor[1], last_scissor[2], last_scissor[3]);
    if (!last_scissor_test) glDisable(GL_SCISSOR_TEST);
    glClearColor(last_clear[0], last_clear[1], last_clear[2], last_clear[3]);
    slot.serial = ++serials_;
    rendered_ = true;
    return slot.serial;
}

void GlPictures::show(PictureSlot which, ImDrawList& list) {
    Slot& slot = slots_[static_cast<std::size_t>(which)];
    slot.shown = true;
    if (!slot.serial) return;
    // Texel for pixel; the image's rows run bottom to top.
    list.AddImage(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(slot.texture)), slot.min, slot.max,
                  ImVec2(0.0f, 1.0f), ImVec2(1.0f, 0.0f));
}

bool GlPictures::end_frame() {
    for (Slot& slot : slots_) {
        if (!slot.shown && slot.texture) release(slot);
        slot.shown = false;
    }
    return std::exchange(rendered_, false);
}

}  // namespace quillbeam::gui
