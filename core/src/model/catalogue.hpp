#pragma once
// The built-in catalogue of 167 hot-rolled and hollow steel profiles in ten families, with
// the normal form of profile names and the search of the section editor's profile picker.
// Constant data: nothing is read from files and nothing can be added.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/model/records.hpp"

namespace quillbeam::core {

enum class CatalogueFamily : std::uint8_t {
    ipe = 0,
    hea = 1,
    heb = 2,
    ipn = 3,  // tapered flanges
    upe = 4,
    chs = 5,
    shs = 6,
    rhs = 7,
    equal_angle = 8,
    unequal_angle = 9,
    all = 255,  // every family; accepted only by search_catalogue
};

struct CatalogueEntry {
    SectionShape shape;     // dimensions in m
    std::string_view name;  // "HEA 100", "CHS 48.3×3.2" (× is U+00D7)
    CatalogueFamily family = CatalogueFamily::ipe;
};

// The rows of one family (0 to 9) in table order; empty for any other value.
std::vector<CatalogueEntry> catalogue_family_entries(CatalogueFamily family);

// All 167 entries, family after family in family order.
const std::vector<CatalogueEntry>& all_catalogue_entries();

// The entries of the family (every family for `all`) whose normalised name contains each
// white-space separated word of the query, in normal form, as a substring; catalogue order.
std::vector<CatalogueEntry> search_catalogue(CatalogueFamily family, std::string_view query);

// The first entry whose normalised name equals the normalised text.
std::optional<CatalogueEntry> find_catalogue_entry(std::string_view text);

// White space (the Unicode White_Space set) dropped, "x" and "X" turned into "×", every other
// character lower-cased by its full Unicode mapping: "L 60 x 40" gives "l60×40".
std::string normalize_profile_name(std::string_view text);

}  // namespace quillbeam::core
