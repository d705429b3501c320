#pragma once
// Cell texts of the report's Model chapter (the chapter itself is `write_model_chapter`).

#include <cstdint>
#include <string>

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"

namespace quillbeam::report {

// "N", "V" and "M" run together for the released axial force, shear and moment ("NM"); "—"
// when none is released.
std::string release_flags_text(bool axial, bool shear, bool moment);

enum class SupportDirection : std::uint8_t { ux = 0, uy = 1, rz = 2 };

// "fixed"; "spring 2 kN/mm" (translations: stiffness in force per length unit, lengths in
// the length unit) or "spring 5000 kN·m/rad" (rotation: in the moment unit per radian), with
// 4 significant digits; else "free".
std::string support_dof_text(const core::Support& support, SupportDirection direction,
                             const core::DisplayUnits& units);

}  // namespace quillbeam::report
