#pragma once
// The Display units window's contents: the four presets and one drop-down per quantity,
// editing the open project's display units in place. Only the display changes; the model
// and its results stay in SI.

#include <array>
#include <string_view>

#include "core/src/units/mod.hpp"

namespace quillbeam::gui {

struct UnitsPreset {
    std::string_view message;  // the caption's message id
    core::DisplayUnits units;
};

// Structural (the units of a new project), Structural GPa, Fine detail and Pure SI, in the
// order shown.
extern const std::array<UnitsPreset, 4> units_presets_table;

// The hint, the presets, the ten unit rows and Done (one secondary button); `done` tells
// whether Done was clicked in this frame.
void display_units_window(core::DisplayUnits& units, bool& done);

// The four presets as secondary buttons, two per row; a click writes all ten choices.
void units_presets(core::DisplayUnits& units);

// The ten rows: length, section dimension, area, inertia, force, moment, distributed load,
// stress, displacement, rotation.
void units_grid(core::DisplayUnits& units);

// The row `message`: its label and a drop-down of the three units of the family, the current
// one shown; a pick writes its index. The drop-down's toolkit id is the message id.
template <core::DisplayUnit Unit>
void unit_choice_row(std::string_view message, Unit& unit);

}  // namespace quillbeam::gui
