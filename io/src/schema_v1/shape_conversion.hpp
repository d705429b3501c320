#pragma once
// Cross-section shapes between the model (SectionShape) and the file (ShapeV1). The two
// variants hold the same twelve kinds in different orders (the model keeps asymmetric_i
// before t_section and angle), so both directions match kinds by type, never by index.
// Dimensions cross unchanged (SI, no rounding).

#include <expected>
#include <vector>

#include "core/src/model/entity.hpp"
#include "core/src/model/records.hpp"
#include "io/src/errors.hpp"
#include "io/src/schema_v1/records.hpp"

namespace quillbeam::io {

// The file form of `shape`; the first dimension that is not finite (in key order, for a
// built-up shape part by part: the part's dimensions, then offset_x, offset_y) gives
// NonFiniteValue naming `owner` (the section, also for its parts) and the key.
std::expected<ShapeV1, ProjectError> shape_to_v1(const core::SectionShape& shape,
                                                 const core::Entity& owner);

// One part of a built-up shape, checked as above.
std::expected<SectionPartV1, ProjectError> section_part_to_v1(const core::SectionPart& part,
                                                              const core::Entity& owner);

// The model form of a file shape of section `section`. Only a built-up shape can fail: a
// part that is itself built-up or that is generic gives SectionPart with the part's number
// counted from 1.
std::expected<core::SectionShape, ProjectError> shape_from_v1(const ShapeV1& shape,
                                                              core::Id section);

std::expected<std::vector<core::SectionPart>, ProjectError> section_parts_from_v1(
    core::Id section, const std::vector<SectionPartV1>& parts);

}  // namespace quillbeam::io
