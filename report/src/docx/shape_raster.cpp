#include "report/src/docx/shape_raster.hpp"

#include "report/src/docx/glyph_masks.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace quillbeam::report {

namespace {

// The area of a pixel within a band of half-width r about a straight line, by the signed
// distance of the pixel's centre from the line; the band's unit normal has the components
// ±a and ±b, a ≥ b ≥ 0. Each edge of the band is taken alone: the area of a unit square on
// one side of a straight edge is linear in the distance where the edge crosses two opposite
// sides of the square, quadratic where it cuts off a corner.
class Band {
public:
    Band(double r, double nx, double ny)
        : r_(r), a_(std::max(std::abs(nx), std::abs(ny))), b_(std::min(std::abs(nx), std::abs(ny))),
          outer_(0.5 * (a_ + b_)), inner_(0.5 * (a_ - b_)), per_a_(1.0 / a_),
          per_corner_(b_ > 0.0 ? 0.5 / (a_ * b_) : 0.0) {}
    double area(double d) const {
        const double e = std::abs(d);
        if (r_ - e >= outer_) return 1.0;
        return side(r_ - e) + side(r_ + e) - 1.0;
    }
    // The same area without a branch, for a row of pixels taken together: where the edge cuts
    // off a corner the quadratic is the linear part less pc (|s| − inner)², which meets it
    // with the same slope at inner.
    double smooth_area(double d) const {
        const double e = std::abs(d);
        return smooth_side(r_ - e) + smooth_side(r_ + e) - 1.0;
    }
    double radius() const { return r_; }

private:
    // The area on the inner side of an edge `s` from the pixel's centre.
    double side(double s) const {
        if (s >= outer_) return 1.0;
        if (s <= -outer_) return 0.0;
        if (s > inner_) {
            const double e = outer_ - s;
            return 1.0 - e * e * per_corner_;
        }
        if (s < -inner_) {
            const double e = outer_ + s;
            return e * e * per_corner_;
        }
        return 0.5 + s * per_a_;
    }
    double smooth_side(double s) const {
        const double t = std::min(std::max(s, -outer_), outer_);
        const double m = std::max(std::abs(t) - inner_, 0.0);
        const double corner = per_corner_ * m * m;
        return 0.5 + t * per_a_ - std::copysign(corner, t);
    }
    double r_, a_, b_, outer_, inner_, per_a_, per_corner_;
};

// A segment from a to a + (dx, dy) of `length` px, its unit direction u and normal n, as one
// row of pixels at `ry` below a sees it.
struct SegmentRow {
    double ax, ry, ux, uy, nx, ny, dx, dy, length;
};

// Each pixel of `row` from `from` to `to` covered by at least the area of it the capsule of
// `segment` and `band` takes. The areas are found without a branch, a few pixels at a time
// where the processor can, then laid on the row's bytes.
[[gnu::target_clones("avx2", "default")]]
void cover_capsule_row(std::uint8_t* row, int from, int to, const SegmentRow& segment, const Band& band) {
    // Copies: the row's bytes might be anything the references reach.
    const Band b = band;
    const SegmentRow s = segment;
    const double r = b.radius();
    constexpr int chunk = 64;  // pixels
    alignas(32) double areas[chunk];
    for (int start = from; start <= to; start += chunk) {
        const int count = std::min(chunk, to - start + 1);
        const int lanes = (count + 3) & ~3;  // past `count`, areas are found and not used
        const double x0 = start + 0.5 - s.ax;
        for (int k = 0; k < lanes; ++k) {
            const double rx = x0 + k;
            const double along = s.ux * rx + s.uy * s.ry;
            const double in_band = b.smooth_area(s.nx * rx + s.ny * s.ry);
            // About an end the edge is the cap's circle: its coverage taken from the distance
            // alone, which for a circle of a pixel's radius or more is close.
            const bool past = along > 0.0;
            const double ex = past ? rx - s.dx : rx, ey = past ? s.ry - s.dy : s.ry;
            const double at_end = r + 0.5 - std::sqrt(ex * ex + ey * ey);
            const bool beside = past & (along < s.length);
            areas[k] = std::min(std::max(beside ? in_band : at_end, 0.0), 1.0);
        }
        std::uint8_t* bytes = row + start;
        for (int k = 0; k < count; ++k) {
            const auto cover = static_cast<std::uint8_t>(areas[k] * 255.0 + 0.5);
            bytes[k] = std::max(bytes[k], cover);
        }
    }
}

// [lo, hi] narrowed to where lo ≤ k · x + c ≤ hi holds for x; `k` may be 0.
void narrow(double& x_lo, double& x_hi, double k, double c, double lo, double hi) {
    if (k == 0.0) {
        if (c < lo || c > hi) {
            x_lo = 1.0;
            x_hi = 0.0;
        }
        return;
    }
    double a = (lo - c) / k, b = (hi - c) / k;
    if (a > b) std::swap(a, b);
    x_lo = std::max(x_lo, a);
    x_hi = std::min(x_hi, b);
}

}  // namespace

ShapeRaster::ShapeRaster(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), coverage_(static_cast<std::size_t>(width_) * height_) {}

void ShapeRaster::add(std::span<const PagePoint> points, bool closed, double half_width,
                       std::span<const double> dash) {
    if (points.empty() || !(half_width > 0.0)) return;
    // Points in a straight line with those beside them add nothing to the stroke but segments
    // to cover: a diagram's constant or linear part is sampled along its member.
    std::vector<PagePoint>& path = path_;
    path.clear();
    constexpr double straight = 0.01;  // px off the line through its neighbours
    for (std::size_t k = 0; k < points.size() + (closed ? 1 : 0); ++k) {
        const PagePoint p = points[k % points.size()];
        if (!path.empty() && path.back() == p) continue;
        if (path.size() >= 2) {
            const PagePoint s = path[path.size() - 2], e = path.back();
            const PagePoint d1 = e - s, d2 = p - e, chord = p - s;
            const double cross = d1.x * d2.y - d1.y * d2.x;
            if (d1.x * d2.x + d1.y * d2.y > 0.0 && std::abs(cross) <= straight * std::sqrt(chord.x * chord.x + chord.y * chord.y)) {
                path.back() = p;
                continue;
            }
        }
        path.push_back(p);
    }
    const std::size_t count = path.size();
    const auto point = [&](std::size_t k) { return path[k]; };
    if (count == 1) {
        capsule(path[0], path[0], half_width);
        return;
    }
    double period = 0.0;
    for (const double length : dash) period += length;
    if (dash.size() < 2 || !(period > 0.0)) {
        for (std::size_t k = 1; k < count; ++k) capsule(point(k - 1), point(k), half_width);
        return;
    }
    // The dash pattern runs on along the polyline; each piece of a segment that falls in an
    // "on" length is a capsule of its own, so a dash has round caps at its ends and round
    // joins where it turns.
    std::size_t phase = 0;
    double left = dash[0];  // of the current dash or gap
    for (std::size_t k = 1; k < count; ++k) {
        const PagePoint a = point(k - 1), b = point(k);
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        double at = 0.0;
        while (true) {
            const double step = std::min(left, length - at);
            if (phase % 2 == 0 && step > 0.0) {
                const double t0 = at / length, t1 = (at + step) / length;
                capsule(a + t0 * (b - a), a + t1 * (b - a), half_width);
            }
            if (length - at <= left) {
                left -= length - at;
                break;
            }
            at += left;
            phase = (phase + 1) % dash.size();
            left = dash[phase];
        }
    }
}

void ShapeRaster::capsule(PagePoint a, PagePoint b, double r) {
    if (!(std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(b.x) && std::isfinite(b.y))) return;
    const double reach = r + 1.0;  // beyond it a pixel's centre is too far to be touched
    const double reach2 = reach * reach;
    constexpr double short_segment = 8.0;  // px
    const int y_from = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - reach)));
    const int y_to = std::min(height_ - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + reach)));
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    const double ux = length > 0.0 ? dx / length : 1.0, uy = length > 0.0 ? dy / length : 0.0;
    const double nx = -uy, ny = ux;
    // Beside the segment its edges are straight, across a pixel as across the band.
    const Band band(r, nx, ny);
    if ((dx == 0.0) != (dy == 0.0)) {
        axis_capsule(a, b, r);
        return;
    }
    for (int y = y_from; y <= y_to; ++y) {
        const double py = y + 0.5;
        // The pixel centres of this row within `reach` of the segment: the capsule is convex,
        // so they are one run, the union of the runs of its discs and of its band.
        double x_lo = std::numeric_limits<double>::infinity(), x_hi = -x_lo;
        if (length < short_segment) {
            // A short segment: its box, whose few extra pixels cost less than finding the run.
            x_lo = std::min(a.x, b.x) - reach;
            x_hi = std::max(a.x, b.x) + reach;
        } else {
            for (const PagePoint end : {a, b}) {
                const double h = reach2 - (py - end.y) * (py - end.y);
                if (h < 0.0) continue;
                const double w = std::sqrt(h);
                x_lo = std::min(x_lo, end.x - w);
                x_hi = std::max(x_hi, end.x + w);
            }
            double band_lo = -std::numeric_limits<double>::infinity(), band_hi = -band_lo;
            narrow(band_lo, band_hi, nx, ny * (py - a.y) - nx * a.x, -reach, reach);
            narrow(band_lo, band_hi, ux, uy * (py - a.y) - ux * a.x, 0.0, length);
            if (band_lo <= band_hi) {
                x_lo = std::min(x_lo, band_lo);
                x_hi = std::max(x_hi, band_hi);
            }
        }
        if (!(x_lo <= x_hi)) continue;
        const int x_from = std::max(0, static_cast<int>(std::ceil(x_lo - 0.5)));
        const int x_to = std::min(width_ - 1, static_cast<int>(std::floor(x_hi - 0.5)));
        if (x_from > x_to) continue;
        std::uint8_t* row = coverage_.data() + static_cast<std::size_t>(y) * width_;
        cover_capsule_row(row, x_from, x_to, {a.x, py - a.y, ux, uy, nx, ny, dx, dy, length}, band);
        runs_.push_back({y, x_from, x_to});
    }
}

void ShapeRaster::axis_capsule(PagePoint a, PagePoint b, double r) {
    // Along x or y: across the band the coverage depends on the distance alone, the same all
    // along the segment, so a row along a horizontal one takes one value; only about the
    // ends is each pixel taken apart.
    const bool horizontal = a.y == b.y;
    const Band band(r, horizontal ? 0.0 : 1.0, horizontal ? 1.0 : 0.0);
    const double reach = r + 1.0;
    const double lo = horizontal ? std::min(a.x, b.x) : std::min(a.y, b.y);
    const double hi = horizontal ? std::max(a.x, b.x) : std::max(a.y, b.y);
    const double across = horizontal ? a.y : a.x;
    const auto coverage = [](double area) { return static_cast<std::uint8_t>(std::clamp(area, 0.0, 1.0) * 255.0 + 0.5); };
    const auto cap = [&](double along, double off) {
        const double e = along <= lo ? along - lo : along - hi;
        return coverage(r + 0.5 - std::sqrt(e * e + off * off));
    };
    const int y_from = std::max(0, static_cast<int>(std::floor((horizontal ? across : lo) - reach)));
    const int y_to = std::min(height_ - 1, static_cast<int>(std::ceil((horizontal ? across : hi) + reach)));
    const int x_from = std::max(0, static_cast<int>(std::floor((horizontal ? lo : across) - reach)));
    const int x_to = std::min(width_ - 1, static_cast<int>(std::ceil((horizontal ? hi : across) + reach)));
    if (x_from > x_to) return;
    // The pixels whose centres lie strictly within the segment's length.
    const int inside_from = static_cast<int>(std::floor(lo - 0.5)) + 1;
    const int inside_to = static_cast<int>(std::ceil(hi - 0.5)) - 1;
    const auto put = [](std::uint8_t& at, std::uint8_t cover) { at = std::max(at, cover); };
    // Along a vertical one every row between the caps takes the same covers.
    std::vector<std::uint8_t>& across_covers = across_covers_;
    if (!horizontal) {
        across_covers.resize(static_cast<std::size_t>(x_to - x_from + 1));
        for (int x = x_from; x <= x_to; ++x) across_covers[x - x_from] = coverage(band.area(x + 0.5 - across));
    }
    for (int y = y_from; y <= y_to; ++y) {
        const double py = y + 0.5;
        std::uint8_t* row = coverage_.data() + static_cast<std::size_t>(y) * width_;
        if (horizontal) {
            const double off = py - across;
            const std::uint8_t middle = coverage(band.area(off));
            for (int x = x_from; x <= x_to; ++x) {
                if (x >= inside_from && x <= inside_to) {
                    const int last = std::min(inside_to, x_to);
                    if (middle != 0)
                        for (int k = x; k <= last; ++k) put(row[k], middle);
                    x = last;
                    continue;
                }
                put(row[x], cap(x + 0.5, off));
            }
        } else if (y >= inside_from && y <= inside_to) {
            for (int x = x_from; x <= x_to; ++x) put(row[x], across_covers[x - x_from]);
        } else {
            for (int x = x_from; x <= x_to; ++x) put(row[x], cap(py, x + 0.5 - across));
        }
        runs_.push_back({y, x_from, x_to});
    }
}

void ShapeRaster::fill(std::span<const PagePoint> points) {
    if (points.size() < 3) return;
    double x_min = points[0].x, x_max = x_min, y_min = points[0].y, y_max = y_min;
    for (const PagePoint p : points) {
        if (!(std::isfinite(p.x) && std::isfinite(p.y))) return;
        x_min = std::min(x_min, p.x);
        x_max = std::max(x_max, p.x);
        y_min = std::min(y_min, p.y);
        y_max = std::max(y_max, p.y);
    }
    const int left = std::max(0, static_cast<int>(std::floor(x_min)));
    const int right = std::min(width_, static_cast<int>(std::ceil(x_max)) + 1);  // past the last pixel
    const int top = std::max(0, static_cast<int>(std::floor(y_min)));
    const int bottom = std::min(height_, static_cast<int>(std::ceil(y_max)));
    if (left >= right || top >= bottom) return;
    // Each edge leaves, in the pixels of each row it crosses, the signed area between it and
    // the pixel's right side; summed along the row they give each pixel the area of it inside
    // (edges left of the picture add to its first column, those right of it to a slot past its
    // last).
    const int w = right - left + 2;
    area_.assign(static_cast<std::size_t>(w) * (bottom - top), 0.0f);
    for (std::size_t k = 0; k < points.size(); ++k) {
        PagePoint p0 = points[k], p1 = points[(k + 1) % points.size()];
        if (p0.y == p1.y) continue;
        double dir = 1.0;
        if (p0.y > p1.y) {
            std::swap(p0, p1);
            dir = -1.0;
        }
        const double dxdy = (p1.x - p0.x) / (p1.y - p0.y);
        const int y_first = std::max(top, static_cast<int>(std::floor(p0.y)));
        const int y_last = std::min(bottom, static_cast<int>(std::ceil(p1.y)));
        for (int y = y_first; y < y_last; ++y) {
            const double from = std::max<double>(y, p0.y), to = std::min<double>(y + 1, p1.y);
            const double dy = to - from;
            if (dy <= 0.0) continue;
            const double xa = std::clamp(p0.x + dxdy * (from - p0.y) - left, 0.0, double(w - 2));
            const double xb = std::clamp(p0.x + dxdy * (to - p0.y) - left, 0.0, double(w - 2));
            float* row = area_.data() + static_cast<std::size_t>(y - top) * w;
            const double d = dy * dir;
            const double x0 = std::min(xa, xb), x1 = std::max(xa, xb);
            const double x0_floor = std::floor(x0);
            const auto x0i = static_cast<int>(x0_floor);
            const double x1_ceil = std::ceil(x1);
            const auto x1i = static_cast<int>(x1_ceil);
            if (x1i <= x0i + 1) {
                const double xm = 0.5 * (xa + xb) - x0_floor;
                row[x0i] += static_cast<float>(d - d * xm);
                row[x0i + 1] += static_cast<float>(d * xm);
                continue;
            }
            const double s = 1.0 / (x1 - x0);
            const double x0f = x0 - x0_floor;
            const double a0 = 0.5 * s * (1.0 - x0f) * (1.0 - x0f);
            const double x1f = x1 - x1_ceil + 1.0;
            const double am = 0.5 * s * x1f * x1f;
            row[x0i] += static_cast<float>(d * a0);
            if (x1i == x0i + 2) {
                row[x0i + 1] += static_cast<float>(d * (1.0 - a0 - am));
            } else {
                const double a1 = s * (1.5 - x0f);
                row[x0i + 1] += static_cast<float>(d * (a1 - a0));
                for (int xi = x0i + 2; xi < x1i - 1; ++xi) row[xi] += static_cast<float>(d * s);
                const double a2 = a1 + (x1i - x0i - 3) * s;
                row[x1i - 1] += static_cast<float>(d * (1.0 - a2 - am));
            }
            row[x1i] += static_cast<float>(d * am);
        }
    }
    for (int y = top; y < bottom; ++y) {
        const float* row = area_.data() + static_cast<std::size_t>(y - top) * w;
        std::uint8_t* cover = coverage_.data() + static_cast<std::size_t>(y) * width_;
        float sum = 0.0f;
        int first = -1, last = -1;
        for (int x = left; x < right && x < width_; ++x) {
            sum += row[x - left];
            const auto c = static_cast<std::uint8_t>(std::min(std::abs(sum), 1.0f) * 255.0f + 0.5f);
            if (c == 0) continue;
            cover[x] = std::max(cover[x], c);
            if (first < 0) first = x;
            last = x;
        }
        if (first >= 0) runs_.push_back({y, first, last});
    }
    // A polygon as large as the picture is rare: its rows are not kept.
    if (area_.capacity() > (std::size_t{1} << 20)) std::vector<float>().swap(area_);
}

const OpaqueColour& ShapeRaster::colour(std::uint32_t rgb) {
    for (const auto& [kept, colour] : colours_)
        if (kept == rgb) return colour;
    constexpr std::size_t kept_colours = 8;
    if (colours_.size() >= kept_colours) colours_.erase(colours_.begin());
    return colours_.emplace_back(rgb, OpaqueColour(rgb)).second;
}

void ShapeRaster::paint(std::uint8_t* data, int stride, std::uint32_t rgb) {
    if (runs_.empty()) return;
    const OpaqueColour& colour = this->colour(rgb);
    for (const Run& run : runs_) {
        std::uint8_t* cover = coverage_.data() + static_cast<std::size_t>(run.y) * width_;
        std::uint8_t* pixels = data + static_cast<std::size_t>(run.y) * stride;
        for (int x = run.from; x <= run.to;) {
            if (x + 3 <= run.to) {
                // Four pixels at a time; a stretch not covered, or painted already by a run over
                // it, passed eight at a time.
                std::uint32_t four;
                std::memcpy(&four, cover + x, 4);
                if (four == 0) {
                    std::uint64_t eight;
                    x += 4;
                    while (x + 8 <= run.to + 1 && (std::memcpy(&eight, cover + x, 8), eight == 0)) x += 8;
                    continue;
                }
                if (four == 0xffffffffu) {
                    // Wholly covered: the colour itself, along the whole stretch.
                    int end = x + 4;
                    while (end <= run.to && cover[end] == 255) ++end;
                    colour.fill(pixels + static_cast<std::size_t>(x) * 4, end - x);
                    x = end;
                    continue;
                }
                colour.over4(pixels + static_cast<std::size_t>(x) * 4, four);
                x += 4;
                continue;
            }
            if (cover[x] != 0) colour.over(pixels + static_cast<std::size_t>(x) * 4, cover[x]);
            ++x;
        }
        // Every pixel of the run is painted now: another run over it leaves it.
        std::memset(cover + run.from, 0, static_cast<std::size_t>(run.to - run.from + 1));
    }
    runs_.clear();
}

}  // namespace quillbeam::report
