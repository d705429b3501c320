#pragma once
// The interface fonts, all compiled into the program: Ubuntu Light as the proportional font
// and Ubuntu Medium as its strong face, each with DejaVu Sans merged in for the letters and
// symbols they lack; DejaVu Sans Mono as the monospace font and DejaVu Sans Mono Bold as its
// strong face (the sums of result tables); the glyphs of every `Icon`
// merged into all of them, 2 px lower so that they sit on the baseline.
//
// The toolkit draws a font at the size it was baked at, so every size the interface uses is
// baked once at start:
// - proportional: 10, 11, 12, 13, 14, 15, 16 (the default), 23 and 24 px;
// - strong: 11, 12, 13, 14, 15, 16, 23 and 24 px;
// - monospace and strong monospace: 16 px.

#include <array>
#include <cstdint>

struct ImFont;
struct ImGuiIO;

namespace quillbeam::gui {

inline constexpr float font_size_px = 16.0f;  // the default text size

enum class FontFace : std::uint8_t { proportional = 0, strong = 1, monospace = 2, strong_monospace = 3 };

inline constexpr std::array<float, 9> proportional_sizes_px{10, 11, 12, 13, 14, 15, 16, 23, 24};
inline constexpr std::array<float, 8> strong_sizes_px{11, 12, 13, 14, 15, 16, 23, 24};
inline constexpr std::array<float, 1> monospace_sizes_px{16};
inline constexpr std::array<float, 1> strong_monospace_sizes_px{16};

struct Fonts {
    ImFont* proportional = nullptr;  // the default font, 16 px
    ImFont* monospace = nullptr;     // 16 px
};

// Adds every baked font to the atlas of `io` (once: an atlas that holds them already, shared
// with another context, is left as it is); the 16 px proportional font is the default.
Fonts setup_fonts(ImGuiIO& io);

// The baked font of `face` whose size is nearest to `size_px` in the current context's atlas;
// the current font when the atlas holds none of that face.
ImFont* ui_font(FontFace face, float size_px);

}  // namespace quillbeam::gui
