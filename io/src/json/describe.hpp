#pragma once
// The faults of meaning of the JSON reader and how they describe what was found and what
// was expected. All of them are raised unplaced (see ReadError); the texts are part of the
// file formats and are shown to the user.

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>

#include "io/src/json/error.hpp"

namespace quillbeam::io::json {

// A value as met where something else was expected.
struct Unexpected {
    enum class Kind : std::uint8_t { null, boolean, unsigned_integer, signed_integer, floating, string, sequence, map };
    Kind kind = Kind::null;
    bool boolean = false;
    std::uint64_t unsigned_integer = 0;
    std::int64_t signed_integer = 0;
    double floating = 0.0;
    std::string_view string;

    static Unexpected null() { return {}; }
    static Unexpected of(bool b) { Unexpected u; u.kind = Kind::boolean; u.boolean = b; return u; }
    static Unexpected of(std::uint64_t v) { Unexpected u; u.kind = Kind::unsigned_integer; u.unsigned_integer = v; return u; }
    static Unexpected of(std::int64_t v) { Unexpected u; u.kind = Kind::signed_integer; u.signed_integer = v; return u; }
    static Unexpected of(double v) { Unexpected u; u.kind = Kind::floating; u.floating = v; return u; }
    static Unexpected of(std::string_view s) { Unexpected u; u.kind = Kind::string; u.string = s; return u; }
    static Unexpected sequence() { Unexpected u; u.kind = Kind::sequence; return u; }
    static Unexpected map() { Unexpected u; u.kind = Kind::map; return u; }
};

// "null", "boolean `true`", "integer `5`", "floating point `1.5`" (the file's float text),
// "string \"a\\\"b\"" (quotes, backslashes and control characters escaped), "sequence", "map".
std::string describe(const Unexpected& found);

// "`a`" for one name, "`a` or `b`" for two, "one of `a`, `b`, `c`" for more.
std::string one_of(std::span<const std::string_view> names);

// "struct X with N elements" (" element" for one).
std::string with_elements(std::string_view expecting, std::size_t count);

std::unexpected<ReadError> invalid_type(const Unexpected& found, std::string_view expected);
std::unexpected<ReadError> invalid_value(const Unexpected& found, std::string_view expected);
std::unexpected<ReadError> invalid_length(std::size_t found, std::string_view expected);
std::unexpected<ReadError> unknown_field(std::string_view key, std::span<const std::string_view> keys);
std::unexpected<ReadError> unknown_variant(std::string_view name,
                                           std::span<const std::string_view> names);
// The position of `name` in `names` into `variant`, or unknown_variant.
Status find_variant(std::span<const std::string_view> names, std::string_view name,
                    std::size_t& variant);
std::unexpected<ReadError> missing_field(std::string_view key);
std::unexpected<ReadError> duplicate_field(std::string_view key);

}  // namespace quillbeam::io::json
