/*
 * Builds the picture of a load kind as a list of shapes about a centre and paints it.
 * `paint_load_kind_glyph` gives `kept_shapes` a key and a way to build the shapes with
 * `load_kind_shapes`, then adds the thermal text itself, straight to the draw list.
 */
#include "gui/src/widgets/glyphs.hpp"

#include <vector>

#include "gui/src/foundation/fonts.hpp"
#include "gui/src/widgets/shapes.hpp"

namespace quillbeam::gui {
namespace {

constexpr float load_line_width = 1.2f;

// A shaft from (x, y0) down to the member at cy + 5 and a filled head ending there.
void add_arrow(std::vector<Shape>& shapes, float x, float y0, float cy, Color color) {
    // Called with y0 = 93 for cy = 100, the shaft runs from 93 to 105 and the head from 101 to its
    // tip at 105. The member line is centred on 107 and 2 px thick, so the tip ends 1 px above its
    // upper edge.
    shapes.push_back(LineShape{ImVec2(x, y0), ImVec2(x, cy + 5.0f), load_line_width, color});
    shapes.push_back(FilledShape{{ImVec2(x, cy + 5.0f), ImVec2(x - 2.5f, cy + 1.0f), ImVec2(x + 2.5f, cy + 1.0f)}, color});
}

void add_load_line(std::vector<Shape>& shapes, ImVec2 from, ImVec2 to, Color color) {
    shapes.push_back(LineShape{from, to, load_line_width, color});
}

// The glyph's member line and load, about the centre `c`.
std::vector<Shape> load_kind_shapes(ImVec2 c, Color color, int kind_index) {
    const float cx = c.x;
    const float cy = c.y;
    std::vector<Shape> shapes;
    shapes.push_back(LineShape{ImVec2(cx - 10.0f, cy + 7.0f), ImVec2(cx + 10.0f, cy + 7.0f), 2.0f, color});
    switch (kind_index) {
        case load_kind_uniform:
            add_load_line(shapes, ImVec2(cx - 10.0f, cy - 7.0f), ImVec2(cx + 10.0f, cy - 7.0f), color);
            for (const float dx : {-10.0f, -3.3f, 3.3f, 10.0f}) add_arrow(shapes, cx + dx, cy - 7.0f, cy, color);
            break;
        case load_kind_partial_uniform:
            add_load_line(shapes, ImVec2(cx - 5.0f, cy - 7.0f), ImVec2(cx + 7.0f, cy - 7.0f), color);
            for (const float dx : {-5.0f, 1.0f, 7.0f}) add_arrow(shapes, cx + dx, cy - 7.0f, cy, color);
            break;
        case load_kind_linearly_varying:
            // The line climbs 9 px over 20, so the arrows start on it: at dx = -3.3 it stands at 2
            // - 9 * 6.7 / 20, about -1, and at dx = 3.3 at about -4. The left end has no arrow, as
            // only 3 px remain there above the tip, less than a head's 4.
            add_load_line(shapes, ImVec2(cx - 10.0f, cy + 2.0f), ImVec2(cx + 10.0f, cy - 7.0f), color);
            add_arrow(shapes, cx - 3.3f, cy - 1.0f, cy, color);
            add_arrow(shapes, cx + 3.3f, cy - 4.0f, cy, color);
            add_arrow(shapes, cx + 10.0f, cy - 7.0f, cy, color);
            break;
        case load_kind_concentrated_force: add_arrow(shapes, cx, cy - 7.0f, cy, color); break;
        case load_kind_concentrated_moment: {
            const float width = color.a == 0 ? 0.0f : load_line_width;
            shapes.push_back(PathShape{arc_points(ImVec2(cx, cy - 1.0f), 6.0f, 0, 18), false, width, color});
            // The tip lies at cy + 5, the height of the arc's lowest point (centre cy - 1, radius
            // 6), and points right.
            shapes.push_back(FilledShape{
                {ImVec2(cx + 3.5f, cy + 5.0f), ImVec2(cx - 1.5f, cy + 2.0f), ImVec2(cx - 1.5f, cy + 8.0f)}, color});
            break;
        }
        // The thermal kind also ends here with the member line alone.
        default: break;
    }
    return shapes;
}

// The glyphs a frame paints, at their places.
struct GlyphKey {
    // Holds every input of `load_kind_shapes`, so equal keys mean equal shapes. Whatever else the
    // builder comes to read must be added here too.
    int kind = 0;
    Color color;
    float x = 0.0f, y = 0.0f;  // the centre, px
    friend bool operator==(const GlyphKey&, const GlyphKey&) = default;
};

}  // namespace

void paint_load_kind_glyph(ImDrawList& draw_list, const ImRect& rect, Color color, int kind_index) {
    const ImVec2 c = rect.GetCenter();
    const float cx = c.x;
    const float cy = c.y;
    paint_shapes(draw_list, kept_shapes(GlyphKey{kind_index, color, cx, cy},
                                        [&] { return load_kind_shapes(c, color, kind_index); }));
    if (kind_index == load_kind_thermal) {
        ImFont* font = ui_font(FontFace::proportional, 11.0f);
        const char* text = "\u0394T";
        const ImVec2 size = font->CalcTextSizeA(11.0f, FLT_MAX, 0.0f, text);
        // Centred 3 px above the glyph's centre to stay clear of the member line: text 11 px high
        // spans cy - 8.5 to cy + 2.5.
        draw_list.AddText(font, 11.0f, ImVec2(cx - size.x / 2.0f, cy - 3.0f - size.y / 2.0f),
                          ImGui::GetColorU32(to_imgui(color)), text);
    }
}

}  // namespace quillbeam::gui
