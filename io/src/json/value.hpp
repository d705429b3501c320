#pragma once
// The document tree: one JSON value with everything the text said. Objects keep their
// members in text order, duplicates included; numbers keep the kind the text gave them
// (a non-negative integer, a negative integer, or a float for every number written with a
// fraction or an exponent, for -0 and for integers beyond 64 bits).
//
// The reader builds trees where a value must be taken in whole before its meaning is known
// (a tagged union whose tag may come last, a value of any type); records are otherwise read
// straight from the text.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace quillbeam::io::json {

struct Member;

struct Value {
    struct Null {
        friend bool operator==(Null, Null) = default;
    };
    using Array = std::vector<Value>;
    using Object = std::vector<Member>;

    std::variant<Null, bool, std::uint64_t, std::int64_t, double, std::string, Array, Object> data;

    bool is_null() const { return std::holds_alternative<Null>(data); }
    friend bool operator==(const Value&, const Value&);
};

struct Member {
    std::string key;
    Value value;
    friend bool operator==(const Member&, const Member&);
};

}  // namespace quillbeam::io::json
