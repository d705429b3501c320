#pragma once
// The icons of the interface: glyphs of the Lucide icon font, each member naming one glyph by
// its published name. A caption that combines an icon and a text is the glyph, two spaces,
// then the text.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quillbeam::gui {

enum class Icon : std::uint8_t {
    mouse_pointer_2 = 0,
    circle_dot = 1,
    spline = 2,
    triangle = 3,
    arrow_down_to_dot = 4,
    arrow_down_wide_narrow = 5,
    play = 6,
    scan = 7,
    zoom_in = 8,
    zoom_out = 9,
    grid_3x3 = 10,
    magnet = 11,
    arrow_down_to_line = 12,
    tag = 13,
    file_plus = 14,
    folder_open = 15,
    save = 16,
    save_all = 17,
    image_down = 18,
    file_text = 19,
    log_out = 20,
    undo_2 = 21,
    redo_2 = 22,
    copy = 23,
    clipboard_paste = 24,
    settings = 25,
    info = 26,
    sun = 27,
    moon = 28,
    plus = 29,
    pencil = 30,
    trash_2 = 31,
    check = 32,
    x = 33,
    layers = 34,
    square_dashed = 35,
    list_checks = 36,
    sigma = 37,
    message_square = 38,
    table = 39,
    stethoscope = 40,
    info_alt = 41,  // the info glyph again
    triangle_alert = 42,
    circle_x = 43,
    circle_dashed = 44,
    circle_check = 45,
    clock_alert = 46,
    circle_alert = 47,
    arrow_down = 48,
    arrow_right = 49,
    arrow_left = 50,
    arrow_up = 51,
    ruler = 52,
    scissors = 53,
    sparkles = 54,
    pin = 55,
    eye = 56,
    merge = 57,
    arrow_left_right = 58,
    refresh_cw = 59,
    panel_left = 60,
    panel_right = 61,
    panel_bottom = 62,
    square = 63,
    box = 64,
};

inline constexpr std::size_t icon_count = 65;

// The glyph name of the member ("mouse-pointer-2", …); empty beyond the last member.
std::string_view icon_name(Icon icon);

// The glyph's code point in the icon font; the white square U+25A1 when the name is not in
// the font or its code point is not a character (lucide_character).
char32_t icon_glyph(Icon icon);

// The glyph as UTF-8 text.
std::string icon_glyph_text(Icon icon);

// The icon caption: the glyph, two spaces, then `text`.
std::string icon_text(Icon icon, std::string_view text);

// Every member, in order.
std::span<const Icon> all_icons();

}  // namespace quillbeam::gui
