#include "gui/src/viewport/text_placement.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "gui/src/viewport/pen.hpp"
#include "gui/src/widgets/shapes.hpp"

namespace quillbeam::gui {
namespace {

// px: each box grows by half the clear gap two texts keep; a chip's edge lies there too.
constexpr float text_half_gap = 1.5f;
constexpr float placed_chip_rounding = 2.0f;
// px: the grid's cells, about a short value's box.
constexpr float placement_cell_width = 32.0f;
constexpr float placement_cell_height = 16.0f;
// px: obstacles wider or higher than this (the caption) are kept out of the grid, whose
// queries look as far as its largest box reaches.
constexpr float largest_placed_obstacle = 96.0f;
// px: the cells of the raster of points known to be taken, and how far inside a box's edge a
// cell must lie to count (well above the rounding of the grid's centre and half-size test).
constexpr float covered_cell = 4.0f;
constexpr float covered_margin = 0.5f;
// The most cells the raster keeps; a larger canvas goes without it.
constexpr std::size_t most_covered_cells = std::size_t{1} << 22;

bool boxes_overlap(const ImRect& a, const ImRect& b) {
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

ImRect grown_box(ImRect r, float by) {
    r.Expand(by);
    return r;
}

std::uint64_t text_run_key(const TextRole& role, ImVec2 anchor) {
    const float across = role.axis == RunAxis::row ? anchor.y : anchor.x;
    const auto line = static_cast<std::int32_t>(std::clamp(std::floor(across + 0.5f), -2.0e9f, 2.0e9f));
    return static_cast<std::uint64_t>(role.run) << 40 | static_cast<std::uint64_t>(role.axis) << 32 |
           static_cast<std::uint32_t>(line);
}

float along_run(const TextRole& role, ImVec2 anchor) { return role.axis == RunAxis::row ? anchor.x : anchor.y; }

}  // namespace

namespace {

// A force or moment (the key's ValueText) with 2 decimals in the units of the context.
void make_value(const void* context, std::uint64_t key, double value, std::string& out) {
    const auto& units = *static_cast<const core::DisplayUnits*>(context);
    if (static_cast<ValueText>(key) == ValueText::moment) core::append_quantity(out, value, units.moment, 2);
    else core::append_quantity(out, value, units.force, 2);
}

}  // namespace

ImRect text_box(ImVec2 origin, ImVec2 extent, float angle) {
    if (angle == 0.0f) return ImRect(origin, origin + extent);
    const auto corners = text_corners(origin, extent, angle);
    ImRect box(corners[0], corners[0]);
    for (const ImVec2 c : corners) box.Add(c);
    return box;
}

namespace {

constexpr float same_side = 0.01f;  // px

// px: the least half size of the box a made text asks to be free around its centre (that of a
// text of size 0); a centre that far inside a box of the grid is taken for every made text.
const ImVec2 least_lazy_reach(text_half_gap + 1.0f, text_half_gap);

bool empty_box(const ImRect& r) { return r.Min.x > r.Max.x; }
const ImRect no_box(ImVec2(1.0f, 1.0f), ImVec2(0.0f, 0.0f));

// Whether `box` continues `held` along x (`along_x`: the same rows of pixels, meeting or
// overlapping it) or along y.
bool continues(const ImRect& held, const ImRect& box, bool along_x) {
    if (empty_box(held)) return false;
    const int a = along_x ? 0 : 1, c = along_x ? 1 : 0;  // along, across
    return std::abs(box.Min[c] - held.Min[c]) <= same_side && std::abs(box.Max[c] - held.Max[c]) <= same_side &&
           box.Min[a] <= held.Max[a] + same_side && box.Max[a] >= held.Min[a] - same_side;
}

}  // namespace

void TextPlacement::begin(const CanvasRect& rect, Color background) {
    rect_ = rect;
    background_ = background;
    texts_.clear();
    pool_.clear();
    big_.clear();
    row_ = column_ = no_box;
    grid_.clear(placement_cell_width, placement_cell_height);
    const auto cells = [](float length) {
        return std::isfinite(length) && length > 0.0f ? static_cast<std::size_t>(std::ceil(length / covered_cell)) : 0;
    };
    covered_cols_ = cells(rect.width());
    covered_rows_ = cells(rect.height());
    if (covered_cols_ == 0 || covered_rows_ == 0 || covered_cols_ > most_covered_cells / covered_rows_)
        covered_cols_ = covered_rows_ = 0;
    covered_.assign(covered_cols_ * covered_rows_, 0);
    shown_ = 0;
    over_ = nullptr;
    measured_size_ = 0.0f;  // the fonts may have been baked again
}

void TextPlacement::obstacle(ImVec2 min, ImVec2 max) {
    if (!(min.x <= max.x && min.y <= max.y)) return;
    const ImRect box(min, max);
    if (continues(row_, box, true)) {
        row_.Add(box);
        return;
    }
    if (!empty_box(row_)) hold_obstacle(row_);
    row_ = box;
}

void TextPlacement::hold_obstacle(const ImRect& box) {
    if (continues(column_, box, false)) {
        column_.Add(box);
        return;
    }
    if (!empty_box(column_)) commit_obstacle(column_);
    column_ = box;
}

void TextPlacement::flush_obstacles() {
    if (!empty_box(row_)) hold_obstacle(row_);
    if (!empty_box(column_)) commit_obstacle(column_);
    row_ = column_ = no_box;
}

void TextPlacement::commit_obstacle(const ImRect& box) {
    if (box.GetWidth() > largest_placed_obstacle || box.GetHeight() > largest_placed_obstacle) {
        big_.push_back(box);
        cover(box, ImVec2(0.0f, 0.0f));
        return;
    }
    grid_.add_box(box.Min, box.Max);
    cover(box, least_lazy_reach);
}

void TextPlacement::cover(const ImRect& box, ImVec2 reach) {
    if (covered_.empty()) return;
    // The cells wholly inside the box grown by `reach`, less the margin, from the canvas's
    // top-left corner.
    const float x0 = (box.Min.x - reach.x + covered_margin - rect_.min.x) / covered_cell;
    const float x1 = (box.Max.x + reach.x - covered_margin - rect_.min.x) / covered_cell - 1.0f;
    const float y0 = (box.Min.y - reach.y + covered_margin - rect_.min.y) / covered_cell;
    const float y1 = (box.Max.y + reach.y - covered_margin - rect_.min.y) / covered_cell - 1.0f;
    if (!(x0 <= x1 && y0 <= y1)) return;  // also when not finite
    const auto first = [](float v) { return static_cast<std::size_t>(std::max(std::ceil(v), 0.0f)); };
    const auto last = [](float v, std::size_t count) {
        return static_cast<std::size_t>(std::min(std::floor(v), static_cast<float>(count) - 1.0f));
    };
    if (x1 < 0.0f || y1 < 0.0f) return;
    const std::size_t cx0 = first(x0), cy0 = first(y0);
    const std::size_t cx1 = last(x1, covered_cols_), cy1 = last(y1, covered_rows_);
    if (x0 >= static_cast<float>(covered_cols_) || y0 >= static_cast<float>(covered_rows_) || cx0 > cx1 || cy0 > cy1)
        return;
    for (std::size_t cy = cy0; cy <= cy1; ++cy)
        std::fill_n(covered_.begin() + static_cast<std::ptrdiff_t>(cy * covered_cols_ + cx0), cx1 - cx0 + 1, 1);
}

bool TextPlacement::covered(ImVec2 p) const {
    if (covered_.empty()) return false;
    const float x = (p.x - rect_.min.x) / covered_cell, y = (p.y - rect_.min.y) / covered_cell;
    if (!(x >= 0.0f && y >= 0.0f && x < static_cast<float>(covered_cols_) && y < static_cast<float>(covered_rows_)))
        return false;
    return covered_[static_cast<std::size_t>(y) * covered_cols_ + static_cast<std::size_t>(x)] != 0;
}

void TextPlacement::offer(ImVec2 origin, ImVec2 extent, std::string_view text, const TextLook& look, TextRole role) {
    Text t;
    t.origin = origin;
    t.extent = extent;
    t.look = look;
    t.role = role;
    const ImRect box = text_box(origin, extent, look.angle);
    t.anchor = box.GetCenter();
    if (over_) {
        paint_over(t, text);
        return;
    }
    t.first = static_cast<std::uint32_t>(pool_.size());
    t.length = static_cast<std::uint32_t>(text.size());
    pool_ += text;
    texts_.push_back(t);
}

void TextPlacement::offer_value(ImVec2 at, double value, ValueText kind, const core::DisplayUnits& units,
                                const TextLook& look, TextRole role) {
    units_ = units;
    offer_made(at, &make_value, &units_, static_cast<std::uint64_t>(kind), value, look, role);
}

void TextPlacement::offer_made(ImVec2 at, TextMaker make, const void* context, std::uint64_t key, double value,
                               const TextLook& look, TextRole role) {
    if (over_) {
        std::string& text = scratch_;
        text.clear();
        make(context, key, value, text);
        const ImVec2 extent = text_extent(text, look.size, look.face);
        offer(anchored_origin(at.x, at.y, anchor_centre, extent), extent, text, look, role);
        return;
    }
    Text t;
    t.anchor = at;
    t.look = look;
    t.role = role;
    t.lazy = true;
    t.make = make;
    t.context = context;
    t.key = key;
    t.value = value;
    texts_.push_back(t);
}

ImVec2 TextPlacement::measure(std::string_view text, float size, FontFace face) {
    if (size != measured_size_ || face != measured_face_ || text != measured_) {
        measured_.assign(text);
        measured_size_ = size;
        measured_face_ = face;
        measured_extent_ = text_extent(text, size, face);
    }
    return measured_extent_;
}

void TextPlacement::keep_since(std::size_t mark, Kept& out) const {
    out.texts.clear();
    out.pool.clear();
    for (std::size_t i = mark; i < texts_.size(); ++i) {
        Text t = texts_[i];
        const std::string_view text = t.lazy ? std::string_view() : text_of(t);
        t.first = static_cast<std::uint32_t>(out.pool.size());
        out.pool += text;
        out.texts.push_back(t);
    }
}

void TextPlacement::offer_kept(const Kept& kept) {
    for (Text t : kept.texts) {
        const std::string_view text = t.lazy ? std::string_view() : std::string_view(kept.pool).substr(t.first, t.length);
        t.first = static_cast<std::uint32_t>(pool_.size());
        pool_ += text;
        texts_.push_back(t);
    }
}

void TextPlacement::rank_runs() {
    std::size_t in_runs = 0;
    for (Text& t : texts_) {
        t.rank = t.role.first ? 0 : t.role.last ? 4 : 3;
        if (t.role.run != TextRun::none) ++in_runs;
    }
    if (in_runs == 0) return;
    const std::size_t slots = std::bit_ceil(std::max<std::size_t>(in_runs * 2, 16));
    runs_.assign(slots, RunSlot{});
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        Text& t = texts_[i];
        if (t.role.run == TextRun::none) continue;
        const std::uint64_t key = text_run_key(t.role, t.anchor);
        std::size_t s = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 20) & (slots - 1);
        while (runs_[s].key != 0 && runs_[s].key != key) s = (s + 1) & (slots - 1);
        t.run_slot = static_cast<std::uint32_t>(s);
        RunSlot& run = runs_[s];
        const auto index = static_cast<std::uint32_t>(i);
        if (run.key == 0) {
            run = {key, index, index, index, 1, t.role.magnitude, false};
            continue;
        }
        ++run.count;
        const float a = along_run(t.role, t.anchor);
        if (a < along_run(t.role, texts_[run.lowest].anchor)) run.lowest = index;
        if (a > along_run(t.role, texts_[run.highest].anchor)) run.highest = index;
        if (t.role.magnitude > texts_[run.largest].role.magnitude) run.largest = index;
        run.smallest = std::min(run.smallest, t.role.magnitude);
    }
    for (RunSlot& run : runs_) {
        if (run.key == 0 || run.count < 2 || run.smallest != texts_[run.largest].role.magnitude) continue;
        const Text& high = texts_[run.highest];
        const float span = along_run(high.role, high.anchor) - along_run(high.role, texts_[run.lowest].anchor);
        const ImVec2 size = text_box(high.origin, high.extent, high.look.angle).GetSize();
        const float room = (high.role.axis == RunAxis::row ? size.x : size.y) + 2.0f * text_half_gap;
        // Equal texts too close for each to have room: the last stands for them all.
        run.crowded = span < room * static_cast<float>(run.count - 1);
    }
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        Text& t = texts_[i];
        if (t.role.run == TextRun::none || t.rank == 0) continue;
        const RunSlot& run = runs_[t.run_slot];
        if (run.crowded) t.rank = i == run.highest ? 1 : 5;
        else if (i == run.largest) t.rank = 1;
        else if (i == run.lowest || i == run.highest) t.rank = 2;
    }
}

bool TextPlacement::take(Text& t) {
    if (t.lazy) {
        // A text centred on the point takes at least a line's height and a few pixels across:
        // where that is already taken, it is not made at all.
        const ImVec2 least(text_half_gap + 1.0f, text_half_gap + 0.5f * t.look.size);
        // The raster holds for texts of a size from the least one offered.
        const bool sized = t.look.size >= lazy_size_;
        if (!rect_.contains(t.anchor) || (sized && covered(t.anchor)) ||
            grid_.box_taken(t.anchor - least, t.anchor + least))
            return false;
        for (const ImRect& big : big_)
            if (big.Contains(t.anchor)) return false;
        t.first = static_cast<std::uint32_t>(pool_.size());
        t.make(t.context, t.key, t.value, pool_);
        t.length = static_cast<std::uint32_t>(pool_.size() - t.first);
        t.extent = text_extent(text_of(t), t.look.size, t.look.face);
        t.origin = anchored_origin(t.anchor.x, t.anchor.y, anchor_centre, t.extent);
        t.lazy = false;
    }
    const ImRect box = grown_box(text_box(t.origin, t.extent, t.look.angle), text_half_gap);
    if (!(box.Min.x >= rect_.min.x && box.Min.y >= rect_.min.y && box.Max.x <= rect_.max.x && box.Max.y <= rect_.max.y))
        return false;
    for (const ImRect& big : big_)
        if (boxes_overlap(big, box)) return false;
    if (!grid_.declutter_box(box.Min, box.Max)) return false;
    cover(box, least_lazy_reach + ImVec2(0.0f, 0.5f * lazy_size_));
    return true;
}

void TextPlacement::decide() {
    flush_obstacles();
    rank_runs();
    shown_ = 0;
    // Rank by rank, each in the order offered: the few texts that go before or after the rest
    // are gathered in one pass, the rest taken in a second.
    for (std::vector<std::uint32_t>& ranked : ranked_) ranked.clear();
    float least_size = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        const Text& t = texts_[i];
        if (t.lazy && t.look.size >= 0.0f) least_size = std::min(least_size, t.look.size);
        if (t.rank == 3 || t.rank > 4) continue;
        ranked_[t.rank == 4 ? 3 : t.rank].push_back(static_cast<std::uint32_t>(i));
    }
    lazy_size_ = std::isfinite(least_size) ? least_size : 0.0f;
    const auto try_take = [&](Text& t) {
        if (!t.shown && take(t)) {
            t.shown = true;
            ++shown_;
        }
    };
    for (std::size_t r = 0; r < 3; ++r)
        for (const std::uint32_t i : ranked_[r]) try_take(texts_[i]);
    for (Text& t : texts_)
        if (t.rank == 3) try_take(t);
    for (const std::uint32_t i : ranked_[3]) try_take(texts_[i]);
}

void TextPlacement::paint(const Painter& painter) const {
    for (const Text& t : texts_) {
        if (!t.shown) continue;
        if (t.look.chip) {
            const ImRect chip = grown_box(ImRect(t.origin, t.origin + t.extent), text_half_gap);
            painter.rect(chip.Min, chip.Max, placed_chip_rounding, t.look.chip_color);
        }
        painter.text(t.origin, t.extent, t.look.size, t.look.face, t.look.color, text_of(t), t.look.angle);
    }
}

void TextPlacement::blank_reached(const Painter& painter, ImVec2 min, ImVec2 max) const {
    const ImRect box(min, max);
    for (const Text& shown : texts_) {
        if (!shown.shown) continue;
        const ImRect other = grown_box(text_box(shown.origin, shown.extent, shown.look.angle), text_half_gap);
        // The canvas's own background, which is opaque: a chip's colour may let the text show through.
        if (boxes_overlap(other, box)) painter.rect(other.Min, other.Max, placed_chip_rounding, background_);
    }
}

void TextPlacement::paint_over(const Text& t, std::string_view text) const {
    const ImRect box = grown_box(text_box(t.origin, t.extent, t.look.angle), text_half_gap);
    if (!(box.Min.x >= rect_.min.x && box.Min.y >= rect_.min.y && box.Max.x <= rect_.max.x && box.Max.y <= rect_.max.y))
        return;
    const Painter& painter = *over_;
    blank_reached(painter, box.Min, box.Max);
    if (t.look.chip) painter.rect(box.Min, box.Max, placed_chip_rounding, t.look.chip_color);
    painter.text(t.origin, t.extent, t.look.size, t.look.face, t.look.color, text, t.look.angle);
}

}  // namespace quillbeam::gui
