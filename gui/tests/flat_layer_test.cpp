// A pile of translucent shapes handed over as the pixels it paints: the rectangles that take
// its place, blended over a ground, give what blending its triangles one by one over that
// ground gives, and the list stays whole for what is drawn after; drawings that cannot be
// flattened, or that would not get cheaper, stay as they were drawn.

#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "gui/src/viewport/flat_layer.hpp"
#include "gui/tests/headless_fixture.hpp"

using namespace quillbeam::gui;

namespace {

constexpr int side = 160;  // px, the square the pictures are compared over

// A picture of straight RGB floats over a ground, painted by blending triangles one after
// another as the renderer does: pixel centres, positions snapped to 1/256 px, an edge through a
// centre drawing it for the triangle to its top or left, the atlas filtered linearly.
struct Picture {
    std::vector<std::array<double, 3>> pixels;
    explicit Picture(std::array<double, 3> ground) : pixels(side * side, ground) {}

    static double texel(const ImFontAtlas& atlas, int x, int y) {
        x = std::clamp(x, 0, atlas.TexWidth - 1);
        y = std::clamp(y, 0, atlas.TexHeight - 1);
        return atlas.TexPixelsAlpha8 ? atlas.TexPixelsAlpha8[y * atlas.TexWidth + x] / 255.0
                                     : ((atlas.TexPixelsRGBA32[y * atlas.TexWidth + x] >> IM_COL32_A_SHIFT) & 0xFF) / 255.0;
    }
    static double coverage(const ImFontAtlas& atlas, double u, double v) {
        const double tx = u * atlas.TexWidth - 0.5, ty = v * atlas.TexHeight - 0.5;
        const int x = static_cast<int>(std::floor(tx)), y = static_cast<int>(std::floor(ty));
        const double fx = tx - x, fy = ty - y;
        return (texel(atlas, x, y) * (1 - fx) + texel(atlas, x + 1, y) * fx) * (1 - fy) +
               (texel(atlas, x, y + 1) * (1 - fx) + texel(atlas, x + 1, y + 1) * fx) * fy;
    }

    void triangle(const ImDrawVert& a, const ImDrawVert& b, const ImDrawVert& c, const ImFontAtlas& atlas) {
        const ImDrawVert* v[3] = {&a, &b, &c};
        double x[3], y[3];
        for (int k = 0; k < 3; ++k) {
            x[k] = std::nearbyint(v[k]->pos.x * 256.0) / 256.0;
            y[k] = std::nearbyint(v[k]->pos.y * 256.0) / 256.0;
        }
        double area = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
        if (area == 0) return;
        if (area < 0) {
            std::swap(v[1], v[2]);
            std::swap(x[1], x[2]);
            std::swap(y[1], y[2]);
            area = -area;
        }
        const ImVec2 white = ImGui::GetDrawListSharedData()->TexUvWhitePixel;
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({x[0], x[1], x[2]})))),
                  x1 = std::min(side - 1, static_cast<int>(std::ceil(std::max({x[0], x[1], x[2]})))),
                  y0 = std::max(0, static_cast<int>(std::floor(std::min({y[0], y[1], y[2]})))),
                  y1 = std::min(side - 1, static_cast<int>(std::ceil(std::max({y[0], y[1], y[2]}))));
        for (int py = y0; py <= y1; ++py)
            for (int px = x0; px <= x1; ++px) {
                const double cx = px + 0.5, cy = py + 0.5;
                double w[3];
                bool inside = true;
                for (int k = 0; k < 3; ++k) {
                    const int i = (k + 1) % 3, j = (k + 2) % 3;  // the edge facing corner k
                    const double dx = x[j] - x[i], dy = y[j] - y[i];
                    w[k] = dx * (cy - y[i]) - dy * (cx - x[i]);
                    const bool top_left = dy < 0 || (dy == 0 && dx > 0);
                    inside = inside && (w[k] > 0 || (w[k] == 0 && top_left));
                }
                if (!inside) continue;
                double rgba[4] = {0, 0, 0, 0}, u = 0, t = 0;
                for (int k = 0; k < 3; ++k) {
                    const ImU32 col = v[k]->col;
                    for (int ch = 0; ch < 4; ++ch) rgba[ch] += ((col >> (8 * ch)) & 0xFF) / 255.0 * w[k] / area;
                    u += v[k]->uv.x * w[k] / area;
                    t += v[k]->uv.y * w[k] / area;
                }
                const bool textured = v[0]->uv.x != white.x || v[0]->uv.y != white.y || v[1]->uv.x != white.x ||
                                      v[1]->uv.y != white.y || v[2]->uv.x != white.x || v[2]->uv.y != white.y;
                if (textured) rgba[3] *= coverage(atlas, u, t);
                std::array<double, 3>& p = pixels[py * side + px];
                for (int ch = 0; ch < 3; ++ch) p[ch] = rgba[ch] * rgba[3] + p[ch] * (1 - rgba[3]);
            }
    }

    // Every triangle of `list` from index `first` on.
    void triangles(const ImDrawList& list, int first) {
        const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            const int begin = std::max(static_cast<int>(cmd.IdxOffset), first), end = cmd.IdxOffset + cmd.ElemCount;
            const ImDrawVert* vertices = list.VtxBuffer.Data + cmd.VtxOffset;
            for (int i = begin; i + 2 < end; i += 3)
                triangle(vertices[list.IdxBuffer[i]], vertices[list.IdxBuffer[i + 1]], vertices[list.IdxBuffer[i + 2]],
                         atlas);
        }
    }
};

class FlatLayers : public quillbeam::gui::testing::HeadlessUi {
protected:
    void SetUp() override {
        HeadlessUi::SetUp();
        ImGui::NewFrame();  // the shared data of the list: white pixel, fringe, line textures
        list = std::make_unique<ImDrawList>(ImGui::GetDrawListSharedData());
        list->_ResetForNewFrame();
        list->Flags = ImDrawListFlags_AntiAliasedLines | ImDrawListFlags_AntiAliasedLinesUseTex |
                      ImDrawListFlags_AntiAliasedFill | ImDrawListFlags_AllowVtxOffset;
        list->PushClipRect(ImVec2(0.0f, 0.0f), ImVec2(side, side));
        list->PushTextureID(ImGui::GetIO().Fonts->TexID);
    }
    void TearDown() override {
        list.reset();
        ImGui::EndFrame();
        HeadlessUi::TearDown();
    }

    // Rows of translucent fills, half a pixel apart, in two colours, each with an opaque zigzag
    // outline 1.5 px wide along its edge: the diagrams of a large frame's storeys seen whole.
    void draw_pile(int rows) {
        for (int r = 0; r < rows; ++r) {
            const float y = 12.31f + 0.5f * static_cast<float>(r), h = 6.0f + static_cast<float>(r % 7) * 3.1f;
            const ImVec2 fill[] = {{8.37f, y}, {150.13f, y}, {150.13f, y + h}, {8.37f, y + h * 0.6f}};
            list->AddConvexPolyFilled(fill, 4, r % 2 ? IM_COL32(70, 20, 60, 90) : IM_COL32(20, 30, 80, 90));
            std::vector<ImVec2> edge;
            for (float x = 8.37f; x < 150.0f; x += 3.13f)
                edge.push_back({x, y + h * (0.6f + 0.4f * (x - 8.37f) / 142.0f) + (static_cast<int>(x) % 2 ? 0.9f : -0.7f)});
            list->AddPolyline(edge.data(), static_cast<int>(edge.size()), IM_COL32(40, 40, 40, 255), 0, 1.5f);
        }
    }

    std::unique_ptr<ImDrawList> list;
};

TEST_F(FlatLayers, APileOfTranslucentShapesIsHandedOverAsThePixelsItPaints) {
    list->AddRectFilled(ImVec2(2, 2), ImVec2(6, 6), IM_COL32(255, 0, 0, 255));  // drawn before: kept
    const int before_vertices = list->VtxBuffer.Size, before_indices = list->IdxBuffer.Size;
    FlatLayer flat;
    flat.begin(*list);
    draw_pile(220);
    const int drawn = list->VtxBuffer.Size - before_vertices;
    const std::array<std::array<double, 3>, 2> grounds{{{1.0, 1.0, 1.0}, {0.1, 0.1, 0.1}}};
    std::vector<Picture> expected;
    for (const auto& ground : grounds) {
        expected.emplace_back(ground);
        expected.back().triangles(*list, before_indices);
    }

    ASSERT_TRUE(flat.finish(*list, 1000));
    EXPECT_LT(list->VtxBuffer.Size - before_vertices, drawn / 4);
    EXPECT_EQ(list->VtxBuffer[0].col, IM_COL32(255, 0, 0, 255));
    for (std::size_t g = 0; g < grounds.size(); ++g) {
        Picture flattened(grounds[g]);
        flattened.triangles(*list, before_indices);
        double worst = 0.0;
        for (std::size_t i = 0; i < flattened.pixels.size(); ++i)
            for (int ch = 0; ch < 3; ++ch)
                worst = std::max(worst, std::abs(flattened.pixels[i][ch] - expected[g].pixels[i][ch]));
        EXPECT_LE(worst, 3.0 / 255.0) << "ground " << g;
    }

    // The list goes on as the toolkit left it: more drawing lands after the rectangles.
    list->AddRectFilled(ImVec2(1, 150), ImVec2(9, 158), IM_COL32(0, 0, 255, 255));
    unsigned elements = 0;
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
        EXPECT_LE(cmd.IdxOffset + cmd.ElemCount, static_cast<unsigned>(list->IdxBuffer.Size));
        for (unsigned i = cmd.IdxOffset; i < cmd.IdxOffset + cmd.ElemCount; ++i)
            EXPECT_LT(cmd.VtxOffset + list->IdxBuffer[static_cast<int>(i)], static_cast<unsigned>(list->VtxBuffer.Size));
        elements += cmd.ElemCount;
    }
    EXPECT_EQ(elements, static_cast<unsigned>(list->IdxBuffer.Size));
    EXPECT_EQ(list->VtxBuffer.back().col, IM_COL32(0, 0, 255, 255));
}

TEST_F(FlatLayers, DrawingsThatCannotBeFlattenedOrWouldNotGetCheaperStayAsDrawn) {
    enum class Case { few_vertices, second_clip, other_texture, sparse, two_pixels_a_point };
    for (const Case c :
         {Case::few_vertices, Case::second_clip, Case::other_texture, Case::sparse, Case::two_pixels_a_point}) {
        SCOPED_TRACE(static_cast<int>(c));
        list->_ResetForNewFrame();
        list->PushClipRect(ImVec2(0.0f, 0.0f), ImVec2(side, side));
        list->PushTextureID(ImGui::GetIO().Fonts->TexID);
        FlatLayer flat;
        flat.begin(*list);
        switch (c) {
        case Case::few_vertices:
            draw_pile(3);
            break;
        case Case::second_clip:
            draw_pile(30);
            list->PushClipRect(ImVec2(0.0f, 0.0f), ImVec2(side / 2, side / 2));
            draw_pile(30);
            list->PopClipRect();
            break;
        case Case::other_texture:
            list->PushTextureID(reinterpret_cast<ImTextureID>(std::intptr_t{7}));
            draw_pile(60);
            list->PopTextureID();
            break;
        case Case::sparse:  // a few hundred lines each 3 px from the next: every pixel differs
            for (int i = 0; i < 50; ++i)
                list->AddLine(ImVec2(3.1f * static_cast<float>(i) + 0.4f, 0.3f), ImVec2(3.1f * static_cast<float>(i) + 1.9f, 159.6f),
                              IM_COL32(i * 5, 90, 200 - i * 3, 255), 1.0f);
            break;
        case Case::two_pixels_a_point:
            ImGui::GetIO().DisplayFramebufferScale = ImVec2(2.0f, 2.0f);
            draw_pile(220);
            break;
        }
        const int vertices = list->VtxBuffer.Size, indices = list->IdxBuffer.Size;
        EXPECT_FALSE(flat.finish(*list, c == Case::few_vertices ? 1000 : 100));
        ImGui::GetIO().DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
        EXPECT_EQ(list->VtxBuffer.Size, vertices);
        EXPECT_EQ(list->IdxBuffer.Size, indices);
    }
}

}  // namespace
