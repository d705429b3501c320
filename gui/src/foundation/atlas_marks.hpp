#pragma once
// Small anti-aliased marks baked into the font atlas beside the glyphs, so that a painter can
// draw thousands of them as one textured quad each (4 vertices) from the atlas's own texture,
// in the same draw command as the text around them. A mark is baked with the coverage that the
// toolkit's anti-aliased polygon fill gives the same shape, so its quad paints the pixels the
// polygon would, to within the texture's linear filtering.
//
// Sizes are pixels; a mark is centred on the point it is drawn at.

#include <imgui.h>

namespace quillbeam::gui {

// Filled discs of the radii the canvas paints thousands of (the node dot, the deformed
// members' end dots), as the toolkit fills them at its default tessellation: a regular polygon
// of its corner count with a corner at 0 rad, the edges blurred over 1 px (and the 3D view's
// node dot).
inline constexpr float atlas_disc_radii[] = {2.5f, 3.0f, 3.5f};

// The cross-sections of anti-aliased lines of the widths the toolkit has no texture for: every
// quarter pixel from 1 to 8 px. A line of width w covers clamp((w + 1)/2 − |d|, 0, 1) of a
// pixel at distance d from its axis, as the toolkit's stroke of four vertices a point does;
// baked with a texel every quarter pixel from −(w + 1)/2 to (w + 1)/2, so that the texture's
// linear filtering gives that coverage exactly.
inline constexpr float atlas_line_widest = 8.0f;

// Asks the atlas for the marks' room; call before the atlas is built.
void reserve_atlas_marks(ImFontAtlas& atlas);
// Bakes the marks into the built atlas's pixels; call before its texture is handed to the
// renderer.
void bake_atlas_marks(ImFontAtlas& atlas);

struct AtlasMarkQuad {
    float half = 0.0f;      // the quad runs from centre − half to centre + half in x and y, px
    ImVec2 uv_min, uv_max;  // its texture corners
};

// The quad of the disc of `radius` in the current context's atlas; null for another radius,
// for a style that tessellates circles otherwise, or when that atlas holds no baked discs: then
// the caller fills the polygon itself.
const AtlasMarkQuad* atlas_disc(float radius);

// The corners of the toolkit's filled circle of `radius` at its default tessellation.
int toolkit_circle_corners(float radius);

// The texels across a baked disc's quad, each way: texel i's centre lies i + 0.5 −
// atlas_disc_texels / 2 px from the disc's centre, one texel a pixel.
inline constexpr int atlas_disc_texels = 10;
// The alpha (0 … 255) that the baked disc of `radius` holds at texel (i, j) of its quad, 0 for
// a texel outside the quad (its border reads none).
int atlas_disc_texel(float radius, int i, int j);

// Where the baked cross-section of a line of `width` lies: u from one outer edge of the
// stroke, (w + 1)/2 from the axis, to the other, at the height v.
struct AtlasLineProfile {
    float u_from = 0.0f, u_to = 0.0f, v = 0.0f;
};
// The profile of `width` in the current context's atlas; null for a width the atlas holds
// none of (whole pixels, which the toolkit's own texture draws, widths off the quarter-pixel
// steps or outside 1 … 8 px) or an atlas without the baked profiles.
const AtlasLineProfile* atlas_line(float width);

// The anti-aliased stroke through the points (closed back to the first when `closed`) as the
// toolkit strokes it, with the toolkit's joins, but from the baked profile of `width`: two
// vertices a point instead of four. False, and nothing added, when the atlas has no profile
// of that width or the list does not draw from the atlas with anti-aliased lines.
bool add_baked_polyline(ImDrawList& list, const ImVec2* points, int count, ImU32 colour, bool closed, float width);

}  // namespace quillbeam::gui
