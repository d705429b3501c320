#pragma once
// The interface fonts, all compiled into the program: Ubuntu Light as the proportional font
// with DejaVu Sans merged in for the letters and symbols it lacks, DejaVu Sans Mono as the
// monospace font, and the Lucide icon glyphs merged into both.

struct ImFont;
struct ImGuiIO;

namespace quillbeam::gui {

inline constexpr float font_size_px = 16.0f;

struct Fonts {
    ImFont* proportional = nullptr;  // the default font
    ImFont* monospace = nullptr;
};

// Adds both fonts to the atlas of `io` (the proportional one first, so it is the default).
Fonts setup_fonts(ImGuiIO& io);

}  // namespace quillbeam::gui
