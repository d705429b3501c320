#pragma once
// The record mapping: reads and writes C++ values as JSON text, driven by `Codec<T>`.
//
// Built in: bool, std::uint32_t ("u32"), std::uint64_t ("u64"), double ("f64": any number),
// std::string, std::optional<T> (null or absent = empty; written only when set, see the
// field rules below), std::vector<T> ("a sequence"), std::set<T> ("a sequence"; repeats are
// ignored, written in set order), std::array<T, N> ("an array of length N": exactly N
// elements), std::map<std::string, T> ("a map"; a repeated key keeps its last value, written
// in key order) and Value (any JSON value as a document tree).
//
// Records, enumerations and tagged unions are described once and made known by a
// specialisation of Codec:
//
//   struct NodeV1 { std::uint64_t id = 0; double x = 0, y = 0; std::optional<std::string> label; };
//   const json::Record<NodeV1>& node_v1_record() {
//       static const json::Record<NodeV1> record("struct NodeV1",
//           json::required_field("id", &NodeV1::id),
//           json::required_field("x", &NodeV1::x),
//           json::required_field("y", &NodeV1::y),
//           json::optional_field("label", &NodeV1::label));
//       return record;
//   }
//   template <> struct json::Codec<NodeV1> : json::RecordCodec<NodeV1, &node_v1_record> {};
//
//   enum class OrderV1 { first_order, second_order };
//   const json::EnumNames& order_v1_names() {
//       static const json::EnumNames names{"first_order", "second_order"};  // variant order
//       return names;
//   }
//   template <> struct json::Codec<OrderV1> : json::EnumCodec<OrderV1, &order_v1_names> {};
//
//   using ShapeV1 = std::variant<RectangularV1, CircularV1, ...>;   // each a record
//   const json::TaggedUnion<ShapeV1>& shape_v1_union() {
//       static const json::TaggedUnion<ShapeV1> u("internally tagged enum ShapeV1", "type",
//           {"rectangular", "circular", ...}, rectangular_v1_record(), circular_v1_record(), ...);
//       return u;
//   }
//   template <> struct json::Codec<ShapeV1> : json::TaggedCodec<ShapeV1, &shape_v1_union> {};
//
// Then `json::read_text<NodeV1>(text)` and `json::write_text(node)`. A record that takes one
// key of any type and skips all others (a version probe) is
//   Record<Probe>("struct VersionProbe", UnknownFields::skip,
//                 map_optional_field("format_version", &Probe::format_version))
// with `std::optional<json::Value> format_version`: null and absent both leave it empty, and
// the array form must give the value ("invalid length 0, expected struct VersionProbe with 1
// element").
//
// Reading rules of a record (the record's name in messages is its `expecting` text, such as
// "struct NodeV1"):
// - an object: keys compared byte for byte, any order; an undeclared key fails at once with
//   "unknown field `k`, expected …" (unless the record allows unknown fields: then it is
//   skipped); a repeated declared key fails with "duplicate field `k`"; after the closing
//   brace the first required key that did not occur, in declaration order, fails with
//   "missing field `k`".
// - an array of the values in declaration order: a value left out at the end takes the
//   record's default when its field is optional; otherwise "invalid length n, expected
//   struct X with N elements" (n values were given). Extra values fail with "trailing
//   characters" (from a document tree: "invalid length n, expected N elements in sequence").
// - anything else: "invalid type: …, expected struct X".
// Records are read into a default-constructed value, so the C++ default member initialisers
// are the defaults of absent optional keys. Null is accepted only where the member type is
// std::optional.
//
// Writing: an object with the fields in declaration order; a field whose omit rule holds is
// left out with its key.

#include <array>
#include <cstdint>
#include <expected>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "io/src/json/describe.hpp"
#include "io/src/json/error.hpp"
#include "io/src/json/reader.hpp"
#include "io/src/json/stream_reader.hpp"
#include "io/src/json/value.hpp"
#include "io/src/json/value_reader.hpp"
#include "io/src/json/writer.hpp"

namespace quillbeam::io::json {

// The customisation point: static Status read(Reader&, T&) and static void write(Writer&,
// const T&).
template <typename T>
struct Codec;

template <>
struct Codec<bool> {
    static Status read(Reader& r, bool& v) { return r.read_bool(v); }
    static void write(Writer& w, bool v) { w.boolean(v); }
};

template <>
struct Codec<std::uint64_t> {
    static Status read(Reader& r, std::uint64_t& v) { return r.read_unsigned(v, Width::u64); }
    static void write(Writer& w, std::uint64_t v) { w.unsigned_integer(v); }
};

template <>
struct Codec<std::uint32_t> {
    static Status read(Reader& r, std::uint32_t& v) {
        std::uint64_t wide = 0;
        if (auto s = r.read_unsigned(wide, Width::u32); !s) return s;
        v = static_cast<std::uint32_t>(wide);
        return {};
    }
    static void write(Writer& w, std::uint32_t v) { w.unsigned_integer(v); }
};

template <>
struct Codec<double> {
    static Status read(Reader& r, double& v) { return r.read_f64(v); }
    static void write(Writer& w, double v) { w.floating(v); }
};

template <>
struct Codec<std::string> {
    static Status read(Reader& r, std::string& v) { return r.read_string(v); }
    static void write(Writer& w, const std::string& v) { w.string(v); }
};

template <>
struct Codec<Value> {
    static Status read(Reader& r, Value& v) { return r.read_value(v); }
    static void write(Writer& w, const Value& v);
};

template <typename T>
struct Codec<std::optional<T>> {
    static Status read(Reader& r, std::optional<T>& v) {
        auto null = r.read_null();
        if (!null) return std::unexpected(null.error());
        if (*null) {
            v.reset();
            return {};
        }
        return Codec<T>::read(r, v.emplace());
    }
    static void write(Writer& w, const std::optional<T>& v) {
        if (v) {
            Codec<T>::write(w, *v);
        } else {
            w.null();
        }
    }
};

namespace detail {

// Reads every element of an array with `add(Reader&)`.
template <typename Add>
class ElementsVisitor final : public Visitor {
public:
    ElementsVisitor(std::string_view expecting, Add add) : expecting_(expecting), add_(add) {}
    std::string_view expecting() const override { return expecting_; }
    Status visit_seq(SeqAccess& seq) override {
        for (;;) {
            auto element = seq.next_element();
            if (!element) return std::unexpected(element.error());
            if (*element == nullptr) return {};
            if (auto s = add_(**element); !s) return s;
        }
    }

private:
    std::string_view expecting_;
    Add add_;
};

template <typename Range>
void write_elements(Writer& w, const Range& range) {
    w.begin_array();
    for (const auto& element : range) Codec<std::remove_cvref_t<decltype(element)>>::write(w, element);
    w.end_array();
}

}  // namespace detail

template <typename T>
struct Codec<std::vector<T>> {
    static Status read(Reader& r, std::vector<T>& v) {
        v.clear();
        auto add = [&v](Reader& element) { return Codec<T>::read(element, v.emplace_back()); };
        detail::ElementsVisitor<decltype(add)> visitor("a sequence", add);
        return r.read_seq(visitor);
    }
    static void write(Writer& w, const std::vector<T>& v) { detail::write_elements(w, v); }
};

template <typename T>
struct Codec<std::set<T>> {
    static Status read(Reader& r, std::set<T>& v) {
        v.clear();
        auto add = [&v](Reader& element) {
            T item{};
            if (auto s = Codec<T>::read(element, item); !s) return s;
            v.insert(std::move(item));
            return Status{};
        };
        detail::ElementsVisitor<decltype(add)> visitor("a sequence", add);
        return r.read_seq(visitor);
    }
    static void write(Writer& w, const std::set<T>& v) { detail::write_elements(w, v); }
};

template <typename T, std::size_t N>
struct Codec<std::array<T, N>> {
    class ArrayVisitor final : public Visitor {
    public:
        explicit ArrayVisitor(std::array<T, N>& out)
            : out_(out), expecting_("an array of length " + std::to_string(N)) {}
        std::string_view expecting() const override { return expecting_; }
        Status visit_seq(SeqAccess& seq) override {
            for (std::size_t i = 0; i < N; ++i) {
                auto element = seq.next_element();
                if (!element) return std::unexpected(element.error());
                if (*element == nullptr) return invalid_length(i, expecting_);
                if (auto s = Codec<T>::read(**element, out_[i]); !s) return s;
            }
            return {};
        }

    private:
        std::array<T, N>& out_;
        std::string expecting_;
    };
    static Status read(Reader& r, std::array<T, N>& v) {
        ArrayVisitor visitor(v);
        return r.read_seq(visitor);
    }
    static void write(Writer& w, const std::array<T, N>& v) { detail::write_elements(w, v); }
};

template <typename T>
struct Codec<std::map<std::string, T>> {
    class MapVisitor final : public Visitor {
    public:
        explicit MapVisitor(std::map<std::string, T>& out) : out_(out) {}
        std::string_view expecting() const override { return "a map"; }
        Status visit_map(MapAccess& map) override {
            for (;;) {
                std::string_view key_view;
                auto more = map.next_key(key_view);
                if (!more) return std::unexpected(more.error());
                if (!*more) return {};
                std::string key(key_view);
                auto value = map.next_value();
                if (!value) return std::unexpected(value.error());
                T item{};
                if (auto s = Codec<T>::read(**value, item); !s) return s;
                out_.insert_or_assign(std::move(key), std::move(item));
            }
        }

    private:
        std::map<std::string, T>& out_;
    };
    static Status read(Reader& r, std::map<std::string, T>& v) {
        v.clear();
        MapVisitor visitor(v);
        return r.read_map(visitor);
    }
    static void write(Writer& w, const std::map<std::string, T>& v) {
        w.begin_object();
        for (const auto& [key, item] : v) {
            w.key(key);
            Codec<T>::write(w, item);
        }
        w.end_object();
    }
};

// ---- Records ---------------------------------------------------------------------------

enum class Presence : std::uint8_t {
    required,         // must be present in the object form and given in the array form
    optional,         // may be absent (the record's default stays), in both forms
    optional_in_map,  // may be absent from the object form; the array form must give it
};

// One key of a record. Subclass it for a key that is not a plain member.
template <typename T>
class Field {
public:
    Field(std::string_view key, Presence presence) : key_(key), presence_(presence) {}
    virtual ~Field() = default;

    std::string_view key() const { return key_; }
    Presence presence() const { return presence_; }

    virtual Status read(Reader& reader, T& record) const = 0;
    // True when the key is left out of the written object.
    virtual bool omitted(const T& record) const = 0;
    virtual void write(Writer& writer, const T& record) const = 0;

private:
    std::string_view key_;
    Presence presence_;
};

template <typename T>
using FieldPtr = std::unique_ptr<const Field<T>>;

// Omit rules. By default a std::optional member is left out when empty, any other member
// is always written.
template <typename M>
bool never_omit(const M&) { return false; }
template <typename M>
bool omit_if_empty(const M& m) { return m.empty(); }
template <typename M>
bool omit_if_absent(const std::optional<M>& m) { return !m.has_value(); }
// Bit for bit: -0.0 is written.
bool omit_if_positive_zero(const double& value);

namespace detail {
template <typename M>
struct DefaultOmit {
    static constexpr bool (*rule)(const M&) = &never_omit<M>;
};
template <typename M>
struct DefaultOmit<std::optional<M>> {
    static constexpr bool (*rule)(const std::optional<M>&) = &omit_if_absent<M>;
};

template <typename T, typename M>
class MemberField final : public Field<T> {
public:
    MemberField(std::string_view key, Presence presence, M T::*member, bool (*omit)(const M&))
        : Field<T>(key, presence), member_(member), omit_(omit) {}
    Status read(Reader& reader, T& record) const override {
        return Codec<M>::read(reader, record.*member_);
    }
    bool omitted(const T& record) const override { return omit_(record.*member_); }
    void write(Writer& writer, const T& record) const override {
        Codec<M>::write(writer, record.*member_);
    }

private:
    M T::*member_;
    bool (*omit_)(const M&);
};
}  // namespace detail

template <typename T, typename M>
FieldPtr<T> required_field(std::string_view key, M T::*member,
                           bool (*omit)(const M&) = detail::DefaultOmit<M>::rule) {
    return std::make_unique<detail::MemberField<T, M>>(key, Presence::required, member, omit);
}

template <typename T, typename M>
FieldPtr<T> optional_field(std::string_view key, M T::*member,
                           bool (*omit)(const M&) = detail::DefaultOmit<M>::rule) {
    return std::make_unique<detail::MemberField<T, M>>(key, Presence::optional, member, omit);
}

template <typename T, typename M>
FieldPtr<T> map_optional_field(std::string_view key, M T::*member,
                               bool (*omit)(const M&) = detail::DefaultOmit<M>::rule) {
    return std::make_unique<detail::MemberField<T, M>>(key, Presence::optional_in_map, member,
                                                       omit);
}

enum class UnknownFields : std::uint8_t { refuse, skip };

// The description of a record type T: its name as messages give it and its fields in
// declaration order (at most 64). Build it once (a function-local static) and keep it.
template <typename T>
class Record {
public:
    template <typename... Fields>
    explicit Record(std::string_view expecting, Fields... fields)
        : Record(expecting, UnknownFields::refuse, std::move(fields)...) {}

    template <typename... Fields>
    Record(std::string_view expecting, UnknownFields unknown, Fields... fields)
        : expecting_(expecting), unknown_(unknown) {
        static_assert(sizeof...(Fields) <= 64, "a record has at most 64 fields");
        (fields_.push_back(std::move(fields)), ...);
        for (const auto& field : fields_) keys_.push_back(field->key());
        with_elements_ = json::with_elements(expecting_, fields_.size());
    }

    std::string_view expecting() const { return expecting_; }
    std::span<const std::string_view> keys() const { return keys_; }

    // Reads into `out`, which should be default-constructed.
    Status read(Reader& reader, T& out) const {
        RecordVisitor visitor(*this, out);
        return reader.read_struct(visitor);
    }
    // Reads the record from an object or array already taken in (a variant of a tagged
    // union); faults are unplaced.
    Status read_tree(const Value& value, T& out) const {
        ValueReader reader(value);
        return read(reader, out);
    }

    void write(Writer& writer, const T& record) const {
        writer.begin_object();
        write_members(writer, record);
        writer.end_object();
    }
    // The written members only, into an object the caller opened.
    void write_members(Writer& writer, const T& record) const {
        for (const auto& field : fields_) {
            if (field->omitted(record)) continue;
            writer.key(field->key());
            field->write(writer, record);
        }
    }

private:
    class RecordVisitor final : public Visitor {
    public:
        RecordVisitor(const Record& record, T& out) : record_(record), out_(out) {}
        std::string_view expecting() const override { return record_.expecting_; }

        Status visit_map(MapAccess& map) override {
            std::uint64_t seen = 0;
            const auto& fields = record_.fields_;
            for (;;) {
                std::string_view key;
                auto more = map.next_key(key);
                if (!more) return std::unexpected(more.error());
                if (!*more) break;
                std::size_t index = 0;
                while (index < fields.size() && fields[index]->key() != key) ++index;
                if (index == fields.size()) {
                    if (record_.unknown_ == UnknownFields::refuse) {
                        return unknown_field(key, record_.keys_);
                    }
                    auto value = map.next_value();
                    if (!value) return std::unexpected(value.error());
                    if (auto s = (*value)->skip(); !s) return s;
                    continue;
                }
                const std::uint64_t bit = std::uint64_t{1} << index;
                if (seen & bit) return duplicate_field(fields[index]->key());
                seen |= bit;
                auto value = map.next_value();
                if (!value) return std::unexpected(value.error());
                if (auto s = fields[index]->read(**value, out_); !s) return s;
            }
            for (std::size_t i = 0; i < fields.size(); ++i) {
                if (fields[i]->presence() == Presence::required && !(seen & (std::uint64_t{1} << i))) {
                    return missing_field(fields[i]->key());
                }
            }
            return {};
        }

        Status visit_seq(SeqAccess& seq) override {
            const auto& fields = record_.fields_;
            for (std::size_t i = 0; i < fields.size(); ++i) {
                auto element = seq.next_element();
                if (!element) return std::unexpected(element.error());
                if (*element == nullptr) {
                    if (fields[i]->presence() == Presence::optional) continue;
                    return invalid_length(i, record_.with_elements_);
                }
                if (auto s = fields[i]->read(**element, out_); !s) return s;
            }
            return {};
        }

    private:
        const Record& record_;
        T& out_;
    };

    std::string expecting_;
    UnknownFields unknown_;
    std::vector<FieldPtr<T>> fields_;
    std::vector<std::string_view> keys_;
    std::string with_elements_;
};

template <typename T, const Record<T>& (*Describe)()>
struct RecordCodec {
    static Status read(Reader& r, T& v) { return Describe().read(r, v); }
    static void write(Writer& w, const T& v) { Describe().write(w, v); }
};

// ---- Enumerations without data ---------------------------------------------------------

// The file names of an enumeration's variants, in variant order (variant i is
// static_cast<E>(i)). Read from "name" or {"name": null}; an unknown name fails with
// "unknown variant `n`, expected …"; any other value with "expected value".
class EnumNames {
public:
    EnumNames(std::initializer_list<std::string_view> names) : names_(names) {}
    std::span<const std::string_view> names() const { return names_; }

private:
    std::vector<std::string_view> names_;
};

template <typename E, const EnumNames& (*Describe)()>
struct EnumCodec {
    static Status read(Reader& r, E& v) {
        std::size_t variant = 0;
        if (auto s = r.read_enum(Describe().names(), variant); !s) return s;
        v = static_cast<E>(variant);
        return {};
    }
    static void write(Writer& w, E v) { w.string(Describe().names()[static_cast<std::size_t>(v)]); }
};

// ---- Tagged unions -----------------------------------------------------------------------

// A std::variant of records written as one object whose first key is the tag (holding the
// variant's name) followed by the variant's own keys. Reading takes the value in whole
// first: an object whose tag may stand anywhere (every other member is kept for the
// variant), or an array whose first element is the name and whose other elements are the
// variant's values. The tag must be a string naming a variant ("unknown variant `n`,
// expected …"; any other value: "invalid type: …, expected variant identifier"); inside a
// value that was itself taken in whole, a variant may also be given by its index ("invalid
// value: integer `12`, expected variant index 0 <= i < 12" beyond the last). No tag: "missing
// field `{tag}`"; a second tag: "duplicate field `{tag}`"; neither object nor array:
// "invalid type: …, expected {expecting}". The variant's record is then read from the kept
// members, so its faults surface unplaced and are placed after the whole union.
template <typename V>
class TaggedUnion;

template <typename... Alternatives>
class TaggedUnion<std::variant<Alternatives...>> {
public:
    static constexpr std::size_t count = sizeof...(Alternatives);

    // `expecting`: "internally tagged enum ShapeV1"; `names`: the variants' names in
    // alternative order; `records`: each alternative's record (expecting texts like
    // "struct variant ShapeV1::Rectangular"), kept by reference.
    TaggedUnion(std::string_view expecting, std::string_view tag,
                std::array<std::string_view, count> names, const Record<Alternatives>&... records)
        : expecting_(expecting),
          tag_(tag),
          names_(names),
          records_(&records...),
          index_expecting_("variant index 0 <= i < " + std::to_string(count)) {}

    Status read(Reader& reader, std::variant<Alternatives...>& out) const {
        TagVisitor tag_visitor(*this);
        Value rest;
        if (auto s = reader.read_tagged(tag_, expecting_, tag_visitor, rest); !s) return s;
        return read_alternative(tag_visitor.variant, rest, out,
                                std::make_index_sequence<count>{});
    }

    void write(Writer& writer, const std::variant<Alternatives...>& value) const {
        writer.begin_object();
        writer.key(tag_);
        writer.string(names_[value.index()]);
        write_alternative(writer, value, std::make_index_sequence<count>{});
        writer.end_object();
    }

private:
    struct TagVisitor final : IdentifierVisitor {
        explicit TagVisitor(const TaggedUnion& u) : union_(u) {}
        std::string_view expecting() const override { return "variant identifier"; }
        Status visit_str(std::string_view name) override {
            return find_variant(union_.names_, name, variant);
        }
        Status visit_u64(std::uint64_t value) override {
            if (value >= count) return invalid_value(Unexpected::of(value), union_.index_expecting_);
            variant = static_cast<std::size_t>(value);
            return {};
        }
        const TaggedUnion& union_;
        std::size_t variant = 0;
    };

    template <std::size_t... I>
    Status read_alternative(std::size_t variant, const Value& rest,
                            std::variant<Alternatives...>& out, std::index_sequence<I...>) const {
        Status result;
        ((variant == I ? (result = read_one<I>(rest, out), true) : false) || ...);
        return result;
    }
    template <std::size_t I>
    Status read_one(const Value& rest, std::variant<Alternatives...>& out) const {
        auto& alternative = out.template emplace<I>();
        return std::get<I>(records_)->read_tree(rest, alternative);
    }
    template <std::size_t... I>
    void write_alternative(Writer& writer, const std::variant<Alternatives...>& value,
                           std::index_sequence<I...>) const {
        ((value.index() == I ? (std::get<I>(records_)->write_members(writer, std::get<I>(value)), true)
                             : false) ||
         ...);
    }

    std::string_view expecting_;
    std::string_view tag_;
    std::array<std::string_view, count> names_;
    std::tuple<const Record<Alternatives>*...> records_;
    std::string index_expecting_;
};

template <typename V, const TaggedUnion<V>& (*Describe)()>
struct TaggedCodec {
    static Status read(Reader& r, V& v) { return Describe().read(r, v); }
    static void write(Writer& w, const V& v) { Describe().write(w, v); }
};

// ---- Whole texts -------------------------------------------------------------------------

// Reads `text` (UTF-8) as one T; only white space may follow the value.
template <typename T>
std::expected<T, JsonError> read_text(std::string_view text) {
    StreamReader reader(text);
    T value{};
    Status status = Codec<T>::read(reader, value);
    if (status) status = reader.finish();
    if (!status) return std::unexpected(locate(text, reader.placed(std::move(status.error()))));
    return value;
}

// Appends `value` in the indented layout (without a final line feed).
template <typename T>
void write_text(std::string& out, const T& value) {
    Writer writer(out);
    Codec<T>::write(writer, value);
}

template <typename T>
std::string write_text(const T& value) {
    std::string out;
    write_text(out, value);
    return out;
}

}  // namespace quillbeam::io::json
