#pragma once
// Decodes a PNG file to straight 8-bit RGBA, and lists its chunks, for tests of pictures.

#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

namespace quillbeam::report::testing {

struct Pixels {
    std::uint32_t width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // empty when the file cannot be decoded
    const std::uint8_t* at(std::uint32_t x, std::uint32_t y) const {
        return rgba.data() + (std::size_t{y} * width + x) * 4;
    }
};

inline Pixels decode_png(const std::vector<std::uint8_t>& png) {
    Pixels pixels;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return pixels;
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> buffer(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr)) {
        png_image_free(&image);
        return pixels;
    }
    pixels.width = image.width;
    pixels.height = image.height;
    pixels.rgba = std::move(buffer);
    return pixels;
}

// The chunk types in file order ("IHDR", "IDAT", "IEND", …).
inline std::vector<std::string> png_chunks(const std::vector<std::uint8_t>& png) {
    std::vector<std::string> chunks;
    for (std::size_t at = 8; at + 8 <= png.size();) {
        const std::uint32_t length = (std::uint32_t{png[at]} << 24) | (std::uint32_t{png[at + 1]} << 16) |
                                     (std::uint32_t{png[at + 2]} << 8) | png[at + 3];
        chunks.emplace_back(reinterpret_cast<const char*>(png.data() + at + 4), 4);
        at += 12 + length;
    }
    return chunks;
}

}  // namespace quillbeam::report::testing
