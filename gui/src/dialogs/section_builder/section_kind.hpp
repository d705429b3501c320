#pragma once
// The section editor's shape kinds and the translated words of automatic section names.
// The editor numbers the kinds in its own order (channel and asymmetric I swapped against the
// model's shape variants); conversion always goes by shape, never by number.

#include <cstdint>
#include <span>
#include <string>

#include "core/src/model/designation.hpp"
#include "core/src/model/records.hpp"
#include "gui/src/state/section_kind.hpp"

namespace quillbeam::gui {

// The kind of a model shape.
SectionKind section_kind_of(const core::SectionShape& shape);

// "Rectangular", "I / H profile", … in the current language.
std::string section_kind_label(SectionKind kind);

// The kinds the section's shape combo offers, generic last.
std::span<const SectionKind> section_kind_choices();
// The kinds a built-up part may have: no generic, no built-up.
std::span<const SectionKind> part_kind_choices();

// The words of automatic section names ("Rect", "Round", …, "minor axis").
using DefaultSectionNames = core::SectionLabelWords;
// Looked up once per language.
const DefaultSectionNames& default_section_names();

}  // namespace quillbeam::gui
