#pragma once
// Values of a drawing with their display unit: "12.50 kN", "0.00 kN" for a negative value
// that rounds to zero. Every drawing writes them with 2 decimals.

#include <string>

#include "core/src/units/mod.hpp"

namespace quillbeam::report {

inline constexpr unsigned drawing_decimals = 2;

std::string format_length_value(double metres, core::LengthUnit unit, unsigned decimals);
std::string format_force_value(double newtons, core::ForceUnit unit, unsigned decimals);
std::string format_moment_value(double newton_metres, core::MomentUnit unit, unsigned decimals);
std::string format_distributed_value(double newtons_per_metre, core::DistributedLoadUnit unit,
                                     unsigned decimals);
std::string format_rotation_value(double radians, core::RotationUnit unit, unsigned decimals);

// `value` with two decimals, then without trailing zeros and point: 12.5 → "12.5",
// 3 → "3", -0.001 → "0".
std::string format_trimmed(double value);

}  // namespace quillbeam::report
