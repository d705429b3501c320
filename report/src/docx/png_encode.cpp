#include "report/src/docx/png_encode.hpp"

#include <png.h>

#include <csetjmp>
#include <cstdio>

namespace quillbeam::report {

namespace {

// What the callbacks share with the encoder. Plain data only: libpng leaves its calls by
// longjmp on an error, past no destructor.
struct PngSink {
    std::vector<std::uint8_t>* bytes;
    char message[256];
    bool out_of_memory;
};

void on_error(png_structp png, png_const_charp message) {
    auto* sink = static_cast<PngSink*>(png_get_error_ptr(png));
    std::snprintf(sink->message, sizeof sink->message, "%s", message ? message : "PNG error");
    png_longjmp(png, 1);
}

void on_warning(png_structp, png_const_charp) {}

void on_write(png_structp png, png_bytep data, png_size_t length) {
    auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
    try {
        sink->bytes->insert(sink->bytes->end(), data, data + length);
    } catch (...) {
        sink->out_of_memory = true;
    }
    // Outside the handler: png_error leaves by longjmp.
    if (sink->out_of_memory) png_error(png, "out of memory");
}

void on_flush(png_structp) {}

// Encodes into `sink`; false on an error, whose text is then in the sink.
bool encode(PngSink& sink, const std::uint8_t* rgba, std::uint32_t width, std::uint32_t height) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, on_error, on_warning);
    if (png == nullptr) {
        std::snprintf(sink.message, sizeof sink.message, "cannot start the PNG encoder");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        if (sink.message[0] == '\0')
            std::snprintf(sink.message, sizeof sink.message, "cannot start the PNG encoder");
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_set_write_fn(png, &sink, on_write, on_flush);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Drawings are flat colours and thin lines: unfiltered rows deflate as small as the
    // adaptive filters make them, at a third of the time.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    const std::size_t stride = std::size_t{width} * 4;
    for (std::uint32_t y = 0; y < height; ++y)
        png_write_row(png, const_cast<png_bytep>(rgba + stride * y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::expected<std::vector<std::uint8_t>, std::string> encode_png_rgba(
    std::span<const std::uint8_t> rgba, std::uint32_t width, std::uint32_t height) {
    if (rgba.size() != std::size_t{width} * height * 4)
        return std::unexpected("the pixel buffer does not match the picture size");
    std::vector<std::uint8_t> bytes;
    PngSink sink{&bytes, {}, false};
    if (!encode(sink, rgba.data(), width, height)) return std::unexpected(std::string(sink.message));
    return bytes;
}

}  // namespace quillbeam::report
