#pragma once
// The three tables of the Results tab, nodal displacements, support reactions with their
// sums and member forces, built from one solved load case or combination as plain values in
// the display units; their row order by a column; and their copy as tab-separated text with
// full precision.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/src/results.hpp"
#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/state/results_tab.hpp"
#include "gui/src/widgets/sort_table.hpp"

namespace quillbeam::gui {

struct ResultCell {
    std::optional<double> sort_key;  // what rows are sorted by; none sorts last
    std::string text;                // shown in the grid
    std::string full_text;           // written to the copied text
    friend bool operator==(const ResultCell&, const ResultCell&) = default;
};

struct ResultTable {
    std::vector<std::string> columns;             // header texts
    std::vector<std::vector<ResultCell>> rows;    // by ascending node or member id
    std::optional<std::vector<ResultCell>> sum_row;  // the reactions' sums; outside every sort
    friend bool operator==(const ResultTable&, const ResultTable&) = default;
};

// The id sorts by its value and shows as the label when one is given, else as its digits.
ResultCell id_cell(core::Id id, std::optional<std::string_view> label);
// A value already divided by its unit factor: three decimals in the grid ("0.000" for
// −0.0001), the shortest exact text in the copy ("-0.0001"; "0" for −0; "NaN"); an absent
// value shows "–" (U+2013), copies as an empty field and has no sort key.
ResultCell number_cell(std::optional<double> value);
ResultCell text_cell(std::string text);

// The table of a page (not Summary, which gives an empty table).
ResultTable result_tables(ResultsPage page, const analysis::CaseResult& result, const core::Model& model,
                          const core::DisplayUnits& units);

// The row indices in display order: built order when unsorted; otherwise stably by the
// column's sort key (IEEE total order), rows without a finite key last.
std::vector<std::uint32_t> sorted_row_order(const ResultTable& table, const TableSort& sort);

// The header line, the rows in display order, then the sum row, each line ended by one LF,
// fields joined by TAB; a TAB, CR or LF inside a field becomes a space.
std::string results_tsv(const ResultTable& table, const TableSort& sort);
// The same with the display order already known.
std::string results_tsv(const ResultTable& table, const std::vector<std::uint32_t>& order);

}  // namespace quillbeam::gui
