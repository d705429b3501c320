#include "gui/src/atlas_marks.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace quillbeam::gui {
namespace {

// The baked disc: its coverage reaches 4.02 px from the centre, within 5; the room is a
// border of one empty texel more on every side, so that filtering at the quad's edges reads
// nothing of the neighbouring glyphs.
constexpr int disc_half = 5;                    // px of the quad about the centre
constexpr int disc_room = 2 * disc_half + 2;    // texels
constexpr int disc_corners = 12;

struct Reserved {
    const ImFontAtlas* atlas = nullptr;
    int rect = -1;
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
float disc_coverage(float x, float y) {
    const double r = atlas_disc_radius;
    const double step = 2.0 * std::numbers::pi / disc_corners;
    double beyond = -1e9;
    for (int k = 0; k < disc_corners; ++k) {
        // The edge from corner k to k + 1 and its outward normal, half way between them.
        const double mid = (k + 0.5) * step;
        const double nx = std::cos(mid), ny = std::sin(mid);
        const double apothem = r * std::cos(step / 2.0);
        beyond = std::max(beyond, nx * x + ny * y - apothem);
    }
    return static_cast<float>(std::clamp(0.5 - beyond, 0.0, 1.0));
}

}  // namespace

void reserve_atlas_marks(ImFontAtlas& atlas) {
    if (reserved_for(atlas)) return;
    reserved().push_back({&atlas, atlas.AddCustomRectRegular(disc_room, disc_room)});
}

void bake_atlas_marks(ImFontAtlas& atlas) {
    const Reserved* r = reserved_for(atlas);
    if (!r || r->rect < 0 || !atlas.IsBuilt()) return;
    const ImFontAtlasCustomRect& rect = *atlas.GetCustomRectByIndex(r->rect);
    if (!rect.IsPacked()) return;
    for (int j = 0; j < disc_room; ++j) {
        for (int i = 0; i < disc_room; ++i) {
            // Texel centres about the room's centre.
            const float x = static_cast<float>(i) + 0.5f - disc_room / 2.0f;
            const float y = static_cast<float>(j) + 0.5f - disc_room / 2.0f;
            const auto alpha = static_cast<unsigned char>(std::lround(disc_coverage(x, y) * 255.0f));
            const int at = (rect.Y + j) * atlas.TexWidth + rect.X + i;
            if (atlas.TexPixelsAlpha8) atlas.TexPixelsAlpha8[at] = alpha;
            if (atlas.TexPixelsRGBA32) atlas.TexPixelsRGBA32[at] = IM_COL32(255, 255, 255, alpha);
        }
    }
}

const AtlasMarkQuad* atlas_disc() {
    // Asked for every node of every frame: the answer is kept while the atlas and its
    // texture stay.
    struct Kept {
        const ImFontAtlas* atlas = nullptr;
        ImTextureID texture = nullptr;
        const void* pixels = nullptr;
        bool baked = false;
        AtlasMarkQuad quad;
    };
    static Kept kept;
    const ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    const void* pixels = atlas->TexPixelsAlpha8 ? static_cast<const void*>(atlas->TexPixelsAlpha8)
                                                : static_cast<const void*>(atlas->TexPixelsRGBA32);
    if (kept.atlas != atlas || kept.texture != atlas->TexID || kept.pixels != pixels) {
        kept = {atlas, atlas->TexID, pixels, false, {}};
        const Reserved* r = reserved_for(*atlas);
        if (r && r->rect >= 0 && r->rect < atlas->CustomRects.Size && atlas->IsBuilt() && pixels &&
            atlas->CustomRects[r->rect].IsPacked()) {
            const ImFontAtlasCustomRect& rect = atlas->CustomRects[r->rect];
            // Baked, unless the atlas was built again after the marks: its centre texel is full.
            const int centre = (rect.Y + disc_room / 2) * atlas->TexWidth + rect.X + disc_room / 2;
            kept.baked = atlas->TexPixelsAlpha8 ? atlas->TexPixelsAlpha8[centre] == 255
                                                : (atlas->TexPixelsRGBA32[centre] >> IM_COL32_A_SHIFT) == 255;
            const ImVec2 scale = atlas->TexUvScale;
            kept.quad.half = static_cast<float>(disc_half);
            kept.quad.uv_min = ImVec2(static_cast<float>(rect.X + 1) * scale.x, static_cast<float>(rect.Y + 1) * scale.y);
            kept.quad.uv_max = ImVec2(static_cast<float>(rect.X + 1 + 2 * disc_half) * scale.x,
                                      static_cast<float>(rect.Y + 1 + 2 * disc_half) * scale.y);
        }
    }
    return kept.baked ? &kept.quad : nullptr;
}

}  // namespace quillbeam::gui
