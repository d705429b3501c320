#pragma once
// PNG encoding of 8-bit pictures. A picture whose pixels are all opaque is written as RGB, any
// other as RGBA; rows are not filtered and are deflated by the picture deflater, which matches
// a drawing's runs of one colour and rows repeated from above at a fraction of a general
// compressor's cost. The file holds the picture only: no physical size, no time, no text
// chunks, so the same pixels always give the same bytes.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <vector>

namespace quillbeam::report {

// `rgba` holds `height` rows of `width` pixels, 4 bytes each (straight, not premultiplied,
// alpha). Fails when the buffer does not match the size, or with the compressor's message.
std::expected<std::vector<std::uint8_t>, std::string> encode_png_rgba(
    std::span<const std::uint8_t> rgba, std::uint32_t width, std::uint32_t height);

// The same from cairo's ARGB32 pixels: native-endian words, colour premultiplied by alpha,
// `stride` bytes from one row to the next.
std::expected<std::vector<std::uint8_t>, std::string> encode_png_argb32(
    const std::uint8_t* pixels, std::size_t stride, std::uint32_t width, std::uint32_t height);

}  // namespace quillbeam::report
