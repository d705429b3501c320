/*
 * Words the reader's faults of meaning. The fault functions format one message and pass it to
 * fail, which leaves the offset unplaced for the enclosing reader to fill in. The found value is
 * rendered by describe, with strings going through quoted so that control characters stay visible,
 * and the accepted names are listed by one_of. find_variant is the one lookup here: it yields a
 * position or the unknown_variant fault.
 */
#include "io/src/json/describe.hpp"

#include <fmt/format.h>

#include "io/src/json/float_text.hpp"

namespace quillbeam::io::json {
namespace {

// A text between double quotes with the escapes of a debugging view: quotes, backslashes,
// tab, line feed, carriage return and NUL by their letters, other control characters as
// \u{hex}.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '"': out += "\\\""; continue;
            case '\\': out += "\\\\"; continue;
            case '\t': out += "\\t"; continue;
            case '\n': out += "\\n"; continue;
            case '\r': out += "\\r"; continue;
            case 0: out += "\\0"; continue;
            default: break;
        }
        if (c < 0x20 || c == 0x7f) {
            out += fmt::format("\\u{{{:x}}}", c);
        } else if (c == 0xc2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
            // C1 control characters U+0080 to U+009F.
            out += fmt::format("\\u{{{:x}}}", static_cast<unsigned char>(text[i + 1]));
            ++i;
        } else {
            // Bytes of other multi-byte characters pass through one at a time, unchanged.
            out += static_cast<char>(c);
        }
    }
    out += '"';
    return out;
}

}  // namespace

std::string describe(const Unexpected& found) {
    using Kind = Unexpected::Kind;
    switch (found.kind) {
        case Kind::null: return "null";
        case Kind::boolean: return found.boolean ? "boolean `true`" : "boolean `false`";
        case Kind::unsigned_integer: return fmt::format("integer `{}`", found.unsigned_integer);
        case Kind::signed_integer: return fmt::format("integer `{}`", found.signed_integer);
        // float_text keeps the fraction, so 2.0 is shown as `2.0` and cannot be mistaken for an
        // integer.
        case Kind::floating: return "floating point `" + float_text(found.floating) + "`";
        case Kind::string: return "string " + quoted(found.string);
        case Kind::sequence: return "sequence";
        case Kind::map: return "map";
    }
    // Reached only by a kind outside the enumeration, as the enumerators all return above.
    return "null";
}

// An empty list would give only the lead-in, so unknown_field and unknown_variant deal with that
// case before calling.
std::string one_of(std::span<const std::string_view> names) {
    if (names.size() == 1) return fmt::format("`{}`", names[0]);
    if (names.size() == 2) return fmt::format("`{}` or `{}`", names[0], names[1]);
    std::string out = "one of ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += ", ";
        out += fmt::format("`{}`", names[i]);
    }
    return out;
}

// Zero takes the plural, as in "with 0 elements".
std::string with_elements(std::string_view expecting, std::size_t count) {
    return fmt::format("{} with {} element{}", expecting, count, count == 1 ? "" : "s");
}

std::unexpected<ReadError> invalid_type(const Unexpected& found, std::string_view expected) {
    return fail(fmt::format("invalid type: {}, expected {}", describe(found), expected));
}

std::unexpected<ReadError> invalid_value(const Unexpected& found, std::string_view expected) {
    return fail(fmt::format("invalid value: {}, expected {}", describe(found), expected));
}

std::unexpected<ReadError> invalid_length(std::size_t found, std::string_view expected) {
    return fail(fmt::format("invalid length {}, expected {}", found, expected));
}

std::unexpected<ReadError> unknown_field(std::string_view key, std::span<const std::string_view> keys) {
    if (keys.empty()) return fail(fmt::format("unknown field `{}`, there are no fields", key));
    return fail(fmt::format("unknown field `{}`, expected {}", key, one_of(keys)));
}

std::unexpected<ReadError> unknown_variant(std::string_view name,
                                           std::span<const std::string_view> names) {
    if (names.empty()) return fail(fmt::format("unknown variant `{}`, there are no variants", name));
    return fail(fmt::format("unknown variant `{}`, expected {}", name, one_of(names)));
}

// Compares names exactly and in order, so case matters and the first match wins. On failure
// `variant` keeps its old value.
Status find_variant(std::span<const std::string_view> names, std::string_view name,
                    std::size_t& variant) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            variant = i;
            return {};
        }
    }
    return unknown_variant(name, names);
}

std::unexpected<ReadError> missing_field(std::string_view key) {
    return fail(fmt::format("missing field `{}`", key));
}

std::unexpected<ReadError> duplicate_field(std::string_view key) {
    return fail(fmt::format("duplicate field `{}`", key));
}

}  // namespace quillbeam::io::json
