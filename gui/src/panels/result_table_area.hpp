#pragma once
// The grid of one result table in the Results tab: a toolbar row (Copy as TSV, and Unsorted
// while the table is sorted), then the table with striped rows in its own scroll area
// (horizontal and vertical), the header row and the first column held in place, rows in the
// display order, the sum row after them. Only the rows in view are laid out, so a table of
// ten thousand rows costs a frame no more than one of twenty.

#include <cstdint>
#include <string_view>
#include <vector>

#include "gui/src/panels/result_tables.hpp"
#include "gui/src/widgets/sort_table.hpp"

namespace quillbeam::gui {

// A table with what its grid needs every frame: the display order of `sort` and, per column,
// the largest number of characters of a cell (the cells are drawn in the monospace faces).
struct PreparedTable {
    ResultTable table;
    TableSort sort;
    std::vector<std::uint32_t> order;
    std::vector<std::uint32_t> widest;  // code points, rows and sum row
};

PreparedTable prepare_table(ResultTable table, const TableSort& sort);
// Brings the order up to `sort` (nothing to do when it already is).
void update_order(PreparedTable& prepared, const TableSort& sort);

// Lays out the toolbar and the grid `id` (its table id, for example "result_table0") in the
// rest of the region, leaving `below` px under it; returns the sort after this frame's clicks.
// Copy as TSV puts the table in its display order on the system clipboard.
TableSort result_table_area(const char* id, const PreparedTable& prepared, TableSort sort, float below = 0.0f);

}  // namespace quillbeam::gui
