/*
 * Keeps a constant table of material presets and turns its rows into MaterialPreset values, and
 * presets into Material records. Rows hold modulus and expansion in scaled units, and convert
 * brings them to SI on the way out, so callers do not see the table's units. Filtering and exact
 * lookup both scan the table from the top but match names differently: the filter looks for
 * lower-cased words inside the name, the lookup compares the whole name. The default materials
 * share the record-building helper with the presets but carry their own numbers.
 */
#include "core/src/model/material_presets.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "core/src/text/unicode.hpp"

namespace quillbeam::core {
namespace {

// The descriptions are string literals shared by several rows; their static lifetime keeps the
// string_views in rows and presets valid for the whole run.
constexpr std::string_view steel_text =
    "Structural steel (EN 10025), E per EN 1993-1-1. Idealized linear elastic. No strength "
    "values, no design checks.";
constexpr std::string_view stainless_text =
    "Austenitic stainless steel (EN 10088). Idealized linear elastic. No design checks.";
constexpr std::string_view concrete_text =
    "Mean secant modulus E_cm (EN 1992-1-1 Table 3.1), reinforced density. Idealized uncracked "
    "linear elastic: no cracking, creep or design checks.";
constexpr std::string_view timber_text =
    "Mean modulus parallel to grain E_0,mean and mean density (EN 338 / EN 14080). Idealized "
    "isotropic linear elastic: no orthotropy, creep or design checks.";
constexpr std::string_view aluminium_text =
    "Aluminium alloy (EN 1999-1-1). Idealized linear elastic. No design checks.";
constexpr std::string_view masonry_text =
    "Single idealized value for clay brick masonry. Idealized linear elastic: no cracking, no "
    "tension cut-off, no design checks.";

// E in GPa and α in 10⁻⁶/K as the tables quote them; ν and ρ (kg/m³) as they are.
struct PresetRow {
    MaterialFamily family;
    std::string_view name;
    // Enter values in the scaled units: convert multiplies e_gpa by 1e9 and alpha_micro by 1e-6,
    // so a modulus given in Pa would be scaled twice.
    double e_gpa, nu, rho, alpha_micro;
    std::string_view description;
};

using F = MaterialFamily;
// clang-format off
constexpr std::array<PresetRow, 23> preset_rows{{
    {F::steel,     "S235",                        210,  0.3,  7850, 12, steel_text},
    {F::steel,     "S275",                        210,  0.3,  7850, 12, steel_text},
    {F::steel,     "S355",                        210,  0.3,  7850, 12, steel_text},
    {F::steel,     "S420",                        210,  0.3,  7850, 12, steel_text},
    {F::steel,     "S460",                        210,  0.3,  7850, 12, steel_text},
    {F::steel,     "Stainless 1.4301 (AISI 304)", 200,  0.3,  7900, 16, stainless_text},
    {F::concrete,  "C16/20",                       29,  0.2,  2500, 10, concrete_text},
    {F::concrete,  "C20/25",                       30,  0.2,  2500, 10, concrete_text},
    {F::concrete,  "C25/30",                       31,  0.2,  2500, 10, concrete_text},
    {F::concrete,  "C30/37",                       33,  0.2,  2500, 10, concrete_text},
    {F::concrete,  "C35/45",                       34,  0.2,  2500, 10, concrete_text},
    {F::concrete,  "C40/50",                       35,  0.2,  2500, 10, concrete_text},
    {F::concrete,  "C50/60",                       37,  0.2,  2500, 10, concrete_text},
    {F::timber,    "C18",                           9,  0.3,   380,  5, timber_text},
    {F::timber,    "C24",                          11,  0.3,   420,  5, timber_text},
    {F::timber,    "C30",                          12,  0.3,   460,  5, timber_text},
    {F::timber,    "GL24h",                      11.5,  0.3,   420,  5, timber_text},
    {F::timber,    "GL28h",                      12.6,  0.3,   460,  5, timber_text},
    {F::timber,    "GL32h",                      14.2,  0.3,   490,  5, timber_text},
    {F::timber,    "D30",                          11,  0.3,   640,  5, timber_text},
    {F::aluminium, "EN AW-6060 T6",                70, 0.33,  2700, 23, aluminium_text},
    {F::aluminium, "EN AW-6082 T6",                70, 0.33,  2700, 23, aluminium_text},
    {F::masonry,   "Clay brick masonry",            5,  0.2,  1800,  6, masonry_text},
}};
// clang-format on

MaterialPreset convert(const PresetRow& row) {
    // For S235, 210 becomes 210e9 Pa and 12 becomes 12e-6 per K. Initialisation is by position,
    // and the four numbers are all doubles, so two of them swapped would still compile.
    return MaterialPreset{row.family, row.name, row.description,       row.e_gpa * 1e9,
                          row.nu,     row.rho,  row.alpha_micro * 1e-6};
}

// Independent of the locale, unlike std::tolower; bytes outside A to Z, including those of
// multi-byte characters, come back unchanged.
char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) {
    // ASCII folding keeps the length, so unequal sizes cannot match; the test also lets the loop
    // index both views with one bound.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
    return true;
}

// Copies the views into strings the Material owns, so the record does not depend on the caller's
// text. Note that the description moves from third argument to last field.
Material make_material(Id id, std::string_view name, std::string_view description, double e,
                       double nu, double rho, double alpha) {
    return Material{id, std::string(name), e, nu, rho, alpha, std::string(description)};
}

}  // namespace

std::vector<MaterialPreset> all_material_presets() {
    std::vector<MaterialPreset> out;
    out.reserve(preset_rows.size());
    for (const PresetRow& row : preset_rows) out.push_back(convert(row));
    return out;
}

std::vector<MaterialPreset> filter_material_presets(MaterialFamily family, std::string_view query) {
    // The query words are folded once, before the scan, with the same function as the names, so
    // both sides compare alike.
    std::vector<std::string> words;
    for (std::string_view piece : split_white_space(query))
        words.push_back(lower_case_per_char(piece));

    std::vector<MaterialPreset> out;
    for (const PresetRow& row : preset_rows) {
        if (family != MaterialFamily::all && row.family != family) continue;
        const std::string name = lower_case_per_char(row.name);
        const auto in_name = [&](const std::string& word) {
            return name.find(word) != std::string::npos;
        };
        // Words may occur in any order and inside other words: "304 stain" finds the stainless
        // row, and "c2" within concrete keeps C20/25 and C25/30. With no words all_of is true, so
        // the family alone decides.
        if (std::ranges::all_of(words, in_name)) out.push_back(convert(row));
    }
    return out;
}

// The text is neither trimmed nor split: "s355" finds S355, while "S35" or "s355" followed by a
// space finds nothing.
std::optional<MaterialPreset> find_material_preset(std::string_view text) {
    for (const PresetRow& row : preset_rows)
        if (equal_ignoring_ascii_case(row.name, text)) return convert(row);
    return std::nullopt;
}

// The preset's family is not passed on. The id is taken unchecked; add_material is what refuses 0
// or an id in use.
Material material_from_preset(const MaterialPreset& preset, Id id) {
    return make_material(id, preset.name, preset.description, preset.young_modulus,
                         preset.poisson_ratio, preset.density, preset.thermal_expansion);
}

// Has the same numbers as the S235 row, but written out in SI units, so a change to the table does
// not reach it. Its name is not a preset name, so find_material_preset does not find it.
Material default_material(Id id) {
    return make_material(id, "Structural steel", "Idealized linear elastic. No design checks.",
                         210e9, 0.3, 7850.0, 1.2e-5);
}

// The numbers equal those of the C24 row: 11 GPa, 0.3, 420 kg/m³ and 5e-6 per K.
Material default_timber_material(Id id) {
    return make_material(
        id, "Timber", "Idealized isotropic linear elastic (parallel to grain). No design checks.",
        11e9, 0.3, 420.0, 5e-6);
}

// The numbers equal those of the C20/25 row, with 10 in the table's expansion column written here
// as 1e-5.
Material default_concrete_material(Id id) {
    return make_material(id, "Concrete",
                         "Idealized uncracked linear elastic. No cracking, creep or design checks.",
                         30e9, 0.2, 2500.0, 1e-5);
}

}  // namespace quillbeam::core
