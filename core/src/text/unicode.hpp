#pragma once
// Unicode text helpers over UTF-8 strings (ICU character properties).
//
// Bytes that do not form valid UTF-8 are never white space and are never changed by the
// case mapping: they pass through as they are.

#include <string>
#include <string_view>

namespace quillbeam::core {

// `text` without the Unicode White_Space characters (space, tab, line breaks, no-break space,
// the ideographic space, …) at both ends. The view points into `text`.
std::string_view trim_white_space(std::string_view text);

// True when `text` is empty or holds only Unicode White_Space.
bool is_blank(std::string_view text);

// `text` with every code point replaced by its simple lower-case mapping (one code point to
// one code point, no locale, no context): "ÄBC" → "äbc", "İ" → "i".
std::string lower_case_per_char(std::string_view text);

}  // namespace quillbeam::core
