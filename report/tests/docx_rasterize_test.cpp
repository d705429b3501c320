#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <thread>

#include <fmt/format.h>

#include "report/src/docx/rasterize.hpp"
#include "report/tests/png_pixels.hpp"

namespace quillbeam::report {
namespace {

using testing::decode_png;
using testing::png_chunks;

std::string page(double width, double height, std::string_view content = "") {
    return fmt::format(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\" font-family=\"sans-serif\">{2}</svg>",
        width, height, content);
}

// One renderer for the whole suite, as one report shares one.
const RenderSettings& settings() {
    static const RenderSettings shared = figure_render_options();
    return shared;
}

TEST(ReportFonts, SansSerifResolvesToTheEmbeddedFace) {
    ASSERT_EQ(settings().font_error(), "");
    const auto families = settings().families();
    EXPECT_NE(std::find(families.begin(), families.end(), "Ubuntu Light"), families.end());
    const std::string& family = settings().default_family();
    EXPECT_EQ(family, families.front());
    EXPECT_EQ(settings().resolved_family("sans-serif"), family);
    EXPECT_EQ(settings().resolved_family("Ubuntu Light"), family);
    // No other font installed on the machine takes part: a family the set does not hold ends
    // on the embedded face, not on a fallback face.
    EXPECT_EQ(settings().resolved_family("Liberation Sans"), family);
    EXPECT_EQ(settings().resolved_family("serif"), family);
    EXPECT_EQ(settings().resolved_family("monospace"), family);
    // The fallback faces are in the set.
    EXPECT_EQ(settings().resolved_family("DejaVu Sans"), "DejaVu Sans");
    EXPECT_EQ(settings().resolved_family("WenQuanYi Micro Hei"), "WenQuanYi Micro Hei");
    EXPECT_EQ(settings().resolved_family("Symbola"), "Symbola");
}

// A renderer for another thread uses the same font set: the same face, the same pixels of a
// text, on its own thread, also after the settings it came from are dropped; a set that could
// not be made gives its error to every copy.
TEST(ReportFonts, AnotherThreadsCopyRendersTheSameText) {
    const std::string svg = page(300, 100, "<text x=\"10\" y=\"60\" font-size=\"40\">Frame 1</text>");
    const auto here = rasterize_svg(settings(), svg, 1.0f);
    ASSERT_TRUE(here.has_value()) << here.error();
    std::optional<RenderSettings> copy;
    {
        const RenderSettings original = figure_render_options();
        copy = original.for_another_thread();
    }
    EXPECT_EQ(copy->font_error(), "");
    EXPECT_EQ(copy->resolved_family("sans-serif"), settings().default_family());
    std::expected<RasterizedPicture, std::string> there = std::unexpected("not run");
    std::thread([&] { there = rasterize_svg(*copy, svg, 1.0f); }).join();
    ASSERT_TRUE(there.has_value()) << there.error();
    EXPECT_EQ(there->png, here->png);

    const char* old = std::getenv("TMPDIR");
    const std::string saved = old ? old : "";
    setenv("TMPDIR", "/nonexistent-quillbeam-folder", 1);
    const RenderSettings failed = figure_render_options();
    if (old) setenv("TMPDIR", saved.c_str(), 1); else unsetenv("TMPDIR");
    EXPECT_FALSE(failed.font_error().empty());
    EXPECT_EQ(failed.for_another_thread().font_error(), failed.font_error());
}

TEST(Rasterize, PicturesAreTwiceThePageWithStraightAlpha) {
    const auto picture = rasterize_svg(
        settings(), page(900, 640, "<rect x=\"0\" y=\"0\" width=\"450\" height=\"640\" "
                                   "fill=\"#ff0000\" fill-opacity=\"0.5\"/>"),
        2.0f);
    ASSERT_TRUE(picture.has_value()) << picture.error();
    EXPECT_EQ(picture->width, 900.0f);
    EXPECT_EQ(picture->height, 640.0f);
    EXPECT_EQ(picture->pixel_width, 1800u);
    EXPECT_EQ(picture->pixel_height, 1280u);
    // The picture only: no physical size, time or text chunk.
    for (const std::string& chunk : png_chunks(picture->png))
        EXPECT_TRUE(chunk == "IHDR" || chunk == "IDAT" || chunk == "IEND") << chunk;
    const auto pixels = decode_png(picture->png);
    ASSERT_EQ(pixels.width, 1800u);
    ASSERT_EQ(pixels.height, 1280u);
    // Half-transparent red stays red; the premultiplied form would read dark red.
    const std::uint8_t* red = pixels.at(100, 100);
    EXPECT_EQ(red[0], 255);
    EXPECT_EQ(red[1], 0);
    EXPECT_EQ(red[2], 0);
    EXPECT_NEAR(red[3], 128, 1);
    EXPECT_EQ(pixels.at(1700, 100)[3], 0);  // the ground is transparent
}

TEST(Rasterize, TextsRenderInTheEmbeddedFont) {
    const auto picture = rasterize_svg(
        settings(), page(300, 100, "<text x=\"10\" y=\"60\" font-size=\"40\">Frame 1</text>"), 1.0f);
    ASSERT_TRUE(picture.has_value()) << picture.error();
    const auto pixels = decode_png(picture->png);
    std::size_t opaque = 0;
    for (std::size_t i = 3; i < pixels.rgba.size(); i += 4) opaque += pixels.rgba[i] > 128;
    EXPECT_GT(opaque, 500u);
}

TEST(Rasterize, RefusedScalesSizesAndTexts) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Row { std::string svg; float scale; std::string error; };
    const Row rows[] = {
        {page(900, 640), 0.0f, "invalid scale 0"},
        {page(900, 640), -1.5f, "invalid scale -1.5"},
        {page(900, 640), nan, "invalid scale NaN"},
        {page(900, 640), inf, "invalid scale inf"},
        {page(9000, 640), 2.0f, "a 18000\u00d71280 px picture is empty or larger than 16384 px"},
        {page(8192.5, 100), 2.0f, "a 16385\u00d7200 px picture is empty or larger than 16384 px"},
        {page(0, 0), 2.0f, "a 0\u00d70 px picture is empty or larger than 16384 px"},
    };
    for (const Row& row : rows) {
        const auto picture = rasterize_svg(settings(), row.svg, row.scale);
        ASSERT_FALSE(picture.has_value()) << row.error;
        EXPECT_EQ(picture.error(), row.error);
    }
    // The largest picture allowed is 16384 px a side.
    EXPECT_TRUE(rasterize_svg(settings(), page(8192, 10), 2.0f).has_value());
}

TEST(Rasterize, AParseErrorIsTheParsersOwnMessage) {
    for (const std::string svg : {"<svg", "not xml at all", ""}) {
        const auto picture = rasterize_svg(settings(), svg, 2.0f);
        ASSERT_FALSE(picture.has_value()) << svg;
        EXPECT_FALSE(picture.error().empty());
    }
}

TEST(Rasterize, TheSameDrawingGivesTheSameBytes) {
    const std::string svg = page(200, 100, "<text x=\"5\" y=\"50\" font-size=\"20\">M = 12.50</text>"
                                           "<line x1=\"0\" y1=\"0\" x2=\"200\" y2=\"100\" "
                                           "stroke=\"#1f3864\" stroke-width=\"2\"/>");
    const auto first = rasterize_svg(settings(), svg, 2.0f);
    const auto second = rasterize_svg(figure_render_options(), svg, 2.0f);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->png, second->png);
}

}  // namespace
}  // namespace quillbeam::report
