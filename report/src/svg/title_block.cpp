/*
 * Draws the framed title block above the bottom margin and reports the box it covers. Both take
 * the frame's top and width from the same two helpers, so the reported box matches the drawn
 * rectangle.
 */
#include "report/src/svg/title_block.hpp"

#include <algorithm>

#include <fmt/format.h>

namespace quillbeam::report {

namespace {

constexpr double frame_height = 82.0;  // px, above the bottom margin

double frame_top(const PageTransform& transform) {
    return transform.height - page_margin - frame_height;
}

// At least 1 px, so that a page narrower than its two margins still gives a positive width and the
// rectangle is not left out by the writer.
double frame_width(const PageTransform& transform) {
    return std::max(transform.width - 2.0 * page_margin, 1.0);
}

}  // namespace

core::LabelBox title_block_box(const PageTransform& transform) {
    const double top = frame_top(transform);
    return {page_margin, top, page_margin + frame_width(transform), top + frame_height};
}

void write_title_block(SvgWriter& writer, const PageTransform& transform,
                       const SvgPalette& palette, const TitleBlockTexts& texts) {
    const double top = frame_top(transform);
    const double width = frame_width(transform);
    const double left = page_margin + 10.0;
    const double right = page_margin + width - 10.0;
    open_group(writer, "title-block");
    write_rect(writer, {page_margin, top}, {width, frame_height}, stroke_style(palette.text, 1.0));
    // `dy` is the distance of the baseline below the frame's top. The lowest baseline, 70, leaves
    // 12 px of the 82 for descenders. While the writer collects texts, these lines are queued
    // there and only the frame is written now.
    const auto line = [&](double x, double dy, double size, TextAnchor anchor,
                          const std::string& text) {
        write_text(writer, {x, top + dy}, size, palette.text, anchor, text);
    };
    line(left, 20.0, 15.0, TextAnchor::start, texts.title);
    line(left, 38.0, 12.0, TextAnchor::start, texts.subtitle);
    line(left, 54.0, 10.0, TextAnchor::start, texts.units_line);
    line(left, 70.0, 10.0, TextAnchor::start, texts.notes_line);
    line(right, 20.0, 10.0, TextAnchor::end, texts.revision_line);
    line(right, 38.0, 10.0, TextAnchor::end, texts.analysis_line);
    close_group(writer);
}

std::string revision_line(std::uint64_t revision) {
    return fmt::format("Model revision {}", revision);
}

}  // namespace quillbeam::report
