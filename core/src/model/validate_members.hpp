#pragma once
// Validation checks concerning members and member profiles.

#include <vector>

#include "core/src/model/diagnostics.hpp"
#include "core/src/model/records.hpp"

namespace quillbeam::core {

// Missing references (FEM003), same-node members (FEM006), non-finite (FEM005) and
// zero length (FEM001), slenderness (FEM102), members joining the same two nodes (FEM104).
void check_members(const Model& model, std::vector<Diagnostic>& out);

// Timoshenko frame members whose section has no shear area (FEM004).
void check_timoshenko_members(const Model& model, std::vector<Diagnostic>& out);

// Options ignored on axial bars (FEM107), members that are mechanisms by themselves
// (FEM004).
void check_axial_bars_and_mechanisms(const Model& model, std::vector<Diagnostic>& out);

// Member profiles naming missing sections or materials (FEM003), members naming a
// missing profile (FEM003) or disagreeing with theirs (FEM006), built-up parts naming a
// missing material (FEM003).
void check_profile_references(const Model& model, std::vector<Diagnostic>& out);

}  // namespace quillbeam::core
