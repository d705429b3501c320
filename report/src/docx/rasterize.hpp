#pragma once
// SVG text to a PNG picture, for the report's figures.

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "report/src/docx/render_settings.hpp"

namespace quillbeam::report {

inline constexpr float max_picture_pixels = 16384.0f;  // per side

struct RasterizedPicture {
    std::vector<std::uint8_t> png;
    float width = 0.0f;  // the drawing's own page size, px (its SVG width and height)
    float height = 0.0f;
    std::uint32_t pixel_width = 0;  // of the PNG
    std::uint32_t pixel_height = 0;
};

// The pixel size of a picture of a `width` × `height` px page at `scale`: the page's sides
// times the scale, rounded up, in 32-bit floats. Fails with "invalid scale …" or "a W×H px
// picture is empty or larger than 16384 px" (W and H in their shortest form).
std::expected<std::pair<std::uint32_t, std::uint32_t>, std::string> picture_pixels(float width, float height,
                                                                                  float scale);

// The drawing rendered at `scale` PNG pixels per drawing pixel, on a transparent ground, in
// the fonts of `settings`. Fails with "invalid scale …", the SVG parser's message, "a W×H px
// picture is empty or larger than 16384 px", "empty drawing", or the renderer's or the PNG
// encoder's message.
std::expected<RasterizedPicture, std::string> rasterize_svg(const RenderSettings& settings,
                                                            std::string_view svg, float scale);

}  // namespace quillbeam::report
