#pragma once
// PNG encoding of 8-bit RGBA pictures.

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <vector>

namespace quillbeam::report {

// `rgba` holds `height` rows of `width` pixels, 4 bytes each (straight, not premultiplied,
// alpha). The file holds the picture only: no physical size, no time, no text chunks, so the
// same pixels always give the same bytes. Fails with the encoder's message.
std::expected<std::vector<std::uint8_t>, std::string> encode_png_rgba(
    std::span<const std::uint8_t> rgba, std::uint32_t width, std::uint32_t height);

}  // namespace quillbeam::report
