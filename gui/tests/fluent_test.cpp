/*
 * Parses small translation sources, formats their messages and compares the text and the error
 * lists with literals. `bundle_of` takes a source through the parser into a bundle for one locale
 * and reports a failure on any parse error, and `format` looks up a message there and collects its
 * text and errors in a `Formatted`. Tests that expect faulty or repeated entries call the parser
 * and `add_resource` directly, because their errors are the result under test. Plural categories
 * are asked of bundles without messages, since they depend on the locale alone.
 */
#include "gui/src/foundation/i18n/fluent.hpp"

#include <gtest/gtest.h>

#include <string>

namespace fluent = quillbeam::gui::fluent;

namespace {

struct Formatted {
    std::string text;
    std::vector<std::string> errors;
};

// An unknown id gives the text "<missing>" without errors, so a wrong id shows up as a failed
// comparison instead of a null dereference.
Formatted format(const fluent::Bundle& bundle, const std::string& id, const fluent::Arguments& args = {}) {
    Formatted out;
    const auto* pattern = bundle.find(id);
    if (!pattern) return {"<missing>", {}};
    out.text = bundle.format(*pattern, args, out.errors);
    return out;
}

fluent::Bundle bundle_of(std::string_view locale, std::string_view source) {
    fluent::Bundle bundle(locale);
    auto resource = fluent::parse_resource(source);
    // The streamed text is evaluated only when the check fails, so `front()` is never called on an
    // empty list. The check has to come before the move below, which gives the resource away.
    EXPECT_TRUE(resource.errors.empty()) << resource.errors.front().text;
    bundle.add_resource(std::move(resource));
    return bundle;
}

// The starred variant is the default. English has only the categories one and other, so `exact`
// adds a number key to tell the two kinds of key apart. A literal brace is written as a quoted
// string, because a bare one opens a placeable.
constexpr std::string_view english = R"(## Files
# $path (String) - already formatted
file-saved = Saved { $path }.
file-opened = Opened { $nodes ->
    [one] { $nodes } node
   *[other] { $nodes } nodes
} and { $members ->
    [one] one member
   *[other] { $members } members
}.
multi-line =
    First line
      indented more
    last line
exact = { $count ->
    [0] none
    [one] one
   *[other] { $count }
}
braces = a { "{" } b
word = { $kind ->
    [steel] Steel
   *[other] Other
}
)";

}  // namespace

TEST(Fluent, FormatsVariablesBareAndSelectsPluralVariants) {
    const auto bundle = bundle_of("en", english);
    EXPECT_EQ(format(bundle, "file-saved", {{"path", std::string("/tmp/a.json")}}).text,
              "Saved /tmp/a.json.");
    EXPECT_EQ(format(bundle, "file-opened", {{"nodes", std::int64_t{1}}, {"members", std::int64_t{2}}}).text,
              "Opened 1 node and 2 members.");
    EXPECT_EQ(format(bundle, "file-opened", {{"nodes", std::int64_t{0}}, {"members", std::int64_t{1}}}).text,
              "Opened 0 nodes and one member.");
    // The sign does not count for the category: -1 takes "one" and -3 takes "other", while the
    // number is still printed with its minus.
    EXPECT_EQ(format(bundle, "file-opened", {{"nodes", std::int64_t{-1}}, {"members", std::int64_t{-3}}}).text,
              "Opened -1 node and -3 members.");
}

TEST(Fluent, BlockPatternsLoseTheirCommonIndentation) {
    const auto bundle = bundle_of("en", english);
    // The three lines are indented by 4, 6 and 4 spaces. The common 4 go, which leaves 2 before
    // "indented more".
    EXPECT_EQ(format(bundle, "multi-line").text, "First line\n  indented more\nlast line");
    EXPECT_EQ(format(bundle, "braces").text, "a { b");
}

TEST(Fluent, ExactNumberKeysWinOverCategoriesAndTextSelectsByName) {
    const auto bundle = bundle_of("en", english);
    // Zero is "other" in English, so without the [0] key this would print "0".
    EXPECT_EQ(format(bundle, "exact", {{"count", std::int64_t{0}}}).text, "none");
    EXPECT_EQ(format(bundle, "exact", {{"count", std::int64_t{1}}}).text, "one");
    EXPECT_EQ(format(bundle, "exact", {{"count", std::int64_t{7}}}).text, "7");
    EXPECT_EQ(format(bundle, "word", {{"kind", std::string("steel")}}).text, "Steel");
    EXPECT_EQ(format(bundle, "word", {{"kind", std::string("timber")}}).text, "Other");
}

TEST(Fluent, ACountGivenAsTextTakesTheDefaultVariant) {
    const auto bundle = bundle_of("en", english);
    const auto out = format(bundle, "file-opened", {{"nodes", std::string("1")}, {"members", std::string("1")}});
    // The text "1" is not counted as a number, so [one] does not match and both selectors fall
    // back to their starred variants.
    EXPECT_EQ(out.text, "Opened 1 nodes and 1 members.");
    EXPECT_TRUE(out.errors.empty());
}

TEST(Fluent, MissingVariablesGivePlaceholdersAndErrors) {
    const auto bundle = bundle_of("en", english);
    const auto out = format(bundle, "file-opened", {{"members", std::int64_t{1}}});
    // A missing variable does not stop the formatting: its selector takes the default variant, its
    // placeable prints its own name, and the members still select [one].
    EXPECT_EQ(out.text, "Opened {$nodes} nodes and one member.");
    ASSERT_EQ(out.errors.size(), 2u);  // the selector and the placeable of its default variant
    EXPECT_EQ(out.errors[0], "unknown variable $nodes");
}

TEST(Fluent, PluralCategoriesFollowEachLanguage) {
    struct Row {
        const char* locale;
        std::int64_t n;
        const char* category;
    };
    // The rows sit on the borders of the rules. In Polish 22 ends in 2 and is "few", but 12 is an
    // exception and is "many"; in Russian 21 goes with 1; in French 0 goes with 1.
    const Row rows[] = {
        {"en", 1, "one"},  {"en", 2, "other"}, {"en", 0, "other"},
        {"pl", 1, "one"},  {"pl", 2, "few"},   {"pl", 3, "few"},   {"pl", 4, "few"},
        {"pl", 5, "many"}, {"pl", 12, "many"}, {"pl", 22, "few"},
        {"cs", 1, "one"},  {"cs", 2, "few"},   {"cs", 5, "other"},
        {"ru", 1, "one"},  {"ru", 21, "one"},  {"ru", 3, "few"},   {"ru", 5, "many"},
        {"de", 1, "one"},  {"fr", 0, "one"},   {"sv", 2, "other"},
    };
    for (const auto& row : rows) {
        const fluent::Bundle bundle(row.locale);
        EXPECT_EQ(bundle.plural_category(row.n), row.category) << row.locale << " " << row.n;
    }
}

TEST(Fluent, FaultyEntriesAreSkippedAndTheRestIsKept) {
    // Five entries are faulty, and each gives one error in source order. The lines inside the
    // unfinished selection add none of their own, an attribute costs its whole message, and the
    // line of blanks is no error.
    const auto resource = fluent::parse_resource(
        "good-one = One\n"
        "bad-no-equals One\n"
        "-term = a term\n"
        "bad-ref = { other-message }\n"
        "bad-select = { $n ->\n"
        "    [one] x\n"
        "    [other] y\n"
        "}\n"
        "with-attr = Value\n"
        "    .title = Attribute\n"
        "good-two = Two { $x }\n"
        "   \n"
        "good-three = Three\n");
    std::vector<std::string> ids;
    for (const auto& message : resource.messages) ids.push_back(message.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"good-one", "good-two", "good-three"}));
    ASSERT_EQ(resource.errors.size(), 5u);
    EXPECT_EQ(resource.errors[0].line, 2u);
    EXPECT_EQ(resource.errors[1].text, "terms are not supported");
    EXPECT_EQ(resource.errors[3].text, "expected a default variant marked with \"*\"");
    EXPECT_EQ(resource.errors[4].text, "attributes are not supported");
}

TEST(Fluent, RepeatedIdsKeepTheFirstMessage) {
    fluent::Bundle bundle("en");
    EXPECT_TRUE(bundle.add_resource(fluent::parse_resource("a = first\n")).empty());
    // Only the repeated id is refused; `b` from the same resource is still added.
    const auto errors = bundle.add_resource(fluent::parse_resource("a = second\nb = other\n"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(format(bundle, "a").text, "first");
    EXPECT_EQ(format(bundle, "b").text, "other");
}

TEST(Fluent, CarriageReturnsAndCommentsAreIgnored) {
    // The expected text has a bare newline, so the carriage return must be gone from inside the
    // value too, not just from the line ends of comments.
    const auto bundle = bundle_of("en", "### Resource\r\n## Group\r\n# note\r\nx = a\r\n    b\r\n");
    EXPECT_EQ(format(bundle, "x").text, "a\nb");
}

TEST(Fluent, AnUnparsableLocaleIsUndetermined) {
    EXPECT_EQ(fluent::Bundle("en").locale(), "en");
    EXPECT_EQ(fluent::Bundle("").locale(), "und");
    EXPECT_EQ(fluent::Bundle("!!").locale(), "und");
    // The undetermined locale has no singular: even 1 is "other".
    EXPECT_EQ(fluent::Bundle("").plural_category(1), "other");
}
