#pragma once
// The body of the truss generator window: the parameter form, a live preview of the layout
// with its counts, and Generate / Cancel. The window and the generation belong to the shell.

#include <cstdint>

#include "core/src/units/mod.hpp"
#include "gui/src/tools/truss_gen.hpp"

namespace quillbeam::gui {

// The form is the generator's parameters; a new window starts from their defaults.
using TrussDialogState = TrussParams;

enum class TrussChoice : std::uint8_t { none, generate, cancel };

// A new panel count typed or dragged: held to 2 … 40, and raised to even for the pitched and
// arched styles, which need a middle node.
std::uint64_t truss_panels_after_edit(std::uint64_t panels, std::uint8_t style);

// The parameter grid on the form; lengths in `length`.
void truss_form(TrussDialogState& form, core::LengthUnit length);

// The form, the preview (or the first bad parameter), the counts and the buttons; which
// button was pressed in this frame.
TrussChoice truss_dialog(TrussDialogState& form, core::LengthUnit length);

}  // namespace quillbeam::gui
