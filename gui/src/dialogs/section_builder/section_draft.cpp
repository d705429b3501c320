/*
 * Converts between the editor's draft, with lengths in the draft's unit, and core sections in SI
 * units. draft_shape multiplies by the unit's factor and fill_draft_from_shape divides by it, so a
 * field added to one must be added to the other. All kinds share one set of fields, and a field
 * the current kind does not use keeps its last value. Opening a section sets defaults first, then
 * lays its shape over them, and last records a baseline for later comparison.
 */
#include "gui/src/dialogs/section_builder/section_draft.hpp"

#include <variant>

#include "core/src/model/designation.hpp"
#include "core/src/model/section.hpp"
#include "core/src/overloaded.hpp"
#include "core/src/text/unicode.hpp"

namespace quillbeam::gui {

namespace {

// The section's name without surrounding white space.
std::string trimmed(const std::string& text) { return std::string(core::trim_white_space(text)); }

// The I profile and the channel share their five fields.
template <typename Profile>
void fill_rolled_profile(SectionDraft& d, const Profile& s, double f) {
    d.height = s.height / f, d.flange_width = s.flange_width / f;
    d.web_thickness = s.web_thickness / f, d.flange_thickness = s.flange_thickness / f;
    d.root_radius = s.root_radius / f;
}

}  // namespace

// The kind is passed in rather than read from the draft, because the parts editor asks for the
// shape of part_kind while the draft's own kind stays built_up. Nothing is checked here;
// validation is left to the caller.
core::SectionShape draft_shape(const SectionDraft& d, SectionKind kind) {
    const double f = core::unit_factor(d.unit);
    switch (kind) {
    case SectionKind::rectangular: return core::RectangularShape{d.width * f, d.height * f};
    case SectionKind::circular: return core::CircularShape{d.diameter * f};
    // Area and inertia are not scaled by the length factor: the draft holds them in the core's
    // units throughout.
    case SectionKind::generic: return core::GenericShape{d.area, d.inertia};
    case SectionKind::i_profile:
        return core::IProfileShape{d.height * f, d.flange_width * f, d.web_thickness * f, d.flange_thickness * f,
                                   d.root_radius * f};
    // The draft keeps the flange slope in percent, so 14 becomes 0.14 in the shape.
    case SectionKind::tapered_i:
        return core::TaperedIShape{d.height * f,      d.flange_width * f, d.web_thickness * f,
                                   d.flange_thickness * f, d.root_radius * f, d.toe_radius * f,
                                   d.flange_slope / 100};
    case SectionKind::asymmetric_i:
        // The plain flange fields stand for the top flange here; the bottom one has fields of its
        // own.
        return core::AsymmetricIShape{d.height * f,           d.flange_width * f,
                                      d.flange_thickness * f, d.bottom_flange_width * f,
                                      d.bottom_flange_thickness * f, d.web_thickness * f};
    case SectionKind::channel:
        return core::ChannelShape{d.height * f, d.flange_width * f, d.web_thickness * f, d.flange_thickness * f,
                                  d.root_radius * f};
    case SectionKind::t_section:
        return core::TSectionShape{d.height * f, d.flange_width * f, d.web_thickness * f, d.flange_thickness * f};
    case SectionKind::angle: return core::AngleShape{d.height * f, d.width * f, d.thickness * f, d.root_radius * f};
    case SectionKind::hollow_rectangular:
        return core::HollowRectangularShape{d.width * f, d.height * f, d.thickness * f};
    case SectionKind::hollow_circular: return core::HollowCircularShape{d.diameter * f, d.thickness * f};
    case SectionKind::built_up: return core::BuiltUpShape{d.parts};
    }
    // Reached only for a kind value that no case handles.
    return core::RectangularShape{d.width * f, d.height * f};
}

// Sets the kind and only the fields its shape has. A generic shape changes no field, so its area
// and inertia must be set by the caller, as section_draft_from does.
void fill_draft_from_shape(SectionDraft& d, const core::SectionShape& shape) {
    const double f = core::unit_factor(d.unit);
    d.kind = section_kind_of(shape);
    // There is one handler per shape and no catch-all, so a new shape type fails to compile until
    // it is handled here.
    std::visit(core::Overloaded{
                   [&](const core::RectangularShape& s) { d.width = s.width / f, d.height = s.height / f; },
                   [&](const core::CircularShape& s) { d.diameter = s.diameter / f; },
                   [&](const core::GenericShape&) {},
                   [&](const core::IProfileShape& s) { fill_rolled_profile(d, s, f); },
                   [&](const core::TaperedIShape& s) {
                       d.height = s.height / f, d.flange_width = s.flange_width / f;
                       d.web_thickness = s.web_thickness / f, d.flange_thickness = s.flange_thickness / f;
                       d.root_radius = s.root_radius / f, d.toe_radius = s.toe_radius / f;
                       d.flange_slope = s.flange_slope * 100;
                   },
                   [&](const core::AsymmetricIShape& s) {
                       d.height = s.height / f, d.flange_width = s.top_flange_width / f;
                       d.flange_thickness = s.top_flange_thickness / f;
                       d.bottom_flange_width = s.bottom_flange_width / f;
                       d.bottom_flange_thickness = s.bottom_flange_thickness / f;
                       d.web_thickness = s.web_thickness / f;
                   },
                   [&](const core::ChannelShape& s) { fill_rolled_profile(d, s, f); },
                   [&](const core::TSectionShape& s) {
                       d.height = s.height / f, d.flange_width = s.flange_width / f;
                       d.web_thickness = s.web_thickness / f, d.flange_thickness = s.flange_thickness / f;
                   },
                   [&](const core::AngleShape& s) {
                       d.height = s.height / f, d.width = s.width / f;
                       d.thickness = s.thickness / f, d.root_radius = s.root_radius / f;
                   },
                   [&](const core::HollowRectangularShape& s) {
                       d.width = s.width / f, d.height = s.height / f, d.thickness = s.thickness / f;
                   },
                   [&](const core::HollowCircularShape& s) {
                       d.diameter = s.diameter / f, d.thickness = s.thickness / f;
                   },
                   [&](const core::BuiltUpShape& s) { d.parts = s.parts; },
               },
               shape);
}

core::Section section_from_draft(const SectionDraft& draft, core::Id id) {
    core::Section section;
    section.id = id;
    section.name = trimmed(draft.name);
    section.shape = draft_shape(draft, draft.kind);
    // A generic section is never stored as turned. The draft's own flag is left alone, so it
    // counts again when the kind is changed back.
    section.rotated_90 = draft.rotated_90 && draft.kind != SectionKind::generic;
    return section;
}

// A typed name is never overwritten. The id 0 is a placeholder, as the section is built only to be
// summarised.
void auto_name_section(SectionDraft& draft) {
    if (draft.name_edited) return;
    draft.name = core::section_summary(section_from_draft(draft, 0), draft.unit, default_section_names());
}

void load_shape_into_draft(SectionDraft& draft, const core::SectionShape& shape) {
    // Must come before the naming, which reads the new kind and dimensions from the draft.
    fill_draft_from_shape(draft, shape);
    auto_name_section(draft);
}

SectionDraft section_draft_from(const core::Section& section, core::LengthUnit unit) {
    const double f = core::unit_factor(unit);
    SectionDraft d;
    d.unit = unit;
    d.id = section.id;
    d.name = section.name;
    d.rotated_90 = section.rotated_90;
    // Marks a stored section's name as typed, so that loading another shape does not replace it.
    d.name_edited = true;
    // The defaults in SI: a 200 × 300 rectangle, a 100 circle, an IPE 300, 8 walls (mm).
    d.width = 0.2 / f;
    d.height = 0.3 / f;
    d.diameter = 0.1 / f;
    d.flange_width = 0.15 / f;
    d.web_thickness = 0.0071 / f;
    d.flange_thickness = 0.0107 / f;
    d.bottom_flange_width = 0.15 / f;
    d.bottom_flange_thickness = 0.0107 / f;
    d.root_radius = 0.015 / f;
    d.toe_radius = 0.004 / f;
    // In percent, hence not divided by the length factor.
    d.flange_slope = 14.0;
    d.thickness = 0.008 / f;
    d.area = core::section_area(section);
    d.inertia = core::section_inertia(section);
    // Goes over the defaults above, so only unused fields keep them. In millimetres, a circle of
    // 0.25 m gets diameter 250 while height stays 300, ready for a switch to a rectangle.
    fill_draft_from_shape(d, section.shape);
    // Built from the draft instead of copied from the section, so it has gone through the same
    // trimming and unit conversion as a later result. An unedited draft then gives equal values,
    // where a direct copy could differ in the last digits.
    d.baseline = section_from_draft(d, section.id);
    return d;
}

SectionDraft section_draft_from(const core::Section& section, core::LengthUnit unit,
                                const std::map<core::Id, core::Rgb>& colours) {
    SectionDraft draft = section_draft_from(section, unit);
    // Without an entry the draft's colour stays as it was initialised.
    if (const auto colour = colours.find(section.id); colour != colours.end()) draft.colour = colour->second;
    return draft;
}

// Reuses the path for stored sections, then clears what marks the draft as one: its id and its
// baseline.
SectionDraft new_section_draft(core::LengthUnit unit) {
    SectionDraft d = section_draft_from(core::new_section(0, "", core::RectangularShape{0.2, 0.3}), unit);
    d.id.reset();
    d.baseline.reset();
    // Must be cleared before the next call, which would otherwise return at once and leave the
    // name empty.
    d.name_edited = false;
    auto_name_section(d);
    return d;
}

}  // namespace quillbeam::gui
