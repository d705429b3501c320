#pragma once
// Unicode text helpers over UTF-8 strings (ICU character properties).
//
// Bytes that do not form valid UTF-8 are never white space and are never changed by the
// case mapping: they pass through as they are.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quillbeam::core {

// `text` without the Unicode White_Space characters (space, tab, line breaks, no-break space,
// the ideographic space, …) at both ends. The view points into `text`.
std::string_view trim_white_space(std::string_view text);

// True when `text` is empty or holds only Unicode White_Space.
bool is_blank(std::string_view text);

// `text` with every code point replaced by its full lower-case mapping, taken for that code
// point alone (no locale, no context, so no final sigma); a mapping can be several code
// points: "ÄBC" → "äbc", "İ" → "i̇" (i and U+0307).
std::string lower_case_per_char(std::string_view text);

// One step through UTF-8 text: the sequence that starts at byte `at` (< bytes.size()).
// `length` bytes are taken; `well_formed` is false for the maximal ill-formed prefix there
// (overlong forms, surrogates, values above U+10FFFF, a cut-off sequence), which is at least
// one byte long, and `code_point` is then 0.
struct Utf8Step {
    char32_t code_point = 0;
    std::size_t length = 1;
    bool well_formed = false;
};
Utf8Step utf8_step(std::string_view bytes, std::size_t at);

// Appends the UTF-8 bytes of one code point (at most U+10FFFF) to `out`.
void append_utf8(std::string& out, char32_t code_point);

// The pieces of `text` between runs of Unicode White_Space, in order, without empty pieces.
// The views point into `text`.
std::vector<std::string_view> split_white_space(std::string_view text);

}  // namespace quillbeam::core
