/*
 * Turns SI values into the texts a drawing shows. The five quantity formatters pass value, unit
 * and decimals on unchanged, and the type of `unit` tells core::format_quantity which quantity it
 * has; format_trimmed writes a bare number.
 */
#include "report/src/svg/value_text.hpp"

#include "core/src/units/number_text.hpp"

namespace quillbeam::report {

// format_quantity already writes a value that rounds to zero without its sign.

std::string format_length_value(double metres, core::LengthUnit unit, unsigned decimals) {
    return core::format_quantity(metres, unit, decimals);
}

std::string format_force_value(double newtons, core::ForceUnit unit, unsigned decimals) {
    return core::format_quantity(newtons, unit, decimals);
}

std::string format_moment_value(double newton_metres, core::MomentUnit unit, unsigned decimals) {
    return core::format_quantity(newton_metres, unit, decimals);
}

std::string format_distributed_value(double newtons_per_metre, core::DistributedLoadUnit unit,
                                     unsigned decimals) {
    return core::format_quantity(newtons_per_metre, unit, decimals);
}

std::string format_rotation_value(double radians, core::RotationUnit unit, unsigned decimals) {
    return core::format_quantity(radians, unit, decimals);
}

// Rounding comes before trimming, so a value close to a whole number loses its fraction as well:
// 2.999 becomes "3.00", then "3".
std::string format_trimmed(double value) {
    std::string text = core::fixed_text(value, 2);
    core::drop_fraction_zeros(text);
    return text;
}

}  // namespace quillbeam::report
