#pragma once
// The member constants of a section whose built-up parts may carry materials of their own,
// as the section and member profile editors show them.

#include <expected>

#include "core/src/model/records.hpp"
#include "core/src/model/section.hpp"

namespace quillbeam::gui {

// A simple section: its constants in `material`. A built-up one: each part in the model's
// material of its material_id, or in `material` when it names none, combined about the
// modulus-weighted centroid. Error: the first part material id the model does not hold.
inline std::expected<core::SectionStiffness, core::Id> section_stiffness_with_parts(const core::Section& section,
                                                                                  const core::Material& material,
                                                                                  const core::Model& model) {
    return core::stiffness_properties_in_model(section, material, model);
}

}  // namespace quillbeam::gui
