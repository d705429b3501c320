#include "report/src/docx/png_encode.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <new>

#include "report/src/docx/deflate.hpp"
#include "report/src/docx/picture_deflate.hpp"

namespace quillbeam::report {

namespace {

constexpr std::uint8_t colour_rgb = 2;
constexpr std::uint8_t colour_rgba = 6;
constexpr std::size_t idat_chunk_size = std::size_t{1} << 20;

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                                   static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
    out.insert(out.end(), bytes, bytes + 4);
}

void put_chunk(std::vector<std::uint8_t>& out, const char (&type)[5], std::span<const std::uint8_t> data) {
    put_u32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t type_at = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put_u32(out, crc32_of(std::span<const std::uint8_t>(out.data() + type_at, 4 + data.size())));
}

// The rows of a picture of `channels` bytes a pixel: `row_bytes(y, out)` writes row y's
// pixels (`out` has a byte of room past them), or tells with false that they cannot be written
// in this colour type, which gives up the picture (an empty file); `same_row(y)` tells whether
// row y holds the pixels of row y − 1 (which are then not written again).
template <typename RowBytes, typename SameRow>
std::expected<std::vector<std::uint8_t>, std::string> encode(std::uint32_t width, std::uint32_t height,
                                                             std::uint8_t colour_type, RowBytes row_bytes,
                                                             SameRow same_row) {
    const std::size_t channels = colour_type == colour_rgb ? 3 : 4;
    const std::size_t line = channels * width;
    // This thread's deflater, kept from one picture to the next; rows are written into it.
    thread_local PictureDeflater deflater;
    std::vector<std::uint8_t> out;
    try {
        deflater.start(line, channels);
        for (std::uint32_t y = 0; y < height; ++y) {
            if (y > 0 && same_row(y)) {
                deflater.add_repeated_row();
                continue;
            }
            // With slack: an RGB pixel may be written as a word.
            if (!row_bytes(y, deflater.row_to_write())) {
                deflater.trim();
                return std::vector<std::uint8_t>{};
            }
            deflater.add_written_row();
        }
        const std::span<const std::uint8_t> stream = deflater.finish();
        out.reserve(64 + stream.size() + 12 * (stream.size() / idat_chunk_size + 1));
        constexpr std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        out.insert(out.end(), signature, signature + 8);
        std::vector<std::uint8_t> header;
        put_u32(header, width);
        put_u32(header, height);
        // Bit depth 8, the colour type, deflate, adaptive filtering, no interlace.
        for (const std::uint8_t b : {std::uint8_t{8}, colour_type, std::uint8_t{0}, std::uint8_t{0}, std::uint8_t{0}})
            header.push_back(b);
        put_chunk(out, "IHDR", header);
        for (std::size_t at = 0; at < stream.size(); at += idat_chunk_size)
            put_chunk(out, "IDAT", stream.subspan(at, std::min(idat_chunk_size, stream.size() - at)));
        put_chunk(out, "IEND", {});
    } catch (const std::bad_alloc&) {
        deflater.trim();
        return std::unexpected("out of memory");
    }
    deflater.trim();
    return out;
}

std::uint32_t load_word(const std::uint8_t* at) {
    std::uint32_t word;
    std::memcpy(&word, at, 4);
    return word;
}

// A premultiplied colour component of alpha `a` (1 … 254) as straight, rounded to nearest.
std::uint8_t straight(std::uint32_t c, std::uint32_t a) { return static_cast<std::uint8_t>((c * 255 + a / 2) / a); }

}  // namespace

std::expected<std::vector<std::uint8_t>, std::string> encode_png_rgba(
    std::span<const std::uint8_t> rgba, std::uint32_t width, std::uint32_t height) {
    if (rgba.size() != std::size_t{width} * height * 4)
        return std::unexpected("the pixel buffer does not match the picture size");
    bool opaque = true;
    for (std::size_t i = 3; i < rgba.size() && opaque; i += 4) opaque = rgba[i] == 255;
    const std::size_t stride = std::size_t{width} * 4;
    return encode(width, height, opaque ? colour_rgb : colour_rgba, [&](std::uint32_t y, std::uint8_t* out) {
        const std::uint8_t* in = rgba.data() + stride * y;
        if (!opaque) {
            std::memcpy(out, in, stride);
            return true;
        }
        for (std::uint32_t x = 0; x < width; ++x, in += 4, out += 3) {
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
        }
        return true;
    }, [&](std::uint32_t y) { return std::memcmp(rgba.data() + stride * y, rgba.data() + stride * (y - 1), stride) == 0; });
}

std::expected<std::vector<std::uint8_t>, std::string> encode_png_argb32(
    const std::uint8_t* pixels, std::size_t stride, std::uint32_t width, std::uint32_t height) {
    const auto same_row = [&](std::uint32_t y) {
        return std::memcmp(pixels + stride * y, pixels + stride * (y - 1), std::size_t{width} * 4) == 0;
    };
    // A picture is opaque when every alpha byte is 255, as drawings on their ground are: it is
    // written as RGB while the alpha bytes of the rows written are (a repeated row holds those
    // of the row before), and written again as RGBA once a row's are not.
    auto rgb = encode(width, height, colour_rgb, [&](std::uint32_t y, std::uint8_t* out) {
        const std::uint8_t* row = pixels + stride * y;
        std::uint32_t all = 0xffffffffu;  // the bits of the row's pixels taken together
        if constexpr (std::endian::native == std::endian::little) {
            // Red, green and blue as the first three bytes of a word; the fourth is written
            // over by the next pixel, or falls in the row's slack.
            for (std::uint32_t x = 0; x < width; ++x, out += 3) {
                const std::uint32_t pixel = load_word(row + std::size_t{x} * 4);
                all &= pixel;
                const std::uint32_t bytes = std::byteswap(pixel << 8);
                std::memcpy(out, &bytes, 4);
            }
        } else {
            for (std::uint32_t x = 0; x < width; ++x, out += 3) {
                const std::uint32_t pixel = load_word(row + std::size_t{x} * 4);
                all &= pixel;
                out[0] = static_cast<std::uint8_t>(pixel >> 16);
                out[1] = static_cast<std::uint8_t>(pixel >> 8);
                out[2] = static_cast<std::uint8_t>(pixel);
            }
        }
        return (all >> 24) == 255u;
    }, same_row);
    if (!rgb || !rgb->empty()) return rgb;
    return encode(width, height, colour_rgba, [&](std::uint32_t y, std::uint8_t* out) {
        const std::uint8_t* row = pixels + stride * y;
        for (std::uint32_t x = 0; x < width; ++x, out += 4) {
            const std::uint32_t pixel = load_word(row + std::size_t{x} * 4);
            const std::uint32_t a = pixel >> 24;
            std::uint32_t r = (pixel >> 16) & 0xffu, g = (pixel >> 8) & 0xffu, b = pixel & 0xffu;
            if (a != 255 && a != 0) {
                r = straight(r, a);
                g = straight(g, a);
                b = straight(b, a);
            }
            out[0] = static_cast<std::uint8_t>(r);
            out[1] = static_cast<std::uint8_t>(g);
            out[2] = static_cast<std::uint8_t>(b);
            out[3] = static_cast<std::uint8_t>(a);
        }
        return true;
    }, same_row);
}

}  // namespace quillbeam::report
