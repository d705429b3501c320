/*
 * Runs one frame of the canvas: it reads the pointer, moves the view, finds what lies under the
 * pointer, paints the model and returns all of this to the caller. Each stage needs the ones
 * before it: the view has to be settled before nodes get screen points, the points before loads
 * are laid out or anything is picked, and the picks before painting. Painting goes one of two
 * ways. Either the whole scene is drawn straight into the window with its highlights, or a plain
 * picture is rendered offscreen, kept while its key matches, and the hover painted over it. The
 * scratch in the canvas state carries buffers, layouts and text placement from frame to frame.
 */
#include "gui/src/viewport/frame.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "core/src/model/queries.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/theme/style.hpp"
#include "gui/src/viewport/canvas_reaches.hpp"
#include "gui/src/viewport/dimensions.hpp"
#include "gui/src/viewport/grid.hpp"
#include "gui/src/viewport/labels.hpp"
#include "gui/src/viewport/load_picking.hpp"
#include "gui/src/viewport/model_symbols.hpp"
#include "gui/src/viewport/notes.hpp"
#include "gui/src/viewport/result_overlay.hpp"
#include "gui/src/viewport/scratch.hpp"
#include "gui/src/viewport/snap.hpp"

namespace quillbeam::gui {
namespace {

// Scrolling zooms by exp(0.0015 × points scrolled): 100 points zoom by about 16 %.
constexpr double zoom_per_scroll_point = 0.0015;
// The box fitted when the model has no node with finite coordinates, m.
constexpr core::Bounds empty_model_box{-1.0, -1.0, 10.0, 6.0};
// The margins widen the canvas before anything is culled, since an element is tested by its line
// or its node's point while its drawing reaches further. A support whose node lies 30 px outside
// is still painted, because part of its symbol may show; at 41 px it is dropped.
constexpr float member_cull_margin = 4.0f;   // px
constexpr float support_cull_margin = 40.0f;  // px
constexpr float node_cull_margin = 8.0f;     // px
// px from a member's line that its release marks reach, and from a node that its disc or
// its highlight ring reaches, with their fringes.
constexpr float release_mark_reach = 16.0f;
constexpr float plain_node_reach = 5.0f;
constexpr float highlighted_node_reach = 12.5f;

// Elements without a usable screen position, counted before any culling. One that is merely off
// the canvas or hidden under a load band is not counted, so panning alone does not make the
// summary report it as undrawn.
struct Counts {
    std::size_t undrawn_nodes = 0;
    std::size_t undrawn_members = 0;
};

bool selected(const Selection& selection, SelectionKind kind, core::Id id) {
    return selection.items.contains(SelectionItem{kind, id});
}

// Selection is tested first, so an element both selected and hovered keeps the selected look. Any
// kind other than node is looked up among the selected members.
Highlight highlight_of(const Selection& selection, const std::optional<HoverTarget>& hover,
                       HoverTarget::Kind kind, core::Id id) {
    const SelectionKind selection_kind = kind == HoverTarget::Kind::node ? SelectionKind::node : SelectionKind::member;
    if (selected(selection, selection_kind, id)) return Highlight::selected;
    if (hover && hover->kind == kind && hover->id == id) return Highlight::hovered;
    return Highlight::none;
}

// Pan, zoom and the one-shot requests, in this order: fit, pending zoom, pending centre,
// the pan of a secondary or middle drag, the scroll zoom at the pointer.
void move_view(CanvasState& state, const core::Model& model, const CanvasContext& context, const CanvasRect& rect,
               const CanvasPointer& pointer, std::string_view caption) {
    // The fit runs before the paint that makes this frame's caption, so the caption passed in is
    // whatever the scratch holds from earlier painting. A zoom or centre requested in the same
    // frame then acts on the fitted view.
    if (state.fit_pending) {
        fit_canvas(state, model, context, rect, caption, empty_model_box);
        state.fit_pending = false;
    }
    // The exchange empties the request as it reads it, so it acts in one frame only. The pending
    // centre works alike, and one with a NaN or infinite coordinate is used up without touching
    // the view.
    if (const auto zoom = std::exchange(state.pending_zoom, std::nullopt))
        zoom_about_point(state.view, *zoom, rect.centre(), rect);
    if (const auto centre = std::exchange(state.pending_centre, std::nullopt)) {
        if (std::isfinite(centre->x) && std::isfinite(centre->y)) {
            state.view.centre_x = centre->x;
            state.view.centre_y = centre->y;
        }
    }
    const ImGuiIO& io = ImGui::GetIO();
    if (pointer.panning) {
        // Screen y runs down and model y up, hence the opposite signs. At a scale of 50 px per
        // unit, a drag of 100 px to the right moves the centre 2 units to the left, so the model
        // follows the pointer; a drag of 100 px down moves the centre 2 units up.
        state.view.centre_x -= io.MouseDelta.x / state.view.scale;
        state.view.centre_y += io.MouseDelta.y / state.view.scale;
    }
    if (pointer.hovered && pointer.position) {
        // The exponential makes scrolling reversible: 100 points in and 100 points out multiply to
        // exp(0.15) × exp(-0.15) = 1. With the wheel at rest the factor is exactly 1 and the view
        // is left alone, which also keeps the layout and picture keys unchanged.
        const double factor = std::exp(zoom_per_scroll_point * io.MouseWheel * scroll_points_per_notch);
        if (std::abs(factor - 1.0) > DBL_EPSILON) zoom_about_point(state.view, factor, *pointer.position, rect);
    }
}

// Finds the element that a click in this mode would mean. For the node modes a snapped node comes
// first, so the highlight agrees with the snap target, then a node within the pick radius. Only
// `node_or_support` goes on to try the support symbols, and a support found there is reported as
// its node.
std::optional<HoverTarget> hover_for(PickMode mode, const core::Model& model, const NodeScreenPoints& points,
                                     ImVec2 pointer, const SnapTarget& snap) {
    const auto node = [](core::Id id) { return HoverTarget{HoverTarget::Kind::node, id}; };
    switch (mode) {
        case PickMode::select: return pick_hover(model, points, pointer);
        case PickMode::member:
            if (const auto id = pick_member(model, points, pointer, member_pick_radius))
                return HoverTarget{HoverTarget::Kind::member, *id};
            return std::nullopt;
        case PickMode::node_or_support:
        case PickMode::place_point:
            if (const auto* snapped = std::get_if<SnapNode>(&snap)) return node(snapped->node_id);
            if (const auto id = pick_node(points, pointer, node_pick_radius)) return node(*id);
            if (mode == PickMode::node_or_support)
                if (const auto id = pick_support(model, points, pointer)) return node(*id);
            return std::nullopt;
    }
    return std::nullopt;
}

// Compares the bounding box of the segment with the grown canvas, so it errs towards painting: a
// diagonal that passes a corner without touching the canvas may count as inside. For a canvas from
// x = 0 and a margin of 4, a line between x = -10 and x = -5 is outside, as -5 < -4.
bool outside(const CanvasRect& rect, ImVec2 a, ImVec2 b, float margin) {
    return std::max(a.x, b.x) < rect.min.x - margin || std::min(a.x, b.x) > rect.max.x + margin ||
           std::max(a.y, b.y) < rect.min.y - margin || std::min(a.y, b.y) > rect.max.y + margin;
}

// Empty both when the context brings no colours and when the member's section has none, so that
// `member_look` decides the colour without one.
std::optional<core::Rgb> section_color_of(const CanvasContext& context, const core::Member& member) {
    if (!context.section_colors) return std::nullopt;
    const auto found = context.section_colors->find(member.section_id);
    if (found == context.section_colors->end()) return std::nullopt;
    return found->second;
}

// Each member as its own stroke with its marks, in ascending id: what a recording painter
// gets, so that tests read one line per member.
void paint_members_one_by_one(const Painter& painter, const core::Model& model, const NodeScreenPoints& points,
                              const CanvasRect& rect, const Selection& selection,
                              const std::optional<HoverTarget>& hover, const CanvasContext& context,
                              const CanvasPalette& palette, Counts& counts) {
    for (const auto& [id, member] : model.members) {
        ImVec2 a, b;
        if (!member_screen_ends(points, member, a, b)) {
            ++counts.undrawn_members;
            continue;
        }
        if (outside(rect, a, b, member_cull_margin)) continue;
        const MemberLook look = member_look(member, palette, section_color_of(context, member),
                                            highlight_of(selection, hover, HoverTarget::Kind::member, id));
        draw_member(painter, a, b, member, look, palette.background);
    }
}

// Members along their straight runs: the plain members of one look that meet end to end are
// stroked as one line (the same pixels, far fewer vertices), and such lines that lie side by
// side closer than their width as one (LineStack); a member with marks is painted on its own.
void paint_members(const Painter& painter, const core::Model& model, const NodeScreenPoints& points,
                   const CanvasRect& rect, const Selection& selection, const std::optional<HoverTarget>& hover,
                   const CanvasContext& context, const CanvasPalette& palette, const CoverMask& cover, MemberRuns& runs,
                   Counts& counts) {
    // Joined strokes would hide which member painted what, so a recording painter and full detail
    // take the plain path, which neither merges lines nor leaves out those under load bands.
    if (painter.record || context.full_detail) {
        paint_members_one_by_one(painter, model, points, rect, selection, hover, context, palette, counts);
        return;
    }
    runs.update(model);
    // The line being gathered from consecutive members of a run. While `open` is false the other
    // fields are leftovers and must not be read.
    struct Stroke {
        ImVec2 from, to;
        MemberLook look;
        bool open = false;
    } stroke;
    // A stroke reaches half its width and the fringe beyond its line.
    const auto hidden = [&](ImVec2 a, ImVec2 b, float reach) {
        const ImVec2 points[] = {a, b};
        return cover.hides(points, reach);
    };
    LineStack lines(painter);
    // Ends the gathered stroke, handing it to the stack if it can be seen. Culling looks at the
    // joined line, not at its members, and the reach follows the width: a 3 px stroke has to be
    // covered for 3 × 0.5 + 1 = 2.5 px around its line to be left out. A stroke left out is closed
    // too, so the next member starts afresh.
    const auto flush = [&] {
        if (stroke.open && !outside(rect, stroke.from, stroke.to, member_cull_margin) &&
            !hidden(stroke.from, stroke.to, stroke.look.width * 0.5f + 1.0f))
            lines.add(stroke.from, stroke.to, stroke.look.width, stroke.look.color);
        stroke.open = false;
    };
    // Run r owns the steps from `starts[r]` up to, but not including, `starts[r + 1]`, so `starts`
    // holds one entry more than there are runs. With starts 0, 3, 5 the first run has steps 0 to 2
    // and the second steps 3 and 4.
    for (std::size_t r = 0; r < runs.run_count(); ++r) {
        for (std::size_t s = runs.starts[r]; s < runs.starts[r + 1]; ++s) {
            const MemberRuns::Step& step = runs.steps[s];
            const core::Member& member = *step.member;
            ImVec2 a, b;
            if (!member_screen_ends(points, member, a, b)) {
                ++counts.undrawn_members;
                flush();
                continue;
            }
            const MemberLook look = member_look(member, palette, section_color_of(context, member),
                                                highlight_of(selection, hover, HoverTarget::Kind::member, step.id));
            if (member_has_marks(member, a, b)) {
                // The order matters: the open stroke goes into the stack and the stack to the
                // painter before the marked member is drawn. Otherwise lines that come earlier in
                // the runs would be painted over its marks.
                flush();
                lines.flush();
                if (!outside(rect, a, b, member_cull_margin) && !hidden(a, b, release_mark_reach))
                    draw_member(painter, a, b, member, look, palette.background);
                continue;
            }
            // A run may pass a member from its end to its start. Turning the ends into the run's
            // direction makes one step's `to` the next step's `from`, which the joining test below
            // relies on.
            const ImVec2 from = step.reversed ? b : a, to = step.reversed ? a : b;
            // The ends are compared exactly, so lines join only where they share the very same
            // screen point and look. Three like members A-B, B-C and C-D become one stroke from A
            // to D; if B-C is hovered its look differs and three strokes result.
            if (stroke.open && stroke.look == look && stroke.to.x == from.x && stroke.to.y == from.y) {
                stroke.to = to;
                continue;
            }
            flush();
            stroke = {from, to, look, true};
        }
        // The stroke is closed with its run, so a following run that happens to start at the same
        // point does not lengthen it.
        flush();
    }
}

void paint_supports(const Painter& painter, const core::Model& model, const NodeScreenPoints& points,
                    const CanvasRect& rect, const Selection& selection, const std::optional<HoverTarget>& hover,
                    const CanvasPalette& palette, SupportRows& rows, SupportShapeCache& cache, bool packed) {
    // The list is refilled at every paint and holds pointers to supports inside the model. They
    // are good for this call only, since a later change to the model may move or remove what they
    // point to.
    rows.placed.clear();
    const CanvasRect near = rect.grown(support_cull_margin);
    for (const auto& [node_id, support] : model.supports) {
        const ImVec2* s = points.find(node_id);
        if (!s || !near.contains(*s)) continue;
        const Highlight h = highlight_of(selection, hover, HoverTarget::Kind::node, node_id);
        const Color color = h == Highlight::selected  ? palette.selection
                            : h == Highlight::hovered ? palette.hover
                                                      : palette.supports;
        rows.placed.push_back({node_id, &support, *s, color});
    }
    rows.paint(painter, palette.background, cache, packed);
}

// A plain node whose centre falls into the pixel of one painted before is not painted again;
// the plain nodes between two highlighted ones are painted as the union of their discs, the
// lines of them along a large frame's edges as the marks those lines make.
void paint_nodes(const Painter& painter, const NodeScreenPoints& points, const CanvasRect& rect,
                 const Selection& selection, const std::optional<HoverTarget>& hover,
                 const CanvasPalette& palette, const CoverMask& cover, PixelMarks& marks, DiscUnion& discs,
                 bool packed, Counts& counts) {
    const CanvasRect near = rect.grown(node_cull_margin);
    marks.begin(near.min, near.max);
    discs.begin(near.min, near.max, node_radius);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const ImVec2 s = points.points[i];
        // This test stands before the culling so that a node without a usable position counts as
        // undrawn, whereas one beyond the margin is just skipped.
        if (!usable(s)) {
            ++counts.undrawn_nodes;
            continue;
        }
        if (!near.contains(s)) continue;
        const Highlight h = highlight_of(selection, hover, HoverTarget::Kind::node, points.ids[i]);
        // A highlighted node is left out only if the bands cover its wider ring too. A plain one
        // needs a covered square of 10 px around its centre, a highlighted one of 25 px.
        const ImVec2 reach = h == Highlight::none ? ImVec2(plain_node_reach, plain_node_reach)
                                                  : ImVec2(highlighted_node_reach, highlighted_node_reach);
        if (cover.hides(s - reach, s + reach)) continue;
        if (!packed) {
            draw_node(painter, s, h, palette);
            continue;
        }
        if (h == Highlight::none) {
            if (marks.take(s)) discs.add(s);
            continue;
        }
        // The plain discs gathered so far are painted first, so a highlighted node lies over the
        // nodes before it and under those after it, as it would if each were drawn in turn. The
        // call after the loop paints those that follow the last highlighted node.
        discs.paint(painter, palette.nodes, &cover, true);
        draw_node(painter, s, h, palette);
    }
    discs.paint(painter, palette.nodes, &cover, true);
}

// `canvas-model-summary`, or its undrawn form, made again only when a number or the language
// changed.
const std::string& model_summary(SummaryText& summary, const core::Model& model, const Counts& counts) {
    const UiLanguage language = i18n_state().language;
    const std::size_t nodes = model.nodes.size(), members = model.members.size();
    if (summary.language == language && summary.nodes == nodes && summary.members == members &&
        summary.undrawn_nodes == counts.undrawn_nodes && summary.undrawn_members == counts.undrawn_members)
        return summary.text;
    // The new key is stored together with an empty text, which one of the branches below then
    // fills. Any number added to the summary has to join both this key and the comparison above,
    // or an outdated text would be returned.
    summary = {language, nodes, members, counts.undrawn_nodes, counts.undrawn_members, {}};
    const auto number = [](std::size_t n) { return fluent::Value(static_cast<std::int64_t>(n)); };
    if (counts.undrawn_nodes == 0 && counts.undrawn_members == 0) {
        summary.text = translate_args("canvas-model-summary", {{"nodes", number(nodes)}, {"members", number(members)}});
    } else {
        summary.text = translate_args("canvas-model-summary-undrawn",
                                      {{"nodes", number(nodes)},
                                       {"members", number(members)},
                                       {"undrawn_nodes", number(counts.undrawn_nodes)},
                                       {"undrawn_members", number(counts.undrawn_members)}});
    }
    return summary.text;
}

struct CanvasTexts {
    std::string empty_model;
};
CanvasTexts canvas_texts() { return {translate("canvas-empty-model")}; }

// The first match wins: a pan in progress shows the closed hand whatever is hovered, and a pointer
// off the canvas gets the arrow. `draw_canvas` may replace the result afterwards when a load is
// under the pointer.
CanvasCursor cursor_for(const CanvasPointer& pointer, bool picked, PickMode mode,
                        const std::optional<HoverTarget>& hover) {
    if (pointer.pan_dragging) return CanvasCursor::closed_hand;
    if (!picked) return CanvasCursor::arrow;
    if (mode == PickMode::place_point) return CanvasCursor::crosshair;
    return hover ? CanvasCursor::pointing_hand : CanvasCursor::arrow;
}

// Everything the canvas paints under what follows the pointer: background, grid, axes, the
// model, labels, dimensions, results, loads and the caption. `hover` and `hovered_load` are
// painted in their highlight colours in place; a kept picture is painted without them.
struct PictureInputs {
    // Apart from the references it holds nothing, so it must not outlive the `draw_canvas` call
    // that fills it. The state, the points and the scratch can be written through it even where
    // the struct itself is const.
    CanvasState& state;
    const core::Model& model;
    const Selection& selection;
    const CanvasContext& context;
    const CanvasRect& rect;
    const CanvasPalette& palette;
    NodeScreenPoints& points;
    CanvasScratch& scratch;
};

// Every text is offered to the frame's placement while the layers are painted and painted, if
// it fits whole, over them all before the caption.
ResultOverlayOutcome paint_picture(const Painter& plain, const PictureInputs& in,
                                   const std::optional<HoverTarget>& hover, const std::optional<LoadHit>& hovered_load) {
    CanvasState& state = in.state;
    const core::Model& model = in.model;
    const CanvasRect& rect = in.rect;
    const CanvasPalette& palette = in.palette;
    const CanvasContext& context = in.context;
    CanvasScratch& scratch = in.scratch;
    TextPlacement& texts = scratch.texts;
    // The placement has to begin before any layer is painted, because `painter` carries it and the
    // layers offer their texts through it. `plain` has no placement and serves at the end to paint
    // the chosen texts and the caption themselves.
    texts.begin(rect, palette.background);
    const Painter painter{plain.draw_list, plain.record, &texts};
    painter.rect(rect.min, rect.max, 0.0f, palette.background);
    // Cleared at every painting so that with the grid off no spacing from an earlier picture
    // remains for `draw_canvas` to hand out as the snap spacing. A frame that shows the kept
    // picture does not come here.
    state.drawn_grid_spacing.reset();
    if (state.show_grid) draw_grid(painter, state, rect, palette.grid_minor, palette.grid);
    draw_axes(painter, state.view, rect, palette);
    draw_grid_origin_marker(painter, state.view, rect, state.grid_origin, palette);
    // What the bands of the loads, painted last, cover is left out beneath them.
    CoverMask& cover = scratch.cover;
    // The mask must be finished before members and nodes ask it what is hidden. It is made from
    // the load layout, so `scratch.loads` has to be laid out for the current view by then.
    cover.begin(rect);
    cover_case_load_bands(cover, painter, palette, scratch.loads, hovered_load);
    cover.finish();
    Counts counts;
    paint_members(painter, model, in.points, rect, in.selection, hover, context, palette, cover, scratch.runs, counts);
    const bool packed = !context.full_detail;
    paint_supports(painter, model, in.points, rect, in.selection, hover, palette, scratch.support_rows, scratch.supports,
                   packed);
    paint_nodes(painter, in.points, rect, in.selection, hover, palette, cover, scratch.node_marks, scratch.node_discs,
                packed, counts);
    if (state.show_node_labels || state.show_member_labels)
        draw_labels(painter, model, in.points, rect, in.selection, hover,
                    {state.show_node_labels, state.show_member_labels}, palette, scratch.labels);
    if (state.show_dimensions)
        draw_dimension_lines(painter, model, state.view, rect, palette, context.units.length,
                             scratch.dimensions);
    ResultDrawContext results{painter, &model, state.view, rect, palette, context.units, {}, &scratch.results, &cover,
                              packed};
    // Stands in when the context has no results, so the overlay call below always receives a valid
    // reference. Being static, it is made once and not at every painting.
    static const ResultOverlay nothing = result_overlay_kind::Nothing{};
    const ResultOverlayOutcome drawn_results = draw_result_overlay(
        results, context.results ? *context.results : nothing, state.result_transition, ImGui::GetTime());
    draw_case_loads(painter, in.points, rect, palette, scratch.loads, {hovered_load, context.units});

    std::string& caption = scratch.caption;
    const bool empty = model.nodes.empty() && model.members.empty();
    caption = empty ? per_language_texts<canvas_texts>().empty_model : model_summary(scratch.summary, model, counts);
    // The card takes the place of the caption's first part, which is therefore emptied. With the
    // card hidden, the text for an empty model stays in the caption. Load case and result captions
    // are added in either case.
    if (empty && !context.hide_empty_card) {
        draw_empty_hint(painter, rect, palette.muted_text, palette.background);
        caption.clear();
    }
    if (const std::string* loads_caption = cached_load_case_caption(scratch.load_caption, context.load_case)) {
        caption += '\n';
        caption += *loads_caption;
    }
    if (drawn_results.caption) {
        caption += '\n';
        caption += *drawn_results.caption;
    }
    // The caption's box is made an obstacle before the placement decides, so that texts keep clear
    // of it. This is why the caption is put together completely up here although it is painted
    // last.
    if (const auto chip = caption_box(rect, caption, scratch.caption_line)) texts.obstacle(chip->Min, chip->Max);
    texts.decide();
    texts.paint(plain);
    draw_caption(plain, rect, caption, palette, scratch.caption_line);
    return drawn_results;
}

// A node's support and disc as the picture paints them over the members, in the node's own
// highlight (`hovered` or not).
void paint_node_over(const Painter& painter, const PictureInputs& in, core::Id id, bool hovered) {
    const ImVec2* s = in.points.find(id);
    if (!s) return;
    const std::optional<HoverTarget> hover =
        hovered ? std::optional<HoverTarget>(HoverTarget{HoverTarget::Kind::node, id}) : std::nullopt;
    const Highlight h = highlight_of(in.selection, hover, HoverTarget::Kind::node, id);
    const auto support = in.model.supports.find(id);
    if (support != in.model.supports.end() && in.rect.grown(support_cull_margin).contains(*s)) {
        const Color color = h == Highlight::selected  ? in.palette.selection
                            : h == Highlight::hovered ? in.palette.hover
                                                      : in.palette.supports;
        // The hover has a support cache of its own, apart from the one the picture uses, so
        // starting a frame here does not disturb the shapes held for the picture.
        in.scratch.hover_support.begin_frame();
        in.scratch.hover_support.draw(painter, id, support->second, *s, color);
    }
    if (in.rect.grown(node_cull_margin).contains(*s)) draw_node(painter, *s, h, in.palette);
}

// The hovered member (with its end nodes over it, as the picture layers them), node (with its
// support) or load, and its label, painted again in the highlight colour over the kept
// picture, which shows them plain; a selected one keeps the selection's look, which the
// picture has. The labels go through the picture's placement, which blanks whole the
// picture's texts a hovered label reaches.
void paint_hover(const Painter& plain, const PictureInputs& in, const std::optional<HoverTarget>& hover,
                 const std::optional<LoadHit>& hovered_load) {
    // The placement now holds the address of the caller's painter, so the reset at the end of this
    // function must be reached on every path; an early return in between would leave a dangling
    // pointer for the next frame.
    in.scratch.texts.set_over_picture(&plain);
    const Painter painter{plain.draw_list, plain.record, &in.scratch.texts};
    const CanvasRect& rect = in.rect;
    if (hover && hover->kind == HoverTarget::Kind::member && !selected(in.selection, SelectionKind::member, hover->id)) {
        const auto found = in.model.members.find(hover->id);
        ImVec2 a, b;
        if (found != in.model.members.end() && member_screen_ends(in.points, found->second, a, b) &&
            !outside(rect, a, b, member_cull_margin)) {
            const MemberLook look =
                member_look(found->second, in.palette, section_color_of(in.context, found->second), Highlight::hovered);
            draw_member(painter, a, b, found->second, look, in.palette.background);
            // The highlighted line has just run across the discs and supports in the kept picture.
            // Both end nodes are painted again over it, passed as not hovered, so they show plain
            // or selected just as they did before.
            paint_node_over(painter, in, found->second.start_node, false);
            paint_node_over(painter, in, found->second.end_node, false);
        }
    }
    if (hover && hover->kind == HoverTarget::Kind::node && !selected(in.selection, SelectionKind::node, hover->id))
        paint_node_over(painter, in, hover->id, true);
    if (hover && (in.state.show_node_labels || in.state.show_member_labels))
        draw_hovered_label(painter, in.model, in.points, rect, in.selection, *hover,
                           {in.state.show_node_labels, in.state.show_member_labels}, in.palette, in.scratch.labels);
    if (hovered_load) draw_hovered_case_load(painter, in.points, in.palette, in.scratch.loads, {hovered_load, in.context.units});
    in.scratch.texts.set_over_picture(nullptr);
}

}  // namespace

CanvasInteraction draw_canvas(CanvasState& state, const core::Model& model, const Selection& selection,
                              PickMode given_mode, const CanvasContext& context) {
    CanvasScratch& scratch = state.scratch.get();

    const ImVec2 available = ImGui::GetContentRegionAvail();
    // ImGui asserts on an invisible button of zero size, so a collapsed window still gets 1 px
    // each way. The item takes all three mouse buttons because panning uses the middle or
    // secondary one.
    ImGui::InvisibleButton("quillbeam_canvas", ImVec2(std::max(available.x, 1.0f), std::max(available.y, 1.0f)),
                           ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonRight |
                               ImGuiButtonFlags_MouseButtonMiddle);
    CanvasInteraction out;
    out.id = ImGui::GetItemID();
    const CanvasRect rect{ImGui::GetItemRectMin(), ImGui::GetItemRectMax()};
    CanvasPointer pointer = read_canvas_pointer(state);
    ImDrawList* draw_list = ImGui::GetWindowDrawList();
    draw_list->PushClipRect(rect.min, rect.max, true);
    const Painter painter{draw_list, context.record};

    move_view(state, model, context, rect, pointer, scratch.caption_line);
    const std::optional<double> grid = state.show_grid ? choose_drawn_spacing(state) : std::nullopt;

    // The screen points and the load layout follow the model and the view only: while the
    // picture is kept, a frame that changes neither keeps them too.
    KeptCanvasPicture& kept = scratch.picture;
    // Without a store every frame is painted directly. That is the case for a recording, for full
    // detail, and after a rendering has failed: nothing in this function clears `failed` once the
    // store is passed over, so a failing renderer is not tried again every frame.
    PictureStore* store = context.record || context.full_detail || kept.failed ? nullptr : picture_store();
    NodeScreenPoints& points = scratch.points;
    const CanvasLayoutKey layout{context.document,
                                 &model,
                                 model.revision,
                                 model.nodes.size(),
                                 model.members.size(),
                                 model.nodal_loads.size(),
                                 model.member_loads.size(),
                                 state.view,
                                 {rect.min.x, rect.min.y, rect.max.x, rect.max.y},
                                 context.load_case,
                                 context.nodal_load_display};
    // The points and loads are reused only if a store is in use and everything they depend on is
    // equal. Any new input to `points.build` or `lay_out_case_loads` has to be added to the key,
    // or picking and painting would work with outdated positions.
    const bool laid_out = store && scratch.layout == layout;
    if (!laid_out) points.build(model, state.view, rect);
    scratch.picks.update(model);
    points.index = &scratch.picks;
    const PickMode mode = state.picking_grid_origin ? PickMode::place_point : given_mode;
    std::optional<HoverTarget> hover;
    const bool picked = pointer.hovered && pointer.position.has_value();
    if (picked) {
        state.pointer_model = screen_to_model(state.view, rect, *pointer.position);
        const SnapSettings snap{grid, state.grid_origin, state.snap_radius, state.snap_to_nodes, state.snap_to_grid};
        // The snap has to come before the hover, since `hover_for` reads the snapped node from it.
        // Off the canvas both pointer results are cleared, so no target of an earlier frame stays
        // behind.
        state.snap_target = snap_pointer(model, points, rect, *pointer.position, snap);
        hover = hover_for(mode, model, points, *pointer.position, *state.snap_target);
    } else {
        state.pointer_model.reset();
        state.snap_target.reset();
    }
    out.cursor = cursor_for(pointer, picked, mode, hover);

    CaseLoadLayout& loads = scratch.loads;
    if (!laid_out)
        lay_out_case_loads(loads, model, points, rect, context.load_case, context.nodal_load_display,
                           !context.full_detail);
    // Stored only now that both the points and the loads match it; the comparison above needed the
    // key of the previous frame.
    scratch.layout = layout;
    if (given_mode == PickMode::select && context.load_case) {
        if (picked) out.hovered_load = pick_load(loads, *pointer.position);
        const ImGuiIO& io = ImGui::GetIO();
        if (pointer.primary_drag_started && io.MouseDown[ImGuiMouseButton_Left]) {
            // A drag is recognised after the pointer has moved, so the load is looked up where the
            // button went down and not where the pointer is now. A load that cannot be moved is
            // dropped again, which lets the same drag open a selection box instead.
            out.pressed_load = pick_load(loads, io.MouseClickedPos[ImGuiMouseButton_Left]);
            if (out.pressed_load && !movable(out.pressed_load->part)) out.pressed_load.reset();
        }
    }
    out.box_drag = track_box_drag(state, pointer, !out.pressed_load);
    if (out.hovered_load && !pointer.pan_dragging)
        out.cursor = movable(out.hovered_load->part) ? CanvasCursor::open_hand : CanvasCursor::pointing_hand;

    const CanvasPalette palette = canvas_palette(state.appearance, dark_style_in_force());
    const PictureInputs inputs{state, model, selection, context, rect, palette, points, scratch};
    ResultOverlayOutcome drawn_results;
    bool pictured = false;
    if (store) {
        // The picture is painted and rendered offscreen only when what it shows changed; every
        // other frame shows the kept image and paints the hover over it.
        ImVec2 min, max;
        picture_rect(rect.min, rect.max, min, max);
        const CanvasPictureKey key = canvas_picture_key(state, model, selection, context, rect, *draw_list, palette);
        // The picture is reused only if its key matches, its rendering succeeded (a serial other
        // than 0) and the store still holds that very serial for the same rectangle. The last test
        // catches an image that the store has replaced or given up in the meantime.
        pictured = kept.key && *kept.key == key && kept.serial && store->held(PictureSlot::canvas, min, max) == kept.serial;
        if (!pictured) {
            ImDrawList& list = kept.list.begin(draw_list->GetClipRectMin(), draw_list->GetClipRectMax());
            // Painted without hover or hovered load, so moving the pointer over the model does not
            // make the picture outdated. The highlights come from `paint_hover`, on top of the
            // image.
            drawn_results = paint_picture(Painter{&list, nullptr}, inputs, std::nullopt, std::nullopt);
            kept.serial = store->render(PictureSlot::canvas, list, min, max);
            kept.failed = kept.serial == 0;
            // A running transition changes the picture with the clock: it is not kept.
            kept.key.reset();
            if (!drawn_results.animating && !kept.failed) kept.key = key;
            pictured = !kept.failed;
        }
        if (pictured) {
            store->show(PictureSlot::canvas, *draw_list);
            paint_hover(painter, inputs, hover, out.hovered_load);
        }
        // Rendered, the picture's vertices are needed no more; while a pan drags on, the next
        // frame paints a picture as large into the same buffers.
        if (!pointer.pan_dragging) kept.list.release();
    }
    // Reached without a store and also when the rendering above has just failed, so that frame
    // still shows the model. The highlights are painted in place here, and `paint_hover` is not
    // needed.
    if (!pictured) drawn_results = paint_picture(painter, inputs, hover, out.hovered_load);

    if (state.picking_grid_origin) {
        // A click with a finite snap point sets the origin and ends the picking; with a point that
        // is not finite the picking goes on. A secondary click ends it and leaves the origin as it
        // was.
        if (pointer.primary_clicked && state.snap_target) {
            const core::Vec2 p = snap_point(*state.snap_target);
            if (std::isfinite(p.x) && std::isfinite(p.y)) {
                state.grid_origin = p;
                state.picking_grid_origin = false;
            }
        } else if (pointer.secondary_clicked) {
            state.picking_grid_origin = false;
        }
        // The clicks are used up here, before the pointer is copied into the result, so the caller
        // does not also take the click that placed the origin as a selection or a context menu
        // request.
        pointer.primary_clicked = pointer.primary_double_clicked = pointer.secondary_clicked = false;
    } else if (pointer.secondary_clicked && pointer.position) {
        out.right_clicked_node = pick_node(points, *pointer.position, node_pick_radius);
    }

    // Pairs with the push near the top. An early return added between the two would leave the
    // window's clip stack unbalanced.
    draw_list->PopClipRect();
    out.snap_grid_spacing = state.snap_to_grid ? state.drawn_grid_spacing : std::nullopt;
    out.hover = hover;
    out.snap = state.snap_target;
    out.painter = painter;
    out.rect = rect;
    out.view = state.view;
    out.palette = palette;
    // The points and texts are handed out as pointers into the scratch, not as copies. The next
    // call of `draw_canvas` may rebuild what they refer to, so the caller should use them within
    // this frame.
    out.points = &points;
    out.texts = &scratch.texts;
    out.pointer = pointer.position;
    out.input = pointer;
    out.pick_mode = mode;
    out.animating = drawn_results.animating;
    return out;
}

}  // namespace quillbeam::gui
