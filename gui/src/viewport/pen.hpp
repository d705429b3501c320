#pragma once
// The canvas's one painter layer. Every stroke, fill and text of the canvas and its overlays
// goes through a `Painter`, which adds it to the frame's draw list and, when a record is
// attached, also appends it to that list of shapes: the draw lists give no text back, so
// tests read the record. `CanvasPen` adds a colour and a label-background colour to it for
// the shared painters (`draw_arrow`, `draw_anchored_text`).
//
// Sizes are screen pixels and never follow the zoom; points are screen points, y down.

#include <imgui.h>

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "gui/src/foundation/atlas_marks.hpp"
#include "gui/src/foundation/fonts.hpp"
#include "gui/src/foundation/theme/color.hpp"
#include "gui/src/viewport/text_placement.hpp"
#include "gui/src/widgets/shapes.hpp"

namespace quillbeam::gui {

struct Painter {
    ImDrawList* draw_list = nullptr;
    std::vector<Shape>* record = nullptr;  // when set, every shape painted, in order
    // When set, the anchored texts (anchored_text, draw_anchored_text) are offered there
    // instead of painted; text() always paints.
    TextPlacement* texts = nullptr;

    void line(ImVec2 a, ImVec2 b, float width, Color color) const;
    void polyline(std::span<const ImVec2> points, bool closed, float width, Color color) const;
    void fill_convex(std::span<const ImVec2> points, Color color) const;
    // The same fill without anti-aliased edges, in either orientation: cheaper, and fills that
    // share an edge meet without a seam. Recorded as a FilledShape.
    void fill_flat(std::span<const ImVec2> points, Color color) const;
    void circle(ImVec2 centre, float radius, float width, Color color) const;  // outline
    void disc(ImVec2 centre, float radius, Color color) const;                 // filled
    // The atlas's quad that `disc` paints a disc of `radius` with; null when it fills a
    // polygon instead (another radius, or a list that does not draw from the atlas).
    const AtlasMarkQuad* baked_disc(float radius) const;
    void rect(ImVec2 min, ImVec2 max, float rounding, Color fill, float width = 0.0f,
              Color stroke = {}) const;
    // The text with its top-left corner at `origin`, turned by `angle` about it (rad,
    // clockwise on screen) or, upright, wrapped at `wrap` px (0: not wrapped); `extent` is its
    // laid-out size (text_extent).
    void text(ImVec2 origin, ImVec2 extent, float size, FontFace face, Color color,
              std::string_view text, float angle = 0.0f, float wrap = 0.0f) const;
    void shape(const Shape& shape) const;
    void shapes(std::span<const Shape> shapes) const;
    // Shapes built about the origin, painted moved by `offset`.
    void shapes_at(std::span<const Shape> shapes, ImVec2 offset) const;

    friend bool operator==(const Painter&, const Painter&) = default;
};

// Lines of one width and colour painted one after another, where each is the one before moved
// across itself by no more than the width, always the same way (the columns, or the storeys,
// of a large frame seen whole): painted as their union, one line as wide as they span. Its
// edges are those of the outer lines; within, where neighbours more than a pixel less than
// the width apart leave a faint gap between their opaque middles, it is opaque.
class LineStack {
public:
    explicit LineStack(const Painter& painter) : painter_(painter) {}
    LineStack(const LineStack&) = delete;
    LineStack& operator=(const LineStack&) = delete;
    ~LineStack() { flush(); }

    // Paints what is held first unless the line continues it.
    void add(ImVec2 from, ImVec2 to, float width, Color color);
    void flush();

private:
    Painter painter_;
    ImVec2 from_, to_, last_from_, last_to_;
    float width_ = 0.0f;
    Color color_;
    std::size_t count_ = 0;
};

// Flat fills (as Painter::fill_flat) written one after another straight into room reserved
// in the draw list ahead, for runs of thousands of small fills a frame (a diagram's quads and
// triangles). While the writer holds room nothing else may be painted into the list: finish()
// (also called on destruction) gives back what was not used.
class FlatFills {
public:
    // Room for about `expected_vertices` vertices is reserved at the first fill that needs it.
    FlatFills(const Painter& painter, int expected_vertices) : painter_(painter), expected_(expected_vertices) {}
    FlatFills(const FlatFills&) = delete;
    FlatFills& operator=(const FlatFills&) = delete;
    ~FlatFills() { finish(); }

    void fill(std::span<const ImVec2> points, Color color) {
        const int count = static_cast<int>(points.size());
        if (count >= 3 && color.a != 0) {
            const int indices = (count - 2) * 3;
            if (vertex_room_ < count || index_room_ < indices) reserve(count, indices);
            ImDrawList& list = *painter_.draw_list;
            const ImU32 packed = packed_of(color);
            const ImDrawIdx base = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
            const ImVec2 uv = list._Data->TexUvWhitePixel;
            for (const ImVec2& p : points) list.PrimWriteVtx(p, uv, packed);
            for (int i = 1; i + 1 < count; ++i) {
                list.PrimWriteIdx(base);
                list.PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
                list.PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 1));
            }
            vertex_room_ -= count;
            index_room_ -= indices;
        }
        if (painter_.record) record(points, color);
    }
    void finish();

private:
    // The draw list's colour of the last two colours filled (a diagram's two signs).
    ImU32 packed_of(Color color) {
        const std::uint32_t key = std::bit_cast<std::uint32_t>(color);
        for (int k = 0; k < 2; ++k)
            if (have_[k] && std::bit_cast<std::uint32_t>(colors_[k]) == key) return packed_[k];
        const int k = next_;
        next_ ^= 1;
        colors_[k] = color;
        packed_[k] = painted(color);
        have_[k] = true;
        return packed_[k];
    }
    void reserve(int vertices, int indices);
    void record(std::span<const ImVec2> points, Color color) const;

    const Painter& painter_;
    int expected_ = 0;
    int vertex_room_ = 0, index_room_ = 0;
    Color colors_[2] = {};
    ImU32 packed_[2] = {};
    bool have_[2] = {};  // whether packed_ holds the conversion of colors_
    int next_ = 0;       // the slot the next new colour takes
};

// The laid-out size of `text` in the baked font of that face and size, px, wrapped at `wrap`
// px when that is above 0.
ImVec2 text_extent(std::string_view text, float size, FontFace face = FontFace::proportional,
                   float wrap = 0.0f);

// `text` with a line break put in at a space wherever a line would run past `width` px in the
// baked font of that face and size; a word longer than the width is broken where it reaches
// it. Writes into `out`, reusing its buffer.
void wrap_text_into(std::string& out, std::string_view text, float size, float width,
                    FontFace face = FontFace::proportional);

// How far the toolkit's anti-aliased stroke of an open polyline through the points, `width`
// px wide, reaches beyond them, px: half the width and the fringe, (w + 1)/2, lengthened at
// each sharp turn where the joins are mitred (ten times at the most).
float stroke_reach(std::span<const ImVec2> points, float width);

struct CanvasPen {
    Painter painter;
    Color color;             // strokes, fills and text
    Color label_background;  // the chip behind texts

    friend bool operator==(const CanvasPen&, const CanvasPen&) = default;
};

// Anchor codes: the low byte places the text horizontally relative to x (0: starts at x;
// 1: centred on x; other: ends at x); the high byte vertically relative to y (0: top at y;
// 2: bottom at y; other non-zero: centred on y).
using Anchor = std::uint16_t;
inline constexpr Anchor anchor_left_top = 0x0000;
inline constexpr Anchor anchor_centre_top = 0x0001;
inline constexpr Anchor anchor_right_top = 0x0002;
inline constexpr Anchor anchor_left_centre = 0x0100;
inline constexpr Anchor anchor_centre = 0x0101;
inline constexpr Anchor anchor_right_centre = 0x0102;
inline constexpr Anchor anchor_left_bottom = 0x0200;
inline constexpr Anchor anchor_centre_bottom = 0x0201;
inline constexpr Anchor anchor_right_bottom = 0x0202;

// The way labels placed by this anchor beside their figures line up: beside (left or right of)
// the figures, down a column; above or below them, along a row.
inline RunAxis run_axis(Anchor anchor) {
    return (anchor & 0xffu) != 1 && ((anchor >> 8) & 0xffu) == 1 ? RunAxis::column : RunAxis::row;
}

// The top-left corner of a text of `extent` placed at (x, y) by the anchor code.
ImVec2 anchored_origin(float x, float y, Anchor anchor, ImVec2 extent);

struct TextFont {
    float size = 11.0f;  // px
    FontFace face = FontFace::proportional;
};

// Lays the text out in `font`, places it by the anchor and paints it in `color` without a
// chip; the rectangle it occupies.
ImRect anchored_text(const Painter& painter, float x, float y, Anchor anchor, std::string_view text,
                     TextFont font, Color color, TextRole role = {});

// The text at size 11 in the pen's colour, placed by the anchor, over a chip: its rectangle
// grown by 1.5 px, corner radius 2, in the pen's label background.
void draw_anchored_text(const CanvasPen& pen, float x, float y, Anchor anchor, std::string_view text,
                        TextRole role = {});

// `count` labels of one text at points evenly spaced from `first` to `last` (count ≥ 2), each
// painted over the one before as draw_anchored_text paints them, where they lie closer than
// their chips' margin (1.5 px), so that each chip hides the text before it: the union of the
// chips but the last two, painted in layers (one for each chip over a pixel, up to where one
// more would change no pixel), then the last two labels.
void draw_anchored_text_stack(const CanvasPen& pen, ImVec2 first, ImVec2 last, std::size_t count, Anchor anchor,
                              std::string_view text);

// The chip draw_anchored_text paints behind the text placed so; the extent of the text as it
// lays it out; the chip of a text of that extent.
ImRect label_chip(float x, float y, Anchor anchor, std::string_view text);
ImVec2 label_extent(std::string_view text);
ImRect label_chip(ImVec2 at, Anchor anchor, ImVec2 extent);

// The chips of `count` labels of one extent, the first at `first` and each `step` on from the
// one before, as their union painted in layers, one for each chip over a pixel up to where one
// more would change no pixel: rounded rectangles where the chips step along a screen axis,
// else the hexagons they sweep (whose slanted sides run over the steps' notches).
void paint_chip_run(const CanvasPen& pen, const ImRect& first, ImVec2 step, std::size_t count);

// The chips of labels painted one over another along a screen axis, of one extent across it,
// each moved on from the one before by no more than a ninth of its extent along it, the same
// way: the pixels under i of them or more (i ≤ 8) lie between the i-th lowest of their starts
// and the i-th highest of their ends. paint() paints their union in layers, one for each chip
// over a pixel up to where one more would change no pixel, as draw_anchored_text_stack does.
class ChipLayers {
public:
    static constexpr std::size_t depth = 8;

    void clear() { count_ = 0; }
    void add(const ImRect& chip);
    void paint(const CanvasPen& pen) const;

private:
    std::array<float, depth> lo_x_{}, lo_y_{}, hi_x_{}, hi_y_{};  // lowest starts, highest ends
    std::size_t count_ = 0;
};

// The convex polygon `points` swept along `shift` (the hull of it and of it moved by `shift`),
// filled as Painter::fill_convex; up to 4 points.
void fill_swept(const Painter& painter, std::span<const ImVec2> points, ImVec2 shift, Color color);

// The width of a force arrow's shaft, px.
inline constexpr float arrow_shaft_width = 1.5f;

// A force arrow: the shaft from → to, 1.5 px, and a filled head with its tip at `to`, 8 px
// long and 8 px wide, in the pen's colour. With from = to the head is a point (no direction).
void draw_arrow(const CanvasPen& pen, ImVec2 from, ImVec2 to);

// The arrows from → to moved across themselves from (from, to) to (last_from, last_to) by
// steps no wider than the shaft, as their union: one shaft as wide as they span and the hull
// of their heads. Moved along themselves instead, one shaft from the rearmost tail to the
// foremost tip and the hull of the heads (which leaves out notches between the heads half a
// step deep).
void draw_arrow_stack(const CanvasPen& pen, ImVec2 from, ImVec2 to, ImVec2 last_from, ImVec2 last_to);

// The stroke a → b, `width` px (a line's butt-ended rectangle), swept along `shift`.
void fill_swept_segment(const Painter& painter, ImVec2 a, ImVec2 b, float width, ImVec2 shift, Color color);

// The arrow from → to as draw_arrow paints it, swept along `shift`: the union of the arrow
// moved on by any part of the shift (its shaft and head each the hull of where they start and
// end).
void draw_arrow_swept(const CanvasPen& pen, ImVec2 from, ImVec2 to, ImVec2 shift);

// Points of the 18 px moment arc about `centre`: for each i of first ..= last, the angle
// a0 + i·(a1 − a0)/n (rad, counter-clockwise on screen) and the point centre + 18·(cos, −sin),
// appended to `out`.
void moment_arc_points(ImVec2 centre, double a0, double a1, int n, int first, int last,
                       std::vector<ImVec2>& out);

// Dashes along a polyline: `on` px drawn, `off` px left out. The phase (px into the pattern)
// runs on from one segment to the next and is carried in and out through `phase`, so a line
// drawn in several pieces keeps one rhythm.
struct DashPattern {
    float on = 6.0f;
    float off = 4.0f;
};
inline constexpr DashPattern dash_short{6.0f, 4.0f};
inline constexpr DashPattern dash_long{8.0f, 4.0f};

void dashed_polyline(const Painter& painter, std::span<const ImVec2> points, DashPattern pattern,
                     float width, Color color, float& phase);

}  // namespace quillbeam::gui
