// The section draft: filled from every kind of section in each dimension unit and turned back,
// the shared dimension fields, automatic names and catalogue picks, and the problems that keep
// a draft from being applied.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/src/model/catalogue.hpp"
#include "core/src/model/section.hpp"
#include "gui/src/dialogs/section_builder/section_draft.hpp"
#include "gui/src/dialogs/section_builder/section_problems.hpp"
#include "gui/src/foundation/i18n/mod.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;

namespace {

// NaN fails every ordered comparison, so a check written as "value is zero or less" would let it
// pass. The circular diameter and the part offset cases below rely on this value to show that
// finiteness is tested as well.
constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

// Builds a rectangular part b wide and t high, in metres, moved by dy alone. The sideways offset
// keeps its default, and leaving out the material gives a part without one of its own.
core::SectionPart plate(double b, double t, double dy, std::optional<core::Id> material = std::nullopt) {
    core::SectionPart part;
    part.shape = core::RectangularShape{b, t};
    part.offset_y = dy;
    part.material_id = material;
    return part;
}

// Every dimension of both shapes within a relative 1e-12 (the unit factor's rounding).
void expect_same_shape(const core::SectionShape& a, const core::SectionShape& b) {
    // Must come before the std::get below, which throws if b holds another kind. A failed ASSERT
    // leaves this helper only, so the calling test carries on with its next check.
    ASSERT_EQ(a.index(), b.index());
    const core::Section sa = core::new_section(0, "", a), sb = core::new_section(0, "", b);
    if (const auto* ba = std::get_if<core::BuiltUpShape>(&a)) {
        // Parts stay in metres whatever the draft's unit, so no factor rounds them and the
        // comparison can be exact.
        EXPECT_EQ(*ba, std::get<core::BuiltUpShape>(b));
        return;
    }
    // The tolerance scales with the value: 0.25 × 0.4 gives an area of 0.1, so a difference of
    // 1e-13 is accepted.
    EXPECT_NEAR(core::section_area(sa), core::section_area(sb), 1e-12 * std::abs(core::section_area(sb)));
    EXPECT_NEAR(core::section_inertia(sa), core::section_inertia(sb), 1e-12 * std::abs(core::section_inertia(sb)));
}

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. Its order matters: another test takes the channel by its position, index 5, so new
// shapes belong after it.
const std::vector<std::pair<const char*, core::SectionShape>>& every_kind() {
    static const std::vector<std::pair<const char*, core::SectionShape>> shapes = {
        {"rectangular", core::RectangularShape{0.25, 0.4}},
        {"circular", core::CircularShape{0.12}},
        {"generic", core::GenericShape{0.0123, 4.5e-5}},
        {"I", core::IProfileShape{0.3, 0.15, 0.0071, 0.0107, 0.015}},
        {"tapered I", core::TaperedIShape{0.3, 0.125, 0.0108, 0.0162, 0.0108, 0.0065, 0.14}},
        {"channel", core::ChannelShape{0.2, 0.08, 0.006, 0.011, 0.013}},
        {"asymmetric I", core::AsymmetricIShape{0.8, 0.3, 0.02, 0.4, 0.025, 0.012}},
        {"T", core::TSectionShape{0.2, 0.2, 0.01, 0.015}},
        {"angle", core::AngleShape{0.1, 0.08, 0.01, 0.012}},
        {"hollow rectangular", core::HollowRectangularShape{0.2, 0.3, 0.01}},
        {"hollow circular", core::HollowCircularShape{0.1683, 0.008}},
        {"built-up", core::BuiltUpShape{{plate(0.2, 0.01, 0.005, 3), plate(0.01, 0.3, 0.16)}}},
    };
    return shapes;
}

}  // namespace

// Twelve shapes in three units, each going from stored section to draft and back. The trace names
// the pair that failed.
TEST(SectionDraft, EveryKindRoundTripsInEveryUnit) {
    for (const core::LengthUnit unit : {core::LengthUnit::m, core::LengthUnit::cm, core::LengthUnit::mm}) {
        for (const auto& [name, shape] : every_kind()) {
            SCOPED_TRACE(std::string(name) + " in " + std::string(core::unit_symbol(unit)));
            // The padded name shows that blanks are trimmed on the way back, where "Mine" is
            // expected.
            core::Section stored = core::new_section(7, "  Mine ", shape);
            const SectionDraft draft = section_draft_from(stored, unit);
            EXPECT_EQ(draft.id, std::optional<core::Id>(7));
            // A stored section counts as named by hand, so automatic naming will not replace its
            // name.
            EXPECT_TRUE(draft.name_edited);
            EXPECT_EQ(draft.unit, unit);
            EXPECT_EQ(section_kind_of(draft_shape(draft, draft.kind)), section_kind_of(shape));
            expect_same_shape(draft_shape(draft, draft.kind), shape);
            const core::Section back = section_from_draft(draft, 7);
            EXPECT_EQ(back.name, "Mine");
            // The baseline is the section that an untouched draft gives back, with the trimmed
            // name and the rounded dimensions, which is why it is compared with back and not with
            // stored. The ASSERT protects the dereference that follows.
            ASSERT_TRUE(draft.baseline.has_value());
            EXPECT_EQ(*draft.baseline, back);
        }
    }
}

TEST(SectionDraft, AStoredIProfileInMillimetresKeepsTheOtherFieldsAtTheirDefaults) {
    const core::Section ipe = core::new_section(1, "IPE 300", core::IProfileShape{0.3, 0.15, 0.0071, 0.0107, 0.015});
    const SectionDraft d = section_draft_from(ipe, core::LengthUnit::mm);
    // 0.3 m in a millimetre draft reads 300.
    EXPECT_DOUBLE_EQ(d.height, 300.0);
    EXPECT_DOUBLE_EQ(d.diameter, 100.0);
    EXPECT_DOUBLE_EQ(d.flange_slope, 14.0);
    EXPECT_DOUBLE_EQ(d.width, 200.0);
    // Area is held in square metres even when the lengths are in millimetres.
    EXPECT_DOUBLE_EQ(d.area, core::section_area(ipe));

    // The editor numbers channel 6 and plate girder 5, the model the other way round.
    EXPECT_EQ(section_draft_from(core::new_section(2, "U", std::get<core::ChannelShape>(every_kind()[5].second)),
                                 core::LengthUnit::mm)
                  .kind,
              SectionKind::channel);
    EXPECT_EQ(static_cast<int>(SectionKind::channel), 6);
    EXPECT_EQ(static_cast<int>(SectionKind::asymmetric_i), 5);

    // Switching a 0.2 × 0.3 m rectangle to an I profile keeps the height, with the IPE 300
    // flanges and web.
    SectionDraft rect = section_draft_from(core::new_section(3, "R", core::RectangularShape{0.2, 0.3}), core::LengthUnit::m);
    // Changing the kind leaves the other fields alone. draft_shape then reads those that the new
    // kind uses: the height from the rectangle, the flange and web from defaults the rectangle
    // never touched.
    rect.kind = SectionKind::i_profile;
    const auto i = std::get<core::IProfileShape>(draft_shape(rect, rect.kind));
    EXPECT_DOUBLE_EQ(i.height, 0.3);
    EXPECT_DOUBLE_EQ(i.flange_width, 0.15);
    EXPECT_DOUBLE_EQ(i.web_thickness, 0.0071);
    // A generic draft is never stored turned.
    rect.kind = SectionKind::generic;
    // The flag stays set on the draft itself; it is section_from_draft that leaves it out for this
    // kind.
    rect.rotated_90 = true;
    EXPECT_FALSE(section_from_draft(rect, 3).rotated_90);
}

TEST(SectionDraft, ANewDraftIsAnAutomaticallyNamedRectangle) {
    const SectionDraft d = new_section_draft(core::LengthUnit::cm);
    EXPECT_DOUBLE_EQ(d.width, 20.0);
    EXPECT_DOUBLE_EQ(d.height, 30.0);
    EXPECT_FALSE(d.id.has_value());
    EXPECT_FALSE(d.baseline.has_value());
    EXPECT_FALSE(d.name_edited);
    EXPECT_TRUE(d.name.starts_with("Rect")) << d.name;
    // From the default 0.2 m × 0.3 m: A = 0.06 m² and I = 0.2 · 0.3³ / 12 = 4.5e-4 m⁴, neither
    // converted to centimetres.
    EXPECT_DOUBLE_EQ(d.area, 0.06);
    EXPECT_DOUBLE_EQ(d.inertia, 4.5e-4);

    SectionDraft rotated = d;
    rotated.rotated_90 = true;
    // Setting the flag does not rename the draft, so the name has to be rebuilt by this call.
    auto_name_section(rotated);
    EXPECT_TRUE(rotated.name.ends_with(" (minor axis)")) << rotated.name;
    rotated.name_edited = true;
    rotated.name = "Typed";
    // With name_edited set the same call must leave the name as typed.
    auto_name_section(rotated);
    EXPECT_EQ(rotated.name, "Typed");
}

TEST(SectionDraft, CataloguePicksRenameAnUneditedDraftInItsUnit) {
    const auto rows = core::search_catalogue(core::CatalogueFamily::heb, "HEB 200");
    // front() on an empty vector is undefined, so the test has to stop here if the search finds
    // nothing.
    ASSERT_FALSE(rows.empty());
    SectionDraft d = new_section_draft(core::LengthUnit::mm);
    load_shape_into_draft(d, rows.front().shape);
    EXPECT_EQ(d.kind, SectionKind::i_profile);
    // Just the shape is handed over, so the catalogue name has to be found from the dimensions.
    EXPECT_EQ(d.name, "HEB 200");
    EXPECT_NEAR(d.height, 200.0, 1e-9);  // metres ÷ 0.001
    EXPECT_NEAR(d.flange_width, 200.0, 1e-9);

    SectionDraft typed = new_section_draft(core::LengthUnit::mm);
    typed.name = "My column";
    typed.name_edited = true;
    load_shape_into_draft(typed, rows.front().shape);
    EXPECT_EQ(typed.name, "My column");
    // A typed name survives the pick, but the kind is still replaced.
    EXPECT_EQ(typed.kind, SectionKind::i_profile);
}

TEST(SectionDraftProblems, WhatKeepsADraftFromBeingApplied) {
    // The messages are translated and the lists below are filled as the array is built, so the
    // language has to be set first.
    set_language(UiLanguage::english);
    // Starts from a fresh, valid millimetre rectangle for each case, so no change carries over
    // into the next one.
    const auto with = [](auto change) {
        SectionDraft d = new_section_draft(core::LengthUnit::mm);
        change(d);
        return section_draft_problems(d);
    };
    using List = std::vector<std::string>;
    // Entry i here belongs to entry i of expected, so a case added or moved in one array needs the
    // same change in the other.
    const struct {
        const char* name;
        List problems;
    } cases[] = {
        {"valid", with([](SectionDraft&) {})},
        {"blank name", with([](SectionDraft& d) { d.name = "  \t"; })},
        {"zero width", with([](SectionDraft& d) { d.width = 0.0; })},
        {"negative zero width", with([](SectionDraft& d) { d.width = -0.0; })},
        {"NaN diameter", with([](SectionDraft& d) { d.kind = SectionKind::circular, d.diameter = not_a_number; })},
        {"generic A 0 and I −1", with([](SectionDraft& d) { d.kind = SectionKind::generic, d.area = 0, d.inertia = -1; })},
        {"generic I −0", with([](SectionDraft& d) { d.kind = SectionKind::generic, d.inertia = -0.0; })},
        {"rotated generic", with([](SectionDraft& d) { d.kind = SectionKind::generic, d.rotated_90 = true; })},
        {"wall too thick", with([](SectionDraft& d) { d.kind = SectionKind::hollow_rectangular, d.thickness = 150; })},
        {"empty stack", with([](SectionDraft& d) { d.kind = SectionKind::built_up; })},
        {"second part bad", with([](SectionDraft& d) {
             d.kind = SectionKind::built_up;
             // The first part is sound and gives no message. The second has a negative width and a
             // NaN offset, which gives two messages, the offset first, with parts counted from 1.
             d.parts = {plate(0.2, 0.01, 0.0), plate(-0.1, 0.01, not_a_number)};
             d.parts[1].offset_x = 0.0;
         })},
    };
    const List none;
    // Negative zero equals zero: it fails as a width, which must be positive, but passes as an
    // inertia, which may be zero. The 150 mm wall fails because two walls need 300 mm and the
    // outline is 200 mm wide.
    const List expected[] = {
        none,
        {"a name is required"},
        {"width and height must be finite and positive"},
        {"width and height must be finite and positive"},
        {"diameter must be finite and positive"},
        {"area A must be finite and positive", "inertia I must be finite and non-negative"},
        none,
        none,
        {"dimensions must be positive, and the flanges, web, walls and fillets must fit inside the outline"},
        {"a built-up section needs at least one part"},
        {"part 2 has an offset that is not a finite number", "part 2 has dimensions that do not describe a valid shape"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(cases[i].problems, expected[i]);
    }
}

TEST(SectionDraftProblems, PartsValidEachButRejectedTogether) {
    set_language(UiLanguage::english);
    SectionDraft d = new_section_draft(core::LengthUnit::mm);
    d.kind = SectionKind::built_up;
    // Each 1 m square is sound; 1e160 m apart, their second moment of area overflows.
    d.parts = {plate(1.0, 1.0, 0.0), plate(1.0, 1.0, 1e160)};
    // The common centroid lies 5e159 m from each square, and that distance squared, 2.5e319, is
    // beyond the largest double of about 1.8e308. No single part is to blame, so one message
    // covers the whole stack.
    EXPECT_EQ(section_draft_problems(d), std::vector<std::string>{"the parts do not form a valid built-up section"});
}
