/*
 * Builds indented JSON text directly in the caller's string, one call per token. levels_ holds one
 * entry per open bracket, and its depth gives the indentation. Commas and line feeds are written
 * ahead of an item, by key for members and by before_value for array elements, so nothing has to
 * be taken back at the end.
 */
#include "io/src/json/writer.hpp"

#include <charconv>

#include "io/src/hex.hpp"
#include "io/src/json/float_text.hpp"

namespace quillbeam::io::json {

// Copies stretches without escapes in one piece. For ab"c the quote at index 2 flushes ab, writes
// the escape and sets run to 3; the final append adds c. The unsigned cast keeps UTF-8 bytes from
// 0x80 up from looking negative and being escaped as control bytes.
void append_string_text(std::string& out, std::string_view text) {
    out += '"';
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text.data() + run, i - run);
        run = i + 1;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case 0x08: out += "\\b"; break;
            case 0x09: out += "\\t"; break;
            case 0x0a: out += "\\n"; break;
            case 0x0c: out += "\\f"; break;
            case 0x0d: out += "\\r"; break;
            default:
                out += "\\u00";
                append_hex_byte(out, c);
        }
    }
    out.append(text.data() + run, text.size() - run);
    out += '"';
}

void Writer::new_line() {
    out_ += '\n';
    out_.append(2 * levels_.size(), ' ');
}

void Writer::before_value() {
    if (after_key_) {
        after_key_ = false;
        return;
    }
    // Members of an object had their comma and line feed from key, so only array elements get them
    // here.
    if (!levels_.empty() && levels_.back().array) {
        if (!levels_.back().empty) out_ += ',';
        levels_.back().empty = false;
        new_line();
    }
}

void Writer::open(char bracket, bool array) {
    before_value();
    out_ += bracket;
    levels_.push_back(Level{array, true});
}

void Writer::close(char bracket) {
    // Popping first makes new_line indent the bracket at the depth of the enclosing level.
    const bool empty = levels_.back().empty;
    levels_.pop_back();
    if (!empty) new_line();
    out_ += bracket;
}

void Writer::begin_object() { open('{', false); }
void Writer::end_object() { close('}'); }
void Writer::begin_array() { open('[', true); }
void Writer::end_array() { close(']'); }

void Writer::key(std::string_view key) {
    if (!levels_.back().empty) out_ += ',';
    levels_.back().empty = false;
    new_line();
    append_string_text(out_, key);
    out_ += ": ";
    after_key_ = true;
}

void Writer::string(std::string_view text) {
    before_value();
    append_string_text(out_, text);
}

void Writer::boolean(bool value) {
    before_value();
    out_ += value ? "true" : "false";
}

void Writer::unsigned_integer(std::uint64_t value) {
    before_value();
    char buffer[24];
    // The longest value has 20 digits, so the conversion cannot run out of room.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, end.ptr);
}

void Writer::signed_integer(std::int64_t value) {
    before_value();
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, end.ptr);
}

void Writer::floating(double value) {
    before_value();
    append_float_text(out_, value);
}

void Writer::null() {
    before_value();
    out_ += "null";
}

}  // namespace quillbeam::io::json
