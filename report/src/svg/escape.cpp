/*
 * Both functions walk the text one UTF-8 step at a time and skip ill-formed steps and the code
 * points rejected by one shared filter. The first appends markup to the caller's string; the
 * second returns plain text without entities, so its result still needs escaping before it goes
 * into markup.
 */
#include "report/src/svg/escape.hpp"

#include "core/src/text/unicode.hpp"

namespace quillbeam::report {

namespace {

bool dropped(char32_t c) {
    if (c < 0x20) return c != U'\t' && c != U'\n' && c != U'\r';
    if (c >= 0x7f && c <= 0x9f) return true;
    return c == 0xfffe || c == 0xffff;
}

}  // namespace

void append_escaped_text(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const core::Utf8Step step = core::utf8_step(text, i);
        const std::string_view bytes = text.substr(i, step.length);
        // Moves on before the filter below, whose `continue` would otherwise read the same bytes
        // for ever.
        i += step.length;
        if (!step.well_formed || dropped(step.code_point)) continue;
        switch (step.code_point) {
            case U'&': out += "&amp;"; break;
            case U'<': out += "&lt;"; break;
            case U'>': out += "&gt;"; break;
            case U'"': out += "&quot;"; break;
            case U'\'': out += "&apos;"; break;
            default: out += bytes;
        }
    }
}

std::string displayed_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool blank = false;  // a blank is pending before the next character
    for (std::size_t i = 0; i < text.size();) {
        const core::Utf8Step step = core::utf8_step(text, i);
        const std::string_view bytes = text.substr(i, step.length);
        i += step.length;
        // A line break leaves `blank` as it is: "a\nb" gives "ab", but "a \nb" gives "a b".
        if (!step.well_formed || dropped(step.code_point) || step.code_point == U'\n' ||
            step.code_point == U'\r')
            continue;
        if (step.code_point == U' ' || step.code_point == U'\t') {
            // False while `out` is empty, which drops leading blanks; a blank still pending at the
            // end is never written.
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += bytes;
    }
    return out;
}

}  // namespace quillbeam::report
