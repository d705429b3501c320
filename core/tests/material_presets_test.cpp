/*
 * Checks the material table and the ways into it: the whole list, the filter by family and typed
 * words, the lookup by name and the conversion of one preset into a Material. Several expectations
 * address presets by index, so inserting or moving a table row shifts them. The default materials
 * are checked apart from the table, since they carry names and descriptions of their own.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "core/src/model/material_presets.hpp"

namespace quillbeam::core {
namespace {

// Keeps the order of the presets, so a comparison checks order as well as content. The views are
// not copies of the characters; the callers compare them in the same expression that builds the
// preset list.
std::vector<std::string_view> names_of(const std::vector<MaterialPreset>& presets) {
    std::vector<std::string_view> out;
    for (const MaterialPreset& p : presets) out.push_back(p.name);
    return out;
}

TEST(MaterialPresets, TableInOrderWithConvertedUnits) {
    const std::vector<MaterialPreset> all = all_material_presets();
    ASSERT_EQ(all.size(), 23u);
    EXPECT_EQ(all.front().name, "S235");
    EXPECT_EQ(all[5].name, "Stainless 1.4301 (AISI 304)");
    EXPECT_EQ(all[5].young_modulus, 200e9);
    // The comparison is exact. A product such as 16.0 * 1e-6 goes through one more rounding than
    // the literal 1.6e-5, so the two could differ in the last bit.
    EXPECT_EQ(all[5].thermal_expansion, 16.0 * 1e-6);
    EXPECT_EQ(all[12].name, "C50/60");
    EXPECT_EQ(all[12].family, MaterialFamily::concrete);
    EXPECT_EQ(all[12].young_modulus, 37e9);
    EXPECT_EQ(all[20].name, "EN AW-6060 T6");
    EXPECT_EQ(all[20].poisson_ratio, 0.33);
    EXPECT_EQ(all.back().name, "Clay brick masonry");
    EXPECT_EQ(all.back().family, MaterialFamily::masonry);
    EXPECT_EQ(all.back().density, 1800.0);
    EXPECT_EQ(all.back().description,
              "Single idealized value for clay brick masonry. Idealized linear elastic: no "
              "cracking, no tension cut-off, no design checks.");
    // Indexed by the numeric value of the family. The counts add up to 23, the size of the whole
    // table, so a new preset has to be counted both here and above.
    const std::size_t per_family[] = {6, 7, 7, 2, 1};
    for (std::uint8_t f = 0; f < 5; ++f)
        EXPECT_EQ(filter_material_presets(static_cast<MaterialFamily>(f), "").size(),
                  per_family[f]);
}

TEST(MaterialPresets, Filter) {
    using V = std::vector<std::string_view>;
    struct Case {
        MaterialFamily family;
        std::string_view query;
        V names;
    };
    // Each word of the query must occur in the name, in whatever order, which is why "brick clay"
    // finds "Clay brick masonry". Tabs and the ideographic space U+3000 separate words like a
    // blank. A family value with no presets behind it, such as 5 or 254, gives an empty list even
    // for the empty query.
    const Case cases[] = {
        {MaterialFamily::steel, "s3", V{"S355"}},
        {MaterialFamily::all, "stainless", V{"Stainless 1.4301 (AISI 304)"}},
        {MaterialFamily::all, "c2", V{"C20/25", "C25/30", "C24"}},
        {MaterialFamily::all, "brick clay", V{"Clay brick masonry"}},
        {MaterialFamily::all, "  CLAY\u3000brick\t", V{"Clay brick masonry"}},
        // blanks in names stay: a word never spans them
        {MaterialFamily::all, "claybrick", V{}},
        {MaterialFamily::all, "aw-60", V{"EN AW-6060 T6", "EN AW-6082 T6"}},
        {MaterialFamily::timber, "gl", V{"GL24h", "GL28h", "GL32h"}},
        {MaterialFamily::concrete, "c24", V{}},
        {static_cast<MaterialFamily>(5), "", V{}},
        {static_cast<MaterialFamily>(254), "", V{}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names_of(filter_material_presets(c.family, c.query)), c.names) << c.query;
    EXPECT_EQ(names_of(filter_material_presets(MaterialFamily::all, "")),
              names_of(all_material_presets()));
}

TEST(MaterialPresets, FindIgnoresOnlyAsciiCase) {
    // Unlike the filter, the lookup needs the whole name: a prefix, a trailing blank or an empty
    // text finds nothing.
    ASSERT_TRUE(find_material_preset("s355").has_value());
    EXPECT_EQ(find_material_preset("s355")->name, "S355");
    EXPECT_EQ(find_material_preset("gl24H")->name, "GL24h");
    EXPECT_FALSE(find_material_preset("S355 ").has_value());
    EXPECT_FALSE(find_material_preset("S35").has_value());
    EXPECT_FALSE(find_material_preset("").has_value());
}

TEST(MaterialPresets, MaterialFromPreset) {
    const Material m = material_from_preset(*find_material_preset("GL24h"), 7);
    EXPECT_EQ(m.id, 7u);
    EXPECT_EQ(m.name, "GL24h");
    EXPECT_EQ(m.young_modulus, 11.5e9);
    EXPECT_EQ(m.poisson_ratio, 0.3);
    EXPECT_EQ(m.density, 420.0);
    EXPECT_EQ(m.thermal_expansion, 5.0 * 1e-6);
    ASSERT_TRUE(m.description.has_value());
    // Only the first 30 characters are compared, so the rest of the description can be reworded
    // freely.
    EXPECT_EQ(m.description->substr(0, 30), "Mean modulus parallel to grain");
}

TEST(MaterialPresets, Defaults) {
    const Material steel = default_material(3);
    EXPECT_EQ(steel, (Material{3, "Structural steel", 210e9, 0.3, 7850.0, 1.2e-5,
                               "Idealized linear elastic. No design checks."}));
    const Material timber = default_timber_material(4);
    EXPECT_EQ(timber.name, "Timber");
    EXPECT_EQ(timber.young_modulus, 11e9);
    EXPECT_EQ(timber.thermal_expansion, 5e-6);
    EXPECT_EQ(timber.description,
              "Idealized isotropic linear elastic (parallel to grain). No design checks.");
    const Material concrete = default_concrete_material(5);
    EXPECT_EQ(concrete, (Material{5, "Concrete", 30e9, 0.2, 2500.0, 1e-5,
                                  "Idealized uncracked linear elastic. No cracking, creep or "
                                  "design checks."}));
}

}  // namespace
}  // namespace quillbeam::core
