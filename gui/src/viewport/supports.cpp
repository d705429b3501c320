#include "gui/src/viewport/supports.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>

#include "gui/src/state/object_labels.hpp"
#include "gui/src/viewport/springs.hpp"

namespace quillbeam::gui {

std::optional<std::string> support_dof_label(const SupportGlyph& glyph) {
    const auto* custom = std::get_if<support_glyphs::Custom>(&glyph);
    if (!custom) return std::nullopt;
    return restrained_directions_text(custom->ux, custom->uy, custom->rz);
}

void add_support_shapes(std::vector<Shape>& out, const core::Support& support, ImVec2 at, Color color, bool ground) {
    add_springs(out, support, at, color);
    if (const auto glyph = support_glyph(support)) {
        std::vector<Shape> symbol = draw_support_symbol(*glyph, at, support.angle, color, ground);
        out.insert(out.end(), std::make_move_iterator(symbol.begin()), std::make_move_iterator(symbol.end()));
    }
}

namespace {

// Equal field by field, doubles by their bits, so that a support with a NaN stays equal to
// itself from frame to frame.
bool same_support(const core::Support& a, const core::Support& b) {
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    return a.ux == b.ux && a.uy == b.uy && a.rz == b.rz && bits(a.angle) == bits(b.angle) &&
           bits(a.springs.kx) == bits(b.springs.kx) && bits(a.springs.ky) == bits(b.springs.ky) &&
           bits(a.springs.krz) == bits(b.springs.krz);
}

}  // namespace

void SupportShapeCache::draw(const Painter& painter, core::Id node_id, const core::Support& support,
                             ImVec2 at, Color color, bool ground) {
    if (next_ == entries_.size()) entries_.emplace_back();
    Entry& entry = entries_[next_++];
    if (!entry.built || entry.node_id != node_id || !same_support(entry.support, support) ||
        entry.color != color || entry.ground != ground) {
        entry.node_id = node_id;
        entry.support = support;
        entry.color = color;
        entry.ground = ground;
        entry.built = true;
        entry.shapes.clear();
        add_support_shapes(entry.shapes, support, ImVec2(0.0f, 0.0f), color, ground);
        const auto glyph = support_glyph(support);
        entry.label = glyph ? support_dof_label(*glyph) : std::nullopt;
    }
    painter.shapes_at(entry.shapes, at);
    if (entry.label)
        anchored_text(painter, at.x + 10.0f, at.y + 7.0f, anchor_left_top, *entry.label, TextFont{10.0f}, color);
}

namespace {

// px: one symbol's hatches start 80/7 px to one side of the node and end 16 px to the other;
// 16 px is the reach of a symbol's ground line and its hatches along the ground, either way.
constexpr float row_ground_reach = 16.0f;
constexpr float row_hatch_half_across = 0.7071f;  // px of the ground a 1 px stroke at 45° spans, each side
constexpr float row_step_off_line = 0.25f;    // px a node of a row may lie off its ground's line
constexpr int row_samples_per_px = 4;
// The share of a row's ground strip its hatches must reach for the strip to be filled instead.
constexpr float filled_row_coverage = 0.85f;

bool row_same_angle(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// The ground of the support when it may take part in a row.
std::optional<SymbolGround> row_ground(const PlacedSupport& placed) {
    if (placed.color.a == 0 || shows_springs(*placed.support)) return std::nullopt;
    const auto glyph = support_glyph(*placed.support);
    if (!glyph) return std::nullopt;
    return symbol_ground(*glyph, placed.support->angle);
}

// One past the last support of the row that starts at `first`, and the direction along the
// ground in which the row runs.
std::size_t row_end(std::span<const PlacedSupport> placed, std::size_t first, const SymbolGround& ground, ImVec2& along) {
    const core::Support& support = *placed[first].support;
    const auto glyph = support_glyph(support);
    std::size_t j = first + 1;
    for (; j < placed.size(); ++j) {
        const PlacedSupport& next = placed[j];
        if (next.color != placed[first].color || shows_springs(*next.support) ||
            !row_same_angle(next.support->angle, support.angle) || support_glyph(*next.support) != glyph)
            break;
        const ImVec2 d = next.at - placed[j - 1].at;
        if (std::abs(ImDot(d, ground.a)) > row_step_off_line) break;
        const float step = ImDot(d, ground.p);
        if (j == first + 1) along = step < 0.0f ? ImVec2(-ground.p.x, -ground.p.y) : ground.p;
        const float forward = ImDot(d, along);
        if (!(forward > 0.0f && forward <= hatch_pitch)) break;
    }
    return j;
}

}  // namespace

bool SupportRows::paint_row(const Painter& painter, std::size_t first, std::size_t end, const SymbolGround& ground,
                            ImVec2 along, Color background, SupportShapeCache& cache) {
    const std::span<const PlacedSupport> row = std::span(placed).subspan(first, end - first);
    const ImVec2 origin = row.front().at;
    const float last = ImDot(row.back().at - origin, along);
    // Along the ground, px from the first node: the strip [reach, last − reach] lies where
    // every support that may hatch it belongs to the row. The supports a reach or more within
    // it have all their hatches in it; it must leave room for one.
    const float zone_from = row_ground_reach, zone_to = last - row_ground_reach;
    if (!(zone_to - zone_from > 2.0f * row_ground_reach)) return false;
    const auto samples = static_cast<std::size_t>(std::ceil((zone_to - zone_from) * row_samples_per_px));
    covered.assign(samples, 0);
    const float sign = ImDot(ground.p, along);  // ±1: hatch offsets are measured along p
    for (const PlacedSupport& s : row) {
        const float t = ImDot(s.at - origin, along);
        for (int k = 0; k < ground_hatches; ++k) {
            const float c = t + sign * (hatch_first + hatch_pitch * static_cast<float>(k)) - zone_from;
            const auto from = static_cast<std::ptrdiff_t>(std::ceil((c - row_hatch_half_across) * row_samples_per_px));
            const auto to = static_cast<std::ptrdiff_t>(std::floor((c + row_hatch_half_across) * row_samples_per_px));
            for (std::ptrdiff_t i = std::max<std::ptrdiff_t>(from, 0);
                 i <= std::min<std::ptrdiff_t>(to, static_cast<std::ptrdiff_t>(samples) - 1); ++i)
                covered[static_cast<std::size_t>(i)] = 1;
        }
    }
    const auto reached = static_cast<float>(std::count(covered.begin(), covered.end(), std::uint8_t{1}));
    const float coverage = reached / static_cast<float>(samples);
    if (!(coverage >= filled_row_coverage)) return false;

    const Color color = row.front().color;
    const ImVec2 base = origin + ground.a * ground.offset;
    const ImVec2 down = ground.a * hatch_depth - ground.p * hatch_depth;  // a hatch's far end from its start
    // Half a pixel in, where a painted line puts its ends.
    const ImVec2 in = base + ImVec2(0.5f, 0.5f);
    const ImVec2 strip[] = {in + along * zone_from, in + along * zone_to, in + along * zone_to + down,
                            in + along * zone_from + down};
    painter.fill_convex(strip, blend(color, background, 1.0f - coverage));
    painter.line(base - along * row_ground_reach, base + along * (last + row_ground_reach), ground.width, color);
    for (const PlacedSupport& s : row) {
        const float t = ImDot(s.at - origin, along);
        const bool inside = t - row_ground_reach >= zone_from && t + row_ground_reach <= zone_to;
        cache.draw(painter, s.node_id, *s.support, s.at, s.color, !inside);
    }
    return true;
}

void SupportRows::paint(const Painter& painter, Color background, SupportShapeCache& cache, bool packed) {
    cache.begin_frame();
    std::size_t i = 0;
    while (i < placed.size()) {
        std::size_t end = i + 1;
        ImVec2 along;
        const std::optional<SymbolGround> ground = row_ground(placed[i]);
        if (ground && packed) end = row_end(placed, i, *ground, along);
        if (!ground || !paint_row(painter, i, end, *ground, along, background, cache))
            for (std::size_t k = i; k < end; ++k)
                cache.draw(painter, placed[k].node_id, *placed[k].support, placed[k].at, placed[k].color);
        i = end;
    }
}

}  // namespace quillbeam::gui
