#pragma once
// The editable form behind the cross-section editor: one value per named dimension, shared by
// every shape kind that has that dimension, so that switching the kind keeps what the kinds
// share. Dimensions are held in the section-dimension unit the draft was filled in (`unit`),
// which the draft keeps until it closes: the project's display unit may change while the
// editor is open, and the values typed so far must not be read in the new unit. Offsets of
// parts, the generic area (m²) and inertia (m⁴) are SI.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/dialogs/section_builder/section_kind.hpp"
#include "gui/src/state/section_draft.hpp"

namespace quillbeam::gui {

// The draft of a stored section, its dimensions in `unit`. Fields the shape does not set take
// the defaults (a 200 × 300 mm rectangle, an IPE 300, a 100 mm circle, 8 mm walls, a 14 %
// slope); the generic area and inertia are the section's in the member plane.
SectionDraft section_draft_from(const core::Section& section, core::LengthUnit unit);
// The same with the section's display colour from `colours` when it has one (none otherwise):
// the draft every Edit of a stored section opens.
SectionDraft section_draft_from(const core::Section& section, core::LengthUnit unit,
                                const std::map<core::Id, core::Rgb>& colours);
// The draft of a new section: a 200 × 300 mm rectangle, named after its shape.
SectionDraft new_section_draft(core::LengthUnit unit);

// The shape (SI) the draft's fields describe for `kind`.
core::SectionShape draft_shape(const SectionDraft& draft, SectionKind kind);
// Sets the kind from the shape and its dimensions into the fields that kind reads; nothing
// else changes (a generic shape sets only the kind; a built-up one replaces the parts).
void fill_draft_from_shape(SectionDraft& draft, const core::SectionShape& shape);
// fill_draft_from_shape, then auto_name_section: a catalogue row entering the section.
void load_shape_into_draft(SectionDraft& draft, const core::SectionShape& shape);
// Renames the draft after its shape (section_summary) unless the name was edited.
void auto_name_section(SectionDraft& draft);
// The section the draft describes with `id`: the trimmed name, and never turned when generic.
core::Section section_from_draft(const SectionDraft& draft, core::Id id);

}  // namespace quillbeam::gui
