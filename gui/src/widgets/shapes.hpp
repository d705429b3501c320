#pragma once
// Shapes that the canvas painters compute before anything is drawn, so that a caller can
// measure, move and scale them (the support tiles shrink the canvas symbols) and tests can
// read them. Points are screen pixels, y downwards; widths are px.

#include <imgui.h>
#include <imgui_internal.h>

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "gui/src/foundation/fonts.hpp"
#include "gui/src/foundation/theme/color.hpp"

namespace quillbeam::gui {

struct LineShape {
    ImVec2 from, to;
    float width = 1.0f;
    Color color;
    friend bool operator==(const LineShape&, const LineShape&) = default;
};

// An open or closed outline through the points.
struct PathShape {
    std::vector<ImVec2> points;
    bool closed = false;
    float width = 1.0f;
    Color color;
    friend bool operator==(const PathShape&, const PathShape&) = default;
};

// A filled convex polygon, no outline.
struct FilledShape {
    std::vector<ImVec2> points;
    Color color;
    friend bool operator==(const FilledShape&, const FilledShape&) = default;
};

// A circle: filled when `width` is 0, else its outline of that width.
struct CircleShape {
    ImVec2 centre;
    float radius = 0.0f;
    float width = 0.0f;
    Color color;
    friend bool operator==(const CircleShape&, const CircleShape&) = default;
};

// A rectangle with rounded corners: filled in `fill`, then outlined `width` px in `stroke`
// (no outline when the width is 0).
struct RectShape {
    ImVec2 min, max;
    float rounding = 0.0f;
    Color fill;  // fully transparent: not filled
    float width = 0.0f;
    Color stroke;
    friend bool operator==(const RectShape&, const RectShape&) = default;
};

// A text laid out with its top-left corner at `origin` and then turned by `angle` (rad,
// clockwise on screen; −π/2 reads upwards) about that corner; upright texts may wrap at
// `wrap` px (0: no wrapping). `extent` is the laid-out size.
struct TextShape {
    std::string text;
    ImVec2 origin;
    ImVec2 extent;
    float size = 11.0f;  // px
    FontFace face = FontFace::proportional;
    float angle = 0.0f;
    Color color;
    float wrap = 0.0f;
    friend bool operator==(const TextShape&, const TextShape&) = default;
};

using Shape = std::variant<LineShape, PathShape, FilledShape, CircleShape, RectShape, TextShape>;

// Appends a shape built in place (g++ 12 warns falsely about moving a whole variant here).
template <typename S>
void add_shape(std::vector<Shape>& shapes, S&& shape) {
    shapes.emplace_back(std::in_place_type<std::decay_t<S>>, std::forward<S>(shape));
}

// The rectangle the shape covers on screen, its strokes' half widths included.
ImRect visual_bounds(const Shape& shape);
// The union of the shapes' visual bounds; an empty rectangle at the origin for no shapes.
ImRect visual_bounds(std::span<const Shape> shapes);

// Every point p becomes p × scale + offset; widths and radii are scaled as well.
void transform_shapes(std::span<Shape> shapes, float scale, ImVec2 offset);

// One point per step i of first … last (inclusive), at (cx + r cos a, cy − r sin a) with
// a = i × 1.5π / 18: steps 0 to 18 run three quarters of a turn counter-clockwise on screen
// from the right of the centre; no points when first > last.
std::vector<ImVec2> arc_points(ImVec2 centre, float radius, int first, int last);

// Adds the shapes to `draw_list`, in order (greyed with the rest of a disabled scope).
void paint_shapes(ImDrawList& draw_list, std::span<const Shape> shapes);

// The shapes of a small picture painted frame after frame as it was (a tile's glyph): made by
// `make` only when none is kept for `key` (a comparable record of all the picture depends on,
// its place included). Each call site keeps the last `slots` pictures it was asked for; the
// span lasts until its next call.
template <typename Key, std::size_t slots = 16, typename Make>
std::span<const Shape> kept_shapes(const Key& key, Make&& make) {
    struct Slot {
        std::optional<Key> key;
        std::vector<Shape> shapes;
    };
    thread_local std::array<Slot, slots> kept;
    thread_local std::size_t next = 0;
    for (const Slot& slot : kept)
        if (slot.key == key) return slot.shapes;
    Slot& slot = kept[next];
    next = (next + 1) % slots;
    slot.shapes = make();
    slot.key = key;
    return slot.shapes;
}

// The toolkit's packed colour of `color` (with the style's alpha of a disabled scope).
ImU32 painted(Color color);

// A filled convex polygon. The toolkit's anti-aliased fill wants clockwise points on screen
// (y down): counter-clockwise ones are handed over reversed. At most 128 points are filled.
void add_convex_fill(ImDrawList& draw_list, std::span<const ImVec2> points, Color color);

// The corners of a text's laid-out rectangle after turning by `angle` about `origin`.
std::array<ImVec2, 4> text_corners(ImVec2 origin, ImVec2 extent, float angle);

// Adds the text in the baked font of its face and size, then turns its vertices by `angle`
// about `origin` (the toolkit draws text only upright).
void add_text(ImDrawList& draw_list, ImVec2 origin, float size, FontFace face, float angle,
              Color color, std::string_view text, float wrap = 0.0f);

}  // namespace quillbeam::gui
