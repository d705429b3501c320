#pragma once
// The parts of a built-up section in the cross-section editor: the stack as a list, the
// arranging, turning, flipping, duplicating and removing of the selected part, its label,
// offsets and material, and the drafting of new parts from the draft's shared dimension fields
// and catalogue. Everything changes the draft only.

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/dialogs/section_builder/section_draft.hpp"

namespace quillbeam::gui {

// "Parts", the list (or its empty hint), the selected part's buttons and fields, and the
// "Part to add" header.
void section_parts_editor(SectionDraft& draft, const core::DisplayUnits& units, const core::Model& model);

// One selectable row per part: "n. name · dx … · dy … unit", then " · material" when the part's
// own material exists.
void section_part_list(SectionDraft& draft, const core::Model& model);
// The ten buttons acting on the selected part (which must exist).
void arrange_part_buttons(SectionDraft& draft);
// Label, offsets (shown in the draft's unit) and material of the selected part.
void selected_part_fields(SectionDraft& draft, const core::Model& model);
// The part catalogue, the part's shape combo, its dimension rows and the part buttons.
void part_draft_body(SectionDraft& draft, const core::DisplayUnits& units);
// Add part on top, and Apply to selected part.
void part_buttons(SectionDraft& draft);

// The shape of the part being drafted, when it is one a part can have and its dimensions pass
// the model's shape check.
std::optional<core::SectionShape> drafted_part_shape(const SectionDraft& draft);

// The actions of the selected part's buttons.
enum class PartAction : std::uint8_t {
    stack_top,
    stack_bottom,
    place_left,
    place_right,
    center_x,
    rotate,
    flip_y,
    flip_x,
    duplicate,
    remove,
};
// Applies the action to the selected part; the selection follows a duplicate and stays valid
// after a removal (the part that moved into the removed place, else the new last, else none).
void apply_part_action(SectionDraft& draft, PartAction action);

}  // namespace quillbeam::gui
