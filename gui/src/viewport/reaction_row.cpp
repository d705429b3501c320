#include "gui/src/viewport/reaction_row.hpp"

#include <imgui_internal.h>

#include <cmath>
#include <utility>

namespace quillbeam::gui {
namespace {

// px: how far the marks of a row may differ, or step off their axis.
constexpr float same_reaction_within = 0.01f;
const ImVec2 moment_label_corner(-22.0f, 18.0f);  // px from the node, the label's right-top corner
// px about the node that the moment symbol's marks reach, its stroke's fringe and head's included.
const ImRect moment_marks(-23.0f, -20.5f, 23.0f, 15.0f);
// px: the longest step of a row, half a pixel more than a shaft's width, so that what the
// union paints over between neighbours is a gap under half a pixel wide.
constexpr float longest_step = arrow_shaft_width + 0.5f;
constexpr float fringe = 0.5f;  // px of anti-aliased edge beyond a fill's outline or a stroke's sides

bool same_point(ImVec2 a, ImVec2 b) { return std::hypot(a.x - b.x, a.y - b.y) <= same_reaction_within; }

// How far two boxes overlap, px: the lesser of their overlaps along x and y (≤ 0: apart).
float overlap(const ImRect& a, const ImRect& b) {
    return std::min(std::min(a.Max.x, b.Max.x) - std::max(a.Min.x, b.Min.x),
                    std::min(a.Max.y, b.Max.y) - std::max(a.Min.y, b.Min.y));
}

// The box of what draw_arrow paints: the shaft half a pixel in, its fringe along its sides
// only (the toolkit's strokes end square), and the head 8 px long and 8 px wide with its fringe.
ImRect arrow_marks(const LoadArrow& arrow) {
    const ImVec2 d = arrow.tip - arrow.tail;
    const float length = std::hypot(d.x, d.y);
    const ImVec2 u = length > 0.0f ? d / length : ImVec2(1.0f, 0.0f);
    const float side = arrow_shaft_width * 0.5f + fringe;
    const ImVec2 grow(std::abs(u.y) * side, std::abs(u.x) * side), half(0.5f, 0.5f);
    ImRect box(ImMin(arrow.tail, arrow.tip) + half - grow, ImMax(arrow.tail, arrow.tip) + half + grow);
    const ImVec2 base = arrow.tip - u * 8.0f, across = ImVec2(-u.y, u.x) * 4.0f, edge(fringe, fringe);
    box.Add(ImRect(ImMin(ImMin(base + across, base - across), arrow.tip) - edge,
                   ImMax(ImMax(base + across, base - across), arrow.tip) + edge));
    return box;
}

}  // namespace

std::string_view ReactionRow::label(const ReactionFigure& figure, std::size_t part) {
    text_.clear();
    if (part < figure.arrow_count)
        core::append_quantity(text_, figure.arrows[part].force, units_.force, 2);
    else
        core::append_quantity(text_, std::abs(figure.mz), units_.moment, 2);
    return text_;
}

ReactionRow::Held ReactionRow::held(const ReactionFigure& figure) {
    // Placed texts are painted over every mark: their chips take no part in the row.
    const bool chips = !pen_.painter.texts;
    Held h{figure, {nothing, nothing, nothing}, {nothing, nothing, nothing}};
    for (std::size_t k = 0; k < figure.arrow_count; ++k) {
        const ReactionArrow& a = figure.arrows[k];
        if (chips) h.chips[k] = label_chip(a.spot.at.x, a.spot.at.y, a.spot.anchor, label(figure, k));
        h.marks[k] = arrow_marks(a.arrow);
    }
    if (figure.moment) {
        const ImVec2 at = figure.node + moment_label_corner;
        if (chips) h.chips[2] = label_chip(at.x, at.y, anchor_right_top, label(figure, 2));
        h.marks[2] = ImRect(figure.node + moment_marks.Min, figure.node + moment_marks.Max);
    }
    return h;
}

void ReactionRow::offer_labels(const ReactionFigure& figure) {
    for (std::size_t k = 0; k < figure.arrow_count; ++k) {
        const ReactionArrow& a = figure.arrows[k];
        draw_anchored_text(pen_, a.spot.at.x, a.spot.at.y, a.spot.anchor, label(figure, k),
                           {TextRun::reaction_force, RunAxis::row, a.force});
    }
    if (!figure.moment) return;
    const ImVec2 at = figure.node + moment_label_corner;
    draw_anchored_text(pen_, at.x, at.y, anchor_right_top, label(figure, 2),
                       {TextRun::reaction_moment, RunAxis::row, std::abs(figure.mz)});
}

bool ReactionRow::continues(const Held& next) const {
    const ReactionFigure& f = next.figure;
    const ReactionFigure& last = last_.figure;
    if (count_ == 0 || alone_ || pen_.color.a != 255 || f.arrow_count != last.arrow_count || f.moment != last.moment ||
        (f.mz > 0.0) != (last.mz > 0.0))
        return false;
    const ImVec2 step = f.node - last.node;
    const float length = std::hypot(step.x, step.y);
    if (!(length > same_reaction_within && length <= longest_step) ||
        (std::abs(step.x) > same_reaction_within && std::abs(step.y) > same_reaction_within))
        return false;
    if (count_ >= 2 && ImDot(step, last.node - first_.figure.node) <= 0.0f) return false;
    const bool across_x = std::abs(step.x) > same_reaction_within;  // the row runs along x
    for (std::size_t k = 0; k < f.arrow_count; ++k) {
        const LoadArrow& a = f.arrows[k].arrow;
        const LoadArrow& b = last.arrows[k].arrow;
        if (!same_point(a.tail - f.node, b.tail - last.node) || !same_point(a.tip - f.node, b.tip - last.node) ||
            f.arrows[k].spot.anchor != last.arrows[k].spot.anchor)
            return false;
        // The step across the arrow or along it.
        const ImVec2 d = a.tip - a.tail;
        const float along = std::abs(ImDot(d, step)), off = std::abs(d.x * step.y - d.y * step.x);
        const float span = std::hypot(d.x, d.y) * same_reaction_within;
        if (along > span && off > span) return false;
    }
    for (std::size_t part = 0; part < parts; ++part) {
        const ImRect& chip = next.chips[part];
        if (chip.Min.x > chip.Max.x) continue;
        // The chips of a part stack into layers: one extent across the row, each chip at least
        // nine steps long along it.
        const ImRect& first = first_.chips[part];
        const float across = across_x ? chip.GetHeight() : chip.GetWidth();
        const float first_across = across_x ? first.GetHeight() : first.GetWidth();
        const float along = across_x ? chip.GetWidth() : chip.GetHeight();
        if (std::abs(across - first_across) > same_reaction_within || length * (ChipLayers::depth + 1) > along) return false;
    }
    return true;
}

bool ReactionRow::orders(const Held& next, std::array<bool, parts>& under, std::array<bool, parts>& over,
                         bool in_row) const {
    for (std::size_t part = 0; part < parts; ++part) {
        const ImRect& chip = next.chips[part];
        if (chip.Min.x > chip.Max.x) continue;
        // Under its own later marks it keeps the order of a figure alone.
        for (std::size_t later = part + 1; later < parts; ++later)
            if (chip.Overlaps(next.marks[later])) return false;
        for (std::size_t earlier = 0; earlier <= part; ++earlier)
            if (chip.Overlaps(next.marks[earlier])) under[part] = false;
        if (in_row) {
            if (chip.Overlaps(row_marks_)) under[part] = false;
            ImRect before = layer_chips_[part];
            before.Add(before_last_.chips[part]);
            for (const ImRect& marks : next.marks) {
                if (count_ >= 2 && marks.Overlaps(before)) over[part] = false;
                // The last label is painted over the marks that come after it: by under a pixel.
                if (overlap(marks, last_.chips[part]) >= 1.0f) return false;
            }
        }
        if (!under[part] && !over[part]) return false;
    }
    return true;
}

void ReactionRow::add(const ReactionFigure& figure) {
    if (pen_.painter.texts) offer_labels(figure);
    const Held next = held(figure);
    auto under = under_, over = over_;
    if (!continues(next) || !orders(next, under, over, true)) {
        flush();
        first_ = next;
        under_.fill(true);
        over_.fill(true);
        alone_ = !orders(next, under_, over_, false);
    } else {
        under_ = under;
        over_ = over;
        if (count_ >= 2)
            for (std::size_t part = 0; part < parts; ++part)
                if (before_last_.chips[part].Min.x <= before_last_.chips[part].Max.x) {
                    layers_[part].add(before_last_.chips[part]);
                    layer_chips_[part].Add(before_last_.chips[part]);
                }
    }
    for (const ImRect& marks : next.marks)
        if (marks.Min.x <= marks.Max.x) row_marks_.Add(marks);
    before_last_ = std::exchange(last_, next);
    ++count_;
}

void ReactionRow::paint_alone(const ReactionFigure& figure) {
    const bool labels = !pen_.painter.texts;
    for (std::size_t k = 0; k < figure.arrow_count; ++k) {
        const ReactionArrow& a = figure.arrows[k];
        draw_arrow(pen_, a.arrow.tail, a.arrow.tip);
        if (labels) draw_anchored_text(pen_, a.spot.at.x, a.spot.at.y, a.spot.anchor, label(figure, k));
    }
    if (!figure.moment) return;
    draw_moment_symbol(pen_, figure.node, figure.mz > 0.0);
    const ImVec2 at = figure.node + moment_label_corner;
    if (labels) draw_anchored_text(pen_, at.x, at.y, anchor_right_top, label(figure, 2));
}

void ReactionRow::flush() {
    const std::size_t count = std::exchange(count_, 0);
    const auto layers = std::exchange(layers_, {});
    layer_chips_ = {nothing, nothing, nothing};
    row_marks_ = nothing;
    if (count == 0) return;
    if (count == 1) {
        paint_alone(first_.figure);
        return;
    }
    const ReactionFigure& a = first_.figure;
    const ReactionFigure& b = last_.figure;
    const auto paint_layers = [&](bool under) {
        for (std::size_t part = 0; part < parts; ++part)
            if (under_[part] == under) layers[part].paint(pen_);
    };
    paint_layers(true);
    for (std::size_t k = 0; k < a.arrow_count; ++k)
        draw_arrow_stack(pen_, a.arrows[k].arrow.tail, a.arrows[k].arrow.tip, b.arrows[k].arrow.tail,
                         b.arrows[k].arrow.tip);
    if (a.moment) draw_moment_symbol_swept(pen_, a.node, b.node, a.mz > 0.0);
    paint_layers(false);
    if (pen_.painter.texts) return;
    for (const ReactionFigure* f : std::array<const ReactionFigure*, 2>{&before_last_.figure, &b}) {
        for (std::size_t k = 0; k < f->arrow_count; ++k)
            draw_anchored_text(pen_, f->arrows[k].spot.at.x, f->arrows[k].spot.at.y, f->arrows[k].spot.anchor,
                               label(*f, k));
        if (!f->moment) continue;
        const ImVec2 at = f->node + moment_label_corner;
        draw_anchored_text(pen_, at.x, at.y, anchor_right_top, label(*f, 2));
    }
}

}  // namespace quillbeam::gui
