/*
 * Turns strokes, fills and texts into draw list geometry and, when the painter has a record,
 * appends the matching shape to it, so that both describe one picture. Arrows, label chips and
 * dashes are built on those Painter calls. Labels go to the painter's text placement when it has
 * one and are painted at once otherwise. Rows of equal lines, chips or arrows are merged into
 * their union, so that their cost does not grow with their number; a LineStack holds its lines
 * back until a flush.
 */
#include "gui/src/viewport/pen.hpp"

#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <utility>

#include "gui/src/foundation/atlas_marks.hpp"

namespace quillbeam::gui {
namespace {

constexpr float arrow_head_length = 8.0f;  // px
constexpr float arrow_head_half = 4.0f;    // px
constexpr float moment_arc_radius = 18.0f;  // px
constexpr float label_text_size = 11.0f;   // px
// Room around a label's text on all four sides; label_chip and draw_anchored_text both use it, so
// a computed chip matches a painted one.
constexpr float chip_grow = 1.5f;          // px
constexpr float chip_rounding = 2.0f;      // px

}  // namespace

void Painter::line(ImVec2 a, ImVec2 b, float width, Color color) const {
    // Half a pixel in, as the toolkit's own line.
    const ImVec2 ends[] = {a + ImVec2(0.5f, 0.5f), b + ImVec2(0.5f, 0.5f)};
    // The baked path gets the shifted ends, AddLine the plain ones because it adds the half pixel
    // itself. The record keeps the plain ends and the colour as passed, not the painted() one.
    if (!add_baked_polyline(*draw_list, ends, 2, painted(color), false, width))
        draw_list->AddLine(a, b, painted(color), width);
    if (record) add_shape(*record, LineShape{a, b, width, color});
}

// Unlike line(), the points go in without the half-pixel shift, as AddPolyline does not add one
// either.
void Painter::polyline(std::span<const ImVec2> points, bool closed, float width, Color color) const {
    if (!add_baked_polyline(*draw_list, points.data(), static_cast<int>(points.size()), painted(color), closed, width))
        draw_list->AddPolyline(points.data(), static_cast<int>(points.size()), painted(color),
                               closed ? ImDrawFlags_Closed : ImDrawFlags_None, width);
    if (record) add_shape(*record, PathShape{{points.begin(), points.end()}, closed, width, color});
}

// Gathers parallel lines that follow one another sideways and paints them as one thick line. A
// line joins when it has the width and colour of the last, is the last one moved at right angles
// to itself, and the move is no more than the width, so that no gap opens between the two.
// Anything else flushes the stack and starts a new one.
void LineStack::add(ImVec2 from, ImVec2 to, float width, Color color) {
    // px: how far the ends of a line may lie off the last one's moved by the same step.
    constexpr float same_step = 0.01f;
    const ImVec2 step = from - last_from_, d = to - from;
    const float length = std::hypot(d.x, d.y), across = std::hypot(step.x, step.y);
    // The whole shift so far, against which the new step must point the same way; a row that
    // turned back would end inside its own span and flush() would lose its far edge. A second line
    // has no earlier shift and is compared with its own step, which passes.
    const ImVec2 before = count_ >= 2 ? last_from_ - from_ : step;
    const bool continues = count_ > 0 && width == width_ && color == color_ && length > 0.0f &&
                           std::hypot(to.x - last_to_.x - step.x, to.y - last_to_.y - step.y) <= same_step &&
                           std::abs(step.x * d.x + step.y * d.y) / length <= same_step && across > same_step &&
                           across <= width && step.x * before.x + step.y * before.y > 0.0f;
    if (!continues) {
        flush();
        from_ = from;
        to_ = to;
        width_ = width;
        color_ = color;
    }
    last_from_ = from;
    last_to_ = to;
    ++count_;
}

// The count is cleared first, so a second flush paints nothing.
void LineStack::flush() {
    const std::size_t count = std::exchange(count_, 0);
    if (count == 0) return;
    if (count == 1) {
        painter_.line(from_, to_, width_, color_);
        return;
    }
    const ImVec2 shift = last_from_ - from_;
    painter_.line((from_ + last_from_) * 0.5f, (to_ + last_to_) * 0.5f, width_ + std::hypot(shift.x, shift.y), color_);
}

void Painter::fill_convex(std::span<const ImVec2> points, Color color) const {
    add_convex_fill(*draw_list, points, color);
    if (record) add_shape(*record, FilledShape{{points.begin(), points.end()}, color});
}

void Painter::fill_flat(std::span<const ImVec2> points, Color color) const {
    FlatFills fills(*this, static_cast<int>(points.size()));
    fills.fill(points, color);
}

// Makes room for the coming polygon and, while more vertices are expected, for those after it.
// With 40000 expected, a quad (4 vertices, 6 indices) reserves 16384 vertices and 32768 indices
// and leaves 23616 expected. Once the expectation is used up, a call reserves little more than it
// asks for.
void FlatFills::reserve(int vertices, int indices) {
    // What is left of the last reservation goes back first: it lies at the end of the buffers, and
    // unwritten indices left there would be drawn.
    finish();
    // One reservation stays well within one vertex offset of 16-bit indices; PrimReserve
    // starts a new offset where the renderer allows it. Two indices a vertex cover quads and
    // triangles; a larger polygon gets room of its own.
    constexpr int most_vertices = 1 << 14;
    const int v = std::max(vertices, std::min(expected_, most_vertices));
    const int i = std::max(indices, 2 * v);
    painter_.draw_list->PrimReserve(i, v);
    vertex_room_ = v;
    index_room_ = i;
    expected_ = std::max(0, expected_ - v);
}

// Gives back the unused room. It must run before anything else writes to the draw list, since
// PrimUnreserve cuts from the end of the buffers. Zeroed counters make a repeated call harmless.
void FlatFills::finish() {
    if (vertex_room_ > 0 || index_room_ > 0) painter_.draw_list->PrimUnreserve(index_room_, vertex_room_);
    vertex_room_ = index_room_ = 0;
}

// Reads the record without a test, so the caller must know that the painter has one.
void FlatFills::record(std::span<const ImVec2> points, Color color) const {
    add_shape(*painter_.record, FilledShape{{points.begin(), points.end()}, color});
}

void Painter::circle(ImVec2 centre, float radius, float width, Color color) const {
    draw_list->AddCircle(centre, radius, painted(color), 0, width);
    if (record) add_shape(*record, CircleShape{centre, radius, width, color});
}

// The quad's texture coordinates point into the font atlas, so it serves only while that texture
// is bound; under another texture they would pick pixels of a different image. Null sends the
// caller to ordinary circle geometry.
const AtlasMarkQuad* Painter::baked_disc(float radius) const {
    const AtlasMarkQuad* mark = atlas_disc(radius);
    if (mark && (draw_list->Flags & ImDrawListFlags_AntiAliasedFill) &&
        draw_list->_CmdHeader.TextureId == ImGui::GetIO().Fonts->TexID)
        return mark;
    return nullptr;
}

void Painter::disc(ImVec2 centre, float radius, Color color) const {
    // Node and end dots, thousands a frame, as one quad of the atlas's baked disc when the
    // list draws from the atlas with anti-aliased fills.
    if (const AtlasMarkQuad* mark = baked_disc(radius)) {
        const ImU32 packed = painted(color);
        // A fully transparent disc adds no geometry but is still recorded below.
        if (packed & IM_COL32_A_MASK) {
            const ImVec2 half(mark->half, mark->half);
            draw_list->PrimReserve(6, 4);
            draw_list->PrimRectUV(centre - half, centre + half, mark->uv_min, mark->uv_max, packed);
        }
    } else {
        draw_list->AddCircleFilled(centre, radius, painted(color));
    }
    // A stroke width of 0 in the record stands for a filled disc; circle() records its real width.
    if (record) add_shape(*record, CircleShape{centre, radius, 0.0f, color});
}

void Painter::rect(ImVec2 min, ImVec2 max, float rounding, Color fill, float width, Color stroke) const {
    if (fill.a != 0) draw_list->AddRectFilled(min, max, painted(fill), rounding);
    if (width > 0.0f) draw_list->AddRect(min, max, painted(stroke), rounding, 0, width);
    if (record) add_shape(*record, RectShape{min, max, rounding, fill, width, stroke});
}

// `extent` does not affect what is drawn and goes to the record alone, so it must have been
// measured with the same size, face and wrap. The record gets its own copy of the characters, as
// the view may not outlive the call.
void Painter::text(ImVec2 origin, ImVec2 extent, float size, FontFace face, Color color,
                   std::string_view text, float angle, float wrap) const {
    add_text(*draw_list, origin, size, face, angle, color, text, wrap);
    if (record)
        add_shape(*record, TextShape{std::string(text), origin, extent, size, face, angle, color, wrap});
}

void Painter::shape(const Shape& shape) const {
    paint_shapes(*draw_list, std::span(&shape, 1));
    if (record) record->push_back(shape);
}

void Painter::shapes(std::span<const Shape> shapes) const {
    paint_shapes(*draw_list, shapes);
    if (record) record->insert(record->end(), shapes.begin(), shapes.end());
}

// Paints shapes somewhere else without copying them: they are painted in place and the vertices
// this added are then moved. Indices refer to vertices by number and need no change.
void Painter::shapes_at(std::span<const Shape> shapes, ImVec2 offset) const {
    const int first = draw_list->VtxBuffer.Size;
    paint_shapes(*draw_list, shapes);
    for (int i = first; i < draw_list->VtxBuffer.Size; ++i) draw_list->VtxBuffer[i].pos += offset;
    if (!record) return;
    // An index rather than an iterator, since the insertion may reallocate the record. The copies,
    // not the caller's shapes, are moved by the offset.
    const std::size_t start = record->size();
    record->insert(record->end(), shapes.begin(), shapes.end());
    transform_shapes(std::span(*record).subspan(start), 1.0f, offset);
}

// How far the stroke's geometry can reach from its points: half the width plus half a pixel of
// anti-aliasing fringe, lengthened at the sharpest joint. The joints are the inner points of the
// open path; with fewer than three points the ends' plain normal counts.
float stroke_reach(std::span<const ImVec2> points, float width) {
    const float outer = (width + 1.0f) * 0.5f;
    const auto normal = [&](std::size_t i) {
        float dx = points[i + 1].x - points[i].x, dy = points[i + 1].y - points[i].y;
        const float d2 = dx * dx + dy * dy;
        if (d2 > 0.0f) {
            const float inverse = 1.0f / std::sqrt(d2);
            dx *= inverse;
            dy *= inverse;
        }
        return ImVec2(dy, -dx);
    };
    float longest = 1.0f;  // the ends' normals
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const ImVec2 n1 = normal(i - 1), n2 = normal(i);
        const float mx = (n1.x + n2.x) * 0.5f, my = (n1.y + n2.y) * 0.5f;
        const float d2 = mx * mx + my * my;
        // The averaged normal shrinks as the joint sharpens, and dividing by its squared length
        // gives the mitre. At a right angle d2 is 0.5 and the factor 0.707 · 2 = 1.41, so a 2 px
        // line reaches 1.5 · 1.41 ≈ 2.1 px. The cap of 100 keeps the factor at 10 or below for
        // near reversals.
        if (d2 > 0.000001f) longest = std::max(longest, std::sqrt(d2) * std::min(1.0f / d2, 100.0f));
    }
    return outer * longest;
}

ImVec2 text_extent(std::string_view text, float size, FontFace face, float wrap) {
    return ui_font(face, size)->CalcTextSizeA(size, FLT_MAX, wrap, text.data(), text.data() + text.size());
}

// Writes the text with a line break put in at each wrap, keeping the breaks it already has, blank
// lines included. `out` is cleared but keeps its storage, so a reused string saves allocations. A
// width of 0 or less wraps nothing.
void wrap_text_into(std::string& out, std::string_view text, float size, float width, FontFace face) {
    out.clear();
    const ImFont* font = ui_font(face, size);
    const float scale = size / font->FontSize;
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    while (at < end) {
        const char* line_end = std::find(at, end, '\n');
        // The cut is sought within the current line. Should it not move past `at`, the next step
        // forces it on, as the loop would otherwise never end.
        const char* cut = width > 0.0f ? font->CalcWordWrapPositionA(scale, at, line_end, width) : line_end;
        if (cut == at && cut < line_end) ++cut;  // at least one character a line
        // A line that ends at a wrap drops the spaces it was cut at.
        const char* kept = cut;
        while (kept > at && kept < line_end && kept[-1] == ' ') --kept;
        out.append(at, kept);
        at = cut;
        while (at < line_end && *at == ' ' && cut < line_end) ++at;
        // One break serves both cases: when the skipped spaces ran up to an existing line break,
        // the line below steps over that break without writing a second. At the end of the text
        // none is added.
        if (at < end) out += '\n';
        if (at == line_end && at < end) ++at;  // past the line break
    }
}

// The low byte of the anchor picks the horizontal side (0 left, 1 centre, otherwise right), the
// next byte the vertical one (0 top, 2 bottom, otherwise centre). Centre and bottom at (100, 50)
// with an extent of 30 × 12 give the origin (85, 38).
ImVec2 anchored_origin(float x, float y, Anchor anchor, ImVec2 extent) {
    const unsigned horizontal = anchor & 0xffu;
    const unsigned vertical = (anchor >> 8) & 0xffu;
    const float left = horizontal == 0 ? x : horizontal == 1 ? x - extent.x * 0.5f : x - extent.x;
    const float top = vertical == 0 ? y : vertical == 2 ? y - extent.y : y - extent.y * 0.5f;
    return ImVec2(left, top);
}

// Returns the rectangle of the text at its anchor, without any chip margin, whether the text was
// painted here or offered. The measure comes from the placement when there is one.
ImRect anchored_text(const Painter& painter, float x, float y, Anchor anchor, std::string_view text,
                     TextFont font, Color color, TextRole role) {
    const ImVec2 extent =
        painter.texts ? painter.texts->measure(text, font.size, font.face) : text_extent(text, font.size, font.face);
    const ImVec2 origin = anchored_origin(x, y, anchor, extent);
    if (painter.texts) painter.texts->offer(origin, extent, text, {font.size, font.face, color}, role);
    else painter.text(origin, extent, font.size, font.face, color, text);
    return ImRect(origin, origin + extent);
}

// The chip goes under the text, so it is painted first; with a placement its colour travels with
// the offer instead.
void draw_anchored_text(const CanvasPen& pen, float x, float y, Anchor anchor, std::string_view text, TextRole role) {
    if (TextPlacement* texts = pen.painter.texts) {
        const ImVec2 extent = texts->measure(text, label_text_size, FontFace::proportional);
        const ImVec2 origin = anchored_origin(x, y, anchor, extent);
        texts->offer(origin, extent, text,
                     {label_text_size, FontFace::proportional, pen.color, true, pen.label_background}, role);
        return;
    }
    const ImVec2 extent = text_extent(text, label_text_size);
    const ImVec2 origin = anchored_origin(x, y, anchor, extent);
    const ImVec2 grow(chip_grow, chip_grow);
    pen.painter.rect(origin - grow, origin + extent + grow, chip_rounding, pen.label_background);
    pen.painter.text(origin, extent, label_text_size, FontFace::proportional, pen.color, text);
}

ImRect label_chip(float x, float y, Anchor anchor, std::string_view text) {
    return label_chip(ImVec2(x, y), anchor, label_extent(text));
}

ImVec2 label_extent(std::string_view text) { return text_extent(text, label_text_size); }

// Must follow the geometry of draw_anchored_text, since draw_anchored_text_stack lays a run of
// these chips beneath labels painted by that function.
ImRect label_chip(ImVec2 at, Anchor anchor, ImVec2 extent) {
    const ImVec2 origin = anchored_origin(at.x, at.y, anchor, extent);
    const ImVec2 grow(chip_grow, chip_grow);
    return ImRect(origin - grow, origin + extent + grow);
}

namespace {

// Keeps the `depth` lowest values seen in `kept` (the first `count` of them, ascending), or
// the highest (descending) when `sign` is −1.
void keep_extreme(std::array<float, ChipLayers::depth>& kept, std::size_t count, float value, float sign) {
    // An insertion into a sorted array. Once it is full, a value that does not beat the last one
    // kept is dropped, otherwise it takes that one's slot and moves forward. With room for three,
    // 2 arriving at 1, 4, 7 leaves 1, 2, 4.
    std::size_t at = std::min(count, kept.size());
    if (at == kept.size()) {
        if (!(sign * value < sign * kept[at - 1])) return;
        --at;
    }
    for (; at > 0 && sign * value < sign * kept[at - 1]; --at) kept[at] = kept[at - 1];
    kept[at] = value;
}

}  // namespace

void ChipLayers::add(const ImRect& chip) {
    keep_extreme(lo_x_, count_, chip.Min.x, 1.0f);
    keep_extreme(lo_y_, count_, chip.Min.y, 1.0f);
    keep_extreme(hi_x_, count_, chip.Max.x, -1.0f);
    keep_extreme(hi_y_, count_, chip.Max.y, -1.0f);
    // Counted after the four calls, which all need the number of chips before this one.
    ++count_;
}

// Layer i runs from the left and top edges at place i of the lowest to the right and bottom edges
// at place i of the highest. Chips over x = 0–10, 2–12 and 4–14 give the layers 0–14, 2–12 and
// 4–10, which darken towards the middle as the chips themselves would.
void ChipLayers::paint(const CanvasPen& pen) const {
    const float clear = 1.0f - static_cast<float>(pen.label_background.a) / 255.0f;
    float through = 1.0f;
    const std::size_t layers = std::min(count_, depth);
    // Stops when less than half a colour step still shows through. At alpha 204 a fifth passes
    // each layer (255, 51, 10.2, 2.04, then 0.41), so four layers are painted; an opaque chip
    // needs one.
    for (std::size_t i = 0; i < layers && pen.label_background.a != 0 && through * 255.0f >= 0.5f; ++i, through *= clear) {
        const ImVec2 min(lo_x_[i], lo_y_[i]), max(hi_x_[i], hi_y_[i]);
        // The low edges rise and the high edges fall with i, so after one empty layer the rest are
        // empty too.
        if (!(min.x < max.x && min.y < max.y)) break;
        pen.painter.rect(min, max, chip_rounding, pen.label_background);
    }
}

// Fills the area a convex shape covers while it moves by `shift`, which is the hull of its corners
// before and after. `points` must hold at least one point, and those past the fourth are not read;
// their order does not matter. A 10 px square moved by (5, 5) becomes a hexagon.
void fill_swept(const Painter& painter, std::span<const ImVec2> points, ImVec2 shift, Color color) {
    // The hull of at most 8 points by the monotone chain.
    std::array<ImVec2, 8> all{};
    const std::size_t n = std::min<std::size_t>(points.size(), 4);
    for (std::size_t i = 0; i < n; ++i) {
        all[i] = points[i];
        all[n + i] = points[i] + shift;
    }
    const std::size_t m = 2 * n;
    std::sort(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(m),
              [](ImVec2 a, ImVec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto cross = [](ImVec2 o, ImVec2 a, ImVec2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::array<ImVec2, 16> hull{};
    std::size_t k = 0;
    for (std::size_t i = 0; i < m; ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], all[i]) <= 0.0f) --k;
        hull[k++] = all[i];
    }
    // The way back along the other side. `lower` keeps this pass from removing points of the first
    // chain.
    for (std::size_t i = m - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], all[i]) <= 0.0f) --k;
        hull[k++] = all[i];
    }
    if (k > 1) --k;  // the first point closes the chain
    // Points that all lie on one line leave fewer than three corners and paint nothing.
    if (k >= 3) painter.fill_convex(std::span(hull.data(), k), color);
}

// Paints the backgrounds of `count` equal chips set `step` apart. Chips 20 px wide with a step of
// 4 and a count of 5 give a first layer over 0–36 and a second over 4–32, where at least two of
// them lie. A count of 0 paints nothing.
void paint_chip_run(const CanvasPen& pen, const ImRect& first, ImVec2 step, std::size_t count) {
    if (pen.label_background.a == 0) return;
    // The pixels under i + 1 or more of the chips are those of the first chip that the chip i
    // steps on still covers, swept along the remaining steps. A chip's colour over another's
    // changes a pixel by the share (1 − alpha) of what shows through, layer after layer.
    const float clear = 1.0f - static_cast<float>(pen.label_background.a) / 255.0f;
    // px: a sweep with less than this across an axis runs along it.
    constexpr float along_axis = 0.01f;
    float through = 1.0f;
    for (std::size_t i = 0; i < count && through * 255.0f >= 0.5f; ++i, through *= clear) {
        const ImVec2 on = step * static_cast<float>(i);
        const ImVec2 min = ImMax(first.Min, first.Min + on), max = ImMin(first.Max, first.Max + on);
        if (!(min.x < max.x && min.y < max.y)) break;
        const ImVec2 sweep = step * static_cast<float>(count - 1 - i);
        if (std::abs(sweep.x) <= along_axis || std::abs(sweep.y) <= along_axis) {
            // The sweep may be negative, so the corners are sorted again.
            pen.painter.rect(ImMin(min, min + sweep), ImMax(max, max + sweep), chip_rounding, pen.label_background);
            continue;
        }
        const ImVec2 corners[] = {min, ImVec2(max.x, min.y), max, ImVec2(min.x, max.y)};
        fill_swept(pen.painter, corners, sweep, pen.label_background);
    }
}

// Paints evenly spaced copies of one label from `first` to `last`. Of five, three are painted as
// bare chips and the last two with their text. The early return also keeps the division by count −
// 1 from meeting zero.
void draw_anchored_text_stack(const CanvasPen& pen, ImVec2 first, ImVec2 last, std::size_t count, Anchor anchor,
                              std::string_view text) {
    if (count < 2) {
        draw_anchored_text(pen, last.x, last.y, anchor, text);
        return;
    }
    const ImVec2 step = (last - first) / static_cast<float>(count - 1);
    // The chips 0 … count − 3 under the last two.
    paint_chip_run(pen, label_chip(first.x, first.y, anchor, text), step, count - 2);
    const ImVec2 before_last = last - step;
    draw_anchored_text(pen, before_last.x, before_last.y, anchor, text);
    draw_anchored_text(pen, last.x, last.y, anchor, text);
}

namespace {

// The head of an arrow from → to: its tip, then the corners of its base.
std::array<ImVec2, 3> arrow_head(ImVec2 from, ImVec2 to) {
    const ImVec2 d = to - from;
    const float length = std::hypot(d.x, d.y);
    // With no length there is no direction: the zero vector puts all three corners on the tip
    // instead of dividing by zero.
    const ImVec2 u = length > 0.0f ? d / length : d;
    const ImVec2 base = to - u * arrow_head_length;
    const ImVec2 across = ImVec2(-u.y, u.x) * arrow_head_half;
    return {to, base + across, base - across};
}

}  // namespace

void draw_arrow(const CanvasPen& pen, ImVec2 from, ImVec2 to) {
    pen.painter.line(from, to, arrow_shaft_width, pen.color);
    pen.painter.fill_convex(arrow_head(from, to), pen.color);
}

// Paints a row of equal arrows, given by its first and last, as one shape. The row may run along
// the arrow or across it; for a slanting shift draw_arrow_swept is the one that keeps the outline.
void draw_arrow_stack(const CanvasPen& pen, ImVec2 from, ImVec2 to, ImVec2 last_from, ImVec2 last_to) {
    const ImVec2 shift = last_to - to, d = to - from;
    const float span = std::hypot(shift.x, shift.y), length = std::hypot(d.x, d.y);
    // px: how far off the arrow's line a step along it may go.
    constexpr float along_within = 0.01f;
    if (length > 0.0f && span > 0.0f && std::abs(d.x * shift.y - d.y * shift.x) / length <= along_within) {
        const bool forward = d.x * shift.x + d.y * shift.y > 0.0f;
        // Along the line, the shafts join from the rearmost tail to the foremost tip: 0–50 shifted
        // by 10 gives 0–60, and shifted by −10 gives −10–50.
        pen.painter.line(forward ? from : last_from, forward ? last_to : to, arrow_shaft_width, pen.color);
        const auto head = arrow_head(from, to);
        fill_swept(pen.painter, head, shift, pen.color);
        return;
    }
    pen.painter.line((from + last_from) * 0.5f, (to + last_to) * 0.5f, arrow_shaft_width + span, pen.color);
    // The heads' base corners on the side the shift leaves behind, then on the side it goes to.
    const auto head = arrow_head(from, to), last_head = arrow_head(last_from, last_to);
    const ImVec2 across = head[1] - head[2];
    const bool forward = across.x * shift.x + across.y * shift.y >= 0.0f;
    // Two tips and the two outermost base corners. Arrows pointing down at (0, 50) and (30, 50)
    // give (0, 50), (−4, 42), (34, 42), (30, 50).
    const ImVec2 hull[] = {head[0], forward ? head[2] : head[1], forward ? last_head[1] : last_head[2], last_head[0]};
    pen.painter.fill_convex(hull, pen.color);
}

// Treats the segment as a rectangle `width` across and sweeps that. It adds no half pixel, so a
// caller who wants to match Painter::line shifts the ends first. A segment without length paints
// nothing.
void fill_swept_segment(const Painter& painter, ImVec2 a, ImVec2 b, float width, ImVec2 shift, Color color) {
    const ImVec2 d = b - a;
    const float length = std::hypot(d.x, d.y);
    if (!(length > 0.0f)) return;
    const ImVec2 n = ImVec2(-d.y, d.x) * (0.5f * width / length);
    const ImVec2 corners[] = {a + n, b + n, b - n, a - n};
    fill_swept(painter, corners, shift, color);
}

void draw_arrow_swept(const CanvasPen& pen, ImVec2 from, ImVec2 to, ImVec2 shift) {
    // The shaft half a pixel in, as Painter::line.
    const ImVec2 half(0.5f, 0.5f);
    fill_swept_segment(pen.painter, from + half, to + half, arrow_shaft_width, shift, pen.color);
    fill_swept(pen.painter, arrow_head(from, to), shift, pen.color);
}

// Appends the points `first` to `last`, both included, of an arc cut into `n` steps, so an arc can
// be built in parts; `n` must not be 0. Angles are in radians and counter-clockwise, hence the
// minus on y, which grows downwards on the screen: the middle of 0 to π lies 18 px above the
// centre.
void moment_arc_points(ImVec2 centre, double a0, double a1, int n, int first, int last,
                       std::vector<ImVec2>& out) {
    for (int i = first; i <= last; ++i) {
        const double theta = a0 + i * (a1 - a0) / n;
        out.emplace_back(static_cast<float>(centre.x + moment_arc_radius * std::cos(theta)),
                         static_cast<float>(centre.y - moment_arc_radius * std::sin(theta)));
    }
}

// Cuts the path into dashes that run on around its corners. `phase` is the distance into the
// pattern, read at the start and written back at the end, so a path painted in several calls keeps
// its rhythm. With 6 on and 4 off, a 15 px segment from phase 0 paints 0–6 and 10–15 and leaves
// phase 5, so the next one opens with the last pixel of that dash.
void dashed_polyline(const Painter& painter, std::span<const ImVec2> points, DashPattern pattern,
                     float width, Color color, float& phase) {
    const double on = pattern.on, period = static_cast<double>(pattern.on) + pattern.off;
    // A pattern without a positive dash length would never advance; it paints nothing and leaves
    // the phase as it was.
    if (!(on > 0.0) || !(pattern.off >= 0.0f) || !std::isfinite(period)) return;
    double p = std::isfinite(phase) && phase > 0.0f ? std::fmod(static_cast<double>(phase), period) : 0.0;
    // Grown by the stroke's width, so that strokes just outside the clip still show the edge that
    // reaches in.
    const ImVec2 clip_min = painter.draw_list->GetClipRectMin() - ImVec2(width, width);
    const ImVec2 clip_max = painter.draw_list->GetClipRectMax() + ImVec2(width, width);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const ImVec2 a = points[i - 1], b = points[i];
        const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
        const double length = std::hypot(dx, dy);
        if (!std::isfinite(length) || length <= 0.0) continue;
        // Only the part inside the clip rectangle is cut into dashes; the phase still runs
        // over the whole segment.
        double t0 = 0.0, t1 = 1.0;
        // Liang–Barsky clipping against the left, right, top and bottom edges: a negative delta
        // moves into the rectangle and raises t0, a positive one moves out and lowers t1. For x
        // from 0 to 100 and a clip of 20 to 60, t0 becomes 0.2 and t1 0.6.
        const double delta[] = {-dx, dx, -dy, dy};
        const double room[] = {a.x - clip_min.x, clip_max.x - a.x, a.y - clip_min.y, clip_max.y - a.y};
        for (int k = 0; k < 4 && t0 <= t1; ++k) {
            if (delta[k] == 0.0) {
                // Parallel to this edge and beyond it; a t0 of 2 exceeds any t1 and marks the
                // segment as outside.
                if (room[k] < 0.0) t0 = 2.0;
                continue;
            }
            const double t = room[k] / delta[k];
            if (delta[k] < 0.0) t0 = std::max(t0, t);
            else t1 = std::min(t1, t);
        }
        if (t0 > t1) {
            p = std::fmod(p + length, period);
            continue;
        }
        double at = t0 * length;
        const double stop = t1 * length;
        // Moves the phase to where the segment enters the clip, as if the hidden dashes had been
        // painted.
        p = std::fmod(p + at, period);
        const auto point = [&](double d) {
            return ImVec2(static_cast<float>(a.x + dx * d / length), static_cast<float>(a.y + dy * d / length));
        };
        while (at < stop) {
            const bool drawing = p < on;
            const double boundary = drawing ? on : period;
            double step = boundary - p;
            if (step >= stop - at) {
                step = stop - at;
                p += step;
            } else {
                p = boundary;  // exactly, so that the phase always moves on
            }
            if (drawing && step > 0.0) painter.line(point(at), point(at + step), width, color);
            at += step;
            if (p >= period) p = 0.0;
        }
        // Adds the stretch after the clip, so that the phase is right at the segment's end.
        p = std::fmod(p + (length - stop), period);
    }
    phase = static_cast<float>(p);
}

}  // namespace quillbeam::gui
