#pragma once
// The title block at the bottom of a drawing: a frame 82 px high across the usable width
// with four lines on the left and two on the right.

#include <cstdint>
#include <string>

#include "core/src/layout/label_boxes.hpp"
#include "report/src/svg/palette.hpp"
#include "report/src/svg/writer.hpp"

namespace quillbeam::report {

struct TitleBlockTexts {
    std::string title;
    std::string subtitle;
    std::string units_line;
    std::string notes_line;     // what the drawing shows, or a message
    std::string revision_line;  // right-aligned, top
    std::string analysis_line;  // right-aligned, under the revision
};

// The group `title-block`; an empty text still gives its (empty) text element.
void write_title_block(SvgWriter& writer, const PageTransform& transform,
                       const SvgPalette& palette, const TitleBlockTexts& texts);

// The frame of the title block, page px: no text of the drawing above it may cover it.
core::LabelBox title_block_box(const PageTransform& transform);

// "Model revision {}".
std::string revision_line(std::uint64_t revision);

}  // namespace quillbeam::report
