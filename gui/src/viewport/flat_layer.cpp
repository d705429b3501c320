#include "gui/src/viewport/flat_layer.hpp"

#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace quillbeam::gui {
namespace {

constexpr std::int64_t subpixel_steps = 256;  // the renderer snaps positions to 1/256 px
constexpr float subpixels = 256.0f;
// Positions farther than this from the box (px) are not snapped exactly in 64 bits: such a
// drawing is handed over as it is.
constexpr float farthest = 1 << 20;
// The most pixels a drawing is blended over (16 bytes each): a canvas of about 1,900 × 1,100
// px; a larger one is handed over as drawn.
constexpr std::int64_t largest_box = std::int64_t{1} << 21;
// A pixel whose alpha rounds to 0 in 8 bits paints nothing.
constexpr float least_alpha = 0.5f / 255.0f;
// Neighbouring pixels are painted in one colour when each of their premultiplied channels lies
// within this of it: over any ground the picture changes by two steps of its 8-bit channels at
// most, three with the rounding.
constexpr float colour_tolerance = 1.0f / 255.0f;
// A pixel this opaque shows nothing of what lies beneath it in 8 bits.
constexpr float opaque_enough = 1.0f - 0.25f / 255.0f;
constexpr int tile = 8;  // px, the side of the squares whose filled pixels are counted
// Rectangles are reserved this many at a time, so that no stretch of 16-bit indices overflows.
constexpr int rects_per_reserve = 4096;

// The font atlas's texels as the renderer filters them: linearly between the four nearest
// texel centres, the edges clamped.
struct AtlasSampler {
    const unsigned int* texels = nullptr;  // or, white, the alphas
    const unsigned char* alphas = nullptr;
    int width = 0, height = 0;

    ImVec4 texel(int at) const {
        if (texels) return ImGui::ColorConvertU32ToFloat4(texels[at]);
        return {1.0f, 1.0f, 1.0f, static_cast<float>(alphas[at]) * (1.0f / 255.0f)};
    }

    ImVec4 sample(ImVec2 uv) const {
        const float tx = uv.x * static_cast<float>(width) - 0.5f, ty = uv.y * static_cast<float>(height) - 0.5f;
        const float fx0 = std::floor(tx), fy0 = std::floor(ty);
        const float fx = tx - fx0, fy = ty - fy0;
        const auto clamp_x = [&](float x) { return std::clamp(static_cast<int>(x), 0, width - 1); };
        const auto clamp_y = [&](float y) { return std::clamp(static_cast<int>(y), 0, height - 1); };
        const int x0 = clamp_x(fx0), x1 = clamp_x(fx0 + 1.0f), y0 = clamp_y(fy0), y1 = clamp_y(fy0 + 1.0f);
        const ImVec4 a = texel(y0 * width + x0), b = texel(y0 * width + x1);
        const ImVec4 c = texel(y1 * width + x0), d = texel(y1 * width + x1);
        const auto mix = [&](float p, float q, float r, float s) {
            return (p + (q - p) * fx) + ((r + (s - r) * fx) - (p + (q - p) * fx)) * fy;
        };
        return {mix(a.x, b.x, c.x, d.x), mix(a.y, b.y, c.y, d.y), mix(a.z, b.z, c.z, d.z), mix(a.w, b.w, c.w, d.w)};
    }
};

// Triangle corners relative to the box's origin, in 1/256 px.
struct Corner {
    std::int64_t x, y;
    ImU32 packed;  // the vertex's colour as given …
    ImVec4 color;  // … and as the renderer reads it
    ImVec2 uv;
};

// An edge's function, positive on the triangle's side and 0 along it, at a pixel centre, and
// its steps to the next pixel and row; a centre on the edge counts for the edge at the
// triangle's top or left (the renderer's rule).
struct Edge {
    std::int64_t value, step_x, step_y, bias;
};

Edge edge(const Corner& a, const Corner& b, std::int64_t px, std::int64_t py) {
    const std::int64_t dx = b.x - a.x, dy = b.y - a.y;
    const bool top_left = dy < 0 || (dy == 0 && dx > 0);
    return {dx * (py - a.y) - dy * (px - a.x), -dy * subpixel_steps, dx * subpixel_steps, top_left ? 0 : 1};
}

// The 8-bit colour with straight alpha, as the toolkit takes it, of a premultiplied pixel; 0 when
// its alpha rounds to 0.
ImU32 pixel_color(const float* p) {
    const float a = p[3];
    if (!(a >= least_alpha)) return 0;
    return ImGui::ColorConvertFloat4ToU32(ImVec4(p[0] / a, p[1] / a, p[2] / a, a));
}

}  // namespace

void FlatLayer::begin(const ImDrawList& list) {
    mark_ = draw_mark(list);
    mark_vertex_offset_ = list.CmdBuffer.Size > 0 ? list.CmdBuffer.back().VtxOffset : 0;
    mark_current_index_ = list._VtxCurrentIdx;
}

bool FlatLayer::finish(ImDrawList& list, int least_vertices) {
    const int gained = list.VtxBuffer.Size - mark_.vertices;
    // A drawing about as large as the last one that did not get cheaper (the frames of a pan)
    // is not tried again.
    if (refused_ > 0 && gained > refused_ - refused_ / 4 && gained < refused_ + refused_ / 4) return false;
    if (gained < least_vertices || gained <= 0 || !list._Data || !list._Data->Font || list.CmdBuffer.Size == 0 ||
        mark_.commands >= list.CmdBuffer.Size)
        return false;
    const ImFontAtlas* atlas = list._Data->Font->ContainerAtlas;
    if (!atlas || (!atlas->TexPixelsRGBA32 && !atlas->TexPixelsAlpha8)) return false;
    // The pixels are blended a point each: a framebuffer of more pixels than points would show
    // the blocks coarser than the shapes.
    const ImVec2 scale = ImGui::GetIO().DisplayFramebufferScale;
    if (scale.x != 1.0f || scale.y != 1.0f) return false;
    // One clip rectangle and the atlas throughout.
    const ImDrawCmd& first = list.CmdBuffer[mark_.commands];
    const ImVec4 clip = first.ClipRect;
    for (int c = mark_.commands; c < list.CmdBuffer.Size; ++c) {
        const ImDrawCmd& cmd = list.CmdBuffer[c];
        if (static_cast<int>(cmd.IdxOffset + cmd.ElemCount) <= mark_.indices) continue;
        if (cmd.UserCallback || cmd.TextureId != atlas->TexID || !same_rect(cmd.ClipRect, clip)) return false;
    }

    // The box: the pixels the clip rectangle and the drawing's vertices share, a pixel wider
    // all round than the renderer's scissor.
    const ImDrawVert* const vertices = list.VtxBuffer.Data + mark_.vertices;
    float lo_x = vertices[0].pos.x, hi_x = lo_x, lo_y = vertices[0].pos.y, hi_y = lo_y;
    for (int i = 0; i < gained; ++i) {
        const ImVec2 p = vertices[i].pos;
        lo_x = std::min(lo_x, p.x), hi_x = std::max(hi_x, p.x);
        lo_y = std::min(lo_y, p.y), hi_y = std::max(hi_y, p.y);
    }
    if (!(lo_x > clip.x - farthest && hi_x < clip.z + farthest && lo_y > clip.y - farthest && hi_y < clip.w + farthest))
        return false;
    const auto floor_of = [](float v) { return static_cast<int>(std::floor(v)); };
    x0_ = std::max(floor_of(lo_x), floor_of(clip.x)) - 1;
    y0_ = std::max(floor_of(lo_y), floor_of(clip.y)) - 1;
    const int x1 = std::min(floor_of(hi_x), floor_of(clip.z)) + 2;
    const int y1 = std::min(floor_of(hi_y), floor_of(clip.w)) + 2;
    width_ = std::max(x1 - x0_, 0);
    height_ = std::max(y1 - y0_, 0);
    if (static_cast<std::int64_t>(width_) * height_ > largest_box) return false;
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0.0f);
    blend_triangles(list);
    make_blocks();
    if (4 * static_cast<long>(blocks_.size()) >= gained) {
        refused_ = gained;
        return false;
    }
    refused_ = 0;

    // Back to where the list stood, then the blocks in place of the drawing.
    list.CmdBuffer.resize(mark_.commands + 1);
    ImDrawCmd& cmd = list.CmdBuffer.back();
    cmd.ElemCount = static_cast<unsigned>(mark_.indices) - cmd.IdxOffset;
    cmd.VtxOffset = mark_vertex_offset_;
    list._CmdHeader.VtxOffset = mark_vertex_offset_;
    list.VtxBuffer.resize(mark_.vertices);
    list.IdxBuffer.resize(mark_.indices);
    list._VtxWritePtr = list.VtxBuffer.Data + list.VtxBuffer.Size;
    list._IdxWritePtr = list.IdxBuffer.Data + list.IdxBuffer.Size;
    list._VtxCurrentIdx = mark_current_index_;
    put_back(list);
    return true;
}

void FlatLayer::blend_triangles(const ImDrawList& list) {
    if (width_ == 0 || height_ == 0) return;
    const ImFontAtlas& atlas = *list._Data->Font->ContainerAtlas;
    const AtlasSampler sampler{atlas.TexPixelsRGBA32, atlas.TexPixelsAlpha8, atlas.TexWidth, atlas.TexHeight};
    const ImVec2 white = list._Data->TexUvWhitePixel;
    const float ox = static_cast<float>(x0_), oy = static_cast<float>(y0_);
    // The tiles of the box and how many of their pixels are still to be filled.
    const int tiles_x = (width_ + tile - 1) / tile, tiles_y = (height_ + tile - 1) / tile;
    open_.resize(static_cast<std::size_t>(tiles_x) * tiles_y);
    for (int ty = 0; ty < tiles_y; ++ty)
        for (int tx = 0; tx < tiles_x; ++tx)
            open_[static_cast<std::size_t>(ty) * tiles_x + tx] = static_cast<std::uint16_t>(
                std::min(tile, width_ - tx * tile) * std::min(tile, height_ - ty * tile));
    const auto tiles_full = [&](std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
        for (std::int64_t ty = y0 / tile; ty <= y1 / tile; ++ty)
            for (std::int64_t tx = x0 / tile; tx <= x1 / tile; ++tx)
                if (open_[static_cast<std::size_t>(ty) * tiles_x + tx] != 0) return false;
        return true;
    };
    // The triangles from the last painted to the first, each blended under what lies over it:
    // once a pixel is as good as opaque nothing beneath shows in it, and a triangle whose
    // pixels all are is passed over.
    for (int command = list.CmdBuffer.Size - 1; command >= mark_.commands; --command) {
        const ImDrawCmd& cmd = list.CmdBuffer[command];
        const int begin = std::max(static_cast<int>(cmd.IdxOffset), mark_.indices);
        const int end = static_cast<int>(cmd.IdxOffset + cmd.ElemCount);
        const ImDrawVert* const vertices = list.VtxBuffer.Data + cmd.VtxOffset;
        const ImDrawIdx* const indices = list.IdxBuffer.Data;
        for (int i = end - 3; i >= begin; i -= 3) {
            std::array<Corner, 3> c;
            for (int k = 0; k < 3; ++k) {
                const ImDrawVert& v = vertices[indices[i + k]];
                c[k] = {std::llrint((v.pos.x - ox) * subpixels), std::llrint((v.pos.y - oy) * subpixels), v.col,
                        ImGui::ColorConvertU32ToFloat4(v.col), v.uv};
            }
            std::int64_t area = (c[1].x - c[0].x) * (c[2].y - c[0].y) - (c[1].y - c[0].y) * (c[2].x - c[0].x);
            if (area == 0) continue;
            if (area < 0) {
                std::swap(c[1], c[2]);
                area = -area;
            }
            // The pixels whose centres (px + ½)·256 the triangle's box holds.
            const auto first_pixel = [](std::int64_t lo) { return (lo - subpixel_steps / 2 + subpixel_steps - 1) >> 8; };
            const auto last_pixel = [](std::int64_t hi) { return (hi - subpixel_steps / 2) >> 8; };
            const std::int64_t from_x = std::max<std::int64_t>(first_pixel(std::min({c[0].x, c[1].x, c[2].x})), 0);
            const std::int64_t to_x = std::min<std::int64_t>(last_pixel(std::max({c[0].x, c[1].x, c[2].x})), width_ - 1);
            const std::int64_t from_y = std::max<std::int64_t>(first_pixel(std::min({c[0].y, c[1].y, c[2].y})), 0);
            const std::int64_t to_y = std::min<std::int64_t>(last_pixel(std::max({c[0].y, c[1].y, c[2].y})), height_ - 1);
            if (from_x > to_x || from_y > to_y || tiles_full(from_x, from_y, to_x, to_y)) continue;
            const std::int64_t cx = from_x * subpixel_steps + subpixel_steps / 2, cy = from_y * subpixel_steps + subpixel_steps / 2;
            Edge ea = edge(c[1], c[2], cx, cy), eb = edge(c[2], c[0], cx, cy), ec = edge(c[0], c[1], cx, cy);
            const bool flat_color = c[0].packed == c[1].packed && c[0].packed == c[2].packed;
            const auto is_white = [&](ImVec2 uv) { return uv.x == white.x && uv.y == white.y; };
            const bool untextured = is_white(c[0].uv) && is_white(c[1].uv) && is_white(c[2].uv);
            const float inverse_area = static_cast<float>(1.0 / static_cast<double>(area));
            // One colour over the whole triangle: its premultiplied channels once.
            const ImVec4& solid = c[0].color;
            const float solid_r = solid.x * solid.w, solid_g = solid.y * solid.w, solid_b = solid.z * solid.w;
            const auto blend_under = [&](float* q, float r, float g, float b, float a, std::int64_t px, std::int64_t py) {
                const float room = 1.0f - q[3];
                q[0] += r * room;
                q[1] += g * room;
                q[2] += b * room;
                q[3] += a * room;
                if (q[3] >= opaque_enough) --open_[static_cast<std::size_t>(py / tile) * tiles_x + px / tile];
            };
            for (std::int64_t py = from_y; py <= to_y; ++py) {
                std::int64_t wa = ea.value, wb = eb.value, wc = ec.value;
                float* p = pixels_.data() + (static_cast<std::size_t>(py) * width_ + from_x) * 4;
                for (std::int64_t px = from_x; px <= to_x; ++px, p += 4, wa += ea.step_x, wb += eb.step_x, wc += ec.step_x) {
                    if (((wa - ea.bias) | (wb - eb.bias) | (wc - ec.bias)) < 0 || p[3] >= opaque_enough) continue;
                    if (flat_color && untextured) {
                        blend_under(p, solid_r, solid_g, solid_b, solid.w, px, py);
                        continue;
                    }
                    const float la = static_cast<float>(wa) * inverse_area, lb = static_cast<float>(wb) * inverse_area,
                                lc = static_cast<float>(wc) * inverse_area;
                    ImVec4 s = solid;
                    if (!flat_color) {
                        s = {c[0].color.x * la + c[1].color.x * lb + c[2].color.x * lc,
                             c[0].color.y * la + c[1].color.y * lb + c[2].color.y * lc,
                             c[0].color.z * la + c[1].color.z * lb + c[2].color.z * lc,
                             c[0].color.w * la + c[1].color.w * lb + c[2].color.w * lc};
                    }
                    if (!untextured) {
                        const ImVec4 t = sampler.sample(ImVec2(c[0].uv.x * la + c[1].uv.x * lb + c[2].uv.x * lc,
                                                             c[0].uv.y * la + c[1].uv.y * lb + c[2].uv.y * lc));
                        s = {s.x * t.x, s.y * t.y, s.z * t.z, s.w * t.w};
                    }
                    blend_under(p, s.x * s.w, s.y * s.w, s.z * s.w, s.w, px, py);
                }
                ea.value += ea.step_y;
                eb.value += eb.step_y;
                ec.value += ec.step_y;
            }
        }
    }
}

void FlatLayer::make_blocks() {
    blocks_.clear();
    above_.clear();
    // Whether the channels' ranges `low`…`high` of a block and `lo`…`hi` of more pixels fit
    // within twice the tolerance together.
    const auto fit = [](const Range& a, const Range& b) {
        for (int k = 0; k < 4; ++k)
            if (std::max(a.high[k], b.high[k]) - std::min(a.low[k], b.low[k]) > 2.0f * colour_tolerance) return false;
        return true;
    };
    const auto join = [](Range& a, const Range& b) {
        for (int k = 0; k < 4; ++k) a.low[k] = std::min(a.low[k], b.low[k]), a.high[k] = std::max(a.high[k], b.high[k]);
    };
    for (int y = 0; y < height_; ++y) {
        row_.clear();
        const float* p = pixels_.data() + static_cast<std::size_t>(y) * width_ * 4;
        // Spans of pixels whose channels lie within twice the tolerance of one another.
        for (int x = 0; x < width_;) {
            const float* first = p + static_cast<std::size_t>(x) * 4;
            if (!(first[3] >= least_alpha)) {
                ++x;
                continue;
            }
            Span span{x, x + 1, {{first[0], first[1], first[2], first[3]}, {first[0], first[1], first[2], first[3]}}, -1};
            for (; span.x1 < width_; ++span.x1) {
                const float* q = p + static_cast<std::size_t>(span.x1) * 4;
                const Range pixel{{q[0], q[1], q[2], q[3]}, {q[0], q[1], q[2], q[3]}};
                if (!(q[3] >= least_alpha) || !fit(span.range, pixel)) break;
                join(span.range, pixel);
            }
            row_.push_back(span);
            x = span.x1;
        }
        // A span that repeats one of the row above end for end, its pixels fitting that
        // block's, makes the block a row taller.
        std::size_t j = 0;
        for (Span& span : row_) {
            while (j < above_.size() && above_[j].x0 < span.x0) ++j;
            Block* block = j < above_.size() && above_[j].x0 == span.x0 && above_[j].x1 == span.x1
                               ? &blocks_[static_cast<std::size_t>(above_[j].block)]
                               : nullptr;
            if (block && fit(block->range, span.range)) {
                span.block = above_[j].block;
                join(block->range, span.range);
                ++block->y1;
            } else {
                span.block = static_cast<int>(blocks_.size());
                blocks_.push_back({span.x0, y, span.x1, y + 1, span.range});
            }
        }
        above_.swap(row_);
    }
}

void FlatLayer::put_back(ImDrawList& list) const {
    const float ox = static_cast<float>(x0_), oy = static_cast<float>(y0_);
    for (std::size_t first = 0; first < blocks_.size(); first += rects_per_reserve) {
        const std::size_t count = std::min<std::size_t>(rects_per_reserve, blocks_.size() - first);
        list.PrimReserve(static_cast<int>(count) * 6, static_cast<int>(count) * 4);
        for (std::size_t k = first; k < first + count; ++k) {
            const Block& b = blocks_[k];
            std::array<float, 4> mid;
            for (int c = 0; c < 4; ++c) mid[c] = (b.range.low[c] + b.range.high[c]) * 0.5f;
            list.PrimRect(ImVec2(ox + static_cast<float>(b.x0), oy + static_cast<float>(b.y0)),
                          ImVec2(ox + static_cast<float>(b.x1), oy + static_cast<float>(b.y1)), pixel_color(mid.data()));
        }
    }
}

}  // namespace quillbeam::gui
