#pragma once
// Force and distributed-load pairs entered as signed components or as a magnitude and an
// angle. The choice is one switch for every load form of the interface, kept for the session;
// the model always stores components in SI units (N, N/m), and magnitude and angle exist only
// on the screen. Angles are degrees counter-clockwise from +X of the load's axes, shown in
// (−180, 180].
//
// The editors are rows of a two-column grid that the calling form opens (FormGrid).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <imgui.h>

#include "core/src/model/queries.hpp"
#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"

namespace quillbeam::gui {

enum class ForceInputMode : std::uint8_t { components = 0, polar = 1 };

// The memory key "quillbeam_force_input_mode" (one for the whole interface, independent of
// the id stack): false components, true polar.
ImGuiID force_input_mode_id();
std::optional<bool> force_input_mode_memory();
void store_force_input_mode(bool polar);
// The stored mode; components when none is stored.
ForceInputMode force_input_mode();

// The two toggle buttons; the mode of the one clicked in this frame.
std::optional<ForceInputMode> force_input_mode_buttons(ForceInputMode mode);
// The switch in one row; stores the mode when a click changed it.
void force_input_mode_switch();

// The 64-bit float kept under `id`, or none.
std::optional<double> memory_f64(ImGuiID id);
// The memory id of the remembered angle of the vector editor with this salt.
ImGuiID force_angle_id(std::string_view salt);

// a wrapped into (−180, 180] degrees.
double wrap_degrees(double a);
// The unit direction of an angle in degrees, exact for the four axis directions.
core::Vec2 direction_of_degrees(double degrees);
// The magnitude and the angle shown for (x, y): F = hypot(x, y) and atan2 in degrees, or for
// a zero vector F = 0 and the remembered angle (−90, pointing down, without one). A NaN
// component counts as non-zero.
struct PolarValue {
    double magnitude = 0.0;
    double angle = -90.0;  // degrees
};
PolarValue polar_of(double x, double y, std::optional<double> remembered_angle);
// The components of a magnitude and an angle, +0 for a negative zero.
core::Vec2 components_of(double magnitude, double degrees);

// The angle drag field (one decimal, "°") and the four preset arrows; sets `changed`.
void force_angle_row(double& angle, bool& changed);

// The vector pair in the mode in force, on the SI components x and y (changed in place);
// true when the user changed a value in this frame. Unit is core::ForceUnit or
// core::DistributedLoadUnit.
template <typename Unit>
bool force_vector_editor(std::string_view salt, std::string_view x_label, std::string_view y_label,
                         std::string_view magnitude_label, double& x, double& y, Unit unit);

// "= qX 0.00 kN/m, qY -5.00 kN/m" in the right cell of a row.
template <typename Unit>
void component_preview_row(std::string_view x_label, std::string_view y_label, double x, double y, Unit unit);

// The label column of a grid of nodal load rows (Fx, Fy or F, α, then Mz), px.
float nodal_load_label_width();

// The rows of an existing nodal load (salt "nodal_load_vector" with the load id): the force
// pair (3 decimals), then Mz (2 decimals).
void nodal_load_fields(double& fx, double& fy, double& mz, core::Id load_id, const core::DisplayUnits& units);
// The same rows on the Nodal load tool's template, with a salt of its own.
void tool_nodal_load_fields(double& fx, double& fy, double& mz, const core::DisplayUnits& units);

}  // namespace quillbeam::gui
