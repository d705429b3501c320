#pragma once
// The fonts, the window icon and the example project compiled into the program (the program reads no files of its
// own at run time).

#include <span>
#include <string_view>

namespace quillbeam::gui {

std::span<const unsigned char> ubuntu_light_ttf();    // proportional text
std::span<const unsigned char> ubuntu_medium_ttf();   // strong text
std::span<const unsigned char> dejavu_sans_ttf();     // letters and symbols Ubuntu lacks
std::span<const unsigned char> dejavu_sans_mono_ttf();  // monospace text
std::span<const unsigned char> dejavu_sans_mono_bold_ttf();  // strong monospace text
std::span<const unsigned char> lucide_ttf();          // icon glyphs, family "Lucide Regular"
std::span<const unsigned char> window_icon_png();     // 256 × 256, 8-bit RGBA
// "Industrial hall with annex", the text of a version-1 project file.
std::string_view example_project_json();

}  // namespace quillbeam::gui
