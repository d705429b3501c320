#pragma once
// Model and user text as SVG character data.

#include <string>
#include <string_view>

namespace quillbeam::report {

// Appends `text` to `out` with & < > " ' as entities. The text is read by Unicode scalar
// value: characters that XML 1.0 cannot hold are dropped (ill-formed UTF-8, U+FFFE, U+FFFF
// and the C0 controls other than tab, line feed and carriage return), and so are DEL and the
// C1 controls U+0080 … U+009F; everything else is copied.
void append_escaped_text(std::string& out, std::string_view text);

// The characters a reader of the drawing shows for a text element written from `text`: those
// `append_escaped_text` keeps, with white space as SVG treats it by default (line breaks
// removed, tabs as blanks, blanks at both ends dropped and runs of them taken as one).
std::string displayed_text(std::string_view text);

}  // namespace quillbeam::report
