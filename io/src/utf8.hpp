#pragma once
// UTF-8 checks for file contents and for paths shown as text.

#include <string>
#include <string_view>

namespace quillbeam::io {

// True when `bytes` is well-formed UTF-8 (no overlong forms, no surrogates, nothing above
// U+10FFFF).
bool is_valid_utf8(std::string_view bytes);

// `bytes` with every maximal ill-formed subsequence replaced by U+FFFD REPLACEMENT CHARACTER.
std::string replace_invalid_utf8(std::string_view bytes);

// Appends `bytes` to `out` as `replace_invalid_utf8` gives them, without a string of its own.
void append_replacing_invalid_utf8(std::string& out, std::string_view bytes);

}  // namespace quillbeam::io
