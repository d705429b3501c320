// The plural category of whole numbers by language, and counted words chosen by it.

#include <gtest/gtest.h>

#include "core/src/text/plural.hpp"

namespace quillbeam::core {
namespace {

// The counts are picked where the languages part ways. 21 is "one" in Russian, "many" in Polish
// and "other" in Czech, so a rule that looks only at the last digit cannot serve all three.
// Russian 11 is "many" although it ends in 1.
TEST(CardinalPlurals, EachLanguageHasItsOwnCategories) {
    struct Row {
        const char* locale;
        std::int64_t n;
        const char* category;
    };
    const Row rows[] = {
        {"en", 0, "other"}, {"en", 1, "one"},  {"en", 2, "other"}, {"en", 5, "other"},  {"en", 21, "other"},
        {"en", 22, "other"}, {"de", 1, "one"},  {"de", 2, "other"}, {"de", 5, "other"},  {"de", 21, "other"},
        {"de", 22, "other"}, {"ru", 1, "one"},  {"ru", 2, "few"},   {"ru", 5, "many"},   {"ru", 11, "many"},
        {"ru", 21, "one"},   {"ru", 22, "few"}, {"pl", 1, "one"},   {"pl", 2, "few"},    {"pl", 5, "many"},
        {"pl", 21, "many"},  {"pl", 22, "few"}, {"cs", 1, "one"},   {"cs", 2, "few"},    {"cs", 5, "other"},
        {"cs", 21, "other"}, {"cs", 22, "other"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(CardinalPlurals(row.locale).category(row.n), row.category) << row.locale << " " << row.n;
}

// An empty tag and a malformed one both end as "und" instead of raising an error, and even 1 then
// gets "other". "pl" goes first to show that a valid tag is kept as given.
TEST(CardinalPlurals, AnUnparsableLocaleIsUndeterminedAndHasOnlyOther) {
    EXPECT_EQ(CardinalPlurals("pl").locale(), "pl");
    for (const char* tag : {"", "!!"}) {
        const CardinalPlurals plurals(tag);
        EXPECT_EQ(plurals.locale(), "und") << tag;
        EXPECT_EQ(plurals.category(1), "other") << tag;
    }
}

// The number is written first, then the word. In English only 1 takes the first word, so 0 and 21
// read as plurals.
TEST(CardinalPlurals, ACountTakesTheWordOfItsCategory) {
    const CardinalPlurals english("en");
    const std::pair<std::int64_t, const char*> rows[] = {
        {0, "0 load cases"}, {1, "1 load case"}, {2, "2 load cases"}, {5, "5 load cases"},
        {21, "21 load cases"}, {22, "22 load cases"},
    };
    for (const auto& [n, text] : rows) EXPECT_EQ(counted(english, n, "load case", "load cases"), text);
    // Russian's 21 is "one": the form of one goes with it.
    EXPECT_EQ(counted(CardinalPlurals("ru"), 21, "one", "other"), "21 one");
}

}  // namespace
}  // namespace quillbeam::core
