#pragma once
// Table shapes and cell texts shared by the report's chapters.

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "analysis/src/results.hpp"
#include "core/src/model/queries.hpp"
#include "core/src/model/records.hpp"
#include "report/src/docx/body.hpp"
#include "report/src/docx/format.hpp"
#include "report/src/docx/table_writer.hpp"

namespace quillbeam::report {

// A table of values: the first column (the object) left, every other column right; equal
// widths, no totals.
inline DocxTable value_table(std::vector<std::string> headers) {
    DocxTable table;
    table.right_aligned.assign(headers.size(), true);
    if (!table.right_aligned.empty()) table.right_aligned[0] = false;
    table.headers = std::move(headers);
    return table;
}

// A table of texts: every column left; equal widths, no totals.
inline DocxTable text_table(std::vector<std::string> headers) {
    DocxTable table;
    table.right_aligned.assign(headers.size(), false);
    table.headers = std::move(headers);
    return table;
}

// The headings of a table of nodal displacements: "Node", ux and uy in the displacement
// unit, rz in the rotation unit.
inline std::vector<std::string> displacement_headers(const core::DisplayUnits& units) {
    return {"Node", unit_caption_length("ux", units.displacement),
            unit_caption_length("uy", units.displacement), unit_caption_rotation("rz", units.rotation)};
}

// A row of nodal values: the node's name, then ux and uy (or Rx and Ry) in `translation`
// and rz (or Mz) in `rotation`, three decimals each, "—" for an absent value.
template <core::DisplayUnit Translation, core::DisplayUnit Rotation>
void write_nodal_row(TableWriter& table, const core::Model& model, core::Id node_id,
                     const analysis::NodalValues& values, Translation translation, Rotation rotation) {
    table.begin_row();
    table.text(core::node_name_by_id(model, node_id));
    table.optional(values.ux, translation, 3);
    table.optional(values.uy, translation, 3);
    table.optional(values.rz, rotation, 3);
    table.end_row();
}

// "3 Steel": the id in decimal, a blank and the name as stored.
inline std::string id_and_name(core::Id id, std::string_view name) {
    return fmt::format("{} {}", id, name);
}

}  // namespace quillbeam::report
