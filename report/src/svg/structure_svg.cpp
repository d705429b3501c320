/*
 * Builds the whole drawing as one SVG string. The page fit comes first, since every layer maps
 * model points through its transform; then the diagram, structure, deformed shape, loads and
 * reactions are written in that order, later ones painting over earlier ones. Labels are gathered
 * in one shared list while the layers run and are written after them. Notes are collected along
 * the way too, which is why the title block that prints them comes last.
 */
#include "report/src/svg/structure_svg.hpp"

#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "core/src/model/entity.hpp"
#include "core/src/model/queries.hpp"
#include "core/src/units/number_text.hpp"
#include "report/src/svg/deflection_layer.hpp"
#include "report/src/svg/diagram_layer.hpp"
#include "report/src/svg/document_size.hpp"
#include "report/src/svg/drawing_texts.hpp"
#include "report/src/svg/loads_layer.hpp"
#include "report/src/svg/palette.hpp"
#include "report/src/svg/reactions_layer.hpp"
#include "report/src/svg/reference_magnitudes.hpp"
#include "report/src/svg/structure_layer.hpp"
#include "report/src/svg/title_block.hpp"
#include "report/src/svg/value_text.hpp"

namespace quillbeam::report {

namespace {

// The automatic scale draws the largest displacement at 8 % of the model extent.
constexpr double deformation_share = 0.08;

std::string units_line(const core::DisplayUnits& u, double scale) {
    using core::unit_symbol;
    std::string line = fmt::format(
        "Units: length {}, force {}, moment {}, distributed load {}, displacement {}, "
        "rotation {}. Drawing scale 1 m = ",
        unit_symbol(u.length), unit_symbol(u.force), unit_symbol(u.moment),
        unit_symbol(u.distributed_load), unit_symbol(u.displacement), unit_symbol(u.rotation));
    core::append_svg_number(line, scale);
    line += " px.";
    return line;
}

std::string analysis_line(const analysis::CaseResult& result) {
    // Both conditions are needed: the iteration data is dereferenced for the text, and the order
    // says that it applies. Anything else is described as linear.
    if (result.second_order && result.order == core::AnalysisOrder::second_order)
        return fmt::format("Second-order (P-\u0394/P-\u03b4), {} iterations, {} parts per member",
                           result.second_order->iterations, result.second_order->parts_per_member);
    return "First-order linear";
}

std::string joined_notes(const std::vector<std::string>& notes, bool loads) {
    // Without a note the line still tells what is on the page; the loads are named here because
    // drawing them adds no note of its own, apart from self-weight.
    if (notes.empty()) return loads ? "Geometry and loads only" : "Geometry only";
    std::string line;
    for (const std::string& note : notes) {
        if (!line.empty()) line += " \u00b7 ";
        line += note;
    }
    return line;
}

std::string diagram_note(std::span<const MemberExtremes> extremes, DiagramKind kind, double height,
                         const core::DisplayUnits& units) {
    // The height is a length in model metres, not pixels, so the reader can compare it with the
    // structure at the stated drawing scale.
    const double largest = largest_diagram_ordinate(extremes, kind);
    const std::string value = kind == DiagramKind::moment
                                  ? format_moment_value(largest, units.moment, drawing_decimals)
                                  : format_force_value(largest, units.force, drawing_decimals);
    return fmt::format("{0} diagram: largest |{0}| = {1} drawn {2} high", diagram_letter(kind),
                       value, format_length_value(height, units.length, drawing_decimals));
}

bool draws_diagram(DiagramKind kind) {
    return kind == DiagramKind::axial || kind == DiagramKind::shear || kind == DiagramKind::moment;
}

// The explicit factor when it is usable, else the automatic one.
std::optional<double> deformation_scale(const analysis::CaseResult& result,
                                        const SvgOptions& options, double model_extent) {
    // A usable explicit factor is taken as it is, without rounding to the 1-2-5 series.
    if (options.deformation_scale && std::isfinite(*options.deformation_scale) &&
        *options.deformation_scale > 0.0)
        return options.deformation_scale;
    // For an extent of 10 m and a largest deflection of 0.003 m the quotient is 0.8 / 0.003 ≈ 267,
    // which gives the factor 200. A deflection of zero makes the quotient infinite or NaN; the
    // series function answers that with nothing, and the caller then notes that there is no
    // displacement.
    return series_step_at_or_below(deformation_share * model_extent /
                                   largest_deflection(result.deflections, 0.0));
}

}  // namespace

bool result_is_current(const analysis::CaseResult& result, const core::Model& model) {
    return result.revision == model.revision && result.status == analysis::result_status_complete;
}

std::optional<double> series_step_at_or_below(double m) {
    if (!std::isfinite(m) || !(m > 0.0)) return std::nullopt;
    // For m = 267, p is 100 and r is 2.67, so the step is 200; for m = 0.07, p is 0.01 and r is 7,
    // so the step is 0.05.
    double p = std::pow(10.0, std::floor(std::log10(m)));
    double r = m / p;
    // log10 may round across a power of ten; keep 1 ≤ r < 10.
    if (r < 1.0) {
        // For an m just below 1000, log10 may round to 3, so p is 1000 and r is just below 1;
        // after the correction p is 100 and the step 500 instead of 1000, which would lie above m.
        p /= 10.0;
        r = m / p;
    } else if (r >= 10.0) {
        p *= 10.0;
        r = m / p;
    }
    if (r >= 5.0) return 5.0 * p;
    if (r >= 2.0) return 2.0 * p;
    return p;
}

std::string deformation_factor_text(double factor) {
    // Three fixed decimals would lose the digits of so small a factor, so significant digits are
    // used here.
    if (factor > 0.0 && factor < 0.001) return core::format_significant(factor, 3);
    if (factor >= 10.0) return core::fixed_text(std::round(factor), 0);
    std::string text = core::fixed_text(factor, 3);
    core::drop_fraction_zeros(text);
    return text;
}

std::string write_structure_svg(const core::Model& model, const analysis::CaseResult* results,
                                const core::DisplayUnits& units, const SvgOptions& options,
                                ElementSink* sink, std::span<const MemberExtremes> known_extremes) {
    const double width = page_width(options);
    const double height = page_height(options);
    const PageFit fit = fit_page(core::finite_node_bounds(model), width, height,
                                 options.title_block ? title_block_height : 0.0);
    const PageTransform& transform = fit.transform;
    const SvgPalette palette = svg_palette(options.print_theme);
    // Null both without results and with outdated ones; the note near the end tells the two apart
    // by looking at `results` again.
    const analysis::CaseResult* current =
        results && result_is_current(*results, model) ? results : nullptr;

    SvgWriter writer;
    writer.sink = sink;
    reserve_text(writer, expected_document_size(model, current));
    std::vector<std::string> notes;
    write_document_start(writer, width, height, palette.background);
    // Every text of the layers is placed with the others and written in the group `labels`,
    // over the layers.
    DrawingTexts texts;
    // The list must be attached before the first layer is written, and the title block is entered
    // as an obstacle before any label is placed, so that labels can keep clear of it.
    writer.texts = &texts;
    if (options.title_block) texts.add_obstacle(title_block_box(transform));

    // The extremes of every diagram, found once: the reference sizes, the diagram and its note
    // read them.
    std::vector<MemberExtremes> found;
    // A view of either the caller's extremes or `found`, which is declared outside the branches so
    // that the view stays valid for the rest of the function.
    std::span<const MemberExtremes> extremes;
    // Only the count is compared, so the caller must pass the extremes of this very result, in the
    // order of its diagrams.
    if (current && known_extremes.size() == current->diagrams.size()) {
        extremes = known_extremes;
    } else if (current) {
        found = result_extremes(*current);
        extremes = found;
    }
    ReferenceMagnitudes refs;
    if (current) refs = result_reference_magnitudes(*current, extremes);
    if (current && draws_diagram(options.diagram)) {
        // The scale is a share of the model extent: the fallback 0.1 draws the diagram 2 m high on
        // a model 20 m wide.
        const double scale = std::isfinite(options.diagram_scale) && options.diagram_scale > 0.0
                                 ? options.diagram_scale
                                 : 0.1;
        const double drawn_height = scale * fit.model_extent;  // m
        // The layer reports whether it drew anything; if not, the note says that the diagram is
        // zero instead of giving a largest value.
        if (write_diagram_layer(writer, *current, extremes, options.diagram, drawn_height, transform,
                                units, palette, refs))
            notes.push_back(diagram_note(extremes, options.diagram, drawn_height, units));
        else
            notes.push_back(fmt::format("{} diagram: zero", diagram_letter(options.diagram)));
    }
    if (sink) {
        // The structure is drawn alike wherever the page, the palette and the labels are.
        sink->begin_layer(fmt::format("structure {} {} {} {} {} {} {} {} {}", options.labels,
                                      options.print_theme, transform.centre_x, transform.centre_y,
                                      transform.page_centre_x, transform.page_centre_y,
                                      transform.width, transform.height, transform.scale));
    }
    write_structure_layer(writer, model, transform, palette, options.labels);
    if (sink) sink->end_layer();
    if (current && options.deformed) {
        if (const auto scale = deformation_scale(*current, options, fit.model_extent)) {
            write_deformed_layer(writer, *current, transform, *scale, palette);
            notes.push_back("Deformation \u00d7" + deformation_factor_text(*scale));
        } else {
            notes.emplace_back("Deformation: no displacement");
        }
    }
    if (options.loads) {
        write_loads_layer(writer, model, *options.loads, transform, palette, units);
        const auto load_case = core::load_case_by_id(model, *options.loads);
        if (load_case && load_case->get().include_self_weight)
            notes.emplace_back("Self-weight included");
    }
    if (current && options.reactions) {
        write_reactions_layer(writer, *current, model, transform, units, palette, refs);
        // Without this note a drawing with reactions alone could be titled "Geometry only" by
        // joined_notes; with a diagram or a deformed shape there is already a note about results.
        if (!draws_diagram(options.diagram) && !options.deformed)
            notes.emplace_back("Support reactions");
    }
    if (results && !current)
        notes.emplace_back("Results are out of date for this model revision and are not drawn");
    // Read only after the layers, because the writer adds to the count as they are written.
    if (writer.skipped > 0)
        notes.push_back(fmt::format("{} element(s) with non-finite coordinates not drawn",
                                    writer.skipped));

    write_text_group(writer, texts, transform);
    if (options.title_block) {
        const TitleBlockTexts title_texts{options.title,
                                          options.subtitle,
                                          units_line(units, transform.scale),
                                          joined_notes(notes, options.loads.has_value()),
                                          revision_line(model.revision),
                                          current ? analysis_line(*current) : std::string()};
        write_title_block(writer, transform, palette, title_texts);
    }
    write_document_end(writer);
    // A member of a local is not moved on return by itself, so without std::move the whole
    // document would be copied.
    return std::move(writer.out);
}

}  // namespace quillbeam::report
