// The buckling mode overlay.

#include <cmath>

#include "core/src/model/queries.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/state/object_labels.hpp"
#include "gui/src/viewport/result_overlay.hpp"
#include "gui/src/viewport/result_screen.hpp"

namespace quillbeam::gui {
namespace {

// Ties the drawn size to the structure, since a buckling mode has a shape but no magnitude of its
// own.
constexpr double mode_share = 0.08;       // of the model's extent, for the largest displacement
// Keeps the scale above zero when all finite nodes lie on one point.
constexpr double min_extent = 1e-6;       // m
constexpr float mode_line_width = 2.0f;        // px

// The mode's sampled shape and its largest displacement, sampled again only for another
// result, revision or mode.
const BucklingShapeCache& mode_shape(BucklingShapeCache& cache, const analysis::BucklingResult& result,
                                     std::size_t mode) {
    // Indexes without a check: draw_buckling_mode has already turned away a mode beyond the end.
    const analysis::BucklingMode& chosen = result.modes[mode];
    // The address alone does not identify a result, because a later one can occupy the same
    // memory; revision, factor and member count are compared as well.
    if (cache.result != &result || cache.revision != result.revision || cache.mode != mode ||
        cache.alpha_cr != chosen.alpha_cr || cache.shape.members.size() != chosen.member_shapes.size()) {
        cache.result = &result;
        cache.revision = result.revision;
        cache.mode = mode;
        cache.alpha_cr = chosen.alpha_cr;
        cache.shape = sample_deflection_lines(chosen.member_shapes);
        cache.largest = 0.0;
        // One maximum over all members, so that a single scale serves the whole mode and the
        // members keep their proportions to each other.
        for (const MemberDeflectionSamples& member : cache.shape.members)
            cache.largest = std::max(cache.largest, member.largest);
    }
    return cache;
}

// Builds the text only when its key differs from the cached one. The language is part of the key,
// so switching it renews the caption.
const std::string& mode_caption(CaptionCache& cache, const analysis::BucklingResult& result, std::size_t mode) {
    CaptionKey key;
    key.language = i18n_state().language;
    key.tag = 5;
    key.source = result.source;
    key.value = result.modes[mode].alpha_cr;
    key.mode = mode;
    if (cache.key != key) {
        cache.key = key;
        // The mode index counts from zero and the caption from one, so index 0 reads as mode 1;
        // the factor is shown to four significant digits.
        cache.text = translate_args(
            "canvas-buckling-mode",
            {{"mode", fluent::Value(static_cast<std::int64_t>(mode + 1))},
             {"alpha", fluent::Value(core::format_significant(result.modes[mode].alpha_cr, 4))},
             {"source", fluent::Value(entity_label(analysis::case_entity(result.source)))}});
    }
    return cache.text;
}

}  // namespace

// Factor from mode displacements to drawn metres. A model 20 m by 5 m draws its largest
// displacement as 0.08 * 20 = 1.6 m, so `largest` 0.5 gives 3.2. Without finite nodes the extent
// counts as 1 m, and a `largest` of zero avoids the division.
double buckling_mode_scale(const core::Model& model, double largest) {
    const auto bounds = core::finite_node_bounds(model);
    const double drawn = bounds ? mode_share * std::max({bounds->max_x - bounds->min_x, bounds->max_y - bounds->min_y,
                                                         min_extent})
                                : mode_share;
    return largest > 0.0 ? drawn / largest : drawn;
}

const std::string* draw_buckling_mode(const ResultDrawContext& context, const analysis::BucklingResult& result,
                                      std::size_t mode) {
    if (mode >= result.modes.size()) return nullptr;
    const BucklingShapeCache& shape = mode_shape(context.buffers->buckling, result, mode);
    const double scale = buckling_mode_scale(*context.model, shape.largest);

    const Color color = context.palette.deformed;
    std::vector<ImVec2>& points = context.buffers->points;
    for (const MemberDeflectionSamples& member : shape.shape.members) {
        // All members' samples lie in one array; `first` is where this member's run of
        // deflection_stations begins.
        const auto stations = std::span(shape.shape.samples).subspan(member.first, deflection_stations);
        const ImVec2 a = model_to_screen(context.view, context.rect, stations.front().x, stations.front().y);
        const ImVec2 b = model_to_screen(context.view, context.rect, stations.back().x, stations.back().y);
        // How far in px the curve can stray from the undeformed line: scale 3.2, largest 0.5 and
        // 40 px per m give 64, plus 2 for the line width.
        const double reach = scale * member.largest * context.view.scale + mode_line_width;
        // Skips members wholly off the canvas; a reach that is not finite proves nothing, so such
        // a member goes on to the point checks.
        if (std::isfinite(reach) && !box_touches(context.rect, a.x, a.y, b.x, b.y, reach)) continue;
        points.clear();
        for (const analysis::DeflectionSample& s : stations) {
            const ImVec2 p = model_to_screen(context.view, context.rect, s.x + scale * s.dx, s.y + scale * s.dy);
            // An unusable point is left out, and the line then joins its neighbours directly.
            if (usable(p)) points.push_back(p);
        }
        if (points.size() < 2) continue;
        float phase = 0.0f;  // every member starts with a dash
        dashed_polyline(context.painter, points, dash_long, mode_line_width, color, phase);
    }
    // Points into the shared caption buffer, so the text holds only until another caption is made
    // there.
    return &mode_caption(context.buffers->caption, result, mode);
}

}  // namespace quillbeam::gui
