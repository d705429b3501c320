#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "core/src/text/unicode.hpp"
#include "report/src/docx/painter.hpp"
#include "report/src/docx/render_fonts.hpp"
#include "report/src/svg/buckling_svg.hpp"
#include "report/src/svg/structure_svg.hpp"
#include "report/tests/png_pixels.hpp"
#include "report/tests/svg_fixtures.hpp"
#include "report/tests/zip_entries.hpp"

namespace quillbeam::report {
namespace {

const RenderSettings& renderer() {
    static const RenderSettings shared = figure_render_options();
    return shared;
}

struct Difference {
    double rmse = 0.0;       // over the colour and alpha bytes, 0 … 255
    double changed = 0.0;    // share of pixels that differ by more than 64 in a byte
};

Difference difference(const testing::Pixels& a, const testing::Pixels& b) {
    double sum = 0.0;
    std::size_t changed = 0;
    for (std::size_t p = 0; p < a.rgba.size(); p += 4) {
        int largest = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const int d = int{a.rgba[p + k]} - int{b.rgba[p + k]};
            sum += static_cast<double>(d * d);
            largest = std::max(largest, std::abs(d));
        }
        changed += largest > 64;
    }
    const double count = static_cast<double>(a.rgba.size());
    return {std::sqrt(sum / count), 4.0 * static_cast<double>(changed) / count};
}

// A drawing painted as it is written looks as the SVG renderer draws its text: every element
// kind (lines, polygons, polylines dashed and not, circles, rectangles, texts at every anchor),
// both palettes, at the report's scale.
TEST(Painter, PaintsTheDrawingAsTheRendererDrawsItsText) {
    testing::ModelBuilder b = testing::portal_with_loads();
    b.model.nodes.at(2).label = "Eave <left>  &  \"A\"\t";
    const analysis::CaseResult result = testing::portal_result(b.model);
    const analysis::BucklingResult buckling = testing::portal_buckling(b.model);
    struct Row { std::string name; bool print; DiagramKind diagram; bool buckling_mode; };
    const Row rows[] = {{"moment, colour", false, DiagramKind::moment, false},
                        {"shear, print", true, DiagramKind::shear, false},
                        {"deformed with loads", false, DiagramKind::none, false},
                        {"buckling mode", false, DiagramKind::none, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SvgOptions options;
        options.title = "Portal \u00d7 \"frame\"";
        options.subtitle = "Load case 1";
        options.width = 900.0;
        options.height = 640.0;
        options.print_theme = row.print;
        options.labels = true;
        options.diagram = row.diagram;
        options.deformed = row.diagram == DiagramKind::none;
        options.reactions = true;
        options.loads = 1;
        const auto draw = [&](ElementSink& sink) {
            return row.buckling_mode
                       ? write_buckling_svg(b.model, buckling, 0, core::DisplayUnits{}, options, &sink)
                       : write_structure_svg(b.model, &result, core::DisplayUnits{}, options, &sink);
        };
        const auto painted = paint_drawing(renderer(), 900.0, 640.0, 2.0f, draw);
        ASSERT_TRUE(painted.has_value()) << painted.error();
        const std::string plain = row.buckling_mode
                                      ? write_buckling_svg(b.model, buckling, 0, core::DisplayUnits{}, options)
                                      : write_structure_svg(b.model, &result, core::DisplayUnits{}, options);
        EXPECT_EQ(painted->svg, plain);  // the sink changes nothing in the text
        const auto rendered = rasterize_svg(renderer(), plain, 2.0f);
        ASSERT_TRUE(rendered.has_value()) << rendered.error();
        EXPECT_EQ(painted->picture.width, rendered->width);
        EXPECT_EQ(painted->picture.height, rendered->height);
        EXPECT_EQ(painted->picture.pixel_width, rendered->pixel_width);
        EXPECT_EQ(painted->picture.pixel_height, rendered->pixel_height);
        const testing::Pixels a = testing::decode_png(painted->picture.png);
        const testing::Pixels c = testing::decode_png(rendered->png);
        ASSERT_EQ(a.rgba.size(), c.rgba.size());
        const Difference d = difference(a, c);
        // Drawn alike, the pictures differ by rounding of the antialiasing alone (RMSE about
        // 0.2); a text out of place or in another face, a missing element or a colour astray
        // shows as whole pixels changed.
        EXPECT_LT(d.rmse, 1.0);
        EXPECT_LT(d.changed, 0.0002);
        if (const char* dump = std::getenv("QUILLBEAM_PAINTER_DUMP")) {
            std::ofstream(std::string(dump) + "/" + row.name + "-painted.png", std::ios::binary)
                .write(reinterpret_cast<const char*>(painted->picture.png.data()), static_cast<std::streamsize>(painted->picture.png.size()));
            std::ofstream(std::string(dump) + "/" + row.name + "-rendered.png", std::ios::binary)
                .write(reinterpret_cast<const char*>(rendered->png.data()), static_cast<std::streamsize>(rendered->png.size()));
            std::printf("%s: rmse %.3f, changed %.5f\n", row.name.c_str(), d.rmse, d.changed);
        }
    }
}

// A drawing whose text passes the painter's limit is deflated in pieces as it is written: the
// pieces and the rest make the text the writer writes alone, and the picture is the same.
TEST(Painter, DeflatesALargeDrawingsTextAsItIsWritten) {
    testing::ModelBuilder b = testing::portal_with_loads();
    const analysis::CaseResult result = testing::portal_result(b.model);
    SvgOptions options;
    options.width = 900.0;
    options.height = 640.0;
    options.labels = options.deformed = options.reactions = true;
    options.diagram = DiagramKind::moment;
    const auto draw = [&](ElementSink& sink) {
        return write_structure_svg(b.model, &result, core::DisplayUnits{}, options, &sink);
    };
    const std::string plain = write_structure_svg(b.model, &result, core::DisplayUnits{}, options);
    ASSERT_GT(plain.size(), 4096u);
    auto whole = paint_drawing(renderer(), 900.0, 640.0, 2.0f, draw);
    auto pieces = paint_drawing(renderer(), 900.0, 640.0, 2.0f, draw, 1024);
    ASSERT_TRUE(whole.has_value()) << whole.error();
    ASSERT_TRUE(pieces.has_value()) << pieces.error();
    EXPECT_EQ(whole->head, nullptr);
    EXPECT_EQ(whole->svg, plain);
    ASSERT_NE(pieces->head, nullptr);
    EXPECT_LT(pieces->svg.size(), 2048u);
    EXPECT_TRUE(plain.ends_with(pieces->svg));
    ASSERT_TRUE(pieces->head->add(pieces->svg).has_value());
    const auto stored = pieces->head->finish({});
    ASSERT_TRUE(stored.has_value()) << stored.error();
    EXPECT_EQ(stored->crc32, crc32_of(text_bytes(plain)));
    EXPECT_EQ(testing::inflated(*stored), plain);
    EXPECT_EQ(pieces->picture.png, whole->picture.png);
}

// The structure under a drawing's results is painted once for all drawings that share its
// page, palette and labels: the next drawing composites the kept layer. A picture is the same
// whether it painted the layer or took it (so the figure workers' order changes no byte), and
// it looks as the drawing painted in one pass.
TEST(Painter, PaintsTheSharedStructureOnce) {
    testing::ModelBuilder b = testing::portal_with_loads();
    const analysis::CaseResult result = testing::portal_result(b.model);
    const auto options_for = [](DiagramKind diagram, bool labels, bool print) {
        SvgOptions options;
        options.width = 900.0;
        options.height = 640.0;
        options.labels = labels;
        options.print_theme = print;
        options.diagram = diagram;
        options.deformed = diagram == DiagramKind::none;
        return options;
    };
    const auto paint = [&](const SvgOptions& options, SharedLayers* layers) {
        const auto draw = [&](ElementSink& sink) {
            return write_structure_svg(b.model, &result, core::DisplayUnits{}, options, &sink);
        };
        auto painted = paint_drawing(renderer(), 900.0, 640.0, 2.0f, draw, painted_text_bytes, layers);
        EXPECT_TRUE(painted.has_value()) << painted.error();
        return painted ? painted->picture.png : std::vector<std::uint8_t>{};
    };
    SharedLayers layers;
    const SvgOptions deformed = options_for(DiagramKind::none, true, false);
    const SvgOptions moment = options_for(DiagramKind::moment, true, false);
    const auto first = paint(deformed, &layers);
    EXPECT_EQ(layers.size(), 1u);
    const auto reused = paint(moment, &layers);
    EXPECT_EQ(layers.size(), 1u);  // the same structure
    SharedLayers fresh;
    EXPECT_EQ(paint(moment, &fresh), reused);
    EXPECT_EQ(paint(deformed, &layers), first);

    const Difference d = difference(testing::decode_png(reused), testing::decode_png(paint(moment, nullptr)));
    EXPECT_LT(d.rmse, 1.0);
    EXPECT_LT(d.changed, 0.0002);
    // Another palette or no labels is another layer, painted on the pixels the layer before
    // was painted on, cleared.
    for (const SvgOptions& other : {options_for(DiagramKind::shear, false, false), options_for(DiagramKind::shear, true, true)}) {
        SharedLayers alone;
        EXPECT_TRUE(paint(other, &layers) == paint(other, &alone));
    }
    EXPECT_EQ(layers.size(), 3u);
}

// The threads that paint one report's pictures share its layers and its glyph masks: a layer
// is painted by the first thread that asks for it while the others wait for it, a glyph is
// filled once for all of them, and each picture has the bytes it has painted alone.
TEST(Painter, ThreadsShareTheLayersAndGlyphsOfOneReport) {
    testing::ModelBuilder b = testing::portal_with_loads();
    b.model.nodes.at(2).label = "Eave 12.5 kN";
    const analysis::CaseResult result = testing::portal_result(b.model);
    SvgOptions options;
    options.width = 900.0;
    options.height = 640.0;
    options.labels = options.reactions = true;
    options.diagram = DiagramKind::moment;
    const auto draw = [&](ElementSink& sink) {
        return write_structure_svg(b.model, &result, core::DisplayUnits{}, options, &sink);
    };
    const auto png_of = [&](const RenderSettings& settings, SharedLayers& layers) {
        auto painted = paint_drawing(settings, 900.0, 640.0, 2.0f, draw, painted_text_bytes, &layers);
        return painted ? painted->picture.png : std::vector<std::uint8_t>{};
    };
    const RenderSettings alone = figure_render_options();
    SharedLayers alone_layers;
    const std::vector<std::uint8_t> expected = png_of(alone, alone_layers);
    ASSERT_FALSE(expected.empty());
    const std::size_t glyphs = alone.fonts()->masks().size();
    EXPECT_GT(glyphs, 0u);

    const RenderSettings report = figure_render_options();
    SharedLayers layers;
    constexpr std::size_t threads = 4;
    std::vector<RenderSettings> own;
    for (std::size_t k = 0; k < threads; ++k) own.push_back(report.for_another_thread());
    std::vector<std::vector<std::uint8_t>> pngs(threads);
    std::vector<std::thread> running;
    for (std::size_t k = 0; k < threads; ++k)
        running.emplace_back([&, k] { pngs[k] = png_of(own[k], layers); });
    for (std::thread& thread : running) thread.join();
    for (std::size_t k = 0; k < threads; ++k) EXPECT_TRUE(pngs[k] == expected) << "thread " << k;
    EXPECT_EQ(layers.size(), 1u);
    EXPECT_EQ(report.fonts()->masks().size(), glyphs);
    for (const RenderSettings& settings : own) EXPECT_EQ(settings.fonts()->glyph_masks.size(), 0u);
}

// A layer is claimed by the first to ask for it: the others wait for it and take it once it is
// kept, or claim it in turn when the first gives it up; claims count towards the layers kept.
TEST(SharedLayers, TheFirstToAskPaintsALayerAndTheOthersTakeIt) {
    SharedLayers layers;
    bool claimed = false;
    EXPECT_EQ(layers.find("a", claimed), nullptr);
    EXPECT_TRUE(claimed);
    const auto painted = std::make_shared<const SharedLayers::Layer>(SharedLayers::Layer{3, 2, {}, {}});
    std::shared_ptr<const SharedLayers::Layer> taken;
    bool other_claimed = true;
    std::thread other([&] { taken = layers.find("a", other_claimed); });
    layers.keep("a", painted);
    other.join();
    EXPECT_EQ(taken, painted);
    EXPECT_FALSE(other_claimed);

    EXPECT_EQ(layers.find("b", claimed), nullptr);
    ASSERT_TRUE(claimed);
    std::thread next([&] { taken = layers.find("b", other_claimed); });
    layers.give_up("b");
    next.join();
    EXPECT_EQ(taken, nullptr);
    EXPECT_TRUE(other_claimed);  // the other paints it now
    layers.give_up("b");
    EXPECT_EQ(layers.size(), 1u);

    // "a" kept, "b" … "d" claimed: no fifth layer is claimed, and nothing waits for it.
    for (const char* key : {"b", "c", "d"}) {
        EXPECT_EQ(layers.find(key, claimed), nullptr);
        EXPECT_TRUE(claimed) << key;
    }
    EXPECT_EQ(layers.find("e", claimed), nullptr);
    EXPECT_FALSE(claimed);
    layers.keep("e", painted);  // not claimed: not kept
    for (const char* key : {"b", "c", "d"}) layers.keep(key, painted);
    EXPECT_EQ(layers.size(), SharedLayers::max_layers);
    EXPECT_EQ(layers.find("e", claimed), nullptr);
    EXPECT_FALSE(claimed);
}

// Shapes of one colour are painted together: where two overlap, the overlap is filled
// whichever way each is wound, and a shape of another colour stays over what came before it
// and under what follows.
TEST(Painter, PaintsShapesOfOneColourTogetherAsTheyOverlap) {
    const auto draw = [](ElementSink& sink) {
        const PagePoint clockwise[] = {{10.0, 10.0}, {60.0, 10.0}, {60.0, 60.0}, {10.0, 60.0}};
        const PagePoint counter[] = {{40.0, 30.0}, {40.0, 90.0}, {90.0, 90.0}, {90.0, 30.0}};
        sink.shape(true, clockwise, fill_style("#ff0000"));
        sink.shape(true, counter, fill_style("#ff0000"));
        sink.rect({0.0, 65.0}, {100.0, 10.0}, fill_style("#0000ff"));
        sink.line({45.0, 0.0}, {45.0, 100.0}, stroke_style("#ff0000", 2.0));
        return std::string();
    };
    const auto painted = paint_drawing(renderer(), 100.0, 100.0, 1.0f, draw);
    ASSERT_TRUE(painted.has_value()) << painted.error();
    const testing::Pixels pixels = testing::decode_png(painted->picture.png);
    struct Row { std::uint32_t x, y; std::uint8_t r, b; const char* where; };
    const Row rows[] = {{50, 45, 255, 0, "where the two squares overlap"},
                        {20, 20, 255, 0, "the first square alone"},
                        {70, 70, 0, 255, "the band over the second square"},
                        {45, 70, 255, 0, "the line over the band"},
                        {95, 20, 0, 0, "the ground"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.where);
        const std::uint8_t* p = pixels.at(row.x, row.y);
        EXPECT_EQ(p[0], row.r);
        EXPECT_EQ(p[2], row.b);
        EXPECT_EQ(p[3], row.r == 0 && row.b == 0 ? 0 : 255);
    }
}

// A glyph the font lacks is drawn as a box after the glyphs before it, which look as they do in
// a text the font has whole.
TEST(Painter, DrawsAGlyphTheFontLacksAsABox) {
    const auto paint = [](std::string text) {
        const auto draw = [&](ElementSink& sink) {
            sink.text({10.0, 30.0}, 20.0, "#000000", TextAnchor::start, text);
            return std::string();
        };
        const auto painted = paint_drawing(renderer(), 100.0, 40.0, 2.0f, draw);
        EXPECT_TRUE(painted.has_value());
        return painted ? testing::decode_png(painted->picture.png) : testing::Pixels{};
    };
    const testing::Pixels known = paint("HH");
    const testing::Pixels lacking = paint("HH\U0010fffd");  // in no face of the set
    ASSERT_FALSE(known.rgba.empty());
    ASSERT_FALSE(lacking.rgba.empty());
    // Inked pixels (alpha) by column, over the picture's height.
    const auto ink = [](const testing::Pixels& p, std::uint32_t from, std::uint32_t to) {
        std::uint64_t sum = 0;
        for (std::uint32_t y = 0; y < p.height; ++y)
            for (std::uint32_t x = from; x < to; ++x) sum += p.at(x, y)[3];
        return sum;
    };
    std::uint32_t end = 0;  // the first column right of the two glyphs
    for (std::uint32_t x = 0; x < known.width; ++x)
        if (ink(known, x, x + 1) > 0) end = x + 1;
    ASSERT_GT(end, 20u);
    const std::uint64_t before = ink(known, 0, end);
    EXPECT_NEAR(static_cast<double>(ink(lacking, 0, end)), static_cast<double>(before), 0.02 * static_cast<double>(before));
    EXPECT_GT(ink(lacking, end + 2, lacking.width), before / 8);  // the box
}

// Names in Chinese, Japanese, Korean, Arabic and emoji are drawn from the fallback faces, not
// as the boxes the embedded face alone draws for them; what the embedded face has, and a
// character no face has, look as they do without the fallbacks.
TEST(Painter, DrawsWhatTheEmbeddedFaceLacksFromTheFallbackFaces) {
    for (const std::string_view file : fallback_font_files())
        ASSERT_EQ(::access(std::string(file).c_str(), R_OK), 0) << file << " (scripts/deps.sh installs it)";
    const RenderSettings embedded_alone = figure_render_options({});
    const auto paint = [](const RenderSettings& settings, std::string_view text) {
        const auto draw = [&](ElementSink& sink) {
            sink.text({10.0, 30.0}, 20.0, "#000000", TextAnchor::start, text);
            return std::string();
        };
        const auto painted = paint_drawing(settings, 160.0, 40.0, 2.0f, draw);
        EXPECT_TRUE(painted.has_value()) << text;
        return painted ? testing::decode_png(painted->picture.png) : testing::Pixels{};
    };
    struct Case {
        const char* text;
        bool from_fallback;
    };
    const Case cases[] = {
        {"\u6881 \u4e2d\u6587", true},        // 梁 中文
        {"\u3042\u30ab \ud55c", true},         // あカ 한
        {"\u0639\u0645\u0648\u062f", true},  // عمود
        {"\U0001f3d7 \U0001f525", true},       // 🏗 🔥
        {"Frame B-12", false},
        {"\U0010fffd", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const testing::Pixels with = paint(renderer(), c.text);
        const testing::Pixels without = paint(embedded_alone, c.text);
        ASSERT_FALSE(with.rgba.empty());
        std::uint64_t ink = 0;
        for (std::size_t i = 3; i < with.rgba.size(); i += 4) ink += with.rgba[i];
        EXPECT_GT(ink, 255u * 100u);
        if (c.from_fallback)
            EXPECT_GT(difference(with, without).changed, 0.01);
        else
            EXPECT_TRUE(with.rgba == without.rgba) << "the same picture with the embedded face alone";
    }

    // The faces number their glyphs each their own way: a report's glyphs shown first in one
    // face are not taken for another face's glyphs of the same number. (A text with a glyph no
    // face has is drawn apart from the kept glyphs, so it is left out here.)
    std::string every_case;
    for (const Case& c : cases)
        if (std::string_view(c.text) != "\U0010fffd") (every_case += c.text) += ' ';
    const testing::Pixels first = paint(figure_render_options(), every_case);
    const RenderSettings after_others = figure_render_options();
    for (char32_t c = 0x20; c < 0x800; ++c) {  // Latin, Greek, Cyrillic, Hebrew, Arabic, …
        std::string one;
        core::append_utf8(one, c);
        paint(after_others, one);
    }
    EXPECT_TRUE(paint(after_others, every_case).rgba == first.rgba) << "the same picture after other glyphs";
}

// A picture of the size of the one before it starts from a clear ground too: painted after a
// picture wholly red, it has the bytes it has painted after one of another size (a new
// surface), whether its first element covers every pixel, none, or all but half a row.
TEST(Painter, StartsFromAClearGroundWhateverWasPaintedBefore) {
    const auto paint = [](double height, const DrawingWriter& draw) {
        const auto painted = paint_drawing(renderer(), 100.0, height, 2.0f, draw);
        EXPECT_TRUE(painted.has_value());
        return painted ? painted->picture.png : std::vector<std::uint8_t>{};
    };
    const auto red = [](ElementSink& sink) {
        sink.rect({-5.0, -5.0}, {110.0, 60.0}, fill_style("#ff0000"));
        return std::string();
    };
    struct Row {
        const char* what;
        DrawingWriter draw;
    };
    const Row rows[] = {
        {"nothing", [](ElementSink&) { return std::string(); }},
        {"a line", [](ElementSink& sink) {
             sink.line({10.0, 10.0}, {90.0, 40.0}, stroke_style("#0000ff", 2.0));
             return std::string();
         }},
        {"a ground over every pixel, then a line", [](ElementSink& sink) {
             sink.rect({0.0, 0.0}, {100.0, 50.0}, fill_style("#ffffff"));
             sink.line({10.0, 10.0}, {90.0, 40.0}, stroke_style("#0000ff", 2.0));
             return std::string();
         }},
        {"a ground short of the last half row", [](ElementSink& sink) {
             sink.rect({0.0, 0.0}, {100.0, 49.75}, fill_style("#ffffff"));
             return std::string();
         }},
        {"a ground in a shared layer", [](ElementSink& sink) {
             sink.begin_layer("ground");
             sink.rect({0.0, 0.0}, {100.0, 50.0}, fill_style("#ffffff"));
             sink.end_layer();
             return std::string();
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        (void)paint(30.0, red);  // another size: the next picture is on a surface of its own
        const std::vector<std::uint8_t> fresh = paint(50.0, row.draw);
        (void)paint(50.0, red);
        const std::vector<std::uint8_t> after_red = paint(50.0, row.draw);
        ASSERT_FALSE(fresh.empty());
        EXPECT_EQ(after_red, fresh);
        const testing::Pixels pixels = testing::decode_png(after_red);
        const std::uint8_t* corner = pixels.at(5, 95);  // where no line passes
        EXPECT_FALSE(corner[0] == 255 && corner[1] == 0 && corner[3] == 255) << "red left over";
    }
}

TEST(Painter, RefusesThePagesTheRendererRefuses) {
    const auto nothing = [](ElementSink&) { return std::string(); };
    EXPECT_EQ(paint_drawing(renderer(), 9000.0, 640.0, 2.0f, nothing).error(),
              "a 18000\u00d71280 px picture is empty or larger than 16384 px");
    EXPECT_EQ(paint_drawing(renderer(), 900.0, 640.0, 0.0f, nothing).error(), "invalid scale 0");
    const auto painted = paint_drawing(renderer(), 100.004, 50.0, 2.0f, nothing);
    ASSERT_TRUE(painted.has_value());
    EXPECT_EQ(painted->picture.width, 100.0f);  // the page as the drawing's text writes it
    EXPECT_EQ(painted->picture.pixel_width, 200u);
    EXPECT_EQ(testing::decode_png(painted->picture.png).at(10, 10)[3], 0);  // transparent ground
}

}  // namespace
}  // namespace quillbeam::report
