// What the 3D view's painter leaves out as painted over: the pixel mask's triangles and boxes
// against a pixel-centre check done point by point, and the front-to-back walk of the sorted
// list, which may leave out only a primitive every pixel of which an opaque triangle emitted
// after it paints whole, and must leave the others in their order.

#include <gtest/gtest.h>
#include <imgui.h>

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "gui/src/viewport3d/node_cover.hpp"
#include "gui/src/viewport3d/painter.hpp"
#include "gui/src/viewport3d/pixel_mask.hpp"
#include "gui/tests/painter_frame.hpp"
#include "view3d_fixtures.hpp"

namespace quillbeam::gui {
namespace {

using testing_helpers::front_camera;
using testing_helpers::view_800x600;

// How far inside the triangle abc the point lies, in the units of the points: the least of its
// distances to the three edges, negative outside.
double inside_by(ScreenPoint a, ScreenPoint b, ScreenPoint c, double x, double y) {
    const ScreenPoint p[3] = {a, b, c};
    const double area = (static_cast<double>(b.x) - a.x) * (c.y - a.y) - (static_cast<double>(b.y) - a.y) * (c.x - a.x);
    if (area == 0.0) return -1.0;
    double least = INFINITY;
    for (int k = 0; k < 3; ++k) {
        const ScreenPoint u = p[k], v = p[(k + 1) % 3];
        const double dx = static_cast<double>(v.x) - u.x, dy = static_cast<double>(v.y) - u.y;
        const double e = (area > 0.0 ? 1.0 : -1.0) * (dx * (y - u.y) - dy * (x - u.x)) / std::hypot(dx, dy);
        least = std::min(least, e);
    }
    return least;
}

struct Lcg {
    std::uint32_t state = 2024;
    float next(float lo, float hi) {
        state = state * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

TEST(PixelMask, ATriangleSetsThePixelsWhoseCentresLieInsideByTheMargin) {
    const ViewRect view{0.0f, 0.0f, 60.0f, 40.0f};
    constexpr double margin = 1.0 / 64.0;
    Lcg random;
    for (const float ppp : {1.0f, 2.0f}) {
        PixelMask mask;
        for (int t = 0; t < 200; ++t) {
            mask.begin(PixelGrid{0.0f, 0.0f, ppp, ppp}, view);
            ASSERT_TRUE(mask.on());
            // Corners that reach a little beyond the view, and slivers among the others.
            const ScreenPoint a{random.next(-5.0f, 65.0f), random.next(-5.0f, 45.0f)};
            const ScreenPoint b = t % 4 == 0 ? ScreenPoint{a.x + 30.0f, a.y + 0.3f}
                                             : ScreenPoint{random.next(-5.0f, 65.0f), random.next(-5.0f, 45.0f)};
            const ScreenPoint c{random.next(-5.0f, 65.0f), random.next(-5.0f, 45.0f)};
            mask.fill_triangle(a, b, c, margin);
            for (std::int64_t j = 0; j < mask.rows(); ++j)
                for (std::int64_t i = 0; i < mask.columns(); ++i) {
                    // The pixel centre in points, and how far inside it lies in pixels.
                    const double x = (static_cast<double>(mask.first_column() + i) + 0.5) / ppp;
                    const double y = (static_cast<double>(mask.first_row() + j) + 0.5) / ppp;
                    const double d = inside_by(a, b, c, x, y) * ppp;
                    if (mask.test(i, j)) {
                        ASSERT_GE(d, margin - 1e-4) << "set outside, triangle " << t << " at " << x << ", " << y;
                    } else {
                        // The margin is taken against |dx| + |dy| of each edge: up to √2 times.
                        ASSERT_LE(d, std::sqrt(2.0) * margin + 1e-4) << "left clear inside, triangle " << t << " at " << x << ", " << y;
                    }
                }
        }
    }
}

TEST(PixelMask, ABoxIsSetWhenEveryPixelCentreInItIs) {
    PixelMask mask;
    mask.begin(PixelGrid{0.0f, 0.0f, 1.0f, 1.0f}, ViewRect{0.0f, 0.0f, 200.0f, 20.0f});
    ASSERT_TRUE(mask.on());
    // Pixel numbers from the mask's first column, which lies a pixel left of the view.
    const std::int64_t zero = -mask.first_column();
    mask.set_row(5 - mask.first_row(), zero + 10, zero + 150);  // the centres 10.5 … 149.5 on row 5.5
    struct Row {
        float lo_x, lo_y, hi_x, hi_y;
        bool set;
    };
    const Row rows[] = {
        {10.5f, 5.5f, 149.5f, 5.5f, true},    // exactly the row, over several words
        {10.0f, 5.0f, 150.0f, 6.0f, true},    // around it, no other centre inside
        {9.5f, 5.5f, 20.0f, 5.5f, false},     // one centre before it
        {100.5f, 5.0f, 100.5f, 6.5f, false},  // a centre of the row below
        {10.6f, 5.6f, 11.4f, 6.4f, true},     // between centres: none to show
        {-50.0f, 5.5f, -20.0f, 5.5f, true},   // beyond the view, where nothing is painted
        {NAN, 5.5f, 20.0f, 5.5f, false},
    };
    for (const Row& r : rows) EXPECT_EQ(mask.all_set(r.lo_x, r.lo_y, r.hi_x, r.hi_y), r.set) << r.lo_x << ", " << r.lo_y;
    mask.clear_row(5 - mask.first_row(), zero + 60, zero + 61);
    EXPECT_FALSE(mask.all_set(10.5f, 5.5f, 149.5f, 5.5f));
    EXPECT_TRUE(mask.all_set(61.5f, 5.5f, 149.5f, 5.5f));
    // Begun again, everything is clear; without a grid, nothing is.
    mask.begin(PixelGrid{0.0f, 0.0f, 1.0f, 1.0f}, ViewRect{0.0f, 0.0f, 200.0f, 20.0f});
    EXPECT_FALSE(mask.all_set(10.5f, 5.5f, 10.5f, 5.5f));
    mask.begin(PixelGrid{}, ViewRect{0.0f, 0.0f, 200.0f, 20.0f});
    EXPECT_FALSE(mask.on());
    EXPECT_FALSE(mask.all_set(10.5f, 5.5f, 10.5f, 5.5f));
}

class FrontToBack : public testing_helpers::PainterFrame {
protected:
    // The primitives as emitted, each by the number its colour carries (its red, green and blue):
    // one entry a run of vertices of one colour.
    static std::vector<std::uint32_t> emitted(DrawList3d& list) {
        ImDrawList out(ImGui::GetDrawListSharedData());
        out._ResetForNewFrame();
        out.PushClipRectFullScreen();
        out.PushTextureID(ImGui::GetIO().Fonts->TexID);
        paint_primitives(list, out);
        std::vector<std::uint32_t> ids;
        for (const ImDrawVert& v : out.VtxBuffer) {
            const std::uint32_t id = v.col & ~IM_COL32_A_MASK;
            if (ids.empty() || ids.back() != id) ids.push_back(id);
        }
        return ids;
    }
};

DrawPrimitive primitive_of(std::uint32_t id, double depth, bool opaque) {
    DrawPrimitive p;
    p.depth = depth;
    p.color = Color{static_cast<std::uint8_t>(id & 0xFF), static_cast<std::uint8_t>((id >> 8) & 0xFF),
                    static_cast<std::uint8_t>((id >> 16) & 0xFF), static_cast<std::uint8_t>(opaque ? 255 : 120)};
    p.packed = (id & 0xFFFFFF) | (opaque ? IM_COL32_A_MASK : (std::uint32_t{120} << IM_COL32_A_SHIFT));
    return p;
}

// Random opaque and translucent triangles and lines over a corner of the view, many of them
// behind large opaque triangles: left out are only primitives whose every pixel centre an
// opaque triangle emitted after them holds by the margin.
TEST_F(FrontToBack, OnlyWhatLaterOpaqueTrianglesPaintWholeIsLeftOut) {
    Lcg random;
    for (const float ppp : {1.0f, 2.0f}) {
        SCOPED_TRACE(ppp);
        std::vector<DrawPrimitive> pushed;
        for (std::uint32_t id = 1; id <= 600; ++id) {
            DrawPrimitive p = primitive_of(id, random.next(0.0f, 100.0f), id % 3 != 0);
            const ScreenPoint a{random.next(0.0f, 80.0f), random.next(0.0f, 60.0f)};
            if (id % 5 == 0) {
                p.kind = PrimitiveKind::segment;
                p.width = id % 2 == 0 ? 1.0f : 1.5f;
                p.points[0] = a;
                p.points[1] = {a.x + random.next(-6.0f, 6.0f), a.y + random.next(-6.0f, 6.0f)};
            } else {
                // Mostly small, some large enough to hide many.
                const float size = id % 7 == 0 ? 40.0f : 5.0f;
                p.kind = PrimitiveKind::triangle;
                p.points[0] = a;
                p.points[1] = {a.x + random.next(-size, size), a.y + random.next(-size, size)};
                p.points[2] = {a.x + random.next(-size, size), a.y + random.next(-size, size)};
            }
            pushed.push_back(p);
        }
        const auto run = [&](bool occlude) {
            DrawList3d list = new_draw_list(front_camera(), view_800x600);
            list.cull = PixelGrid{0.0f, 0.0f, ppp, ppp};
            list.occlude = occlude;
            list.primitives = pushed;
            return emitted(list);
        };
        const std::vector<std::uint32_t> all = run(false), kept = run(true);
        ASSERT_EQ(all.size(), pushed.size());
        ASSERT_LT(kept.size(), all.size() * 9 / 10) << "the hidden ones are drawn";
        // The kept ones in the order of all; each one left out painted over pixel by pixel.
        std::size_t k = 0;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (k < kept.size() && kept[k] == all[i]) {
                ++k;
                continue;
            }
            const DrawPrimitive& p = pushed[all[i] - 1];
            const bool triangle = p.kind == PrimitiveKind::triangle;
            const ScreenPoint* q = p.points;
            // A line colours up to half its width (at least half a point) and a fringe of a
            // point beyond its axis, moved by half a point; a triangle the centres inside it.
            const ScreenPoint a{q[0].x + 0.5f, q[0].y + 0.5f}, b{q[1].x + 0.5f, q[1].y + 0.5f};
            const double half = 0.5 * std::max(p.width, 1.0f) + 1.0;
            const double slack = 1.0 / 64.0 / ppp;
            const auto colours = [&](double x, double y) {
                if (triangle) return inside_by(q[0], q[1], q[2], x, y) * ppp > -1.0 / 64.0 - 1e-4;
                const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
                const double along = ((x - a.x) * dx + (y - a.y) * dy) / l;
                const double across = std::abs((x - a.x) * dy - (y - a.y) * dx) / l;
                return along >= -slack && along <= l + slack && across <= half + slack;
            };
            const float pad = triangle ? 0.0f : static_cast<float>(half) + 1.0f;
            float lo_x = std::min(q[0].x, q[1].x), hi_x = std::max(q[0].x, q[1].x);
            float lo_y = std::min(q[0].y, q[1].y), hi_y = std::max(q[0].y, q[1].y);
            if (triangle) lo_x = std::min(lo_x, q[2].x), hi_x = std::max(hi_x, q[2].x), lo_y = std::min(lo_y, q[2].y), hi_y = std::max(hi_y, q[2].y);
            for (double y = (std::floor((lo_y - pad) * ppp) + 0.5) / ppp; y <= hi_y + pad + 1.0; y += 1.0 / ppp)
                for (double x = (std::floor((lo_x - pad) * ppp) + 0.5) / ppp; x <= hi_x + pad + 1.0; x += 1.0 / ppp) {
                    if (!colours(x, y)) continue;
                    // Outside the view the clip paints nothing.
                    bool over = x < 0.0 || y < 0.0 || x > 800.0 || y > 600.0;
                    for (std::size_t later = i + 1; later < all.size() && !over; ++later) {
                        const DrawPrimitive& o = pushed[all[later] - 1];
                        over = o.kind == PrimitiveKind::triangle && o.color.a == 255 &&
                               inside_by(o.points[0], o.points[1], o.points[2], x, y) * ppp > 1.0 / 64.0 - 1e-4;
                    }
                    ASSERT_TRUE(over) << "primitive " << all[i] << " left out but shows at " << x << ", " << y;
                }
        }
        EXPECT_EQ(k, kept.size()) << "the kept primitives are not in the order of all";
    }
}

// What the node dots paint whole counts as painted over, and with occlusion off or culling off
// nothing is left out.
TEST_F(FrontToBack, TheNodeDotsHideWhatLiesUnderThemAndNothingIsLeftOutWhenOff) {
    NodeCover cover;
    cover.begin(PixelGrid{0.0f, 0.0f, 1.0f, 1.0f}, view_800x600);
    for (float x = 100.0f; x <= 130.0f; x += 1.0f)
        for (float y = 100.0f; y <= 130.0f; y += 1.0f) cover.add_dot({x, y});
    DrawPrimitive under = primitive_of(1, 5.0, true), beside = primitive_of(2, 5.0, true);
    under.points[0] = {110.0f, 110.0f}, under.points[1] = {120.0f, 110.0f}, under.points[2] = {110.0f, 120.0f};
    beside.points[0] = {200.0f, 110.0f}, beside.points[1] = {210.0f, 110.0f}, beside.points[2] = {200.0f, 120.0f};
    struct Case {
        bool occlude;
        PixelGrid cull;
        std::vector<std::uint32_t> drawn;
    };
    const Case cases[] = {
        {true, PixelGrid{0.0f, 0.0f, 1.0f, 1.0f}, {2}},
        {false, PixelGrid{0.0f, 0.0f, 1.0f, 1.0f}, {1, 2}},
        {true, PixelGrid{}, {1, 2}},
    };
    for (const Case& c : cases) {
        DrawList3d list = new_draw_list(front_camera(), view_800x600);
        list.cull = c.cull;
        list.occlude = c.occlude;
        list.cover = &cover;
        list.primitives = {under, beside};
        EXPECT_EQ(emitted(list), c.drawn) << c.occlude << " " << c.cull.on();
    }
}

}  // namespace
}  // namespace quillbeam::gui
