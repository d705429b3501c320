#pragma once
// The cairo image surface a report picture is drawn on, and its PNG file.

#include <cairo.h>

#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <vector>

namespace quillbeam::report {

struct SurfaceFree {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoFree {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using PictureSurface = std::unique_ptr<cairo_surface_t, SurfaceFree>;
using PictureContext = std::unique_ptr<cairo_t, CairoFree>;

// A transparent ARGB32 surface of `width` × `height` pixels; "empty drawing" when it cannot
// be made. Unless `cleared`, a surface taken again keeps the pixels of the picture before,
// for a caller that lays every pixel itself or clears it.
std::expected<PictureSurface, std::string> picture_surface(std::uint32_t width, std::uint32_t height,
                                                           bool cleared = true);

// The PNG file of what is drawn on `surface`.
std::expected<std::vector<std::uint8_t>, std::string> surface_png(cairo_surface_t* surface);

}  // namespace quillbeam::report
