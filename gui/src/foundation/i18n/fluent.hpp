#pragma once
// A Fluent (FTL) parser and formatter for the part of the syntax the message resources use:
// messages "id = pattern" over one or more lines, variable placeables "{ $name }", selectors on
// a variable with plural-category or exact keys ("{ $count -> [one] … *[other] … }"), and "#",
// "##" and "###" comments. Terms, attributes, message references and functions are reported as
// syntax errors and the entry is skipped.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "core/src/text/plural.hpp"

namespace quillbeam::gui::fluent {

struct Pattern;

struct TextElement {
    std::string text;
};
struct VariableElement {
    std::string name;  // without the "$"
};
struct Variant {
    std::string key;  // an identifier (plural category or word) or a number literal
    std::shared_ptr<Pattern> value;
};
struct SelectElement {
    std::string selector;  // variable name
    std::vector<Variant> variants;
    std::size_t default_index = 0;
};
using PatternElement = std::variant<TextElement, VariableElement, SelectElement>;

struct Pattern {
    std::vector<PatternElement> elements;
};

struct Message {
    std::string id;
    Pattern value;
};

// One syntax error: the 1-based line where the faulty entry starts and what was expected.
struct ParseError {
    std::size_t line = 0;
    std::string text;
};

struct Resource {
    std::vector<Message> messages;  // in source order; faulty entries left out
    std::vector<ParseError> errors;
};

Resource parse_resource(std::string_view source);

// The value of an argument: a whole number, written as plain digits with a minus sign when
// negative and no grouping, that also drives plural selectors; or a string.
using Value = std::variant<std::int64_t, std::string>;
using Arguments = std::unordered_map<std::string, Value>;

// Hashes ids as views, so a lookup by a view makes no string.
struct IdHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
};

// The messages of one locale. Formatting inserts arguments bare, with no bidirectional
// isolation marks around them.
class Bundle {
public:
    // `locale` is a language identifier such as "en" or "pl"; one that does not parse gives
    // the undetermined locale "und".
    explicit Bundle(std::string_view locale) : plurals_(locale) {}

    const std::string& locale() const { return plurals_.locale(); }

    // Adds the resource's messages; an id already present keeps its earlier message and gives
    // one error text each.
    std::vector<std::string> add_resource(Resource resource);

    const Pattern* find(std::string_view id) const;

    // Formats a pattern of this bundle. Unresolvable parts are written as "{$name}" and noted
    // in `errors`.
    std::string format(const Pattern& pattern, const Arguments& args,
                       std::vector<std::string>& errors) const;

    // CLDR cardinal plural category of a number in this locale ("one", "few", "other", …).
    std::string plural_category(std::int64_t number) const { return plurals_.category(number); }

private:
    void format_into(std::string& out, const Pattern& pattern, const Arguments& args,
                     std::vector<std::string>& errors) const;

    core::CardinalPlurals plurals_;
    std::unordered_map<std::string, Pattern, IdHash, std::equal_to<>> messages_;
};

}  // namespace quillbeam::gui::fluent
