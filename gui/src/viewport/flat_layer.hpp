#pragma once
// A stretch of drawing handed to the renderer as the pixels it paints. Where thousands of
// translucent shapes pile up over a few pixels (the diagrams of the rows and columns of a large
// frame seen whole, each a few pixels from the next), the triangles the toolkit made for them
// are blended here, in their order and as the renderer blends them, into one premultiplied
// colour a pixel; the list then holds, in their place, one rectangle for each block of pixels
// of one colour. Blending that colour over the ground gives what blending the pile over it one
// shape at a time gives (the blend of layers is associative), to within the 8-bit rounding the
// renderer does after every layer.
//
// The pixels are sampled as the renderer samples them: at their centres, an edge through a
// centre drawing it for the triangle to its right or below it, positions snapped to 1/256 px,
// colours and texture coordinates interpolated linearly, the font atlas filtered linearly.

#include <imgui.h>

#include <array>
#include <cstdint>
#include <vector>

#include "gui/src/viewport/draw_capture.hpp"

namespace quillbeam::gui {

class FlatLayer {
public:
    // Notes where `list` stands before the drawing to flatten.
    void begin(const ImDrawList& list);
    // Replaces what `list` gained since `begin` with its pixels' rectangles when it gained at
    // least `least_vertices` vertices and the rectangles take fewer; says whether it did. A
    // drawing under more than one clip rectangle, or textured from anything but the font atlas
    // the list draws with, stays as it was drawn, and so do one within a quarter of the
    // vertices of the last that the rectangles would not have made cheaper, every drawing for
    // a framebuffer of more pixels than points and one over more than 2²¹ pixels.
    bool finish(ImDrawList& list, int least_vertices);

private:
    struct Range {
        std::array<float, 4> low, high;  // of each premultiplied channel
    };
    struct Block {
        int x0, y0, x1, y1;  // px of the box, the ends excluded
        Range range;         // painted in its middle
    };
    struct Span {
        int x0, x1;
        Range range;
        int block;  // into blocks_
    };
    void blend_triangles(const ImDrawList& list);
    void make_blocks();
    void put_back(ImDrawList& list) const;

    DrawMark mark_;
    int refused_ = 0;  // the vertices of the last drawing the rectangles would not have made cheaper
    unsigned mark_vertex_offset_ = 0;
    unsigned mark_current_index_ = 0;
    std::vector<float> pixels_;  // premultiplied r, g, b, a per pixel of the box, rows top down
    int x0_ = 0, y0_ = 0, width_ = 0, height_ = 0;
    std::vector<std::uint16_t> open_;  // per tile of the box, its pixels not yet opaque
    std::vector<Block> blocks_;
    std::vector<Span> above_, row_;
};

}  // namespace quillbeam::gui
