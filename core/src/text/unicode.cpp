/*
 * Trims, splits and lower-cases UTF-8 text, and converts between code points and bytes. The first
 * three step through the text with ICU's macros, which report ill-formed bytes as a negative code
 * point; such bytes count as ordinary content and are kept as they stand. utf8_step decodes
 * without ICU and also tells its caller how many bytes an ill-formed sequence takes up. Trimmed
 * and split results are views, so the caller's text must outlive them.
 */
#include "core/src/text/unicode.hpp"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace quillbeam::core {

namespace {

// The code point starting at byte `i`, advancing `i`; negative for an ill-formed sequence
// (then `i` has moved past at least one byte).
UChar32 next_code_point(std::string_view text, std::int32_t& i) {
    UChar32 c = 0;
    U8_NEXT(text.data(), i, static_cast<std::int32_t>(text.size()), c);
    return c;
}

// The code point ending just before byte `i`, moving `i` back to its first byte.
UChar32 previous_code_point(std::string_view text, std::int32_t& i) {
    UChar32 c = 0;
    U8_PREV(text.data(), 0, i, c);
    return c;
}

bool is_white_space(UChar32 c) { return c >= 0 && u_isUWhiteSpace(c); }

}  // namespace

std::string_view trim_white_space(std::string_view text) {
    // ICU indexes UTF-8 with 32-bit offsets; labels and names are far shorter.
    std::int32_t begin = 0;
    const auto size = static_cast<std::int32_t>(text.size());
    while (begin < size) {
        // The step runs on a copy of the offset, so begin stays at the first character that is not
        // white space.
        std::int32_t next = begin;
        if (!is_white_space(next_code_point(text, next))) break;
        begin = next;
    }
    std::int32_t end = size;
    // Stopping at begin keeps the two scans from crossing: for white space alone, begin already
    // equals end and the view is empty.
    while (end > begin) {
        std::int32_t previous = end;
        if (!is_white_space(previous_code_point(text, previous))) break;
        end = previous;
    }
    return text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
}

bool is_blank(std::string_view text) { return trim_white_space(text).empty(); }

// Each code point is mapped without its neighbours, so a capital sigma at the end of a word
// becomes σ and not the final form ς.
std::string lower_case_per_char(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const auto size = static_cast<std::int32_t>(text.size());
    std::int32_t i = 0;
    while (i < size) {
        const std::int32_t start = i;
        const UChar32 c = next_code_point(text, i);
        if (c < 0) {
            out.append(text.substr(static_cast<std::size_t>(start),
                                   static_cast<std::size_t>(i - start)));
            continue;
        }
        // The code point alone as UTF-16, its full mapping in the root locale (at most
        // three code points), back to UTF-8.
        UChar one[U16_MAX_LENGTH];
        std::int32_t one_length = 0;
        U16_APPEND_UNSAFE(one, one_length, c);
        UChar lower[8];
        UErrorCode status = U_ZERO_ERROR;
        const std::int32_t lower_length = u_strToLower(lower, 8, one, one_length, "", &status);
        // One code point can become several: İ (U+0130) gives i and the combining dot U+0307. On
        // failure the loop adds nothing and the original bytes are copied below.
        for (std::int32_t k = 0; U_SUCCESS(status) && k < lower_length;) {
            UChar32 mapped = 0;
            U16_NEXT(lower, k, lower_length, mapped);
            append_utf8(out, static_cast<char32_t>(mapped));
        }
        if (U_FAILURE(status))
            out.append(text.substr(static_cast<std::size_t>(start),
                                   static_cast<std::size_t>(i - start)));
    }
    return out;
}

std::vector<std::string_view> split_white_space(std::string_view text) {
    std::vector<std::string_view> pieces;
    const auto size = static_cast<std::int32_t>(text.size());
    std::int32_t piece_begin = 0;
    std::int32_t i = 0;
    while (i < size) {
        const std::int32_t start = i;
        if (is_white_space(next_code_point(text, i))) {
            // White space at the start or after other white space would give an empty piece, which
            // this test drops.
            if (start > piece_begin)
                pieces.push_back(text.substr(static_cast<std::size_t>(piece_begin),
                                             static_cast<std::size_t>(start - piece_begin)));
            piece_begin = i;
        }
    }
    if (size > piece_begin)
        pieces.push_back(text.substr(static_cast<std::size_t>(piece_begin),
                                     static_cast<std::size_t>(size - piece_begin)));
    return pieces;
}

// at must be less than s.size(). For the bytes E2 82 AC the value goes from 2 to 0x82 to 0x20AC,
// and the step is {0x20AC, 3, true}.
Utf8Step utf8_step(std::string_view s, std::size_t at) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = b(at);
    if (lead < 0x80) return {lead, 1, true};
    std::size_t length = 0;
    char32_t value = 0;
    unsigned char low = 0x80, high = 0xbf;  // allowed range of the second byte
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        value = lead & 0x1fu;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        value = lead & 0x0fu;
        if (lead == 0xe0) low = 0xa0;  // overlong
        if (lead == 0xed) high = 0x9f;  // surrogates
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        value = lead & 0x07u;
        if (lead == 0xf0) low = 0x90;  // overlong
        if (lead == 0xf4) high = 0x8f;  // above U+10FFFF
    } else {
        // Lone continuation bytes, C0, C1 and everything from F5 up cannot start a sequence.
        return {0, 1, false};
    }
    for (std::size_t k = 1; k < length; ++k) {
        const std::size_t i = at + k;
        if (i >= s.size()) return {0, k, false};
        const unsigned char c = b(i);
        const unsigned char lo = k == 1 ? low : 0x80;
        const unsigned char hi = k == 1 ? high : 0xbf;
        // Only the k bytes that fitted are taken up, so the byte that broke the sequence can be
        // read again as a lead: E2 82 41 gives a failed step of 2, then the letter A.
        if (c < lo || c > hi) return {0, k, false};
        value = (value << 6) | (c & 0x3fu);
    }
    return {value, length, true};
}

void append_utf8(std::string& out, char32_t code_point) {
    // U+00E9 takes the second branch: 0xE9 >> 6 is 3 and the low six bits are 0x29, which gives
    // the bytes C3 A9.
    if (code_point < 0x80) {
        out += static_cast<char>(code_point);
    } else if (code_point < 0x800) {
        out += static_cast<char>(0xc0 | (code_point >> 6));
        out += static_cast<char>(0x80 | (code_point & 0x3f));
    } else if (code_point < 0x10000) {
        out += static_cast<char>(0xe0 | (code_point >> 12));
        out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code_point & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (code_point >> 18));
        out += static_cast<char>(0x80 | ((code_point >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code_point & 0x3f));
    }
}

}  // namespace quillbeam::core
