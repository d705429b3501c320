#pragma once
// Polylines and fills along a straight run on screen, reduced to what the pixels show. A run
// advances along one screen axis (its "along" coordinate, x or y, px) and its ordinates lie
// across it (the other coordinate, px). Pixel (i, j) covers [i, i + 1) × [j, j + 1), and a flat
// fill covers the pixels whose centres lie inside it.

#include <imgui.h>

#include <limits>
#include <span>
#include <vector>

namespace quillbeam::gui {

// One sample of a fill along a run: its place along the run and the across coordinate of its
// ordinate, px; `value` gives the fill's sign (the colour of the side it lies on).
struct RunSample {
    float along = 0.0f;
    float across = 0.0f;
    double value = 0.0;
};

// The samples of a fill that reaches from the run's axis (across = `axis`) to the piecewise
// linear line through `samples`, which advance along the run (the along coordinates never go
// back; a repeated one is a jump): its first and last samples and, between them, the line's
// points on the pixel-centre lines along = i + 0.5 that the run crosses, written to `out`. A
// flat fill between consecutive points of `out` (split where the value changes sign) covers
// exactly the pixels the fill under `samples` covers, since only the pixel-centre lines hold
// pixel centres; a point is left out where the straight line between the points kept beside
// it covers the same pixels of its centre line and the value keeps its sign.
void pixel_stations(std::span<const RunSample> samples, std::vector<RunSample>& out);

// The polyline through `points` (advancing along x when `along_x`, else along y) with each
// pixel column along the run, [i, i + 1), kept to the points of its lowest and highest
// across coordinate, in their order, and then of two consecutive points within `merge` px of
// each other on both axes one left out: the later one, or, with a finite `axis` (the across
// coordinate the polyline departs from), the one nearer to it, so that the farthest reach
// stays. The first and the last point are always kept. Written to `out`.
void column_extremes(std::span<const ImVec2> points, bool along_x, float merge, std::vector<ImVec2>& out,
                     float axis = std::numeric_limits<float>::quiet_NaN());

// The polyline through `points` with every point left out that lies within `tolerance` px of the
// straight line between the points kept before and after it; the first and the last point are
// always kept. Written to `out`.
void straighten(std::span<const ImVec2> points, float tolerance, std::vector<ImVec2>& out);

}  // namespace quillbeam::gui
