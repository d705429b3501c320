#include "gui/src/viewport3d/painter.hpp"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <utility>

namespace quillbeam::gui {
namespace {

// The toolkit's indices are 16-bit: one chunk of a mesh stays below 65,536 vertices, whole
// triangles only.
constexpr int chunk_vertices = 65535;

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

// Sorts the entries by key, stably, with a least-significant-digit radix sort on bytes: the
// entries come in push order, so equal keys keep it, as the (key, index) order asks. A byte
// that is the same in every key (the sign and exponent of depths in a narrow range) costs no
// pass.
void sort_by_key(std::vector<OrderEntry>& order, std::vector<OrderEntry>& buffer) {
    const std::size_t n = order.size();
    std::array<std::array<std::uint32_t, 256>, 8> counts{};
    for (const OrderEntry& e : order)
        for (int d = 0; d < 8; ++d) ++counts[d][(e.first >> (8 * d)) & 0xffu];
    buffer.resize(n);
    for (int d = 0; d < 8; ++d) {
        std::array<std::uint32_t, 256>& count = counts[d];
        if (count[(order.front().first >> (8 * d)) & 0xffu] == n) continue;
        std::uint32_t sum = 0;
        for (std::uint32_t& c : count) sum += std::exchange(c, sum);
        for (const OrderEntry& e : order) buffer[count[(e.first >> (8 * d)) & 0xffu]++] = e;
        order.swap(buffer);
    }
}

ScreenPoint screen(const ProjectedPoint& p) { return {p.x, p.y}; }

void emit_triangles(ImDrawList& out, const DrawList3d& list, std::size_t first, std::size_t last) {
    const ImVec2 uv = ImGui::GetFontTexUvWhitePixel();
    std::size_t i = first;
    while (i < last) {
        const std::size_t n = std::min<std::size_t>(last - i, chunk_vertices / 3);
        const int vertices = static_cast<int>(3 * n);
        out.PrimReserve(vertices, vertices);
        for (std::size_t k = 0; k < n; ++k) {
            const DrawPrimitive& t = list.primitives[list.order[i + k].second];
            const ImU32 colour = to_imgui(t.color);
            const auto base = static_cast<ImDrawIdx>(out._VtxCurrentIdx);
            for (const ScreenPoint& p : t.points) out.PrimWriteVtx(ImVec2(p.x, p.y), uv, colour);
            out.PrimWriteIdx(base);
            out.PrimWriteIdx(static_cast<ImDrawIdx>(base + 1));
            out.PrimWriteIdx(static_cast<ImDrawIdx>(base + 2));
        }
        i += n;
    }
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

void reset_draw_list(DrawList3d& list, const Camera3d& camera, const ViewRect& rect) {
    list.primitives.clear();
    list.camera = camera;
    list.rect = rect;
    list.projection = camera_projection(camera, rect);
    list.light = camera_light(camera);
}

Color scale_rgb(Color c, float factor) {
    const float f = std::clamp(factor, 0.0f, 1.0f);
    auto channel = [f](std::uint8_t v) {
        return static_cast<std::uint8_t>(std::clamp(std::round(v * f), 0.0f, 255.0f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), c.a};
}

float face_shade(Vec3 normal, Vec3 light) {
    const auto d = static_cast<float>(dot(normal, light));
    return std::clamp(0.42f + 0.58f * std::max(d, 0.0f), 0.0f, 1.0f);
}

void push_face(DrawList3d& list, const MeshFace& face, Color face_color) {
    const CameraProjection& p = list.projection;
    if (!faces_viewer(p, face)) return;
    DrawPrimitive t;
    for (int k = 0; k < 3; ++k) {
        const auto c = p.point(face.corners[k]);
        if (!c) return;
        t.points[k] = screen(*c);
    }
    const auto reference = p.point(face.reference);
    if (!reference) return;
    t.depth = reference->depth;
    t.kind = PrimitiveKind::triangle;
    t.color = scale_rgb(face_color, face_shade(face.normal, list.light));
    list.primitives.push_back(t);
}

void push_segment(DrawList3d& list, Vec3 a, Vec3 b, Stroke3d stroke, double offset) {
    const auto s = list.projection.segment(a, b);
    if (!s) return;
    DrawPrimitive line;
    line.depth = (s->first.depth + s->second.depth) / 2.0 - offset;
    line.kind = PrimitiveKind::segment;
    line.color = stroke.color;
    line.width = stroke.width;
    line.points[0] = screen(s->first);
    line.points[1] = screen(s->second);
    list.primitives.push_back(line);
}

void push_mesh(DrawList3d& list, const MemberMesh& mesh, const MeshStyle& style, bool draw_faces,
               bool draw_edges, double edge_offset) {
    if (!mesh.outline) return;
    if (draw_faces) for_each_face(mesh, [&](const MeshFace& f) { push_face(list, f, style.face_color); });
    if (draw_edges)
        for_each_edge(mesh, [&](const Vec3& a, const Vec3& b) {
            push_segment(list, a, b, style.edge_stroke, edge_offset);
        });
}

void push_mesh(DrawList3d& list, const SupportMesh& mesh, const MeshStyle& style, bool draw_faces,
               bool draw_edges, double edge_offset) {
    if (draw_faces)
        for (const MeshFace& f : mesh.faces) push_face(list, f, style.face_color);
    if (draw_edges)
        for (const Segment3& e : mesh.edges) push_segment(list, e.a, e.b, style.edge_stroke, edge_offset);
}

void paint_primitives(DrawList3d& list, ImDrawList& draw_list) {
    const std::size_t n = list.primitives.size();
    // Keys that carry the push index make the sort stable without a merge buffer.
    list.order.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        list.order[i] = {descending_key(list.primitives[i].depth), static_cast<std::uint32_t>(i)};
    if (n >= 2) sort_by_key(list.order, list.order_buffer);
    std::size_t run = 0;  // first triangle of the open run, in sorted positions
    for (std::size_t i = 0; i < n; ++i) {
        const DrawPrimitive& p = list.primitives[list.order[i].second];
        if (p.kind == PrimitiveKind::triangle) continue;
        emit_triangles(draw_list, list, run, i);
        run = i + 1;
        draw_list.AddLine(ImVec2(p.points[0].x, p.points[0].y), ImVec2(p.points[1].x, p.points[1].y),
                          to_imgui(p.color), p.width);
    }
    emit_triangles(draw_list, list, run, n);
    list.primitives.clear();
}

}  // namespace quillbeam::gui
