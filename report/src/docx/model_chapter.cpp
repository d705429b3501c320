// The Model chapter: object counts, the extent and a drawing of the geometry, then nodes,
// materials, cross-sections, member profiles, members and supports, one table each.

#include "report/src/docx/model_chapter.hpp"

#include <fmt/format.h>

#include "core/src/model/entity.hpp"
#include "core/src/model/queries.hpp"
#include "core/src/model/section.hpp"
#include "core/src/units/mod.hpp"
#include "report/src/docx/chapter_tables.hpp"
#include "report/src/docx/chapters.hpp"
#include "report/src/docx/format.hpp"
#include "report/src/docx/table_writer.hpp"

namespace quillbeam::report {

namespace {


// The name of the record, or its id when the model does not hold it.
template <typename Lookup>
std::string name_or_id(Lookup found, core::Id id) {
    // The fallback depends on the record being found, not on its name: an unknown id 7 gives "7",
    // while a stored record with an empty name gives an empty text.
    return found ? found->get().name : fmt::format("{}", id);
}

// The same as a cell.
template <typename Lookup>
void write_name_or_id(TableWriter& table, Lookup found, core::Id id) {
    // Passes the stored name straight to the table, where name_or_id would first build a string of
    // its own.
    if (found) table.text(found->get().name);
    else table.text(fmt::format("{}", id));
}

void push_overview(DocxBody& body, const core::Model& model) {
    DocxTable table = value_table({"Object", "Count"});
    // The order of this array is the order of the rows. A further kind of object needs only one
    // more pair here.
    const std::pair<const char*, std::size_t> counts[] = {
        {"Nodes", model.nodes.size()},
        {"Members", model.members.size()},
        {"Supports", model.supports.size()},
        {"Materials", model.materials.size()},
        {"Cross-sections", model.sections.size()},
        {"Load cases", model.load_cases.size()},
        {"Load combinations", model.load_combinations.size()},
    };
    for (const auto& [object, count] : counts) table.rows.push_back({object, fmt::format("{}", count)});
    push_table(body, table);
}

void push_extent(DocxBody& body, const core::Model& model, core::LengthUnit length) {
    const auto box = core::finite_node_bounds(model);
    // Without bounds there is no extent to state, so the sentence is dropped and the chapter goes
    // on with the drawing.
    if (!box) return;
    // The spans are differences, not coordinates: nodes between X = -2 m and X = 6 m give 8.000,
    // and a single node gives 0.000 in both directions. The unit symbol is written once, after
    // both numbers.
    push_paragraph(body, fmt::format("The structure spans {} \u00d7 {} {} (X \u00d7 Y).",
                                     format_fixed_length(box->max_x - box->min_x, length, 3),
                                     format_fixed_length(box->max_y - box->min_y, length, 3),
                                     core::unit_symbol(length)));
}

ReportResult<void> push_geometry_figure(DocxBody& body, const ReportContext& context,
                                        FigureContext& figures) {
    SvgOptions base = figure_base_options("Geometry");
    // The labels are what lets a reader match the drawing to the node and member tables that
    // follow.
    base.labels = true;
    return add_report_figure(context, body, figures, nullptr, base,
                             "Geometry with node and member labels.");
}

void push_nodes(DocxBody& body, const core::Model& model, core::LengthUnit length) {
    push_styled_paragraph(body, "Heading2", "Nodes");
    // No node is filtered out, so the size of the collection is the exact row count the writer
    // needs up front.
    TableWriter table(body,
                      value_table({"Node", unit_caption_length("X", length), unit_caption_length("Y", length)}),
                      model.nodes.size());
    for (const auto& [id, node] : model.nodes) {
        table.begin_row();
        table.text(core::node_name(node));
        table.fixed(node.x, length, 3);
        table.fixed(node.y, length, 3);
        table.end_row();
    }
    table.finish();
}

void push_materials(DocxBody& body, const core::Model& model, core::StressUnit stress) {
    push_styled_paragraph(body, "Heading2", "Materials");
    DocxTable table = value_table({"Material", unit_caption_stress("E", stress), "\u03bd",
                                  "\u03c1 [kg/m\u00b3]", "\u03b1 [1/K]"});
    // Each column has its own number format. Expansion coefficients are so small that fixed
    // decimals would hide them: 0.000012 with three decimals would read 0.000, hence the exponent
    // form. Density and expansion are not converted, which is why their headers carry fixed units.
    for (const auto& [id, material] : model.materials)
        table.rows.push_back({id_and_name(id, material.name),
                              format_fixed_stress(material.young_modulus, stress, 0),
                              core::fixed_text(material.poisson_ratio, 3),
                              core::shortest_text(material.density),
                              core::exponent_text(material.thermal_expansion, 2)});
    push_table(body, table);
}

void push_sections(DocxBody& body, const core::Model& model, const core::DisplayUnits& units) {
    push_styled_paragraph(body, "Heading2", "Cross-sections");
    DocxTable table = value_table({"Section", unit_caption_length("h", units.section_dimension),
                                  unit_caption_area("A", units.area),
                                  unit_caption_area("A_s", units.area),
                                  unit_caption_inertia("I", units.inertia)});
    // A factor is the SI size of one display unit, so dividing converts: with cm² the factor is
    // 0.0001 and 0.00538 m² becomes 53.8.
    const double area_factor = core::unit_factor(units.area);
    for (const auto& [id, section] : model.sections) {
        // The shear area is optional; a section without one gets the absent mark, so that it
        // cannot be mistaken for an area of zero.
        const auto shear_area = core::section_shear_area(section);
        table.rows.push_back(
            {id_and_name(id, section.name),
             format_optional_length(core::section_depth(section), units.section_dimension, 1),
             core::format_significant(core::section_area(section) / area_factor, 4),
             shear_area ? core::format_significant(*shear_area / area_factor, 4)
                        : std::string(absent_value),
             core::format_significant(core::section_inertia(section) / core::unit_factor(units.inertia), 4)});
    }
    push_table(body, table);
}

void push_profiles(DocxBody& body, const core::Model& model) {
    // Profiles are optional in a model, so without them the heading is left out as well, unlike
    // the Supports section, which keeps its heading and warns.
    if (model.member_profiles.empty()) return;
    push_styled_paragraph(body, "Heading2", "Member profiles");
    DocxTable table = text_table({"Profile", "Section", "Material"});
    // A profile refers to its section and material by id. If either is not in the model, the cell
    // shows the bare id and the row is kept.
    for (const auto& [id, profile] : model.member_profiles)
        table.rows.push_back({id_and_name(id, profile.name),
                              name_or_id(core::section_by_id(model, profile.section_id), profile.section_id),
                              name_or_id(core::material_by_id(model, profile.material_id), profile.material_id)});
    push_table(body, table);
}

std::string_view member_type_text(const core::Member& member) {
    // Tested first, so a beam theory stored on a truss member has no effect on the text.
    if (member.kind == core::MemberKind::truss) return "Truss";
    // The member's own theory; one inherited from a profile is not looked up.
    return member.theory == core::BeamTheory::timoshenko ? "Frame (Timoshenko)" : "Frame";
}

std::string member_releases_text(const core::Member& member) {
    // The release flags stored on a truss member are not read; the fixed text stands for both
    // ends.
    if (member.kind == core::MemberKind::truss) return "pinned (truss)";
    const core::EndReleases& r = member.releases;
    return release_flags_text(r.start_axial, r.start_shear, r.start_moment) + " / " +
           release_flags_text(r.end_axial, r.end_shear, r.end_moment);
}

void push_members(DocxBody& body, const core::Model& model, core::LengthUnit length) {
    push_styled_paragraph(body, "Heading2", "Members");
    // The alignment is set by hand because only the length, the fourth of eight columns, is
    // right-aligned. Both lists must keep the same length and order, and the cells written in the
    // loop below must follow them.
    DocxTable shape;
    shape.headers = {"Member", "Start", "End", unit_caption_length("L", length), "Type",
                     "Section", "Material", "Releases (start / end)"};
    shape.right_aligned = {false, false, false, true, false, false, false, false};
    TableWriter table(body, shape, model.members.size());
    for (const auto& [id, member] : model.members) {
        table.begin_row();
        table.text(core::member_name(member));
        table.text(core::node_name_by_id(model, member.start_node));
        table.text(core::node_name_by_id(model, member.end_node));
        // The length may be missing. The absent mark then fills the cell, since skipping it would
        // move the type and all later cells one column to the left.
        if (const auto member_length = core::member_length(model, id)) table.fixed(*member_length, length, 3);
        else table.text(absent_value);
        table.text(member_type_text(member));
        write_name_or_id(table, core::section_by_id(model, member.section_id), member.section_id);
        write_name_or_id(table, core::material_by_id(model, member.material_id), member.material_id);
        table.text(member_releases_text(member));
        table.end_row();
    }
    table.finish();
    // Must come after finish(), so that the legend stands below the completed table.
    push_styled_paragraph(body, "Note",
                          "Releases: N axial, V shear, M moment released at that end; \u2014 "
                          "means fully connected.");
}

void push_supports(DocxBody& body, const core::Model& model, const core::DisplayUnits& units) {
    push_styled_paragraph(body, "Heading2", "Supports");
    // Checked after the heading is written, so the warning appears under "Supports" where a reader
    // looks for it.
    if (model.supports.empty()) {
        push_styled_paragraph(body, "Warning", "The model has no supports.");
        return;
    }
    DocxTable table;
    table.headers = {"Node", "ux", "uy", "rz", "Angle [\u00b0]"};
    table.right_aligned = {false, false, false, false, true};
    // The stored angle is in radians and is shown in degrees with one decimal: 0.7854 reads 45.0.
    for (const auto& [node_id, support] : model.supports)
        table.rows.push_back({core::node_name_by_id(model, node_id),
                              support_dof_text(support, SupportDirection::ux, units),
                              support_dof_text(support, SupportDirection::uy, units),
                              support_dof_text(support, SupportDirection::rz, units),
                              core::fixed_text(support.angle * core::degrees_per_radian, 1)});
    push_table(body, table);
}

}  // namespace

// The letters come in the fixed order N, V, M, so axial and moment together give "NM". With
// nothing released the absent mark is returned, which the note under the members table explains.
std::string release_flags_text(bool axial, bool shear, bool moment) {
    std::string out;
    if (axial) out += 'N';
    if (shear) out += 'V';
    if (moment) out += 'M';
    return out.empty() ? std::string(absent_value) : out;
}

std::string support_dof_text(const core::Support& support, SupportDirection direction,
                             const core::DisplayUnits& units) {
    // The lambda is called at once, so that the held flag and the stiffness of one direction are
    // chosen together and both stay const.
    const auto [held, k] = [&]() -> std::pair<bool, double> {
        switch (direction) {
            case SupportDirection::ux: return {support.ux, support.springs.kx};
            case SupportDirection::uy: return {support.uy, support.springs.ky};
            case SupportDirection::rz: return {support.rz, support.springs.krz};
        }
        // Reached only by a value outside the enumerators; it leads to "free" below.
        return {false, 0.0};
    }();
    // Being held takes precedence: a spring stiffness stored for the same direction is not shown.
    if (held) return "fixed";
    // Written as a negation so that NaN is caught along with zero and negative values; k <= 0.0
    // would be false for NaN and let it through as a spring.
    if (!(k > 0.0)) return "free";
    // A rotational spring converts only its moment part, as the radian stays: 50000 N·m/rad shown
    // in kN·m is 50.
    if (direction == SupportDirection::rz)
        return fmt::format("spring {} {}/rad",
                           core::format_significant(k / core::unit_factor(units.moment), 4),
                           core::unit_symbol(units.moment));
    // N/m shown in force per length unit: k × (m per length unit) ÷ (N per force unit).
    const double shown = k * core::unit_factor(units.length) / core::unit_factor(units.force);
    return fmt::format("spring {} {}/{}", core::format_significant(shown, 4),
                       core::unit_symbol(units.force), core::unit_symbol(units.length));
}

ReportResult<void> write_model_chapter(DocxBody& body, const ReportContext& context,
                                       FigureContext& figures) {
    const core::Model& model = context.model;
    const core::DisplayUnits& units = context.units;
    push_heading(body, HeadingKind::heading1, "Model");
    push_overview(body, model);
    push_extent(body, model, units.length);
    // The drawing is the only step here that reports failure. It returns before any of the detail
    // tables are written, leaving the heading, counts and extent in the body.
    if (auto figure = push_geometry_figure(body, context, figures); !figure) return figure;
    push_nodes(body, model, units.length);
    push_materials(body, model, units.stress);
    push_sections(body, model, units);
    push_profiles(body, model);
    push_members(body, model, units.length);
    push_supports(body, model, units);
    return {};
}

}  // namespace quillbeam::report
