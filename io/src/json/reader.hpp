#pragma once
// The reading interface of the record mapping. A `Reader` stands before one JSON value and
// reads it as the caller expects: a scalar, a record (object or array form), a list, a map,
// an enumeration, a tagged union, or any value as a document tree.
//
// Two readers implement it: `StreamReader` reads straight from the text and places every
// fault at its position; `ValueReader` reads from a document tree taken in before (the
// members of a tagged union), where faults of meaning stay unplaced until the stream reader
// of the enclosing value places them where it then stands.
//
// Faults of meaning raised by callers (unknown or missing keys and the like, describe.hpp)
// are returned unplaced; the reader of the enclosing record places them.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "io/src/json/error.hpp"
#include "io/src/json/value.hpp"

namespace quillbeam::io::json {

class Reader;

// The members of an object, in text order.
class MapAccess {
public:
    // The next key, or false at the closing brace. The view stays valid until the value of
    // the key has been read.
    virtual Result<bool> next_key(std::string_view& key) = 0;
    // The reader of the value of the key just returned (it must be read or skipped).
    virtual Result<Reader*> next_value() = 0;

protected:
    ~MapAccess() = default;
};

// The elements of an array, in text order.
class SeqAccess {
public:
    // The reader of the next element (it must be read or skipped), or nullptr at the end.
    virtual Result<Reader*> next_element() = 0;

protected:
    ~SeqAccess() = default;
};

// What a record, list or map reader does with the object or array it is given.
class Visitor {
public:
    // What is expected, for the invalid-type message: "struct NodeV1", "a sequence", …
    virtual std::string_view expecting() const = 0;
    virtual Status visit_map(MapAccess& map);  // default: refuses an object
    virtual Status visit_seq(SeqAccess& seq);  // default: refuses an array

protected:
    ~Visitor() = default;
};

// Reads a name (a variant of an enumeration or tagged union).
class IdentifierVisitor {
public:
    virtual std::string_view expecting() const = 0;  // "variant identifier"
    virtual Status visit_str(std::string_view name) = 0;
    // Only a document tree offers integers here (a variant given by its index); the
    // default refuses them.
    virtual Status visit_u64(std::uint64_t value);

protected:
    ~IdentifierVisitor() = default;
};

enum class Width : std::uint8_t { u32, u64 };

class Reader {
public:
    virtual Status read_bool(bool& out) = 0;                           // "a boolean"
    virtual Status read_unsigned(std::uint64_t& out, Width width) = 0;  // "u64" / "u32"
    virtual Status read_f64(double& out) = 0;                          // any number, "f64"
    virtual Status read_string(std::string& out) = 0;                  // "a string"
    virtual Status read_unit() = 0;                                    // null, "unit"
    // True when the value is null (it is then consumed); false leaves the value unread.
    virtual Result<bool> read_null() = 0;
    // A record: an object (visit_map) or an array of its values (visit_seq).
    virtual Status read_struct(Visitor& visitor) = 0;
    virtual Status read_seq(Visitor& visitor) = 0;  // an array only
    virtual Status read_map(Visitor& visitor) = 0;  // an object only
    // An enumeration without data: its name as a string, or an object whose only key is the
    // name and whose value is null. `variant` is the position of the name in `names`.
    virtual Status read_enum(std::span<const std::string_view> names, std::size_t& variant) = 0;
    virtual Status read_identifier(IdentifierVisitor& visitor) = 0;
    // A tagged union taken in whole: an object whose member `tag` names the variant (the
    // name goes to `tag_visitor`; every other member goes, in order, into `rest` as an
    // object), or an array whose first element is the name (the others go into `rest` as an
    // array). Anything else is refused with "invalid type: …, expected {expecting}".
    virtual Status read_tagged(std::string_view tag, std::string_view expecting,
                               IdentifierVisitor& tag_visitor, Value& rest) = 0;
    virtual Status read_value(Value& out) = 0;  // any value, as a document tree
    virtual Status skip() = 0;                  // any value, unread

protected:
    ~Reader() = default;
};

}  // namespace quillbeam::io::json
