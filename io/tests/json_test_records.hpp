/*
 * Describes a handful of plain structs to the JSON mapping layer so tests can read and write them.
 * Accessor functions are declared first, the codec specialisations then take their addresses as
 * template arguments, and the bodies that build the field tables come last. That order is needed:
 * a specialisation can only name an accessor already declared, and it must itself appear before a
 * table uses the codec of that type. Reading or writing starts at a codec, which reaches the table
 * through its accessor.
 */
#pragma once
// Small records shaped like the project file's, for the reader and writer tests.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "io/src/json/mapping.hpp"

namespace quillbeam::io::json::testing {

// Like the version probe: one key of any type, every other key skipped.
struct Probe {
    std::optional<Value> format_version;
};

struct Info {
    std::string name;
    std::optional<std::string> description;
    std::optional<std::string> author;
    friend bool operator==(const Info&, const Info&) = default;
};

// The enumerator order must match the text list in pin_names, which pairs by position. It is also
// the order in which a set of pins is written.
enum class Pin : std::uint8_t { deflection, moment, shear, axial, reaction };
enum class Order : std::uint8_t { first_order, second_order };

struct Item {
    std::uint64_t id = 0;
    double x = 0.0;
    double y = 0.0;
    std::optional<std::string> label;
    std::map<std::string, std::string> metadata;
    // Left out of the text for 0.0 but written for -0.0, so the sign of zero survives a round trip
    // even though the defaulted comparison treats both as equal.
    double bow = 0.0;
    friend bool operator==(const Item&, const Item&) = default;
};

struct Rect {
    double width = 0.0, height = 0.0;
    friend bool operator==(const Rect&, const Rect&) = default;
};
struct Circle {
    double diameter = 0.0;
    friend bool operator==(const Circle&, const Circle&) = default;
};
// Breaks a cycle: Built holds parts, a Part holds a Shape, and a Shape may hold a Built. A vector
// member may name a type that is still incomplete.
struct Part;
struct Built {
    std::vector<Part> parts;
    // Only declared here, because comparing the vectors needs the complete Part. The definition
    // follows Part.
    friend bool operator==(const Built&, const Built&);
};
using Shape = std::variant<Rect, Circle, Built>;
struct Part {
    Shape shape;
    double offset = 0.0;
    std::optional<std::string> label;
    friend bool operator==(const Part&, const Part&) = default;
};
inline bool operator==(const Built& a, const Built& b) { return a.parts == b.parts; }

struct Section {
    std::uint64_t id = 0;
    Shape shape;
    friend bool operator==(const Section&, const Section&) = default;
};

struct Doc {
    std::uint32_t format_version = 0;
    Info info;
    std::vector<Item> items;
    std::vector<Section> sections;
    std::optional<std::array<double, 3>> springs;
    std::optional<Order> order;
    // A set drops repeated pins and sorts them by enumerator value.
    std::set<Pin> pins;
    friend bool operator==(const Doc&, const Doc&) = default;
};

const Record<Probe>& probe_record();
const Record<Info>& info_record();
const Record<Item>& item_record();
const Record<Rect>& rect_record();
const Record<Circle>& circle_record();
const Record<Built>& built_record();
const Record<Part>& part_record();
const Record<Section>& section_record();
const Record<Doc>& doc_record();
const EnumNames& pin_names();
const EnumNames& order_names();
const TaggedUnion<Shape>& shape_union();

}  // namespace quillbeam::io::json::testing

namespace quillbeam::io::json {
// Rect, Circle and Built get no codec of their own. Their records are handed to shape_union, so
// they are reached through Shape.
template <> struct Codec<testing::Probe> : RecordCodec<testing::Probe, &testing::probe_record> {};
template <> struct Codec<testing::Info> : RecordCodec<testing::Info, &testing::info_record> {};
template <> struct Codec<testing::Item> : RecordCodec<testing::Item, &testing::item_record> {};
template <> struct Codec<testing::Part> : RecordCodec<testing::Part, &testing::part_record> {};
template <> struct Codec<testing::Section> : RecordCodec<testing::Section, &testing::section_record> {};
template <> struct Codec<testing::Doc> : RecordCodec<testing::Doc, &testing::doc_record> {};
template <> struct Codec<testing::Pin> : EnumCodec<testing::Pin, &testing::pin_names> {};
template <> struct Codec<testing::Order> : EnumCodec<testing::Order, &testing::order_names> {};
template <> struct Codec<testing::Shape> : TaggedCodec<testing::Shape, &testing::shape_union> {};
}  // namespace quillbeam::io::json

namespace quillbeam::io::json::testing {

inline const Record<Probe>& probe_record() {
    // The one table here that passes UnknownFields::skip, which lets the probe pass over keys it
    // does not list.
    static const Record<Probe> r("struct VersionProbe", UnknownFields::skip,
                                 map_optional_field("format_version", &Probe::format_version));
    return r;
}
inline const Record<Info>& info_record() {
    static const Record<Info> r("struct Info", required_field("name", &Info::name),
                                optional_field("description", &Info::description),
                                optional_field("author", &Info::author));
    return r;
}
inline const Record<Item>& item_record() {
    // Fields are written in the order listed. An item with an empty metadata map and a bow of 0.0
    // shows neither key.
    static const Record<Item> r(
        "struct Item", required_field("id", &Item::id), required_field("x", &Item::x),
        required_field("y", &Item::y), optional_field("label", &Item::label),
        optional_field("metadata", &Item::metadata, &omit_if_empty<std::map<std::string, std::string>>),
        optional_field("bow", &Item::bow, &omit_if_positive_zero));
    return r;
}
inline const Record<Rect>& rect_record() {
    // The "type" key is not listed as a field, since shape_union supplies it.
    static const Record<Rect> r("struct variant Shape::Rect", required_field("width", &Rect::width),
                                required_field("height", &Rect::height));
    return r;
}
inline const Record<Circle>& circle_record() {
    static const Record<Circle> r("struct variant Shape::Circle",
                                  required_field("diameter", &Circle::diameter));
    return r;
}
inline const Record<Built>& built_record() {
    // Required and without an omit rule, so an empty list still appears as "parts": [].
    static const Record<Built> r("struct variant Shape::Built", required_field("parts", &Built::parts));
    return r;
}
inline const Record<Part>& part_record() {
    static const Record<Part> r("struct Part", required_field("shape", &Part::shape),
                                required_field("offset", &Part::offset),
                                optional_field("label", &Part::label));
    return r;
}
inline const Record<Section>& section_record() {
    static const Record<Section> r("struct Section", required_field("id", &Section::id),
                                   required_field("shape", &Section::shape));
    return r;
}
inline const Record<Doc>& doc_record() {
    // Empty items are written as [], while empty sections and pins leave no key. A default Doc
    // therefore shows only format_version, info and items.
    static const Record<Doc> r(
        "struct Doc", required_field("format_version", &Doc::format_version),
        required_field("info", &Doc::info), required_field("items", &Doc::items),
        optional_field("sections", &Doc::sections, &omit_if_empty<std::vector<Section>>),
        optional_field("springs", &Doc::springs), optional_field("order", &Doc::order),
        optional_field("pins", &Doc::pins, &omit_if_empty<std::set<Pin>>));
    return r;
}
inline const EnumNames& pin_names() {
    // Matched by position: Pin::moment has the value 1 and takes the text at index 1.
    static const EnumNames names{"deflection", "moment", "shear", "axial", "reaction"};
    return names;
}
inline const EnumNames& order_names() {
    static const EnumNames names{"first_order", "second_order"};
    return names;
}
inline const TaggedUnion<Shape>& shape_union() {
    // Tags, records and the alternatives of Shape share one order, so "circle" at index 1 goes
    // with Circle. Calling the three accessors here builds their records before the union is
    // complete, so they are also destroyed after it.
    static const TaggedUnion<Shape> u("internally tagged enum Shape", "type",
                                      {"rect", "circle", "built"}, rect_record(), circle_record(),
                                      built_record());
    return u;
}

}  // namespace quillbeam::io::json::testing
