#pragma once
// The texts of a drawing, placed together before they are written: each is written whole
// inside the page or left out, covering no other text and no obstacle (a load band), and
// 3 px clear of the others. Where not all fit, the choice of `choose_label_places` decides,
// the kinds ranked reactions, loads, diagram values, support texts, member names, node names.

#include <string>
#include <string_view>
#include <vector>

#include "core/src/layout/label_choice.hpp"
#include "report/src/svg/page.hpp"
#include "report/src/svg/writer.hpp"

namespace quillbeam::report {

inline constexpr double text_gap = 3.0;  // px between two texts

struct DrawingText {
    PagePoint at;
    double font_size = 11.0;  // px
    std::string_view colour;  // a palette colour, which outlives the drawing
    TextAnchor anchor = TextAnchor::start;
    std::string text;
    TextRole role;
};

class DrawingTexts {
public:
    void add(DrawingText text) { texts_.push_back(std::move(text)); }
    void add_obstacle(const core::LabelBox& box) { obstacles_.push_back(box); }
    // Writes the texts kept on a page `width` × `height` px in the order they were added, and
    // forgets them and the obstacles. The writer's own `texts` must not be this.
    void write(SvgWriter& writer, double width, double height);

private:
    std::vector<DrawingText> texts_;
    std::vector<core::LabelBox> obstacles_;
    std::vector<core::LabelCandidate> candidates_;
};

// The group `labels` with the texts kept of `texts`, which the writer then no longer holds.
void write_text_group(SvgWriter& writer, DrawingTexts& texts, const PageTransform& transform);

// Registers an obstacle with the writer's texts; nothing without them.
void add_text_obstacle(SvgWriter& writer, const core::LabelBox& box);

// The texts of one layer written on its own, placed among themselves at `write`, the end of
// the layer's group; inside a drawing that places all its texts together, nothing.
class LayerTexts {
public:
    LayerTexts(SvgWriter& writer, const PageTransform& transform);
    ~LayerTexts();
    LayerTexts(const LayerTexts&) = delete;
    LayerTexts& operator=(const LayerTexts&) = delete;
    void write();

private:
    SvgWriter& writer_;
    double width_, height_;
    bool own_ = false;
    DrawingTexts texts_;
};

}  // namespace quillbeam::report
