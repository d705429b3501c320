#include "gui/src/viewport/disc_union.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <utility>

#include "gui/src/foundation/atlas_marks.hpp"

namespace quillbeam::gui {
namespace {

constexpr int half_texels = atlas_disc_texels / 2;
constexpr int full_alpha = 255;
// How near the edge of its pixel a disc's centre may lie before the renderer's rounding of
// where it samples may read the texel beyond, in px.
constexpr float near_edge = 0.01f;

// Pixel p of a row holds its centre at p + ½; the quad's texel t its centre at c − half + t + ½
// for a disc centred at c. With the disc's centre in pixel n (c = n + f, 0 ≤ f < 1), pixel
// n + d samples the texture at d + half − f texels from the quad's first texel centre, so the
// linear filter reads texels d + half − 1 and d + half. Near an edge of the pixel the sampling
// may round to the texel pair one over: with f near 0 to d + half and d + half + 1, near 1 to
// d + half − 2 and d + half − 1.
struct TexelsRead {
    int first, count;
};
constexpr TexelsRead texels_read(int placement, int d) {
    switch (placement) {
        case 0: return {d + half_texels - 1, 3};
        case 1: return {d + half_texels - 1, 2};
        default: return {d + half_texels - 2, 3};
    }
}

// px between the centres of neighbours on a line of discs, at the most: the union's edge
// then bends in by r − √(r² − 1) (0.15 px for r = 3.5) between them.
constexpr float line_step = 2.0f;
// The fewest discs painted as a line.
constexpr std::size_t line_discs = 8;

// The alpha (0 … 1) that the baked disc of `radius` centred at c gives pixel (x, y), as a
// renderer that filters the atlas linearly samples it at the pixel's centre.
float disc_pixel_alpha(float radius, ImVec2 c, std::int64_t x, std::int64_t y) {
    const float half = atlas_disc_texels / 2.0f;
    const float sx = static_cast<float>(x) + 0.5f - (c.x - half) - 0.5f;  // texels from the first texel's centre
    const float sy = static_cast<float>(y) + 0.5f - (c.y - half) - 0.5f;
    if (!(sx > -1.0f && sy > -1.0f && sx < atlas_disc_texels && sy < atlas_disc_texels)) return 0.0f;
    const int i = static_cast<int>(std::floor(sx)), j = static_cast<int>(std::floor(sy));
    const float tx = sx - static_cast<float>(i), ty = sy - static_cast<float>(j);
    const auto texel = [&](int a, int b) { return static_cast<float>(atlas_disc_texel(radius, a, b)) / full_alpha; };
    return (texel(i, j) * (1.0f - tx) + texel(i + 1, j) * tx) * (1.0f - ty) +
           (texel(i, j + 1) * (1.0f - tx) + texel(i + 1, j + 1) * tx) * ty;
}

}  // namespace

int DiscUnion::placement(float coordinate) {
    const float f = coordinate - std::floor(coordinate);
    return f < near_edge ? 0 : f > 1.0f - near_edge ? 2 : 1;
}

const DiscUnion::Footprints& DiscUnion::footprints(float radius) {
    static const auto all = [] {
        std::array<Footprints, std::size(atlas_disc_radii)> made{};
        for (std::size_t k = 0; k < made.size(); ++k) {
            made[k].radius = atlas_disc_radii[k];
            for (int px = 0; px < placements; ++px) {
                for (int py = 0; py < placements; ++py) {
                    Footprint& f = made[k].at[px][py];
                    for (int dy = -reach; dy <= reach; ++dy) {
                        for (int dx = -reach; dx <= reach; ++dx) {
                            const TexelsRead x = texels_read(px, dx), y = texels_read(py, dy);
                            bool solid = true, touched = false;
                            for (int j = y.first; j < y.first + y.count; ++j) {
                                for (int i = x.first; i < x.first + x.count; ++i) {
                                    const int alpha = atlas_disc_texel(made[k].radius, i, j);
                                    solid = solid && alpha == full_alpha;
                                    touched = touched || alpha > 0;
                                }
                            }
                            const std::uint32_t bit = std::uint32_t{1} << (dx + reach);
                            if (solid) f.solid[dy + reach] |= bit;
                            if (touched) f.touched[dy + reach] |= bit;
                        }
                    }
                }
            }
        }
        return made;
    }();
    for (const Footprints& f : all)
        if (f.radius == radius) return f;
    static const Footprints none{};
    return none;
}

void DiscUnion::begin(ImVec2 min, ImVec2 max, float radius) {
    min_ = ImVec2(std::floor(min.x), std::floor(min.y));
    const auto extent = [](float from, float to) {
        const float d = std::ceil(to - from);
        return d > 0.0f && std::isfinite(d) ? static_cast<std::int64_t>(d) : std::int64_t{0};
    };
    const std::int64_t columns = extent(min_.x, max.x), rows = extent(min_.y, max.y);
    if (columns != columns_ || rows != rows_) {
        columns_ = columns;
        rows_ = rows;
        // One word more a row, so that a footprint's bits never run past the row's words.
        words_ = columns_ > 0 && rows_ > 0 ? (columns_ + 63) / 64 + 1 : 0;
        solid_.assign(static_cast<std::size_t>(words_ * rows_), 0);
        shown_.assign(static_cast<std::size_t>(words_ * rows_), 0);
        centre_bits_.assign(static_cast<std::size_t>(words_ * rows_), 0);
    }
    radius_ = radius;
    footprints_ = &footprints(radius);
    centres_.clear();
}

bool DiscUnion::inside(std::int64_t x, std::int64_t y) const {
    return x - reach >= 0 && y - reach >= 0 && x + reach < columns_ && y + reach < rows_;
}

// `mask` holds the bits of the columns x − reach … x + reach of row y.
void DiscUnion::set(std::vector<std::uint64_t>& bits, std::int64_t x, std::int64_t y, std::uint32_t mask) {
    const std::int64_t first = x - reach;
    std::uint64_t* words = row(bits, y) + first / 64;
    const int shift = static_cast<int>(first % 64);
    words[0] |= std::uint64_t{mask} << shift;
    if (shift > 0) words[1] |= std::uint64_t{mask} >> (64 - shift);
}

std::uint32_t DiscUnion::held(const std::vector<std::uint64_t>& bits, std::int64_t x, std::int64_t y) const {
    const std::int64_t first = x - reach;
    const std::uint64_t* words = bits.data() + y * words_ + first / 64;
    const int shift = static_cast<int>(first % 64);
    std::uint64_t held = words[0] >> shift;
    if (shift > 0) held |= words[1] << (64 - shift);
    return static_cast<std::uint32_t>(held & ((std::uint64_t{1} << side) - 1));
}

bool DiscUnion::covers(const std::vector<std::uint64_t>& bits, std::int64_t x, std::int64_t y,
                       std::uint32_t mask) const {
    return (mask & ~held(bits, x, y)) == 0;
}

bool DiscUnion::under(const CoverMask& cover, std::int64_t x, std::int64_t y, std::uint32_t mask) const {
    const float top = min_.y + static_cast<float>(y);
    for (int k = 0; k < side; ++k) {
        if (!((mask >> k) & 1u)) continue;
        // The box of the pixel's middle half meets that pixel alone.
        const float left = min_.x + static_cast<float>(x - reach + k);
        if (!cover.hides(ImVec2(left + 0.25f, top + 0.25f), ImVec2(left + 0.75f, top + 0.75f))) return false;
    }
    return true;
}

// The centre's pixel in the area; a disc that reaches past it is painted.
bool DiscUnion::centre_pixel(ImVec2 c, std::int64_t& x, std::int64_t& y) const {
    const float fx = std::floor(c.x) - min_.x, fy = std::floor(c.y) - min_.y;
    if (!(fx >= reach && fy >= reach && fx < static_cast<float>(columns_ - reach) &&
          fy < static_cast<float>(rows_ - reach)))
        return false;
    x = static_cast<std::int64_t>(fx);
    y = static_cast<std::int64_t>(fy);
    return true;
}

void DiscUnion::paint(const Painter& painter, Color color, const CoverMask* cover, bool lines) {
    painted_discs_ = painted_spans_ = painted_lines_ = 0;
    const bool baked = footprints_->radius > 0.0f && painter.baked_disc(radius_) && words_ > 0;
    if (!baked || centres_.size() < 2) {
        for (const ImVec2 c : centres_) painter.disc(c, radius_, color);
        painted_discs_ = centres_.size();
        centres_.clear();
        return;
    }
    const auto pixel = [&](ImVec2 c, std::int64_t& x, std::int64_t& y) { return centre_pixel(c, x, y); };
    std::int64_t x0 = columns_, y0 = rows_, x1 = -1, y1 = -1;  // the pixels the marks span
    const auto footprint = [&](ImVec2 c) -> const Footprint& {
        return footprints_->at[placement(c.x)][placement(c.y)];
    };
    for (const ImVec2 c : centres_) {
        std::int64_t x, y;
        if (!pixel(c, x, y)) continue;
        const Footprint& f = footprint(c);
        for (int dy = 0; dy < side; ++dy)
            if (f.solid[dy]) set(solid_, x, y + dy - reach, f.solid[dy]);
        if (lines) row(centre_bits_, y)[x / 64] |= std::uint64_t{1} << (x % 64);
        x0 = std::min(x0, x - reach);
        x1 = std::max(x1, x + reach);
        y0 = std::min(y0, y - reach);
        y1 = std::max(y1, y + reach);
    }
    hidden_.assign(centres_.size(), false);
    bool any_hidden = false;
    for (std::size_t i = 0; i < centres_.size(); ++i) {
        std::int64_t x, y;
        if (!pixel(centres_[i], x, y)) continue;
        const Footprint& f = footprint(centres_[i]);
        bool hidden = true;
        for (int dy = 0; dy < side && hidden; ++dy) {
            const std::int64_t r = y + dy - reach;
            hidden = covers(solid_, x, r, f.touched[dy]) ||
                     (cover && !cover->empty() && under(*cover, x, r, f.touched[dy] & ~held(solid_, x, r)));
        }
        hidden_[i] = hidden;
        any_hidden = any_hidden || hidden;
    }
    if (any_hidden) {
        // The fully painted pixels that a disc still painted covers need no span.
        std::size_t shown = 0;
        for (std::size_t i = 0; i < centres_.size(); ++i) {
            std::int64_t x, y;
            if (hidden_[i] || !pixel(centres_[i], x, y)) {
                shown += !hidden_[i];
                continue;
            }
            ++shown;
            const Footprint& f = footprint(centres_[i]);
            for (int dy = 0; dy < side; ++dy)
                if (f.solid[dy]) set(shown_, x, y + dy - reach, f.solid[dy]);
        }
        // Spans and discs are a quad each: where the holes between the discs cut the spans
        // short, the discs alone are fewer.
        if (shown + spans(nullptr, color, y0, y1, x0, x1) < centres_.size()) {
            spans(&painter, color, y0, y1, x0, x1);
        } else {
            std::fill(hidden_.begin(), hidden_.end(), false);
        }
    }
    if (lines) paint_lines(painter, color);
    for (std::size_t i = 0; i < centres_.size(); ++i) {
        if (hidden_[i]) continue;
        painter.disc(centres_[i], radius_, color);
        ++painted_discs_;
    }
    if (x1 >= x0) {
        for (std::int64_t y = y0; y <= y1; ++y) {
            std::fill(row(solid_, y) + x0 / 64, row(solid_, y) + x1 / 64 + 1, 0);
            std::fill(row(shown_, y) + x0 / 64, row(shown_, y) + x1 / 64 + 1, 0);
            if (lines) std::fill(row(centre_bits_, y) + x0 / 64, row(centre_bits_, y) + x1 / 64 + 1, 0);
        }
    }
    centres_.clear();
}

// Each run of pixels of a row that some hidden disc's union paints fully and no painted disc
// does, as one opaque rectangle; only counted without a painter.
std::size_t DiscUnion::spans(const Painter* painter, Color color, std::int64_t y0, std::int64_t y1, std::int64_t x0,
                             std::int64_t x1) {
    std::size_t count = 0;
    for (std::int64_t y = y0; y <= y1; ++y) {
        const std::uint64_t* solid = row(solid_, y);
        const std::uint64_t* shown = row(shown_, y);
        std::int64_t run_start = -1;
        const auto close = [&](std::int64_t end) {
            if (run_start < 0) return;
            if (painter) {
                const ImVec2 a(min_.x + static_cast<float>(run_start), min_.y + static_cast<float>(y));
                painter->rect(a, ImVec2(min_.x + static_cast<float>(end), a.y + 1.0f), 0.0f, color);
            }
            ++count;
            run_start = -1;
        };
        for (std::int64_t w = x0 / 64; w <= x1 / 64; ++w) {
            const std::uint64_t bits = solid[w] & ~shown[w];
            if (bits == 0 && run_start < 0) continue;
            if (bits == ~std::uint64_t{0} && run_start >= 0) continue;
            for (int b = 0; b < 64; ++b) {
                const bool on = (bits >> b) & 1u;
                const std::int64_t x = w * 64 + b;
                if (on && run_start < 0) run_start = x;
                if (!on) close(x);
            }
        }
        close((x1 / 64 + 1) * 64);
    }
    if (painter) painted_spans_ = count;
    return count;
}

}  // namespace quillbeam::gui

namespace quillbeam::gui {

void DiscUnion::paint_lines(const Painter& painter, Color color) {
    // Only the discs with another's centre (marked in centre_bits_ by paint) within 2 pixels
    // along their pixel's column or row may lie on a line: those are sorted, so that a sparse
    // batch costs a pass over it.
    const auto bit = [&](std::int64_t x, std::int64_t y) { return (row(centre_bits_, y)[x / 64] >> (x % 64)) & 1u; };
    order_.clear();
    for (std::size_t i = 0; i < centres_.size(); ++i) {
        std::int64_t x, y;
        if (hidden_[i] || !centre_pixel(centres_[i], x, y)) continue;
        bool near = false;
        for (int d = -2; d <= 2 && !near; ++d)
            near = d != 0 && (bit(x + d, y) || bit(x, y + d));
        if (near) order_.push_back(static_cast<std::uint32_t>(i));
    }
    for (int across = 0; across < 2; ++across) {
        std::erase_if(order_, [&](std::uint32_t i) { return hidden_[i]; });
        const auto key = [&](std::uint32_t i) {
            const ImVec2 c = centres_[i];
            return across == 0 ? std::pair(c.x, c.y) : std::pair(c.y, c.x);
        };
        std::ranges::sort(order_, {}, key);
        std::size_t first = 0;
        for (std::size_t k = 1; k <= order_.size(); ++k) {
            if (k < order_.size()) {
                const auto [a_across, a_along] = key(order_[k - 1]);
                const auto [b_across, b_along] = key(order_[k]);
                if (a_across == b_across && b_along - a_along <= line_step) continue;
            }
            if (k - first >= line_discs) paint_line(painter, color, first, k, across);
            first = k;
        }
    }
}

void DiscUnion::paint_line(const Painter& painter, Color color, std::size_t first, std::size_t end, int across) {
    const ImVec2 from = centres_[order_[first]], to = centres_[order_[end - 1]];
    painter.disc(from, radius_, color);
    painter.disc(to, radius_, color);
    painted_discs_ += 2;
    // The pixels beside the line at its middle disc, each as the discs near it paint it.
    const std::size_t middle = (first + end) / 2;
    const ImVec2 m = centres_[order_[middle]];
    const auto line_pixel = static_cast<std::int64_t>(std::floor(across == 0 ? m.x : m.y));
    const auto along_pixel = static_cast<std::int64_t>(std::floor(across == 0 ? m.y : m.x));
    float alphas[side] = {};
    for (int d = -reach; d <= reach; ++d) {
        float clear = 1.0f;
        for (std::size_t k = first; k < end; ++k) {
            const ImVec2 c = centres_[order_[k]];
            if (std::abs((across == 0 ? c.y : c.x) - static_cast<float>(along_pixel)) > reach + 1) continue;
            clear *= 1.0f - (across == 0 ? disc_pixel_alpha(radius_, c, line_pixel + d, along_pixel)
                                         : disc_pixel_alpha(radius_, c, along_pixel, line_pixel + d));
        }
        alphas[d + reach] = 1.0f - clear;
    }
    // A rectangle for each run of pixels beside the line of one opacity, from centre to centre.
    for (int d = 0; d < side;) {
        const auto level = [&](int k) { return std::lround(alphas[k] * full_alpha); };
        const long a = level(d);
        int e = d + 1;
        while (e < side && level(e) == a) ++e;
        if (a != 0) {
            const auto p0 = static_cast<float>(line_pixel + d - reach), p1 = static_cast<float>(line_pixel + e - reach);
            const Color shade = scaled(color, static_cast<float>(a) / full_alpha);
            if (across == 0)
                painter.rect(ImVec2(p0, from.y), ImVec2(p1, to.y), 0.0f, shade);
            else
                painter.rect(ImVec2(from.x, p0), ImVec2(to.x, p1), 0.0f, shade);
        }
        d = e;
    }
    for (std::size_t k = first; k < end; ++k) hidden_[order_[k]] = true;
    ++painted_lines_;
}

}  // namespace quillbeam::gui
