#include "gui/src/viewport/result_overlay.hpp"

#include "gui/src/panels/object_labels.hpp"
#include "gui/src/viewport/result_measures.hpp"

namespace quillbeam::gui {
namespace {

namespace kind = result_overlay_kind;

const char* diagram_letter(DiagramKind k) {
    switch (k) {
        case DiagramKind::n: return "N";
        case DiagramKind::v: return "V";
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
    const auto& missing = std::get<kind::Missing>(overlay);
    const analysis::CaseRef ref{missing.is_combination ? analysis::CaseKind::load_combination
                                                       : analysis::CaseKind::load_case,
                                missing.id};
    return translate_args(missing.is_combination ? "canvas-results-missing" : "canvas-results-missing-case",
                          {{"source", fluent::Value(source_label(ref))}});
}

const std::string& cached(CaptionCache& cache, const CaptionKey& key, auto&& make) {
    if (cache.key != key) {
        cache.key = key;
        cache.text = make();
    }
    return cache.text;
}

ResultOverlayOutcome draw_static(ResultDrawContext& context, const kind::Static& shown, ResultTransition& transition,
                                 double now) {
    const TransitionStep step = advance_result_transition(transition, *shown.result, now);
    ResultCopy& copy = *transition.current;
    context.refs = copy.refs;
    if (shown.units) context.units = *shown.units;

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
        const std::optional<double> scale = manual ? std::optional(manual->factor) : copy.auto_scale;
        if (!scale) {
            key.deformation = 1;
        } else {
            key.deformation = 2;
            key.value = *scale;
            const std::optional<double> previous_scale =
                !step.previous ? std::nullopt : manual ? std::optional(manual->factor) : step.previous->auto_scale;
            draw_deformed_shape(context, copy, *scale, step.previous, previous_scale, step.t);
        }
    }
    if (view.show_reactions) draw_reactions(context, copy.result);
    return {&cached(context.buffers->caption, key, [&] { return static_caption(key); }), step.previous != nullptr};
}

}  // namespace

ResultOverlayOutcome draw_result_overlay(ResultDrawContext& context, const ResultOverlay& overlay,
                                         ResultTransition& transition, double now) {
    if (const auto* shown = std::get_if<kind::Static>(&overlay)) {
        if (shown->result) return draw_static(context, *shown, transition, now);
    }
    clear_result_transition(transition);
    if (std::holds_alternative<kind::Nothing>(overlay) || std::holds_alternative<kind::Static>(overlay)) return {};
    if (const auto* mode = std::get_if<kind::Buckling>(&overlay))
        return {mode->result ? draw_buckling_mode(context, *mode->result, mode->mode) : nullptr, false};
    CaptionKey key;
    key.language = i18n_state().language;
    key.tag = overlay.index();
    if (const auto* missing = std::get_if<kind::Missing>(&overlay))
        key.source = {missing->is_combination ? analysis::CaseKind::load_combination : analysis::CaseKind::load_case,
                      missing->id};
    return {&cached(context.buffers->caption, key, [&] { return notice_caption(overlay); }), false};
}

}  // namespace quillbeam::gui
