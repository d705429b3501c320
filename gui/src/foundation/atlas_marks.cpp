#include "gui/src/foundation/atlas_marks.hpp"

#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace quillbeam::gui {
namespace {

// The baked discs: their coverage reaches less than 4.1 px from the centre, within 5; each
// room has a border of one empty texel more on every side, so that filtering at the quad's
// edges reads nothing of its neighbours.
constexpr int disc_half = atlas_disc_texels / 2;  // px of the quad about the centre
constexpr int disc_room = 2 * disc_half + 2;  // texels
constexpr int disc_count = static_cast<int>(std::size(atlas_disc_radii));
// The toolkit's default for how far a circle's polygon may stray from the circle, px.
constexpr float default_circle_error = 0.30f;
// The line profiles: widths 1, 1.25, … 8 px, each in a band of three rows (sampled in the
// middle one), with a texel every quarter pixel and an empty texel before and after.
constexpr int line_steps_per_px = 4;
constexpr int line_widths = static_cast<int>(atlas_line_widest - 1.0f) * line_steps_per_px + 1;
constexpr int line_band = 3;
constexpr int line_room_width = line_steps_per_px * (static_cast<int>(atlas_line_widest) + 1) + 1 + 2;

// The profile's texel count for a width: from −(w + 1)/2 to (w + 1)/2 a quarter pixel apart.
int profile_texels(float width) { return static_cast<int>(std::lround((width + 1.0f) * line_steps_per_px)) + 1; }
float width_at(int step) { return 1.0f + static_cast<float>(step) / line_steps_per_px; }

struct Reserved {
    const ImFontAtlas* atlas = nullptr;
    int rect = -1;
    int lines = -1;
};
// The atlases of this process with their room (tests make several; the program one).
std::vector<Reserved>& reserved() {
    static std::vector<Reserved> list;
    return list;
}

const Reserved* reserved_for(const ImFontAtlas& atlas) {
    for (const Reserved& r : reserved())
        if (r.atlas == &atlas) return &r;
    return nullptr;
}

// The toolkit's fill of a convex polygon fades over 1 px across its edges, from full 0.5 px
// inside to none 0.5 px outside, with mitred corners: the coverage at p is
// clamp(0.5 − d, 0, 1) with d the largest signed distance of p beyond an edge line.
float disc_coverage(float radius, int corners, float x, float y) {
    const double step = 2.0 * std::numbers::pi / corners;
    const double apothem = radius * std::cos(step / 2.0);
    double beyond = -1e9;
    for (int k = 0; k < corners; ++k) {
        // The edge from corner k to k + 1 and its outward normal, half way between them.
        const double mid = (k + 0.5) * step;
        beyond = std::max(beyond, std::cos(mid) * x + std::sin(mid) * y - apothem);
    }
    return static_cast<float>(std::clamp(0.5 - beyond, 0.0, 1.0));
}

unsigned char alpha_of(float coverage) {
    return static_cast<unsigned char>(std::lround(std::clamp(coverage, 0.0f, 1.0f) * 255.0f));
}

// The pixels of the atlas as last built (one byte or four a pixel), which change whenever it
// is built again.
const void* atlas_pixels(const ImFontAtlas& atlas) {
    return atlas.TexPixelsAlpha8 ? static_cast<const void*>(atlas.TexPixelsAlpha8)
                                 : static_cast<const void*>(atlas.TexPixelsRGBA32);
}

// The room of the current atlas that `which` of its reservation names, when the atlas is built
// with it and the texel at `probe` (x, y in the room) holds the full coverage that baking put
// there, so that the room holds the marks: a rebuilt atlas would have left it empty.
const ImFontAtlasCustomRect* baked_room(const ImFontAtlas& atlas, int Reserved::*which, int probe_x, int probe_y) {
    const Reserved* r = reserved_for(atlas);
    const void* pixels = atlas_pixels(atlas);
    if (!r || r->*which < 0 || r->*which >= atlas.CustomRects.Size || !atlas.IsBuilt() || !pixels) return nullptr;
    const ImFontAtlasCustomRect& rect = atlas.CustomRects[r->*which];
    if (!rect.IsPacked()) return nullptr;
    const int at = (rect.Y + probe_y) * atlas.TexWidth + rect.X + probe_x;
    const bool full = atlas.TexPixelsAlpha8 ? atlas.TexPixelsAlpha8[at] == 255
                                            : (atlas.TexPixelsRGBA32[at] >> IM_COL32_A_SHIFT) == 255;
    return full ? &rect : nullptr;
}

}  // namespace

int toolkit_circle_corners(float radius) {
    // The toolkit keeps segment counts per whole radius, rounded up, as
    // ⌈π / acos(1 − e / r)⌉ made even, then walks its 48-step table of a turn in steps of
    // 48 / count (whole steps).
    const int whole = static_cast<int>(radius + 0.999999f);
    if (whole < 1) return 0;
    const double r = whole, e = std::min<double>(default_circle_error, r);
    int count = static_cast<int>(std::ceil(std::numbers::pi / std::acos(1.0 - e / r)));
    count = std::clamp(count + (count & 1), 4, 512);
    const int step = std::max(48 / count, 1);
    return 48 / step + (48 % step != 0 ? 1 : 0);
}

int atlas_disc_texel(float radius, int i, int j) {
    if (i < 0 || j < 0 || i >= atlas_disc_texels || j >= atlas_disc_texels) return 0;
    const float x = static_cast<float>(i) + 0.5f - disc_half, y = static_cast<float>(j) + 0.5f - disc_half;
    return alpha_of(disc_coverage(radius, toolkit_circle_corners(radius), x, y));
}

void reserve_atlas_marks(ImFontAtlas& atlas) {
    if (reserved_for(atlas)) return;
    const int disc = atlas.AddCustomRectRegular(disc_room * disc_count, disc_room);
    reserved().push_back({&atlas, disc, atlas.AddCustomRectRegular(line_room_width, line_widths * line_band)});
}

void bake_atlas_marks(ImFontAtlas& atlas) {
    const Reserved* r = reserved_for(atlas);
    if (!r || !atlas.IsBuilt()) return;
    const auto put = [&](int x, int y, float coverage) {
        const unsigned char alpha = alpha_of(coverage);
        const int at = y * atlas.TexWidth + x;
        if (atlas.TexPixelsAlpha8) atlas.TexPixelsAlpha8[at] = alpha;
        if (atlas.TexPixelsRGBA32) atlas.TexPixelsRGBA32[at] = IM_COL32(255, 255, 255, alpha);
    };
    if (r->rect >= 0 && atlas.GetCustomRectByIndex(r->rect)->IsPacked()) {
        const ImFontAtlasCustomRect& rect = *atlas.GetCustomRectByIndex(r->rect);
        for (int d = 0; d < disc_count; ++d) {
            const float radius = atlas_disc_radii[d];
            const int corners = toolkit_circle_corners(radius);
            for (int j = 0; j < disc_room; ++j) {
                for (int i = 0; i < disc_room; ++i) {
                    // Texel centres about the room's centre.
                    const float x = static_cast<float>(i) + 0.5f - disc_room / 2.0f;
                    const float y = static_cast<float>(j) + 0.5f - disc_room / 2.0f;
                    put(rect.X + d * disc_room + i, rect.Y + j, disc_coverage(radius, corners, x, y));
                }
            }
        }
    }
    if (r->lines >= 0 && atlas.GetCustomRectByIndex(r->lines)->IsPacked()) {
        const ImFontAtlasCustomRect& rect = *atlas.GetCustomRectByIndex(r->lines);
        for (int k = 0; k < line_widths; ++k) {
            const float outer = (width_at(k) + 1.0f) / 2.0f;
            const int texels = profile_texels(width_at(k));
            for (int i = 0; i < line_room_width; ++i) {
                // Texel 1 lies on the stroke's outer edge, −(w + 1)/2 from the axis.
                const int step = i - 1;
                const float d = -outer + static_cast<float>(step) / line_steps_per_px;
                const float coverage = step >= 0 && step < texels ? outer - std::abs(d) : 0.0f;
                for (int b = 0; b < line_band; ++b) put(rect.X + i, rect.Y + k * line_band + b, coverage);
            }
        }
    }
}

const AtlasMarkQuad* atlas_disc(float radius) {
    int which = -1;
    for (int d = 0; d < disc_count; ++d)
        if (atlas_disc_radii[d] == radius) which = d;
    if (which < 0 || ImGui::GetStyle().CircleTessellationMaxError != default_circle_error) return nullptr;
    // Asked for every node of every frame: the answer is kept while the atlas and its
    // texture stay.
    struct Kept {
        const ImFontAtlas* atlas = nullptr;
        ImTextureID texture = nullptr;
        const void* pixels = nullptr;
        bool baked = false;
        std::array<AtlasMarkQuad, disc_count> quads{};
    };
    static Kept kept;
    const ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    const void* pixels = atlas_pixels(*atlas);
    if (kept.atlas != atlas || kept.texture != atlas->TexID || kept.pixels != pixels) {
        kept = {atlas, atlas->TexID, pixels, false, {}};
        if (const ImFontAtlasCustomRect* rect = baked_room(*atlas, &Reserved::rect, disc_room / 2, disc_room / 2)) {
            kept.baked = true;
            const ImVec2 scale = atlas->TexUvScale;
            for (int d = 0; d < disc_count; ++d) {
                const int x = rect->X + d * disc_room + 1, y = rect->Y + 1;
                kept.quads[static_cast<std::size_t>(d)] = {
                    static_cast<float>(disc_half), ImVec2(static_cast<float>(x) * scale.x, static_cast<float>(y) * scale.y),
                    ImVec2(static_cast<float>(x + 2 * disc_half) * scale.x, static_cast<float>(y + 2 * disc_half) * scale.y)};
            }
        }
    }
    return kept.baked ? &kept.quads[static_cast<std::size_t>(which)] : nullptr;
}

}  // namespace quillbeam::gui

namespace quillbeam::gui {

const AtlasLineProfile* atlas_line(float width) {
    const float steps = (width - 1.0f) * line_steps_per_px;
    if (!(steps >= 0.0f && steps <= static_cast<float>(line_widths - 1)) || steps != std::floor(steps) ||
        width == std::floor(width))
        return nullptr;
    struct Kept {
        const ImFontAtlas* atlas = nullptr;
        ImTextureID texture = nullptr;
        const void* pixels = nullptr;
        bool baked = false;
        std::array<AtlasLineProfile, line_widths> profiles{};
    };
    static Kept kept;
    const ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    const void* pixels = atlas_pixels(*atlas);
    if (kept.atlas != atlas || kept.texture != atlas->TexID || kept.pixels != pixels) {
        kept = {atlas, atlas->TexID, pixels, false, {}};
        // The 1 px line is full on its axis.
        if (const ImFontAtlasCustomRect* rect = baked_room(*atlas, &Reserved::lines, 1 + profile_texels(1.0f) / 2, 1)) {
            kept.baked = true;
            const ImVec2 scale = atlas->TexUvScale;
            for (int k = 0; k < line_widths; ++k) {
                const int texels = profile_texels(width_at(k));
                // The outer edges at the centres of the first and the last texel of the profile.
                kept.profiles[static_cast<std::size_t>(k)] = {
                    (static_cast<float>(rect->X + 1) + 0.5f) * scale.x,
                    (static_cast<float>(rect->X + texels) + 0.5f) * scale.x,
                    (static_cast<float>(rect->Y + k * line_band + 1) + 0.5f) * scale.y};
            }
        }
    }
    return kept.baked ? &kept.profiles[static_cast<std::size_t>(steps)] : nullptr;
}

bool add_baked_polyline(ImDrawList& list, const ImVec2* points, int count, ImU32 colour, bool closed, float width) {
    if (count < 2 || !(list.Flags & ImDrawListFlags_AntiAliasedLines) || list._FringeScale != 1.0f ||
        list._CmdHeader.TextureId != ImGui::GetIO().Fonts->TexID)
        return false;
    const AtlasLineProfile* profile = atlas_line(width);
    if (!profile) return false;
    if ((colour & IM_COL32_A_MASK) == 0) return true;
    const float outer = (width + 1.0f) / 2.0f;
    const int segments = closed ? count : count - 1;
    // Working room kept from call to call (interface thread only): the segments' normals and
    // the two outer points of every point.
    static std::vector<ImVec2> normals, edges;
    normals.resize(static_cast<std::size_t>(count));
    edges.resize(2 * static_cast<std::size_t>(count));
    for (int i1 = 0; i1 < segments; ++i1) {
        const int i2 = i1 + 1 == count ? 0 : i1 + 1;
        float dx = points[i2].x - points[i1].x, dy = points[i2].y - points[i1].y;
        const float d2 = dx * dx + dy * dy;
        if (d2 > 0.0f) {
            const float inverse = 1.0f / std::sqrt(d2);
            dx *= inverse;
            dy *= inverse;
        }
        normals[static_cast<std::size_t>(i1)] = ImVec2(dy, -dx);
    }
    if (!closed) {
        normals[static_cast<std::size_t>(count - 1)] = normals[static_cast<std::size_t>(count - 2)];
        edges[0] = points[0] + normals[0] * outer;
        edges[1] = points[0] - normals[0] * outer;
    }
    // Each segment's end point gets the mean of its two normals, lengthened so that the
    // stroke keeps its width across the join (at most ten times, as the toolkit does).
    for (int i1 = 0; i1 < segments; ++i1) {
        const int i2 = i1 + 1 == count ? 0 : i1 + 1;
        const ImVec2 n1 = normals[static_cast<std::size_t>(i1)], n2 = normals[static_cast<std::size_t>(i2)];
        float mx = (n1.x + n2.x) * 0.5f, my = (n1.y + n2.y) * 0.5f;
        const float d2 = mx * mx + my * my;
        if (d2 > 0.000001f) {
            const float inverse = std::min(1.0f / d2, 100.0f);
            mx *= inverse;
            my *= inverse;
        }
        const ImVec2 m(mx * outer, my * outer);
        edges[2 * static_cast<std::size_t>(i2)] = points[i2] + m;
        edges[2 * static_cast<std::size_t>(i2) + 1] = points[i2] - m;
    }
    list.PrimReserve(segments * 6, count * 2);
    const unsigned int first = list._VtxCurrentIdx;
    unsigned int idx1 = first;
    for (int i1 = 0; i1 < segments; ++i1) {
        const unsigned int idx2 = i1 + 1 == count ? first : idx1 + 2;
        ImDrawIdx* out = list._IdxWritePtr;
        out[0] = static_cast<ImDrawIdx>(idx2);
        out[1] = static_cast<ImDrawIdx>(idx1);
        out[2] = static_cast<ImDrawIdx>(idx1 + 1);
        out[3] = static_cast<ImDrawIdx>(idx2 + 1);
        out[4] = static_cast<ImDrawIdx>(idx1 + 1);
        out[5] = static_cast<ImDrawIdx>(idx2);
        list._IdxWritePtr += 6;
        idx1 = idx2;
    }
    const ImVec2 uv_from(profile->u_from, profile->v), uv_to(profile->u_to, profile->v);
    for (int i = 0; i < count; ++i) {
        ImDrawVert* v = list._VtxWritePtr;
        v[0] = {edges[2 * static_cast<std::size_t>(i)], uv_from, colour};
        v[1] = {edges[2 * static_cast<std::size_t>(i) + 1], uv_to, colour};
        list._VtxWritePtr += 2;
    }
    list._VtxCurrentIdx += static_cast<unsigned int>(count * 2);
    return true;
}

}  // namespace quillbeam::gui
