#pragma once
// The rolled-profile catalogue as a compact browser: a family filter and a search field on one
// row, the matching profiles in a short scrolling list under them. The section and the part
// catalogue of one draft share the filter, kept in the draft.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/model/catalogue.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/dialogs/section_builder/section_draft.hpp"

namespace quillbeam::gui {

// "All families" for 255 (and any value past the ten families), else the family's label.
std::string catalogue_family_label(std::uint8_t family);

// The family combo (id `id` + "family") and the search field, 120 px wide with its hint.
void catalogue_filter_row(std::string_view id, std::string& search, std::uint8_t& family);
// The rows the filter found, each a selectable designation with A and I as its hover text in
// the area and inertia units, or "Nothing matches the filter."; the row clicked in this frame.
std::optional<core::CatalogueEntry> catalogue_rows(const std::vector<core::CatalogueEntry>& rows,
                                                   const core::DisplayUnits& units);
// The filter row and, in a scroll area at most 120 px high, the rows.
std::optional<core::CatalogueEntry> catalogue_list(std::string_view id, std::string& search,
                                                   std::uint8_t& family, const core::DisplayUnits& units);

// The body of the section's "Profile catalog" header: a clicked row becomes the section's
// kind and dimensions, and its name unless the name was typed.
void section_catalogue_header(SectionDraft& draft, const core::DisplayUnits& units);

}  // namespace quillbeam::gui
