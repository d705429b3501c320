#pragma once
// The drawing under construction and the writers of its elements. Every element is written
// on one line; every number by `svg_number` (two decimals). An element whose coordinates or
// sizes are not usable is left out and counted in `skipped`, which nothing else changes.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "report/src/svg/page.hpp"

namespace quillbeam::report {

// The paint of one element. Colours are "#rrggbb" texts; the stroke width is px.
struct ShapeStyle {
    std::optional<std::string_view> stroke;
    double stroke_width = 1.0;
    std::optional<std::string_view> fill;
    bool dashed = false;  // stroke-dasharray "6 4"
};

enum class TextAnchor : std::uint8_t { start = 0, middle = 1, end = 2 };

// What a text of the drawing shows, for the choice of the texts kept where not all fit.
enum class TextKind : std::uint8_t {
    caption = 0,  // any other text
    reaction,
    load,
    diagram,
    support,
    member_name,
    node_name,
};

// A second place for a text, tried when its first is taken.
struct TextPlace {
    PagePoint at;
    TextAnchor anchor = TextAnchor::start;
};

struct TextRole {
    TextKind kind = TextKind::caption;
    double magnitude = 0.0;  // of the value shown, in its SI unit; 0 for a name
    std::optional<TextPlace> alternate;
};

class DrawingTexts;

// What else takes each element as it is written, with the numbers its text holds (page px,
// two decimals): a report's pictures are painted from the drawing as it is made, instead of
// from its text read back. Elements left out are not passed on.
class ElementSink {
public:
    virtual ~ElementSink() = default;
    virtual void line(PagePoint from, PagePoint to, const ShapeStyle& style) = 0;
    // A polygon when `closed`, else a polyline.
    virtual void shape(bool closed, std::span<const PagePoint> points, const ShapeStyle& style) = 0;
    virtual void rect(PagePoint origin, PagePoint size, const ShapeStyle& style) = 0;
    // `text` as the drawing's text element holds it, before escaping.
    virtual void text(PagePoint at, double font_size, std::string_view colour, TextAnchor anchor,
                      std::string_view text) = 0;
    virtual void circle(PagePoint centre, double radius, const ShapeStyle& style) = 0;

    // The elements from `begin_layer` to `end_layer` are a layer that every drawing of one
    // report writing the same `key` repeats as it is (the structure under its results): a
    // sink may paint it once and reuse it.
    virtual void begin_layer(std::string_view key) { (void)key; }
    virtual void end_layer() {}

    // How much of the drawing's text the writer may hold before it hands that text to `spill`;
    // 0, the default, leaves the whole text in the writer.
    virtual std::size_t spill_bytes() const { return 0; }
    // Takes the text written so far and leaves `text` empty: a sink that keeps a large
    // drawing's text itself (deflated as it comes) takes it in pieces, and the drawing's
    // writer then returns only the text after the last piece.
    virtual void spill(std::string& text) { (void)text; }
};

struct SvgWriter {
    std::string out;
    std::uint64_t skipped = 0;  // elements left out for coordinates that are not finite
    ElementSink* sink = nullptr;  // not owned; may be null
    // Not owned; when set, texts are handed to it to be placed together and written later.
    DrawingTexts* texts = nullptr;
};

// Room for a drawing's text of about `expected` bytes, or for what the writer holds of it
// before its sink takes the text over (a spilled text of tens of megabytes would otherwise
// keep its whole size reserved while it holds a megabyte).
void reserve_text(SvgWriter& writer, std::size_t expected);

// A value as the drawing's text writes it, to two decimals (the nearest double of that text).
double drawn_value(double value);

ShapeStyle stroke_style(std::string_view colour, double width, bool dashed = false);
ShapeStyle fill_style(std::string_view colour);

// ` fill="…"`, then with a stroke ` stroke="…" stroke-width="…" stroke-linecap="round"
// stroke-linejoin="round"`, then ` stroke-dasharray="6 4"` when dashed.
std::string style_attributes(const ShapeStyle& style);

// The XML declaration, the root `svg` start tag of a page `width` × `height` px and the page
// rectangle in `background`.
void write_document_start(SvgWriter& writer, double width, double height,
                          std::string_view background);
void write_document_end(SvgWriter& writer);
// `<g id="…">` and `</g>`, each on its own line.
void open_group(SvgWriter& writer, std::string_view id);
void close_group(SvgWriter& writer);

void write_line(SvgWriter& writer, PagePoint from, PagePoint to, const ShapeStyle& style);
// `tag` is "polygon" or "polyline". Fewer than two points write nothing and count nothing.
void write_shape(SvgWriter& writer, std::string_view tag, std::span<const PagePoint> points,
                 const ShapeStyle& style);
void write_polygon(SvgWriter& writer, std::span<const PagePoint> points, const ShapeStyle& style);
void write_polyline(SvgWriter& writer, std::span<const PagePoint> points, const ShapeStyle& style);
// `size` is (width, height), neither negative.
void write_rect(SvgWriter& writer, PagePoint origin, PagePoint size, const ShapeStyle& style);
// With the writer's `texts` set, the text is kept there (a usable one) instead of written.
void write_text(SvgWriter& writer, PagePoint position, double font_size, std::string_view colour,
                TextAnchor anchor, std::string_view text, const TextRole& role = {});
void write_circle(SvgWriter& writer, PagePoint centre, double radius, const ShapeStyle& style);

}  // namespace quillbeam::report
