#pragma once
// The editable form behind the cross-section editor, as the editor windows' slot holds it:
// dimensions in the length unit the draft was filled in (`unit`), kept for the draft's life.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/state/section_kind.hpp"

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

}  // namespace quillbeam::gui
