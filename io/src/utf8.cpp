/*
 * Walks bytes with core::utf8_step, which gives each step's length and whether it is well-formed;
 * the check stops at the first bad step, the replacement goes on.
 */
#include "io/src/utf8.hpp"

#include "core/src/text/unicode.hpp"

namespace quillbeam::io {

bool is_valid_utf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const core::Utf8Step step = core::utf8_step(bytes, i);
        if (!step.well_formed) return false;
        i += step.length;
    }
    return true;
}

std::string replace_invalid_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    append_replacing_invalid_utf8(out, bytes);
    return out;
}

void append_replacing_invalid_utf8(std::string& out, std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const core::Utf8Step step = core::utf8_step(bytes, i);
        if (step.well_formed)
            out.append(bytes.data() + i, step.length);
        else
            out += "\xef\xbf\xbd";
        // Skips a bad step whole, so it gives one U+FFFD: "a\xff" becomes four bytes.
        i += step.length;
    }
}

}  // namespace quillbeam::io
