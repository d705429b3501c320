#pragma once
// A report table written into the body as its rows are made: each cell's text, a name or a
// number, goes straight into the body's WordprocessingML, so that a table of a million cells
// keeps no record of them and allocates nothing per cell. `push_table` writes a `DocxTable`
// through it, byte for byte the same.
//
// A table of more than `table_part_rows` rows is written as parts of that many rows, each a
// table of the same grid that opens with the header row, joined by an empty "TableJoin"
// paragraph of no height: word processors lay a table out in time that grows with the square
// of its rows.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/units/mod.hpp"
#include "report/src/docx/body.hpp"

namespace quillbeam::report {

class TableWriter {
public:
    // Writes the table's start and its header row from the headers, alignments and weights of
    // `shape` (its rows are not read). `rows` is the number of body and total rows that will
    // follow: up to 14 are kept together on one page.
    TableWriter(DocxBody& body, const DocxTable& shape, std::size_t rows);
    TableWriter(const TableWriter&) = delete;
    TableWriter& operator=(const TableWriter&) = delete;

    // Starts the next row: `body` or `bold_body` (its texts in bold).
    void begin_row(TableRowKind kind = TableRowKind::body);
    // A cell of `text`, escaped.
    void text(std::string_view text);
    // A cell of `value` with exactly `decimals` decimals, as `core::fixed_text` writes it.
    void number(double value, unsigned decimals);
    // A cell of the SI `value` in `unit`, as `format_fixed` writes it.
    template <core::DisplayUnit Unit>
    void fixed(double value, Unit unit, unsigned decimals) {
        number(value / core::unit_factor(unit), decimals);
    }
    // The same, or "—" when the value is absent.
    template <core::DisplayUnit Unit>
    void optional(std::optional<double> value, Unit unit, unsigned decimals) {
        if (value) fixed(*value, unit, decimals);
        else text(absent_cell);
    }
    void end_row();
    // Closes the table and appends the "TableGap" paragraph.
    void finish();

private:
    static constexpr std::string_view absent_cell = "\u2014";

    bool right(std::size_t column) const;  // right-aligned
    std::string body_opening(std::size_t column) const;
    // The text a cell of `column` opens with, up to its run.
    std::string_view opening(std::size_t column);
    void open_cell(bool preserve);
    void close_cell();
    void open_part();

    std::string& out_;
    std::vector<std::string> headers_;
    std::vector<bool> right_aligned_;
    std::vector<std::uint32_t> widths_;
    std::size_t rows_;         // body and total rows announced
    std::size_t written_ = 0;  // body and total rows begun
    TableRowKind kind_ = TableRowKind::body;
    bool kept_ = false;        // this row keeps with the next
    std::size_t column_ = 0;   // cells of this row written
    // Cell openings by column, made once per table: for body rows that do not keep with the
    // next, and for any other row as it comes.
    std::vector<std::string> body_openings_;
    std::string scratch_;
};

}  // namespace quillbeam::report
