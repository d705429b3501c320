#pragma once
// The direction rows of the load tools: a force or an intensity given by one of four arrow
// buttons and its magnitude, or by signed components; and the pair row of a linearly varying
// load, whose start and end magnitudes are signed along one direction. The rows edit the SI
// components of a template in place; magnitude and direction exist only on the screen and,
// for the direction, in the interface memory under the row's name. No row stores a negative
// zero.

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/src/model/queries.hpp"
#include "core/src/units/mod.hpp"

namespace quillbeam::gui {

// The buttons' order.
enum class LoadDirection : std::uint8_t { down = 0, up = 1, right = 2, left = 3 };

core::Vec2 direction_vector(LoadDirection direction);

// What one single row remembers: the user asked for components; the last direction.
struct LoadDirectionChoice {
    bool components = false;
    LoadDirection direction = LoadDirection::down;
    friend bool operator==(const LoadDirectionChoice&, const LoadDirectionChoice&) = default;
};

// The direction of an axis-parallel value; `remembered` for zero and inclined values.
LoadDirection classify_direction(double x, double y, LoadDirection remembered);

// magnitude·(dx, dy) without negative zeros.
core::Vec2 along(double magnitude, LoadDirection direction);

// The direction of a linearly varying load and its two magnitudes signed along it; none for
// a load with both x and y intensities.
struct DirectedPair {
    LoadDirection direction = LoadDirection::down;
    double q1 = 0.0, q2 = 0.0;
};
std::optional<DirectedPair> classify_pair(double qx1, double qy1, double qx2, double qy2, LoadDirection remembered);

std::optional<LoadDirectionChoice> load_direction_memory(std::string_view row);
std::optional<LoadDirection> load_direction_pair_memory(std::string_view row);

// One vector value (x, y), SI. Without `offered` directions only the two component fields.
void load_direction_row(std::string_view row, std::string_view x_label, std::string_view y_label,
                        std::string_view magnitude_label, double& x, double& y, core::ForceUnit unit, bool offered);
void load_direction_row(std::string_view row, std::string_view x_label, std::string_view y_label,
                        std::string_view magnitude_label, double& x, double& y, core::DistributedLoadUnit unit,
                        bool offered);

// The width of the row as `load_direction_row` lays it out now, px; with `as_components`, as it
// lays it out once its components are asked for.
float load_direction_row_width(std::string_view row, std::string_view x_label, std::string_view y_label,
                               std::string_view magnitude_label, double x, double y, bool offered,
                               bool as_components = false);

// The start and end intensities of a linearly varying load, N/m.
void load_direction_pair_row(std::string_view row, double& qx1, double& qy1, double& qx2, double& qy2,
                             core::DistributedLoadUnit unit, bool offered);
// The width of the pair row as `load_direction_pair_row` lays it out now, px.
float load_direction_pair_row_width(double qx1, double qy1, double qx2, double qy2, bool offered);

}  // namespace quillbeam::gui
