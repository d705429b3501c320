/*
 * Checks the small text forms used in a project file's presentation data: display colours, unit
 * symbols and the list of pinned results. Colours and symbols are tested through direct calls, and
 * pinned results through a one-field record that runs the real JSON reader and writer. The
 * namespaces are closed and reopened around that record's codec, because a specialisation has to
 * stand in a namespace that encloses the template.
 */
#include <gtest/gtest.h>

#include <set>

#include "io/src/json/mapping.hpp"
#include "io/src/schema_v1/presentation.hpp"

namespace quillbeam::io {
namespace {

// The hex pairs 3b, 82 and f6 are 59, 130 and 246. Writing pads each channel to two digits, so {1,
// 2, 3} gives #010203.
TEST(DisplayColor, ReadsEitherCaseAndWritesLowerCase) {
    const auto lower = parse_display_color("#3b82f6", 1);
    const auto upper = parse_display_color("#3B82F6", 1);
    ASSERT_TRUE(lower && upper);
    EXPECT_EQ(*lower, (core::Rgb{59, 130, 246}));
    EXPECT_EQ(*upper, *lower);
    EXPECT_EQ(format_display_color(*upper), "#3b82f6");
    EXPECT_EQ(format_display_color(*parse_display_color("#000000", 1)), "#000000");
    EXPECT_EQ(format_display_color({1, 2, 3}), "#010203");
    EXPECT_EQ(format_display_color({255, 16, 15}), "#ff100f");
}

TEST(DisplayColor, RefusesEveryOtherText) {
    // Several texts have the right length of seven bytes and must fail on content. "#-1-2-3" would
    // pass a number parser that accepts signs, and the text of three accented letters is seven
    // bytes but only four characters.
    for (const std::string_view text :
         {"", "3b82f6", "#3b82f", "#3b82f60", "#3b82g6", "#fff", " #3b82f6", "#3b82f\xc3\xa9",
          "#\xc3\xa9\xc3\xa9\xc3\xa9", "#-1-2-3"}) {
        const auto result = parse_display_color(text, 12);
        ASSERT_FALSE(result) << text;
        // The error carries the number given to the call and the refused text unchanged.
        EXPECT_EQ(result.error(), (ProjectError{project_error::BadColor{12, std::string(text)}}));
    }
}

TEST(UnitSymbols, MatchByteForByte) {
    EXPECT_EQ(moment_unit_from_symbol("kN\u00b7m"), core::MomentUnit::kn_m);
    EXPECT_EQ(rotation_unit_from_symbol("deg"), core::RotationUnit::deg);
    EXPECT_EQ(length_unit_from_symbol("m"), core::LengthUnit::m);
    EXPECT_EQ(length_unit_from_symbol("mm"), core::LengthUnit::mm);
    EXPECT_EQ(length_unit_from_symbol("cm"), core::LengthUnit::cm);
    EXPECT_EQ(force_unit_from_symbol("MN"), core::ForceUnit::mn);
    EXPECT_EQ(distributed_load_unit_from_symbol("N/m"), core::DistributedLoadUnit::n_per_m);
    EXPECT_EQ(stress_unit_from_symbol("GPa"), core::StressUnit::gpa);
    EXPECT_EQ(area_unit_from_symbol("mm\u00b2"), core::AreaUnit::mm2);
    EXPECT_EQ(inertia_unit_from_symbol("cm\u2074"), core::InertiaUnit::cm4);
    // The dot operator U+22C5 looks like the middle dot U+00B7 but is a different character, so it
    // is refused along with the spaced and plain spellings.
    for (const std::string_view text : {"kNm", "kN*m", "kN.m", "kN m", "kN\u22c5m", " kN\u00b7m", ""}) {
        EXPECT_FALSE(moment_unit_from_symbol(text)) << text;
    }
    EXPECT_FALSE(rotation_unit_from_symbol("DEG"));
    EXPECT_FALSE(rotation_unit_from_symbol("\u00b0"));
    // Case matters, as prefixes differ only by it: kN and MN are symbols, KN is not.
    EXPECT_FALSE(force_unit_from_symbol("KN"));
    EXPECT_FALSE(stress_unit_from_symbol(" MPa"));
    EXPECT_FALSE(area_unit_from_symbol("cm2"));
    EXPECT_FALSE(length_unit_from_symbol("M"));
}

struct Pins {
    std::set<core::ResultPin> pinned_results;
};
// The accessor has internal linkage through the unnamed namespace, and its address can still serve
// as a template argument.
const json::Record<Pins>& pins_record() {
    static const json::Record<Pins> record(
        "struct Pins", json::optional_field("pinned_results", &Pins::pinned_results,
                                            &json::omit_if_empty<std::set<core::ResultPin>>));
    return record;
}

}  // namespace
}  // namespace quillbeam::io

namespace quillbeam::io::json {
template <>
struct Codec<Pins> : RecordCodec<Pins, &pins_record> {};
}  // namespace quillbeam::io::json

namespace quillbeam::io {
namespace {

// The fixed text for a successful read makes a missing fault show up as a plain mismatch.
std::string read_error(std::string_view text) {
    const auto result = json::read_text<Pins>(text);
    return result ? "(no error)" : json::json_error_text(result.error());
}

TEST(PinnedResults, ReadAsASetWrittenInOrder) {
    // The repeated reaction collapses in the set, and the output follows enumerator order, not
    // input order.
    const auto pins = json::read_text<Pins>(R"({"pinned_results": ["reaction", "moment", "reaction"]})");
    ASSERT_TRUE(pins);
    EXPECT_EQ(pins->pinned_results, (std::set{core::ResultPin::moment, core::ResultPin::reaction}));
    EXPECT_EQ(json::write_text(*pins), "{\n  \"pinned_results\": [\n    \"moment\",\n    \"reaction\"\n  ]\n}");
    EXPECT_EQ(json::write_text(Pins{}), "{}");
    EXPECT_TRUE(json::read_text<Pins>(R"({"pinned_results": []})")->pinned_results.empty());
    EXPECT_TRUE(json::read_text<Pins>("{}")->pinned_results.empty());
    // A variant may also be spelled as an object with one key whose value is null.
    EXPECT_EQ(json::read_text<Pins>(R"({"pinned_results": [{"shear": null}]})")->pinned_results,
              std::set{core::ResultPin::shear});
}

TEST(PinnedResults, Faults) {
    // Column 28 is the closing quote of "Moment", since the name is judged once the whole string
    // is read.
    EXPECT_EQ(read_error(R"({"pinned_results": ["Moment"]})"),
              "unknown variant `Moment`, expected one of `deflection`, `moment`, `shear`, "
              "`axial`, `reaction` at line 1 column 28");
    EXPECT_EQ(read_error(R"({"pinned_results": [{"shear": 1}]})"),
              "invalid type: integer `1`, expected unit at line 1 column 31");
    EXPECT_EQ(read_error(R"({"pinned_results": [3]})"), "expected value at line 1 column 21");
    EXPECT_EQ(read_error(R"({"pinned_results": null})"),
              "invalid type: null, expected a sequence at line 1 column 23");
    // Column 19 is the space before the brace at column 20: the brace has been seen but not
    // consumed. For null above, the column is 23, its last letter.
    EXPECT_EQ(read_error(R"({"pinned_results": {}})"),
              "invalid type: map, expected a sequence at line 1 column 19");
}

}  // namespace
}  // namespace quillbeam::io
