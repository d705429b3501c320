#pragma once
// The form pane of the cross-section editor: the shape combo and the grid of name, display
// colour, dimensions and orientation, then the profile catalogue or the parts editor. Every
// widget edits the draft in place; nothing here touches the model.

#include <optional>
#include <string>
#include <string_view>

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/dialogs/section_builder/section_draft.hpp"

namespace quillbeam::gui {

inline constexpr float section_form_min_width = 400.0f;  // px

// The combo "section_shape": the kinds with generic last; a choice changes only `kind`.
void section_shape_combo(SectionDraft& draft);
// The name field; typing marks the name as edited, and while it is the Auto-name button
// gives the name back to the shape.
void section_name_row(SectionDraft& draft);
// "custom" and a colour button that is greyed while it is unticked; the draft's colour is
// the button's while ticked, none otherwise. Without a colour the button shows 90, 120, 160.
void section_colour_row(SectionDraft& draft);
// The same row on any display colour (a member profile's section colour).
void display_colour_row(std::optional<core::Rgb>& colour);

// " " and the unit's symbol, the suffix of a field.
std::string unit_suffix(std::string_view symbol);

// A drag field over a dimension held in `unit`: 0.001, 0.1 or 1 per pixel for m, cm, mm, at
// most 4 decimals in m and 2 in cm and mm, the unit's symbol after it; no range limit.
bool section_dimension_field(std::string_view id, double& value, core::LengthUnit unit);
// A grid row: the label, then the field filling the second column.
void section_dimension_row(std::string_view label_message, std::string_view id, double& value,
                           core::LengthUnit unit, std::string_view hint_message = {});
// The rows of `kind`'s dimensions in the current two-column grid (the generic area and
// inertia in the area and inertia units, read with their unit symbols).
void section_dimension_rows(SectionDraft& draft, SectionKind kind, const core::DisplayUnits& units);

// The grid: name, colour, the kind's dimensions and, but for generic sections, the orientation.
void section_form_grid(SectionDraft& draft, const core::DisplayUnits& units);
// The whole pane, at least section_form_min_width wide.
void section_form_pane(SectionDraft& draft, const core::DisplayUnits& units, const core::Model& model);

}  // namespace quillbeam::gui
