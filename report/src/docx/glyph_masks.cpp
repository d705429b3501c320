#include "report/src/docx/glyph_masks.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "report/src/docx/picture_surface.hpp"

namespace quillbeam::report {

namespace {

// The fills of one glyph, stacked: fill (i, j), at the offset i / steps px in x and j / steps
// px in y, is band j · phases + i of a surface as wide as the glyph's box.
GlyphMasks::Glyph fill_glyph(cairo_scaled_font_t* font, unsigned long index) {
    GlyphMasks::Glyph out;
    cairo_glyph_t glyph{index, 0.0, 0.0};
    cairo_text_extents_t ink;
    cairo_scaled_font_glyph_extents(font, &glyph, 1, &ink);
    cairo_matrix_t ctm;
    cairo_scaled_font_get_ctm(font, &ctm);  // a scale: the pictures are neither turned nor sheared
    if (!(ink.width > 0.0 && ink.height > 0.0) || !(ctm.xx > 0.0 && ctm.yy > 0.0)) return out;
    // The ink's box in device pixels, with a pixel of room for antialiasing on each side and
    // one more at the right and bottom for the largest offset.
    out.left = static_cast<int>(std::floor(ink.x_bearing * ctm.xx)) - 1;
    out.top = static_cast<int>(std::floor(ink.y_bearing * ctm.yy)) - 1;
    out.width = static_cast<int>(std::ceil((ink.x_bearing + ink.width) * ctm.xx)) + 2 - out.left;
    out.height = static_cast<int>(std::ceil((ink.y_bearing + ink.height) * ctm.yy)) + 2 - out.top;
    constexpr int bands = GlyphMasks::phases * GlyphMasks::phases;
    const PictureSurface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, out.width, out.height * bands));
    const PictureContext cr(cairo_create(surface.get()));
    cairo_matrix_t scale;
    cairo_matrix_init_scale(&scale, ctm.xx, ctm.yy);
    cairo_set_matrix(cr.get(), &scale);
    cairo_set_scaled_font(cr.get(), font);
    cairo_glyph_t placed[bands];
    for (int j = 0; j < GlyphMasks::phases; ++j) {
        for (int i = 0; i < GlyphMasks::phases; ++i) {
            const double x = -out.left + static_cast<double>(i) / GlyphMasks::steps;
            const double y = (j * GlyphMasks::phases + i) * out.height - out.top +
                             static_cast<double>(j) / GlyphMasks::steps;
            placed[j * GlyphMasks::phases + i] = {index, x / ctm.xx, y / ctm.yy};
        }
    }
    cairo_glyph_path(cr.get(), placed, bands);
    cairo_set_fill_rule(cr.get(), CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr.get());
    cairo_surface_flush(surface.get());
    const std::uint8_t* data = cairo_image_surface_get_data(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS || data == nullptr) return {};
    const int stride = cairo_image_surface_get_stride(surface.get());
    out.coverage.resize(static_cast<std::size_t>(out.width) * out.height * bands);
    for (int row = 0; row < out.height * bands; ++row)
        std::memcpy(out.coverage.data() + static_cast<std::size_t>(row) * out.width, data + static_cast<std::size_t>(row) * stride,
                    static_cast<std::size_t>(out.width));
    return out;
}

}  // namespace

const GlyphMasks::Glyph& GlyphMasks::glyph(cairo_scaled_font_t* font, std::uint64_t font_key,
                                           unsigned long index) {
    const Key key{font_key, index};
    {
        const std::lock_guard lock(mutex_);
        if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    }
    // Filled without the lock, so that other threads go on finding theirs; a thread that fills
    // the same glyph meanwhile makes the same bytes, and the first one kept stays.
    Glyph filled = fill_glyph(font, index);
    const std::lock_guard lock(mutex_);
    return glyphs_.emplace(key, std::move(filled)).first->second;
}

std::size_t GlyphMasks::size() const {
    const std::lock_guard lock(mutex_);
    return glyphs_.size();
}

void draw_glyphs(std::uint8_t* data, int stride, int width, int height, std::uint32_t rgb,
                 const std::vector<PlacedGlyph>& glyphs) {
    const OpaqueColour colour(rgb);
    for (const PlacedGlyph& placed : glyphs) {
        const GlyphMasks::Glyph& g = *placed.glyph;
        if (g.coverage.empty()) continue;
        const double fx = std::floor(placed.x), fy = std::floor(placed.y);
        // The fills on either side of the glyph's offset and the weights (of 256) between them.
        const double qx = (placed.x - fx) * GlyphMasks::steps, qy = (placed.y - fy) * GlyphMasks::steps;
        const int i0 = std::min(static_cast<int>(qx), GlyphMasks::steps - 1);
        const int j0 = std::min(static_cast<int>(qy), GlyphMasks::steps - 1);
        const auto tx = static_cast<std::uint32_t>(std::lround((qx - i0) * 256.0));
        const auto ty = static_cast<std::uint32_t>(std::lround((qy - j0) * 256.0));
        const std::uint32_t w00 = (256 - tx) * (256 - ty), w10 = tx * (256 - ty), w01 = (256 - tx) * ty, w11 = tx * ty;
        const std::size_t band = static_cast<std::size_t>(g.width) * g.height;
        const std::uint8_t* m00 = g.coverage.data() + band * static_cast<std::size_t>(j0 * GlyphMasks::phases + i0);
        const std::uint8_t* m10 = m00 + band;
        const std::uint8_t* m01 = m00 + band * GlyphMasks::phases;
        const std::uint8_t* m11 = m01 + band;

        const int x0 = static_cast<int>(fx) + g.left, y0 = static_cast<int>(fy) + g.top;
        const int from_x = std::max(0, -x0), to_x = std::min(g.width, width - x0);
        const int from_y = std::max(0, -y0), to_y = std::min(g.height, height - y0);
        for (int r = from_y; r < to_y; ++r) {
            std::uint8_t* row = data + static_cast<std::size_t>(y0 + r) * stride;
            const std::size_t at = static_cast<std::size_t>(r) * g.width;
            for (int c = from_x; c < to_x; ++c) {
                const std::size_t k = at + c;
                const std::uint32_t cover = (m00[k] * w00 + m10[k] * w10 + m01[k] * w01 + m11[k] * w11 + 32768) >> 16;
                if (cover != 0) colour.over(row + static_cast<std::size_t>(x0 + c) * 4, cover);
            }
        }
    }
}

}  // namespace quillbeam::report
