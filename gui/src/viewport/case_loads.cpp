/*
 * Turns the loads of one load case into screen figures and paints them, reusing the last member
 * drawing while nothing it reads has changed. lay_out_case_loads runs first and fills a
 * CaseLoadLayout; the painting and covering functions work from its figures and return at once
 * when it holds no case. The layout keeps pointers to the load case, members and nodes of the
 * model, so it must be laid out again after the model changes and before it is drawn. Member
 * figures lie in one array, the case's own first and the self-weight from case_figures on, and
 * that boundary decides pens and highlighting. The captions depend only on the load case and the
 * language.
 */
#include "gui/src/viewport/case_loads.hpp"

#include <algorithm>
#include <cmath>

#include "gui/src/foundation/i18n/mod.hpp"

namespace quillbeam::gui {
namespace {

constexpr float self_weight_fading = 0.45f;  // of the way from the loads colour to the background

using MemberSlot = CaseLoadLayout::MemberSlot;

// Needs member_ids ascending and slots parallel to it. With ids 1, 2, 5, id 2 is found directly at
// index 1, while id 5 exceeds the size of 3 and is found by the search at index 2. Null means the
// model has no such member. The pointer holds only until the slots are rebuilt.
MemberSlot* find_slot(CaseLoadLayout& layout, core::Id member_id) {
    const auto& ids = layout.member_ids;
    // Ids are usually 1, 2, 3, …: try the id's own place before searching.
    if (member_id >= 1 && member_id <= ids.size() && ids[member_id - 1] == member_id)
        return &layout.slots[member_id - 1];
    const auto found = std::lower_bound(ids.begin(), ids.end(), member_id);
    if (found == ids.end() || *found != member_id) return nullptr;
    return &layout.slots[static_cast<std::size_t>(found - ids.begin())];
}

// Works out a member's screen geometry on first request and keeps it in the slot, so several loads
// on one member share one computation. Null when an end node has no screen point or
// member_screen_geometry gives nothing.
const MemberScreenGeometry* geometry_of(CaseLoadLayout& layout, MemberSlot& slot, const NodeScreenPoints& points) {
    if (slot.geometry_state == 0) {
        // Marked as "none" before trying: each way of failing below then leaves the final state,
        // and a failed member is not tried again in this layout.
        slot.geometry_state = 2;
        const auto start = points.index_of(slot.member->start_node);
        const auto end = points.index_of(slot.member->end_node);
        if (start && end) {
            // One index serves both arrays, which is why layout.nodes has to be in the order of
            // the screen points.
            if (const auto geometry = member_screen_geometry(*layout.nodes[*start], *layout.nodes[*end],
                                                             points.points[*start], points.points[*end])) {
                slot.geometry = *geometry;
                slot.geometry_state = 1;
            }
        }
    }
    return slot.geometry_state == 1 ? &slot.geometry : nullptr;
}

// Exact comparison on purpose of reuse: the slightest move counts as a change. A NaN coordinate
// equals nothing, itself included, so such a figure is painted anew each frame.
bool same_point(ImVec2 a, ImVec2 b) { return a.x == b.x && a.y == b.y; }

bool same_arrow(const LoadArrow& a, const LoadArrow& b) { return same_point(a.tail, b.tail) && same_point(a.tip, b.tip); }

bool same_spot(const LabelSpot& a, const LabelSpot& b) { return same_point(a.at, b.at) && a.anchor == b.anchor; }

// Every field the painting of a figure reads.
bool same_figure(const MemberLoadFigure& a, const MemberLoadFigure& b) {
    // A field that the painting starts to read has to be added here too, or a change in it would
    // leave the old drawing on screen.
    return a.load_id == b.load_id && a.kind == b.kind && a.ranged == b.ranged && a.axes == b.axes &&
           same_point(a.point, b.point) && same_arrow(a.arrow, b.arrow) && a.force == b.force && a.mz == b.mz &&
           a.delta_t_uniform == b.delta_t_uniform && a.delta_t_gradient == b.delta_t_gradient &&
           same_point(a.a, b.a) && same_point(a.b, b.b) && a.first_arrow == b.first_arrow &&
           a.arrow_count == b.arrow_count && a.first_point == b.first_point && a.point_count == b.point_count &&
           a.q1 == b.q1 && a.q2 == b.q2 && a.one_label == b.one_label && a.start_label == b.start_label &&
           a.end_label == b.end_label && a.start_suffix == b.start_suffix && a.end_suffix == b.end_suffix &&
           same_spot(a.spots[0], b.spots[0]) && same_spot(a.spots[1], b.spots[1]) && same_point(a.away, b.away) &&
           a.band == b.band &&
           same_point(a.band_tips[0], b.band_tips[0]) && same_point(a.band_tips[1], b.band_tips[1]);
}

bool same_layout(const MemberLoadLayout& a, const MemberLoadLayout& b) {
    // The four-iterator form of std::equal also compares lengths, so an added or removed figure
    // counts as a difference and neither array is read past its end.
    return std::equal(a.figures.begin(), a.figures.end(), b.figures.begin(), b.figures.end(), same_figure) &&
           std::equal(a.arrows.begin(), a.arrows.end(), b.arrows.begin(), b.arrows.end(), same_arrow) &&
           std::equal(a.points.begin(), a.points.end(), b.points.begin(), b.points.end(), same_point);
}

// The kept figures with everything their painting reads but the drawing itself.
void keep_inputs(CaseLoadLayout::KeptFigures& kept, const CaseLoadLayout& layout, std::optional<core::Id> hovered,
                 const CaseLoadLook& look, const CanvasPalette& palette, const ImDrawList& list) {
    // A copy is needed because the next layout clears layout.members. Assigning into the kept
    // arrays reuses their capacity. These are the same three arrays that same_layout compares.
    kept.members.figures.assign(layout.members.figures.begin(), layout.members.figures.end());
    kept.members.arrows.assign(layout.members.arrows.begin(), layout.members.arrows.end());
    kept.members.points.assign(layout.members.points.begin(), layout.members.points.end());
    kept.case_figures = layout.case_figures;
    kept.hovered = hovered;
    kept.units = look.units;
    kept.loads = palette.loads;
    kept.hover = palette.hover;
    kept.label_background = palette.label_background;
    kept.background = palette.background;
    kept.conditions = draw_conditions(list);
}

bool unchanged(const CaseLoadLayout::KeptFigures& kept, const CaseLoadLayout& layout, std::optional<core::Id> hovered,
               const CaseLoadLook& look, const CanvasPalette& palette, const ImDrawList& list) {
    // The inputs flag comes first, since without it the other kept fields describe no painted
    // frame. The layouts come last, as comparing them costs the most.
    return kept.inputs && kept.case_figures == layout.case_figures && kept.hovered == hovered &&
           kept.units == look.units && kept.loads == palette.loads && kept.hover == palette.hover &&
           kept.label_background == palette.label_background && kept.background == palette.background &&
           kept.conditions == draw_conditions(list) && same_layout(kept.members, layout.members);
}

// The pens of the loads: the case's in the loads colour, the hovered one in the highlight
// colour, the self-weight faded towards the background.
struct CaseLoadPens {
    CanvasPen load, highlight, self_weight;
};
// The initialisers follow the field order load, highlight, self_weight.
CaseLoadPens case_load_pens(const Painter& painter, const CanvasPalette& palette) {
    return {{painter, palette.loads, palette.label_background},
            {painter, palette.hover, palette.label_background},
            {painter, blend(palette.loads, palette.background, self_weight_fading), palette.label_background}};
}
// The position is tested before the id, so a self-weight figure keeps its faded pen whatever is
// hovered. An empty `hovered` equals no id. The result refers into `pens`, which must outlive it.
const CanvasPen& member_figure_pen(const CaseLoadPens& pens, const CaseLoadLayout& layout, std::size_t i,
                                   std::optional<core::Id> hovered) {
    if (i >= layout.case_figures) return pens.self_weight;
    return hovered == layout.members.figures[i].load_id ? pens.highlight : pens.load;
}

// Appends one component, or nothing when it is zero or not finite. The separator depends on the
// text so far, so the caller clears it first: with ux = 0 and only uy set, the text starts at "Δy
// = " without a leading comma.
void append_settlement_part(std::string& text, const char* name, double value, auto unit) {
    if (!std::isfinite(value) || value == 0.0) return;
    if (!text.empty()) text += ", ";
    text += name;
    core::append_quantity(text, value, unit, 2);
}

}  // namespace

// Clears the figures before looking at the case, so that a layout without one is empty rather than
// left over from the last frame.
void lay_out_case_loads(CaseLoadLayout& layout, const core::Model& model, const NodeScreenPoints& points,
                        const CanvasRect& rect, const core::LoadCase* load_case, NodalLoadDisplay display, bool packed) {
    layout.load_case = load_case;
    layout.packed = packed;
    layout.nodal.clear();
    layout.members.clear();
    layout.case_figures = 0;
    if (!load_case) return;
    const core::Id case_id = load_case->id;

    layout.nodes.clear();
    for (const auto& [id, node] : model.nodes) layout.nodes.push_back(&node);
    layout.member_ids.clear();
    layout.slots.clear();
    // All slots are made before find_slot hands out pointers to them, because growing the vector
    // could move them. Making them anew also resets the stacking counts and the geometry states.
    for (const auto& [id, member] : model.members) {
        layout.member_ids.push_back(id);
        MemberSlot& slot = layout.slots.emplace_back();
        slot.member = &member;
    }

    // A node just outside the canvas can have an arrow reaching into it: with the margin of 82 px,
    // a node 50 px beyond the left edge is laid out and one 100 px beyond is not.
    const CanvasRect near_nodes = rect.grown(nodal_load_margin);
    for (const auto& [id, load] : model.nodal_loads) {
        if (load.load_case_id != case_id) continue;
        const ImVec2* p = points.find(load.node_id);
        if (p && near_nodes.contains(*p)) layout.nodal.push_back(nodal_load_figure(*p, load, display));
    }

    // Every load of the case counts for the stack of its member, drawn or not, so that the
    // stack does not change as the view moves.
    for (const auto& [id, load] : model.member_loads) {
        if (load.load_case_id != case_id) continue;
        MemberSlot* slot = find_slot(layout, load.member_id);
        if (!slot) continue;
        std::uint32_t stack = 0;
        // Each family counts on its own and a load takes the count before it is raised: two
        // distributed loads and a thermal one on a member get 0, 1 and 0. Point loads stay at 0.
        // This comes before the geometry is asked for, so a load without geometry still takes its
        // place.
        switch (stack_family(load.kind)) {
            case StackFamily::distributed: stack = slot->distributed++; break;
            case StackFamily::thermal: stack = slot->thermal++; break;
            case StackFamily::point: break;
        }
        if (const MemberScreenGeometry* geometry = geometry_of(layout, *slot, points))
            layout_member_load(layout.members, *geometry, rect, load, stack, packed);
    }
    // Counts figures, not loads, and has to be taken after the last load of the case and before
    // the first self-weight figure.
    layout.case_figures = layout.members.figures.size();

    if (!load_case->include_self_weight) return;
    self_weight_loads(model, load_case->gravity, layout.self_weight);
    for (const SelfWeightLoad& weight : layout.self_weight.loads) {
        MemberSlot* slot = find_slot(layout, weight.member_id);
        const MemberScreenGeometry* geometry = slot ? geometry_of(layout, *slot, points) : nullptr;
        if (!geometry) continue;
        // Self-weight goes through the same layout as a uniform load in global axes. Its id 0
        // stands for no load of the model; later code tells it apart by its index.
        const core::MemberLoad pseudo{0, case_id, weight.member_id, core::CoordinateSystem::global,
                                      core::UniformLoad{weight.qx, weight.qy}};
        // The count is read without raising it, after all loads of the case are counted, so
        // self-weight stacks beyond them: with two distributed loads at 0 and 1, it takes 2.
        layout_member_load(layout.members, *geometry, rect, pseudo, slot->distributed, packed);
    }
}

// For the member figures a steady view takes three frames: the first paints and keeps the inputs,
// the second finds them unchanged, paints again and captures the drawing, and the third replays
// it. Settlements and nodal loads are painted anew each time.
void draw_case_loads(const Painter& painter, const NodeScreenPoints& points,
                     const CanvasRect& rect, const CanvasPalette& palette, CaseLoadLayout& layout,
                     const CaseLoadLook& look) {
    if (!layout.load_case) return;
    const CaseLoadPens pens = case_load_pens(painter, palette);
    const CanvasPen& load_pen = pens.load;
    const CanvasPen& highlight_pen = pens.highlight;
    // The part is compared along with the id, so a nodal load and a member load with the same
    // number are not both highlighted.
    const auto hovered = [&](bool nodal, core::Id id) {
        return look.hovered && (look.hovered->part == LoadHitPart::nodal) == nodal && look.hovered->load_id == id;
    };
    std::string& text = layout.text;
    const auto& figures = layout.members.figures;
    // Thousands of member loads of a still view are handed over as they were painted last,
    // once they have been the same for two frames (a pan or a zoom pays for no copies); a
    // recording painter wants the shapes.
    ImDrawList& list = *painter.draw_list;
    // Empty while a nodal load is hovered, so moving the pointer from one nodal load to another
    // leaves the kept member drawing usable.
    const std::optional<core::Id> hovered_member =
        look.hovered && look.hovered->part != LoadHitPart::nodal ? std::optional(look.hovered->load_id) : std::nullopt;
    CaseLoadLayout::KeptFigures& kept = layout.kept;
    const bool still = !painter.record && unchanged(kept, layout, hovered_member, look, palette, list);
    TextPlacement* texts = painter.texts;
    if (still && can_replay(list, kept.drawing)) {
        replay_drawing(list, kept.drawing);
        // Replaying runs no painter, so the texts that the painting had offered for placement are
        // offered again here.
        if (texts) texts->offer_kept(kept.texts);
    } else {
        // Both marks are taken before anything is painted, so that the capture holds just what the
        // member figures add.
        const DrawMark mark = draw_mark(list);
        const std::size_t text_mark = texts ? texts->mark() : 0;
        LoadBandRun bands(layout.band_labels, look.units);
        for (std::size_t i = 0; i < figures.size(); ++i) {
            const CanvasPen& pen = member_figure_pen(pens, layout, i, hovered_member);
            const bool first = hovered_member && i < layout.case_figures && figures[i].load_id == *hovered_member;
            if (figures[i].band) {
                bands.add(pen, layout.members, figures[i], first);
                continue;
            }
            // Bands are gathered into runs. The pending run is flushed before a figure of another
            // kind so that figures keep their painting order, and once more after the loop for the
            // last run.
            bands.flush();
            paint_member_load(pen, layout.members, i, look.units, text, first);
        }
        bands.flush();
        // The old capture no longer matches what has just been painted. A recording painter also
        // clears the inputs flag, so the next ordinary frame starts from keeping inputs again.
        kept.drawing.valid = false;
        kept.inputs = !painter.record;
        // On a still frame the kept inputs already equal the current ones, so only the drawing is
        // captured and nothing is copied.
        if (still) {
            capture_drawing(list, mark, kept.drawing);
            if (texts) texts->keep_since(text_mark, kept.texts);
        } else if (kept.inputs) {
            keep_inputs(kept, layout, hovered_member, look, palette, list);
        }
    }
    // No text lies on the band of a load on a member too short for its arrows, drawn as the
    // band or arrow by arrow.
    if (texts) {
        // Outside the branch above, so the bands are obstacles on replayed frames as well as on
        // painted ones.
        ImRect band;
        for (const MemberLoadFigure& figure : figures)
            if (figure_band_box(layout.members, figure, band)) texts->obstacle(band.Min, band.Max);
    }

    const CanvasRect near_settlements = rect.grown(settlement_margin);
    for (const auto& [node_id, displacement] : layout.load_case->support_displacements) {
        const ImVec2* p = points.find(node_id);
        if (!p || !near_settlements.contains(*p)) continue;
        // Emptied for each node, as append_settlement_part reads it to decide on the comma. If all
        // three components are zero or not finite it stays empty and no text is drawn.
        text.clear();
        append_settlement_part(text, "\u0394x = ", displacement.ux, look.units.displacement);
        append_settlement_part(text, "\u0394y = ", displacement.uy, look.units.displacement);
        append_settlement_part(text, "\u0394\u03b8 = ", displacement.rz, look.units.rotation);
        if (!text.empty()) draw_anchored_text(load_pen, p->x - 10.0f, p->y + 14.0f, anchor_right_top, text);
    }

    NodalLoadRow rows(look.units, text);
    for (const NodalLoadFigure& figure : layout.nodal) {
        const bool first = hovered(true, figure.load_id);
        const CanvasPen& pen = first ? highlight_pen : load_pen;
        if (layout.packed) rows.add(pen, figure, first);
        else paint_nodal_load(pen, figure, look.units, text, true, first);
    }
}

// Has to walk the figures as draw_case_loads does, with the same pens and the same breaks between
// runs, or the covered pixels would differ from the painted ones.
void cover_case_load_bands(CoverMask& cover, const Painter& painter, const CanvasPalette& palette,
                           const CaseLoadLayout& layout, const std::optional<LoadHit>& hovered) {
    if (!layout.load_case) return;
    const CaseLoadPens pens = case_load_pens(painter, palette);
    const std::optional<core::Id> hovered_member =
        hovered && hovered->part != LoadHitPart::nodal ? std::optional(hovered->load_id) : std::nullopt;
    const auto& figures = layout.members.figures;
    LoadBandRun bands(cover);
    for (std::size_t i = 0; i < figures.size(); ++i) {
        if (!figures[i].band) {
            // A figure that is not a band covers nothing here, but it ends the run, as it does
            // when painting.
            bands.flush();
            continue;
        }
        bands.add(member_figure_pen(pens, layout, i, hovered_member), layout.members, figures[i]);
    }
    bands.flush();
}

void draw_hovered_case_load(const Painter& painter, const NodeScreenPoints&, const CanvasPalette& palette,
                            CaseLoadLayout& layout, const CaseLoadLook& look) {
    if (!layout.load_case || !look.hovered) return;
    const CanvasPen highlight_pen{painter, palette.hover, palette.label_background};
    const bool nodal = look.hovered->part == LoadHitPart::nodal;
    if (!nodal) {
        const auto& figures = layout.members.figures;
        // Stops at case_figures so that self-weight is left out, and does not stop at the first
        // match, so each figure with the hovered id is painted.
        for (std::size_t i = 0; i < layout.case_figures; ++i)
            if (figures[i].load_id == look.hovered->load_id) paint_member_load(highlight_pen, layout.members, i, look.units, layout.text);
        return;
    }
    for (const NodalLoadFigure& figure : layout.nodal)
        if (figure.load_id == look.hovered->load_id) paint_nodal_load(highlight_pen, figure, look.units, layout.text);
}

std::optional<std::string> load_case_caption(const core::LoadCase* load_case) {
    if (!load_case) return std::nullopt;
    return translate_args(load_case->include_self_weight ? "canvas-loads-caption-self-weight" : "canvas-loads-caption",
                          {{"id", std::to_string(load_case->id)}, {"name", load_case->name}});
}

// The pointer leads into the cache, and its text changes when another case, name, flag or language
// is asked for. A call without a case leaves the cache alone, so returning to the same case reuses
// the text.
const std::string* cached_load_case_caption(LoadCaptionCache& cache, const core::LoadCase* load_case) {
    if (!load_case) return nullptr;
    const UiLanguage language = i18n_state().language;
    if (cache.language != language || cache.load_case != load_case->id || cache.name != load_case->name ||
        cache.self_weight != load_case->include_self_weight) {
        cache.language = language;
        cache.load_case = load_case->id;
        cache.name = load_case->name;
        cache.self_weight = load_case->include_self_weight;
        // The optional holds a value here, since load_case_caption gives none only for a null
        // case, which has already returned.
        cache.text = *load_case_caption(load_case);
    }
    return &cache.text;
}

}  // namespace quillbeam::gui
