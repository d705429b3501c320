#pragma once
// The body of the cross-section editor window: the form and preview panes side by side, the
// draft's problems, and Apply / Cancel. Apply adds the section or replaces the stored one with
// one checked model edit, sets or clears its display colour and logs the outcome.
//
// The draft's dimensions are read in the unit the draft was filled in, whatever the project's
// section-dimension unit has become since; every other quantity is shown in `units`.

#include <map>
#include <optional>

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/dialogs/editor_outcome.hpp"
#include "gui/src/dialogs/section_builder/section_draft.hpp"
#include "gui/src/foundation/messages.hpp"

namespace quillbeam::gui {

inline constexpr float section_preview_width = 340.0f;   // px
inline constexpr float section_preview_height = 250.0f;  // px

using SectionColourMap = std::map<core::Id, core::Rgb>;

// The draft's unit as the section-dimension unit of `units`.
core::DisplayUnits units_of_draft(const SectionDraft& draft, core::DisplayUnits units);

// "A = …   I = …   A_s = …" of a section ("—" without shear area).
std::string section_properties_text(const core::Section& section, const core::DisplayUnits& units);

// The base material picker and the two lines of material-weighted constants, for a built-up
// section some part of which has its own material; nothing without materials, and no lines
// when a part's material no longer exists.
void composite_readout(SectionDraft& draft, const core::Section& section, const core::Model& model,
                       const core::DisplayUnits& units);
// The automatic name, the preview, and the readouts of a section the model accepts.
void section_preview_pane(SectionDraft& draft, const core::Model& model, const core::DisplayUnits& units);
void section_editor_panes(SectionDraft& draft, const core::Model& model, const core::DisplayUnits& units);

// Apply: nothing while the draft has problems; else the section stored under the draft's id
// (untouched when it equals the baseline) or added under the next free id, its colour set or
// removed, and "section-saved" logged; the id. A refusal of the model logs
// "section-not-saved" and leaves the draft as it was.
std::optional<core::Id> apply_section_draft(const SectionDraft& draft, core::Model& model,
                                            SectionColourMap& colours, MessagesLog& log);

// One frame of the body; `outcome` becomes Cancelled, or Saved after a successful Apply.
void section_window(SectionDraft& draft, const core::DisplayUnits& units, core::Model& model,
                    SectionColourMap& colours, MessagesLog& log, EditorOutcome& outcome);

}  // namespace quillbeam::gui
