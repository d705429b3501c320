/*
 * Appends text to XML in one of two ways: a plain string is copied whole, and one with any other
 * byte is decoded step by step, each character being replaced, dropped or copied.
 */
#include "report/src/docx/escape.hpp"

#include "core/src/text/unicode.hpp"

namespace quillbeam::report {

namespace {

// Printable ASCII that stands for itself: most of a report's texts are names and numbers.
bool plain(std::string_view text) {
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c > 0x7e || c == '&' || c == '<' || c == '>' || c == '"' || c == '\'') return false;
    }
    return true;
}

}  // namespace

void append_xml_escaped(std::string& out, std::string_view text) {
    if (plain(text)) {
        out += text;
        return;
    }
    for (std::size_t i = 0; i < text.size();) {
        const core::Utf8Step step = core::utf8_step(text, i);
        const std::string_view bytes = text.substr(i, step.length);
        // Passed before the first `continue`; otherwise a dropped or replaced character would be
        // read again without end.
        i += step.length;
        if (!step.well_formed) continue;
        const char32_t c = step.code_point;
        switch (c) {
            case U'&': out += "&amp;"; continue;
            case U'<': out += "&lt;"; continue;
            case U'>': out += "&gt;"; continue;
            case U'"': out += "&quot;"; continue;
            case U'\'': out += "&apos;"; continue;
            case U'\t':
            case U'\n':
            case U'\r': out += ' '; continue;
            default: break;
        }
        if (c < 0x20 || c == 0xfffe || c == 0xffff) continue;
        // The source bytes are copied, not encoded again. For example, `a<b` with a 0x01 after the
        // `<` comes out as `a&lt;b`.
        out += bytes;
    }
}

std::string xml_escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    append_xml_escaped(out, text);
    return out;
}

}  // namespace quillbeam::report
