/*
 * Keeps one texture per picture slot and fills it from a draw list by way of the window's back
 * buffer. render() sizes the texture, draws with the program built here or, failing that, with the
 * toolkit's renderer, copies the pixels out and gives the slot a new serial. held() returns that
 * serial while the rectangle still fits, show() adds the texture to a list as an image and marks
 * the slot, and end_frame() releases unmarked slots and clears the marks. Apart from held() and
 * show(), the methods call OpenGL and need the window's context current.
 */
#include "gui/src/app/gl_pictures.hpp"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <backends/imgui_impl_opengl3.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace quillbeam::gui {
namespace {

// Exact comparison on purpose of held(): a move by a fraction of a pixel already counts as another
// rectangle.
bool same(ImVec2 a, ImVec2 b) { return a.x == b.x && a.y == b.y; }

// The rectangle in framebuffer pixels, its rows counted from the bottom as OpenGL counts them.
struct FramebufferRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Rounds the corners and takes the size from their difference, so that rectangles sharing an edge
// share it in pixels too: at scale 1.5, x from 1 to 2 becomes 2 to 3, one pixel wide. The rows are
// then flipped: on a display 600 px high, y from 100 to 300 at scale 1 gives a bottom row of 300
// and a height of 200.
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

// The toolkit's OpenGL 3 shaders, word for word: the picture holds the pixels its renderer
// would paint.
constexpr const char* picture_vertex_shader =
    "#version 330 core\n"
    "uniform mat4 ProjMtx;\n"
    "in vec2 Position;\n"
    "in vec2 UV;\n"
    "in vec4 Color;\n"
    "out vec2 Frag_UV;\n"
    "out vec4 Frag_Color;\n"
    "void main()\n"
    "{\n"
    "    Frag_UV = UV;\n"
    "    Frag_Color = Color;\n"
    "    gl_Position = ProjMtx * vec4(Position.xy,0,1);\n"
    "}\n";
constexpr const char* picture_fragment_shader =
    "#version 330 core\n"
    "uniform sampler2D Texture;\n"
    "in vec2 Frag_UV;\n"
    "in vec4 Frag_Color;\n"
    "out vec4 Out_Color;\n"
    "void main()\n"
    "{\n"
    "    Out_Color = Frag_Color * texture(Texture, Frag_UV.st);\n"
    "}\n";

// Mesa's software renderer queues the work of draws ahead of its rasteriser without bound and
// keeps the memory of the longest queue it ever had: a picture of millions of vertices is drawn
// in runs of about this many indices, each waited for. A picture is drawn only when it changes.
constexpr unsigned picture_run_indices = 1u << 18;

// Returns 0 when the source does not compile, with the shader object already deleted. OpenGL never
// gives 0 as a shader's name, so the caller can test the result as a truth value and owns any
// other.
GLuint compiled_shader(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    glDeleteShader(shader);
    return 0;
}

}  // namespace

// Deletes OpenGL objects, so the store must be destroyed before the window's context is.
GlPictures::~GlPictures() { release_all(); }

// Builds the program, vertex array and buffers at the first picture and afterwards only reports
// them. A failure is remembered in renderer_failed_, so that the shaders are not compiled again
// for each picture; render() then uses the toolkit's renderer.
bool GlPictures::ready_renderer() {
    if (program_) return true;
    if (renderer_failed_) return false;
    const GLuint vertex = compiled_shader(GL_VERTEX_SHADER, picture_vertex_shader);
    const GLuint fragment = compiled_shader(GL_FRAGMENT_SHADER, picture_fragment_shader);
    GLint linked = GL_FALSE;
    if (vertex && fragment) {
        program_ = glCreateProgram();
        glAttachShader(program_, vertex);
        glAttachShader(program_, fragment);
        glLinkProgram(program_);
        glGetProgramiv(program_, GL_LINK_STATUS, &linked);
        // A shader deleted while attached lives on until it is detached, so detaching first lets
        // the deletes below free both at once.
        glDetachShader(program_, vertex);
        glDetachShader(program_, fragment);
    }
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    if (linked == GL_TRUE) {
        texture_location_ = glGetUniformLocation(program_, "Texture");
        projection_location_ = glGetUniformLocation(program_, "ProjMtx");
        position_location_ = glGetAttribLocation(program_, "Position");
        uv_location_ = glGetAttribLocation(program_, "UV");
        colour_location_ = glGetAttribLocation(program_, "Color");
        glGenVertexArrays(1, &vertex_array_);
        glGenBuffers(1, &vertex_buffer_);
        glGenBuffers(1, &index_buffer_);
    }
    // A location of -1 means the linked program has no such attribute, and it could not be cast to
    // the index that draw() needs. A partial build is torn down here, so a nonzero program_ after
    // this method means a usable renderer.
    if (linked != GL_TRUE || position_location_ < 0 || uv_location_ < 0 || colour_location_ < 0 ||
        glGetError() != GL_NO_ERROR) {
        release_renderer();
        renderer_failed_ = true;
        return false;
    }
    return true;
}

// Can be called on a partial build or twice, since names of 0 are skipped and all are zeroed at
// the end. With program_ at 0 the next ready_renderer() builds anew, unless renderer_failed_ is
// set, which stays as it is.
void GlPictures::release_renderer() {
    if (vertex_array_) glDeleteVertexArrays(1, &vertex_array_);
    if (vertex_buffer_) glDeleteBuffers(1, &vertex_buffer_);
    if (index_buffer_) glDeleteBuffers(1, &index_buffer_);
    if (program_) glDeleteProgram(program_);
    program_ = vertex_array_ = vertex_buffer_ = index_buffer_ = 0;
}

// Draws the list into the framebuffer that render() has bound, and needs ready_renderer() to have
// returned true. The state it changes is read first and put back at the end, except the scissor
// test and box, which render() saves and restores around the call.
void GlPictures::draw(const ImDrawList& list, int framebuffer_width, int framebuffer_height) {
    const ImGuiIO& io = ImGui::GetIO();
    const ImVec2 origin = ImGui::GetMainViewport()->Pos;
    const ImVec2 scale = io.DisplayFramebufferScale;
    GLint last_program = 0, last_texture = 0, last_array_buffer = 0, last_vertex_array = 0, last_active_texture = 0;
    GLint last_sampler = 0, last_viewport[4] = {}, last_polygon_mode[2] = {};
    GLint last_src_rgb = 0, last_dst_rgb = 0, last_src_alpha = 0, last_dst_alpha = 0, last_eq_rgb = 0, last_eq_alpha = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &last_active_texture);
    // The texture and sampler queries below answer for the active unit, so unit 0 is selected
    // before they are read, and the old unit is selected again only after both are restored.
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_CURRENT_PROGRAM, &last_program);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &last_texture);
    glGetIntegerv(GL_SAMPLER_BINDING, &last_sampler);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &last_array_buffer);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &last_vertex_array);
    glGetIntegerv(GL_POLYGON_MODE, last_polygon_mode);
    glGetIntegerv(GL_VIEWPORT, last_viewport);
    glGetIntegerv(GL_BLEND_SRC_RGB, &last_src_rgb);
    glGetIntegerv(GL_BLEND_DST_RGB, &last_dst_rgb);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &last_src_alpha);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &last_dst_alpha);
    glGetIntegerv(GL_BLEND_EQUATION_RGB, &last_eq_rgb);
    glGetIntegerv(GL_BLEND_EQUATION_ALPHA, &last_eq_alpha);
    const GLboolean last_blend = glIsEnabled(GL_BLEND), last_cull = glIsEnabled(GL_CULL_FACE);
    const GLboolean last_depth = glIsEnabled(GL_DEPTH_TEST), last_stencil = glIsEnabled(GL_STENCIL_TEST);
    const GLboolean last_restart = glIsEnabled(GL_PRIMITIVE_RESTART);

    // The toolkit renderer's state.
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_PRIMITIVE_RESTART);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    // The viewport spans the whole window and not the picture's rectangle, so vertices land on the
    // same pixels as in a frame painted directly.
    glViewport(0, 0, framebuffer_width, framebuffer_height);
    // Maps display coordinates to -1..1 with y turned upwards. With l = 0 and r = 800, x = 200
    // gives 200 * 2/800 - 1 = -0.5; with t = 0 and b = 600, y = 0 gives 1 and y = 600 gives -1. A
    // display size of zero would divide by zero, which render() rules out.
    const float l = origin.x, r = origin.x + io.DisplaySize.x, t = origin.y, b = origin.y + io.DisplaySize.y;
    const float projection[4][4] = {
        {2.0f / (r - l), 0.0f, 0.0f, 0.0f},
        {0.0f, 2.0f / (t - b), 0.0f, 0.0f},
        {0.0f, 0.0f, -1.0f, 0.0f},
        {(r + l) / (l - r), (t + b) / (b - t), 0.0f, 1.0f},
    };
    glUseProgram(program_);
    glUniform1i(texture_location_, 0);
    // Each inner array is a column for OpenGL, hence no transposing: the fourth one is the
    // translation.
    glUniformMatrix4fv(projection_location_, 1, GL_FALSE, &projection[0][0]);
    // A bound sampler object would override the filtering set on the textures themselves.
    glBindSampler(0, 0);
    glBindVertexArray(vertex_array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
    const auto position = static_cast<GLuint>(position_location_), uv = static_cast<GLuint>(uv_location_),
               colour = static_cast<GLuint>(colour_location_);
    glEnableVertexAttribArray(position);
    glEnableVertexAttribArray(uv);
    glEnableVertexAttribArray(colour);
    glVertexAttribPointer(position, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, pos)));
    glVertexAttribPointer(uv, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert), reinterpret_cast<const void*>(offsetof(ImDrawVert, uv)));
    // Normalised, so that colour bytes 0..255 reach the shader as 0..1.
    glVertexAttribPointer(colour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, col)));
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.VtxBuffer.Size) * static_cast<GLsizeiptr>(sizeof(ImDrawVert)),
                 list.VtxBuffer.Data, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.IdxBuffer.Size) * static_cast<GLsizeiptr>(sizeof(ImDrawIdx)),
                 list.IdxBuffer.Data, GL_STREAM_DRAW);
    unsigned run = 0;  // indices drawn since the last wait
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
        if (cmd.UserCallback) continue;  // the views paint none into their pictures
        const ImVec2 clip_min((cmd.ClipRect.x - origin.x) * scale.x, (cmd.ClipRect.y - origin.y) * scale.y);
        const ImVec2 clip_max((cmd.ClipRect.z - origin.x) * scale.x, (cmd.ClipRect.w - origin.y) * scale.y);
        // Nothing would be visible, and glScissor rejects a negative width or height.
        if (clip_max.x <= clip_min.x || clip_max.y <= clip_min.y) continue;
        // The scissor box starts at its bottom row: with a framebuffer 600 px high, a clip from y
        // = 100 to 300 starts at 300 and is 200 high.
        glScissor(static_cast<int>(clip_min.x), static_cast<int>(static_cast<float>(framebuffer_height) - clip_max.y),
                  static_cast<int>(clip_max.x - clip_min.x), static_cast<int>(clip_max.y - clip_min.y));
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(cmd.GetTexID())));
        // The index offset is passed in bytes: IdxOffset 300 with 2-byte indices is byte 600. The
        // base vertex is added to each index, so 16-bit indices can reach lists of more than
        // 65,536 vertices.
        glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount),
                                 sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                                 reinterpret_cast<const void*>(static_cast<std::uintptr_t>(cmd.IdxOffset) * sizeof(ImDrawIdx)),
                                 static_cast<GLint>(cmd.VtxOffset));
        run += cmd.ElemCount;
        // Commands are not split, so a run can pass the limit of 262,144 indices: three commands
        // of 100,000 are waited for together after the third.
        if (run >= picture_run_indices) {
            glFinish();
            run = 0;
        }
    }
    // The picture's vertices are not kept on this side either.
    glBufferData(GL_ARRAY_BUFFER, 0, nullptr, GL_STREAM_DRAW);
    // Must come before the vertex array is switched back, because the index buffer's binding
    // belongs to the vertex array bound at the time.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, 0, nullptr, GL_STREAM_DRAW);

    glUseProgram(static_cast<GLuint>(last_program));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(last_texture));
    glBindSampler(0, static_cast<GLuint>(last_sampler));
    glActiveTexture(static_cast<GLenum>(last_active_texture));
    // Brings back the earlier index buffer as well, which is why that binding is not saved
    // separately.
    glBindVertexArray(static_cast<GLuint>(last_vertex_array));
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(last_array_buffer));
    glBlendEquationSeparate(static_cast<GLenum>(last_eq_rgb), static_cast<GLenum>(last_eq_alpha));
    glBlendFuncSeparate(static_cast<GLenum>(last_src_rgb), static_cast<GLenum>(last_dst_rgb),
                        static_cast<GLenum>(last_src_alpha), static_cast<GLenum>(last_dst_alpha));
    const auto restore = [](GLenum cap, GLboolean on) { on ? glEnable(cap) : glDisable(cap); };
    restore(GL_BLEND, last_blend);
    restore(GL_CULL_FACE, last_cull);
    restore(GL_DEPTH_TEST, last_depth);
    restore(GL_STENCIL_TEST, last_stencil);
    restore(GL_PRIMITIVE_RESTART, last_restart);
    glPolygonMode(GL_FRONT_AND_BACK, static_cast<GLenum>(last_polygon_mode[0]));
    glViewport(last_viewport[0], last_viewport[1], last_viewport[2], last_viewport[3]);
}

// Resets the whole slot, its rectangle, serial and shown mark included, so held() returns 0 for it
// afterwards.
void GlPictures::release(Slot& slot) {
    if (slot.texture) glDeleteTextures(1, &slot.texture);
    slot = Slot{};
}

void GlPictures::release_all() {
    for (Slot& slot : slots_) release(slot);
    release_renderer();
}

std::uint64_t GlPictures::held(PictureSlot which, ImVec2 min, ImVec2 max) const {
    const Slot& slot = slots_[static_cast<std::size_t>(which)];
    const FramebufferRect pixels = framebuffer_rect(min, max);
    // The pixel size is compared too, because a new framebuffer scale can change it while the
    // screen rectangle stays the same. A slot without a picture has serial 0, so the answer is 0
    // whether or not it fits.
    const bool fits = same(slot.min, min) && same(slot.max, max) && slot.width == pixels.width &&
                      slot.height == pixels.height;
    return fits ? slot.serial : 0;
}

// Returns the new picture's serial, or 0 when the rectangle has no pixels or the texture cannot be
// made. The window's back buffer is overwritten within the rectangle, so this has to run before
// the frame itself is drawn there.
std::uint64_t GlPictures::render(PictureSlot which, const ImDrawList& list, ImVec2 min, ImVec2 max) {
    Slot& slot = slots_[static_cast<std::size_t>(which)];
    const ImGuiIO& io = ImGui::GetIO();
    const FramebufferRect pixels = framebuffer_rect(min, max);
    // Cleared first, so that after an early return neither held() nor show() offers the old
    // picture.
    slot.serial = 0;
    if (pixels.width <= 0 || pixels.height <= 0) return 0;

    GLint last_framebuffer = 0, last_texture = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &last_framebuffer);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &last_texture);
    // A texture of the right pixel size is reused. Otherwise the size is recorded only once the
    // allocation has succeeded, so a failed one leaves an empty slot and the next call tries
    // again.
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
    // Set after the block above, since release() would wipe them.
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
    // glClear obeys the scissor box, so only the picture's rectangle turns black and the rest of
    // the back buffer is kept.
    glScissor(pixels.x, pixels.y, pixels.width, pixels.height);
    // Opaque black where the picture's clip leaves nothing.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    const int framebuffer_width = static_cast<int>(io.DisplaySize.x * io.DisplayFramebufferScale.x);
    const int framebuffer_height = static_cast<int>(io.DisplaySize.y * io.DisplayFramebufferScale.y);
    const bool sized = framebuffer_width > 0 && framebuffer_height > 0;
    // When the framebuffer has no size nothing is drawn, and the renderer is not built for it
    // either.
    if (sized && ready_renderer()) {
        draw(list, framebuffer_width, framebuffer_height);
    } else if (sized) {
        // The fallback wraps the caller's list in draw data of its own for the length of the call.
        // The cast is needed because CmdLists holds pointers to non-const lists.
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
    }
    glReadBuffer(GL_BACK);
    glBindTexture(GL_TEXTURE_2D, slot.texture);
    // Copies while framebuffer 0 is still bound, as the copy reads from the bound framebuffer. Row
    // 0 of the texture is the picture's bottom row, which show() undoes with its flipped
    // coordinates.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixels.x, pixels.y, pixels.width, pixels.height);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(last_texture));
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(last_framebuffer));
    glScissor(last_scissor[0], last_scissor[1], last_scissor[2], last_scissor[3]);
    if (!last_scissor_test) glDisable(GL_SCISSOR_TEST);
    glClearColor(last_clear[0], last_clear[1], last_clear[2], last_clear[3]);
    // One counter serves all slots and is raised before use, so serials start at 1 and 0 stays
    // free for "no picture".
    slot.serial = ++serials_;
    rendered_ = true;
    return slot.serial;
}

// Marks the slot even when it holds no picture, so that end_frame() keeps its texture for reuse.
// The list stores only the texture's name, so the texture has to live until the list has been
// rendered.
void GlPictures::show(PictureSlot which, ImDrawList& list) {
    Slot& slot = slots_[static_cast<std::size_t>(which)];
    slot.shown = true;
    if (!slot.serial) return;
    // Texel for pixel; the image's rows run bottom to top.
    list.AddImage(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(slot.texture)), slot.min, slot.max,
                  ImVec2(0.0f, 1.0f), ImVec2(1.0f, 0.0f));
}

// Meant to run once per frame, after the frame's show() calls: run earlier, it would release
// textures about to be shown. A picture rendered but not shown is released here and still makes
// the result true.
bool GlPictures::end_frame() {
    for (Slot& slot : slots_) {
        if (!slot.shown && slot.texture) release(slot);
        slot.shown = false;
    }
    return std::exchange(rendered_, false);
}

}  // namespace quillbeam::gui
