/*
 * Checks the JSON reader from both sides: what valid texts become, and which message and position
 * a faulty one gives. A text goes through read_text<T>, where the record type T decides which keys
 * are read, skipped or refused, so the same reader is driven with Probe, Doc, Section and the
 * generic Value. For faults, error_of turns the result into one string that is compared with a
 * table row. The later tests cover nesting depth, tagged unions, the document tree and randomly
 * damaged texts; the tree and damage tests also use write_text, so they depend on the writer as
 * well.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <algorithm>
#include <limits>
#include <random>
#include <string>

#include "io/src/json/lexer.hpp"
#include "io/src/json/mapping.hpp"
#include "json_test_records.hpp"

namespace quillbeam::io::json::testing {
namespace {

// Folds the outcome into a single string, so a table row checks message, line and column in one
// comparison. A text that is read without a fault gives "(no error)", which shows up as a plain
// mismatch in a row that expects a fault.
template <typename T>
std::string error_of(std::string_view text) {
    auto result = read_text<T>(text);
    if (result) return "(no error)";
    return json_error_text(result.error());
}

// Holds views only, which is enough for tables made of string literals. Tables that build their
// texts at run time use a local struct with std::string instead, because a view of a temporary
// would dangle before the loop reads it.
struct Case {
    std::string_view text;
    std::string_view message;
};

// Faults of syntax, met by the probe record, which skips every value but its own key.
TEST(JsonReader, SyntaxFaultsWithTheirPositions) {
    const Case cases[] = {
        {"", "EOF while parsing a value at line 1 column 0"},
        {"   ", "EOF while parsing a value at line 1 column 3"},
        {"{", "EOF while parsing an object at line 1 column 1"},
        {"{\"a\": 1", "EOF while parsing an object at line 1 column 7"},
        {"{\"a\": [1", "EOF while parsing a list at line 1 column 8"},
        {"{\"a\": \"x", "EOF while parsing a string at line 1 column 8"},
        {"{\"a\": \"\\u00", "EOF while parsing a string at line 1 column 11"},
        {"{\"a\":", "EOF while parsing a value at line 1 column 5"},
        {"{\"a\": 1,", "EOF while parsing a value at line 1 column 8"},
        {"{\"a\" 1}", "expected `:` at line 1 column 6"},
        {"{\"a\": [1 2]}", "expected `,` or `]` at line 1 column 10"},
        {"{\"a\": 1 \"b\": 2}", "expected `,` or `}` at line 1 column 9"},
        {"{\"a\": tru}", "expected ident at line 1 column 10"},
        {"{\"a\": nul", "EOF while parsing a value at line 1 column 9"},
        {"{\"a\": x}", "expected value at line 1 column 7"},
        {"{\"a\": [1,]}", "expected value at line 1 column 10"},
        {"{\"a\": \"\\q\"}", "invalid escape at line 1 column 9"},
        {"{\"a\": \"\\u12g4\"}", "invalid escape at line 1 column 13"},
        {"{\"a\": 01}", "invalid number at line 1 column 8"},
        {"{\"a\": -}", "invalid number at line 1 column 8"},
        {"{\"a\": 1.}", "invalid number at line 1 column 9"},
        {"{\"a\": 1e}", "invalid number at line 1 column 9"},
        {"{\"a\": \"x\ny\"}", "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 8"},
        {"{\"x\ny\": 1}", "control character (\\u0000-\\u001F) found while parsing a string at line 2 column 0"},
        {"{1: 2}", "key must be a string at line 1 column 2"},
        {"{\"a\": {\"b\": 1,}}", "key must be a string at line 1 column 15"},
        {"{\"\\udc00\": 1}", "lone leading surrogate in hex escape at line 1 column 8"},
        {"{\"\\ud800\\u0041\": 1}", "lone leading surrogate in hex escape at line 1 column 14"},
        {"{\"\\ud800x\": 1}", "unexpected end of hex escape at line 1 column 9"},
        {"{\"a\": 1,}", "trailing comma at line 1 column 9"},
        {"{\"a\": 1} x", "trailing characters at line 1 column 10"},
        {"{} {}", "trailing characters at line 1 column 4"},
        {"[1, 2]", "trailing characters at line 1 column 5"},
        {"\xef\xbb\xbf{}", "expected value at line 1 column 1"},
        {"{\n  \"a\": 1,\n  \"b\" 2\n}", "expected `:` at line 3 column 7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(error_of<Probe>(c.text), c.message) << "text: " << c.text;
    }
}

// Faults of meaning, placed after the last token read.
TEST(JsonReader, MeaningFaultsWithTheirPositions) {
    // The second `format_version` is refused as soon as its key is read: its closing quote is
    // character 38, and the value after it is not looked at. A record may also be written as an
    // array, so `[]` is a fault of length and not of type.
    const Case probe_cases[] = {
        {"5", "invalid type: integer `5`, expected struct VersionProbe at line 1 column 1"},
        {"\"1\"", "invalid type: string \"1\", expected struct VersionProbe at line 1 column 3"},
        {"[]", "invalid length 0, expected struct VersionProbe with 1 element at line 1 column 2"},
        {"{\"format_version\": 1, \"format_version\": 1}",
         "duplicate field `format_version` at line 1 column 38"},
    };
    for (const Case& c : probe_cases) EXPECT_EQ(error_of<Probe>(c.text), c.message) << c.text;

    // A valid start shared by most rows, with `format_version` and `info` already given, so the
    // fault under test is the first one the reader meets.
    const std::string head = R"({"format_version": 1, "info": {"name": "n"}, )";
    // Expected columns are h plus a position in the part after the head. For `"colour": 1}` the
    // key with its quotes is 8 characters long, so the unknown field is reported at h + 8, its
    // closing quote.
    const std::size_t h = head.size();
    const auto at = [](std::size_t column) { return " at line 1 column " + std::to_string(column); };
    const std::string doc_keys =
        "one of `format_version`, `info`, `items`, `sections`, `springs`, `order`, `pins`";
    // Owns its strings, since head and at() build them at run time.
    struct DocCase {
        std::string text;
        std::string message;
    };
    // A scalar of the wrong type is placed at its last character, but a wrong object is placed
    // before its brace: after `"items": `, which is 9 characters, `null` gives h + 13 and `{}`
    // gives h + 9. An Item array of two elements fails because `y` has no default, and the message
    // still names the full length of 6. 4294967296 is 2^32, one more than a u32 can hold.
    const DocCase cases[] = {
        {head + R"("colour": 1})", "unknown field `colour`, expected " + doc_keys + at(h + 8)},
        {head + R"("pins": []})", "missing field `items`" + at(h + 11)},
        {head + R"("items": null})", "invalid type: null, expected a sequence" + at(h + 13)},
        {head + R"("items": {}})", "invalid type: map, expected a sequence" + at(h + 9)},
        {head + R"("items": [{"id": -1}]})",
         "invalid value: integer `-1`, expected u64" + at(h + 19)},
        {head + R"("items": [{"id": 1.0}]})",
         "invalid type: floating point `1.0`, expected u64" + at(h + 20)},
        {head + R"("items": [{"id": "a\"b"}]})",
         "invalid type: string \"a\\\"b\", expected u64" + at(h + 23)},
        {head + R"("items": [{"id": 1, "x": 1e400}]})", "number out of range" + at(h + 30)},
        {head + R"("items": [{"id": 1, "x": true}]})",
         "invalid type: boolean `true`, expected f64" + at(h + 29)},
        {head + R"("items": [{"id": 1, "id": 2}]})", "duplicate field `id`" + at(h + 24)},
        {head + R"("items": [{"id": 1, "x": 2}]})", "missing field `y`" + at(h + 27)},
        {head + R"("items": [[4, 20.0]]})",
         "invalid length 2, expected struct Item with 6 elements" + at(h + 19)},
        {head + R"("items": [[4, 1, 2, null, {}, 0, 9]]})", "trailing characters" + at(h + 34)},
        {head + R"("items": [{"id": 1, "x": 1, "y": 2, "metadata": null}]})",
         "invalid type: null, expected a map" + at(h + 52)},
        {head + R"("items": [{"id": 1, "x": 1, "y": 2, "metadata": {"a": 1}}]})",
         "invalid type: integer `1`, expected a string" + at(h + 55)},
        {head + R"("items": [], "springs": [1000.0, 0.0]})",
         "invalid length 2, expected an array of length 3" + at(h + 37)},
        {head + R"("items": [], "springs": [1, 2, 3, 4]})", "trailing characters" + at(h + 35)},
        {head + R"("items": [], "springs": 5})",
         "invalid type: integer `5`, expected an array of length 3" + at(h + 25)},
        {head + R"("items": [], "order": 1})", "expected value" + at(h + 23)},
        {head + R"("items": [], "order": "Second_order"})",
         "unknown variant `Second_order`, expected `first_order` or `second_order`" + at(h + 36)},
        {head + R"("items": [], "order": {"second_order": 1}})",
         "invalid type: integer `1`, expected unit" + at(h + 40)},
        {head + R"("items": [], "order": {"second_order": null, "first_order": null}})",
         "expected value" + at(h + 43)},
        {head + R"("items": [], "order": {}})", "expected value" + at(h + 24)},
        {head + R"("items": [], "pins": ["Moment"]})",
         "unknown variant `Moment`, expected one of `deflection`, `moment`, `shear`, `axial`, "
         "`reaction`" + at(h + 30)},
        {head + R"("items": [], "pins": null})", "invalid type: null, expected a sequence" + at(h + 25)},
        {R"({"format_version": 4294967296})",
         "invalid value: integer `4294967296`, expected u32 at line 1 column 29"},
        {R"({"format_version": 1, "info": []})",
         "invalid length 0, expected struct Info with 3 elements at line 1 column 32"},
        {"{\n  \"format_version\": 1,\n  \"info\": {\"name\": \"n\"}\n}",
         "missing field `items` at line 4 column 1"},
    };
    for (const DocCase& c : cases) EXPECT_EQ(error_of<Doc>(c.text), c.message) << c.text;
}

TEST(JsonReader, ReadsRecordsInBothFormsAndTheirOptions) {
    // Packs the accepted variations into one text: keys in any order, \r\n as white space, records
    // as arrays or objects, an enum value as a string or as an object with a null member, and a
    // surrogate pair written as two escapes.
    const auto doc = read_text<Doc>(
        "{\r\n\"pins\": [\"reaction\", {\"moment\": null}, \"reaction\"], \"format_version\": 1,"
        " \"info\": [\"hall\", null], \"items\": [[4, 20, -7.5], {\"y\": 1e-400, \"x\": -1e-400,"
        " \"id\": 18446744073709551615, \"metadata\": {\"b\": \"2\", \"a\": \"1\", \"a\": \"3\"},"
        " \"label\": \"a\\n\\\"b\\u00b7\\ud83d\\ude00\"}], \"springs\": null, \"order\": \"second_order\"}\r\n");
    ASSERT_TRUE(doc) << json_error_text(doc.error());
    EXPECT_EQ(doc->format_version, 1u);
    // The array form may stop early when the remaining members are optional, so two elements are
    // enough here and the third member stays empty.
    EXPECT_EQ(doc->info, (Info{"hall", std::nullopt, std::nullopt}));
    ASSERT_EQ(doc->items.size(), 2u);
    // Three of six elements are given; the label, the metadata and the last number take their
    // defaults.
    EXPECT_EQ(doc->items[0], (Item{4, 20.0, -7.5, std::nullopt, {}, 0.0}));
    const Item& second = doc->items[1];
    EXPECT_EQ(second.id, std::numeric_limits<std::uint64_t>::max());
    // -1e-400 is too small for a double and becomes zero instead of a fault, unlike 1e400, which
    // is out of range. The sign has to survive, and since -0.0 == 0.0 holds, only signbit can
    // tell.
    EXPECT_TRUE(std::signbit(second.x) && second.x == 0.0);
    EXPECT_FALSE(std::signbit(second.y));
    // A repeated key in a map is no fault and the last value wins, so `a` ends as "3". A repeated
    // key of a record is refused as a duplicate field.
    EXPECT_EQ(second.metadata, (std::map<std::string, std::string>{{"a", "3"}, {"b", "2"}}));
    EXPECT_EQ(second.label, "a\n\"b\u00b7\U0001F600");
    EXPECT_FALSE(doc->springs.has_value());
    EXPECT_EQ(doc->order, Order::second_order);
    // `reaction` is listed twice in the text, which a set takes without a fault.
    EXPECT_EQ(doc->pins, (std::set<Pin>{Pin::moment, Pin::reaction}));
}

TEST(JsonReader, ProbeTakesAnyValueAndSkipsTheRest) {
    const auto probe = read_text<Probe>(
        R"({"other": [1e999999, {"\udc00": [[]]}], "format_version": -0, "more": null})");
    ASSERT_TRUE(probe) << json_error_text(probe.error());
    ASSERT_TRUE(probe->format_version.has_value());
    EXPECT_TRUE(std::holds_alternative<double>(probe->format_version->data));
    // A null version leaves the optional empty instead of storing a null Value, so a caller cannot
    // tell it from a value that was never set.
    const auto null_version = read_text<Probe>(R"({"format_version": null})");
    ASSERT_TRUE(null_version);
    EXPECT_FALSE(null_version->format_version.has_value());
    // This is 2^64, one past the largest unsigned 64-bit integer. The generic value falls back to
    // a double here, where a field typed as an integer would report a fault.
    const auto big = read_text<Probe>(R"({"format_version": 18446744073709551616})");
    ASSERT_TRUE(big);
    EXPECT_TRUE(std::holds_alternative<double>(big->format_version->data));
    const auto negative = read_text<Probe>(R"({"format_version": -1})");
    ASSERT_TRUE(negative);
    EXPECT_EQ(std::get<std::int64_t>(negative->format_version->data), -1);
}

// A few hundred thousand opening brackets must be refused at the nesting limit instead of
// exhausting the stack, wherever they stand.
TEST(JsonReader, DeepNestingIsRefusedAtTheLimit) {
    const std::string deep(300000, '[');
    // With one bracket per column, column and depth are the same number, so the first bracket past
    // the limit stands at max_nesting_depth + 1.
    const std::string limit_column = std::to_string(max_nesting_depth + 1);
    EXPECT_EQ(error_of<Probe>(deep), "recursion limit exceeded at line 1 column " + limit_column);
    // Skipped values: the probe's object is the first level.
    EXPECT_EQ(error_of<Probe>("{\"a\": " + deep),
              "recursion limit exceeded at line 1 column " + std::to_string(6 + max_nesting_depth));
    // The limit is not reached here: the 19 characters before the braces put the first one at
    // column 20, and the second, at column 21, stands where a key must be.
    EXPECT_EQ(error_of<Probe>("{\"format_version\": " + std::string(300000, '{')),
              "key must be a string at line 1 column 21");
    // Repeats an opening object with its key, 5 characters per level, so that nesting can go on
    // through objects. The probe's own object takes one level and max_nesting_depth - 1 more fit
    // after the 19 leading characters; the next brace is the one refused. The objects are left
    // open because reading stops long before the end.
    std::string objects;
    for (int i = 0; i < 100000; ++i) objects += "{\"a\":";
    EXPECT_EQ(error_of<Probe>("{\"format_version\": " + objects),
              "recursion limit exceeded at line 1 column " +
                  std::to_string(19 + 5 * (max_nesting_depth - 1) + 1));
    // Just within the limit is read.
    const std::string within = "{\"a\": " + std::string(max_nesting_depth - 1, '[') +
                               std::string(max_nesting_depth - 1, ']') + "}";
    // The probe's object and max_nesting_depth - 1 arrays make exactly max_nesting_depth levels,
    // so the limit itself is still allowed.
    EXPECT_TRUE(read_text<Probe>(within));
}

TEST(JsonReader, TaggedUnionTakesTheTagAnywhere) {
    // The tag picks the variant that the other members belong to. When it comes last, `height` and
    // `width` have to be kept until it is known; in the array form the tag is the first element.
    // All three must give equal sections.
    const auto first = read_text<Section>(R"({"id": 1, "shape": {"type": "rect", "width": 0.2, "height": 0.3}})");
    const auto last = read_text<Section>(R"({"id": 1, "shape": {"height": 0.3, "width": 0.2, "type": "rect"}})");
    const auto array = read_text<Section>(R"({"id": 1, "shape": ["rect", 0.2, 0.3]})");
    ASSERT_TRUE(first && last && array);
    EXPECT_EQ(first->shape, (Shape{Rect{0.2, 0.3}}));
    EXPECT_EQ(*first, *last);
    EXPECT_EQ(*first, *array);
    // Parts are read from the members taken in, where a variant may be given by its index.
    const auto built = read_text<Section>(
        R"({"id": 2, "shape": {"parts": [{"shape": {"type": 1, "diameter": 2}, "offset": 1},)"
        R"( [["rect", 1, 2], -0.5, "web"]], "type": "built"}})");
    // Because `type` follows `parts` here, the parts are read from members already taken in. There
    // the index 1 stands for `circle`, counting from 0 in the order rect, circle, built. The
    // second part is an array whose first element is a shape in array form.
    ASSERT_TRUE(built) << json_error_text(built.error());
    const auto& parts = std::get<Built>(built->shape).parts;
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0], (Part{Circle{2.0}, 1.0, std::nullopt}));
    EXPECT_EQ(parts[1], (Part{Rect{1.0, 2.0}, -0.5, "web"}));
}

TEST(JsonReader, TaggedUnionFaults) {
    const std::string names = "one of `rect`, `circle`, `built`";
    // Puts 19 characters before the shape, so its nth character stands at column 19 + n: the `]`
    // of `[]` is at 21.
    const auto section = [](std::string_view shape) {
        return "{\"id\": 1, \"shape\": " + std::string(shape) + "}";
    };
    const auto at = [](std::size_t column) { return " at line 1 column " + std::to_string(column); };
    struct TaggedCase {
        std::string text;
        std::string message;
    };
    // The shape starts at column 19 of the section text.
    const TaggedCase cases[] = {
        {section(R"({"width": 0.2, "height": 0.3})"), "missing field `type`" + at(48)},
        {section("[]"), "missing field `type`" + at(21)},
        {section(R"({"type": "rect", "type": "rect"})"), "duplicate field `type`" + at(42)},
        {section(R"({"type": "Rect"})"), "unknown variant `Rect`, expected " + names + at(34)},
        {section(R"({"type": 0})"), "invalid type: integer `0`, expected variant identifier" + at(29)},
        {section("5"), "invalid type: integer `5`, expected internally tagged enum Shape" + at(20)},
        {section("null"), "invalid type: null, expected internally tagged enum Shape" + at(23)},
        // Faults of the variant's own keys are placed after the whole shape.
        {section(R"({"type": "rect", "depth": 0.3, "width": 1})"),
         "unknown field `depth`, expected `width` or `height`" + at(62)},
        {section(R"({"type": "circle", "radius": 1})"), "unknown field `radius`, expected `diameter`" + at(51)},
        {section(R"({"type": "rect", "width": 1, "width": 2})"), "duplicate field `width`" + at(60)},
        {section(R"({"type": "rect", "width": "0.2", "height": 1})"),
         "invalid type: string \"0.2\", expected f64" + at(65)},
        {section(R"(["rect", 0.2])"), "invalid length 1, expected struct variant Shape::Rect with 2 elements" + at(33)},
        {section(R"(["rect", 0.2, 0.3, 0.4])"), "invalid length 3, expected 2 elements in sequence" + at(43)},
        {section(R"({"type": "built", "parts": [{"shape": {"type": 3}, "offset": 0}]})"),
         "invalid value: integer `3`, expected variant index 0 <= i < 3" + at(85)},
        {section(R"({"type": "built", "parts": [[["rect", 1, 2], 0, null, 7]]})"),
         "invalid length 4, expected 3 elements in sequence" + at(78)},
        {section(R"({"type": "built", "parts": [{"shape": {"type": "rect"}, "offset": 0}]})"),
         "missing field `width`" + at(90)},
    };
    for (const TaggedCase& c : cases) EXPECT_EQ(error_of<Section>(c.text), c.message) << c.text;
    // Before a following key, the fault stands right after the shape's closing brace.
    EXPECT_EQ(error_of<Section>(R"({"shape": {"type": "circle"}, "id": 1})"),
              "missing field `diameter` at line 1 column 28");
}

// A tree keeps what the text said: member order, repeated keys and the kind of each number.
TEST(JsonReader, DocumentTreeKeepsOrderAndDuplicates) {
    // An integer without a sign is stored as uint64_t, a negative one as int64_t, and 2.5 and -0
    // as double. The std::get calls below throw if a number took another kind, so they check the
    // kind along with the value.
    const auto tree = read_text<Value>(R"({"b": [1, -2, 2.5, -0, "s", true, null], "a": {}, "b": 3})");
    ASSERT_TRUE(tree);
    const auto& object = std::get<Value::Object>(tree->data);
    // Three members and not two: the second `b` is kept beside the first instead of replacing it.
    ASSERT_EQ(object.size(), 3u);
    EXPECT_EQ(object[0].key, "b");
    EXPECT_EQ(object[1].key, "a");
    EXPECT_EQ(object[2].key, "b");
    const auto& array = std::get<Value::Array>(object[0].value.data);
    EXPECT_EQ(std::get<std::uint64_t>(array[0].data), 1u);
    EXPECT_EQ(std::get<std::int64_t>(array[1].data), -2);
    EXPECT_EQ(std::get<double>(array[2].data), 2.5);
    EXPECT_TRUE(std::signbit(std::get<double>(array[3].data)));
    // Writing the tree back shows that nothing was merged or sorted. -0 comes out as `-0.0`, which
    // marks it as a floating point number, and the empty object stays on one line.
    EXPECT_EQ(write_text(*tree),
              "{\n  \"b\": [\n    1,\n    -2,\n    2.5,\n    -0.0,\n    \"s\",\n    true,\n    null\n  ],\n"
              "  \"a\": {},\n  \"b\": 3\n}");
}

// Damaged texts never crash the reader, and every fault lies within the text.
TEST(JsonReader, DamagedTextsFailCleanly) {
    // Filled so that the written text offers many kinds of syntax to damage: quotes and a tab that
    // need escapes, a two-byte character, empty options, a map, exponents, and a union nested in
    // another.
    Doc doc;
    doc.format_version = 1;
    doc.info = {"hall \u00b7 \"A\"", "d", std::nullopt};
    doc.items = {Item{1, 0.5, -2.0, "x\ty", {{"k", "v"}}, 1e-8}, Item{2, 1e20, 3.0, std::nullopt, {}, 0.0}};
    doc.sections = {Section{1, Built{{Part{Rect{0.1, 0.2}, 0.5, "web"}, Part{Circle{0.3}, -0.5, std::nullopt}}}}};
    doc.springs = std::array<double, 3>{1.0, 2.0, 3.0};
    doc.order = Order::second_order;
    doc.pins = {Pin::shear};
    const std::string text = write_text(doc);
    // The undamaged text must read back as the same document; otherwise the faults found below
    // would say nothing about the damage.
    ASSERT_EQ(*read_text<Doc>(text), doc);
    // Mostly characters that mean something in JSON, so an edit tends to change the structure. The
    // bytes c2 and b7 form one character only together, so a single one of them breaks the UTF-8,
    // and 01 is a control character.
    const std::string bytes = "{}[],:\"\\ -0123456789.eE+tfnulx\n\xc2\xb7\x01";
    // The fixed seed makes a failure repeatable: the same text gets the same edits on the next
    // run.
    std::mt19937 random(7);
    for (int i = 0; i < 20000; ++i) {
        std::string damaged = text;
        const int edits = 1 + static_cast<int>(random() % 3);
        for (int e = 0; e < edits; ++e) {
            // The modulo needs a text that is not empty. An edit erases at most 8 bytes and there
            // are at most 3, so no more than 16 are gone before the last position is drawn, far
            // fewer than the document has.
            const std::size_t at = random() % damaged.size();
            switch (random() % 3) {
                case 0: damaged[at] = bytes[random() % bytes.size()]; break;
                case 1: damaged.erase(at, 1 + random() % 8); break;
                default: damaged.insert(at, 1, bytes[random() % bytes.size()]); break;
            }
        }
        // A text without a newline still has one line, hence the 1 added; this is the upper bound
        // for the line of a fault.
        const std::size_t lines =
            static_cast<std::size_t>(std::count(damaged.begin(), damaged.end(), '\n')) + 1;
        // Success is accepted, since an edit may leave valid JSON, such as one digit changed for
        // another. The parameter is generic because Doc and Probe give different result types.
        const auto check = [&](const auto& result) {
            if (result) return;
            EXPECT_GE(result.error().line, 1u);
            EXPECT_LE(result.error().line, lines);
            EXPECT_FALSE(result.error().message.empty());
        };
        // Both records are tried on the same damage: Doc reads and converts its members, while
        // Probe skips nearly all of them, so the two take different paths through the reader.
        check(read_text<Doc>(damaged));
        check(read_text<Probe>(damaged));
    }
}

}  // namespace
}  // namespace quillbeam::io::json::testing
