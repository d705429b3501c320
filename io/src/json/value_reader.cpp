/*
 * Reads a document tree already held in memory through the same Reader calls that serve text. The
 * typed reads look at which alternative the current value holds, then either hand it over or
 * return a status whose description comes from unexpected_of. Arrays and objects reach a visitor
 * through TreeSeqAccess and TreeMapAccess, which step through the children and lend out a nested
 * ValueReader for each. Readers hold pointers into the tree and never change it, so the tree must
 * stay alive and unmoved while it is read.
 */
#include "io/src/json/value_reader.hpp"

#include <limits>

#include <fmt/format.h>

#include "io/src/json/describe.hpp"

namespace quillbeam::io::json {

Unexpected unexpected_of(const Value& value) {
    struct Describe {
        Unexpected operator()(Value::Null) const { return Unexpected::null(); }
        Unexpected operator()(bool b) const { return Unexpected::of(b); }
        Unexpected operator()(std::uint64_t v) const { return Unexpected::of(v); }
        Unexpected operator()(std::int64_t v) const { return Unexpected::of(v); }
        Unexpected operator()(double v) const { return Unexpected::of(v); }
        Unexpected operator()(const std::string& s) const { return Unexpected::of(std::string_view(s)); }
        Unexpected operator()(const Value::Array&) const { return Unexpected::sequence(); }
        Unexpected operator()(const Value::Object&) const { return Unexpected::map(); }
    };
    return std::visit(Describe{}, value.data);
}

namespace {

// What the element and value readers stand before until the first one is taken.
const Value& null_value() {
    // ValueReader has no empty state, so the access classes need some value to point at before the
    // first child. Being static, this one outlives every reader that refers to it.
    static const Value null;
    return null;
}

// One element reader is reused for the whole array: next_element points it at the next element and
// returns the same address again. A visitor must therefore finish with one element before it asks
// for another. A null pointer marks the end and is not an error.
class TreeSeqAccess final : public SeqAccess {
public:
    explicit TreeSeqAccess(const Value::Array& array) : array_(array), element_(null_value()) {}

    Result<Reader*> next_element() override {
        if (next_ == array_.size()) return nullptr;
        element_ = ValueReader(array_[next_++]);
        return &element_;
    }
    std::size_t taken() const { return next_; }

private:
    const Value::Array& array_;
    std::size_t next_ = 0;
    ValueReader element_;
};

// next_key only looks at the current member; next_value is what moves on. A visitor must therefore
// take the value of each key, even one it ignores, or the same key comes back. next_value checks
// no bound, so it may be called only after next_key returned true. The key is a view into the
// tree, not a copy.
class TreeMapAccess final : public MapAccess {
public:
    explicit TreeMapAccess(const Value::Object& object)
        : object_(object), value_(null_value()) {}

    Result<bool> next_key(std::string_view& key) override {
        if (next_ == object_.size()) return false;
        key = object_[next_].key;
        return true;
    }
    Result<Reader*> next_value() override {
        value_ = ValueReader(object_[next_++].value);
        return &value_;
    }

private:
    const Value::Object& object_;
    std::size_t next_ = 0;
    ValueReader value_;
};

}  // namespace

Status ValueReader::visit_array(Visitor& visitor, const Value::Array& array) {
    TreeSeqAccess seq(array);
    if (auto s = visitor.visit_seq(seq); !s) return s;
    // A visitor that stops early has met more elements than it has fields for. With 5 elements and
    // 3 taken the message reads "invalid length 5, expected 3 elements in sequence"; with 1 taken
    // it says "1 element".
    if (seq.taken() < array.size()) {
        const std::size_t taken = seq.taken();
        return invalid_length(array.size(), fmt::format("{} element{} in sequence", taken,
                                                        taken == 1 ? "" : "s"));
    }
    return {};
}

Status ValueReader::visit_object(Visitor& visitor, const Value::Object& object) {
    TreeMapAccess map(object);
    return visitor.visit_map(map);
}

Status ValueReader::read_bool(bool& out) {
    if (const bool* b = std::get_if<bool>(&value_->data)) {
        out = *b;
        return {};
    }
    return invalid_type(unexpected_of(*value_), "a boolean");
}

Status ValueReader::read_unsigned(std::uint64_t& out, Width width) {
    const std::string_view expecting = width == Width::u32 ? "u32" : "u64";
    if (const auto* u = std::get_if<std::uint64_t>(&value_->data)) {
        if (width == Width::u32 && *u > std::numeric_limits<std::uint32_t>::max()) {
            return invalid_value(Unexpected::of(*u), expecting);
        }
        out = *u;
        return {};
    }
    // A signed value is a number of the wrong range, so it is an invalid value, not an invalid
    // type. By contrast 1.0 is held as a double and falls through to the type error below.
    if (const auto* i = std::get_if<std::int64_t>(&value_->data)) {
        return invalid_value(Unexpected::of(*i), expecting);
    }
    return invalid_type(unexpected_of(*value_), expecting);
}

// Any of the three number kinds will do, so 2 and 2.0 read alike. Integers beyond 53 bits may be
// rounded: 9007199254740993 becomes 9007199254740992.
Status ValueReader::read_f64(double& out) {
    if (const auto* u = std::get_if<std::uint64_t>(&value_->data)) {
        out = static_cast<double>(*u);
    } else if (const auto* i = std::get_if<std::int64_t>(&value_->data)) {
        out = static_cast<double>(*i);
    } else if (const auto* f = std::get_if<double>(&value_->data)) {
        out = *f;
    } else {
        return invalid_type(unexpected_of(*value_), "f64");
    }
    return {};
}

Status ValueReader::read_string(std::string& out) {
    if (const auto* s = std::get_if<std::string>(&value_->data)) {
        out = *s;
        return {};
    }
    return invalid_type(unexpected_of(*value_), "a string");
}

Status ValueReader::read_unit() {
    if (value_->is_null()) return {};
    return invalid_type(unexpected_of(*value_), "unit");
}

// A question, not a demand: another kind of value gives false rather than an error, and the reader
// still stands at it for the read that follows.
Result<bool> ValueReader::read_null() { return value_->is_null(); }

Status ValueReader::read_struct(Visitor& visitor) {
    if (const auto* a = std::get_if<Value::Array>(&value_->data)) return visit_array(visitor, *a);
    if (const auto* o = std::get_if<Value::Object>(&value_->data)) return visit_object(visitor, *o);
    return invalid_type(unexpected_of(*value_), visitor.expecting());
}

Status ValueReader::read_seq(Visitor& visitor) {
    if (const auto* a = std::get_if<Value::Array>(&value_->data)) return visit_array(visitor, *a);
    return invalid_type(unexpected_of(*value_), visitor.expecting());
}

Status ValueReader::read_map(Visitor& visitor) {
    if (const auto* o = std::get_if<Value::Object>(&value_->data)) return visit_object(visitor, *o);
    return invalid_type(unexpected_of(*value_), visitor.expecting());
}

// Takes either "name" or {"name": null}. The name is looked up before the member's value is
// tested, so `variant` may already be set when read_unit rejects something like {"name": 1}.
Status ValueReader::read_enum(std::span<const std::string_view> names, std::size_t& variant) {
    if (const auto* s = std::get_if<std::string>(&value_->data)) return find_variant(names, *s, variant);
    if (const auto* o = std::get_if<Value::Object>(&value_->data)) {
        if (o->size() != 1) return invalid_value(Unexpected::map(), "map with a single key");
        if (auto s = find_variant(names, o->front().key, variant); !s) return s;
        return ValueReader(o->front().value).read_unit();
    }
    return invalid_type(unexpected_of(*value_), "string or map");
}

Status ValueReader::read_identifier(IdentifierVisitor& visitor) {
    if (const auto* s = std::get_if<std::string>(&value_->data)) return visitor.visit_str(*s);
    if (const auto* u = std::get_if<std::uint64_t>(&value_->data)) return visitor.visit_u64(*u);
    return invalid_type(unexpected_of(*value_), visitor.expecting());
}

// Splits the tag from the rest. {"a": 1, "tag": "x", "b": 2} with tag "tag" sends "x" to
// tag_visitor and leaves {"a": 1, "b": 2} in `rest`; the array ["x", 1, 2] leaves [1, 2]. Other
// members keep their order and their duplicates, which are left for whoever reads `rest`. `rest`
// is written only on success.
Status ValueReader::read_tagged(std::string_view tag, std::string_view expecting,
                                IdentifierVisitor& tag_visitor, Value& rest) {
    if (const auto* o = std::get_if<Value::Object>(&value_->data)) {
        Value::Object members;
        bool have_tag = false;
        for (const Member& member : *o) {
            if (member.key == tag) {
                // Tested before the second tag is read, so the visitor receives at most one tag.
                if (have_tag) return duplicate_field(tag);
                have_tag = true;
                if (auto s = ValueReader(member.value).read_identifier(tag_visitor); !s) return s;
            } else {
                members.push_back(member);
            }
        }
        if (!have_tag) return missing_field(tag);
        rest.data = std::move(members);
        return {};
    }
    if (const auto* a = std::get_if<Value::Array>(&value_->data)) {
        if (a->empty()) return missing_field(tag);
        if (auto s = ValueReader(a->front()).read_identifier(tag_visitor); !s) return s;
        rest.data = Value::Array(a->begin() + 1, a->end());
        return {};
    }
    return invalid_type(unexpected_of(*value_), expecting);
}

Status ValueReader::read_value(Value& out) {
    out = *value_;
    return {};
}

// The position in an array or object is kept by the access classes, so there is nothing to step
// over here.
Status ValueReader::skip() { return {}; }

}  // namespace quillbeam::io::json
