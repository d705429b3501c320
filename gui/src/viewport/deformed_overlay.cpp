// The deformed shape of the result overlay and the buckling mode's shape.

#include <algorithm>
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
// Members shorter than this on screen that continue one another are drawn as one line, reduced
// to the extremes of each pixel column along it.
constexpr float short_line_member = 16.0f;  // px

// A point of a line within this of the straight line between its neighbours is left out: the
// stroke moves by less than a quarter of a pixel.
constexpr float straight_enough = 0.25f;  // px
// Dots of a line at most this far apart one after another: a stroke as wide as a dot between
// them covers what they cover but for their scalloped edges, under 0.22 px deep.
constexpr float dense_dots = 2.0f;  // px

bool within_same_point(ImVec2 a, ImVec2 b) { return std::abs(a.x - b.x) < same_dot && std::abs(a.y - b.y) < same_dot; }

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

// The screen points of a member's deflection line, walked from its start or, `reversed`, from
// its end, blended from `before` drawn at `previous_scale` by t; a station within a pixel of the
// point before is passed over, except the last. Appended to `out`.
void deflection_points(const CanvasView& view, const CanvasRect& rect,
                       std::span<const analysis::DeflectionSample> stations, bool reversed, double scale,
                       const analysis::MemberDeflection* before, double previous_scale, double t,
                       std::vector<ImVec2>& out) {
    const std::size_t first = out.size(), n = stations.size();
    for (std::size_t k = 0; k < n; ++k) {
        const analysis::DeflectionSample& s = stations[reversed ? n - 1 - k : k];
        double dx = scale * s.dx, dy = scale * s.dy;
        if (before) {
            const auto [bx, by] = analysis::member_global_displacement_at(*before, s.distance);
            const double px = previous_scale * bx, py = previous_scale * by;
            if (std::isfinite(dx) && std::isfinite(px)) dx = px + (dx - px) * t;
            if (std::isfinite(dy) && std::isfinite(py)) dy = py + (dy - py) * t;
        }
        const ImVec2 p = model_to_screen(view, rect, s.x + dx, s.y + dy);
        if (!usable(p)) continue;
        if (out.size() > first && k + 1 < n && within_station_step(p, out.back())) continue;
        out.push_back(p);
    }
}

}  // namespace

void draw_deformed_shape(const ResultDrawContext& context, ResultCopy& shown, double scale, ResultCopy* previous,
                         std::optional<double> previous_scale, double t) {
    const SampledDeflections& sampled = sampled_deflections(shown);
    const bool blending = previous && previous_scale;
    const Color color = context.palette.deformed;
    const float width = color.a == 0 ? 0.0f : line_width;
    ResultOverlayBuffers& buffers = *context.buffers;
    std::vector<ImVec2>& points = buffers.points;
    LabelGrid& dots = buffers.dots;
    const CanvasView view = context.view;  // copies of their own, kept in registers
    const CanvasRect rect = context.rect;
    dots.clear(same_dot, same_dot);
    // Each member's line and its end dots; a line under what covers the results is left out,
    // its end dots too. They still take their places, where a dot of another line would lie
    // within half a pixel of them and so be covered as well.
    const auto hidden = [&](std::span<const ImVec2> line) {
        return context.hidden(line, dot_reach) && context.hidden(line, stroke_reach(line, width));
    };
    const auto end_dots = [&](ImVec2 first, ImVec2 last, bool shown_line) {
        for (const ImVec2 end : {first, last})
            if (dots.declutter_label(end.x, end.y) && shown_line) context.painter.disc(end, end_dot, color);
    };
    const auto stations_of = [&](const MemberDeflectionSamples& member) {
        return std::span(sampled.samples).subspan(member.first, deflection_stations);
    };
    const auto draw_alone = [&](const MemberDeflectionSamples& member) {
        const auto stations = stations_of(member);
        if (!blending && !may_show(context, member, stations.front(), stations.back(), scale, end_dot + width))
            return;
        const analysis::MemberDeflection* before = nullptr;
        if (blending) {
            const auto found = previous->result.deflections.find(member.member);
            if (found != previous->result.deflections.end() &&
                std::abs(found->second.length - member.length) < same_length)
                before = &found->second;
        }
        points.clear();
        deflection_points(view, rect, stations, false, scale, before, blending ? *previous_scale : 0.0, t, points);
        if (points.empty()) return;
        const bool shown_line = !hidden(points);
        if (shown_line) context.painter.polyline(points, false, width, color);
        end_dots(points.front(), points.back(), shown_line);
    };
    if (blending || !context.model) {
        for (const MemberDeflectionSamples& member : sampled.members) draw_alone(member);
        return;
    }

    // The short members of a straight run as one line: the members' points one after another
    // (each member's first point is the last one's end), reduced to the extremes of each pixel
    // column along the run. Its end dots follow the line.
    buffers.runs.update(*context.model);
    const MemberRuns& runs = buffers.runs;
    buffers.drawn.assign(sampled.members.size(), 0);
    std::vector<ImVec2>& line = buffers.run_points;
    std::vector<ImVec2>& ends = buffers.run_ends;  // the first and last point of each member of the line
    line.clear();
    ends.clear();
    bool along_x = true;
    std::vector<ImVec2>& centres = buffers.run_dots;
    const auto flush = [&] {
        if (ends.size() == 2) {
            context.painter.polyline(line, false, width, color);
        } else if (!ends.empty()) {
            column_extremes(line, along_x, min_station_step, buffers.reduced);
            straighten(buffers.reduced, straight_enough, buffers.straight);
            context.painter.polyline(buffers.straight, false, width, color);
        }
        centres.clear();
        for (const ImVec2 end : ends)
            if (dots.declutter_label(end.x, end.y)) centres.push_back(end);
        // Opaque dots closer than `dense_dots` one after another are a stroke as wide as a dot
        // between the two outer ones.
        for (std::size_t first = 0; first < centres.size();) {
            std::size_t last = first;
            while (color.a == 255 && last + 1 < centres.size() &&
                   std::hypot(centres[last + 1].x - centres[last].x, centres[last + 1].y - centres[last].y) <= dense_dots)
                ++last;
            if (last - first >= 2) {
                straighten(std::span(centres).subspan(first, last - first + 1), straight_enough, buffers.straight);
                context.painter.polyline(buffers.straight, false, 2.0f * end_dot, color);
                context.painter.disc(centres[first], end_dot, color);
                context.painter.disc(centres[last], end_dot, color);
            } else {
                for (std::size_t i = first; i <= last; ++i) context.painter.disc(centres[i], end_dot, color);
            }
            first = last + 1;
        }
        line.clear();
        ends.clear();
    };
    for (std::size_t r = 0; r < runs.run_count(); ++r) {
        for (std::size_t k = runs.starts[r]; k < runs.starts[r + 1]; ++k) {
            const MemberRuns::Step& step = runs.steps[k];
            const auto found = std::ranges::lower_bound(sampled.members, step.id, {}, &MemberDeflectionSamples::member);
            if (found == sampled.members.end() || found->member != step.id) {
                flush();
                continue;
            }
            buffers.drawn[static_cast<std::size_t>(found - sampled.members.begin())] = 1;
            const MemberDeflectionSamples& member = *found;
            const auto stations = stations_of(member);
            if (!may_show(context, member, stations.front(), stations.back(), scale, end_dot + width)) {
                flush();
                continue;
            }
            const ImVec2 a = model_to_screen(view, rect, stations.front().x, stations.front().y);
            const ImVec2 b = model_to_screen(view, rect, stations.back().x, stations.back().y);
            const float dx = std::abs(b.x - a.x), dy = std::abs(b.y - a.y);
            if (!(std::hypot(dx, dy) < short_line_member)) {
                flush();
                draw_alone(member);
                continue;
            }
            const std::size_t had = line.size();
            deflection_points(view, rect, stations, step.reversed, scale, nullptr, 0.0, 0.0, line);
            const std::span<const ImVec2> own = std::span(line).subspan(had);
            // A member joins the line where it goes on from the line's end, on the line's axis.
            const bool joins = had > 0 && !own.empty() && within_same_point(own.front(), line[had - 1]) &&
                               (dx >= dy) == along_x;
            if (own.empty()) {
                flush();
                continue;
            }
            const ImVec2 first = own.front(), last = own.back();
            if (hidden(own)) {
                line.resize(had);
                flush();
                end_dots(first, last, false);
                continue;
            }
            if (had > 0 && !joins) {
                // The line so far is painted first, then this member starts the next one.
                points.assign(own.begin(), own.end());
                line.resize(had);
                flush();
                line.assign(points.begin(), points.end());
            }
            along_x = dx >= dy;
            ends.push_back(first);
            ends.push_back(last);
        }
        flush();
    }
    // Members the runs do not name.
    for (std::size_t i = 0; i < sampled.members.size(); ++i)
        if (!buffers.drawn[i]) draw_alone(sampled.members[i]);
}

}  // namespace quillbeam::gui
