#pragma once
// The TrueType font of the report's pictures: Ubuntu Light, the interface's proportional
// font, compiled into the program.

#include <span>

namespace quillbeam::report {

std::span<const unsigned char> report_font_ttf();

}  // namespace quillbeam::report
