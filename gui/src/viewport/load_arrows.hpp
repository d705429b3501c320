#pragma once
// The pieces every load drawing is made of: the screen direction of a load vector, the fixed
// 42 px force arrow that ends 4 px short of its point, the label just beyond an arrow's tail,
// the moment symbol, and the evenly spaced points of an arrow row. Sizes are screen pixels;
// model vectors have y up, screen vectors y down.

#include <imgui.h>

#include <optional>
#include <vector>

#include "gui/src/viewport/pen.hpp"

namespace quillbeam::gui {

inline constexpr float force_arrow_length = 42.0f;  // px, whatever the force
inline constexpr float arrow_tip_gap = 4.0f;        // px between a tip and its point
inline constexpr float moment_symbol_radius = 18.0f;  // px
inline constexpr float label_gap = 3.0f;            // px beyond an arrow's tail

// (vx, −vy) / |(vx, vy)|; none when the length is zero or not finite.
std::optional<ImVec2> screen_direction(double vx, double vy);

struct LoadArrow {
    ImVec2 tail;
    ImVec2 tip;
};

// The arrow of a force pointing along the unit screen direction u at `point`: the tip 4 px
// before the point, the tail 42 px further back.
LoadArrow force_arrow(ImVec2 point, ImVec2 u);

struct LabelSpot {
    ImVec2 at;
    Anchor anchor = anchor_centre;
};

// A label 3 px from `from` along the unit direction d, anchored so that it extends away:
// left-centre when d.x > 0.3, right-centre when d.x < −0.3, else centre-top when d.y > 0,
// else centre-bottom.
LabelSpot label_beyond(ImVec2 from, ImVec2 d);

// The label beyond an arrow's tail: label_beyond(tail, tail − tip normalised; unchanged when
// the arrow has no length).
LabelSpot arrow_label_placement(ImVec2 tail, ImVec2 tip);

// The 18 px arc open at the bottom (from −π/4 over the top to 5π/4, 24 segments), 1.5 px in
// the pen's colour, with an arrow head along its end: counter-clockwise on screen for a
// positive moment, clockwise for a negative one.
void draw_moment_symbol(const CanvasPen& pen, ImVec2 point, bool positive);

// The moment symbol swept from the point `from` to `to`: the union of the symbols of a row
// of moments at points between them no further apart than its stroke is wide, each of its
// strokes and its head the hull of where they start and end.
void draw_moment_symbol_swept(const CanvasPen& pen, ImVec2 from, ImVec2 to, bool positive);

// The anchor point of a moment's label: 22 px right of and 18 px above its point, anchored at
// the label's left bottom corner.
inline ImVec2 moment_label_point(ImVec2 point) { return ImVec2(point.x + 22.0f, point.y - 18.0f); }

// The n + 1 points a + (b − a)·i/n, i = 0 … n, appended to `out`.
void segment_points(ImVec2 a, ImVec2 b, int n, std::vector<ImVec2>& out);

// The number of intervals of an arrow row over `length` px: one per about 28 px, rounded half
// away from zero, 2 to 40.
int arrow_row_intervals(float length);

// A stroke width of 1.5 px, or 0 when the colour is fully transparent.
inline float load_stroke_width(Color color) { return color.a == 0 ? 0.0f : 1.5f; }

}  // namespace quillbeam::gui
