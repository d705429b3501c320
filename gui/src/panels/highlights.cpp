/*
 * Turns a solved load case or combination into a highlight ready for display: a point in the
 * model, a value text, a location text and the number behind them. result_highlight picks the
 * search for the requested kind; each search scans the result, passes over non-finite candidates
 * and falls back to negligible_highlight when nothing noticeable is left. governing_highlight
 * repeats this over the solved results and keeps the largest magnitude. Numbers come from the
 * result alone, while the model supplies positions and names, so a highlight can carry a value
 * without a point.
 */
#include "gui/src/panels/highlights.hpp"

#include <cmath>

#include "analysis/src/diagrams.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "report/src/svg/reference_magnitudes.hpp"

namespace quillbeam::gui {
namespace {

// The cut-off scales with the result, so round-off is not presented as a peak: with a reference
// force of 10 000 N, a shear of 1e-5 N or less is negligible.
constexpr double negligible_highlight_share = 1e-9;
// Sets how finely a peak is located, because the reported deflection is the largest sample and not
// a solved maximum.
constexpr std::size_t deflection_parts = 32;

// The point at x along the member's straight axis; none when the member or a node is gone.
std::optional<core::Vec2> member_point(const core::Model& model, core::Id member_id, double x) {
    const auto ends = core::member_end_points(model, member_id);
    const auto length = core::member_length(model, member_id);
    if (!ends || !length) return std::nullopt;
    // A member of zero length maps to its start node instead of dividing by zero. Otherwise x is
    // turned into a fraction: x = 1.5 on a length of 6 gives t = 0.25, a quarter of the way from
    // start to end.
    const double t = *length > 0.0 ? x / *length : 0.0;
    return core::Vec2{ends->start.x + t * (ends->end.x - ends->start.x),
                      ends->start.y + t * (ends->end.y - ends->start.y)};
}

ResultHighlight deflection_highlight(const analysis::CaseResult& result, const core::Model& model,
                                     const core::DisplayUnits& units) {
    const MemberDeflectionPeak peak = largest_member_deflection(result);
    // A member line that is entirely zero is still found, so the magnitude needs its own test.
    if (!peak.found || !(peak.magnitude > 0.0)) return negligible_highlight();
    return ResultHighlight{member_point(model, peak.member, peak.x),
                           core::format_quantity(peak.magnitude, units.displacement, 3),
                           member_location_text(model, units.length, peak.member, peak.x), peak.magnitude};
}

ResultHighlight member_force_highlight(core::ResultPin kind, const analysis::CaseResult& result,
                                       const core::Model& model, const core::DisplayUnits& units) {
    // A pointer to member selects the diagram, so one scan serves all three forces. Every kind
    // other than moment and shear ends up at the axial diagram, so callers must pass only these
    // three kinds, as result_highlight does.
    auto diagram = kind == core::ResultPin::moment  ? &analysis::MemberForceDiagrams::m
                   : kind == core::ResultPin::shear ? &analysis::MemberForceDiagrams::v
                                                    : &analysis::MemberForceDiagrams::n;
    // The order settles ties: extremes of -5 and +5 in one member report -5, since the later one
    // is not strictly larger.
    const auto peak = largest_abs_extreme(result, diagram, ExtremeOrder::min_first);
    if (!peak) return negligible_highlight();
    const report::ReferenceMagnitudes refs = report::result_reference_magnitudes(result);
    const bool moment = kind == core::ResultPin::moment;
    // The reference must have the dimension of the diagram: moments are measured against the
    // moment reference, shear and axial force against the force reference.
    const double threshold = negligible_highlight_share * (moment ? refs.moment_ref : refs.force_ref);
    // Written as a negated "greater than" so that a NaN threshold counts as negligible, and so
    // does a zero peak against a zero reference.
    if (!(std::abs(peak->value) > threshold)) return negligible_highlight();
    ResultHighlight highlight{member_point(model, peak->member, peak->x),
                              moment ? core::format_quantity(peak->value, units.moment, 2)
                                     : core::format_quantity(peak->value, units.force, 2),
                              member_location_text(model, units.length, peak->member, peak->x), peak->value};
    // Only axial force gets a word for its sign; a positive value is tension.
    if (kind == core::ResultPin::axial) {
        highlight.location_text += " \u00b7 ";
        highlight.location_text += translate(peak->value > 0.0 ? "highlights-tension" : "highlights-compression");
    }
    return highlight;
}

ResultHighlight reaction_highlight(const analysis::CaseResult& result, const core::Model& model,
                                   const core::DisplayUnits& units) {
    std::optional<std::pair<core::Id, double>> best;
    for (const auto& [node, r] : result.reactions) {
        // A direction without a reaction counts as zero: ux = 3000 and uy = 4000 give 5000, while
        // uy = 4000 alone gives 4000.
        const double resultant = std::hypot(r.ux.value_or(0.0), r.uy.value_or(0.0));
        // A NaN stored first would never be replaced, because every comparison with it is false,
        // and an infinity would beat all finite reactions.
        if (!std::isfinite(resultant)) continue;
        // Among equal resultants the higher node id wins.
        if (!best || resultant >= best->second) best = {node, resultant};
    }
    if (!best) return negligible_highlight();
    const double threshold = negligible_highlight_share * report::result_reference_magnitudes(result).force_ref;
    if (!(best->second > threshold)) return negligible_highlight();
    ResultHighlight highlight;
    // When the node is gone the point stays empty but the texts and value are still filled in;
    // governing_highlight then leaves this highlight out.
    if (const auto node = core::node_by_id(model, best->first)) highlight.point = core::Vec2{node->get().x, node->get().y};
    highlight.value_text = core::format_quantity(best->second, units.force, 2);
    highlight.location_text =
        translate_args("highlights-at-node", {{"node", core::node_name_by_id(model, best->first)}});
    highlight.value = best->second;
    return highlight;
}

}  // namespace

ResultHighlight negligible_highlight() {
    return ResultHighlight{std::nullopt, "\u2248 0", translate("highlights-negligible"), 0.0};
}

std::string member_location_text(const core::Model& model, core::LengthUnit length, core::Id member_id, double x) {
    return translate_args("highlights-in-member", {{"member", core::member_name_by_id(model, member_id)},
                                                   {"x", core::format_quantity(x, length, 3)}});
}

MemberDeflectionPeak largest_member_deflection(const analysis::CaseResult& result) {
    MemberDeflectionPeak peak;
    for (const auto& [member, line] : result.deflections) {
        for (const analysis::DeflectionSample& sample : analysis::member_deflection_samples(line, deflection_parts)) {
            const double magnitude = std::hypot(sample.dx, sample.dy);
            if (!std::isfinite(magnitude)) continue;
            // The first finite sample is taken even when it is zero, so found means that a usable
            // sample existed, not that the member moved.
            if (peak.found && !(magnitude > peak.magnitude)) continue;
            peak = {true, member, sample.distance, magnitude};
        }
    }
    return peak;
}

std::optional<DiagramPeak> largest_abs_extreme(const analysis::CaseResult& result,
                                               fem::Diagram analysis::MemberForceDiagrams::*diagram,
                                               ExtremeOrder order) {
    std::optional<DiagramPeak> best;
    const auto offer = [&](core::Id member, const fem::DiagramPoint& candidate) {
        const auto [x, value] = candidate;
        if (!std::isfinite(value)) return;
        // Magnitudes are compared but the signed value is stored: after -8, a candidate of 5 or 8
        // changes nothing, while 9 replaces it.
        if (best && !(std::abs(value) > std::abs(best->value))) return;
        best = DiagramPeak{member, x, value};
    };
    for (const auto& [member, diagrams] : result.diagrams) {
        const fem::Diagram& d = diagrams.*diagram;
        if (order == ExtremeOrder::min_first) {
            offer(member, fem::diagram_min(d));
            offer(member, fem::diagram_max(d));
        } else {
            offer(member, fem::diagram_max(d));
            offer(member, fem::diagram_min(d));
        }
    }
    return best;
}

ResultHighlight result_highlight(core::ResultPin kind, const analysis::CaseResult& result, const core::Model& model,
                                 const core::DisplayUnits& units) {
    switch (kind) {
        case core::ResultPin::deflection: return deflection_highlight(result, model, units);
        case core::ResultPin::reaction: return reaction_highlight(result, model, units);
        case core::ResultPin::moment:
        case core::ResultPin::shear:
        case core::ResultPin::axial: return member_force_highlight(kind, result, model, units);
    }
    // Reached only by a value that matches none of the cases above.
    return negligible_highlight();
}

std::optional<GoverningHighlight> governing_highlight(core::ResultPin kind, const analysis::AnalysisResults& results,
                                                      const core::Model& model, const core::DisplayUnits& units) {
    std::optional<GoverningHighlight> best;
    const auto offer = [&](const analysis::CaseResult& result) {
        ResultHighlight highlight = result_highlight(kind, result, model, units);
        // This also drops negligible highlights, which have no point, so a kind that is negligible
        // in every result has no governing one.
        if (!highlight.point || !std::isfinite(highlight.value)) return;
        // Signs are ignored and ties go to the later result: -12 in a load case gives way to 12 in
        // a combination.
        if (best && !(std::abs(highlight.value) >= std::abs(best->highlight.value))) return;
        best = GoverningHighlight{result.source, std::move(highlight)};
    };
    // Load cases must be offered before combinations, since the order decides which of two equal
    // results governs.
    for (const auto& [id, result] : results.cases) offer(result);
    for (const auto& [id, result] : results.combinations) offer(result);
    return best;
}

}  // namespace quillbeam::gui
