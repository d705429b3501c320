// The internal-force diagrams of the result overlay.

#include <algorithm>
#include <array>
#include <cmath>

#include "gui/src/viewport/fill_strip.hpp"
#include "gui/src/viewport/result_overlay.hpp"
#include "gui/src/viewport/result_screen.hpp"

namespace quillbeam::gui {
namespace {

constexpr double negligible_share = 1e-9;
constexpr float outline_width = 1.5f;  // px
constexpr float fill_share = 0.35f;    // of every channel, alpha included
constexpr std::uint32_t after_gap = 1u << 31;  // marks a drawn sample that follows a gap
// Samples closer than this on screen to the last one drawn are passed over: the picture is
// the same to the pixel, and a fitted model of thousands of members stays cheap to draw.
constexpr float min_step = 1.0f;  // px
// A member shorter than this on screen is drawn through its first and last samples and its
// extremes only: the diagram of a member that short is a sliver whose shape inside it no pixel
// shows, and a large frame seen whole has tens of thousands of them.
constexpr double tiny_member = 3.0;  // px
// Members shorter than this on screen that continue one another along a horizontal or a
// vertical line are drawn as one: the fill reduced to its points on the pixel-centre lines (the
// same pixels), the outline to the extremes of each pixel column, so that a row of thousands
// costs by its length on screen.
constexpr double short_run_member = 16.0;  // px
// A diagram of this many vertices or more is handed over as the pixels it paints when that
// takes fewer: the diagrams of a large frame's rows and columns pile up a few pixels apart.
constexpr int flat_least_vertices = 16384;
// Axis points within this of a run's axis lie on it.
constexpr float on_axis = 1e-3f;  // px

Color faded(Color c) {
    const auto part = [](std::uint8_t v) { return static_cast<std::uint8_t>(std::lround(v * fill_share)); };
    return {part(c.r), part(c.g), part(c.b), part(c.a)};
}

double negligible(const report::ReferenceMagnitudes& refs, DiagramKind kind) {
    return negligible_share * (kind == DiagramKind::m ? refs.moment_ref : refs.force_ref);
}

// The fill colours of the two signs.
struct DiagramPen {
    Color positive, negative;
};

// A sample as drawn: its station (m), its value and its screen points on the axis and at the
// ordinate.
struct Drawn {
    double x, v;
    ImVec2 base, point;
};

// The fill between two samples (x₁ < x₂): one quadrilateral when both have one sign, else two
// triangles meeting at the zero crossing.
void fill_between(FlatFills& fills, const DiagramPen& pen, const Drawn& a, const Drawn& b) {
    if (a.v * b.v >= 0.0) {
        const ImVec2 quad[] = {a.base, a.point, b.point, b.base};
        fills.fill(quad, a.v + b.v >= 0.0 ? pen.positive : pen.negative);
        return;
    }
    // The axis point at x₁ + (x₂ − x₁)·v₁/(v₁ − v₂).
    const float share = static_cast<float>(a.v / (a.v - b.v));
    const ImVec2 zero = a.base + (b.base - a.base) * share;
    const ImVec2 first[] = {a.base, a.point, zero};
    fills.fill(first, a.v > 0.0 ? pen.positive : pen.negative);
    const ImVec2 second[] = {zero, b.point, b.base};
    fills.fill(second, b.v > 0.0 ? pen.positive : pen.negative);
}

bool near(ImVec2 a, ImVec2 b) { return std::abs(a.x - b.x) < min_step && std::abs(a.y - b.y) < min_step; }

// The first and the last sample and the lowest and highest between, in their order, into
// `kept`; all the samples when one is not finite (the path breaks there).
std::span<const fem::DiagramPoint> tiny_member_samples(std::span<const fem::DiagramPoint> samples,
                                                       std::array<fem::DiagramPoint, 4>& kept) {
    std::size_t low = 0, high = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto [x, v] = samples[i];
        if (!std::isfinite(x) || !std::isfinite(v)) return samples;
        if (v < samples[low].second) low = i;
        if (v > samples[high].second) high = i;
    }
    std::array<std::size_t, 4> at{0, std::min(low, high), std::max(low, high), samples.size() - 1};
    std::size_t k = 0;
    for (std::size_t i = 0; i < at.size(); ++i)
        if (i == 0 || at[i] != at[i - 1]) kept[k++] = samples[at[i]];
    return std::span(kept.data(), k);
}

// The value of the previous result's diagram at x, blended towards v by t; v itself when the
// previous value is missing or either is not finite.
double blended(const fem::Diagram* previous, double x, double v, double t) {
    if (!previous || !std::isfinite(v)) return v;
    const std::optional<double> before = fem::diagram_value_at(*previous, x);
    if (!before || !std::isfinite(*before)) return v;
    return *before + (v - *before) * t;
}

// The fills between the samples and the outline through them, closed down to the axis at
// both ends of the member (one path: its joins are the only difference from separate lines).
void draw_member(const ResultDrawContext& context, const DiagramPen& pen, const ScreenAxis& axis,
                 std::span<const fem::DiagramPoint> samples, const fem::Diagram* previous, double t, double s) {
    ResultOverlayBuffers& buffers = *context.buffers;
    std::size_t n = samples.size();
    if (previous) {
        buffers.blended.resize(n);
        for (std::size_t i = 0; i < n; ++i)
            buffers.blended[i] = {samples[i].first, blended(previous, samples[i].first, samples[i].second, t)};
        samples = buffers.blended;
    }
    std::array<fem::DiagramPoint, 4> outline_of_tiny;
    if (n > outline_of_tiny.size() && axis.length * std::hypot(axis.step_x, axis.step_y) < tiny_member)
        samples = tiny_member_samples(samples, outline_of_tiny);
    n = samples.size();
    // The screen points of every sample first, in one pass without branches (the compiler may
    // vectorise it); the same sums as ScreenAxis::at.
    buffers.bases.resize(n);
    buffers.ordinates.resize(n);
    ImVec2* const bases = buffers.bases.data();
    ImVec2* const ordinates = buffers.ordinates.data();
    {
        const ScreenAxis on = axis;
        for (std::size_t i = 0; i < n; ++i) {
            const double x = samples[i].first, offset = samples[i].second * s;
            const double bx = on.start_x + on.step_x * x, by = on.start_y + on.step_y * x;
            bases[i] = ImVec2(static_cast<float>(bx + on.normal_x * 0.0), static_cast<float>(by + on.normal_y * 0.0));
            ordinates[i] = ImVec2(static_cast<float>(bx + on.normal_x * offset), static_cast<float>(by + on.normal_y * offset));
        }
    }
    // The samples drawn: a sample is passed over where it lies within a pixel of the one
    // drawn before on both sides of the fill (and has its sign), except the last; a sample
    // that is not finite breaks the fills but not the outline. The outline runs through the
    // ordinates drawn, closed down to the axis at both ends.
    std::vector<ImVec2>& outline = buffers.points;
    std::vector<std::uint32_t>& kept = buffers.kept_samples;  // with after_gap for a sample after a gap
    outline.resize(n + 2);
    kept.clear();
    ImVec2* const out = outline.data();
    std::size_t drawn = 0;
    out[drawn++] = axis.at(0.0);
    {
        std::size_t last = 0;
        bool have_last = false;  // a sample drawn, and no gap since
        for (std::size_t i = 0; i < n; ++i) {
            const double x = samples[i].first, v = samples[i].second;
            if (!std::isfinite(x) || !std::isfinite(v) || !usable(ordinates[i])) {
                have_last = false;
                continue;
            }
            if (have_last && i + 1 < n && samples[last].second * v >= 0.0 && near(ordinates[i], ordinates[last]) &&
                near(bases[i], bases[last]))
                continue;
            kept.push_back(static_cast<std::uint32_t>(i) | (have_last ? 0u : after_gap));
            out[drawn++] = ordinates[i];
            last = i;
            have_last = true;
        }
    }
    if (drawn >= 2) out[drawn++] = axis.at(axis.length);
    // Under what covers the results, the fills and the outline, all within the box of the
    // bases and the ordinates and the outline's reach beyond them, reach no pixel that shows.
    if (context.cover && n > 0) {
        ImVec2 lo = bases[0], hi = bases[0];
        for (const std::span<const ImVec2> points : {std::span<const ImVec2>(bases, n), std::span<const ImVec2>(ordinates, n)})
            for (const ImVec2 p : points) {
                lo = ImVec2(std::min(lo.x, p.x), std::min(lo.y, p.y));
                hi = ImVec2(std::max(hi.x, p.x), std::max(hi.y, p.y));
            }
        const ImVec2 corners[] = {lo, hi};
        if (context.hidden(corners, outline_width * 0.5f + 1.0f) &&
            context.hidden(corners, stroke_reach(std::span(out, drawn), outline_width)))
            return;
    }
    // A fill between each two samples drawn without a gap between them, two where the sign
    // changes.
    FlatFills fills(context.painter, 6 * static_cast<int>(n));
    for (std::size_t k = 1; k < kept.size(); ++k) {
        if (kept[k] & after_gap) continue;
        const std::size_t last = kept[k - 1] & ~after_gap, i = kept[k];
        if (samples[last].first < samples[i].first)
            fill_between(fills, pen, {samples[last].first, samples[last].second, bases[last], ordinates[last]},
                         {samples[i].first, samples[i].second, bases[i], ordinates[i]});
    }
    fills.finish();  // before the outline goes into the draw list
    if (drawn < 2) return;
    const Color line = context.palette.diagram_line;
    context.painter.polyline(std::span(out, drawn), false, line.a == 0 ? 0.0f : outline_width, line);
}

// The diagram of member `index` of `sampled` on its own.
void draw_member_alone(const ResultDrawContext& context, const DiagramPen& pen, const SampledDiagram& sampled,
                       std::size_t index, double s) {
    const MemberDiagramSamples& member = sampled.members[index];
    draw_member(context, pen, screen_axis(context.view, context.rect, member.axis),
                std::span(sampled.samples).subspan(member.first, member.count), nullptr, 1.0, s);
}

// The members of one run drawn together: their samples and outlines, in the run's order.
struct RunPiece {
    const ResultDrawContext& context;
    const DiagramPen& pen;
    bool along_x = true;
    float axis = 0.0f;  // the across coordinate of the members' axis, px
    std::size_t members = 0;
    std::size_t single = 0;  // the sampled member when there is one

    // Appends the member walked forward or `reversed` when it lies on the piece's axis, its
    // samples are all drawable and it is not hidden; false, and the piece as it was, else.
    bool add(const ScreenAxis& screen, std::span<const fem::DiagramPoint> samples, bool reversed, double s,
             std::size_t index);
    void flush(const SampledDiagram& sampled, double s);
};

bool RunPiece::add(const ScreenAxis& screen, std::span<const fem::DiagramPoint> samples, bool reversed, double s,
                   std::size_t index) {
    const ImVec2 start = screen.at(reversed ? screen.length : 0.0), end = screen.at(reversed ? 0.0 : screen.length);
    const bool horizontal = std::abs(start.y - end.y) < on_axis, vertical = std::abs(start.x - end.x) < on_axis;
    if (horizontal == vertical || samples.empty() || !usable(start) || !usable(end)) return false;
    const float across = horizontal ? start.y : start.x;
    if (members > 0 && (horizontal != along_x || std::abs(across - axis) >= on_axis)) return false;
    ResultOverlayBuffers& buffers = *context.buffers;
    std::vector<RunSample>& run = buffers.run_samples;
    std::vector<ImVec2>& outline = buffers.run_points;
    const std::size_t had_samples = run.size(), had_points = outline.size();
    outline.push_back(start);
    const std::size_t n = samples.size();
    bool drawable = true;
    for (std::size_t k = 0; k < n; ++k) {
        const auto [x, v] = samples[reversed ? n - 1 - k : k];
        const ImVec2 point = screen.at(x, v * s);
        if (!std::isfinite(x) || !std::isfinite(v) || !usable(point)) {
            drawable = false;
            break;
        }
        const ImVec2 base = screen.at(x);
        outline.push_back(point);
        run.push_back(horizontal ? RunSample{base.x, point.y, v} : RunSample{base.y, point.x, v});
    }
    outline.push_back(end);
    const std::span<const ImVec2> own = std::span(outline).subspan(had_points);
    if (!drawable || (context.hidden(own, outline_width * 0.5f + 1.0f) &&
                      context.hidden(own, stroke_reach(own, outline_width)))) {
        run.resize(had_samples);
        outline.resize(had_points);
        return false;
    }
    along_x = horizontal;
    axis = across;
    single = index;
    ++members;
    return true;
}

void RunPiece::flush(const SampledDiagram& sampled, double s) {
    ResultOverlayBuffers& buffers = *context.buffers;
    if (members == 1) {
        draw_member_alone(context, pen, sampled, single, s);
    } else if (members > 1) {
        pixel_stations(buffers.run_samples, buffers.stations);
        fill_run_strip(context.painter, buffers.stations, along_x, axis, pen.positive, pen.negative);
        column_extremes(buffers.run_points, along_x, min_step, buffers.reduced, axis);
        const Color line = context.palette.diagram_line;
        context.painter.polyline(buffers.reduced, false, line.a == 0 ? 0.0f : outline_width, line);
    }
    buffers.run_samples.clear();
    buffers.run_points.clear();
    members = 0;
}

// Every member's diagram, the short members of each straight run together and the others one
// by one; members off the canvas by more than `reach(member)` px are left out.
void draw_run_diagrams(const ResultDrawContext& context, const DiagramPen& pen, const SampledDiagram& sampled,
                       double s, auto&& reach) {
    ResultOverlayBuffers& buffers = *context.buffers;
    buffers.drawn.assign(sampled.members.size(), 0);
    if (context.model) buffers.runs.update(*context.model);
    const MemberRuns& runs = buffers.runs;
    buffers.run_samples.clear();
    buffers.run_points.clear();
    RunPiece piece{context, pen};
    const auto draw_alone = [&](std::size_t index) { draw_member_alone(context, pen, sampled, index, s); };
    for (std::size_t r = 0; context.model && r < runs.run_count(); ++r) {
        for (std::size_t k = runs.starts[r]; k < runs.starts[r + 1]; ++k) {
            const MemberRuns::Step& step = runs.steps[k];
            const auto found = std::ranges::lower_bound(sampled.members, step.id, {}, &MemberDiagramSamples::member);
            if (found == sampled.members.end() || found->member != step.id) {
                piece.flush(sampled, s);
                continue;
            }
            const auto index = static_cast<std::size_t>(found - sampled.members.begin());
            buffers.drawn[index] = 1;
            const MemberDiagramSamples& member = *found;
            const ScreenAxis axis = screen_axis(context.view, context.rect, member.axis);
            if (!axis.touches(context.rect, reach(member))) {
                piece.flush(sampled, s);
                continue;
            }
            const auto samples = std::span(sampled.samples).subspan(member.first, member.count);
            if (context.packed && axis.length * std::hypot(axis.step_x, axis.step_y) < short_run_member &&
                piece.add(axis, samples, step.reversed, s, index))
                continue;
            piece.flush(sampled, s);
            draw_alone(index);
        }
        piece.flush(sampled, s);
    }
    // Members the runs do not name.
    for (std::size_t i = 0; i < sampled.members.size(); ++i)
        if (!buffers.drawn[i] &&
            screen_axis(context.view, context.rect, sampled.members[i].axis).touches(context.rect, reach(sampled.members[i])))
            draw_alone(i);
}

// Keeps the label of one candidate, 9 px beyond its ordinate, when it lies in the canvas.
void place_label(const ResultDrawContext& context, const ScreenAxis& axis, fem::DiagramPoint candidate, double s,
                 double zero) {
    const auto [x, v] = candidate;
    if (!std::isfinite(x) || !std::isfinite(v) || !(std::abs(v) > zero)) return;
    const double offset = v * s;
    const ImVec2 at = axis.at(x, offset >= 0.0 ? offset + diagram_label_gap : offset - diagram_label_gap);
    if (!usable(at) || !context.rect.contains(at)) return;
    context.buffers->diagram_labels.push_back({at, v});
}

// Each label offered to the placement, its text made only where its centre is still free.
void draw_labels(const ResultDrawContext& context, DiagramKind kind) {
    const TextLook look{11.0f, FontFace::proportional, context.palette.diagram_line, true,
                        context.palette.label_background};
    const ValueText value = kind == DiagramKind::m ? ValueText::moment : ValueText::force;
    // A painter that places no texts gets them placed among themselves.
    TextPlacement& texts = context.painter.texts ? *context.painter.texts : context.buffers->texts;
    if (!context.painter.texts) texts.begin(context.rect, context.palette.background);
    for (const DiagramLabel& label : context.buffers->diagram_labels)
        texts.offer_value(label.at, label.value, value, context.units, look, {});
    if (context.painter.texts) return;
    texts.decide();
    texts.paint(context.painter);
}

}  // namespace

bool draw_result_diagrams(const ResultDrawContext& context, ResultCopy& shown, DiagramKind kind, float size,
                          ResultCopy* previous, double t) {
    const std::size_t k = static_cast<std::size_t>(kind);
    const double peak = shown.peaks[k];
    const double zero = negligible(context.refs, kind);
    if (!std::isfinite(peak) || !(peak > zero)) return false;

    double s = diagram_height * size / peak;
    if (previous) {
        const double before = previous->peaks[k];
        if (std::isfinite(before) && before > 0.0) {
            const double s_before = diagram_height * size / before;
            if (std::isfinite(s) && std::isfinite(s_before)) s = s_before + (s - s_before) * t;
        }
    }
    if (kind == DiagramKind::m) s = -s;  // M on the tension side

    const SampledDiagram& sampled = sampled_diagram(shown, kind);
    const DiagramPen pen{faded(context.palette.diagram_positive), faded(context.palette.diagram_negative)};
    context.buffers->diagram_labels.clear();
    // The whole drawing of a member lies within its largest ordinate and the label gap of its
    // axis; one that misses the canvas changes nothing. (A blend may pass the shown ordinates,
    // so a running transition draws everything, member by member.)
    const auto reach = [&](const MemberDiagramSamples& member) {
        return static_cast<float>(std::abs(s) * member.largest) + diagram_label_gap + 1.0f;
    };
    if (!previous) {
        ImDrawList& list = *context.painter.draw_list;
        FlatLayer& flat = context.buffers->flat;
        flat.begin(list);
        draw_run_diagrams(context, pen, sampled, s, reach);
        if (!context.painter.record) flat.finish(list, flat_least_vertices);
    }
    for (const MemberDiagramSamples& member : sampled.members) {
        const ScreenAxis axis = screen_axis(context.view, context.rect, member.axis);
        if (!previous && !axis.touches(context.rect, reach(member))) continue;
        if (previous) {
            const fem::Diagram* before = nullptr;
            const auto found = previous->result.diagrams.find(member.member);
            if (found != previous->result.diagrams.end()) before = &diagram_of_kind(found->second, kind);
            draw_member(context, pen, axis, std::span(sampled.samples).subspan(member.first, member.count), before,
                        t, s);
        }
        const double length = member.axis.length;
        place_label(context, axis, member.start, s, zero);
        place_label(context, axis, member.end, s, zero);
        for (const fem::DiagramPoint& extreme : {member.low, member.high})
            if (extreme.first > 1e-6 * length && extreme.first < 0.999999 * length)
                place_label(context, axis, extreme, s, zero);
    }
    // Over every fill, so that no later member's diagram covers a label.
    draw_labels(context, kind);
    return true;
}

}  // namespace quillbeam::gui
