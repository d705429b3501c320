// The Loads chapter: the overview of the load cases, each case's nodal loads, member loads,
// settlements, sway imperfection and drawing, then the load combinations.

#include "report/src/docx/loads_chapter.hpp"

#include <cmath>

#include <fmt/format.h>

#include "core/src/model/entity.hpp"
#include "core/src/model/queries.hpp"
#include "core/src/overloaded.hpp"
#include "report/src/docx/chapter_tables.hpp"
#include "report/src/docx/chapters.hpp"
#include "report/src/docx/format.hpp"

namespace quillbeam::report {

namespace {

// Appends the chapter's headings, tables and figures to one DocxBody, so the order of the calls is
// the order on the page. write_loads_chapter hands each stored load case to push_load_case, which
// writes the case's heading, its tables and then its figure. Nodal and member loads live in
// model-wide collections and are picked out by load case id, while settlements and sway come from
// the case itself. A figure that fails ends the chapter, and what was appended before it stays in
// the body. member_load_cells and combination_definition only build cell text and never touch the
// body.
std::string_view category_text(const std::optional<core::LoadCategory>& category) {
    if (!category) return absent_value;
    switch (*category) {
        case core::LoadCategory::dead: return "Dead";
        case core::LoadCategory::live: return "Live";
        case core::LoadCategory::snow: return "Snow";
        case core::LoadCategory::wind: return "Wind";
        case core::LoadCategory::custom: return "Custom";
    }
    // Reached only by a value outside the named enumerators. Leaving out a default label lets a
    // compiler that checks enum switches report a category added later without a text.
    return absent_value;
}

std::string_view axes_text(core::CoordinateSystem system) {
    switch (system) {
        case core::CoordinateSystem::local: return "local";
        case core::CoordinateSystem::global: return "global";
        case core::CoordinateSystem::global_projected: return "global, projected";
    }
    return absent_value;
}

// "Load case 3 Dead": the id and the name as stored (an empty name leaves the blank).
std::string load_case_title(const core::LoadCase& load_case) {
    return "Load case " + id_and_name(load_case.id, load_case.name);
}

void push_overview(DocxBody& body, const core::Model& model) {
    DocxTable table = text_table({"Load case", "Category", "Active", "Self-weight", "Description"});
    // Inactive cases get a row too: the Active column reports the flag, but nothing in this
    // chapter filters on it. The cells must keep the order of the headers above.
    for (const auto& [id, load_case] : model.load_cases)
        table.rows.push_back({id_and_name(id, load_case.name),
                              std::string(category_text(load_case.category)),
                              std::string(yes_no(load_case.active)),
                              std::string(yes_no(load_case.include_self_weight)),
                              load_case.description});
    push_table(body, table);
}

// The number of the loads of `loads` that belong to the load case.
template <typename Loads>
std::size_t count_in_case(const Loads& loads, core::Id case_id) {
    std::size_t count = 0;
    // Loads of cases 1, 2 and 1 give 2 for case 1. The callers need this total before the first
    // row, because TableWriter takes the row count when it is constructed.
    for (const auto& [id, load] : loads) count += load.load_case_id == case_id ? 1 : 0;
    return count;
}

void push_nodal_loads(DocxBody& body, const core::Model& model, core::Id case_id,
                      const core::DisplayUnits& units) {
    const std::size_t count = count_in_case(model.nodal_loads, case_id);
    // Leaving before the heading is written keeps a case without nodal loads from showing a
    // heading with no table under it.
    if (count == 0) return;
    push_styled_paragraph(body, "Heading3", "Nodal loads");
    TableWriter table(body,
                      value_table({"Node", unit_caption_force("Fx", units.force),
                                   unit_caption_force("Fy", units.force),
                                   unit_caption_moment("Mz", units.moment)}),
                      count);
    for (const auto& [id, load] : model.nodal_loads) {
        // This test must select the same loads as count_in_case, otherwise the rows written would
        // differ from the count given to the TableWriter.
        if (load.load_case_id != case_id) continue;
        table.begin_row();
        table.text(core::node_name_by_id(model, load.node_id));
        table.fixed(load.fx, units.force, 3);
        table.fixed(load.fy, units.force, 3);
        table.fixed(load.mz, units.moment, 3);
        table.end_row();
    }
    table.finish();
}

void push_member_loads(DocxBody& body, const core::Model& model, core::Id case_id,
                       const core::DisplayUnits& units) {
    const std::size_t count = count_in_case(model.member_loads, case_id);
    if (count == 0) return;
    push_styled_paragraph(body, "Heading3", "Member loads");
    TableWriter table(body, text_table({"Member", "Kind", "Axes", "Values"}), count);
    for (const auto& [id, load] : model.member_loads) {
        if (load.load_case_id != case_id) continue;
        // The unit symbols are part of the Values text, since the kinds of load mix forces,
        // moments, lengths and temperatures in one column and no single header unit would fit.
        const MemberLoadCells cells = member_load_cells(load, units);
        table.begin_row();
        table.text(core::member_name_by_id(model, load.member_id));
        table.text(cells.kind);
        table.text(cells.axes);
        table.text(cells.values);
        table.end_row();
    }
    table.finish();
}

void push_settlements(DocxBody& body, const core::Model& model, const core::LoadCase& load_case,
                      const core::DisplayUnits& units) {
    // Settlements are stored inside the load case, so no counting pass is needed and size() is
    // already the number of rows.
    if (load_case.support_displacements.empty()) return;
    push_styled_paragraph(body, "Heading3", "Support settlements");
    TableWriter table(body, value_table(displacement_headers(units)), load_case.support_displacements.size());
    for (const auto& [node_id, settlement] : load_case.support_displacements)
        write_nodal_row(table, model, node_id, {settlement.ux, settlement.uy, settlement.rz},
                        units.displacement, units.rotation);
    table.finish();
}

ReportResult<void> push_load_case(DocxBody& body, const ReportContext& context,
                                  FigureContext& figures, const core::LoadCase& load_case) {
    const core::Model& model = context.model;
    const core::DisplayUnits& units = context.units;
    const std::string title = load_case_title(load_case);
    push_styled_paragraph(body, "Heading2", title);
    // Gravity is printed as stored, in m/s², whatever display units are chosen. Without
    // self-weight the sentence is left out, even if a gravity vector is set.
    if (load_case.include_self_weight)
        push_paragraph(body, fmt::format("Self-weight is included with gravity ({}, {}) m/s\u00b2.",
                                         core::fixed_text(load_case.gravity.gx, 3),
                                         core::fixed_text(load_case.gravity.gy, 3)));
    push_nodal_loads(body, model, load_case.id, units);
    push_member_loads(body, model, load_case.id, units);
    push_settlements(body, model, load_case, units);
    // Zero drops the sentence. NaN is let through on purpose, so that an unusable value shows up
    // in the report instead of reading as no imperfection.
    if (load_case.sway_imperfection != 0.0 || std::isnan(load_case.sway_imperfection))
        push_paragraph(body, fmt::format("Global sway imperfection \u03c6 = {} rad.",
                                         core::format_significant(load_case.sway_imperfection, 4)));

    SvgOptions base = figure_base_options(title);
    // Ties the drawing to this case by id; the heading text above is reused for the figure
    // options.
    base.loads = load_case.id;
    return add_report_figure(context, body, figures, nullptr, base,
                             "Loads of load case " + id_and_name(load_case.id, load_case.name) + ".");
}

void push_combinations(DocxBody& body, const core::Model& model) {
    if (model.load_combinations.empty()) return;
    push_styled_paragraph(body, "Heading2", "Load combinations");
    DocxTable table = text_table({"Combination", "Definition", "Description"});
    for (const auto& [id, combination] : model.load_combinations)
        table.rows.push_back({id_and_name(id, combination.name),
                              combination_definition(model, combination), combination.description});
    push_table(body, table);
}

}  // namespace

// The returned view refers to a string literal, so it stays valid for the whole run; table cells
// own their text and therefore copy it into a std::string.
std::string_view yes_no(bool flag) { return flag ? "yes" : "no"; }

// std::visit picks the lambda for the alternative held in load.kind. Each alternative needs a
// matching lambda or the call does not compile, and the explicit return types are required because
// a braced list has no type to deduce.
MemberLoadCells member_load_cells(const core::MemberLoad& load, const core::DisplayUnits& units) {
    // Worked out before the kind is known. The temperature and point moment branches ignore it and
    // show the absent mark in the Axes cell.
    const std::string axes(axes_text(load.coordinate_system));
    const auto position = [&](double x) { return core::format_quantity(x, units.length, 3); };
    const auto q = [&](double value) { return core::format_quantity(value, units.distributed_load, 3); };
    // Ends in a colon and a blank so that the components can follow directly: a load from 1 m to 3
    // m, shown in metres, starts with "from 1.000 m to 3.000 m: ".
    const auto range = [&](double start, double end) {
        return fmt::format("from {} to {}: ", position(start), position(end));
    };
    return std::visit(
        core::Overloaded{
            [&](const core::UniformLoad& l) -> MemberLoadCells {
                return {"Uniform", axes,
                        load_components_text({"qx", l.qx}, {"qy", l.qy}, units.distributed_load)};
            },
            [&](const core::PartialUniformLoad& l) -> MemberLoadCells {
                return {"Partial uniform", axes,
                        range(l.start, l.end) +
                            load_components_text({"qx", l.qx}, {"qy", l.qy}, units.distributed_load)};
            },
            [&](const core::LinearlyVaryingLoad& l) -> MemberLoadCells {
                // Both components and both ends are printed even when zero, because a zero end is
                // part of the shape: a load growing from 0 to -5 kN/m needs its 0.000 to be
                // readable. load_components_text, which drops zeros, takes one value per component
                // and cannot express this.
                return {"Linearly varying", axes,
                        range(l.start, l.end) +
                            fmt::format("qx = {} \u2192 {}, qy = {} \u2192 {}", q(l.qx_start),
                                        q(l.qx_end), q(l.qy_start), q(l.qy_end))};
            },
            [&](const core::ConcentratedForceLoad& l) -> MemberLoadCells {
                return {"Point force", axes,
                        fmt::format("at {}: ", position(l.position)) +
                            load_components_text({"Fx", l.fx}, {"Fy", l.fy}, units.force)};
            },
            [&](const core::ThermalLoad& l) -> MemberLoadCells {
                // Temperature differences are written in kelvin with two decimals, without passing
                // through the display units.
                return {"Temperature", std::string(absent_value),
                        fmt::format("\u0394T = {} K, \u0394T_gradient = {} K",
                                    core::fixed_text(l.delta_t_uniform, 2),
                                    core::fixed_text(l.delta_t_gradient, 2))};
            },
            [&](const core::ConcentratedMomentLoad& l) -> MemberLoadCells {
                return {"Point moment", std::string(absent_value),
                        fmt::format("at {}: Mz = {}", position(l.position),
                                    core::format_quantity(l.mz, units.moment, 3))};
            },
        },
        load.kind);
}

std::string combination_definition(const core::Model& model,
                                   const core::LoadCombination& combination) {
    std::string out;
    for (const core::CombinationFactor& term : combination.factors) {
        // The separator goes in front of a term, and only once the text has content, so two terms
        // get one " + " between them and a single term gets none.
        if (!out.empty()) out += " + ";
        fmt::format_to(std::back_inserter(out), "{} \u00d7 LC{}",
                       core::format_significant(term.factor, 4), term.load_case_id);
        // The id is already written at this point, so a term whose load case is not found still
        // reads as, for example, "1.5 × LC7".
        if (const auto load_case = core::load_case_by_id(model, term.load_case_id))
            fmt::format_to(std::back_inserter(out), " {}", load_case->get().name);
    }
    const double sway = combination.sway_imperfection;
    if (sway != 0.0 || std::isnan(sway))
        fmt::format_to(std::back_inserter(out), "; sway \u03c6 = {}", core::format_significant(sway, 4));
    return out;
}

ReportResult<void> write_loads_chapter(DocxBody& body, const ReportContext& context,
                                       FigureContext& figures) {
    const core::Model& model = context.model;
    push_heading(body, HeadingKind::heading1, "Loads");
    // An empty model ends the chapter with this sentence; neither the overview table nor the
    // combinations follow.
    if (model.load_cases.empty()) {
        push_paragraph(body, "The model has no load cases.");
        return {};
    }
    push_overview(body, model);
    for (const auto& [id, load_case] : model.load_cases)
        if (auto written = push_load_case(body, context, figures, load_case); !written) return written;
    // Placed after the load cases because the definitions refer to them by their LC ids.
    push_combinations(body, model);
    return {};
}

}  // namespace quillbeam::report
