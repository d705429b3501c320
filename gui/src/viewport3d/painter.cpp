#include "gui/src/viewport3d/painter.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "gui/src/viewport3d/node_cover.hpp"

namespace quillbeam::gui {
namespace {

// The toolkit's indices are 16-bit: one chunk stays below 65,536 vertices, whole primitives
// only.
constexpr int chunk_vertices = 65535;

// A triangle is dropped as covering no pixel centre only when it misses every centre by this
// much (pixels): more than the renderer's snapping of vertices to its sub-pixel grid.
constexpr float centre_margin = 1.0f / 64.0f;

// A thin run's segment passes within this many pixels of every station it stands for, and is
// never longer than `thin_run_longest` pixels, so that its one depth keeps the order of the
// pieces it replaces with the primitives about it.
constexpr float thin_run_tolerance = 0.2f;
constexpr float thin_run_longest = 32.0f;
// A member joins a thin run when its first station lies this near the run's last one, pixels.
constexpr float thin_run_join = 0.01f;
// Levels of 255 by which a member's shade may differ from the run's that it joins.
constexpr int thin_run_shades = 2;
// Points beyond a line's axis that its anti-aliased stroke may colour, past half its width.
constexpr float line_fringe = 1.5f;

bool faces_viewer(const CameraProjection& p, const MeshFace& face) {
    const Vec3 view = p.perspective ? p.eye - face.reference : p.back;
    return dot(face.normal, view) > 0.0;
}

// A key whose unsigned order is the IEEE 754 total order of the doubles, reversed (farthest
// first).
std::uint64_t descending_key(double depth) {
    const auto bits = std::bit_cast<std::uint64_t>(depth);
    const std::uint64_t ascending = (bits >> 63) != 0 ? ~bits : bits | (std::uint64_t{1} << 63);
    return ~ascending;
}

using OrderEntry = std::pair<std::uint64_t, std::uint32_t>;

// The key's digits for the radix sort: six of 11 bits cover its 64, and 2,048 counters a digit
// stay in the first-level cache.
constexpr int digit_bits = 11, digits = 6;
constexpr std::uint64_t digit_mask = (std::uint64_t{1} << digit_bits) - 1;

// Sorts the entries by key, stably, with a least-significant-digit radix sort: the entries
// come in push order, so equal keys keep it, as the (key, index) order asks. A digit that is
// the same in every key (the sign and exponent of depths in a narrow range) costs no pass.
void sort_by_key(std::vector<OrderEntry>& order, std::vector<OrderEntry>& buffer) {
    const std::size_t n = order.size();
    std::array<std::array<std::uint32_t, std::size_t{1} << digit_bits>, digits> counts{};
    for (const OrderEntry& e : order)
        for (int d = 0; d < digits; ++d) ++counts[d][(e.first >> (digit_bits * d)) & digit_mask];
    buffer.resize(n);
    for (int d = 0; d < digits; ++d) {
        auto& count = counts[d];
        const int shift = digit_bits * d;
        if (count[(order.front().first >> shift) & digit_mask] == n) continue;
        std::uint32_t sum = 0;
        for (std::uint32_t& c : count) sum += std::exchange(c, sum);
        for (const OrderEntry& e : order) buffer[count[(e.first >> shift) & digit_mask]++] = e;
        order.swap(buffer);
    }
}

ScreenPoint screen(const ProjectedPoint& p) { return {p.x, p.y}; }
ScreenPoint screen(const RingPoint& p) { return {p.x, p.y}; }

// No pixel centre origin + (i + ½) / ppp lies within [lo, hi] (points) with the margin. Called
// for boxes within a pixel of the view only, so the pixel numbers fit an int.
bool misses_centres(float lo, float hi, float origin, float ppp) {
    const float a = (lo - origin) * ppp - 0.5f - centre_margin;
    const float b = (hi - origin) * ppp - 0.5f + centre_margin;
    if (!(b - a < 1.0f)) return false;  // at least a pixel wide, or not a number
    // The first whole number not below a lies above b.
    const auto t = static_cast<int>(a);
    const int first = static_cast<float>(t) < a ? t + 1 : t;
    return static_cast<float>(first) > b;
}

// The box [lo, hi] lies more than a pixel outside the view rectangle.
bool box_outside(const ViewRect& r, float lo_x, float lo_y, float hi_x, float hi_y, float pad) {
    return hi_x < r.min_x - pad || lo_x > r.max_x + pad || hi_y < r.min_y - pad || lo_y > r.max_y + pad;
}

inline bool box_hidden(const DrawList3d& list, float lo_x, float lo_y, float hi_x, float hi_y) {
    const PixelGrid& g = list.cull;
    if (!g.on()) return false;
    return box_outside(list.rect, lo_x, lo_y, hi_x, hi_y, 1.0f) || misses_centres(lo_x, hi_x, g.origin_x, g.pixels_x) ||
           misses_centres(lo_y, hi_y, g.origin_y, g.pixels_y);
}

// A line's box grown by its half width and the anti-aliasing fringe lies outside the view.
bool segment_hidden(const DrawList3d& list, ScreenPoint a, ScreenPoint b, float width) {
    if (!(list.cull.on())) return false;
    const float pad = 0.5f * width + 2.0f;
    return box_outside(list.rect, std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y),
                       pad);
}

ImU32 packed(DrawList3d& list, Color c) {
    if (!(c == list.last_color)) {
        list.last_color = c;
        list.last_packed = to_imgui(c);
    }
    return list.last_packed;
}

// The box (points) lies under the pixels that the node dots paint whole.
bool under_nodes(const DrawList3d& list, float lo_x, float lo_y, float hi_x, float hi_y) {
    return list.cover && list.cover->hides(lo_x, lo_y, hi_x, hi_y);
}

void push_triangle(DrawList3d& list, ScreenPoint a, ScreenPoint b, ScreenPoint c, double depth, Color colour) {
    if (triangle_hidden(list, a, b, c)) return;
    if (list.cover && under_nodes(list, std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}),
                                  std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})))
        return;
    DrawPrimitive t;
    t.depth = depth;
    t.kind = PrimitiveKind::triangle;
    t.color = colour;
    t.points[0] = a;
    t.points[1] = b;
    t.points[2] = c;
    t.packed = packed(list, colour);
    list.primitives.push_back(t);
}

void push_line(DrawList3d& list, const ProjectedPoint& a, const ProjectedPoint& b, Stroke3d stroke, double offset) {
    if (segment_hidden(list, screen(a), screen(b), stroke.width)) return;
    if (list.cover) {
        const float pad = 0.5f * stroke.width + line_fringe;
        if (under_nodes(list, std::min(a.x, b.x) - pad, std::min(a.y, b.y) - pad, std::max(a.x, b.x) + pad,
                        std::max(a.y, b.y) + pad))
            return;
    }
    DrawPrimitive line;
    line.depth = (a.depth + b.depth) / 2.0 - offset;
    line.kind = PrimitiveKind::segment;
    line.color = stroke.color;
    line.width = stroke.width;
    line.points[0] = screen(a);
    line.points[1] = screen(b);
    line.packed = packed(list, stroke.color);
    list.primitives.push_back(line);
}

// The sphere lies wholly outside the view by more than the widest line and its fringe; never in
// perspective when the sphere reaches the near depth.
bool sphere_hidden(const DrawList3d& list, const Sphere3& s) {
    if (!(list.cull.on()) || !(s.radius >= 0.0)) return false;
    const CameraProjection& p = list.projection;
    const double depth = p.depth_of(s.centre);
    if (p.perspective && !(depth - s.radius > p.near_depth)) return false;
    const auto c = p.at_depth(s.centre, depth);
    if (!c) return false;
    const double k = p.perspective ? p.scale * p.distance / (depth - s.radius) : p.scale;
    const double r = k * s.radius + 4.0;
    if (!std::isfinite(r)) return false;
    const ViewRect& v = list.rect;
    return c->x + r < v.min_x - 1.0 || c->x - r > v.max_x + 1.0 || c->y + r < v.min_y - 1.0 ||
           c->y - r > v.max_y + 1.0;
}

ProjectedPoint projected(const RingPoint& p) { return {p.x, p.y, p.depth}; }

// The side faces of a member from its projected rings, as `for_each_face` makes them.
void push_side_faces(DrawList3d& list, const MemberMesh& mesh, Color face_color, std::size_t ring_size,
                     std::span<const std::size_t> loop_start) {
    const ExtrusionOutline& o = *mesh.outline;
    const CameraProjection& p = list.projection;
    const std::span<const core::Vec2> directions = mesh.directions();
    const std::size_t count = mesh.station_count();
    const std::size_t loops = std::min(o.loops.size(), o.edge_normals.size());
    // The screen box of each station's ring while every point of it projects. A triangle
    // between two stations lies within their joint box, so when that box colours nothing
    // neither does any face between them (the tests only grow with the box).
    struct RingBox {
        float lo_x = INFINITY, lo_y = INFINITY, hi_x = -INFINITY, hi_y = -INFINITY;
        bool whole = true;
    };
    std::array<RingBox, 32> boxes;
    bool grouped = list.cull.on() && count <= boxes.size();
    for (std::size_t k = 0; grouped && k < count; ++k) {
        RingBox& b = boxes[k];
        for (std::size_t q = k * ring_size; q < (k + 1) * ring_size; ++q) {
            const RingPoint& r = list.ring[q];
            b.whole = b.whole && r.valid;
            b.lo_x = std::min(b.lo_x, r.x), b.hi_x = std::max(b.hi_x, r.x);
            b.lo_y = std::min(b.lo_y, r.y), b.hi_y = std::max(b.hi_y, r.y);
        }
        // A first ring a pixel wide and high or more: the pairs' boxes always hold a pixel
        // centre, and only the view's edge could hide them, which the member's ball mostly
        // settles. Not worth the boxes then.
        if (k == 0 && (b.hi_x - b.lo_x) * list.cull.pixels_x >= 1.0f && (b.hi_y - b.lo_y) * list.cull.pixels_y >= 1.0f)
            grouped = false;
    }
    for (std::size_t k = 0; k + 1 < count; ++k) {
        if (grouped && boxes[k].whole && boxes[k + 1].whole && ring_size > 0) {
            const RingBox &a = boxes[k], &b = boxes[k + 1];
            if (box_hidden(list, std::min(a.lo_x, b.lo_x), std::min(a.lo_y, b.lo_y), std::max(a.hi_x, b.hi_x),
                           std::max(a.hi_y, b.hi_y)))
                continue;
        }
        const Vec3 m = mesh_detail::mean_lateral_normal(directions[k], directions[k + 1]);
        const std::size_t at_a = k * ring_size, at_b = (k + 1) * ring_size;
        for (std::size_t j = 0; j < loops; ++j) {
            const PointList& loop = o.loops[j];
            const std::vector<EdgeNormal>& normals = o.edge_normals[j];
            const std::size_t n = loop.size();
            for (std::size_t i = 0; i < n && i < normals.size(); ++i) {
                if (!normals[i].boundary) continue;
                const SectionPoint normal = normals[i].normal;
                const Vec3 face_normal{normal.y * m.x, normal.y * m.y, normal.x};
                const std::size_t i0 = loop_start[j] + i, i1 = loop_start[j] + (i + 1) % n;
                if (!p.perspective && !(dot(face_normal, p.back) > 0.0)) continue;
                const RingPoint &pa0 = list.ring[at_a + i0], &pa1 = list.ring[at_a + i1];
                const RingPoint &pb1 = list.ring[at_b + i1], &pb0 = list.ring[at_b + i0];
                // Whatever corner fails, neither triangle of the quad survives without a0 and b1.
                if (!pa0.valid || !pb1.valid || (!pa1.valid && !pb0.valid)) continue;
                if (list.cull.on()) {
                    float lo_x = pa0.x, hi_x = pa0.x, lo_y = pa0.y, hi_y = pa0.y;
                    for (const RingPoint* q : {&pa1, &pb1, &pb0}) {
                        if (!q->valid) continue;
                        lo_x = std::min(lo_x, q->x), hi_x = std::max(hi_x, q->x);
                        lo_y = std::min(lo_y, q->y), hi_y = std::max(hi_y, q->y);
                    }
                    if (box_hidden(list, lo_x, lo_y, hi_x, hi_y)) continue;
                }
                const Vec3 &a0 = list.ring_world[at_a + i0], &a1 = list.ring_world[at_a + i1];
                const Vec3 &b1 = list.ring_world[at_b + i1], &b0 = list.ring_world[at_b + i0];
                const Vec3 centre = 0.25 * (a0 + a1 + b1 + b0);
                if (p.perspective && !(dot(face_normal, p.eye - centre) > 0.0)) continue;
                const auto reference = p.point(centre);
                if (!reference) continue;
                const Color colour = scale_rgb(face_color, face_shade(face_normal, list.light));
                const ScreenPoint sa0 = screen(pa0), sa1 = screen(pa1), sb1 = screen(pb1), sb0 = screen(pb0);
                if (pa1.valid) {
                    const bool along = dot(cross(a1 - a0, b1 - a0), face_normal) >= 0.0;
                    push_triangle(list, sa0, along ? sa1 : sb1, along ? sb1 : sa1, reference->depth, colour);
                }
                if (pb0.valid) {
                    const bool along = dot(cross(b1 - a0, b0 - a0), face_normal) >= 0.0;
                    push_triangle(list, sa0, along ? sb1 : sb0, along ? sb0 : sb1, reference->depth, colour);
                }
            }
        }
    }
}

// A member's edge line between two ring points: from the projections when both exist, else
// clipped at the near depth as `push_segment` does.
void push_ring_edge(DrawList3d& list, std::size_t a, std::size_t b, Stroke3d stroke, double offset) {
    const RingPoint &pa = list.ring[a], &pb = list.ring[b];
    if (pa.valid && pb.valid) {
        push_line(list, projected(pa), projected(pb), stroke, offset);
        return;
    }
    if (list.projection.perspective) push_segment(list, list.ring_world[a], list.ring_world[b], stroke, offset);
}

// The vertex and index counts of the toolkit's two-point open polyline, and how it is drawn.
enum class LinePath : std::uint8_t { none, textured, thin, thick, aliased };

LinePath line_path(const ImDrawList& out, float width, ImU32 colour) {
    if ((colour & IM_COL32_A_MASK) == 0) return LinePath::none;
    if (!(out.Flags & ImDrawListFlags_AntiAliasedLines)) return LinePath::aliased;
    const float thickness = ImMax(width, 1.0f);
    const int whole = static_cast<int>(thickness);
    const bool textured = (out.Flags & ImDrawListFlags_AntiAliasedLinesUseTex) && whole < IM_DRAWLIST_TEX_LINES_WIDTH_MAX &&
                          thickness - static_cast<float>(whole) <= 0.00001f && out._FringeScale == 1.0f;
    if (textured) return LinePath::textured;
    return width > out._FringeScale ? LinePath::thick : LinePath::thin;
}

LineSize path_size(LinePath path) {
    switch (path) {
        case LinePath::none: return {0, 0};
        case LinePath::textured: return {4, 6};
        case LinePath::thin: return {6, 12};
        case LinePath::thick: return {8, 18};
        case LinePath::aliased: return {4, 6};
    }
    return {0, 0};
}

void put_vertex(ImDrawList& out, ImVec2 pos, ImVec2 uv, ImU32 colour) {
    out._VtxWritePtr->pos = pos;
    out._VtxWritePtr->uv = uv;
    out._VtxWritePtr->col = colour;
    ++out._VtxWritePtr;
}

void put_indices(ImDrawList& out, unsigned base, std::initializer_list<unsigned> offsets) {
    for (const unsigned o : offsets) *out._IdxWritePtr++ = static_cast<ImDrawIdx>(base + o);
}

// The toolkit's polyline of the two points p0 and p1 (already moved by half a pixel), not
// closed, in the path it takes.
void write_polyline(ImDrawList& out, LinePath path, ImVec2 p0, ImVec2 p1, ImU32 colour, float width) {
    const unsigned base = out._VtxCurrentIdx;
    const ImVec2 white = out._Data->TexUvWhitePixel;
    float dx = p1.x - p0.x, dy = p1.y - p0.y;
    {
        const float d2 = dx * dx + dy * dy;
        if (d2 > 0.0f) {
            const float inv = ImRsqrt(d2);
            dx *= inv;
            dy *= inv;
        }
    }
    if (path == LinePath::aliased) {
        dx *= width * 0.5f;
        dy *= width * 0.5f;
        put_vertex(out, ImVec2(p0.x + dy, p0.y - dx), white, colour);
        put_vertex(out, ImVec2(p1.x + dy, p1.y - dx), white, colour);
        put_vertex(out, ImVec2(p1.x - dy, p1.y + dx), white, colour);
        put_vertex(out, ImVec2(p0.x - dy, p0.y + dx), white, colour);
        put_indices(out, base, {0, 1, 2, 0, 2, 3});
        out._VtxCurrentIdx += 4;
        return;
    }
    // The normal of the segment at both ends; at the far end it goes through the toolkit's
    // averaging of neighbour normals, which lengthens it by 1 / |n|².
    const ImVec2 n0(dy, -dx);
    float mx = (n0.x + n0.x) * 0.5f, my = (n0.y + n0.y) * 0.5f;
    {
        const float d2 = mx * mx + my * my;
        if (d2 > 0.000001f) {
            float inv2 = 1.0f / d2;
            if (inv2 > 100.0f) inv2 = 100.0f;
            mx *= inv2;
            my *= inv2;
        }
    }
    const ImVec2 m(mx, my);
    const float aa = out._FringeScale;
    const ImU32 clear = colour & ~IM_COL32_A_MASK;
    if (path == LinePath::thick) {
        const float thickness = ImMax(width, 1.0f);
        const float inner = (thickness - aa) * 0.5f;
        const float outer = inner + aa;
        put_vertex(out, p0 + n0 * outer, white, clear);
        put_vertex(out, p0 + n0 * inner, white, colour);
        put_vertex(out, p0 - n0 * inner, white, colour);
        put_vertex(out, p0 - n0 * outer, white, clear);
        const ImVec2 m_out(m.x * outer, m.y * outer), m_in(m.x * inner, m.y * inner);
        put_vertex(out, ImVec2(p1.x + m_out.x, p1.y + m_out.y), white, clear);
        put_vertex(out, ImVec2(p1.x + m_in.x, p1.y + m_in.y), white, colour);
        put_vertex(out, ImVec2(p1.x - m_in.x, p1.y - m_in.y), white, colour);
        put_vertex(out, ImVec2(p1.x - m_out.x, p1.y - m_out.y), white, clear);
        put_indices(out, base, {5, 1, 2, 2, 6, 5, 5, 1, 0, 0, 4, 5, 6, 2, 3, 3, 7, 6});
        out._VtxCurrentIdx += 8;
        return;
    }
    const bool textured = path == LinePath::textured;
    const float half = textured ? ImMax(width, 1.0f) * 0.5f + 1.0f : aa;
    const ImVec2 m_half(m.x * half, m.y * half);
    const ImVec2 q0 = p0 + n0 * half, q1 = p0 - n0 * half;
    const ImVec2 q2(p1.x + m_half.x, p1.y + m_half.y), q3(p1.x - m_half.x, p1.y - m_half.y);
    if (textured) {
        const ImVec4 uvs = out._Data->TexUvLines[static_cast<int>(ImMax(width, 1.0f))];
        const ImVec2 uv0(uvs.x, uvs.y), uv1(uvs.z, uvs.w);
        put_vertex(out, q0, uv0, colour);
        put_vertex(out, q1, uv1, colour);
        put_vertex(out, q2, uv0, colour);
        put_vertex(out, q3, uv1, colour);
        put_indices(out, base, {2, 0, 1, 3, 1, 2});
        out._VtxCurrentIdx += 4;
        return;
    }
    put_vertex(out, p0, white, colour);
    put_vertex(out, q0, white, clear);
    put_vertex(out, q1, white, clear);
    put_vertex(out, p1, white, colour);
    put_vertex(out, q2, white, clear);
    put_vertex(out, q3, white, clear);
    put_indices(out, base, {3, 0, 2, 2, 5, 3, 4, 1, 0, 0, 3, 4});
    out._VtxCurrentIdx += 6;
}

// An order entry's second half: the push index in the low bits, how the primitive is written
// above them (a line's path, or the value for triangles).
constexpr int order_index_bits = 29;
constexpr std::uint32_t order_index_mask = (std::uint32_t{1} << order_index_bits) - 1;
// The primitives are read in depth order, far apart in memory: each is asked for this many
// ahead of its use.
constexpr std::size_t prefetch_ahead = 16;
constexpr std::uint32_t written_as_triangle = 7;
static_assert(static_cast<std::uint32_t>(LinePath::aliased) < written_as_triangle);

// The line from a to b as `AddLine` draws it, its path already known.
void write_path_line(ImDrawList& out, LinePath path, ImVec2 a, ImVec2 b, ImU32 colour, float width) {
    if (path == LinePath::none) return;
    write_polyline(out, path, a + ImVec2(0.5f, 0.5f), b + ImVec2(0.5f, 0.5f), colour, width);
}

void write_triangle(ImDrawList& out, const DrawPrimitive& t, ImVec2 uv) {
    const ImU32 colour = t.packed;
    const unsigned base = out._VtxCurrentIdx;
    for (const ScreenPoint& p : t.points) put_vertex(out, ImVec2(p.x, p.y), uv, colour);
    put_indices(out, base, {0, 1, 2});
    out._VtxCurrentIdx += 3;
}

// The quad a line's vertices cover as the toolkit writes it: its ends moved by half a point,
// and on either side the half width (at least half a point) and a fringe of at most a point.
// Nothing for a line of no length, which colours no pixel of its own.
struct LineFootprint {
    std::array<ScreenPoint, 4> quad;
    ScreenPoint middle;
    float length = 0.0f, half_width = 0.0f;
    ScreenPoint along;  // unit, from the first end
};

bool line_footprint(const DrawPrimitive& q, LineFootprint& f) {
    std::array<ScreenPoint, 4>& out = f.quad;
    const ScreenPoint a{q.points[0].x + 0.5f, q.points[0].y + 0.5f}, b{q.points[1].x + 0.5f, q.points[1].y + 0.5f};
    const float dx = b.x - a.x, dy = b.y - a.y, l = std::sqrt(dx * dx + dy * dy);
    if (!(l > 0.0f) || !std::isfinite(l)) return false;
    const float h = 0.5f * std::max(q.width, 1.0f) + 1.0f;
    f.middle = {0.5f * (a.x + b.x), 0.5f * (a.y + b.y)};
    f.length = l;
    f.half_width = h;
    f.along = {dx / l, dy / l};
    const float nx = dy / l * h, ny = -dx / l * h;
    out = {ScreenPoint{a.x + nx, a.y + ny}, ScreenPoint{b.x + nx, b.y + ny}, ScreenPoint{b.x - nx, b.y - ny},
           ScreenPoint{a.x - nx, a.y - ny}};
    return true;
}

// Walks the sorted list from the front and copies into `kept`, front to back, each primitive
// some pixel of which neither the opaque triangles after it nor the node dots paint whole: a
// triangle's pixels and a line's quad, each grown by the renderer's margin, are asked about.
// False, with nothing copied, when the view has no pixels.
bool keep_uncovered(DrawList3d& list) {
    PixelMask& mask = list.occlusion;
    if (list.cover && list.cover->covered().made_for(list.cull, list.rect)) mask = list.cover->covered();
    else mask.begin(list.cull, list.rect);
    list.kept.clear();
    list.kept_how.clear();
    if (!mask.on()) return false;
    LineFootprint line;
    for (std::size_t k = list.order.size(); k-- > 0;) {
        if (k >= prefetch_ahead) __builtin_prefetch(&list.primitives[list.order[k - prefetch_ahead].second & order_index_mask]);
        const std::uint32_t entry = list.order[k].second;
        const std::uint32_t how = entry >> order_index_bits;
        if (how == static_cast<std::uint32_t>(LinePath::none)) continue;
        const DrawPrimitive& q = list.primitives[entry & order_index_mask];
        bool covered = false;
        if (how == written_as_triangle) {
            covered = mask.cover_triangle(std::span<const ScreenPoint, 3>(q.points, 3), centre_margin,
                                          (q.packed & IM_COL32_A_MASK) == IM_COL32_A_MASK);
        } else {
            if (!line_footprint(q, line)) continue;
            // Most lines show: the pixel centre nearest the middle, when it lies well inside the
            // quad and is clear, settles it without the quad's rows.
            const ScreenPoint c = mask.nearest_centre(line.middle);
            const float u = (c.x - line.middle.x) * line.along.x + (c.y - line.middle.y) * line.along.y;
            const float v = (c.x - line.middle.x) * line.along.y - (c.y - line.middle.y) * line.along.x;
            const bool inside = std::abs(u) < 0.5f * line.length - 0.1f && std::abs(v) < line.half_width - 0.1f;
            covered = !(inside && mask.clear_at(c)) && mask.all_set_in(line.quad, centre_margin);
        }
        if (covered) continue;
        list.kept.push_back(q);
        list.kept_how.push_back(static_cast<std::uint8_t>(how));
    }
    return true;
}

// The widest the section of either end station shows, in pixels; infinity when a point of
// it does not project.
float shown_section_pixels(const DrawList3d& list, const MemberMesh& mesh) {
    const CameraProjection& p = list.projection;
    const float pixels = std::max(list.cull.pixels_x, list.cull.pixels_y);
    float widest = 0.0f;
    for (const std::size_t k : {std::size_t{0}, mesh.station_count() - 1}) {
        const MemberFrame station = mesh.station(k);
        const auto c = p.point(station.position);
        if (!c) return INFINITY;
        for (const PointList& loop : mesh.outline->loops) {
            for (const SectionPoint& q : loop) {
                const auto r = p.point(station_point(station, q, mesh.scale));
                if (!r) return INFINITY;
                widest = std::max(widest, 2.0f * std::hypot(r->x - c->x, r->y - c->y) * pixels);
            }
        }
    }
    return widest;
}

float cross(ScreenPoint a, ScreenPoint b) { return a.x * b.y - a.y * b.x; }

// Two colours no channel of which differs by more than `thin_run_shades`: the shades of members
// that turn a little from one to the next along a deflected line, drawn in the first one's.
bool close_shades(Color a, Color b) {
    const auto near = [](std::uint8_t p, std::uint8_t q) { return std::abs(int{p} - int{q}) <= thin_run_shades; };
    return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && a.a == b.a;
}

// Takes station p into the open run: the segment grows to it when it passes within the
// tolerance of every station since its start, else the segment so far is handed over and the
// next starts at its end.
void grow_thin_run(DrawList3d& list, const ProjectedPoint& p) {
    ThinRun& t = list.thin;
    const float per_pixel = 1.0f / std::max(list.cull.pixels_x, list.cull.pixels_y);  // points
    const float tolerance = thin_run_tolerance * per_pixel, longest = thin_run_longest * per_pixel;
    for (;;) {
        const ScreenPoint v{p.x - t.anchor.x, p.y - t.anchor.y};
        const float d = std::hypot(v.x, v.y);
        const bool fits = !t.grown || (d <= longest && d >= t.reach - tolerance &&
                                       (!t.bounded || d <= tolerance || (cross(t.low, v) >= 0.0f && cross(v, t.high) >= 0.0f)));
        if (!fits) {
            push_line(list, t.anchor, t.last, t.stroke, 0.0);
            t.anchor = t.last;
            t.grown = t.bounded = false;
            t.reach = 0.0f;
            continue;
        }
        t.last = p;
        if (!(d > 0.0f)) return;
        t.grown = true;
        t.reach = std::max(t.reach, d);
        if (d <= tolerance) return;
        // The directions from the anchor that pass within the tolerance of p: its own turned by
        // ± asin(tolerance / d).
        const float s = tolerance / d, c = std::sqrt(1.0f - s * s);
        const ScreenPoint u{v.x / d, v.y / d};
        const ScreenPoint low{u.x * c + u.y * s, u.y * c - u.x * s}, high{u.x * c - u.y * s, u.y * c + u.x * s};
        if (!t.bounded) {
            t.low = low;
            t.high = high;
            t.bounded = true;
            return;
        }
        if (cross(t.low, low) > 0.0f) t.low = low;
        if (cross(high, t.high) > 0.0f) t.high = high;
        return;
    }
}

// The member's axis, station to station, as a line of the thin width in the shade of its side
// that faces the viewer (the edge colour in a wireframe), in place of its faces and edges: into
// the list's thin run while every station projects, else clipped segment by segment.
void push_thin_solid(DrawList3d& list, const MemberMesh& mesh, const MeshStyle& style, bool draw_faces,
                     bool reversed) {
    Color colour = style.edge_stroke.color;
    float width = style.edge_stroke.width;
    if (draw_faces) {
        const core::Vec2 d = mesh.directions().front();
        const Vec3 axis{d.x, d.y, 0.0};
        const Vec3 back = list.projection.back;
        const Vec3 side = back - dot(back, axis) * axis;
        const double l = length(side);
        colour = scale_rgb(style.face_color, face_shade(l > 0.0 ? (1.0 / l) * side : back, list.light));
        width = list.thin_solid_pixels / std::max(list.cull.pixels_x, list.cull.pixels_y);
    }
    const Stroke3d stroke{width, colour};
    const CameraProjection& p = list.projection;
    const std::span<const Vec3> positions = mesh.positions();
    const std::size_t n = positions.size();
    list.ring.resize(n);
    bool whole = true;
    float lo_x = INFINITY, lo_y = INFINITY, hi_x = -INFINITY, hi_y = -INFINITY;
    for (std::size_t k = 0; k < n; ++k) {
        const auto q = p.point(positions[reversed ? n - 1 - k : k]);
        list.ring[k] = q ? RingPoint{q->x, q->y, q->depth, true} : RingPoint{};
        whole = whole && q.has_value();
        if (!q) continue;
        lo_x = std::min(lo_x, q->x), hi_x = std::max(hi_x, q->x);
        lo_y = std::min(lo_y, q->y), hi_y = std::max(hi_y, q->y);
    }
    ThinRun& t = list.thin;
    if (!whole) {
        end_thin_run(list);
        for (std::size_t k = 1; k < n; ++k)
            push_segment(list, positions[k - 1], positions[k], stroke, 0.0);
        return;
    }
    const float pad = 0.5f * width + line_fringe;
    if (under_nodes(list, lo_x - pad, lo_y - pad, hi_x + pad, hi_y + pad)) {
        end_thin_run(list);
        return;
    }
    const float join = thin_run_join / std::max(list.cull.pixels_x, list.cull.pixels_y);
    const RingPoint& first = list.ring[0];
    if (t.open && !(t.stroke.width == stroke.width && close_shades(t.stroke.color, stroke.color) &&
                    std::abs(first.x - t.last.x) <= join && std::abs(first.y - t.last.y) <= join)) {
        end_thin_run(list);
    }
    std::size_t k = 0;
    if (!t.open) {
        t = ThinRun{};
        t.open = true;
        t.stroke = stroke;
        t.anchor = t.last = projected(first);
        k = 1;
    }
    for (; k < n; ++k) grow_thin_run(list, projected(list.ring[k]));
}

}  // namespace

Vec3 camera_light(const Camera3d& camera) {
    const double sy = std::sin(camera.yaw), cy = std::cos(camera.yaw);
    const double sp = std::sin(camera.pitch), cp = std::cos(camera.pitch);
    const Vec3 towards{sy * cp, sp, cy * cp};
    const Vec3 up{-sy * sp, cp, -cy * sp};
    const Vec3 right{cy, 0.0, -sy};
    const Vec3 l = 0.66 * towards + 0.6 * up - 0.45 * right;
    const double squared = dot(l, l);
    const double len = std::sqrt(squared);
    if (!(squared > 0.0) || !std::isfinite(len)) return towards;
    return (1.0 / len) * l;
}

DrawList3d new_draw_list(const Camera3d& camera, const ViewRect& rect) {
    DrawList3d list;
    reset_draw_list(list, camera, rect);
    return list;
}

void end_thin_run(DrawList3d& list) {
    ThinRun& t = list.thin;
    if (t.open && t.grown) push_line(list, t.anchor, t.last, t.stroke, 0.0);
    t.open = t.grown = false;
}

void reset_draw_list(DrawList3d& list, const Camera3d& camera, const ViewRect& rect) {
    list.primitives.clear();
    list.thin = ThinRun{};
    list.last_color = {0, 0, 0, 0};
    list.last_packed = to_imgui(list.last_color);
    list.camera = camera;
    list.rect = rect;
    list.projection = camera_projection(camera, rect);
    list.light = camera_light(camera);
}

std::size_t release_draw_list(DrawList3d& list) {
    std::size_t bytes = 0;
    auto free_vector = [&bytes]<typename T>(std::vector<T>& v) {
        bytes += v.capacity() * sizeof(T);
        std::vector<T>().swap(v);
    };
    free_vector(list.primitives);
    free_vector(list.ring_world);
    free_vector(list.ring);
    free_vector(list.order);
    free_vector(list.order_buffer);
    free_vector(list.kept);
    free_vector(list.kept_how);
    return bytes;
}

Color scale_rgb(Color c, float factor) {
    const float f = std::clamp(factor, 0.0f, 1.0f);
    // v·f lies in 0..255: half away from zero is the whole part, plus one from a half up.
    auto channel = [f](std::uint8_t v) {
        const float x = v * f;
        if (!(x >= 0.0f)) return std::uint8_t{0};
        const auto whole = static_cast<std::uint8_t>(x);
        return x - static_cast<float>(whole) >= 0.5f ? static_cast<std::uint8_t>(whole + 1) : whole;
    };
    return {channel(c.r), channel(c.g), channel(c.b), c.a};
}

float face_shade(Vec3 normal, Vec3 light) {
    const auto d = static_cast<float>(dot(normal, light));
    return std::clamp(0.42f + 0.58f * std::max(d, 0.0f), 0.0f, 1.0f);
}

bool triangle_hidden(const DrawList3d& list, ScreenPoint a, ScreenPoint b, ScreenPoint c) {
    if (!(list.cull.on())) return false;
    return box_hidden(list, std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::max({a.x, b.x, c.x}),
                      std::max({a.y, b.y, c.y}));
}

void push_face(DrawList3d& list, const MeshFace& face, Color face_color) {
    const CameraProjection& p = list.projection;
    if (!faces_viewer(p, face)) return;
    ScreenPoint corners[3];
    for (int k = 0; k < 3; ++k) {
        const auto c = p.point(face.corners[k]);
        if (!c) return;
        corners[k] = screen(*c);
    }
    const auto reference = p.point(face.reference);
    if (!reference) return;
    push_triangle(list, corners[0], corners[1], corners[2], reference->depth,
                  scale_rgb(face_color, face_shade(face.normal, list.light)));
}

void push_segment(DrawList3d& list, Vec3 a, Vec3 b, Stroke3d stroke, double offset) {
    const auto s = list.projection.segment(a, b);
    if (!s) return;
    push_line(list, s->first, s->second, stroke, offset);
}

Sphere3 mesh_bounds(const MemberMesh& mesh) {
    if (!mesh.outline || mesh.station_count() == 0) return {{}, -1.0};
    Vec3 lo{INFINITY, INFINITY, INFINITY}, hi{-INFINITY, -INFINITY, -INFINITY};
    auto take = [&](const Vec3& v) {
        lo = {std::fmin(lo.x, v.x), std::fmin(lo.y, v.y), std::fmin(lo.z, v.z)};
        hi = {std::fmax(hi.x, v.x), std::fmax(hi.y, v.y), std::fmax(hi.z, v.z)};
    };
    for (std::size_t k = 0; k < mesh.station_count(); ++k) {
        const MemberFrame s = mesh.station(k);
        for (const PointList& loop : mesh.outline->loops)
            for (const SectionPoint& q : loop) take(station_point(s, q, mesh.scale));
        if (s.end_sign != 0.0)
            for (const auto& t : mesh.outline->cap_triangles)
                for (const SectionPoint& q : t) take(station_point(s, q, mesh.scale));
    }
    if (!is_finite(lo) || !is_finite(hi)) return {{}, -1.0};
    const Vec3 centre = 0.5 * (lo + hi);
    // A little more than half the diagonal, for the rounding of the centre.
    return {centre, 0.5 * length(hi - lo) * (1.0 + 1e-9) + 1e-9};
}

void push_mesh(DrawList3d& list, const MemberMesh& mesh, const MeshStyle& style, bool draw_faces,
               bool draw_edges, double edge_offset, const Sphere3* bounds, bool reversed) {
    if (!mesh.outline || mesh.station_count() < 2 || !(draw_faces || draw_edges)) return;
    if (bounds && sphere_hidden(list, *bounds)) return;
    // Only the end rings are projected to find a thin solid.
    if (list.cull.on() && list.thin_solid_pixels > 0.0f && shown_section_pixels(list, mesh) < list.thin_solid_pixels) {
        push_thin_solid(list, mesh, style, draw_faces, reversed);
        return;
    }
    end_thin_run(list);
    const ExtrusionOutline& o = *mesh.outline;
    // Each loop's first point in a ring, and every ring point of every station projected once.
    std::array<std::size_t, 16> starts_local{};
    std::vector<std::size_t> starts_heap;
    std::span<std::size_t> loop_start;
    if (o.loops.size() <= starts_local.size()) loop_start = std::span(starts_local.data(), o.loops.size());
    else {
        starts_heap.resize(o.loops.size());
        loop_start = starts_heap;
    }
    std::size_t ring_size = 0;
    for (std::size_t j = 0; j < o.loops.size(); ++j) {
        loop_start[j] = ring_size;
        ring_size += o.loops[j].size();
    }
    const std::size_t stations = mesh.station_count();
    list.ring_world.resize(stations * ring_size);
    list.ring.resize(stations * ring_size);
    const CameraProjection& p = list.projection;
    for (std::size_t k = 0; k < stations; ++k) {
        std::size_t at = k * ring_size;
        const MemberFrame station = mesh.station(k);
        for (const PointList& loop : o.loops) {
            for (const SectionPoint& q : loop) {
                const Vec3 w = station_point(station, q, mesh.scale);
                list.ring_world[at] = w;
                const auto s = p.point(w);
                list.ring[at] = s ? RingPoint{s->x, s->y, s->depth, true} : RingPoint{};
                ++at;
            }
        }
    }
    if (draw_faces) {
        push_side_faces(list, mesh, style.face_color, ring_size, loop_start);
        for (const bool last : {false, true}) {
            const MemberFrame s = mesh.station(last ? stations - 1 : 0);
            const double sign = last ? 1.0 : -1.0;
            const Vec3 e{sign * s.direction.x, sign * s.direction.y, 0.0};
            for (const auto& t : o.cap_triangles)
                push_face(list,
                          mesh_detail::cap_face(station_point(s, t[0], mesh.scale), station_point(s, t[1], mesh.scale),
                                                station_point(s, t[2], mesh.scale), e, s.position),
                          style.face_color);
        }
    }
    if (!draw_edges) return;
    for (const std::size_t k : {std::size_t{0}, stations - 1}) {
        for (std::size_t j = 0; j < o.loops.size(); ++j) {
            const std::size_t n = o.loops[j].size(), first = k * ring_size + loop_start[j];
            for (std::size_t i = 0; i < n; ++i)
                push_ring_edge(list, first + i, first + (i + 1) % n, style.edge_stroke, edge_offset);
        }
    }
    const std::size_t loops = std::min(o.loops.size(), o.edge_vertices.size());
    for (std::size_t j = 0; j < loops; ++j) {
        for (const std::uint32_t v : o.edge_vertices[j]) {
            if (v >= o.loops[j].size()) continue;
            for (std::size_t k = 0; k + 1 < stations; ++k)
                push_ring_edge(list, k * ring_size + loop_start[j] + v, (k + 1) * ring_size + loop_start[j] + v,
                               style.edge_stroke, edge_offset);
        }
    }
}

void push_mesh(DrawList3d& list, const SupportMesh& mesh, const MeshStyle& style, bool draw_faces,
               bool draw_edges, double edge_offset) {
    if (draw_faces)
        for (const MeshFace& f : mesh.faces) push_face(list, f, style.face_color);
    if (draw_edges)
        for (const Segment3& e : mesh.edges) push_segment(list, e.a, e.b, style.edge_stroke, edge_offset);
}

LineSize line_size(const ImDrawList& draw_list, float width, ImU32 colour) {
    return path_size(line_path(draw_list, width, colour));
}

void write_line(ImDrawList& draw_list, ImVec2 a, ImVec2 b, ImU32 colour, float width) {
    write_path_line(draw_list, line_path(draw_list, width, colour), a, b, colour, width);
}

void paint_primitives(DrawList3d& list, ImDrawList& draw_list) {
    end_thin_run(list);
    // The order entries number at most 2^29 primitives (a list that long takes 25 GB): the
    // pushes beyond are not drawn.
    constexpr std::size_t most = std::size_t{order_index_mask} + 1;
    if (list.primitives.size() > most) list.primitives.resize(most);
    const std::size_t n = list.primitives.size();
    // The lines of a frame come in a few widths and colours: the path of the last one is kept.
    float path_width = NAN;
    ImU32 path_colour = 0;
    LinePath path = LinePath::none;
    auto path_of = [&](const DrawPrimitive& q) {
        if (!(q.width == path_width && q.packed == path_colour)) {
            path_width = q.width;
            path_colour = q.packed;
            path = line_path(draw_list, q.width, q.packed);
        }
        return path;
    };
    // Keys that carry the push index make the sort stable without a merge buffer; how each
    // primitive is written rides above its index, so that chunks are measured from the entries.
    list.order.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const DrawPrimitive& q = list.primitives[i];
        const std::uint32_t how =
            q.kind == PrimitiveKind::triangle ? written_as_triangle : static_cast<std::uint32_t>(path_of(q));
        list.order[i] = {descending_key(q.depth), static_cast<std::uint32_t>(i) | how << order_index_bits};
    }
    if (n >= 2) sort_by_key(list.order, list.order_buffer);
    const bool walked = list.occlude && list.cull.on() && keep_uncovered(list);
    // The primitives to write back to front, and how each is written: those the walk kept, from
    // its last, else all in the order's, far apart in memory, each asked for ahead of its use.
    const std::size_t count = walked ? list.kept.size() : n;
    const auto how_of = [&](std::size_t at) {
        return walked ? std::uint32_t{list.kept_how[count - 1 - at]} : list.order[at].second >> order_index_bits;
    };
    const auto primitive = [&](std::size_t at) -> const DrawPrimitive& {
        return walked ? list.kept[count - 1 - at] : list.primitives[list.order[at].second & order_index_mask];
    };
    const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
    std::size_t i = 0;
    while (i < count) {
        // As many primitives as stay below the index range, then their vertices in one go.
        int vertices = 0, indices = 0;
        std::size_t end = i;
        for (; end < count; ++end) {
            const std::uint32_t how = how_of(end);
            const LineSize size = how == written_as_triangle ? LineSize{3, 3} : path_size(static_cast<LinePath>(how));
            if (vertices + size.vertices > chunk_vertices) break;
            vertices += size.vertices;
            indices += size.indices;
        }
        if (vertices > 0) draw_list.PrimReserve(indices, vertices);
        for (; i < end; ++i) {
            if (!walked && i + prefetch_ahead < n) __builtin_prefetch(&primitive(i + prefetch_ahead));
            const DrawPrimitive& q = primitive(i);
            const std::uint32_t how = how_of(i);
            if (how == written_as_triangle) {
                write_triangle(draw_list, q, white);
                continue;
            }
            write_path_line(draw_list, static_cast<LinePath>(how), ImVec2(q.points[0].x, q.points[0].y),
                            ImVec2(q.points[1].x, q.points[1].y), q.packed, q.width);
        }
    }
    list.primitives.clear();
}

}  // namespace quillbeam::gui
