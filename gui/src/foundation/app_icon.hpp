#pragma once
// The window icon, decoded from the PNG compiled into the program.

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <vector>

namespace quillbeam::gui {

struct IconImage {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top, 4 bytes per pixel
};

// A PNG that must be 8-bit RGBA, decoded without any conversion; else the reason.
std::expected<IconImage, std::string> decode_rgba_png(std::span<const unsigned char> png);

// The embedded icon; on failure the empty image, after the warning
// "could not decode the embedded window icon: {}".
IconImage window_icon_rgba();

}  // namespace quillbeam::gui
