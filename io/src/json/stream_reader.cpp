/*
 * Turns JSON text into typed outputs and visitor calls in a single forward pass. Objects and
 * arrays read through a visitor go to read_compound, which opens the bracket, hands the visitor an
 * access object and then closes the bracket. The visitor pulls entries, and each entry is read
 * through this same StreamReader, so nesting is plain recursion. Everything shares one lexer
 * position, so an entry handed out must be consumed before the next is asked for. The two scratch
 * strings are shared too, so a view into one lasts only until a later read refills it.
 */
#include "io/src/json/stream_reader.hpp"

#include <limits>

#include "io/src/json/describe.hpp"

namespace quillbeam::io::json {

namespace {

// The first byte of a number: a minus sign or a digit.
bool starts_number(int c) { return c == '-' || (c >= '0' && c <= '9'); }

// Moves to the next element of an array or member of an object: false at the closing
// bracket `close`, else true with the lexer before the first byte of the element or key
// (past the comma from the second one on). Inlined: it runs for every element and key.
[[gnu::always_inline]] inline Result<bool> next_entry(Lexer& lexer, bool& first, char close, std::string_view expected_comma,
                        std::string_view eof_inside) {
    // In `[1,2]` the first call stops at the 1 and clears `first`, the second eats the comma and
    // stops at the 2, and the third sees the bracket and returns false. The bracket stays unread,
    // for end_seq or end_map to consume.
    int c = lexer.skip_whitespace();
    if (c == close) return false;
    // A comma directly after the opening bracket, as in `[,1]`, is not eaten here because `first`
    // is still true. The call then returns true, and the comma is refused where a value or key
    // should begin.
    if (c == ',' && !first) {
        lexer.eat();
        c = lexer.skip_whitespace();
    } else if (c >= 0) {
        if (!first) return std::unexpected(lexer.peek_error(expected_comma));
        first = false;
    } else {
        return std::unexpected(lexer.peek_error(eof_inside));
    }
    // Both tests below can only succeed after a comma was eaten, since a closing bracket or the
    // end of input without one has already returned above. So `[1,]` ends here.
    if (c == close) return std::unexpected(lexer.peek_error(syntax::trailing_comma));
    if (c < 0) return std::unexpected(lexer.peek_error(syntax::eof_value));
    return true;
}

}  // namespace

// Hands out the same reader for each element. An element left unread would still be under the
// lexer at the next call, which would then fail for want of a comma.
class StreamSeqAccess final : public SeqAccess {
public:
    explicit StreamSeqAccess(StreamReader& reader) : reader_(reader) {}

    Result<Reader*> next_element() override {
        auto more = next_entry(reader_.lexer_, first_, ']', syntax::expected_list_comma,
                               syntax::eof_list);
        if (!more) return std::unexpected(more.error());
        if (!*more) return nullptr;
        return &reader_;
    }

private:
    StreamReader& reader_;
    bool first_ = true;
};

// next_key and next_value must alternate: the first stops behind the closing quote of the key, the
// second eats the colon and leaves the value to be read. Keys go to the reader's one key_scratch_,
// so the keys of a nested object overwrite the text of the outer key.
class StreamMapAccess final : public MapAccess {
public:
    explicit StreamMapAccess(StreamReader& reader) : reader_(reader) {}

    Result<bool> next_key(std::string_view& key) override {
        Lexer& lexer = reader_.lexer_;
        auto more = next_entry(lexer, first_, '}', syntax::expected_object_comma,
                               syntax::eof_object);
        if (!more || !*more) return more;
        if (lexer.peek() != '"') return std::unexpected(lexer.peek_error(syntax::key_must_be_string));
        lexer.eat();
        reader_.key_scratch_.clear();
        if (auto s = lexer.parse_string(reader_.key_scratch_); !s) return std::unexpected(s.error());
        key = reader_.key_scratch_;
        return true;
    }

    Result<Reader*> next_value() override {
        if (auto s = reader_.parse_object_colon(); !s) return std::unexpected(s.error());
        return &reader_;
    }

private:
    StreamReader& reader_;
    bool first_ = true;
};

Status StreamReader::parse_object_colon() {
    const int c = lexer_.skip_whitespace();
    if (c == ':') {
        lexer_.eat();
        return {};
    }
    return std::unexpected(lexer_.peek_error(c < 0 ? syntax::eof_object : syntax::expected_colon));
}

// Runs after visit_seq whether the visitor read to the end or stopped early. If it stopped after
// the 1 in `[1,2]`, the comma is eaten, a 2 follows and the fault is trailing characters; in
// `[1,]` the bracket follows and the fault is a trailing comma.
Status StreamReader::end_seq() {
    const int c = lexer_.skip_whitespace();
    if (c == ']') {
        lexer_.eat();
        return {};
    }
    if (c == ',') {
        lexer_.eat();
        const bool closes = lexer_.skip_whitespace() == ']';
        return std::unexpected(
            lexer_.peek_error(closes ? syntax::trailing_comma : syntax::trailing_characters));
    }
    return std::unexpected(
        lexer_.peek_error(c < 0 ? syntax::eof_list : syntax::trailing_characters));
}

// Unlike end_seq, this does not look past a comma: a visitor that stops after the first member of
// `{"a":1,"b":2}` gets the trailing-comma fault although another member follows.
Status StreamReader::end_map() {
    const int c = lexer_.skip_whitespace();
    if (c == '}') {
        lexer_.eat();
        return {};
    }
    if (c == ',') return std::unexpected(lexer_.peek_error(syntax::trailing_comma));
    return std::unexpected(
        lexer_.peek_error(c < 0 ? syntax::eof_object : syntax::trailing_characters));
}

// The read methods do not look at what follows their value, so for the text `1 2` reading succeeds
// with 1 and only this call refuses the 2.
Status StreamReader::finish() {
    if (lexer_.skip_whitespace() >= 0) {
        return std::unexpected(lexer_.peek_error(syntax::trailing_characters));
    }
    return {};
}

// Callers have already skipped white space and ruled out the end of input, so peek() is the first
// byte of the value. A scalar is parsed to its end so that the message can describe it and the
// fault lands behind it; an array or object is only named and stays unread. A malformed scalar
// such as `nul` returns its own syntax fault instead of the invalid type.
std::unexpected<ReadError> StreamReader::peek_invalid_type(std::string_view expecting) {
    const int c = lexer_.peek();
    // A placeholder, because std::unexpected has no default constructor. Each case that leaves the
    // switch by break has replaced it.
    std::unexpected<ReadError> result = fail("");
    switch (c) {
        case 'n':
            lexer_.eat();
            if (auto s = lexer_.parse_ident("ull"); !s) return std::unexpected(s.error());
            result = invalid_type(Unexpected::null(), expecting);
            break;
        case 't':
            lexer_.eat();
            if (auto s = lexer_.parse_ident("rue"); !s) return std::unexpected(s.error());
            result = invalid_type(Unexpected::of(true), expecting);
            break;
        case 'f':
            lexer_.eat();
            if (auto s = lexer_.parse_ident("alse"); !s) return std::unexpected(s.error());
            result = invalid_type(Unexpected::of(false), expecting);
            break;
        case '"': {
            lexer_.eat();
            scratch_.clear();
            if (auto s = lexer_.parse_string(scratch_); !s) return std::unexpected(s.error());
            result = invalid_type(Unexpected::of(std::string_view(scratch_)), expecting);
            break;
        }
        case '[': result = invalid_type(Unexpected::sequence(), expecting); break;
        case '{': result = invalid_type(Unexpected::map(), expecting); break;
        default:
            if (starts_number(c)) {
                auto number = read_number();
                if (!number) return std::unexpected(number.error());
                result = invalid_type(number->unexpected(), expecting);
                break;
            }
            return std::unexpected(lexer_.peek_error(syntax::expected_value));
    }
    return std::unexpected(lexer_.placed(std::move(result.error())));
}

// Callers check starts_number first. The sign is eaten here and passed on as a flag: for `-5`,
// parse_number(false) is called with the lexer on the 5.
Result<Number> StreamReader::read_number() {
    const bool negative = lexer_.peek() == '-';
    if (negative) lexer_.eat();
    return lexer_.parse_number(!negative);
}

Status StreamReader::read_bool(bool& out) {
    const int c = lexer_.skip_whitespace();
    if (c < 0) return std::unexpected(lexer_.peek_error(syntax::eof_value));
    if (c == 't' || c == 'f') {
        lexer_.eat();
        // The first letter decides `out` before the rest of the word is checked, so `tru` fails
        // with `out` already set to true.
        out = c == 't';
        return lexer_.parse_ident(out ? "rue" : "alse");
    }
    return peek_invalid_type("a boolean");
}

Status StreamReader::read_unsigned(std::uint64_t& out, Width width) {
    const int c = lexer_.skip_whitespace();
    if (c < 0) return std::unexpected(lexer_.peek_error(syntax::eof_value));
    const std::string_view expecting = width == Width::u32 ? "u32" : "u64";
    if (!starts_number(c)) return peek_invalid_type(expecting);
    auto number = read_number();
    if (!number) return std::unexpected(number.error());
    // The kind of number decides the fault: an integer that is negative or too large is an invalid
    // value, a floating number an invalid type. `out` is written only on success.
    switch (number->kind) {
        case Number::Kind::unsigned_integer:
            // For u32, 4294967295 passes and 4294967296 is refused. For u64 no further range check
            // is made.
            if (width == Width::u32 &&
                number->unsigned_integer > std::numeric_limits<std::uint32_t>::max()) {
                return std::unexpected(lexer_.placed(
                    invalid_value(number->unexpected(), expecting).error()));
            }
            out = number->unsigned_integer;
            return {};
        case Number::Kind::signed_integer:
            return std::unexpected(
                lexer_.placed(invalid_value(number->unexpected(), expecting).error()));
        case Number::Kind::floating:
            break;
    }
    return std::unexpected(lexer_.placed(invalid_type(number->unexpected(), expecting).error()));
}

Status StreamReader::read_f64(double& out) {
    const int c = lexer_.skip_whitespace();
    if (c < 0) return std::unexpected(lexer_.peek_error(syntax::eof_value));
    if (!starts_number(c)) return peek_invalid_type("f64");
    auto number = read_number();
    if (!number) return std::unexpected(number.error());
    switch (number->kind) {
        // Integers are accepted as well, but a double holds them exactly only up to 2^53:
        // 9007199254740993 arrives as 9007199254740992 under the usual rounding.
        case Number::Kind::unsigned_integer: out = static_cast<double>(number->unsigned_integer); break;
        case Number::Kind::signed_integer: out = static_cast<double>(number->signed_integer); break;
        case Number::Kind::floating: out = number->floating; break;
    }
    return {};
}

Status StreamReader::read_string(std::string& out) {
    const int c = lexer_.skip_whitespace();
    if (c < 0) return std::unexpected(lexer_.peek_error(syntax::eof_value));
    if (c != '"') return peek_invalid_type("a string");
    lexer_.eat();
    // The text is parsed straight into the caller's string, so a fault inside it loses the earlier
    // contents of `out`.
    out.clear();
    return lexer_.parse_string(out);
}

Status StreamReader::read_unit() {
    const int c = lexer_.skip_whitespace();
    if (c < 0) return std::unexpected(lexer_.peek_error(syntax::eof_value));
    if (c != 'n') return peek_invalid_type("unit");
    lexer_.eat();
    return lexer_.parse_ident("ull");
}

Result<bool> StreamReader::read_null() {
    // The end of input also gives false, not a fault, and is left for the next read to report.
    // Once an `n` is seen there is no way back: `nul` is an error, not false.
    if (lexer_.skip_whitespace() != 'n') return false;
    lexer_.eat();
    if (auto s = lexer_.parse_ident("ull"); !s) return std::unexpected(s.error());
    return true;
}

// `form` says which brackets the caller accepts. On a mismatch the bracket stays unread and the
// visitor's expecting() text goes into the fault.
Status StreamReader::read_compound(Visitor& visitor, Form form) {
    const int c = lexer_.skip_whitespace();
    if (c < 0) return std::unexpected(lexer_.peek_error(syntax::eof_value));
    Status result;
    if (c == '[' && form != Form::object) {
        // enter() can refuse, and does so before the bracket is eaten. After it succeeds, leave()
        // has to run whether or not the visit succeeds, so the visitor's fault is kept in `result`
        // instead of being returned at once.
        if (auto s = lexer_.enter(); !s) return s;
        lexer_.eat();
        StreamSeqAccess seq(*this);
        result = visitor.visit_seq(seq);
        lexer_.leave();
        const Status end = end_seq();
        if (result) result = end;
    } else if (c == '{' && form != Form::array) {
        if (auto s = lexer_.enter(); !s) return s;
        lexer_.eat();
        StreamMapAccess map(*this);
        result = visitor.visit_map(map);
        lexer_.leave();
        // Closing is tried even after a failed visit because it can move the position at which the
        // fault is placed below. Its own fault counts only if the visit succeeded. When the
        // visitor refuses the key in `{"x":1}`, end_map stops at the colon, its complaint is
        // dropped, and the visitor's fault is placed behind the key.
        const Status end = end_map();
        if (result) result = end;
    } else {
        return peek_invalid_type(visitor.expecting());
    }
    if (!result) return std::unexpected(lexer_.placed(std::move(result.error())));
    return {};
}

Status StreamReader::read_struct(Visitor& visitor) { return read_compound(visitor, Form::both); }
Status StreamReader::read_seq(Visitor& visitor) { return read_compound(visitor, Form::array); }
Status StreamReader::read_map(Visitor& visitor) { return read_compound(visitor, Form::object); }

namespace {

// Links read_identifier to find_variant. It refers to the caller's names and output without
// copying them, so it must not outlive the read_enum call.
class NameVisitor final : public IdentifierVisitor {
public:
    NameVisitor(std::span<const std::string_view> names, std::size_t& variant)
        : names_(names), variant_(variant) {}
    std::string_view expecting() const override { return "variant identifier"; }
    Status visit_str(std::string_view name) override { return find_variant(names_, name, variant_); }

private:
    std::span<const std::string_view> names_;
    std::size_t& variant_;
};

}  // namespace

// With the names "a" and "b", both `"b"` and `{"b":null}` give variant 1. The object form is read
// by hand, not through StreamMapAccess, so a number as its key is an invalid type against "variant
// identifier". A value starting with neither a quote nor a brace gets the expected-value fault,
// not an invalid type.
Status StreamReader::read_enum(std::span<const std::string_view> names, std::size_t& variant) {
    const int c = lexer_.skip_whitespace();
    NameVisitor visitor(names, variant);
    if (c == '"') return read_identifier(visitor);
    if (c == '{') {
        if (auto s = lexer_.enter(); !s) return s;
        lexer_.eat();
        if (auto s = read_identifier(visitor); !s) return s;
        if (auto s = parse_object_colon(); !s) return s;
        if (auto s = read_unit(); !s) return s;
        lexer_.leave();
        // Exactly one member is allowed, so a comma here is refused like any other byte that is
        // not the closing brace.
        const int end = lexer_.skip_whitespace();
        if (end == '}') {
            lexer_.eat();
            return {};
        }
        return std::unexpected(lexer_.error(end < 0 ? syntax::eof_object : syntax::expected_value));
    }
    return std::unexpected(lexer_.peek_error(c < 0 ? syntax::eof_value : syntax::expected_value));
}

Status StreamReader::read_identifier(IdentifierVisitor& visitor) {
    const int c = lexer_.skip_whitespace();
    if (c < 0) return std::unexpected(lexer_.peek_error(syntax::eof_value));
    if (c != '"') return peek_invalid_type(visitor.expecting());
    lexer_.eat();
    scratch_.clear();
    if (auto s = lexer_.parse_string(scratch_); !s) return s;
    // The visitor sees a view into scratch_ and must copy a name it wants to keep. Its refusal is
    // placed here, while the lexer still stands right behind the closing quote of the name.
    if (auto s = visitor.visit_str(scratch_); !s) return std::unexpected(lexer_.placed(std::move(s.error())));
    return {};
}

namespace {

// The remaining elements of an array, as a tree array in `out`.
Status take_elements(SeqAccess& seq, Value& out) {
    // Collected aside and moved into `out` only at the end, so a fault midway leaves `out` as it
    // was.
    Value::Array elements;
    for (;;) {
        auto element = seq.next_element();
        if (!element) return std::unexpected(element.error());
        if (*element == nullptr) break;
        // The slot is made before the read so that the element, however deeply nested, is built in
        // place.
        elements.emplace_back();
        if (auto s = (*element)->read_value(elements.back()); !s) return s;
    }
    out.data = std::move(elements);
    return {};
}

// The value of the key just read, as a tree member appended to `members`.
Status take_member(MapAccess& map, std::string_view key, Value::Object& members) {
    // The key is copied before the value is read, since a value that is itself an object
    // overwrites the buffer behind `key`. The member is appended only once its value is complete.
    // Repeated keys are not checked: `{"a":1,"a":2}` yields two members in text order.
    Member member{std::string(key), {}};
    auto value = map.next_value();
    if (!value) return std::unexpected(value.error());
    if (auto s = (*value)->read_value(member.value); !s) return s;
    members.push_back(std::move(member));
    return {};
}

// Takes in a tagged union: the tag goes to the tag visitor, the rest into a tree.
class TaggedVisitor final : public Visitor {
public:
    TaggedVisitor(std::string_view tag, std::string_view expecting, IdentifierVisitor& tag_visitor,
                  Value& rest)
        : tag_(tag), expecting_(expecting), tag_visitor_(tag_visitor), rest_(rest) {}

    std::string_view expecting() const override { return expecting_; }

    // The tag may stand anywhere among the members. With the tag "type",
    // `{"a":1,"type":"x","b":2}` sends "x" to the tag visitor and leaves a and b, in that order,
    // in rest_.
    Status visit_map(MapAccess& map) override {
        Value::Object members;
        bool have_tag = false;
        for (;;) {
            std::string_view key;
            auto more = map.next_key(key);
            if (!more) return std::unexpected(more.error());
            if (!*more) break;
            if (key == tag_) {
                // A second tag is refused on sight of its key, before its value is read.
                if (have_tag) return duplicate_field(tag_);
                have_tag = true;
                auto value = map.next_value();
                if (!value) return std::unexpected(value.error());
                // The tag visitor runs as soon as the tag is met, so it may already have stored a
                // result when a later member fails. rest_ is still unchanged then.
                if (auto s = (*value)->read_identifier(tag_visitor_); !s) return s;
                continue;
            }
            if (auto s = take_member(map, key, members); !s) return s;
        }
        // A missing tag shows only at the closing brace, after the other members have been read
        // in.
        if (!have_tag) return missing_field(tag_);
        rest_.data = std::move(members);
        return {};
    }

    // `["x",1,2]` sends "x" to the tag visitor and leaves `[1,2]` in rest_; `["x"]` leaves an
    // empty array. An empty input array counts as a missing tag.
    Status visit_seq(SeqAccess& seq) override {
        auto first = seq.next_element();
        if (!first) return std::unexpected(first.error());
        if (*first == nullptr) return missing_field(tag_);
        if (auto s = (*first)->read_identifier(tag_visitor_); !s) return s;
        return take_elements(seq, rest_);
    }

private:
    std::string_view tag_;
    std::string_view expecting_;
    IdentifierVisitor& tag_visitor_;
    Value& rest_;
};

// Builds the tree for one object or array. Since read_value creates it only after seeing an
// opening bracket or brace, the expecting() text is not used there.
class TreeVisitor final : public Visitor {
public:
    explicit TreeVisitor(Value& out) : out_(out) {}
    std::string_view expecting() const override { return "any valid JSON value"; }

    Status visit_map(MapAccess& map) override {
        Value::Object members;
        for (;;) {
            std::string_view key;
            auto more = map.next_key(key);
            if (!more) return std::unexpected(more.error());
            if (!*more) break;
            if (auto s = take_member(map, key, members); !s) return s;
        }
        out_.data = std::move(members);
        return {};
    }

    Status visit_seq(SeqAccess& seq) override {
        return take_elements(seq, out_);
    }

private:
    Value& out_;
};

}  // namespace

// A scalar never reaches the visitor: read_compound refuses it with the `expecting` text passed in
// here.
Status StreamReader::read_tagged(std::string_view tag, std::string_view expecting,
                                 IdentifierVisitor& tag_visitor, Value& rest) {
    TaggedVisitor visitor(tag, expecting, tag_visitor, rest);
    return read_compound(visitor, Form::both);
}

// Recursive: arrays and objects go through read_compound and TreeVisitor, whose helpers call
// read_value again for each entry. enter() is called once per level on the way down.
Status StreamReader::read_value(Value& out) {
    const int c = lexer_.skip_whitespace();
    if (c < 0) return std::unexpected(lexer_.peek_error(syntax::eof_value));
    switch (c) {
        case 'n':
            lexer_.eat();
            // `out` is set before the rest of the word is checked, here and for true and false, so
            // it must not be used after a fault.
            out.data = Value::Null{};
            return lexer_.parse_ident("ull");
        case 't':
        case 'f':
            lexer_.eat();
            out.data = c == 't';
            return lexer_.parse_ident(c == 't' ? "rue" : "alse");
        case '"': {
            lexer_.eat();
            std::string text;
            if (auto s = lexer_.parse_string(text); !s) return s;
            out.data = std::move(text);
            return {};
        }
        case '[':
        case '{': {
            TreeVisitor visitor(out);
            return read_compound(visitor, Form::both);
        }
        default:
            break;
    }
    if (starts_number(c)) {
        auto number = read_number();
        if (!number) return std::unexpected(number.error());
        // The tree keeps the kind of the number, where read_f64 turns it into a double, so a later
        // reader can still tell an integer from a floating number.
        switch (number->kind) {
            case Number::Kind::unsigned_integer: out.data = number->unsigned_integer; break;
            case Number::Kind::signed_integer: out.data = number->signed_integer; break;
            case Number::Kind::floating: out.data = number->floating; break;
        }
        return {};
    }
    return std::unexpected(lexer_.peek_error(syntax::expected_value));
}

// Works on the lexer alone, so neither scratch string changes and a key view obtained before it
// stays intact.
Status StreamReader::skip() { return lexer_.skip_value(); }

}  // namespace quillbeam::io::json
