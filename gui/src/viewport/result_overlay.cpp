/*
 * Draws the alternative the overlay holds and hands back a caption that lives in the buffers. A
 * static result goes to draw_static, which advances the transition and then either replays the
 * kept drawing or paints diagram, deformed shape and reactions afresh; a buckling result goes to
 * draw_buckling_mode; stale, failed and missing results give only a notice. Captions are described
 * by a CaptionKey and worded through cached_caption, and the kept static drawing is matched in the
 * same way by a StaticDrawingKey.
 */
#include "gui/src/viewport/result_overlay.hpp"

#include "gui/src/state/object_labels.hpp"
#include "gui/src/viewport/result_measures.hpp"
#include "gui/src/viewport/result_transition.hpp"

namespace quillbeam::gui {
namespace {

namespace kind = result_overlay_kind;

const char* diagram_letter(DiagramKind k) {
    switch (k) {
        case DiagramKind::n: return "N";
        case DiagramKind::v: return "V";
        // Leaves the switch for the return below, which a value matching no case would also reach.
        case DiagramKind::m: break;
    }
    return "M";
}

std::string source_label(const analysis::CaseRef& source) { return entity_label(analysis::case_entity(source)); }

// The caption of a static result: its source, then the diagram and the deformation parts.
std::string static_caption(const CaptionKey& key) {
    std::string text = translate_args("canvas-results-source", {{"source", fluent::Value(source_label(key.source))}});
    if (key.diagram >= 0) {
        text += ", ";
        const std::string letter = diagram_letter(static_cast<DiagramKind>(key.diagram));
        text += translate_args(key.diagram_drawn ? "canvas-results-diagram" : "canvas-results-diagram-zero",
                               {{"kind", fluent::Value(letter)}});
    }
    if (key.deformation == 1) {
        text += ", ";
        text += translate("canvas-results-no-displacement");
    } else if (key.deformation == 2) {
        text += ", ";
        text += translate_args("canvas-results-deformation", {{"scale", fluent::Value(format_scale_factor(key.value))}});
    }
    return text;
}

// The caption of an alternative that draws nothing.
std::string notice_caption(const ResultOverlay& overlay) {
    if (std::holds_alternative<kind::Stale>(overlay)) return translate("canvas-results-stale");
    if (std::holds_alternative<kind::Failed>(overlay)) return translate("canvas-results-failed");
    if (std::holds_alternative<kind::StaleBuckling>(overlay)) return translate("canvas-buckling-stale");
    // std::get throws for any alternative but Missing. draw_result_overlay has already returned
    // for Nothing, Static and Buckling, and the checks above take the stale and failed ones.
    const auto& missing = std::get<kind::Missing>(overlay);
    const analysis::CaseRef ref{missing.is_combination ? analysis::CaseKind::load_combination
                                                       : analysis::CaseKind::load_case,
                                missing.id};
    return translate_args(missing.is_combination ? "canvas-results-missing" : "canvas-results-missing-case",
                          {{"source", fluent::Value(source_label(ref))}});
}

// Returns a reference into the cache, so a pointer taken from it shows the new wording once a
// different key comes in. An empty cache.key differs from every key, so the first call makes the
// text.
const std::string& cached_caption(CaptionCache& cache, const CaptionKey& key, auto&& make) {
    if (cache.key != key) {
        cache.key = key;
        cache.text = make();
    }
    return cache.text;
}

// Call this after draw_static has put the result's own units into the context, since the key
// copies context.units. context.refs needs no field: it is taken from the copy, which the serial
// identifies.
StaticDrawingKey static_drawing_key(const ResultDrawContext& context, const ResultCopy& copy, const ResultView& view) {
    StaticDrawingKey key;
    key.copy = copy.serial;
    key.model = context.model;
    key.revision = context.model ? context.model->revision : 0;
    key.view = context.view;
    key.rect[0] = context.rect.min.x;
    key.rect[1] = context.rect.min.y;
    key.rect[2] = context.rect.max.x;
    key.rect[3] = context.rect.max.y;
    key.settings = view;
    key.units = context.units;
    key.palette = context.palette;
    key.conditions = draw_conditions(*context.painter.draw_list);
    key.cover = context.cover ? context.cover->serial() : 0;
    return key;
}

ResultOverlayOutcome draw_static(ResultDrawContext& context, const kind::Static& shown, ResultTransition& transition,
                                 double now) {
    // Advancing comes first: it leaves the copy to draw in transition.current, dereferenced on the
    // next line without a check, and step.previous tells whether a blend is running.
    const TransitionStep step = advance_result_transition(transition, *shown.result, now);
    ResultCopy& copy = *transition.current;
    context.refs = copy.refs;
    if (shown.units) context.units = *shown.units;

    // A still picture of thousands of members is handed over from the last frame as it was
    // drawn. It is kept once it has been the same for two frames, so that a pan or a zoom
    // does not pay for copies it never uses. A running transition changes every frame; a
    // recording painter wants the shapes.
    ImDrawList& list = *context.painter.draw_list;
    KeptStaticDrawing& kept = context.buffers->kept;
    const bool keep = !step.previous && !context.painter.record;
    std::optional<StaticDrawingKey> drawing_key;
    if (keep) {
        drawing_key = static_drawing_key(context, copy, shown.view);
        if (kept.key == drawing_key && can_replay(list, kept.drawing)) {
            replay_drawing(list, kept.drawing);
            // The labels are offered again rather than replayed with the shapes, because the
            // placement decides about them together with the other texts of this frame.
            context.painter.texts->offer_kept(kept.texts);
            const CaptionKey& said = kept.caption;
            return {&cached_caption(context.buffers->caption, said, [&] { return static_caption(said); }), false};
        }
    }
    // Both marks are taken before the first shape, so that a capture holds what this call adds and
    // not what was in the list earlier.
    const DrawMark mark = draw_mark(list);
    const std::size_t text_mark = context.painter.texts->mark();

    const ResultView& view = shown.view;
    CaptionKey key;
    key.language = i18n_state().language;
    key.tag = 0;
    key.source = copy.result.source;
    if (view.diagram) {
        key.diagram = static_cast<int>(*view.diagram);
        key.diagram_drawn = draw_result_diagrams(context, copy, *view.diagram, view.diagram_scale, step.previous, step.t);
    }
    if (view.show_deformed) {
        const auto* manual = std::get_if<ManualDeformation>(&view.deformation);
        // A manual factor takes the place of the automatic one. With neither, no shape is drawn
        // and the caption says there is no displacement.
        const std::optional<double> scale = manual ? std::optional(manual->factor) : copy.auto_scale;
        if (!scale) {
            key.deformation = 1;
        } else {
            key.deformation = 2;
            key.value = *scale;
            // The previous shape is blended at the scale it was drawn with. With automatic scales
            // of 50 before and 20 now, the old displacements still count 50 times; a manual factor
            // applies to both.
            const std::optional<double> previous_scale =
                !step.previous ? std::nullopt : manual ? std::optional(manual->factor) : step.previous->auto_scale;
            draw_deformed_shape(context, copy, *scale, step.previous, previous_scale, step.t);
        }
    }
    if (view.show_reactions) draw_reactions(context, copy.result);
    // Compared before the key is overwritten. For an unchanged view, frame 1 only stores its key,
    // frame 2 finds it equal and captures, and frame 3 can replay. Without the test on keep, two
    // empty keys would compare equal during a transition.
    const bool still = keep && kept.key == drawing_key;
    kept.key = drawing_key;
    // The old drawing does not belong to the key just stored, so it must not stay replayable when
    // no capture follows.
    kept.drawing.valid = false;
    if (still) {
        capture_drawing(list, mark, kept.drawing);
        context.painter.texts->keep_since(text_mark, kept.texts);
        kept.caption = key;
    }
    return {&cached_caption(context.buffers->caption, key, [&] { return static_caption(key); }), step.previous != nullptr};
}

}  // namespace

ResultOverlayOutcome draw_result_overlay(ResultDrawContext& context, const ResultOverlay& overlay,
                                         ResultTransition& transition, double now) {
    // Recurses once with the buffers' own placement installed, so that the inner call only
    // collects the labels. The caller's painter is put back before they are painted, while the
    // changes draw_static makes to context.units and context.refs remain.
    if (!context.painter.texts) {
        // Placed among themselves, over the overlay.
        TextPlacement& texts = context.buffers->texts;
        texts.begin(context.rect, context.palette.background);
        const Painter painter = context.painter;
        context.painter.texts = &texts;
        const ResultOverlayOutcome outcome = draw_result_overlay(context, overlay, transition, now);
        context.painter = painter;
        texts.decide();
        texts.paint(painter);
        return outcome;
    }
    if (const auto* shown = std::get_if<kind::Static>(&overlay)) {
        // Without a result a static overlay falls through: it empties the transition and gives no
        // caption.
        if (shown->result) return draw_static(context, *shown, transition, now);
    }
    clear_result_transition(transition);
    if (std::holds_alternative<kind::Nothing>(overlay) || std::holds_alternative<kind::Static>(overlay)) return {};
    if (const auto* mode = std::get_if<kind::Buckling>(&overlay))
        return {mode->result ? draw_buckling_mode(context, *mode->result, mode->mode) : nullptr, false};
    CaptionKey key;
    key.language = i18n_state().language;
    // The tag tells the notices apart. A missing result also needs its source in the key, or going
    // from one missing case to another would keep the old name.
    key.tag = overlay.index();
    if (const auto* missing = std::get_if<kind::Missing>(&overlay))
        key.source = {missing->is_combination ? analysis::CaseKind::load_combination : analysis::CaseKind::load_case,
                      missing->id};
    return {&cached_caption(context.buffers->caption, key, [&] { return notice_caption(overlay); }), false};
}

}  // namespace quillbeam::gui
