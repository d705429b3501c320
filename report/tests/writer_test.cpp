/*
 * Compares the SVG markup of the style, shape, text and symbol writers with exact strings, so
 * attribute order, spacing and the two decimals of each number are all fixed. An SvgWriter gathers
 * the markup in `out` and counts in `skipped` the elements it had to leave out. Calls on one
 * writer append to the same text, which is why tests that search for a fragment or count elements
 * use a fresh writer for each case. The arrow and moment symbols emit the same line, polyline,
 * polygon and text elements as the basic writers.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

#include "report/src/svg/escape.hpp"
#include "report/src/svg/symbols.hpp"
#include "report/src/svg/writer.hpp"
#include "report/tests/svg_fixtures.hpp"

namespace quillbeam::report {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(StyleAttributes, FillThenStrokeThenDash) {
    // An absent stroke adds no attribute, as SVG draws none by default. An absent fill has to be
    // spelled out as "none", because SVG would otherwise fill the shape with black.
    EXPECT_EQ(style_attributes(fill_style("#fafaf8")), " fill=\"#fafaf8\"");
    EXPECT_EQ(style_attributes(stroke_style("#222c38", 2.5)),
              " fill=\"none\" stroke=\"#222c38\" stroke-width=\"2.50\" stroke-linecap=\"round\""
              " stroke-linejoin=\"round\"");
    // The braces give stroke colour, stroke width, fill and dash flag in that order, although the
    // fill is written first.
    EXPECT_EQ(style_attributes({"#000000", 1.0, "#ffffff", true}),
              " fill=\"#ffffff\" stroke=\"#000000\" stroke-width=\"1.00\" stroke-linecap=\"round\""
              " stroke-linejoin=\"round\" stroke-dasharray=\"6 4\"");
    // Without a stroke colour the width and the line caps and joins are dropped, but the dash
    // pattern is still written.
    EXPECT_EQ(style_attributes({std::nullopt, 1.0, std::nullopt, true}),
              " fill=\"none\" stroke-dasharray=\"6 4\"");
}

TEST(ElementWriters, ExactText) {
    SvgWriter w;
    write_line(w, {10, 20}, {30, 20}, stroke_style("#222c38", 2.5));
    // The double nearest 1.005 lies just below it, so it prints as 1.00, and -0.004 rounds to zero
    // without a minus sign.
    const std::array<PagePoint, 3> points{{{0, 0}, {1.005, -0.004}, {2.5, 3}}};
    write_polygon(w, points, fill_style("#7fb3e6"));
    write_polyline(w, std::span(points).first(2), stroke_style("#000000", 1.0));
    write_rect(w, {40, 728}, {1120, 82}, stroke_style("#222c38", 1.0));
    write_text(w, {50, 748}, 15, "#222c38", TextAnchor::start, "Title");
    // An empty string still yields a complete text element and does not count as skipped.
    write_text(w, {1150, 748}, 10, "#222c38", TextAnchor::end, "");
    write_circle(w, {1, 2}, 2.5, fill_style("#222c38"));
    EXPECT_EQ(w.out,
              "<line x1=\"10.00\" y1=\"20.00\" x2=\"30.00\" y2=\"20.00\" fill=\"none\" stroke=\"#222c38\""
              " stroke-width=\"2.50\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n"
              "<polygon points=\"0.00,0.00 1.00,0.00 2.50,3.00\" fill=\"#7fb3e6\"/>\n"
              "<polyline points=\"0.00,0.00 1.00,0.00\" fill=\"none\" stroke=\"#000000\""
              " stroke-width=\"1.00\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n"
              "<rect x=\"40.00\" y=\"728.00\" width=\"1120.00\" height=\"82.00\" fill=\"none\""
              " stroke=\"#222c38\" stroke-width=\"1.00\" stroke-linecap=\"round\""
              " stroke-linejoin=\"round\"/>\n"
              "<text x=\"50.00\" y=\"748.00\" font-size=\"15.00\" fill=\"#222c38\""
              " text-anchor=\"start\">Title</text>\n"
              "<text x=\"1150.00\" y=\"748.00\" font-size=\"10.00\" fill=\"#222c38\""
              " text-anchor=\"end\"></text>\n"
              "<circle cx=\"1.00\" cy=\"2.00\" r=\"2.50\" fill=\"#222c38\"/>\n");
    EXPECT_EQ(w.skipped, 0u);
}

// Each writer leaves out, and counts, an element it cannot place; fewer than two points are
// no shape at all and are not counted.
TEST(ElementWriters, UnusableElementsAreCountedNotWritten) {
    const ShapeStyle s = stroke_style("#000000", 1.0);
    // The lambdas capture nothing, so they convert to plain function pointers; the style therefore
    // has to come in as a parameter.
    struct Row { const char* what; void (*write)(SvgWriter&, const ShapeStyle&); std::uint64_t skipped; };
    const Row rows[] = {
        {"line to NaN", [](SvgWriter& w, const ShapeStyle& s) { write_line(w, {0, 0}, {nan, 1}, s); }, 1},
        {"polyline through inf",
         [](SvgWriter& w, const ShapeStyle& s) {
             // One unusable point drops the whole polyline, even though two good points remain
             // that could be joined.
             const std::array<PagePoint, 3> p{{{0, 0}, {inf, 0}, {1, 1}}};
             write_polyline(w, p, s);
         }, 1},
        {"one point",
         [](SvgWriter& w, const ShapeStyle& s) {
             // The lone point is NaN on purpose: the number of points decides before the
             // coordinates are looked at, so the count stays 0.
             const std::array<PagePoint, 1> p{{{nan, 0}}};
             write_polygon(w, p, s);
         }, 0},
        {"negative rect", [](SvgWriter& w, const ShapeStyle& s) { write_rect(w, {0, 0}, {-1, 1}, s); }, 1},
        {"rect of NaN height", [](SvgWriter& w, const ShapeStyle& s) { write_rect(w, {0, 0}, {1, nan}, s); }, 1},
        {"text of size 0",
         [](SvgWriter& w, const ShapeStyle&) { write_text(w, {0, 0}, 0, "#000000", TextAnchor::start, "a"); }, 1},
        {"text at inf",
         [](SvgWriter& w, const ShapeStyle&) { write_text(w, {0, inf}, 10, "#000000", TextAnchor::start, "a"); }, 1},
        {"circle of radius -1", [](SvgWriter& w, const ShapeStyle& s) { write_circle(w, {0, 0}, -1, s); }, 1},
        {"circle of radius 0", [](SvgWriter& w, const ShapeStyle& s) { write_circle(w, {0, 0}, 0, s); }, 0},
    };
    for (const Row& row : rows) {
        SvgWriter w;
        row.write(w, s);
        EXPECT_EQ(w.skipped, row.skipped) << row.what;
        // Besides the skipped rows only "one point" writes nothing. The circle of radius 0 must
        // therefore produce an element, as its row expects no skip and `out` must not be empty.
        EXPECT_EQ(w.out.empty(), row.skipped > 0 || std::string_view(row.what) == "one point") << row.what;
    }
}

TEST(TextEscaping, EntitiesKeptAndDroppedCharacters) {
    struct Row { std::string in; std::string out; };
    // Tab, line feed and carriage return are the only control characters below U+0020 that XML 1.0
    // allows, so form feed, \x01 and \x1f vanish. DEL and U+0080 to U+009F are dropped as well,
    // while U+00A0 right after them stays. In the ill-formed row \xc3 lacks its continuation byte,
    // so it goes alone and the "(" after it is kept; the cut-off \xe2\x82 goes without taking the
    // following space.
    const Row rows[] = {
        {"a < b & c", "a &lt; b &amp; c"},
        {"\"q\" 'a' >", "&quot;q&quot; &apos;a&apos; &gt;"},
        {"tab\there\nCR\r", "tab\there\nCR\r"},
        {"form\ffeed\x01\x1f", "formfeed"},
        {"del\x7f c1\xc2\x80\xc2\x9f ok\xc2\xa0", "del c1 ok\xc2\xa0"},
        // XML cannot hold U+FFFE, U+FFFF or surrogates; the neighbours U+FFFD and U+10000 stay.
        {"x\xef\xbf\xbey\xef\xbf\xbfz", "xyz"},
        {"\xef\xbf\xbd\xf0\x90\x80\x80", "\xef\xbf\xbd\xf0\x90\x80\x80"},
        {"s\xed\xa0\x80\xed\xbf\xbft", "st"},
        // Ill-formed UTF-8 is dropped, the rest of the text kept.
        {"bad\xff\xc3(\xe2\x82 end", "bad( end"},
        {"\xce\x94T = 30 K", "\xce\x94T = 30 K"},
    };
    for (const Row& row : rows) {
        std::string out;
        append_escaped_text(out, row.in);
        EXPECT_EQ(out, row.out) << row.in;
    }
}

TEST(Symbols, ArrowLineAndHead) {
    SvgWriter w;
    // The tip of the head lies on the end point (10, 0); its base is 7 units back, at x = 3, and
    // reaches 3.5 to either side.
    write_arrow(w, {0, 0}, {10, 0}, "#b91e46");
    EXPECT_EQ(w.out,
              "<line x1=\"0.00\" y1=\"0.00\" x2=\"10.00\" y2=\"0.00\" fill=\"none\" stroke=\"#b91e46\""
              " stroke-width=\"1.50\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n"
              "<polygon points=\"10.00,0.00 3.00,3.50 3.00,-3.50\" fill=\"#b91e46\"/>\n");
    SvgWriter point;
    // Coinciding ends give no direction along which a head could be turned.
    write_arrow(point, {5, 5}, {5, 5}, "#b91e46");  // no length: the line alone
    EXPECT_EQ(point.out.find("<polygon"), std::string::npos);
}

TEST(Symbols, MomentArcTurnsWithItsSign) {
    // Two writers keep the arcs apart, so a match in one cannot come from the other.
    SvgWriter ccw, cw;
    write_moment_symbol(ccw, {100, 100}, true, "#000000", "5.00 kN\u00b7m");
    write_moment_symbol(cw, {100, 100}, false, "#000000", "x");
    // Both arcs start at −45° (lower right of the centre on the page) and end 270° later,
    // turning counter-clockwise on the page for a positive moment.
    EXPECT_NE(ccw.out.find("<polyline points=\"111.31,111.31 "), std::string::npos);
    // The closing quote in the needle ties the match to the last point of the arc. With y pointing
    // down, 225° lies at (100 − 11.31, 100 + 11.31), which is a radius of 16.
    EXPECT_NE(ccw.out.find(" 88.69,111.31\""), std::string::npos);  // −45° + 270° = 225°
    EXPECT_NE(cw.out.find(" 111.31,88.69\""), std::string::npos);   // −45° − 270° = −315° = 45°
    // The label starts 20 to the right of the centre and 16 above it.
    EXPECT_NE(ccw.out.find("<text x=\"120.00\" y=\"84.00\" font-size=\"11.00\" fill=\"#000000\""
                           " text-anchor=\"start\">5.00 kN\u00b7m</text>"),
              std::string::npos);
    // The arc is a polyline, which this needle does not match.
    EXPECT_EQ(testing::count_of(ccw.out, "<polygon"), 1u);  // the head
}

}  // namespace
}  // namespace quillbeam::report
