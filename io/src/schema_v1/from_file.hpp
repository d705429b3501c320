#pragma once
// The file record into a Project. Every record is added through the model's checked
// operations, in file order (materials, sections, member profiles, nodes, members, supports,
// load cases, nodal loads, member loads, load combinations), so a loaded model is as
// consistent as an edited one; references between records are not looked up (validation
// reports them). Then the analysis block, the project texts, the pinned results and, last,
// the units. The first failure ends the conversion and nothing built so far survives.

#include <expected>
#include <optional>

#include "core/src/model/records.hpp"
#include "io/src/errors.hpp"
#include "io/src/schema_v1/records.hpp"

namespace quillbeam::io {

// Errors: UnknownUnit, Model, BadColor, SectionPart or DuplicateSupportDisplacement.
std::expected<core::Project, ProjectError> project_from_v1(ProjectFileV1 file);

// A component is released when its name occurs at least once in its end's list.
core::EndReleases end_releases_from_v1(const std::optional<EndReleasesV1>& releases);

// Keys converted in the order length, section_dimension, force, moment, distributed_load,
// stress, displacement, rotation, area, inertia; the first symbol that matches none of its
// quantity gives UnknownUnit.
std::expected<core::DisplayUnits, ProjectError> units_from_v1(const UnitsV1& units);

}  // namespace quillbeam::io
