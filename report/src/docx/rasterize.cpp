/*
 * Draws SVG text onto a cairo surface with librsvg and returns the PNG bytes together with the
 * page size and the pixel size. The scale and the font set are checked before the text is parsed;
 * the page size read from the drawing then goes through picture_pixels, so that no surface is made
 * for a size out of bounds. Rendering and encoding come last, and the first step that fails ends
 * the call with its message.
 */
#include "report/src/docx/rasterize.hpp"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <limits>
#include <tuple>

#include "core/src/units/number_text.hpp"
#include "report/src/docx/picture_surface.hpp"
#include "report/src/docx/render_fonts.hpp"

namespace quillbeam::report {

namespace {

// A librsvg handle is a GObject, so it is released by dropping the reference its constructor
// returned.
struct HandleFree {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};

// The message of a GError, which is then freed.
std::string take_message(GError* error, std::string_view fallback) {
    // The text belongs to the error, so it is copied before the error is freed.
    std::string message = error != nullptr && error->message != nullptr
                              ? std::string(error->message)
                              : std::string(fallback);
    if (error != nullptr) g_error_free(error);
    return message;
}

// A 32-bit float in its shortest decimal form ("1800", "0", "NaN", "inf").
std::string float_text(float value) { return core::shortest_text(static_cast<double>(value)); }

}  // namespace

std::expected<std::pair<std::uint32_t, std::uint32_t>, std::string> picture_pixels(float width, float height,
                                                                                  float scale) {
    if (!std::isfinite(scale) || !(scale > 0.0f)) return std::unexpected("invalid scale " + float_text(scale));
    // Rounding up keeps a last partial pixel: 100.5 px at scale 1.5 is 150.75, which gives 151
    // pixels.
    const float w = std::ceil(scale * width);
    const float h = std::ceil(scale * height);
    // Written so that NaN fails the test too.
    if (!(w >= 1.0f && w <= max_picture_pixels && h >= 1.0f && h <= max_picture_pixels))
        return std::unexpected("a " + float_text(w) + "\u00d7" + float_text(h) +
                               " px picture is empty or larger than 16384 px");
    // Both are whole numbers from 1 to 16384 here, so the casts lose nothing.
    return std::pair{static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h)};
}

std::expected<RasterizedPicture, std::string> rasterize_svg(const RenderSettings& settings,
                                                            std::string_view svg, float scale) {
    if (!std::isfinite(scale) || !(scale > 0.0f)) return std::unexpected("invalid scale " + float_text(scale));
    // This must come before settings.fonts() is dereferenced below: settings that were moved away
    // hold no set, and their font_error() is not empty.
    if (!settings.font_error().empty()) return std::unexpected(settings.font_error());

    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, HandleFree> handle(rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle) return std::unexpected(take_message(error, "the drawing cannot be read"));
    if (error != nullptr) g_error_free(error);

    RasterizedPicture picture;
    gdouble width = 0.0, height = 0.0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height)) {
        picture.width = static_cast<float>(width);
        picture.height = static_cast<float>(height);
    } else {
        // No absolute width and height: the drawing has no size of its own.
        picture.width = picture.height = std::numeric_limits<float>::quiet_NaN();
    }
    // Sides set to NaN above fail here, so a drawing without a size of its own never reaches the
    // surface or the viewport.
    const auto pixels = picture_pixels(picture.width, picture.height, scale);
    if (!pixels) return std::unexpected(pixels.error());
    std::tie(picture.pixel_width, picture.pixel_height) = *pixels;

    auto made = picture_surface(picture.pixel_width, picture.pixel_height);
    if (!made) return std::unexpected(made.error());
    const PictureSurface surface = std::move(*made);
    {
        // The block ends the context and the use of the font map before the surface's pixels are
        // encoded.
        const PictureContext cr(cairo_create(surface.get()));
        cairo_scale(cr.get(), scale, scale);
        // The viewport is in drawing pixels because the context is already scaled: a 100 × 50 page
        // at scale 2 covers 200 × 100 surface pixels.
        const RsvgRectangle viewport{0.0, 0.0, width, height};
        const detail::DefaultFontMap fonts(*settings.fonts());
        if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error))
            return std::unexpected(take_message(error, "the drawing cannot be rendered"));
        // cairo keeps a drawing error in the context's status, so it is read even after librsvg
        // reports success.
        if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
            return std::unexpected(cairo_status_to_string(cairo_status(cr.get())));
    }
    auto png = surface_png(surface.get());
    if (!png) return std::unexpected(png.error());
    picture.png = std::move(*png);
    return picture;
}

}  // namespace quillbeam::report
