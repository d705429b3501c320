/*
 * Builds an SVG text by appending one element after another to the writer's string, and reports
 * each written element to the sink, if there is one. An element writer first calls open_element,
 * which rejects unusable geometry and may hand the text so far to the sink; then it appends the
 * attributes, closes the element and passes the sink the same geometry rounded to two decimals.
 * Texts take another path while the writer has a DrawingTexts. Nothing here checks nesting, so the
 * caller writes the document start first, pairs the groups and writes the document end last.
 */
#include "report/src/svg/writer.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/src/units/number_text.hpp"
#include "report/src/svg/drawing_texts.hpp"
#include "report/src/svg/escape.hpp"

namespace quillbeam::report {

namespace {

// The value goes in as it is, without escaping, so it has to be valid between double quotes
// already.
void attribute(std::string& out, std::string_view name, std::string_view value) {
    out += ' ';
    out += name;
    out += "=\"";
    out += value;
    out += '"';
}

void number_attribute(std::string& out, std::string_view name, double value) {
    out += ' ';
    out += name;
    out += "=\"";
    core::append_svg_number(out, value);
    out += '"';
}

void append_style(std::string& out, const ShapeStyle& style) {
    // "none" must be written out: SVG fills a shape without a fill attribute in black, which would
    // turn an open polyline into a black area.
    attribute(out, "fill", style.fill.value_or("none"));
    if (style.stroke) {
        attribute(out, "stroke", *style.stroke);
        number_attribute(out, "stroke-width", style.stroke_width);
        attribute(out, "stroke-linecap", "round");
        attribute(out, "stroke-linejoin", "round");
    }
    if (style.dashed) attribute(out, "stroke-dasharray", "6 4");
}

bool finite(PagePoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// The text after which the attributes of a `tag` element follow, or nothing (and the element
// counted as left out) when it is not `usable`.
std::string* open_element(SvgWriter& writer, bool usable, std::string_view tag) {
    // An unusable element returns before anything is appended, so no half-written tag stays in the
    // text.
    if (!usable) {
        ++writer.skipped;
        return nullptr;
    }
    if (writer.sink != nullptr) {
        // The text is handed over before the new "<", so a piece ends between elements, not inside
        // one. The text held can therefore pass the limit by whatever is appended before the next
        // element opens.
        const std::size_t spill_at = writer.sink->spill_bytes();
        if (spill_at > 0 && writer.out.size() >= spill_at) writer.sink->spill(writer.out);
    }
    writer.out += '<';
    writer.out += tag;
    return &writer.out;
}

void close_element(std::string& out, const ShapeStyle& style) {
    append_style(out, style);
    out += "/>\n";
}

// Zero is allowed, so a rectangle without height or a circle without radius is still written; NaN
// and infinity fail the first test.
bool usable_size(double size) { return std::isfinite(size) && size >= 0.0; }

PagePoint drawn(PagePoint p) { return {drawn_value(p.x), drawn_value(p.y)}; }

ShapeStyle drawn(const ShapeStyle& style) {
    ShapeStyle out = style;
    out.stroke_width = drawn_value(style.stroke_width);
    return out;
}

constexpr std::string_view anchor_name(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::middle: return "middle";
        case TextAnchor::end: return "end";
        case TextAnchor::start: break;
    }
    return "start";
}

}  // namespace

double drawn_value(double value) {
    const double hundredths = std::nearbyint(value * 100.0);
    return hundredths == 0.0 ? 0.0 : hundredths / 100.0;
}

// The style holds views of the colour, not copies, so the colour text must outlive the style.
ShapeStyle stroke_style(std::string_view colour, double width, bool dashed) {
    return {colour, width, std::nullopt, dashed};
}

// The width of 1.0 has no effect here, since the stroke attributes are written only when a stroke
// colour is set.
ShapeStyle fill_style(std::string_view colour) { return {std::nullopt, 1.0, colour, false}; }

std::string style_attributes(const ShapeStyle& style) {
    std::string out;
    append_style(out, style);
    return out;
}

void reserve_text(SvgWriter& writer, std::size_t expected) {
    // Past the limit the element being written is finished before the text is handed over.
    constexpr std::size_t element_room = std::size_t{64} << 10;
    // Without a sink, or with a limit of 0, the whole expected size is reserved. With a limit of 1
    // MiB and 30 MiB expected, the reservation is 1 MiB + 64 KiB.
    const std::size_t spill_at = writer.sink != nullptr ? writer.sink->spill_bytes() : 0;
    writer.out.reserve(spill_at > 0 ? std::min(expected, spill_at + element_room) : expected);
}

void write_document_start(SvgWriter& writer, double width, double height,
                          std::string_view background) {
    std::string& out = writer.out;
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg";
    attribute(out, "xmlns", "http://www.w3.org/2000/svg");
    number_attribute(out, "width", width);
    number_attribute(out, "height", height);
    out += " viewBox=\"0 0 ";
    core::append_svg_number(out, width);
    out += ' ';
    core::append_svg_number(out, height);
    out += '"';
    attribute(out, "font-family", "sans-serif");
    out += ">\n";
    // The background is the first element, so all later ones paint over it. It goes through
    // write_rect, so the sink receives it too, and a page size that is not finite or is negative
    // counts as skipped.
    write_rect(writer, {0.0, 0.0}, {width, height}, fill_style(background));
}

void write_document_end(SvgWriter& writer) { writer.out += "</svg>\n"; }

void open_group(SvgWriter& writer, std::string_view id) {
    writer.out += "<g";
    attribute(writer.out, "id", id);
    writer.out += ">\n";
}

void close_group(SvgWriter& writer) { writer.out += "</g>\n"; }

void write_line(SvgWriter& writer, PagePoint from, PagePoint to, const ShapeStyle& style) {
    std::string* out = open_element(writer, finite(from) && finite(to), "line");
    if (!out) return;
    number_attribute(*out, "x1", from.x);
    number_attribute(*out, "y1", from.y);
    number_attribute(*out, "x2", to.x);
    number_attribute(*out, "y2", to.y);
    close_element(*out, style);
    // The sink is told only after the element is complete in the text, and with rounded numbers,
    // so that both hold the same geometry.
    if (writer.sink) writer.sink->line(drawn(from), drawn(to), drawn(style));
}

void write_shape(SvgWriter& writer, std::string_view tag, std::span<const PagePoint> points,
                 const ShapeStyle& style) {
    // This test stands before open_element because that call would count the shape as skipped.
    if (points.size() < 2) return;
    // One point that is not finite drops the whole shape; it is not drawn with the point missing.
    std::string* out = open_element(writer, std::ranges::all_of(points, finite), tag);
    if (!out) return;
    *out += " points=\"";
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) *out += ' ';
        core::append_svg_number(*out, points[i].x);
        *out += ',';
        core::append_svg_number(*out, points[i].y);
    }
    *out += '"';
    close_element(*out, style);
    if (writer.sink) {
        // The buffer keeps its capacity from shape to shape on a thread. The span given to the
        // sink is therefore good only during the call: the next shape overwrites it, so a sink
        // that needs the points later has to copy them.
        thread_local std::vector<PagePoint> rounded;
        rounded.clear();
        for (const PagePoint& p : points) rounded.push_back(drawn(p));
        // Any tag other than "polygon" reaches the sink as an open line.
        writer.sink->shape(tag == "polygon", rounded, drawn(style));
    }
}

void write_polygon(SvgWriter& writer, std::span<const PagePoint> points, const ShapeStyle& style) {
    write_shape(writer, "polygon", points, style);
}

void write_polyline(SvgWriter& writer, std::span<const PagePoint> points, const ShapeStyle& style) {
    write_shape(writer, "polyline", points, style);
}

void write_rect(SvgWriter& writer, PagePoint origin, PagePoint size, const ShapeStyle& style) {
    std::string* out = open_element(
        writer, finite(origin) && usable_size(size.x) && usable_size(size.y), "rect");
    if (!out) return;
    number_attribute(*out, "x", origin.x);
    number_attribute(*out, "y", origin.y);
    number_attribute(*out, "width", size.x);
    number_attribute(*out, "height", size.y);
    close_element(*out, style);
    if (writer.sink) writer.sink->rect(drawn(origin), drawn(size), drawn(style));
}

void write_text(SvgWriter& writer, PagePoint position, double font_size, std::string_view colour,
                TextAnchor anchor, std::string_view text, const TextRole& role) {
    // Unlike the sizes of a rectangle, a font size of zero is unusable.
    const bool usable = finite(position) && std::isfinite(font_size) && font_size > 0.0;
    // An unusable text is not queued even when `texts` is set: it falls through to open_element,
    // which counts it. `role` matters only on the queued path and leaves no trace in the element.
    // Collected texts can be written through this function only once `texts` is null; otherwise
    // they would be queued again.
    if (writer.texts != nullptr && usable) {
        writer.texts->add({position, font_size, colour, anchor, std::string(text), role});
        return;
    }
    std::string* out = open_element(writer, usable, "text");
    if (!out) return;
    number_attribute(*out, "x", position.x);
    number_attribute(*out, "y", position.y);
    number_attribute(*out, "font-size", font_size);
    attribute(*out, "fill", colour);
    attribute(*out, "text-anchor", anchor_name(anchor));
    *out += '>';
    // Only the SVG text is escaped; the sink below gets the raw characters.
    append_escaped_text(*out, text);
    *out += "</text>\n";
    if (writer.sink) writer.sink->text(drawn(position), drawn_value(font_size), colour, anchor, text);
}

void write_circle(SvgWriter& writer, PagePoint centre, double radius, const ShapeStyle& style) {
    std::string* out = open_element(writer, finite(centre) && usable_size(radius), "circle");
    if (!out) return;
    number_attribute(*out, "cx", centre.x);
    number_attribute(*out, "cy", centre.y);
    number_attribute(*out, "r", radius);
    close_element(*out, style);
    if (writer.sink) writer.sink->circle(drawn(centre), drawn_value(radius), drawn(style));
}

}  // namespace quillbeam::report
