#pragma once
// The name under which the report refers to a load case or combination, in headings, figure
// captions and the key-result tables.

#include <string>

#include "analysis/src/results.hpp"
#include "core/src/model/records.hpp"

namespace quillbeam::report {

// "Load case 3" or "Load combination 2", followed by a blank and the name trimmed of white
// space in straight double quotes when the object exists and that name is not empty:
// Load case 1 "Dead".
std::string case_caption(const core::Model& model, const analysis::CaseRef& source);

}  // namespace quillbeam::report
