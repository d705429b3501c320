#pragma once
// The canvas's screen transform: model metres (y up) to the toolkit's screen points (y down)
// and back, zoom about a point, fitting a box, and the visible part of the model.
//
// Screen arithmetic is done in double precision and narrowed to float; a screen point is
// usable only when both of its narrowed coordinates are finite, and every painter and picker
// skips what has no usable point.

#include <imgui.h>

#include <cmath>
#include <optional>

#include "core/src/model/queries.hpp"
#include "core/src/model/records.hpp"
#include "gui/src/state/views.hpp"

namespace quillbeam::gui {

// A screen rectangle, px; min is the top-left corner.
struct CanvasRect {
    ImVec2 min;
    ImVec2 max;
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    // (min + max) × 0.5 per axis, in single precision.
    ImVec2 centre() const { return ImVec2((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f); }
    // Inclusive bounds.
    bool contains(ImVec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    CanvasRect grown(float by) const {
        return {ImVec2(min.x - by, min.y - by), ImVec2(max.x + by, max.y + by)};
    }
};

inline bool usable(ImVec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Inline: result overlays map hundreds of thousands of points a frame.
inline ImVec2 model_to_screen(const CanvasView& view, const CanvasRect& rect, double x, double y) {
    const ImVec2 c = rect.centre();
    return ImVec2(static_cast<float>(c.x + view.scale * (x - view.centre_x)),
                  static_cast<float>(c.y - view.scale * (y - view.centre_y)));
}
// The difference from the centre is taken in single precision, the division in double.
core::Vec2 screen_to_model(const CanvasView& view, const CanvasRect& rect, ImVec2 screen);

// Multiplies the scale by `factor` (clamped to the scale limits; a scale below the lowest,
// which only the fit of a vast model sets, is not lowered further) so that the model point under
// `pointer` stays under it. A factor that is not finite and above 0 changes nothing.
void zoom_about_point(CanvasView& view, double factor, ImVec2 pointer, const CanvasRect& rect);

// The model box seen in `rect`; none when a corner is not finite.
std::optional<core::Bounds> visible_model_rect(const CanvasView& view, const CanvasRect& rect);

// Centres `box` and scales it to fit `rect` less `margin` px on every side (at least 1 px of
// free size, at least 1 m of extent per axis), at a scale no lower than lowest_fit_scale.
void fit_rect(CanvasView& view, const core::Bounds& box, const CanvasRect& rect, float margin);
// The margin the canvas fits with: min(0.2 × the shorter side, 124) px.
float fit_margin(const CanvasRect& rect);

// The node's screen point; none when its coordinates or its screen point are not finite.
std::optional<ImVec2> node_point(const CanvasView& view, const CanvasRect& rect, const core::Node& node);
// The node's screen point; none when it does not exist, is not finite or is not usable.
std::optional<ImVec2> node_screen_point(const core::Model& model, const CanvasView& view,
                                        const CanvasRect& rect, core::Id node_id);

// The unit screen vector from `node_screen` towards the member's other end (its start node
// unless that is `node_id`, then its end node); none when that end is missing, not finite, not
// usable or within 0.5 px of `node_screen`.
std::optional<ImVec2> member_direction_from_node(const core::Model& model, const CanvasView& view,
                                                 const CanvasRect& rect, core::Id member_id,
                                                 core::Id node_id, ImVec2 node_screen);

}  // namespace quillbeam::gui
