/*
 * Makes the window's cursors once, keeps them in an array indexed by Slot, and switches between
 * them on request. The constructor and the destructor both call GLFW, so the object must be
 * created after GLFW is initialised and destroyed before it is terminated. show maps the canvas's
 * or ImGui's wish to a slot and calls GLFW when the slot changes.
 */
#include "gui/src/app/cursors.hpp"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <imgui.h>

#include <string_view>
#include <vector>

namespace quillbeam::gui {
namespace {

// 16 × 16 pictures: 'X' outline, '.' fill, ' ' transparent; the hot spot is the centre.
constexpr std::array<std::string_view, 16> open_hand_picture{
    "       XX       ", "   XX X..XXX    ", "  X..XX..X..X   ", "  X..XX..X..X X ",
    "   X..X..X..XX.X", "   X..X..X..X..X", " XX X.......X..X", "X..XX..........X",
    "X...X.........X ", " X............X ", "  X...........X ", "  X..........X  ",
    "   X.........X  ", "    X........X  ", "     X......X   ", "     X......X   ",
};
constexpr std::array<std::string_view, 16> closed_hand_picture{
    "                ", "                ", "                ", "    XX XX XX    ",
    "   X..X..X..XX  ", "   X.........X.X", "    X..........X", "   XX..........X",
    "  X............X", "  X...........X ", "  X...........X ", "   X..........X ",
    "    X........X  ", "     X.......X  ", "     X......X   ", "     X......X   ",
};

// GLFW copies the image during the call, so the local pixel buffer may be freed on return.
GLFWcursor* picture_cursor(const std::array<std::string_view, 16>& picture) {
    // Starts as all zeros, which is fully transparent, so blank characters can simply be skipped.
    std::vector<unsigned char> pixels(16 * 16 * 4, 0);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const char c = picture[y][x];
            if (c == ' ') continue;
            // Four bytes per pixel (red, green, blue, alpha), row by row from the top: x = 3, y =
            // 1 starts at byte (16 + 3) * 4 = 76.
            unsigned char* p = &pixels[(y * 16 + x) * 4];
            const unsigned char v = c == 'X' ? 0 : 255;
            p[0] = p[1] = p[2] = v;
            p[3] = 255;
        }
    }
    const GLFWimage image{16, 16, pixels.data()};
    // The hot spot is given in pixels from the top left corner.
    return glfwCreateCursor(&image, 8, 8);
}

}  // namespace

WindowCursors::WindowCursors() {
    cursors_[arrow] = glfwCreateStandardCursor(GLFW_ARROW_CURSOR);
    cursors_[text] = glfwCreateStandardCursor(GLFW_IBEAM_CURSOR);
    cursors_[crosshair] = glfwCreateStandardCursor(GLFW_CROSSHAIR_CURSOR);
    cursors_[hand] = glfwCreateStandardCursor(GLFW_HAND_CURSOR);
    cursors_[resize_ew] = glfwCreateStandardCursor(GLFW_HRESIZE_CURSOR);
    cursors_[resize_ns] = glfwCreateStandardCursor(GLFW_VRESIZE_CURSOR);
    cursors_[open_hand] = picture_cursor(open_hand_picture);
    cursors_[closed_hand] = picture_cursor(closed_hand_picture);
}

WindowCursors::~WindowCursors() {
    // A slot is null when its cursor could not be created.
    for (GLFWcursor* cursor : cursors_)
        if (cursor) glfwDestroyCursor(cursor);
}

// A canvas wish wins over ImGui's, which is read when the canvas has none.
void WindowCursors::show(GLFWwindow* window, std::optional<CanvasCursor> canvas, int imgui_cursor) {
    int slot = arrow;
    if (canvas) {
        switch (*canvas) {
            case CanvasCursor::arrow: slot = arrow; break;
            case CanvasCursor::crosshair: slot = crosshair; break;
            case CanvasCursor::pointing_hand: slot = hand; break;
            case CanvasCursor::open_hand: slot = open_hand; break;
            case CanvasCursor::closed_hand: slot = closed_hand; break;
        }
    } else {
        switch (imgui_cursor) {
            case ImGuiMouseCursor_TextInput: slot = text; break;
            case ImGuiMouseCursor_ResizeEW: slot = resize_ew; break;
            case ImGuiMouseCursor_ResizeNS: slot = resize_ns; break;
            case ImGuiMouseCursor_Hand: slot = hand; break;
            // ImGui shapes without a slot here, such as the diagonal resize arrows, show the plain
            // arrow.
            default: slot = arrow; break;
        }
    }
    // shown_ starts at -1, which matches no slot, so the first call sets a cursor. It remembers
    // one slot whatever the window, so one object should serve one window.
    if (slot == shown_) return;
    shown_ = slot;
    glfwSetCursor(window, cursors_[slot]);  // a cursor the system could not make shows the arrow
}

}  // namespace quillbeam::gui
