#include "report/src/docx/picture_surface.hpp"

#include "report/src/docx/page_buffer.hpp"
#include "report/src/docx/png_encode.hpp"

#include <cstring>
#include <memory>
#include <new>

namespace quillbeam::report {

namespace {

const cairo_user_data_key_t pixels_key{};

// A transparent ARGB32 surface of `width` × `height` pixels on `pixels`, which it shares and
// lets go with itself; null when the size is not one cairo takes or does not fit them.
PictureSurface surface_on(const std::shared_ptr<PageBuffer>& pixels, int width, int height) {
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    if (stride <= 0 || width <= 0 || height <= 0 ||
        static_cast<std::size_t>(stride) * static_cast<std::size_t>(height) > pixels->size())
        return nullptr;
    PictureSurface surface(
        cairo_image_surface_create_for_data(pixels->data(), CAIRO_FORMAT_ARGB32, width, height, stride));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    auto held = std::make_unique<std::shared_ptr<PageBuffer>>(pixels);
    const auto let_go = [](void* share) { delete static_cast<std::shared_ptr<PageBuffer>*>(share); };
    if (cairo_surface_set_user_data(surface.get(), &pixels_key, held.get(), let_go) != CAIRO_STATUS_SUCCESS)
        return nullptr;  // the surface goes before the pixels it was made on
    held.release();  // the surface's now
    return surface;
}

// The pixels for a surface of `width` × `height`, a page buffer of their own; null when the
// size is not one cairo takes or the memory cannot be mapped.
std::shared_ptr<PageBuffer> page_pixels(int width, int height) {
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    if (stride <= 0 || width <= 0 || height <= 0) return nullptr;
    try {
        return std::make_shared<PageBuffer>(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace

std::expected<PictureSurface, std::string> picture_surface(std::uint32_t width, std::uint32_t height,
                                                           bool cleared) {
    // A report's pictures mostly share one size (the title page's is a few rows shorter): the
    // pixels of this thread's last surface are taken again when no surface holds them any
    // more, instead of new ones whose pages the system must find and clear for every figure.
    thread_local std::shared_ptr<PageBuffer> kept_pixels;
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    constexpr std::size_t largest_kept = std::size_t{64} << 20;  // bytes: a 4096 × 4096 px picture
    if (kept_pixels && kept_pixels.use_count() == 1) {
        if (PictureSurface surface = surface_on(kept_pixels, w, h)) {
            if (cleared)
                std::memset(cairo_image_surface_get_data(surface.get()), 0,
                            static_cast<std::size_t>(cairo_image_surface_get_stride(surface.get())) * height);
            return surface;
        }
    }
    std::shared_ptr<PageBuffer> pixels = page_pixels(w, h);
    PictureSurface surface = pixels ? surface_on(pixels, w, h) : nullptr;
    if (!surface) return std::unexpected("empty drawing");  // a surface cairo refused is none
    if (std::size_t{width} * height * 4 <= largest_kept) kept_pixels = std::move(pixels);
    else kept_pixels.reset();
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
