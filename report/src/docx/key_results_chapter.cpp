// The Key results chapter: the governing extreme of each quantity over all reported results,
// then one line of extremes per result.

#include "report/src/docx/key_results_chapter.hpp"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "analysis/src/diagrams.hpp"
#include "core/src/model/queries.hpp"
#include "report/src/docx/case_caption.hpp"
#include "report/src/docx/chapter_tables.hpp"
#include "report/src/docx/chapters.hpp"
#include "report/src/docx/format.hpp"
#include "report/src/docx/parallel_indices.hpp"

namespace quillbeam::report {

namespace {

// The displacement search looks at these samples and nowhere between them, so a peak that falls
// between two samples is reported by the largest sample near it, not by its true maximum.
constexpr std::size_t deflection_parts = 32;  // 33 samples per member

// Both texts of a quantity are kept together so that the two tables of the chapter are worded from
// one place.
struct QuantityNames {
    const char* label;   // in the governing table
    const char* column;  // heading of the overview column, before its unit
};
// The position in this array is the quantity's number: 0 displacement, 1 moment, 2 shear, 3 axial,
// 4 reaction. Loops over `q` read it by that number and `quantity_at` casts the same number, so a
// change of order here must go with the same change in `KeyQuantity` and in the overview table's
// headers.
constexpr std::array<QuantityNames, key_quantity_count> quantity_names{{
    {"Largest displacement", "u max"},
    {"Largest bending moment M", "|M| max"},
    {"Largest shear force V", "|V| max"},
    {"Largest axial force N", "|N| max"},
    {"Largest support reaction", "R max"},
}};

// A plain cast without a range check: `index` must be below `key_quantity_count`, as it is in the
// loops that call this.
KeyQuantity quantity_at(std::size_t index) { return static_cast<KeyQuantity>(index); }

// The number of a value in its display unit: displacements with three decimals, forces and
// moments with two.
std::string value_number(KeyQuantity quantity, double value, const core::DisplayUnits& units) {
    // There is no default label, so a compiler that checks switches over enumerations can point
    // out an enumerator added later without a case here.
    switch (quantity) {
        case KeyQuantity::displacement: return format_fixed_length(value, units.displacement, 3);
        case KeyQuantity::moment: return format_fixed_force(value, units.moment, 2);
        case KeyQuantity::shear:
        case KeyQuantity::axial:
        case KeyQuantity::reaction: return format_fixed_force(value, units.force, 2);
    }
    // Reached only by a value that is none of the enumerators above.
    return std::string(absent_value);
}

// Has to pick the same unit as `value_number` for each quantity, since the governing table prints
// the two side by side; if they differed, a number scaled to one unit would carry another's
// symbol.
std::string_view value_symbol(KeyQuantity quantity, const core::DisplayUnits& units) {
    switch (quantity) {
        case KeyQuantity::displacement: return core::unit_symbol(units.displacement);
        case KeyQuantity::moment: return core::unit_symbol(units.moment);
        case KeyQuantity::shear:
        case KeyQuantity::axial:
        case KeyQuantity::reaction: return core::unit_symbol(units.force);
    }
    return {};
}

// The best place along the members so far; the text is made once, for the winner.
struct MemberPlace {
    core::Id member_id = 0;
    double x = 0.0;  // m from the start node
    // In SI units. A displacement is stored as a magnitude, an internal force with its sign, which
    // is why the force search compares absolute values.
    double value = 0.0;
};

std::optional<ResultExtreme> extreme_at(const std::optional<MemberPlace>& best,
                                        const core::Model& model, core::LengthUnit length) {
    // Nothing finite was found, or the result has no members to search. The absence is passed on,
    // so that the tables can tell it from a real extreme of zero.
    if (!best) return std::nullopt;
    return ResultExtreme{extreme_place_text(model, length, best->member_id, best->x), best->value};
}

std::optional<ResultExtreme> largest_displacement(const analysis::CaseResult& result,
                                                  const core::Model& model,
                                                  core::LengthUnit length) {
    std::optional<MemberPlace> best;
    for (const auto& [member_id, deflection] : result.deflections)
        for (const analysis::DeflectionSample& sample :
             analysis::member_deflection_samples(deflection, deflection_parts)) {
            // The resultant of both components: dx = 3 mm with dy = −4 mm counts as 5 mm, so a
            // displacement is never shown negative.
            const double magnitude = std::hypot(sample.dx, sample.dy);
            // Non-finite samples are dropped before the comparison: a NaN taken as the first best
            // would stay, since every later `>` against it is false. The strict `>` keeps the
            // first of equal samples, and an undeformed result still yields its first sample with
            // the value 0.
            if (std::isfinite(magnitude) && (!best || magnitude > best->value))
                best = MemberPlace{member_id, sample.distance, magnitude};
        }
    return extreme_at(best, model, length);
}

DiagramKind diagram_kind(KeyQuantity quantity) {
    switch (quantity) {
        case KeyQuantity::moment: return DiagramKind::moment;
        case KeyQuantity::shear: return DiagramKind::shear;
        // Stands for axial; the caller passes only the three internal forces, so displacement and
        // reaction do not get here.
        default: return DiagramKind::axial;
    }
}

// `extremes` are those of the result's diagrams, in their order.
std::optional<ResultExtreme> largest_internal_force(const analysis::CaseResult& result,
                                                    std::span<const MemberExtremes> extremes,
                                                    KeyQuantity quantity,
                                                    const core::Model& model,
                                                    core::LengthUnit length) {
    const std::size_t k = diagram_index(diagram_kind(quantity));
    std::optional<MemberPlace> best;
    std::size_t member = 0;
    for (const auto& [member_id, diagrams] : result.diagrams) {
        // Entries are matched to diagrams by position alone, so the counter must advance once per
        // diagram, whether or not its values are finite. The span is read without a bounds check
        // and needs at least as many entries as the result has diagrams.
        const MemberExtremes& extreme = extremes[member++];
        // Both ends are tried because the largest magnitude may be the negative one: a minimum of
        // −12 kN against a maximum of 8 kN gives −12 kN, sign kept. With −10 and 10 the minimum,
        // tried first, stays.
        for (const auto& [x, value] : {extreme.min[k], extreme.max[k]})
            if (std::isfinite(value) && (!best || std::abs(value) > std::abs(best->value)))
                best = MemberPlace{member_id, x, value};
    }
    return extreme_at(best, model, length);
}

std::optional<ResultExtreme> largest_reaction(const analysis::CaseResult& result,
                                              const core::Model& model) {
    std::optional<std::pair<core::Id, double>> best;  // node id, resultant in N
    for (const auto& [node_id, reaction] : result.reactions) {
        // A component without a reaction counts as zero, so a support with only uy = 5000 N has a
        // resultant of 5000 N. Only these two force components enter.
        const double resultant = std::hypot(reaction.ux.value_or(0.0), reaction.uy.value_or(0.0));
        // Equal resultants: the later (higher) node id wins.
        if (std::isfinite(resultant) && (!best || resultant >= best->second))
            best.emplace(node_id, resultant);
    }
    if (!best) return std::nullopt;
    return ResultExtreme{"node " + core::node_name_by_id(model, best->first), best->second};
}

// The extremes of every reported result, in report order, by quantity.
using ResultExtremes = std::array<std::optional<ResultExtreme>, key_quantity_count>;

void push_governing_table(DocxBody& body, const ReportContext& context, ReportedResults reported,
                          const std::vector<ResultExtremes>& extremes) {
    DocxTable table;
    table.headers = {"Quantity", "Value", "Where", "Governing result"};
    table.right_aligned = {false, true, false, false};
    table.weights = {5, 3, 5, 7};
    for (std::size_t q = 0; q < key_quantity_count; ++q) {
        // The size, one past the last index, stands for "no result yet".
        std::size_t governing = reported.size();
        for (std::size_t r = 0; r < reported.size(); ++r) {
            const auto& extreme = extremes[r][q];
            // Equal magnitudes: the later result in report order wins.
            if (extreme && (governing == reported.size() ||
                            std::abs(extremes[governing][q]->value) <= std::abs(extreme->value)))
                governing = r;
        }
        // A quantity that no result has an extreme for gets no row here, whereas the overview
        // table keeps its column and shows a dash.
        if (governing == reported.size()) continue;
        const KeyQuantity quantity = quantity_at(q);
        const ResultExtreme& extreme = *extremes[governing][q];
        table.rows.push_back({quantity_names[q].label,
                              fmt::format("{} {}", value_number(quantity, extreme.value, context.units),
                                          value_symbol(quantity, context.units)),
                              extreme.where,
                              case_caption(context.model, reported[governing]->source)});
    }
    push_table(body, table);
}

void push_overview_table(DocxBody& body, const ReportContext& context, ReportedResults reported,
                         const std::vector<ResultExtremes>& extremes) {
    const core::DisplayUnits& units = context.units;
    // The value columns must stand in the order of the quantities' numbers, because the cells
    // below are pushed by a loop over `q`; each caption takes the unit that `value_number` uses
    // for that quantity.
    DocxTable table = value_table({"Result",
                                   unit_caption_length(quantity_names[0].column, units.displacement),
                                   unit_caption_moment(quantity_names[1].column, units.moment),
                                   unit_caption_force(quantity_names[2].column, units.force),
                                   unit_caption_force(quantity_names[3].column, units.force),
                                   unit_caption_force(quantity_names[4].column, units.force)});
    table.weights = {8, 3, 3, 3, 3, 3};
    for (std::size_t r = 0; r < reported.size(); ++r) {
        std::vector<std::string> row{case_caption(context.model, reported[r]->source)};
        for (std::size_t q = 0; q < key_quantity_count; ++q) {
            const auto& extreme = extremes[r][q];
            row.push_back(extreme ? value_number(quantity_at(q), extreme->value, units)
                                  : std::string(absent_value));
        }
        table.rows.push_back(std::move(row));
    }
    push_table(body, table);
}

}  // namespace

std::string extreme_place_text(const core::Model& model, core::LengthUnit length,
                               core::Id member_id, double x) {
    return fmt::format("member {} at x = {}", core::member_name_by_id(model, member_id),
                       core::format_quantity(x, length, 3));
}

std::optional<ResultExtreme> result_extreme(const analysis::CaseResult& result,
                                            std::span<const MemberExtremes> extremes,
                                            KeyQuantity quantity, const core::Model& model,
                                            core::LengthUnit length) {
    // Only the three internal forces read `extremes`; for displacement and reaction the span may
    // be empty.
    switch (quantity) {
        case KeyQuantity::displacement: return largest_displacement(result, model, length);
        case KeyQuantity::moment:
        case KeyQuantity::shear:
        case KeyQuantity::axial:
            return largest_internal_force(result, extremes, quantity, model, length);
        case KeyQuantity::reaction: return largest_reaction(result, model);
    }
    return std::nullopt;
}

std::optional<ResultExtreme> result_extreme(const analysis::CaseResult& result,
                                            KeyQuantity quantity, const core::Model& model,
                                            core::LengthUnit length) {
    const bool diagrams = quantity == KeyQuantity::moment || quantity == KeyQuantity::shear ||
                          quantity == KeyQuantity::axial;
    // The diagrams are searched only when the quantity needs them. The temporary vector lives
    // until the call returns, long enough for the span made from it. Each call searches anew, so a
    // caller asking for several quantities does better to find the extremes once and use the other
    // overload.
    return result_extreme(result, diagrams ? result_extremes(result) : std::vector<MemberExtremes>{},
                          quantity, model, length);
}

void write_key_results(DocxBody& body, const ReportContext& context, ReportedResults reported) {
    std::vector<std::vector<MemberExtremes>> extremes;
    extremes.reserve(reported.size());
    // Pushed in report order, since the overload called below pairs entry r with result r. The
    // vector stays alive here for the whole of that call.
    for (const analysis::CaseResult* result : reported) extremes.push_back(result_extremes(*result));
    write_key_results(body, context, reported, extremes);
}

void write_key_results(DocxBody& body, const ReportContext& context, ReportedResults reported,
                       ReportedExtremes diagram_extremes, std::size_t threads) {
    // Without results the chapter is left out altogether, heading included.
    if (reported.empty()) return;
    push_heading(body, HeadingKind::heading1, "Key results");
    push_paragraph(body, "The governing values among all reported load cases and combinations. "
                         "Largest means largest in magnitude; signs follow the conventions at "
                         "the end of the report.");
    // Sized before the loop so that each index writes only to its own element and the vector never
    // reallocates while threads are at work; no lock is needed for it.
    std::vector<ResultExtremes> extremes(reported.size());
    for_each_index(reported.size(), threads, [&](std::size_t r) {
        for (std::size_t q = 0; q < key_quantity_count; ++q)
            extremes[r][q] = result_extreme(*reported[r], diagram_extremes[r], quantity_at(q),
                                            context.model, context.units.length);
    });
    // The body is written outside the parallel loop, from finished extremes, so the order of the
    // text does not depend on the number of threads.
    push_governing_table(body, context, reported, extremes);
    push_styled_paragraph(body, "Heading2", "All results at a glance");
    push_overview_table(body, context, reported, extremes);
    push_styled_paragraph(body, "Note",
                          "Each line is the extreme of that result alone; the detailed tables "
                          "follow per result.");
}

}  // namespace quillbeam::report
