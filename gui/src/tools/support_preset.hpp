#pragma once
// The Support tool's preset turned into what it stands for: the support it assigns and the
// symbol it is drawn with.

#include <optional>

#include "core/src/model/records.hpp"
#include "gui/src/state/editing.hpp"
#include "gui/src/viewport/support_symbol.hpp"

namespace quillbeam::gui {

// The support the preset assigns, at the angle entered in the tool (rad): fixed holds ux, uy
// and rz; pinned ux and uy; roller along x uy; roller along y ux; none of them has springs.
// Custom gives its own restraints and springs, but no support when it restrains nothing and
// its three stiffnesses and its angle are all 0. Remove gives none.
std::optional<core::Support> support_from_preset(const SupportPreset& preset, double angle);

// Makes the preset Custom, starting as a pinned support without springs (Ux and Uy held, Rz
// free, angle 0); a preset already Custom keeps its values.
void choose_custom(SupportPreset& preset);

// The symbol of the preset: the named glyph, Custom with the custom restraints; none for Remove.
std::optional<SupportGlyph> support_preset_glyph(const SupportPreset& preset);

}  // namespace quillbeam::gui
