/*
 * Finds the load under the pointer by measuring its distance to each drawn figure and keeping the
 * nearest in a Best. The layout version of pick_load does the search, nodal figures before member
 * figures, and the order counts because a tie keeps the earlier offer. The model version first
 * builds the node points and the layout, then calls it.
 */
#include "gui/src/viewport/load_picking.hpp"

#include <cmath>

#include "gui/src/viewport/picking.hpp"

namespace quillbeam::gui {
namespace {

float pixel_distance(ImVec2 a, ImVec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Crossing test of a point against a closed polygon of four corners.
bool inside_quad(ImVec2 p, const ImVec2 (&corners)[4]) {
    bool inside = false;
    for (int i = 0, j = 3; i < 4; j = i++) {
        const ImVec2 a = corners[i], b = corners[j];
        // The first half holds only for an edge that crosses the height of p, so b.y − a.y is
        // never zero in the division. Each crossing to the right of p flips the result; j starts
        // at 3 so that the closing edge is tested too.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

struct Best {
    std::optional<LoadHit> hit;
    float pixel_distance = 0.0f;
    void offer(float g, LoadHitPart part, core::Id id) {
        // The first offer is taken whatever its distance, as the field means nothing until a hit
        // is stored. Later ones must be strictly smaller, which also turns away NaN.
        if (hit && !(g < pixel_distance)) return;
        hit = LoadHit{part, id};
        pixel_distance = g;
    }
};

// A distributed figure: a handle at either end of a ranged load, else its body.
void offer_distributed(Best& best, const MemberLoadLayout& layout, const MemberLoadFigure& figure, ImVec2 p) {
    const ImVec2 first = layout.first_point(figure), last = layout.last_point(figure);
    if (figure.ranged) {
        const float to_first = pixel_distance(p, first), to_last = pixel_distance(p, last);
        // A handle in reach ends the search of this figure, even when the outline is nearer: 6 px
        // from the first point and 0 px from the outline still offers the start handle, at 6.
        if (std::min(to_first, to_last) <= load_pick_radius) {
            if (to_first <= to_last)
                best.offer(to_first, LoadHitPart::start_handle, figure.load_id);
            else
                best.offer(to_last, LoadHitPart::end_handle, figure.load_id);
            return;
        }
    }
    const LoadHitPart body = figure.ranged ? LoadHitPart::body : LoadHitPart::fixed_body;
    // Half a pixel behind the handles, so that a handle wins a tie with the body.
    const float to_outline = point_segment_distance(p, first, last);
    // The reach is tested on the true distance and the half pixel added afterwards, so the body is
    // still hit at 8 px, offered as 8.5.
    if (to_outline <= load_pick_radius) best.offer(to_outline + 0.5f, body, figure.load_id);
    // Between the member and the outline, away from the member itself.
    const ImVec2 quad[4] = {figure.a, figure.b, last, first};
    // The inside is offered at the full 8 px radius, so an arrow or outline closer than that to
    // the pointer wins over it.
    if (point_segment_distance(p, figure.a, figure.b) > loaded_member_radius && inside_quad(p, quad))
        best.offer(load_pick_radius, body, figure.load_id);
}

}  // namespace

std::optional<LoadHit> pick_load(const CaseLoadLayout& layout, ImVec2 p) {
    Best best;
    for (const NodalLoadFigure& figure : layout.nodal) {
        // Skips the arrows and the moment together, and also a figure whose node position is NaN.
        if (!(pixel_distance(p, figure.node) > loaded_node_radius)) continue;
        for (std::uint8_t i = 0; i < figure.arrow_count; ++i) {
            const float g = point_segment_distance(p, figure.arrows[i].tail, figure.arrows[i].tip);
            if (g <= load_pick_radius) best.offer(g, LoadHitPart::nodal, figure.load_id);
        }
        if (figure.moment) {
            // The distance to an 18 px ring: it is hit from 10 to 26 px from the node, less the
            // part within 11 px skipped above.
            const float g = std::abs(pixel_distance(p, figure.node) - moment_symbol_radius);
            if (g <= load_pick_radius) best.offer(g, LoadHitPart::nodal, figure.load_id);
        }
    }
    const auto& members = layout.members;
    // Only the first case_figures entries can be picked, so that count must not exceed the number
    // of figures.
    for (std::size_t i = 0; i < layout.case_figures; ++i) {
        const MemberLoadFigure& figure = members.figures[i];
        switch (figure.kind) {
            case MemberFigureKind::force: {
                const float g = point_segment_distance(p, figure.arrow.tail, figure.arrow.tip);
                // The last 2 px around the tip do not pick the load, although the arrow is nearest
                // there.
                if (g <= load_pick_radius && pixel_distance(p, figure.arrow.tip) > 2.0f)
                    best.offer(g, LoadHitPart::member_point, figure.load_id);
                break;
            }
            case MemberFigureKind::moment: {
                const float g = std::abs(pixel_distance(p, figure.point) - moment_symbol_radius);
                if (g <= load_pick_radius) best.offer(g, LoadHitPart::member_point, figure.load_id);
                break;
            }
            case MemberFigureKind::thermal: {
                const ImVec2 d = figure.point - p;
                // The target is a box of 48 × 20 px, but the offer is the distance to its centre,
                // up to 26 px in a corner, so near its edges it readily loses to other figures.
                if (std::abs(d.x) <= 24.0f && std::abs(d.y) <= 10.0f)
                    best.offer(std::hypot(d.x, d.y), LoadHitPart::fixed_body, figure.load_id);
                break;
            }
            case MemberFigureKind::distributed:
            case MemberFigureKind::projected: offer_distributed(best, members, figure, p); break;
        }
    }
    return best.hit;
}

std::optional<LoadHit> pick_load(const core::Model& model, std::optional<core::Id> load_case,
                                 const CanvasView& view, const CanvasRect& rect, ImVec2 pointer,
                                 NodalLoadDisplay display) {
    // An empty load_case and an unknown id both end up at end(), so one test covers them.
    const auto found = load_case ? model.load_cases.find(*load_case) : model.load_cases.end();
    if (found == model.load_cases.end()) return std::nullopt;
    NodeScreenPoints points;
    // The points have to be built before the layout, which reads them. Both are local to the call,
    // which is fine for the result, as a hit carries just a part and an id.
    points.build(model, view, rect);
    CaseLoadLayout layout;
    lay_out_case_loads(layout, model, points, rect, &found->second, display);
    return pick_load(layout, pointer);
}

}  // namespace quillbeam::gui
