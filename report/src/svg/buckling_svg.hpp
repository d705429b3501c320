#pragma once
// The SVG drawing of one elastic buckling mode: the structure, the mode shape over it and a
// title block naming the mode and its critical load factor α_cr. Pure and never failing: a
// mode that cannot be drawn leaves the structure alone with a message.

#include <cstddef>
#include <string>

#include "analysis/src/buckling.hpp"
#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "report/src/svg/options.hpp"
#include "report/src/svg/writer.hpp"

namespace quillbeam::report {

// `mode_index` counts from 0. Of the options only the title, subtitle, page size, theme and
// labels are read; the title block is always written.
std::string write_buckling_svg(const core::Model& model, const analysis::BucklingResult& result,
                               std::size_t mode_index, const core::DisplayUnits& units,
                               const SvgOptions& options);
// The same, every element also handed to `sink` as it is written.
std::string write_buckling_svg(const core::Model& model, const analysis::BucklingResult& result,
                               std::size_t mode_index, const core::DisplayUnits& units,
                               const SvgOptions& options, ElementSink* sink);

}  // namespace quillbeam::report
