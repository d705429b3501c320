/*
 * Checks how drawings become figures in the report: the page options chosen for a model, the PNG
 * and SVG files collected in a FigureContext, and the paragraphs added to the DocxBody. The two
 * objects go together through each call, the context holding the media and the caption count, the
 * body holding the drawing count that numbers the files. Without a pool a figure is rendered and
 * placed at once. With one, embed_figure queues it, and place_pending_figures must be called to
 * fill in media and text in the order of the calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "report/src/docx/figures.hpp"
#include "report/tests/png_pixels.hpp"
#include "report/tests/zip_entries.hpp"
#include "report/tests/svg_fixtures.hpp"

namespace quillbeam::report {
namespace {

using testing::count_of;

ReportContext context_of(const core::Model& model, const core::DisplayUnits& units,
                         bool include_figures = true) {
    // The title given here is the one that figure_svg_options has to put in place of the caller's.
    return {"Hall", model, units, true, include_figures};
}

core::Model nodes_at(std::initializer_list<std::pair<double, double>> points) {
    testing::ModelBuilder b;
    for (const auto& [x, y] : points) b.node(x, y);
    return b.model;
}

TEST(FigureOptions, PageFitsTheModelWithinItsLimits) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A page is 900 wide and 820 * h / w + 80 high, where w and h are the extents with a margin of
    // 0.3 of the longer side. For 10 by 3 that is 13 by 6, so 820 * 6 / 13 + 80 = 458.46, and a
    // title block adds 94. The result is held between 320 and 640. The 94 is added before the
    // lower limit applies: the flat model gives 300.77 + 94 = 394.77, not 320 + 94. In the last
    // row the extent of 2e308 overflows to infinity, and the page takes the upper limit.
    struct Row { core::Model model; bool title_block; double height; };
    const Row rows[] = {
        {nodes_at({{0, 0}, {100, 0}}), false, 320.0},  // wide and flat: about 301 px
        {nodes_at({{0, 0}, {100, 0}}), true, 820.0 * 35.0 / 130.0 + 80.0 + 94.0},
        {nodes_at({{0, 0}, {10, 3}}), false, 820.0 * 6.0 / 13.0 + 80.0},
        {nodes_at({{0, 0}, {10, 3}}), true, 820.0 * 6.0 / 13.0 + 80.0 + 94.0},
        {nodes_at({{0, 0}, {1, 10}}), false, 640.0},   // tall and narrow
        {nodes_at({{2, 3}}), false, 640.0},             // one node
        {nodes_at({}), false, 640.0},                   // no node
        {nodes_at({{nan, 0}}), false, 640.0},           // no finite node
        {nodes_at({{0, 0}, {100, 0}, {nan, 50}}), false, 320.0},  // the finite ones count
        {nodes_at({{-1e308, 0}, {1e308, 1}}), false, 640.0},       // an extent beyond range
    };
    const core::DisplayUnits units;
    for (const Row& row : rows) {
        SvgOptions base;
        base.title_block = row.title_block;
        base.subtitle = "Geometry";
        base.labels = false;
        base.diagram = DiagramKind::moment;
        // The width and title are set to values that must not survive, to show that they are
        // replaced and not just filled in.
        base.width = 1200.0;
        base.title = "ignored";
        const SvgOptions options = figure_svg_options(context_of(row.model, units), base);
        EXPECT_EQ(options.width, 900.0);
        EXPECT_NEAR(options.height, row.height, 1e-9) << row.model.nodes.size();
        EXPECT_EQ(options.title, "Hall");
        EXPECT_TRUE(options.print_theme);
        // The rest is the caller's.
        EXPECT_EQ(options.subtitle, "Geometry");
        EXPECT_FALSE(options.labels);
        EXPECT_EQ(options.diagram, DiagramKind::moment);
        EXPECT_EQ(options.title_block, row.title_block);
    }
}

class Figures : public ::testing::Test {
protected:
    testing::ModelBuilder builder = testing::portal();
    const core::DisplayUnits units;
    DocxBody body;
    // Starts with no media and a caption count of 0. No pool is set, so the fixture's own context
    // takes the serial path that the pooled one is measured against.
    FigureContext figures{{}, figure_render_options(), 0};
};

// Files and relationship ids are numbered by drawing, captions by caption, so after an uncaptioned
// title figure the two differ by one: figure2.png stands above the caption that says Figure 1.
TEST_F(Figures, TitleFigureTakesTheFirstFilesButNoCaptionNumber) {
    const ReportContext context = context_of(builder.model, units);
    SvgOptions bare;
    bare.title_block = false;
    bare.labels = false;
    ASSERT_TRUE(add_title_figure(context, body, figures, bare).has_value());
    SvgOptions geometry;
    geometry.subtitle = "Geometry";
    ASSERT_TRUE(add_report_figure(context, body, figures, nullptr, geometry,
                                  "Geometry with node and member labels.")
                    .has_value());
    const analysis::CaseResult result = testing::portal_result(builder.model);
    SvgOptions moment;
    moment.diagram = DiagramKind::moment;
    ASSERT_TRUE(add_report_figure(context, body, figures, &result, moment, "Bending moment M.")
                    .has_value());

    // Each drawing adds its PNG and then its SVG, so drawing k, counted from one, is at 2k - 2 and
    // 2k - 1; indexes 4 and 5 below are the third drawing.
    ASSERT_EQ(figures.media.size(), 6u);
    const char* names[] = {"figure1.png", "figure1.svg", "figure2.png",
                           "figure2.svg", "figure3.png", "figure3.svg"};
    const char* ids[] = {"rIdPng1", "rIdSvg1", "rIdPng2", "rIdSvg2", "rIdPng3", "rIdSvg3"};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(figures.media[i].name, names[i]);
        EXPECT_EQ(figures.media[i].relationship_id, ids[i]);
    }
    EXPECT_EQ(figures.caption_count, 2u);
    EXPECT_EQ(body.drawing_count, 3u);
    EXPECT_NE(body.body.find(">Figure 1. Geometry with node and member labels.<"), std::string::npos);
    EXPECT_NE(body.body.find(">Figure 2. Bending moment M.<"), std::string::npos);
    EXPECT_EQ(count_of(body.body, "w:val=\"Caption\""), 2u);
    EXPECT_NE(body.body.find("<a:blip r:embed=\"rIdPng2\">"), std::string::npos);

    // The SVG file is the drawing itself, on the report's page, with the result drawn.
    const std::string svg3 = testing::media_text(figures.media[5]);
    EXPECT_TRUE(svg3.starts_with("<?xml"));
    EXPECT_NE(svg3.find("width=\"900.00\""), std::string::npos);
    EXPECT_FALSE(testing::group(svg3, "diagram").empty());
    // The picture is twice the page: the portal (8 m × 4 m) with its title block is 640 px high.
    const auto pixels = testing::decode_png(figures.media[4].bytes);
    EXPECT_EQ(pixels.width, 1800u);
    EXPECT_EQ(pixels.height, 1280u);
    // The division is done in float on purpose of matching the value written. 640 / 900 in float
    // lies slightly above the exact quotient, and times 6120130 it gives 4352092.55, which rounds
    // to 4352093; in double it would be 4352092.44 and round to 4352092.
    EXPECT_NE(body.body.find("cy=\"" + std::to_string(figure_height_emu(640.0f / 900.0f)) + "\""),
              std::string::npos);
}

// Switched-off figures count as success and not as an error, and they use up no drawing or caption
// number.
TEST_F(Figures, NothingWithoutFigures) {
    const ReportContext context = context_of(builder.model, units, false);
    ASSERT_TRUE(add_title_figure(context, body, figures, SvgOptions{}).has_value());
    ASSERT_TRUE(add_report_figure(context, body, figures, nullptr, SvgOptions{}, "Geometry.")
                    .has_value());
    EXPECT_TRUE(figures.media.empty());
    EXPECT_EQ(figures.caption_count, 0u);
    EXPECT_EQ(body.drawing_count, 0u);
    EXPECT_TRUE(body.body.empty());
}

TEST_F(Figures, AFailedDrawingNamesItsNumberAndAddsNothing) {
    const std::string small =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"50\"/>";
    ASSERT_TRUE(embed_figure(figures, body, small, "First.").has_value());
    const std::string before = body.body;
    // The failed drawing would have been the second, so the error says 2, but neither count moves
    // and the body stays byte for byte as it was. The number is therefore free for the next
    // drawing.
    const auto failed = embed_figure(figures, body, "<svg", "Second.");
    ASSERT_FALSE(failed.has_value());
    const auto* render = std::get_if<report_error::Render>(&failed.error());
    ASSERT_NE(render, nullptr);
    EXPECT_TRUE(render->text.starts_with("drawing 2: ")) << render->text;
    // Something has to follow the prefix, so that the message tells the reason as well as the
    // number.
    EXPECT_GT(render->text.size(), std::string("drawing 2: ").size());
    EXPECT_EQ(figures.media.size(), 2u);
    EXPECT_EQ(figures.caption_count, 1u);
    EXPECT_EQ(body.drawing_count, 1u);
    EXPECT_EQ(body.body, before);
    // A picture of its own size: 100 × 50 px gives the aspect ratio 0.5.
    EXPECT_NE(before.find("cy=\"3060065\""), std::string::npos);
}

// Rendered on workers, the figures land where the serial path puts them, and the first failed
// drawing in order is the error, whichever worker finishes first.
TEST_F(Figures, PooledFiguresArePlacedInOrderAndTheFirstFailureWins) {
    const std::string small =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"50\"/>";
    const std::string tall =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"200\"/>";
    // The second drawing has no caption, which makes the drawing and caption counts differ, and
    // the paragraphs between the figures show whether each one lands at its own place. A failed
    // ASSERT in here leaves the lambda and not the calling test.
    const auto embed_all = [&](FigureContext& into, DocxBody& out,
                               const std::vector<std::string>& drawings) {
        for (std::size_t k = 0; k < drawings.size(); ++k) {
            push_paragraph(out, "before " + std::to_string(k));
            ASSERT_TRUE(embed_figure(into, out, drawings[k],
                                     k == 1 ? std::nullopt
                                            : std::optional<std::string_view>("Drawing."))
                            .has_value());
        }
        push_paragraph(out, "after");
    };
    const std::vector<std::string> drawings{small, tall, small};
    embed_all(figures, body, drawings);

    for (const std::size_t threads : {std::size_t{0}, std::size_t{1}, std::size_t{3}}) {
        SCOPED_TRACE(threads);
        DocxBody pooled_body;
        FigureContext pooled{{}, figure_render_options(), 0};
        // The pool is built from the context's own renderer, so the context has to exist first and
        // the pool is attached afterwards.
        pooled.pool = std::make_unique<FigurePool>(pooled.renderer, figure_scale, threads);
        embed_all(pooled, pooled_body, drawings);
        // Queued figures add no media until they are placed.
        EXPECT_TRUE(pooled.media.empty());
        ASSERT_TRUE(place_pending_figures(pooled, pooled_body).has_value());
        // Placing uses the pool up, so the context is back on the serial path afterwards.
        EXPECT_FALSE(pooled.pool);
        EXPECT_EQ(pooled_body.body, body.body);
        EXPECT_EQ(pooled_body.drawing_count, body.drawing_count);
        EXPECT_EQ(pooled.caption_count, figures.caption_count);
        ASSERT_EQ(pooled.media.size(), figures.media.size());
        for (std::size_t i = 0; i < pooled.media.size(); ++i) {
            EXPECT_EQ(pooled.media[i].name, figures.media[i].name);
            EXPECT_EQ(pooled.media[i].relationship_id, figures.media[i].relationship_id);
            // The SVG sources come deflated ahead, in place of their bytes; the pictures are
            // stored as they are.
            EXPECT_EQ(pooled.media[i].bytes.empty(), i % 2 == 1);
            EXPECT_EQ(pooled.media[i].stored.has_value(), i % 2 == 1);
            EXPECT_EQ(pooled.media[i], figures.media[i]);
        }
    }

    FigureContext failing{{}, figure_render_options(), 0};
    failing.pool = std::make_unique<FigurePool>(failing.renderer, figure_scale, 3);
    DocxBody failing_body;
    // Drawings 2 and 4 are broken, yet embedding them succeeds, because the error comes out when
    // they are placed. The list is a temporary that ends with this statement while drawings may
    // still be waiting, so the queue cannot rely on the caller's strings.
    embed_all(failing, failing_body, {small, "<svg", small, "no drawing"});
    const auto failed = place_pending_figures(failing, failing_body);
    ASSERT_FALSE(failed.has_value());
    const auto* render = std::get_if<report_error::Render>(&failed.error());
    ASSERT_NE(render, nullptr);
    EXPECT_TRUE(render->text.starts_with("drawing 2: ")) << render->text;
    // The first drawing is sound but is not kept either: a failure leaves no media at all.
    EXPECT_TRUE(failing.media.empty());
    EXPECT_FALSE(failing.pool);

    // A pool dropped with drawings still queued ends its threads and places nothing.
    FigureContext dropped{{}, figure_render_options(), 0};
    dropped.pool = std::make_unique<FigurePool>(dropped.renderer, figure_scale, 1);
    DocxBody dropped_body;
    embed_all(dropped, dropped_body, {small, small, small, small});
    dropped.pool.reset();
    // With the pool gone there is nothing pending, and placing succeeds without doing anything.
    EXPECT_TRUE(place_pending_figures(dropped, dropped_body).has_value());
    EXPECT_TRUE(dropped.media.empty());
}

}  // namespace
}  // namespace quillbeam::report
