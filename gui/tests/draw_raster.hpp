#pragma once
// The toolkit's draw data turned into pixels on the processor, as the renderer would paint
// them: each triangle filled over the pixels whose centres it covers (the top-left rule for
// shared edges), its vertex colours and texture coordinates interpolated, the font atlas
// sampled at the nearest texel, blended over what lies below by its alpha, and clipped to its
// command's rectangle. Enough to compare two frames pixel for pixel: what a layer hides, and
// what shows through.

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace quillbeam::gui::testing {

struct Raster {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;  // rows top to bottom, three bytes a pixel

    const std::uint8_t* at(int x, int y) const { return rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3; }
    bool same_pixel(const Raster& other, int x, int y) const {
        const std::uint8_t* a = at(x, y);
        const std::uint8_t* b = other.at(x, y);
        return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
    }
};

namespace raster_detail {

struct Texel {
    float r, g, b, a;
};

// The font atlas as the tests bake it, one alpha byte a texel of white.
inline Texel sample(const ImFontAtlas& atlas, ImTextureID texture, ImVec2 uv) {
    if (texture != atlas.TexID || !atlas.TexPixelsAlpha8) return {1.0f, 1.0f, 1.0f, 1.0f};
    const int x = std::clamp(static_cast<int>(std::floor(uv.x * atlas.TexWidth)), 0, atlas.TexWidth - 1);
    const int y = std::clamp(static_cast<int>(std::floor(uv.y * atlas.TexHeight)), 0, atlas.TexHeight - 1);
    return {1.0f, 1.0f, 1.0f, atlas.TexPixelsAlpha8[y * atlas.TexWidth + x] / 255.0f};
}

inline float edge(ImVec2 a, ImVec2 b, float px, float py) { return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x); }

// A pixel centre on an edge belongs to the triangle only when the edge is a top or a left one
// (with the triangle wound so that its inside is positive).
inline bool top_left(ImVec2 a, ImVec2 b) { return (a.y == b.y && b.x < a.x) || b.y < a.y; }

inline void triangle(Raster& out, const ImFontAtlas& atlas, ImTextureID texture, ImDrawVert v0, ImDrawVert v1,
                     ImDrawVert v2, int cx0, int cy0, int cx1, int cy1) {
    float area = edge(v0.pos, v1.pos, v2.pos.x, v2.pos.y);
    if (area == 0.0f || !std::isfinite(area)) return;
    if (area < 0.0f) {
        std::swap(v1, v2);
        area = -area;
    }
    const ImDrawVert v[3] = {v0, v1, v2};
    const int x0 = std::max(cx0, static_cast<int>(std::floor(std::min({v0.pos.x, v1.pos.x, v2.pos.x}))));
    const int x1 = std::min(cx1, static_cast<int>(std::ceil(std::max({v0.pos.x, v1.pos.x, v2.pos.x}))));
    const int y0 = std::max(cy0, static_cast<int>(std::floor(std::min({v0.pos.y, v1.pos.y, v2.pos.y}))));
    const int y1 = std::min(cy1, static_cast<int>(std::ceil(std::max({v0.pos.y, v1.pos.y, v2.pos.y}))));
    bool edge_top_left[3];
    for (int e = 0; e < 3; ++e) edge_top_left[e] = top_left(v[(e + 1) % 3].pos, v[(e + 2) % 3].pos);
    float col[3][4];
    for (int k = 0; k < 3; ++k)
        for (int c = 0; c < 4; ++c) col[k][c] = static_cast<float>((v[k].col >> (8 * c)) & 0xFF) / 255.0f;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            float w[3];
            bool inside = true;
            for (int e = 0; e < 3 && inside; ++e) {
                // w[e] is the weight of vertex e: the edge opposite it.
                w[e] = edge(v[(e + 1) % 3].pos, v[(e + 2) % 3].pos, px, py);
                inside = w[e] > 0.0f || (w[e] == 0.0f && edge_top_left[e]);
            }
            if (!inside) continue;
            for (float& weight : w) weight /= area;
            const ImVec2 uv(w[0] * v[0].uv.x + w[1] * v[1].uv.x + w[2] * v[2].uv.x,
                            w[0] * v[0].uv.y + w[1] * v[1].uv.y + w[2] * v[2].uv.y);
            const Texel t = sample(atlas, texture, uv);
            const float src[4] = {(w[0] * col[0][0] + w[1] * col[1][0] + w[2] * col[2][0]) * t.r,
                                  (w[0] * col[0][1] + w[1] * col[1][1] + w[2] * col[2][1]) * t.g,
                                  (w[0] * col[0][2] + w[1] * col[1][2] + w[2] * col[2][2]) * t.b,
                                  (w[0] * col[0][3] + w[1] * col[1][3] + w[2] * col[2][3]) * t.a};
            const float alpha = std::clamp(src[3], 0.0f, 1.0f);
            if (alpha <= 0.0f) continue;
            std::uint8_t* p = out.rgb.data() + (static_cast<std::size_t>(y) * out.width + x) * 3;
            for (int c = 0; c < 3; ++c) {
                const float blended = std::clamp(src[c], 0.0f, 1.0f) * alpha + (p[c] / 255.0f) * (1.0f - alpha);
                p[c] = static_cast<std::uint8_t>(std::lround(blended * 255.0f));
            }
        }
    }
}

}  // namespace raster_detail

// The frame's draw data painted over a black picture of the display's size.
inline Raster rasterize(const ImDrawData& data, const ImFontAtlas& atlas) {
    Raster out;
    out.width = static_cast<int>(data.DisplaySize.x);
    out.height = static_cast<int>(data.DisplaySize.y);
    out.rgb.assign(static_cast<std::size_t>(out.width) * out.height * 3, 0);
    const ImVec2 origin = data.DisplayPos;
    for (int l = 0; l < data.CmdListsCount; ++l) {
        const ImDrawList& list = *data.CmdLists[l];
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            if (cmd.UserCallback) continue;
            const int cx0 = std::max(0, static_cast<int>(cmd.ClipRect.x - origin.x));
            const int cy0 = std::max(0, static_cast<int>(cmd.ClipRect.y - origin.y));
            const int cx1 = std::min(out.width, static_cast<int>(cmd.ClipRect.z - origin.x));
            const int cy1 = std::min(out.height, static_cast<int>(cmd.ClipRect.w - origin.y));
            if (cx1 <= cx0 || cy1 <= cy0) continue;
            for (unsigned i = 0; i + 2 < cmd.ElemCount; i += 3) {
                const ImDrawIdx* idx = list.IdxBuffer.Data + cmd.IdxOffset + i;
                auto vertex = [&](int k) {
                    ImDrawVert v = list.VtxBuffer[static_cast<int>(cmd.VtxOffset + idx[k])];
                    v.pos = v.pos - origin;
                    return v;
                };
                raster_detail::triangle(out, atlas, cmd.TextureId, vertex(0), vertex(1), vertex(2), cx0, cy0, cx1, cy1);
            }
        }
    }
    return out;
}

}  // namespace quillbeam::gui::testing
