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

// Its row: the node's name, ux and uy in the displacement unit and rz in the rotation unit,
// three decimals each, "—" for an absent value.
inline std::vector<std::string> displacement_row(const core::Model& model, core::Id node_id,
                                                 const analysis::NodalValues& values,
                                                 const core::DisplayUnits& units) {
    return {core::node_name_by_id(model, node_id),
            format_optional_length(values.ux, units.displacement, 3),
            format_optional_length(values.uy, units.displacement, 3),
            format_optional_rotation(values.rz, units.rotation, 3)};
}

// "3 Steel": the id in decimal, a blank and the name as stored.
inline std::string id_and_name(core::Id id, std::string_view name) {
    return fmt::format("{} {}", id, name);
}

}  // namespace quillbeam::report
