#pragma once
// The dimension lines below and left of the structure: chains of the distinct node
// coordinates along each axis with ticks, slashes and the length of each step. Sizes are
// screen pixels.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/foundation/theme/canvas_palette.hpp"
#include "gui/src/viewport/pen.hpp"
#include "gui/src/viewport/view.hpp"

namespace quillbeam::gui {

enum class DimensionChain : std::uint8_t {
    every_value,  // one step between each pair of neighbouring values
    overall,      // one step from the first value to the last
};

// The chains for `count` sorted distinct values, nearest the structure first: none below 2
// values; 2 values one chain; 3 to 12 every value, then the overall length; 13 or more only
// the overall length.
std::span<const DimensionChain> dimension_chains(std::size_t count);

// `values` sorted ascending with every value within 1e-6 m of the last kept one dropped.
void distinct_sorted(std::vector<double>& values);

// The length in the length unit with 3 decimals and its symbol, with trailing zeros and then a
// bare point dropped from the number: 4.5 m, 4 m, 0.125 m.
std::string dimension_length_text(double length, core::LengthUnit unit);

// The length texts of the last frames, so that unchanged dimensions are not formatted again.
class LengthTexts {
public:
    const std::string& text(double length, core::LengthUnit unit);

private:
    struct Entry {
        double length;
        core::LengthUnit unit;
        std::string text;
    };
    std::vector<Entry> entries_;
};

struct DimensionBuffers {
    std::vector<double> values;
    LengthTexts texts;
};

// The x chains 92 px below the lowest node (and 22 px further per chain), the y chains 60 px
// left of the leftmost node, 1 px in the model-label colour; a step's length is shown, 11 px,
// where the two ticks are at least its text width + 10 px apart. Nothing without a node of
// finite coordinates.
void draw_dimension_lines(const Painter& painter, const core::Model& model, const CanvasView& view,
                          const CanvasRect& rect, const CanvasPalette& palette, core::LengthUnit unit,
                          DimensionBuffers& buffers);

}  // namespace quillbeam::gui
