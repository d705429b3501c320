#pragma once
// Checks of materials, cross-sections and the parts of built-up sections. The single-object
// checks (section_problems, shape_problem, validate_section, built_up_problem,
// material_problems) are also called by the editor windows while the user types; their texts
// have no leading capital and no final full stop, so that a caller can embed them.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/src/model/diagnostics.hpp"
#include "core/src/model/records.hpp"

namespace quillbeam::core {

// The first problem of a shape's dimensions, or nothing. A generic shape has none here.
std::optional<std::string> shape_problem(const SectionShape& shape);

// The first problem of a built-up part list, or nothing when every part passes.
std::optional<std::string> built_up_problem(std::span<const SectionPart> parts);

// The first problem of a section's values (generic values, dimensions, computed area and
// in-plane second moment of area), or nothing.
std::optional<std::string> section_problems(const Section& section);

// The check before a section is saved: a turned generic section, else shape_problem.
std::optional<std::string> validate_section(const Section& section);

// Every problem of a material, in the order E, ν, ρ, α (possibly none).
std::vector<std::string> material_problems(const Material& material);

// Validation checks: material values (FEM004 per problem); section values and sections
// without bending stiffness used by frame members (FEM004).
void check_materials(const Model& model, std::vector<Diagnostic>& out);
void check_sections(const Model& model, std::vector<Diagnostic>& out);

}  // namespace quillbeam::core
