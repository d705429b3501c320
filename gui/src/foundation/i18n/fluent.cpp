/*
 * Turns message source text into patterns and renders those patterns with arguments. A
 * recursive-descent parser with a single cursor makes each entry either a message or one recorded
 * error, and goes on after a faulty one. Patterns are first gathered as raw pieces, so that the
 * indentation shared by their continuation lines can be cut once all of them are known. Bundle
 * then holds the patterns by id, and formatting walks their elements, choosing selector variants
 * by exact number, plural category or string.
 */
#include "gui/src/foundation/i18n/fluent.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>

namespace quillbeam::gui::fluent {
namespace {

bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }
bool is_id_char(char c) { return is_alpha(c) || is_ascii_digit(c) || c == '-' || c == '_'; }

// A faulty entry; caught inside parse_resource, which skips to the next entry.
struct SyntaxError {
    std::string text;
};

// Pieces of a pattern before the common indentation of its continuation lines is removed.
struct RawText {
    std::string text;
};
// Stands for the line breaks and indentation between two lines of a pattern: "a", a blank line and
// then "    b" give newlines 2 and width 4.
struct RawIndent {
    std::size_t newlines = 1;
    std::size_t width = 0;  // spaces before the line's content
};
using RawPiece = std::variant<RawText, RawIndent, PatternElement>;

// The methods share src_ and the cursor pos_, which moves forward only; lookahead works on local
// copies. A parse method starts at the first character it has to read and leaves pos_ just after
// what it consumed.
class Parser {
public:
    explicit Parser(std::string source) : src_(std::move(source)) {}

    Resource run() {
        Resource resource;
        while (pos_ < src_.size()) {
            if (skip_blank_line()) continue;
            const char c = src_[pos_];
            if (c == '#') {
                skip_line();
                continue;
            }
            const std::size_t start = pos_;
            try {
                if (!is_alpha(c)) {
                    if (c == '-') throw SyntaxError{"terms are not supported"};
                    throw SyntaxError{"expected a message id at the start of the line"};
                }
                resource.messages.push_back(parse_message());
            } catch (const SyntaxError& error) {
                resource.errors.push_back({line_of(start), error.text});
                pos_ = std::max(pos_, start);
                skip_junk();
            }
        }
        return resource;
    }

private:
    // Gives '\0' past the end, which matches no expected character, so loops that wait for a given
    // set stop there by themselves. Loops that run until a character turns up must test at_end()
    // as well.
    char peek(std::size_t ahead = 0) const {
        return pos_ + ahead < src_.size() ? src_[pos_ + ahead] : '\0';
    }
    bool at_end() const { return pos_ >= src_.size(); }

    std::size_t line_of(std::size_t offset) const {
        return 1 + static_cast<std::size_t>(
                       std::count(src_.begin(), src_.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
    }

    // Skips a line holding only blanks (with its line feed); false when the line has content.
    bool skip_blank_line() {
        std::size_t p = pos_;
        while (p < src_.size() && src_[p] == ' ') ++p;
        if (p < src_.size() && src_[p] != '\n') return false;
        pos_ = p < src_.size() ? p + 1 : p;
        return true;
    }
    void skip_line() {
        while (!at_end() && peek() != '\n') ++pos_;
        if (!at_end()) ++pos_;
    }
    // After an error: on to the next line that can start an entry or a comment.
    void skip_junk() {
        // Leaves the line with the error first, even when it starts with a letter, so that
        // recovery moves on and cannot report the same entry for ever. Indented lines after it are
        // passed over as parts of the faulty entry.
        skip_line();
        while (!at_end()) {
            const char c = peek();
            if (is_alpha(c) || c == '#' || c == '-') return;
            skip_line();
        }
    }
    void skip_blank_inline() {
        while (peek() == ' ') ++pos_;
    }
    void skip_blank() {
        while (peek() == ' ' || peek() == '\n') ++pos_;
    }
    void expect(char c, const char* what) {
        if (peek() != c) throw SyntaxError{fmt::format("expected {}", what)};
        ++pos_;
    }

    std::string identifier() {
        if (!is_alpha(peek())) throw SyntaxError{"expected an identifier"};
        const std::size_t start = pos_;
        while (is_id_char(peek())) ++pos_;
        return src_.substr(start, pos_ - start);
    }

    Message parse_message() {
        Message message;
        message.id = identifier();
        skip_blank_inline();
        expect('=', fmt::format("\"=\" after the message id {}", message.id).c_str());
        skip_blank_inline();
        message.value = parse_pattern();
        if (message.value.elements.empty())
            throw SyntaxError{fmt::format("expected a value for the message {}", message.id)};
        // parse_pattern() stops at a "}" without consuming it, since inside a variant that brace
        // closes the selector. At the top level no placeable is open, so here it is an error.
        if (peek() == '}') throw SyntaxError{"unbalanced closing brace"};
        // The pattern ended at a line feed (or the end); an indented line that does not
        // continue it is an attribute or a stray variant.
        for (std::size_t p = pos_; p < src_.size();) {
            ++p;  // past the line feed
            std::size_t q = p;
            while (q < src_.size() && src_[q] == ' ') ++q;
            if (q < src_.size() && src_[q] == '\n') {
                p = q;
                continue;
            }
            if (q > p && q < src_.size()) {
                if (src_[q] == '.') throw SyntaxError{"attributes are not supported"};
                throw SyntaxError{"unexpected indented line after the message"};
            }
            break;
        }
        if (!at_end()) ++pos_;  // the line feed
        return message;
    }

    // Looks past the line feed at pos_: when one or more lines follow (blank lines skipped) of
    // which the first with content is indented and does not start a variant, an attribute or
    // the closing brace, the pattern goes on there.
    std::optional<RawIndent> continuation() const {
        std::size_t p = pos_;
        RawIndent indent{0, 0};
        while (p < src_.size() && src_[p] == '\n') {
            ++indent.newlines;
            ++p;
            std::size_t q = p;
            while (q < src_.size() && src_[q] == ' ') ++q;
            if (q < src_.size() && src_[q] == '\n') {
                p = q;
                continue;
            }
            indent.width = q - p;
            // Content in the first column starts a new entry, and blanks up to the end of the text
            // hold nothing to continue with; both end the pattern before the line feed.
            if (q >= src_.size() || indent.width == 0) return std::nullopt;
            const char c = src_[q];
            if (c == '}' || c == '[' || c == '*' || c == '.') return std::nullopt;
            return indent;
        }
        return std::nullopt;
    }

    // Reads text, placeables and line breaks until a "}", a line that does not continue the
    // pattern or the end of the text. pos_ is left on that brace or line feed for the caller to
    // judge. Message values and variant values both come through here, which is how selectors
    // nest.
    Pattern parse_pattern() {
        std::vector<RawPiece> raw;
        while (!at_end()) {
            const char c = peek();
            if (c == '{') {
                ++pos_;
                raw.emplace_back(parse_placeable());
            } else if (c == '}') {
                break;
            } else if (c == '\n') {
                const auto indent = continuation();
                if (!indent) break;
                // past the line feeds, blank lines and the indentation of the content line
                while (peek() == ' ' || peek() == '\n') ++pos_;
                raw.emplace_back(*indent);
            } else {
                const std::size_t start = pos_;
                while (!at_end() && peek() != '{' && peek() != '}' && peek() != '\n') ++pos_;
                raw.emplace_back(RawText{src_.substr(start, pos_ - start)});
            }
        }
        return finish_pattern(raw);
    }

    // Removes the common indentation of the continuation lines, drops the line break of a
    // pattern that starts on the line after "=", trims trailing blanks and merges text.
    static Pattern finish_pattern(const std::vector<RawPiece>& raw) {
        // The maximum is only a start value and remains when there is no indentation piece, in
        // which case nothing subtracts it. Widths 4 and 6 give 4, so those lines keep 0 and 2
        // spaces. Text on the line of the "=" takes no part.
        std::size_t common = std::numeric_limits<std::size_t>::max();
        for (const auto& piece : raw)
            if (const auto* indent = std::get_if<RawIndent>(&piece))
                common = std::min(common, indent->width);
        Pattern pattern;
        auto append_text = [&](std::string text) {
            if (text.empty()) return;
            if (!pattern.elements.empty())
                if (auto* last = std::get_if<TextElement>(&pattern.elements.back())) {
                    last->text += text;
                    return;
                }
            pattern.elements.emplace_back(TextElement{std::move(text)});
        };
        for (std::size_t i = 0; i < raw.size(); ++i) {
            const auto& piece = raw[i];
            if (const auto* text = std::get_if<RawText>(&piece)) {
                append_text(text->text);
            } else if (const auto* indent = std::get_if<RawIndent>(&piece)) {
                const std::string spaces(indent->width - common, ' ');
                // With nothing stored yet, the pattern began below its "=" or variant key, so only
                // the spaces beyond the common width remain. Otherwise the counted line breaks are
                // kept, blank lines included.
                if (pattern.elements.empty())
                    append_text(spaces);
                else
                    append_text(std::string(indent->newlines, '\n') + spaces);
            } else {
                pattern.elements.push_back(std::get<PatternElement>(piece));
            }
        }
        if (!pattern.elements.empty())
            if (auto* last = std::get_if<TextElement>(&pattern.elements.back())) {
                const auto end = last->text.find_last_not_of(" \n");
                if (end == std::string::npos)
                    pattern.elements.pop_back();
                else
                    last->text.erase(end + 1);
            }
        return pattern;
    }

    // Called with the opening brace already consumed; every successful path consumes the matching
    // "}" as well. Spaces and line feeds are allowed around the parts.
    PatternElement parse_placeable() {
        skip_blank();
        const char c = peek();
        if (c == '$') {
            ++pos_;
            std::string name = identifier();
            skip_blank();
            if (peek() == '}') {
                ++pos_;
                return VariableElement{std::move(name)};
            }
            if (peek() == '-' && peek(1) == '>') {
                pos_ += 2;
                SelectElement select = parse_variants(std::move(name));
                skip_blank();
                expect('}', "\"}\" to close the selector");
                return select;
            }
            throw SyntaxError{"expected \"}\" or \"->\" after the variable"};
        }
        if (c == '"') {
            ++pos_;
            std::string text;
            // The literal must close on its own line, so a line feed ends the loop and expect()
            // then fails. This form lets a text hold characters the pattern syntax claims: {"{"}
            // gives "{".
            while (!at_end() && peek() != '"' && peek() != '\n') {
                if (peek() == '\\' && (peek(1) == '"' || peek(1) == '\\')) ++pos_;
                text += peek();
                ++pos_;
            }
            expect('"', "the end of the string literal");
            skip_blank();
            expect('}', "\"}\" after the string literal");
            return TextElement{std::move(text)};
        }
        // Each level consumes its own closing brace, so {{ $n }} yields the same element as { $n
        // }.
        if (c == '{') {
            ++pos_;
            PatternElement inner = parse_placeable();
            skip_blank();
            expect('}', "\"}\" to close the placeable");
            return inner;
        }
        if (c == '-') throw SyntaxError{"terms are not supported"};
        if (is_alpha(c)) throw SyntaxError{"message references and functions are not supported"};
        throw SyntaxError{"expected a variable in the placeable"};
    }

    // Reads the variants after "->" and stops at the first thing that is neither "[" nor "*[",
    // normally the closing brace, which parse_placeable() then demands. Exactly one variant must
    // be the default, so that formatting has an answer for every value.
    SelectElement parse_variants(std::string selector) {
        SelectElement select;
        select.selector = std::move(selector);
        bool has_default = false;
        skip_blank_inline();
        if (peek() != '\n') throw SyntaxError{"expected a line break after \"->\""};
        for (;;) {
            skip_blank();
            bool is_default = false;
            if (peek() == '*') {
                is_default = true;
                ++pos_;
                if (peek() != '[') throw SyntaxError{"expected \"[\" after \"*\""};
            }
            if (peek() != '[') break;
            ++pos_;
            skip_blank();
            std::string key;
            if (is_alpha(peek())) {
                key = identifier();
            } else {
                const std::size_t start = pos_;
                if (peek() == '-') ++pos_;
                while (is_ascii_digit(peek()) || peek() == '.') ++pos_;
                key = src_.substr(start, pos_ - start);
                if (key.empty() || key == "-") throw SyntaxError{"expected a variant key"};
            }
            skip_blank();
            expect(']', "\"]\" after the variant key");
            skip_blank_inline();
            // The value ends before a line starting with "[", "*" or "}", so a variant has to
            // begin on a new line; a "[" further along a line is plain text.
            auto value = std::make_shared<Pattern>(parse_pattern());
            if (value->elements.empty())
                throw SyntaxError{fmt::format("expected a value for the variant [{}]", key)};
            if (is_default) {
                if (has_default) throw SyntaxError{"more than one default variant"};
                has_default = true;
                // Taken before the variant is added, so the size is its index: [one], [few],
                // *[other] gives 2.
                select.default_index = select.variants.size();
            }
            select.variants.push_back({std::move(key), std::move(value)});
        }
        if (select.variants.empty()) throw SyntaxError{"expected at least one variant"};
        if (!has_default) throw SyntaxError{"expected a default variant marked with \"*\""};
        return select;
    }

    std::string src_;
    std::size_t pos_ = 0;
};

// The parser knows only the line feed as a line end. Removing just the carriage returns that
// precede one leaves line numbers unchanged and keeps a lone carriage return as text.
std::string without_carriage_returns(std::string_view source) {
    std::string text;
    text.reserve(source.size());
    for (std::size_t i = 0; i < source.size(); ++i)
        if (!(source[i] == '\r' && i + 1 < source.size() && source[i + 1] == '\n'))
            text += source[i];
    return text;
}

// Compares by value, so the key 1.0 matches 1. The whole key has to be consumed: for 1.2.3 the
// conversion stops at the second dot and the test fails. The check of the first character keeps
// word keys such as few from being tried as numbers.
bool key_equals_number(const std::string& key, std::int64_t number) {
    if (key.empty() || !(is_ascii_digit(key[0]) || key[0] == '-')) return false;
    double value = 0.0;
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), value);
    return ec == std::errc{} && end == key.data() + key.size() &&
           value == static_cast<double>(number);
}

}  // namespace

Resource parse_resource(std::string_view source) {
    return Parser(without_carriage_returns(source)).run();
}

std::vector<std::string> Bundle::add_resource(Resource resource) {
    std::vector<std::string> errors;
    for (auto& message : resource.messages) {
        if (messages_.contains(message.id)) {
            errors.push_back(fmt::format("the message {} is defined more than once", message.id));
            continue;
        }
        messages_.emplace(message.id, std::move(message.value));
    }
    return errors;
}

// The pointer refers into the map and stays valid while more resources are added, as rehashing
// does not move elements.
const Pattern* Bundle::find(std::string_view id) const {
    const auto it = messages_.find(id);
    return it == messages_.end() ? nullptr : &it->second;
}

std::string Bundle::format(const Pattern& pattern, const Arguments& args,
                           std::vector<std::string>& errors) const {
    std::string out;
    format_into(out, pattern, args, errors);
    return out;
}

// Appends to out and calls itself for the chosen variant, so text from nested selectors lands in
// place. The same args and errors serve every depth, and a missing argument is noted without
// stopping the rest.
void Bundle::format_into(std::string& out, const Pattern& pattern, const Arguments& args,
                         std::vector<std::string>& errors) const {
    for (const auto& element : pattern.elements) {
        if (const auto* text = std::get_if<TextElement>(&element)) {
            out += text->text;
        } else if (const auto* variable = std::get_if<VariableElement>(&element)) {
            const auto it = args.find(variable->name);
            if (it == args.end()) {
                errors.push_back(fmt::format("unknown variable ${}", variable->name));
                // Doubled braces are literal ones to fmt, so the name count is written as
                // {$count}.
                fmt::format_to(std::back_inserter(out), "{{${}}}", variable->name);
            } else if (const auto* number = std::get_if<std::int64_t>(&it->second)) {
                fmt::format_to(std::back_inserter(out), "{}", *number);
            } else {
                out += std::get<std::string>(it->second);
            }
        } else {
            const auto& select = std::get<SelectElement>(element);
            const auto& variants = select.variants;
            const auto keyed = [&](std::string_view key) {
                return std::find_if(variants.begin(), variants.end(),
                                    [&](const Variant& v) { return v.key == key; });
            };
            auto match = variants.end();
            const auto it = args.find(select.selector);
            if (it == args.end()) {
                errors.push_back(fmt::format("unknown variable ${}", select.selector));
            } else if (const auto* number = std::get_if<std::int64_t>(&it->second)) {
                // An exact number key wins over the plural category.
                match = std::find_if(variants.begin(), variants.end(), [&](const Variant& v) {
                    return key_equals_number(v.key, *number);
                });
                // With keys [0], [one] and *[other] in English, 0 takes its exact key, 1 has none
                // and goes to "one", and 5 goes to "other".
                if (match == variants.end()) match = keyed(plural_category(*number));
            } else {
                match = keyed(std::get<std::string>(it->second));
            }
            // There is no match for an unknown variable, an unlisted category or an unlisted
            // string. The index is not checked, so a select element needs at least one variant and
            // a default_index within them; parse_variants() sees to both.
            const Variant& chosen = match == variants.end() ? variants[select.default_index] : *match;
            format_into(out, *chosen.value, args, errors);
        }
    }
}

}  // namespace quillbeam::gui::fluent
