/*
 * Estimates the page box of a text without measuring a font: each character gets an advance in em
 * by its class, the sum is scaled by the font size, and the anchor decides on which side of the
 * given point that width lies.
 */
#include "report/src/svg/text_box.hpp"

namespace quillbeam::report {

namespace {

constexpr double ascent = 0.8;    // em above the baseline
constexpr double descent = 0.25;  // em below it

// The switch has to run before the letter ranges, or "i" would take the general 0.64 instead of
// 0.32.
double ascii_advance(unsigned char c) {
    if (c >= '0' && c <= '9') return 0.64;
    switch (c) {
        case ' ': case '.': case ',': case '\'': case 'i': case 'j': case 'l': case 'I':
            return 0.32;
        case ':': case ';': case '!': case '|': case '(': case ')': case '[': case ']':
        case 'f': case 't': case 'r': case '/': case '\\': case '-':
            return 0.42;
        case 'm': case 'w': return 0.98;
        case 'M': case 'W': case '%': case '&': case '@': return 1.0;
        default: break;
    }
    if (c >= 'a' && c <= 'z') return 0.64;
    if (c >= 'A' && c <= 'Z') return 0.8;
    return 0.84;  // + = < > * # $ ^ ~ _ ? and the rest
}

}  // namespace

double text_advance_em(std::string_view text) {
    double em = 0.0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            em += ascii_advance(c);
            continue;
        }
        if ((c & 0xc0) == 0x80) continue;  // continuation byte of a character counted
        // U+00B7 middle dot (C2 B7), the moment unit's "kN·m", is as narrow as a stop.
        const bool middle_dot = c == 0xc2 && i + 1 < text.size() &&
                                static_cast<unsigned char>(text[i + 1]) == 0xb7;
        em += middle_dot ? 0.32 : 1.0;
    }
    return em;
}

// "kN·m" at (100, 50), size 10, anchored in the middle, is 27.4 px wide: left 86.3, top 42, right
// 113.7, bottom 52.5.
core::LabelBox text_box(PagePoint at, double font_size, TextAnchor anchor, std::string_view text) {
    const double width = text_advance_em(text) * font_size;
    const double left = anchor == TextAnchor::start    ? at.x
                        : anchor == TextAnchor::middle ? at.x - width / 2.0
                                                       : at.x - width;
    return {left, at.y - ascent * font_size, left + width, at.y + descent * font_size};
}

}  // namespace quillbeam::report
