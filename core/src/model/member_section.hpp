#pragma once
// The cross-section constants of a member as the finite-element engine needs them.

#include <expected>

#include "core/src/model/entity.hpp"
#include "core/src/model/records.hpp"
#include "core/src/model/section.hpp"

namespace quillbeam::core {

// The constants of the member's section with its material (built-up parts weighted by their
// own materials). Error: the first missing object, in the order the member's material, its
// section, a part material.
std::expected<SectionStiffness, Entity> member_stiffness(const Model& model, const Member& member);

// True for a truss member, and for a frame member pinned at both ends (exactly start_moment
// and end_moment released) whose section exists and has an in-plane second moment of area of
// exactly 0: such a member needs only its axial rigidity.
bool member_is_truss_bar(const Model& model, const Member& member);
// The same for the member's section already looked up (null when the model has none).
bool member_is_truss_bar(const Member& member, const Section* section);

}  // namespace quillbeam::core
