// The deformed shape of the result overlay and the buckling mode's shape.

#include <cmath>

#include "gui/src/viewport/result_overlay.hpp"
#include "gui/src/viewport/result_screen.hpp"

namespace quillbeam::gui {
namespace {

constexpr float line_width = 2.0f;   // px
constexpr float end_dot = 2.5f;      // px radius
// px the end dots reach beyond their points, with their fringe and the filter.
constexpr float dot_reach = end_dot + 2.0f;
constexpr float min_station_step = 1.0f;     // px; closer stations are passed over, as for the diagrams
constexpr double same_length = 1e-9;  // m
// Members meeting at a node end their lines at one point: a dot within this distance of one
// drawn before would cover it again.
constexpr float same_dot = 0.5f;  // px

bool within_station_step(ImVec2 a, ImVec2 b) { return std::abs(a.x - b.x) < min_station_step && std::abs(a.y - b.y) < min_station_step; }

// Whether the member's line, its stations moved by at most `largest` m, may reach the canvas.
bool may_show(const ResultDrawContext& context, const MemberDeflectionSamples& member,
              const analysis::DeflectionSample& first, const analysis::DeflectionSample& last, double scale,
              float margin) {
    const ImVec2 a = model_to_screen(context.view, context.rect, first.x, first.y);
    const ImVec2 b = model_to_screen(context.view, context.rect, last.x, last.y);
    const double reach = std::abs(scale) * member.largest * context.view.scale + margin;
    return !std::isfinite(reach) || box_touches(context.rect, a.x, a.y, b.x, b.y, reach);
}

}  // namespace

void draw_deformed_shape(const ResultDrawContext& context, ResultCopy& shown, double scale, ResultCopy* previous,
                         std::optional<double> previous_scale, double t) {
    const SampledDeflections& sampled = sampled_deflections(shown);
    const bool blending = previous && previous_scale;
    const Color color = context.palette.deformed;
    const float width = color.a == 0 ? 0.0f : line_width;
    std::vector<ImVec2>& points = context.buffers->points;
    LabelGrid& dots = context.buffers->dots;
    const CanvasView view = context.view;  // copies of their own, kept in registers
    const CanvasRect rect = context.rect;
    dots.clear(same_dot, same_dot);
    for (const MemberDeflectionSamples& member : sampled.members) {
        const std::span<const analysis::DeflectionSample> stations =
            std::span(sampled.samples).subspan(member.first, deflection_stations);
        if (!blending && !may_show(context, member, stations.front(), stations.back(), scale, end_dot + width))
            continue;
        const analysis::MemberDeflection* before = nullptr;
        if (blending) {
            const auto found = previous->result.deflections.find(member.member);
            if (found != previous->result.deflections.end() &&
                std::abs(found->second.length - member.length) < same_length)
                before = &found->second;
        }
        points.resize(stations.size());
        ImVec2* const out = points.data();
        std::size_t drawn = 0;
        for (std::size_t i = 0; i < stations.size(); ++i) {
            const analysis::DeflectionSample& s = stations[i];
            double dx = scale * s.dx, dy = scale * s.dy;
            if (before) {
                const auto [bx, by] = analysis::member_global_displacement_at(*before, s.distance);
                const double px = *previous_scale * bx, py = *previous_scale * by;
                if (std::isfinite(dx) && std::isfinite(px)) dx = px + (dx - px) * t;
                if (std::isfinite(dy) && std::isfinite(py)) dy = py + (dy - py) * t;
            }
            const ImVec2 p = model_to_screen(view, rect, s.x + dx, s.y + dy);
            if (!usable(p)) continue;
            if (drawn > 0 && i + 1 < stations.size() && within_station_step(p, out[drawn - 1])) continue;
            out[drawn++] = p;
        }
        points.resize(drawn);
        if (points.empty()) continue;
        // A line under what covers the results is left out, its end dots too; they still take
        // their places, where a dot of another line would lie within half a pixel of them and
        // so be covered as well.
        const bool hidden = context.hidden(points, dot_reach) && context.hidden(points, stroke_reach(points, width));
        if (!hidden) context.painter.polyline(points, false, width, color);
        for (const ImVec2 end : {points.front(), points.back()})
            if (dots.declutter_label(end.x, end.y) && !hidden) context.painter.disc(end, end_dot, color);
    }
}

}  // namespace quillbeam::gui
