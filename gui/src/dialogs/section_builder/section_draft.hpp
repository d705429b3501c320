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

namespace quillbeam::gui {

inline constexpr std::uint8_t all_catalogue_families = 255;

struct SectionDraft {
    std::optional<core::Id> id;                 // absent for a new section
    std::optional<std::size_t> selected_part;   // index into `parts`
    std::optional<core::Id> composite_base;     // base material of the composite readout
    // The draft converted back when it was opened from a stored section: Apply skips an
    // unchanged section. Absent for a new one.
    std::optional<core::Section> baseline;
    std::string name;  // as typed, untrimmed
    bool name_edited = false;  // false: the name follows the shape
    std::vector<core::SectionPart> parts;
    std::string catalogue_search;  // shared by the section and the part catalogue
    std::uint8_t catalogue_family = all_catalogue_families;

    // In `unit`, except area (m²), inertia (m⁴) and flange_slope (%).
    double width = 0.0;
    double height = 0.0;
    double diameter = 0.0;
    double area = 0.0;
    double inertia = 0.0;
    double flange_width = 0.0;  // also the top flange of a plate girder
    double web_thickness = 0.0;
    double flange_thickness = 0.0;  // also the top flange of a plate girder
    double bottom_flange_width = 0.0;
    double bottom_flange_thickness = 0.0;
    double root_radius = 0.0;
    double toe_radius = 0.0;
    double flange_slope = 0.0;  // %
    double thickness = 0.0;     // leg of an angle, wall of a hollow section

    std::optional<core::Rgb> colour;  // the custom display colour
    bool rotated_90 = false;
    SectionKind kind = SectionKind::rectangular;
    SectionKind part_kind = SectionKind::i_profile;  // the part being drafted; never generic or built-up
    core::LengthUnit unit = core::LengthUnit::mm;    // of the dimension fields, for the draft's life
};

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
