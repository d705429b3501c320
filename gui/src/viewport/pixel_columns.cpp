#include "gui/src/viewport/pixel_columns.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quillbeam::gui {
namespace {

// The across coordinates that cover the same pixel centres as a given one lie between the
// same two half-pixel lines; the line between two points kept must pass this far inside them.
constexpr float band_margin = 1e-3f;  // px

int sign_of(double v) { return v > 0.0 ? 1 : v < 0.0 ? -1 : 0; }

}  // namespace

void pixel_stations(std::span<const RunSample> samples, std::vector<RunSample>& out) {
    out.clear();
    if (samples.empty()) return;
    const std::size_t n = samples.size();
    // t = forward · along grows along the run; the pixel-centre lines are t = k + 0.5 either way.
    const float forward = samples[n - 1].along < samples[0].along ? -1.0f : 1.0f;
    const auto t_of = [&](std::size_t k) { return forward * samples[k].along; };
    const float t_first = t_of(0), t_last = t_of(n - 1);

    // The candidates: the first sample, the line's points on the centre lines strictly inside
    // the run, the last sample.
    out.push_back(samples[0]);
    float t = std::floor(t_first + 0.5f) + 0.5f;
    if (t <= t_first) t += 1.0f;
    std::size_t k = 0;
    for (; t < t_last; t += 1.0f) {
        while (k + 2 < n && t_of(k + 1) <= t) ++k;
        const float t0 = t_of(k), t1 = t_of(k + 1);
        const float w = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0f;
        const RunSample& a = samples[k];
        const RunSample& b = samples[k + 1];
        out.push_back({forward * t, a.across + (b.across - a.across) * w, a.value + (b.value - a.value) * w});
    }
    if (n > 1) out.push_back(samples[n - 1]);

    // Left out, in place: a candidate whose centre line the straight line between the points
    // kept beside it crosses within its band, with one sign from one kept point to the next.
    // The slopes (across per t) from the last point kept that pass every band since are
    // [low, high].
    const std::size_t m = out.size();
    if (m <= 2) return;
    std::size_t kept = 1;  // out[0, kept) are kept; out[kept - 1] is the last one
    float low = -std::numeric_limits<float>::infinity(), high = std::numeric_limits<float>::infinity();
    const auto slope = [&](const RunSample& from, float across, const RunSample& to) {
        return (across - from.across) / (forward * (to.along - from.along));
    };
    for (std::size_t j = 1; j < m; ++j) {
        const RunSample candidate = out[j];
        const RunSample* from = &out[kept - 1];
        const float s = slope(*from, candidate.across, candidate);
        if (!(s >= low && s <= high)) {
            // The one before can end the straight line from the last one kept.
            out[kept++] = out[j - 1];
            from = &out[kept - 1];
            low = -std::numeric_limits<float>::infinity();
            high = std::numeric_limits<float>::infinity();
        }
        const bool last = j + 1 == m;
        if (last || sign_of(candidate.value) == 0 || sign_of(candidate.value) != sign_of(from->value)) {
            // The last sample and a change of sign stay.
            out[kept++] = candidate;
            low = -std::numeric_limits<float>::infinity();
            high = std::numeric_limits<float>::infinity();
            continue;
        }
        const float line = std::ceil(candidate.across - 0.5f);  // the half-pixel lines line ± 0.5 bound it
        const float lo = slope(*from, line - 0.5f + band_margin, candidate);
        const float hi = slope(*from, line + 0.5f - band_margin, candidate);
        low = std::max(low, std::min(lo, hi));
        high = std::min(high, std::max(lo, hi));
    }
    out.resize(kept);
}

void column_extremes(std::span<const ImVec2> points, bool along_x, float merge, std::vector<ImVec2>& out,
                     float axis) {
    out.clear();
    const std::size_t n = points.size();
    if (n == 0) return;
    const auto along = [&](ImVec2 p) { return along_x ? p.x : p.y; };
    const auto across = [&](ImVec2 p) { return along_x ? p.y : p.x; };
    const bool have_axis = std::isfinite(axis);
    const auto keep = [&](ImVec2 p, bool always) {
        if (!always && !out.empty() && std::abs(p.x - out.back().x) < merge && std::abs(p.y - out.back().y) < merge) {
            // Of the two, the one farther from the axis stays (the first point always).
            if (have_axis && out.size() > 1 && std::abs(across(p) - axis) > std::abs(across(out.back()) - axis))
                out.back() = p;
            return;
        }
        out.push_back(p);
    };
    keep(points[0], true);
    for (std::size_t first = 0; first < n;) {
        const float column = std::floor(along(points[first]));
        std::size_t end = first + 1, low = first, high = first;
        for (; end < n && std::floor(along(points[end])) == column; ++end) {
            if (across(points[end]) < across(points[low])) low = end;
            if (across(points[end]) > across(points[high])) high = end;
        }
        // The first and the last point are kept apart.
        const std::size_t a = std::min(low, high), b = std::max(low, high);
        if (a != 0 && a + 1 != n) keep(points[a], false);
        if (b != a && b + 1 != n) keep(points[b], false);
        first = end;
    }
    if (n > 1) keep(points[n - 1], true);
}

void straighten(std::span<const ImVec2> points, float tolerance, std::vector<ImVec2>& out) {
    out.clear();
    const std::size_t n = points.size();
    if (n == 0) return;
    out.push_back(points[0]);
    // The directions from the last point kept that pass within the tolerance of every point
    // since, as the tangents [low, high] of their angles to the direction `towards` (within a
    // quarter turn of it).
    constexpr float unbounded = std::numeric_limits<float>::infinity();
    ImVec2 towards;
    bool have_direction = false;
    float low = -unbounded, high = unbounded;
    for (std::size_t i = 1; i < n; ++i) {
        const ImVec2 from = out.back();
        const ImVec2 d(points[i].x - from.x, points[i].y - from.y);
        const float distance2 = d.x * d.x + d.y * d.y;
        if (i + 1 < n && distance2 <= tolerance * tolerance) continue;  // near the last point kept: no bound
        // The tangent of the point's angle to `towards`; none a quarter turn or more away.
        const float along = towards.x * d.x + towards.y * d.y;
        const float tangent = along > 0.0f ? (towards.x * d.y - towards.y * d.x) / along : unbounded;
        if (have_direction && !(tangent >= low && tangent <= high)) {
            // The point before ends the straight line; this one is weighed from there.
            out.push_back(points[i - 1]);
            have_direction = false;
            --i;
            continue;
        }
        if (i + 1 == n) break;
        // tan(a ± s) from tan a and tan s = tolerance / √(d² − tolerance²).
        const float spread = tolerance / std::sqrt(distance2 - tolerance * tolerance);
        if (!have_direction) {
            const float distance = std::sqrt(distance2);
            towards = ImVec2(d.x / distance, d.y / distance);
            have_direction = true;
            // The point lies on `towards`: its bounds are ± the tangent of its spread.
            low = -spread;
            high = spread;
            continue;
        }
        // A bound past a quarter turn stays open.
        const float below = 1.0f + tangent * spread, above = 1.0f - tangent * spread;
        if (below > 0.0f) low = std::max(low, (tangent - spread) / below);
        if (above > 0.0f) high = std::min(high, (tangent + spread) / above);
    }
    if (n > 1) out.push_back(points[n - 1]);
}

}  // namespace quillbeam::gui
