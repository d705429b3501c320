#pragma once
// Model and user text as WordprocessingML character data and attribute values.

#include <string>
#include <string_view>

namespace quillbeam::report {

// `text` read by Unicode scalar value and written as UTF-8 that any XML 1.0 reader accepts:
// & < > " ' become entities; tab, line feed and carriage return become one space (a report
// cell or label is one line); the other C0 controls are dropped; so are U+FFFE, U+FFFF and
// bytes that are not well-formed UTF-8 (surrogates, overlong forms, cut-off sequences), which
// XML cannot hold at all. DEL, the C1 controls and every other character are copied.
std::string xml_escape(std::string_view text);
// The same, written at the end of `out`.
void append_xml_escaped(std::string& out, std::string_view text);

}  // namespace quillbeam::report
