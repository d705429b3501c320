/*
 * Turns a solved case into a table of plain cells, then orders it and writes it out as text.
 * result_tables picks a builder by page; the builders divide the stored values by the display unit
 * factors and leave the texts and sort keys to id_cell, number_cell and text_cell. Sorting yields
 * indices into the rows and never moves them, so the grid and the copied text can share one order.
 * The sum row is kept apart from the rows and is appended last.
 */
#include "gui/src/panels/result_tables.hpp"

#include <array>
#include <cmath>
#include <limits>

#include "core/src/model/entity.hpp"
#include "core/src/model/queries.hpp"
#include "core/src/units/number_text.hpp"
#include "fem/src/polynomial/mod.hpp"
#include "gui/src/foundation/i18n/mod.hpp"

namespace quillbeam::gui {
namespace {

constexpr const char* en_dash = "\u2013";

// "ux [mm]"
std::string header(std::string_view quantity, std::string_view symbol) {
    std::string text(quantity);
    text += " [";
    text += symbol;
    text += ']';
    return text;
}

// Quantity and unit go in as named arguments, so each translation decides where they stand in the
// header.
std::string member_header(const char* message, const char* quantity, std::string_view unit) {
    return translate_args(message, {{"quantity", std::string(quantity)}, {"unit", std::string(unit)}});
}

// With a factor of 0.001 a stored 0.0125 becomes 12.5. An absent value stays absent, so that it
// shows as a dash and not as a zero.
std::optional<double> scaled(const std::optional<double>& value, double factor) {
    if (!value) return std::nullopt;
    return *value / factor;
}

// The label of the node or member `id` of the model, when it has one.
template <typename Record>
std::optional<std::string_view> label_in(const std::map<core::Id, Record>& records, core::Id id,
                                         std::optional<std::string_view> (*label)(const Record&)) {
    // An id the model does not hold gives no label, and id_cell then falls back to the digits.
    // Results can therefore be listed even if the model has lost the node or member.
    const auto found = records.find(id);
    return found == records.end() ? std::nullopt : label(found->second);
}

std::optional<std::string_view> node_label_in(const core::Model& model, core::Id id) {
    return label_in(model.nodes, id, core::node_label);
}

std::optional<std::string_view> member_label_in(const core::Model& model, core::Id id) {
    return label_in(model.members, id, core::member_label);
}

// One row per node of `values`: its id cell, then the two translations (or forces) in
// `linear` and the rotation (or moment) in `angular`.
ResultTable nodal_table(const analysis::NodalMap& values, const core::Model& model, const char* id_column,
                        const std::array<const char*, 3>& names, core::UnitInfo linear, core::UnitInfo angular) {
    ResultTable table;
    table.columns = {translate(id_column), header(names[0], linear.symbol), header(names[1], linear.symbol),
                     header(names[2], angular.symbol)};
    table.rows.reserve(values.size());
    // The same map type carries displacements and reactions, so for reactions ux, uy and rz hold
    // two forces and a moment. The caller's units must match that meaning.
    for (const auto& [node, v] : values) {
        table.rows.push_back({id_cell(node, node_label_in(model, node)), number_cell(scaled(v.ux, linear.factor)),
                              number_cell(scaled(v.uy, linear.factor)), number_cell(scaled(v.rz, angular.factor))});
    }
    return table;
}

template <core::DisplayUnit Unit>
core::UnitInfo unit_info(Unit unit) {
    return {core::unit_factor(unit), core::unit_symbol(unit)};
}

ResultTable displacement_table(const analysis::CaseResult& result, const core::Model& model,
                               const core::DisplayUnits& units) {
    return nodal_table(result.displacements, model, "results-col-node", {"ux", "uy", "rz"},
                       unit_info(units.displacement), unit_info(units.rotation));
}

ResultTable reaction_table(const analysis::CaseResult& result, const core::Model& model,
                           const core::DisplayUnits& units) {
    const double force = core::unit_factor(units.force);
    const double moment = core::unit_factor(units.moment);
    ResultTable table = nodal_table(result.reactions, model, "results-col-support", {"Rx", "Ry", "Mz"},
                                    unit_info(units.force), unit_info(units.moment));
    // Sums of the reactions; Mz about the global origin (x·Ry + Mz − y·Rx per node), an absent
    // reaction counting as 0. A node the model no longer has makes the moment sum NaN.
    double sum_x = 0.0, sum_y = 0.0, sum_m = 0.0;
    // The sums are built in stored units and divided once at the end, so they do not add up
    // rounded cell texts. A node at x = 4, y = 3 with Rx = 2, Ry = 10 and Mz = 5 adds 4·10 + 5 −
    // 3·2 = 39 to the moment.
    for (const auto& [node, r] : result.reactions) {
        const double rx = r.ux.value_or(0.0), ry = r.uy.value_or(0.0), mz = r.rz.value_or(0.0);
        sum_x += rx;
        sum_y += ry;
        const auto found = model.nodes.find(node);
        // NaN survives every later addition, so one missing node marks the whole moment sum, while
        // the two force sums need no coordinates and stay usable.
        sum_m += found == model.nodes.end() ? std::numeric_limits<double>::quiet_NaN()
                                            : found->second.x * ry + mz - found->second.y * rx;
    }
    // The row is made even when there are no reactions, and then shows zero sums. Its four cells
    // line up with the four columns of nodal_table.
    table.sum_row = std::vector<ResultCell>{text_cell(translate("results-reactions-sum")), number_cell(sum_x / force),
                                            number_cell(sum_y / force), number_cell(sum_m / moment)};
    return table;
}

ResultTable member_force_table(const analysis::CaseResult& result, const core::Model& model,
                               const core::DisplayUnits& units) {
    const double force = core::unit_factor(units.force);
    const double moment = core::unit_factor(units.moment);
    const std::string_view force_symbol = core::unit_symbol(units.force);
    const std::string_view moment_symbol = core::unit_symbol(units.moment);
    ResultTable table;
    table.columns.push_back(translate("results-col-member"));
    // The column order here must match the order in which the cells are pushed below: one member
    // column, a minimum and a maximum for each of three quantities, then three values at each of
    // two ends, 1 + 6 + 6 = 13.
    for (const char* quantity : {"N", "V", "M"}) {
        const std::string_view unit = quantity[0] == 'M' ? moment_symbol : force_symbol;
        table.columns.push_back(member_header("results-col-min", quantity, unit));
        table.columns.push_back(member_header("results-col-max", quantity, unit));
    }
    for (const char* message : {"results-col-start", "results-col-end"}) {
        table.columns.push_back(member_header(message, "N", force_symbol));
        table.columns.push_back(member_header(message, "V", force_symbol));
        table.columns.push_back(member_header(message, "M", moment_symbol));
    }
    table.rows.reserve(result.diagrams.size());
    // The diagrams decide which members get a row; end forces without a diagram are not listed.
    for (const auto& [member, d] : result.diagrams) {
        std::vector<ResultCell> row;
        row.reserve(13);
        row.push_back(id_cell(member, member_label_in(model, member)));
        // An empty diagram has NaN extremes.
        row.push_back(number_cell(fem::diagram_min(d.n).second / force));
        row.push_back(number_cell(fem::diagram_max(d.n).second / force));
        row.push_back(number_cell(fem::diagram_min(d.v).second / force));
        row.push_back(number_cell(fem::diagram_max(d.v).second / force));
        row.push_back(number_cell(fem::diagram_min(d.m).second / moment));
        row.push_back(number_cell(fem::diagram_max(d.m).second / moment));
        const auto ends = result.end_forces.find(member);
        // N, V, M at the start, then at the end: the last six of the twelve end values.
        for (std::size_t i = 6; i < 12; ++i) {
            // A member without end forces still gets six cells, shown as dashes, so that the row
            // keeps its 13 cells.
            if (ends == result.end_forces.end()) {
                row.push_back(number_cell(std::nullopt));
            } else {
                // Index 6 to 8 is N, V, M at the start and 9 to 11 the same at the end, so 8 and
                // 11 are the moments and take the moment factor.
                const double factor = i == 8 || i == 11 ? moment : force;
                row.push_back(number_cell(ends->second[i] / factor));
            }
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

// A field of the copied text: TAB, CR and LF become spaces.
void append_field(std::string& out, std::string_view text) {
    // One character replaces one character. Left as they are, these would split a field or a line
    // and shift the columns of the pasted table.
    for (const char c : text) out += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
}

void append_line(std::string& out, const std::vector<ResultCell>& cells) {
    // The copy takes full_text, not the rounded grid text. The TAB is written even before an empty
    // field: the values 3, absent and 1.5 give "3", two TABs and "1.5", so later columns stay in
    // place.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) out += '\t';
        append_field(out, cells[i].full_text);
    }
    out += '\n';
}

}  // namespace

// Sorting by the number puts 9 before 10, which sorting by text would not, and it holds for
// labelled rows too. The double is exact for whole numbers up to 2^53.
ResultCell id_cell(core::Id id, std::optional<std::string_view> label) {
    std::string text = label ? std::string(*label) : std::to_string(id);
    return ResultCell{static_cast<double>(id), text, text};
}

// Only an absent value takes the dash. NaN counts as present here, so it goes on to the formatters
// and keeps NaN as its sort key.
ResultCell number_cell(std::optional<double> value) {
    if (!value) return ResultCell{std::nullopt, en_dash, std::string()};
    return ResultCell{*value, core::format_three_decimals(*value), core::shortest_text(*value)};
}

ResultCell text_cell(std::string text) { return ResultCell{std::nullopt, text, text}; }

ResultTable result_tables(ResultsPage page, const analysis::CaseResult& result, const core::Model& model,
                          const core::DisplayUnits& units) {
    // No default label, so that a compiler can warn when a page is added without a case. Summary
    // falls through to a table with no columns and no rows.
    switch (page) {
        case ResultsPage::Displacements: return displacement_table(result, model, units);
        case ResultsPage::Reactions: return reaction_table(result, model, units);
        case ResultsPage::MemberForces: return member_force_table(result, model, units);
        case ResultsPage::Summary: break;
    }
    return {};
}

std::vector<std::uint32_t> sorted_row_order(const ResultTable& table, const TableSort& sort) {
    std::vector<std::uint32_t> order;
    // The callback is asked for a row's key by its index in the built order. The sum row is not
    // among these rows, so no sort can move it.
    sort_rows(order, static_cast<std::uint32_t>(table.rows.size()), sort.order,
              [&](std::uint32_t row) -> std::optional<double> {
                  const auto& cells = table.rows[row];
                  // The column may come from a wider table: column 9 of the 13 member columns,
                  // applied to a table of four, yields no key for the row instead of a read past
                  // its end.
                  return sort.column < cells.size() ? cells[sort.column].sort_key : std::nullopt;
              });
    return order;
}

// The order is trusted as given: its indices must be below rows.size(), and a row it leaves out or
// repeats is left out or repeated in the text.
std::string results_tsv(const ResultTable& table, const std::vector<std::uint32_t>& order) {
    std::string out;
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        if (i > 0) out += '\t';
        append_field(out, table.columns[i]);
    }
    out += '\n';
    for (const std::uint32_t row : order) append_line(out, table.rows[row]);
    if (table.sum_row) append_line(out, *table.sum_row);
    return out;
}

std::string results_tsv(const ResultTable& table, const TableSort& sort) {
    return results_tsv(table, sorted_row_order(table, sort));
}

}  // namespace quillbeam::gui
