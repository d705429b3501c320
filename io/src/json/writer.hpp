#pragma once
// The indented JSON writer of project and settings files. Layout, byte for byte:
// - an object is "{", its members, "}"; each member is preceded by a line feed (and by ","
//   before the line feed from the second member on), then two spaces per level of nesting,
//   the key as a JSON string, ": " and the value; after the last member a line feed and the
//   object's own indentation come before "}". An object without members is "{}".
// - an array likewise with "[" and "]", one element per line; an empty array is "[]".
// - no other spaces, no carriage returns, no final line feed (the caller adds it).
// Strings escape only the double quote, the backslash and the bytes below 0x20 (\b \t \n
// \f \r by letter, the others as \u00xx); floats are written as float_text.hpp says.
//
// The caller produces a well-formed sequence of calls (a key before each member value);
// writing cannot fail.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillbeam::io::json {

class Writer {
public:
    // Appends to `out`.
    explicit Writer(std::string& out) : out_(out) {}

    void begin_object();
    void end_object();
    void begin_array();
    void end_array();
    void key(std::string_view key);

    void string(std::string_view text);
    void boolean(bool value);
    void unsigned_integer(std::uint64_t value);
    void signed_integer(std::int64_t value);
    void floating(double value);
    void null();

private:
    void before_value();
    void open(char bracket, bool array);
    void close(char bracket);
    void new_line();

    struct Level {
        bool array = false;
        bool empty = true;
    };
    std::string& out_;
    std::vector<Level> levels_;
    bool after_key_ = false;
};

// Appends `text` as a JSON string with the escapes above.
void append_string_text(std::string& out, std::string_view text);

}  // namespace quillbeam::io::json
