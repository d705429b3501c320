// One Results chapter per reported result: how it was computed, its equilibrium check, four
// drawings, and the tables of displacements, reactions, member end forces and extremes.

#include <fmt/format.h>

#include "analysis/src/equilibrium.hpp"
#include "core/src/model/queries.hpp"
#include "report/src/docx/case_caption.hpp"
#include "report/src/docx/chapter_tables.hpp"
#include "report/src/docx/chapters.hpp"
#include "report/src/docx/format.hpp"
#include "report/src/docx/table_writer.hpp"

namespace quillbeam::report {

namespace {

// The second-order sentence needs both the order and the details in `second_order`, because the
// iteration and part counts are read through that member. A result that lacks either one falls
// through to the first-order sentence.
std::string method_sentence(const analysis::CaseResult& result) {
    if (result.order == core::AnalysisOrder::second_order && result.second_order)
        return fmt::format("Second-order analysis (P-\u0394 and P-\u03b4), converged in {} "
                           "iterations with {} internal parts per frame member.",
                           result.second_order->iterations, result.second_order->parts_per_member);
    return "First-order linear elastic analysis.";
}

// Writes the stored check as a two-column table; nothing is recomputed from the model. The sums
// are converted to the display units named in their captions, while the relative residuals and the
// tolerance are ratios and are printed as they stand.
void push_equilibrium(DocxBody& body, const analysis::EquilibriumCheck& check,
                      const core::DisplayUnits& units) {
    push_styled_paragraph(body, "Heading2", "Equilibrium check");
    // Residuals of a balanced model lie close to zero, so they are written with an exponent: 0.002
    // N shown in kN is 2e-6, which three fixed decimals would print as 0.000.
    const auto force = [&](double value) {
        return core::exponent_text(value / core::unit_factor(units.force), 3);
    };
    DocxTable table = value_table({"Check", "Value"});
    // The last row's verdict comes from equilibrium_passed on the unrounded check, so it does not
    // depend on how the numbers above it are rounded for print.
    table.rows = {
        {unit_caption_force("\u03a3Fx residual", units.force), force(check.sum_fx)},
        {unit_caption_force("\u03a3Fy residual", units.force), force(check.sum_fy)},
        {unit_caption_moment("\u03a3Mz residual", units.moment),
         core::exponent_text(check.sum_mz / core::unit_factor(units.moment), 3)},
        {"Relative force residual", core::exponent_text(check.relative_force, 3)},
        {"Relative moment residual", core::exponent_text(check.relative_moment, 3)},
        {"Relative algebraic residual", core::exponent_text(check.algebraic_residual, 3)},
        {"Tolerance", core::exponent_text(check.tolerance, 0)},
        {"Result", analysis::equilibrium_passed(check) ? "passed" : "FAILED"},
    };
    push_table(body, table);
}

// `extremes` outlive the report's figures, as the result does.
ReportResult<void> push_figures(DocxBody& body, const ReportContext& context,
                                FigureContext& figures, const analysis::CaseResult& result,
                                std::span<const MemberExtremes> extremes, const std::string& caption) {
    push_styled_paragraph(body, "Heading2", "Drawings");
    // Every drawing starts from a copy of these options, so a flag set for one does not leak into
    // the next.
    const SvgOptions base = figure_base_options(caption);

    SvgOptions deformed = base;
    // One drawing carries the labels, the deformed shape and the reactions together; the diagrams
    // below leave these three flags as the base has them.
    deformed.labels = deformed.deformed = deformed.reactions = true;
    // The first figure that fails ends the section: its error goes up through write_section, and
    // no later drawing or table is added. What was already pushed stays in `body`, so a caller
    // must not use the body after an error.
    if (auto added = add_report_figure(context, body, figures, &result, deformed,
                                       "Deformed shape and support reactions, " + caption + ".", extremes);
        !added)
        return added;
    const std::pair<DiagramKind, const char*> diagrams[] = {
        {DiagramKind::axial, "Axial force N"},
        {DiagramKind::shear, "Shear force V"},
        {DiagramKind::moment, "Bending moment M"},
    };
    // One drawing per kind, in the order of the array, which is therefore the order in the
    // document. The array's name also becomes the start of the figure's caption.
    for (const auto& [kind, name] : diagrams) {
        SvgOptions options = base;
        options.diagram = kind;
        if (auto added = add_report_figure(context, body, figures, &result, options,
                                           fmt::format("{}, {}.", name, caption), extremes);
            !added)
            return added;
    }
    return {};
}

void push_displacements(DocxBody& body, const core::Model& model,
                        const analysis::CaseResult& result, const core::DisplayUnits& units) {
    push_styled_paragraph(body, "Heading2", "Nodal displacements");
    // The writer is given the number of rows before the first is written, here one for each node
    // in `displacements`. A change that skips or adds rows in the loop has to change this count
    // too.
    TableWriter table(body, value_table(displacement_headers(units)), result.displacements.size());
    for (const auto& [node_id, values] : result.displacements)
        write_nodal_row(table, model, node_id, values, units.displacement, units.rotation);
    table.finish();
}

// One row per supported node, then a row of totals. The totals are gathered in the same pass that
// writes the rows, so the map is walked once.
void push_reactions(DocxBody& body, const core::Model& model, const analysis::CaseResult& result,
                    const core::DisplayUnits& units) {
    push_styled_paragraph(body, "Heading2", "Support reactions");
    // The extra row is the total below the nodes; with no reactions at all the table still has
    // that row, showing zeros.
    TableWriter table(body,
                      value_table({"Node", unit_caption_force("Rx", units.force),
                                   unit_caption_force("Ry", units.force),
                                   unit_caption_moment("Mz", units.moment)}),
                      result.reactions.size() + 1);
    double sum_rx = 0.0;  // N; an absent component adds nothing
    double sum_ry = 0.0;
    for (const auto& [node_id, values] : result.reactions) {
        // Summed before conversion and rounding, so the total can differ from the sum of the
        // printed cells: three reactions of 0.4 N in kN each print as 0.000, yet their total of
        // 1.2 N prints as 0.001.
        sum_rx += values.ux.value_or(0.0);
        sum_ry += values.uy.value_or(0.0);
        write_nodal_row(table, model, node_id, values, units.force, units.moment);
    }
    table.begin_row(TableRowKind::bold_body);
    table.text("\u03a3");
    table.fixed(sum_rx, units.force, 3);
    table.fixed(sum_ry, units.force, 3);
    // Moments at different nodes cannot simply be added, since the forces' lever arms would count
    // as well, so the total is left blank. The empty cell is still written to keep the row at four
    // columns like its header.
    table.text("");
    table.end_row();
    table.finish();
}

// One row per member, seven cells each: the name, then three forces for either end. The order of
// the headers must match the order in which the inner loop writes.
void push_end_forces(DocxBody& body, const core::Model& model, const analysis::CaseResult& result,
                     const core::DisplayUnits& units) {
    push_styled_paragraph(body, "Heading2", "Member end forces");
    TableWriter table(
        body,
        value_table({"Member", unit_caption_force("N start", units.force),
                     unit_caption_force("V start", units.force), unit_caption_moment("M start", units.moment),
                     unit_caption_force("N end", units.force), unit_caption_force("V end", units.force),
                     unit_caption_moment("M end", units.moment)}),
        result.end_forces.size());
    for (const auto& [member_id, forces] : result.end_forces) {
        table.begin_row();
        table.text(core::member_name_by_id(model, member_id));
        // The second half: the internal forces N, V, M at the start, then at the end.
        for (std::size_t end = 0; end < 2; ++end) {
            // The start takes entries 6, 7 and 8, the end 9, 10 and 11, so `forces` must hold at
            // least twelve values; the first six are not printed.
            const std::size_t at = 6 + 3 * end;
            table.fixed(forces[at], units.force, 2);
            table.fixed(forces[at + 1], units.force, 2);
            table.fixed(forces[at + 2], units.moment, 2);
        }
        table.end_row();
    }
    table.finish();
}

// `extremes` must hold one entry for each entry of `result.diagrams`, in the same order. The two
// are matched by position alone and the index is not checked, so a shorter or reordered span would
// read out of bounds or put values beside the wrong member.
void push_extremes(DocxBody& body, const core::Model& model, const analysis::CaseResult& result,
                   std::span<const MemberExtremes> extremes, const core::DisplayUnits& units) {
    push_styled_paragraph(body, "Heading2", "Member force extremes");
    const core::ForceUnit force = units.force;
    TableWriter table(
        body,
        value_table({"Member", unit_caption_force("N min", force), unit_caption_force("N max", force),
                     unit_caption_force("V min", force), unit_caption_force("V max", force),
                     unit_caption_moment("M min", units.moment), unit_caption_length("at x", units.length),
                     unit_caption_moment("M max", units.moment), unit_caption_length("at x", units.length)}),
        result.diagrams.size());
    // The slots of the three kinds in each member's `min` and `max`, looked up once, before the
    // loop.
    const std::size_t n = diagram_index(DiagramKind::axial), v = diagram_index(DiagramKind::shear);
    const std::size_t m = diagram_index(DiagramKind::moment);
    std::size_t member = 0;
    for (const auto& [member_id, diagrams] : result.diagrams) {
        // The counter moves on with every diagram entry, so a `continue` placed before this line
        // would shift all later members by one.
        const MemberExtremes& extreme = extremes[member++];
        // Each extreme is a pair of the position along the member and the value there, position
        // first. For the moment both are printed, value before position; for N and V only `second`
        // is used.
        const auto [m_min_x, m_min] = extreme.min[m];
        const auto [m_max_x, m_max] = extreme.max[m];
        table.begin_row();
        table.text(core::member_name_by_id(model, member_id));
        table.fixed(extreme.min[n].second, force, 2);
        table.fixed(extreme.max[n].second, force, 2);
        table.fixed(extreme.min[v].second, force, 2);
        table.fixed(extreme.max[v].second, force, 2);
        table.fixed(m_min, units.moment, 2);
        table.fixed(m_min_x, units.length, 3);
        table.fixed(m_max, units.moment, 2);
        table.fixed(m_max_x, units.length, 3);
        table.end_row();
    }
    table.finish();
}

// The section with the extremes of the tables; the drawings read `figure_extremes`, or find
// their own when there are none.
ReportResult<void> write_section(DocxBody& body, const ReportContext& context, FigureContext& figures,
                                 const analysis::CaseResult& result, std::span<const MemberExtremes> extremes,
                                 std::span<const MemberExtremes> figure_extremes) {
    const core::Model& model = context.model;
    const core::DisplayUnits& units = context.units;
    // The heading and the figure captions share this one text, so they name the result alike.
    const std::string caption = case_caption(model, result.source);
    push_heading(body, HeadingKind::heading1, "Results: " + caption);
    push_paragraph(body, method_sentence(result));
    push_equilibrium(body, result.equilibrium, units);
    // Drawings come before the tables, so a failed drawing returns before any table is built.
    if (auto drawn = push_figures(body, context, figures, result, figure_extremes, caption); !drawn) return drawn;
    push_displacements(body, model, result, units);
    push_reactions(body, model, result, units);
    push_end_forces(body, model, result, units);
    push_extremes(body, model, result, extremes, units);
    push_styled_paragraph(body, "Note",
                          "Extremes are taken from the exact piecewise-polynomial diagrams along "
                          "each member; x is measured from the member's start node.");
    return {};
}

}  // namespace

// The temporary from result_extremes lives until the whole call to write_section has returned,
// long enough for the tables. The empty span in the last argument keeps the drawings from holding
// on to it.
ReportResult<void> write_result_section(DocxBody& body, const ReportContext& context,
                                        FigureContext& figures,
                                        const analysis::CaseResult& result) {
    // Found for the tables alone: the drawings may be made after they are gone.
    return write_section(body, context, figures, result, result_extremes(result), {});
}

// For a caller that already has the extremes: tables and drawings share them, and nothing is
// searched twice. The span must stay valid until the figures have been rendered, not just until
// this call returns.
ReportResult<void> write_result_section(DocxBody& body, const ReportContext& context,
                                        FigureContext& figures, const analysis::CaseResult& result,
                                        std::span<const MemberExtremes> extremes) {
    return write_section(body, context, figures, result, extremes, extremes);
}

}  // namespace quillbeam::report
