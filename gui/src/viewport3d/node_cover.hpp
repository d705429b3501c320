#pragma once
// The pixels of the 3D view that its plain node dots paint whole. The nodes are drawn over the
// solids and the other layers in one opaque colour, so what lies beneath such a pixel never
// shows, and a dot whose every pixel another dot paints whole shows nothing of its own: where
// the dots of a large frame crowd, the solids and lines under them are left out, and the
// crowded dots are painted as the rows of pixels they fill.
//
// Screen points as the camera projects them; pixels those of the `PixelGrid`, pixel (i, j)
// centred at origin + ((i, j) + ½) / pixels per point. A dot of radius 3 points (the atlas's
// baked disc, or the toolkit's polygon fill) is opaque at every pixel centre within 1.5 points
// of its centre and touches none farther than 4.25 points.

#include <cstdint>
#include <vector>

#include "gui/src/viewport3d/camera.hpp"
#include "gui/src/viewport3d/painter.hpp"
#include "gui/src/viewport3d/pixel_mask.hpp"

namespace quillbeam::gui {

class NodeCover {
public:
    // Forgets every dot and covers the view's pixels; off (nothing covered) with a grid that is
    // off. The storage is kept for a view of the same size.
    void begin(PixelGrid grid, const ViewRect& rect);
    bool on() const { return covered_.on(); }

    // A plain dot of the node radius at p.
    void add_dot(ScreenPoint p);
    // Nothing within `radius` points of p counts as covered: a highlighted node's halo is drawn
    // in its place in the order of the nodes, over the dots before it.
    void clear_around(ScreenPoint p, float radius);

    // Every pixel centre within the box [lo, hi] (points) is painted whole by a dot. False for a
    // box wider or higher than `widest_box` points, which is not looked at.
    bool hides(float lo_x, float lo_y, float hi_x, float hi_y) const;
    // The dot at p paints no pixel that other dots do not paint whole: it is taken into the
    // filled pixels and need not be drawn.
    bool bury(ScreenPoint p);
    // Calls f(min, max) with the point rectangle of each row stretch of the buried dots' pixels.
    template <typename F>
    void for_each_filled_run(F&& f) const;
    // The pixels painted whole.
    const PixelMask& covered() const { return covered_; }

    static constexpr float widest_box = 24.0f;

private:
    // The pixels whose centres lie within `radius` points of p, row by row: f(j, i0, i1) for
    // the columns i0 ≤ i < i1 of row j; false from f stops.
    template <typename F>
    bool each_pixel_within(ScreenPoint p, float radius, F&& f) const;

    PixelMask covered_;
    PixelMask filled_;
    bool any_filled_ = false;
};

template <typename F>
void NodeCover::for_each_filled_run(F&& f) const {
    if (!any_filled_) return;
    const PixelGrid& g = filled_.grid();
    const std::int64_t columns = filled_.columns();
    for (std::int64_t j = 0; j < filled_.rows(); ++j) {
        std::int64_t i = 0;
        while (i < columns) {
            if (!filled_.test(i, j)) {
                ++i;
                continue;
            }
            const std::int64_t from = i;
            while (i < columns && filled_.test(i, j)) ++i;
            const float x0 = g.origin_x + static_cast<float>(filled_.first_column() + from) / g.pixels_x;
            const float x1 = g.origin_x + static_cast<float>(filled_.first_column() + i) / g.pixels_x;
            const float y0 = g.origin_y + static_cast<float>(filled_.first_row() + j) / g.pixels_y;
            const float y1 = g.origin_y + static_cast<float>(filled_.first_row() + j + 1) / g.pixels_y;
            f(ScreenPoint{x0, y0}, ScreenPoint{x1, y1});
        }
    }
}

}  // namespace quillbeam::gui
