#include "report/src/docx/picture_surface.hpp"

#include "report/src/docx/png_encode.hpp"

namespace quillbeam::report {

std::expected<PictureSurface, std::string> picture_surface(std::uint32_t width, std::uint32_t height) {
    PictureSurface surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height)));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return std::unexpected("empty drawing");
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
