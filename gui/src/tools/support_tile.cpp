/*
 * Draws the symbol of a support preset inside a rectangle, either directly or as the picture of a
 * clickable tile. The tile passes its draw list, rectangle and colour on to paint_support_glyph,
 * which builds the shapes around the origin and then moves them into place.
 */
#include "gui/src/tools/support_tile.hpp"

#include <vector>

#include "gui/src/tools/support_preset.hpp"
#include "gui/src/widgets/shapes.hpp"
#include "gui/src/viewport/support_symbol.hpp"
#include "gui/src/widgets/toggles.hpp"

namespace quillbeam::gui {

namespace {

// The glyphs a frame paints, at their places.
struct GlyphKey {
    // The key carries every varying value the shape builder reads; a further input to the drawing
    // must be added here too.
    SupportPreset preset;
    Color color;
    float x = 0.0f, y = 0.0f;  // the centre, px
    friend bool operator==(const GlyphKey&, const GlyphKey&) = default;
};

}  // namespace

void paint_support_glyph(ImDrawList& draw_list, const ImRect& rect, Color color, const SupportPreset& preset) {
    const ImVec2 centre = rect.GetCenter();
    paint_shapes(draw_list, kept_shapes(GlyphKey{preset, color, centre.x, centre.y}, [&] {
                     const auto glyph = support_preset_glyph(preset);
                     if (!glyph) return std::vector<Shape>{};
                     std::vector<Shape> shapes = draw_support_symbol(*glyph, ImVec2(0.0f, 0.0f), 0.0, color);
                     constexpr float shrink = 0.72f;
                     const ImVec2 b = visual_bounds(shapes).GetCenter();
                     // Centres the visible bounds instead of the symbol's origin. With b.y = 10
                     // and centre.y = 50 the shift is 50 - 7.2 = 42.8, so the scaled middle 7.2
                     // lands on 50.
                     transform_shapes(shapes, shrink, centre - b * shrink);
                     return shapes;
                 }));
}

Response support_kind_tile(bool selected, ImVec2 size, const SupportPreset& preset, std::string_view id) {
    return picture_tile(selected, size, id, [&](ImDrawList& draw, const ImRect& rect, Color color) {
        paint_support_glyph(draw, rect, color, preset);
    });
}

}  // namespace quillbeam::gui
