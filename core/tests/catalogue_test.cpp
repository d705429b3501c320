/*
 * Checks the built-in profile catalogue from its raw rows up to the searches on it. Rows are
 * counted by family, compared with shapes written out here, tested for rounding and for agreement
 * with their own names, and then run through section_properties and set against tabulated areas
 * and second moments. The last tests cover how typed names are normalised and how search and
 * lookup use that form. Stored dimensions are in metres, while the tables use cm² and cm⁴.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/src/model/catalogue.hpp"
#include "core/src/model/section.hpp"

namespace quillbeam::core {
namespace {

// The result holds views into the text of the entries' names and copies no characters, so it must
// not outlive that text. Comparing two results compares names and their order.
std::vector<std::string_view> names_of(const std::vector<CatalogueEntry>& entries) {
    std::vector<std::string_view> out;
    for (const CatalogueEntry& e : entries) out.push_back(e.name);
    return out;
}

// Returns a reference into the catalogue's list, which therefore has to outlive the call.
const CatalogueEntry& entry_named(std::string_view name) {
    for (const CatalogueEntry& e : all_catalogue_entries())
        if (e.name == name) return e;
    ADD_FAILURE() << "no entry " << name;
    // ADD_FAILURE records the failure without leaving the function, so something must still be
    // returned. The entry is static so that the reference stays valid afterwards.
    static const CatalogueEntry none{};
    return none;
}

// The cases are in the order in which the complete list joins the families, because their rows are
// appended one after the other and compared with it. A new row needs its family's count and the
// total of 167 raised.
TEST(Catalogue, FamiliesHaveTheirRowsInOrder) {
    struct Case {
        CatalogueFamily family;
        std::size_t count;
        std::string_view first, last;
    };
    const Case cases[] = {
        {CatalogueFamily::ipe, 18, "IPE 80", "IPE 600"},
        {CatalogueFamily::hea, 19, "HEA 100", "HEA 600"},
        {CatalogueFamily::heb, 19, "HEB 100", "HEB 600"},
        {CatalogueFamily::ipn, 21, "IPN 80", "IPN 600"},
        {CatalogueFamily::upe, 14, "UPE 80", "UPE 400"},
        {CatalogueFamily::chs, 26, "CHS 48.3\u00d73.2", "CHS 406.4\u00d716"},
        {CatalogueFamily::shs, 19, "SHS 40\u00d74", "SHS 300\u00d712.5"},
        {CatalogueFamily::rhs, 14, "RHS 60\u00d740\u00d74", "RHS 400\u00d7200\u00d712.5"},
        {CatalogueFamily::equal_angle, 10, "L 40\u00d740\u00d74", "L 200\u00d7200\u00d720"},
        {CatalogueFamily::unequal_angle, 7, "L 60\u00d740\u00d76", "L 200\u00d7100\u00d710"},
    };
    std::vector<CatalogueEntry> concatenated;
    for (const Case& c : cases) {
        const std::vector<CatalogueEntry> rows = catalogue_family_entries(c.family);
        // Stops the test on a wrong count, since front() and back() of an empty vector are
        // undefined.
        ASSERT_EQ(rows.size(), c.count);
        EXPECT_EQ(rows.front().name, c.first);
        EXPECT_EQ(rows.back().name, c.last);
        for (const CatalogueEntry& e : rows) EXPECT_EQ(e.family, c.family) << e.name;
        concatenated.insert(concatenated.end(), rows.begin(), rows.end());
    }
    const std::vector<CatalogueEntry>& all = all_catalogue_entries();
    // The ten counts add up: 18 + 19 + 19 + 21 + 14 + 26 + 19 + 14 + 10 + 7 = 167.
    ASSERT_EQ(all.size(), 167u);
    EXPECT_EQ(names_of(all), names_of(concatenated));
    // Here all selects no rows, unlike in search_catalogue, where it means no restriction. A
    // number cast to the enum without being one of the ten families also yields an empty list.
    EXPECT_TRUE(catalogue_family_entries(CatalogueFamily::all).empty());
    EXPECT_TRUE(catalogue_family_entries(static_cast<CatalogueFamily>(10)).empty());
}

TEST(Catalogue, RowsGivenByNameAndValue) {
    struct Case {
        std::string_view name;
        SectionShape shape;
    };
    // The order of the fields differs from the order in the name for RHS: 60×40×4 is stored as
    // width 0.04, height 0.06. Angles put the height first in both.
    const Case cases[] = {
        {"IPE 80", IProfileShape{0.08, 0.046, 0.0038, 0.0052, 0.005}},
        {"IPE 600", IProfileShape{0.6, 0.22, 0.012, 0.019, 0.024}},
        {"HEA 100", IProfileShape{0.096, 0.1, 0.005, 0.008, 0.012}},
        {"HEA 600", IProfileShape{0.59, 0.3, 0.013, 0.025, 0.027}},
        {"HEB 300", IProfileShape{0.3, 0.3, 0.011, 0.019, 0.027}},
        {"IPN 80", TaperedIShape{0.08, 0.042, 0.0039, 0.0059, 0.0039, 0.0023, 0.14}},
        {"IPN 200", TaperedIShape{0.2, 0.09, 0.0075, 0.0113, 0.0075, 0.0045, 0.14}},
        {"IPN 600", TaperedIShape{0.6, 0.215, 0.0216, 0.0324, 0.0216, 0.013, 0.14}},
        {"UPE 80", ChannelShape{0.08, 0.05, 0.004, 0.007, 0.01}},
        {"UPE 200", ChannelShape{0.2, 0.08, 0.006, 0.011, 0.013}},
        {"UPE 400", ChannelShape{0.4, 0.115, 0.0135, 0.018, 0.018}},
        {"L 40\u00d740\u00d74", AngleShape{0.04, 0.04, 0.004, 0.006}},
        {"L 200\u00d7200\u00d720", AngleShape{0.2, 0.2, 0.02, 0.018}},
        {"L 60\u00d740\u00d76", AngleShape{0.06, 0.04, 0.006, 0.006}},
        {"L 100\u00d765\u00d77", AngleShape{0.1, 0.065, 0.007, 0.01}},
        {"L 200\u00d7100\u00d710", AngleShape{0.2, 0.1, 0.01, 0.015}},
        {"CHS 48.3\u00d73.2", HollowCircularShape{0.0483, 0.0032}},
        {"SHS 100\u00d78", HollowRectangularShape{0.1, 0.1, 0.008}},
        {"RHS 60\u00d740\u00d74", HollowRectangularShape{0.04, 0.06, 0.004}},
    };
    // Shapes are compared exactly, so a stored dimension must be the very double that the literal
    // in metres gives.
    for (const Case& c : cases) EXPECT_EQ(entry_named(c.name).shape, c.shape) << c.name;
}

std::vector<double> dimensions_of(const SectionShape& shape) {
    return std::visit(
        [](const auto& s) -> std::vector<double> {
            using S = std::decay_t<decltype(s)>;
            // The choice has to be made at compile time: a plain if would have to compile
            // s.diameter for an angle too. A shape kind without a branch gives an empty list,
            // which the caller treats as a failure instead of passing it unchecked.
            if constexpr (std::is_same_v<S, IProfileShape> || std::is_same_v<S, ChannelShape>)
                return {s.height, s.flange_width, s.web_thickness, s.flange_thickness,
                        s.root_radius};
            else if constexpr (std::is_same_v<S, TaperedIShape>)
                return {s.height,      s.flange_width, s.web_thickness, s.flange_thickness,
                        s.root_radius, s.toe_radius};
            else if constexpr (std::is_same_v<S, HollowCircularShape>)
                return {s.diameter, s.thickness};
            else if constexpr (std::is_same_v<S, HollowRectangularShape>)
                return {s.width, s.height, s.thickness};
            else if constexpr (std::is_same_v<S, AngleShape>)
                return {s.height, s.width, s.thickness, s.root_radius};
            else
                return {};
        },
        shape);
}

// Every dimension is the double nearest to a stored value of whole tenths of a millimetre.
TEST(Catalogue, DimensionsAreTenthsOfMillimetres) {
    // One metre has 1e4 tenths of a millimetre. For 0.0483 the product rounds to 483, and 483 /
    // 1e4 is the double nearest to 0.0483. A value reached through other arithmetic may differ in
    // the last bit and fail the exact comparison.
    for (const CatalogueEntry& e : all_catalogue_entries()) {
        const std::vector<double> dims = dimensions_of(e.shape);
        ASSERT_FALSE(dims.empty()) << e.name;
        for (double d : dims) {
            // Needed beside the rounding check, which a zero would pass. It also means that each
            // listed radius is really filled in.
            EXPECT_GT(d, 0.0) << e.name;
            EXPECT_EQ(d, std::round(d * 1e4) / 1e4) << e.name;
        }
    }
    EXPECT_EQ(std::get<HollowCircularShape>(entry_named("CHS 48.3\u00d73.2").shape).diameter,
              0.0483);
    // The slope has one value for the whole family, so a row that left it out would show here.
    for (const CatalogueEntry& e : catalogue_family_entries(CatalogueFamily::ipn))
        EXPECT_EQ(std::get<TaperedIShape>(e.shape).flange_slope, 0.14) << e.name;
}

// The name of a hollow section or an angle spells out its dimensions in mm (the order of
// the name: CHS D×t, SHS b×t, RHS h×b×t, L h×b×t); the stored values must say the same.
TEST(Catalogue, HollowAndAngleNamesGiveTheStoredDimensions) {
    const std::string_view times = "\u00d7";
    for (const CatalogueEntry& e : all_catalogue_entries()) {
        if (e.family < CatalogueFamily::chs) continue;
        // Keeps what follows the first space, so "RHS 60×40×4" leaves "60×40×4".
        std::string rest(e.name.substr(e.name.find(' ') + 1));
        std::vector<double> spelled;
        // Each pass takes the number before the next × and removes it together with the sign,
        // whose length is asked for because × is more than one byte in UTF-8. For "60×40×4" the
        // loop yields 60 and 40, and the 4 is left for the line after it.
        for (std::size_t at; (at = rest.find(times)) != std::string::npos;) {
            spelled.push_back(std::strtod(rest.substr(0, at).c_str(), nullptr) / 1000.0);
            rest.erase(0, at + times.size());
        }
        spelled.push_back(std::strtod(rest.c_str(), nullptr) / 1000.0);

        std::vector<double> stored;
        if (const auto* chs = std::get_if<HollowCircularShape>(&e.shape)) {
            stored = {chs->diameter, chs->thickness};
        } else if (const auto* box = std::get_if<HollowRectangularShape>(&e.shape)) {
            // An SHS name gives the side once, so equality of the two sides is checked apart and
            // just one is compared with the name.
            if (e.family == CatalogueFamily::shs) {
                EXPECT_EQ(box->width, box->height) << e.name;
                stored = {box->width, box->thickness};
            } else {
                // The name puts the height before the width, the reverse of the order of the
                // fields.
                stored = {box->height, box->width, box->thickness};
            }
        } else if (const auto* l = std::get_if<AngleShape>(&e.shape)) {
            stored = {l->height, l->width, l->thickness};
            // For unequal angles the longer leg must be the height. Stored the other way round,
            // the inertias about the two axes would change places.
            if (e.family == CatalogueFamily::equal_angle) EXPECT_EQ(l->height, l->width);
            else EXPECT_GT(l->height, l->width) << e.name;
        }
        // Guards the indexing below. It also catches a shape that none of the branches handled,
        // because stored is then empty while spelled has at least one number.
        ASSERT_EQ(spelled.size(), stored.size()) << e.name;
        for (std::size_t i = 0; i < stored.size(); ++i)
            EXPECT_NEAR(stored[i], spelled[i], 1e-12) << e.name << " dimension " << i;
    }
}

// Values stay in the units of the printed tables so that they can be compared digit by digit; the
// tests convert the computed ones. The second field matches inertia[0] and the third inertia[1].
struct Published {
    std::string_view name;
    double area_cm2, inertia_cm4, minor_inertia_cm4;  // about the major and the minor axis
};

// Section tables of the European rolled series (fillets and, for IPN, tapered flanges and
// toe radii included). The shapes reproduce them well within 1 %; a wrong digit in a stored
// dimension moves at least one of the three by more.
constexpr Published published_profiles[] = {
    {"IPE 80", 7.64, 80.1, 8.49},
    {"IPE 100", 10.3, 171, 15.9},
    {"IPE 120", 13.2, 318, 27.7},
    {"IPE 140", 16.4, 541, 44.9},
    {"IPE 160", 20.1, 869, 68.3},
    {"IPE 180", 23.9, 1317, 101},
    {"IPE 200", 28.5, 1943, 142},
    {"IPE 220", 33.4, 2772, 205},
    {"IPE 240", 39.1, 3892, 284},
    {"IPE 270", 45.9, 5790, 420},
    {"IPE 300", 53.8, 8356, 604},
    {"IPE 330", 62.6, 11770, 788},
    {"IPE 360", 72.7, 16270, 1043},
    {"IPE 400", 84.5, 23130, 1318},
    {"IPE 450", 98.8, 33740, 1676},
    {"IPE 500", 116, 48200, 2142},
    {"IPE 550", 134, 67120, 2668},
    {"IPE 600", 156, 92080, 3387},
    {"HEA 100", 21.2, 349, 134},
    {"HEA 120", 25.3, 606, 231},
    {"HEA 140", 31.4, 1033, 389},
    {"HEA 160", 38.8, 1673, 616},
    {"HEA 180", 45.3, 2510, 925},
    {"HEA 200", 53.8, 3692, 1336},
    {"HEA 220", 64.3, 5410, 1955},
    {"HEA 240", 76.8, 7763, 2769},
    {"HEA 260", 86.8, 10450, 3668},
    {"HEA 280", 97.3, 13670, 4763},
    {"HEA 300", 112.5, 18260, 6310},
    {"HEA 320", 124.4, 22930, 6985},
    {"HEA 340", 133.5, 27690, 7436},
    {"HEA 360", 142.8, 33090, 7887},
    {"HEA 400", 159.0, 45070, 8564},
    {"HEA 450", 178.0, 63720, 9465},
    {"HEA 500", 197.5, 86970, 10370},
    {"HEA 550", 211.8, 111900, 10820},
    {"HEA 600", 226.5, 141200, 11270},
    {"HEB 100", 26.0, 450, 167},
    {"HEB 120", 34.0, 864, 318},
    {"HEB 140", 43.0, 1509, 550},
    {"HEB 160", 54.3, 2492, 889},
    {"HEB 180", 65.3, 3831, 1363},
    {"HEB 200", 78.1, 5696, 2003},
    {"HEB 220", 91.0, 8091, 2843},
    {"HEB 240", 106, 11260, 3923},
    {"HEB 260", 118.4, 14920, 5135},
    {"HEB 280", 131.4, 19270, 6595},
    {"HEB 300", 149.1, 25170, 8563},
    {"HEB 320", 161.3, 30820, 9239},
    {"HEB 340", 170.9, 36660, 9690},
    {"HEB 360", 180.6, 43190, 10140},
    {"HEB 400", 197.8, 57680, 10820},
    {"HEB 450", 218.0, 79890, 11720},
    {"HEB 500", 238.6, 107200, 12620},
    {"HEB 550", 254.1, 136700, 13080},
    {"HEB 600", 270.0, 171000, 13530},
    {"IPN 80", 7.57, 77.8, 6.29},
    {"IPN 100", 10.6, 171, 12.2},
    {"IPN 120", 14.2, 328, 21.5},
    {"IPN 140", 18.2, 573, 35.2},
    {"IPN 160", 22.8, 935, 54.7},
    {"IPN 180", 27.9, 1450, 81.3},
    {"IPN 200", 33.4, 2140, 117},
    {"IPN 220", 39.5, 3060, 162},
    {"IPN 240", 46.1, 4250, 221},
    {"IPN 260", 53.3, 5740, 288},
    {"IPN 280", 61.0, 7590, 364},
    {"IPN 300", 69.0, 9800, 451},
    {"IPN 320", 77.7, 12510, 555},
    {"IPN 340", 86.7, 15700, 674},
    {"IPN 360", 97.0, 19610, 818},
    {"IPN 380", 107, 24010, 975},
    {"IPN 400", 118, 29210, 1160},
    {"IPN 450", 147, 45850, 1730},
    {"IPN 500", 179, 68740, 2480},
    {"IPN 550", 212, 99180, 3490},
    {"IPN 600", 254, 139000, 4670},
    {"UPE 80", 10.1, 107, 25.5},
    {"UPE 100", 12.5, 207, 38.3},
    {"UPE 120", 15.4, 364, 55.5},
    {"UPE 140", 18.4, 600, 78.7},
    {"UPE 160", 21.7, 911, 107},
    {"UPE 180", 25.1, 1350, 144},
    {"UPE 200", 29.0, 1910, 187},
    {"UPE 220", 33.9, 2680, 247},
    {"UPE 240", 38.5, 3600, 311},
    {"UPE 270", 44.8, 5250, 401},
    {"UPE 300", 56.6, 7820, 538},
    {"UPE 330", 67.8, 11010, 681},
    {"UPE 360", 77.9, 14830, 844},
    {"UPE 400", 91.9, 20980, 1045},
};

TEST(Catalogue, RolledProfilesReproducePublishedProperties) {
    std::size_t checked = 0;
    for (const Published& p : published_profiles) {
        const SectionProperties props = section_properties(entry_named(p.name).shape);
        // Dividing by 1e-4 turns m² into cm², and 1e-8 below turns m⁴ into cm⁴. IPE 80 has flanges
        // of 4.784, a web of 2.645 and fillets of 0.215 cm², together 7.64 as tabulated. Testing
        // the ratio against 1 gives large and small profiles the same relative tolerance.
        EXPECT_NEAR(props.area / 1e-4 / p.area_cm2, 1.0, 0.01) << p.name << " area";
        EXPECT_NEAR(props.inertia[0] / 1e-8 / p.inertia_cm4, 1.0, 0.01) << p.name << " I major";
        EXPECT_NEAR(props.inertia[1] / 1e-8 / p.minor_inertia_cm4, 1.0, 0.01)
            << p.name << " I minor";
        ++checked;
    }
    // The count is 91. It fails when a row is dropped from the table above, which the loop alone
    // would not notice.
    EXPECT_EQ(checked, 18u + 19u + 19u + 21u + 14u);  // every I, IPN and UPE row
}

// Angle tables round the toes with r/2, which the angle shape leaves sharp: the published
// area is the shape's less two toe spandrels (1 − π/4)·(r/2)², and the published second
// moments lie 1 to 4 % below the shape's.
constexpr Published published_angles[] = {
    {"L 40×40×4", 3.08, 4.47, 4.47},
    {"L 50×50×5", 4.80, 10.96, 10.96},
    {"L 60×60×6", 6.91, 22.79, 22.79},
    {"L 70×70×7", 9.40, 42.30, 42.30},
    {"L 80×80×8", 12.27, 72.25, 72.25},
    {"L 90×90×9", 15.52, 116.0, 116.0},
    {"L 100×100×10", 19.15, 176.7, 176.7},
    {"L 120×120×12", 27.54, 367.7, 367.7},
    {"L 150×150×15", 43.02, 898.1, 898.1},
    {"L 200×200×20", 76.35, 2851, 2851},
    {"L 60×40×6", 5.68, 20.1, 7.12},
    {"L 80×40×6", 6.89, 44.9, 7.59},
    {"L 100×50×8", 11.4, 116, 19.7},
    {"L 100×65×7", 11.2, 113, 37.6},
    {"L 120×80×10", 19.1, 276, 98.1},
    {"L 150×100×10", 24.2, 552, 198},
    {"L 200×100×10", 29.2, 1220, 210},
};

// The area can be corrected exactly for the rounded toes and gets a tight limit of 0.5 %. The
// second moments are not corrected, so they are held to a range on one side of the tabulated
// value.
TEST(Catalogue, AnglesReproducePublishedProperties) {
    for (const Published& p : published_angles) {
        const CatalogueEntry& e = entry_named(p.name);
        const double r = std::get<AngleShape>(e.shape).root_radius;
        const SectionProperties props = section_properties(e.shape);
        // acos(−1) is π. For L 40×40×4 the radius is 6 mm, and the two toes take off 2 · 0.2146 ·
        // 3² = 3.9 mm². The shape's 311.7 mm² become 307.9, against 3.08 cm² in the table.
        const double toes = 2.0 * (1.0 - std::acos(-1.0) / 4.0) * (r / 2) * (r / 2);
        EXPECT_NEAR((props.area - toes) / 1e-4 / p.area_cm2, 1.0, 0.005) << p.name;
        const double major = props.inertia[0] / 1e-8 / p.inertia_cm4;
        const double minor = props.inertia[1] / 1e-8 / p.minor_inertia_cm4;
        // A ratio must exceed 1 because the sharp toes add material at the ends of the legs. At or
        // below 1 the stored dimensions would be too small.
        EXPECT_TRUE(major > 1.0 && major < 1.045) << p.name << " I major ratio " << major;
        EXPECT_TRUE(minor > 1.0 && minor < 1.045) << p.name << " I minor ratio " << minor;
    }
}

// Only inertia[0] is compared, since a circular tube has the same second moment about both axes;
// the rows repeat the value to fill the third field. For CHS 48.3×3.2 the area is π · 45.1 · 3.2 =
// 453 mm², or 4.53 cm².
TEST(Catalogue, CircularHollowSectionsReproducePublishedProperties) {
    const Published rows[] = {
        {"CHS 48.3\u00d73.2", 4.53, 11.6, 11.6},   {"CHS 88.9\u00d74", 10.7, 96.3, 96.3},
        {"CHS 114.3\u00d75", 17.2, 257, 257},      {"CHS 168.3\u00d78", 40.3, 1297, 1297},
        {"CHS 219.1\u00d710", 65.7, 3598, 3598},   {"CHS 406.4\u00d716", 196, 37449, 37449},
    };
    for (const Published& p : rows) {
        const SectionProperties props = section_properties(entry_named(p.name).shape);
        EXPECT_NEAR(props.area / 1e-4 / p.area_cm2, 1.0, 0.01) << p.name;
        EXPECT_NEAR(props.inertia[0] / 1e-8 / p.inertia_cm4, 1.0, 0.01) << p.name;
    }
}

// Normalising lower-cases the text, drops white space inside it as well as at the ends, and turns
// an x or X between dimensions into ×. Different ways of typing a name thus meet in one form, and
// empty text stays empty.
TEST(ProfileName, NormalForm) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"HEA 200", "hea200"},
        {"L 60 x 40", "l60\u00d740"},
        {"RHS 60X40\u00d74", "rhs60\u00d740\u00d74"},
        {"\tHE\u00a0A\u3000 2\u202f0\u20280\r\n", "hea200"},  // White_Space of every kind
        {"HEA\u200b200", "hea\u200b200"},                     // zero-width space is not
        {"\u0130PN", "i\u0307pn"},          // İ lower-cases to two characters
        {"\u03a3\u03a3", "\u03c3\u03c3"},   // per character: no final sigma
        {"", ""},
    };
    for (const auto& [text, normal] : cases) EXPECT_EQ(normalize_profile_name(text), normal) << text;
}

// The query is split at white space, and each word must occur somewhere in the normalised name, in
// any order. Results keep the order of the catalogue.
TEST(CatalogueSearch, WordsMustAllBeContained) {
    using V = std::vector<std::string_view>;
    // The 2 may stand anywhere in the name, which is why HEA 120 and HEA 320 belong to the result.
    const V hea_2{"HEA 120", "HEA 200", "HEA 220", "HEA 240", "HEA 260", "HEA 280", "HEA 320"};
    EXPECT_EQ(names_of(search_catalogue(CatalogueFamily::all, "hea 2")), hea_2);
    EXPECT_EQ(names_of(search_catalogue(CatalogueFamily::hea, "hea 2")), hea_2);
    EXPECT_EQ(names_of(search_catalogue(CatalogueFamily::hea, "2 hea")), hea_2);
    EXPECT_TRUE(search_catalogue(CatalogueFamily::heb, "hea 2").empty());
    // The typed x matches the stored ×. The RHS comes first because its family precedes the angles
    // in the catalogue.
    EXPECT_EQ(names_of(search_catalogue(CatalogueFamily::all, "60x40")),
              (V{"RHS 60\u00d740\u00d74", "L 60\u00d740\u00d76"}));
    // One word without a space still matches, as the stored name is compared in its normalised
    // form, hea200.
    EXPECT_EQ(names_of(search_catalogue(CatalogueFamily::all, "HEA200")), V{"HEA 200"});
    // A query without words demands nothing, so each of the 167 rows passes. Text made up of white
    // space, the ideographic space included, behaves the same.
    EXPECT_EQ(search_catalogue(CatalogueFamily::all, "").size(), 167u);
    EXPECT_EQ(search_catalogue(CatalogueFamily::all, " \t\u3000").size(), 167u);
    EXPECT_EQ(names_of(search_catalogue(CatalogueFamily::upe, "")),
              names_of(catalogue_family_entries(CatalogueFamily::upe)));
    // An unknown family gives no rows even for the empty query, which would otherwise accept
    // everything.
    EXPECT_TRUE(search_catalogue(static_cast<CatalogueFamily>(12), "").empty());
}

// Lookup differs from search in that the whole normalised name must be equal; a partial match does
// not count.
TEST(CatalogueSearch, FindByNormalisedName) {
    const std::optional<CatalogueEntry> found = find_catalogue_entry("hea  200");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->name, "HEA 200");
    EXPECT_EQ(found->family, CatalogueFamily::hea);
    EXPECT_FALSE(find_catalogue_entry("HEA 205").has_value());
    // "hea20" is contained in "hea200", so a search would find rows here, but a lookup must not.
    EXPECT_FALSE(find_catalogue_entry("HEA 20").has_value());
    // Asserted before the result is dereferenced in the next line, because using -> on an empty
    // optional is undefined.
    ASSERT_TRUE(find_catalogue_entry("l 100 X 65 x 7").has_value());
    EXPECT_EQ(find_catalogue_entry("l 100 X 65 x 7")->name, "L 100\u00d765\u00d77");
}

}  // namespace
}  // namespace quillbeam::core
