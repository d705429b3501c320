/*
 * Turns PNG bytes in memory into an RGBA image with libpng. decode_rgba_png runs decode twice over
 * the same data: first for the dimensions, then, with a buffer of the right size, for the pixels.
 * A Reader carries the read position and the error text of one run, and the callbacks reach it
 * through libpng's user pointers. Decoder errors leave by a long jump into decode and come out as
 * an ordinary error value.
 */
#include "gui/src/foundation/app_icon.hpp"

#include <png.h>
#include <spdlog/spdlog.h>

#include <csetjmp>
#include <cstring>
#include <limits>

#include "gui/src/foundation/assets.hpp"

namespace quillbeam::gui {
namespace {

// One decoding run needs a fresh Reader with offset 0 and an empty `error`; decode takes an empty
// text to mean that no message was recorded.
struct Reader {
    const unsigned char* data;
    std::size_t size;
    std::size_t offset;
    char error[256];
};

void read_bytes(png_structp png, png_bytep out, png_size_t count) {
    auto* reader = static_cast<Reader*>(png_get_io_ptr(png));
    // Compares with the bytes left rather than adding to the offset, which could overflow. With
    // 100 bytes and offset 90 a request for 20 fails, as 20 > 10. png_error does not return, so
    // offset never passes size.
    if (count > reader->size - reader->offset) png_error(png, "unexpected end of the PNG data");
    std::memcpy(out, reader->data + reader->offset, count);
    reader->offset += count;
}

// libpng requires that an error handler does not return, hence the jump. The message is copied
// first and cut to fit the buffer.
void on_error(png_structp png, png_const_charp message) {
    auto* reader = static_cast<Reader*>(png_get_error_ptr(png));
    std::snprintf(reader->error, sizeof reader->error, "%s", message);
    png_longjmp(png, 1);
}

// Replaces libpng's default handler, which would print warnings to stderr.
void on_warning(png_structp, png_const_charp) {}

const char* color_type_name(int type) {
    switch (type) {
        case PNG_COLOR_TYPE_GRAY: return "Grayscale";
        case PNG_COLOR_TYPE_RGB: return "Rgb";
        case PNG_COLOR_TYPE_PALETTE: return "Indexed";
        case PNG_COLOR_TYPE_GRAY_ALPHA: return "GrayscaleAlpha";
        case PNG_COLOR_TYPE_RGB_ALPHA: return "Rgba";
    }
    return "Unknown";
}

const char* bit_depth_name(int depth) {
    switch (depth) {
        case 1: return "One";
        case 2: return "Two";
        case 4: return "Four";
        case 8: return "Eight";
        case 16: return "Sixteen";
    }
    return "Unknown";
}

// The header fields and, when `pixels` is given, the pixel rows; false with reader.error set
// on a decoder error. Holds no object with a destructor across the decoder's long jump.
bool decode(Reader& reader, png_uint_32& width, png_uint_32& height, int& color_type,
            int& bit_depth, std::size_t& row_bytes, unsigned char* pixels) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, on_error, on_warning);
    if (!png) {
        std::snprintf(reader.error, sizeof reader.error, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // A failed info allocation skips setjmp and shares the cleanup. Later decoder errors land here
    // a second time, with setjmp returning nonzero.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (!reader.error[0]) std::snprintf(reader.error, sizeof reader.error, "out of memory");
        return false;
    }
    // The same Reader is already registered for errors; here it becomes the data source too.
    png_set_read_fn(png, &reader, read_bytes);
    png_read_info(png, info);
    // An interlaced image needs several passes over all rows, each refining the same buffer;
    // others need one. This must come before png_read_update_info, which fixes the row size.
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    width = png_get_image_width(png, info);
    height = png_get_image_height(png, info);
    color_type = png_get_color_type(png, info);
    bit_depth = png_get_bit_depth(png, info);
    row_bytes = png_get_rowbytes(png, info);
    if (pixels) {
        for (int pass = 0; pass < passes; ++pass)
            for (png_uint_32 y = 0; y < height; ++y)
                png_read_row(png, pixels + static_cast<std::size_t>(y) * row_bytes, nullptr);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace

std::expected<IconImage, std::string> decode_rgba_png(std::span<const unsigned char> data) {
    png_uint_32 width = 0, height = 0;
    int color_type = 0, bit_depth = 0;
    std::size_t row_bytes = 0;
    Reader header{data.data(), data.size(), 0, {}};
    if (!decode(header, width, height, color_type, bit_depth, row_bytes, nullptr))
        return std::unexpected(std::string(header.error));
    // Guards the product below against wrapping to a buffer that is too small; the zero test
    // protects the division. A 64 by 64 RGBA image has 256 bytes per row and 16384 in all.
    if (height != 0 && row_bytes > std::numeric_limits<std::size_t>::max() / height)
        return std::unexpected(std::string("PNG is too large to decode"));
    std::vector<std::uint8_t> buffer(row_bytes * height);
    Reader body{data.data(), data.size(), 0, {}};
    if (!decode(body, width, height, color_type, bit_depth, row_bytes, buffer.data()))
        return std::unexpected(std::string(body.error));
    // No conversion was requested, so these are the file's own format values. An 8-bit RGB file
    // gives "expected 8-bit RGBA, got Rgb Eight".
    if (color_type != PNG_COLOR_TYPE_RGB_ALPHA || bit_depth != 8)
        return std::unexpected("expected 8-bit RGBA, got " + std::string(color_type_name(color_type)) +
                               " " + bit_depth_name(bit_depth));
    return IconImage{width, height, std::move(buffer)};
}

// A bad icon is not fatal: callers get an image of 0 by 0 with no pixels and must be ready for
// that.
IconImage window_icon_rgba() {
    auto image = decode_rgba_png(window_icon_png());
    if (!image) {
        spdlog::warn("could not decode the embedded window icon: {}", image.error());
        return {};
    }
    return std::move(*image);
}

}  // namespace quillbeam::gui
