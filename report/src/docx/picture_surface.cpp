#include "report/src/docx/picture_surface.hpp"

#include "report/src/docx/page_buffer.hpp"
#include "report/src/docx/png_encode.hpp"

#include <cstring>
#include <memory>
#include <new>

namespace quillbeam::report {

namespace {

const cairo_user_data_key_t pixels_key{};

// A transparent ARGB32 surface whose pixels are a page buffer of their own, let go with the
// surface; null when the size is not one cairo takes or the memory cannot be mapped.
PictureSurface page_surface(int width, int height) {
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    if (stride <= 0 || width <= 0 || height <= 0) return nullptr;
    std::unique_ptr<PageBuffer> pixels;
    try {
        pixels = std::make_unique<PageBuffer>(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    PictureSurface surface(
        cairo_image_surface_create_for_data(pixels->data(), CAIRO_FORMAT_ARGB32, width, height, stride));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    const auto free_pixels = [](void* buffer) { delete static_cast<PageBuffer*>(buffer); };
    if (cairo_surface_set_user_data(surface.get(), &pixels_key, pixels.get(), free_pixels) != CAIRO_STATUS_SUCCESS)
        return nullptr;  // the surface goes before the pixels it was made on
    pixels.release();  // the surface's now
    return surface;
}

}  // namespace

std::expected<PictureSurface, std::string> picture_surface(std::uint32_t width, std::uint32_t height,
                                                           bool cleared) {
    // A report's pictures mostly share one size: the last surface of this thread is cleared
    // and taken again when no one else holds it, instead of a new one whose pages the system
    // must find and clear for every figure.
    thread_local PictureSurface kept;
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    constexpr std::size_t largest_kept = std::size_t{64} << 20;  // bytes: a 4096 × 4096 px picture
    if (kept && cairo_surface_get_reference_count(kept.get()) == 1 &&
        cairo_image_surface_get_width(kept.get()) == w && cairo_image_surface_get_height(kept.get()) == h) {
        if (!cleared) return PictureSurface(cairo_surface_reference(kept.get()));
        cairo_surface_flush(kept.get());
        std::memset(cairo_image_surface_get_data(kept.get()), 0,
                    static_cast<std::size_t>(cairo_image_surface_get_stride(kept.get())) * height);
        cairo_surface_mark_dirty(kept.get());
        return PictureSurface(cairo_surface_reference(kept.get()));
    }
    PictureSurface surface = page_surface(w, h);
    if (!surface) return std::unexpected("empty drawing");  // a surface cairo refused is none
    if (std::size_t{width} * height * 4 <= largest_kept) kept.reset(cairo_surface_reference(surface.get()));
    else kept.reset();
    return surface;
}

std::expected<std::vector<std::uint8_t>, std::string> surface_png(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    return encode_png_argb32(cairo_image_surface_get_data(surface),
                             static_cast<std::size_t>(cairo_image_surface_get_stride(surface)),
                             static_cast<std::uint32_t>(cairo_image_surface_get_width(surface)),
                             static_cast<std::uint32_t>(cairo_image_surface_get_height(surface)));
}

}  // namespace quillbeam::report
