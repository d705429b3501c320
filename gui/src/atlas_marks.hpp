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

// The one mark: the filled disc of radius 3.5 px (the canvas's node dot), as the toolkit
// fills it: a regular 12-gon with a corner at 0 rad, its edges blurred over 1 px.
inline constexpr float atlas_disc_radius = 3.5f;

// Asks the atlas for the marks' room; call before the atlas is built.
void reserve_atlas_marks(ImFontAtlas& atlas);
// Bakes the marks into the built atlas's pixels; call before its texture is handed to the
// renderer.
void bake_atlas_marks(ImFontAtlas& atlas);

struct AtlasMarkQuad {
    float half = 0.0f;      // the quad runs from centre − half to centre + half in x and y, px
    ImVec2 uv_min, uv_max;  // its texture corners
};

// The disc's quad in the current context's atlas; null when that atlas holds no baked disc,
// and the caller fills the polygon itself.
const AtlasMarkQuad* atlas_disc();

}  // namespace quillbeam::gui
