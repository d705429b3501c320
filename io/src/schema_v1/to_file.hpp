#pragma once
// The whole project into the file record: the project block, the units, then every list in
// ascending id order (supports by node id), the analysis block and the pinned results. The
// first non-finite number met in that order is the error; the project is only read.

#include <expected>

#include "core/src/model/records.hpp"
#include "io/src/errors.hpp"
#include "io/src/schema_v1/records.hpp"

namespace quillbeam::io {

std::expected<ProjectFileV1, ProjectError> project_to_v1(const core::Project& project);

// The symbols of the display units; `area` and `inertia` absent for cm² and cm⁴.
UnitsV1 units_to_v1(const core::DisplayUnits& units);

}  // namespace quillbeam::io
