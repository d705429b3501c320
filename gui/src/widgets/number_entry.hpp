#pragma once
// Number fields that only ever hold finite numbers: a draggable field whose text entry (a
// double click, Ctrl+click or Tab) reads typed text through a reader of its own. The
// toolkit's own drag fields accept "inf", "nan" and "1e999" and read "+5" as the value plus
// 5; every number field of the interface is built on `number_field` instead.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "gui/src/widgets/response.hpp"

namespace quillbeam::gui {

// The value of `text` when it is exactly a decimal number, an optional sign, digits with an
// optional decimal point (at least one digit), an optional exponent ("e" or "E", an optional
// sign, digits), and that value is finite; none otherwise. No blanks, no thousands
// separators, no comma as decimal mark, no "inf" or "nan". Independent of the C locale.
std::optional<double> parse_finite_number(std::string_view text);

// Reads typed text into a value, given the reader's one byte of state; none refuses the text.
using NumberReader = std::optional<double> (*)(std::string_view text, std::uint8_t state);
// Writes the shown number (the text entry starts from it, without the suffix).
using NumberFormatter = std::string (*)(double value, unsigned decimals);

// parse_finite_number of the text without its surrounding white space.
std::optional<double> read_plain_number(std::string_view text, std::uint8_t state);
// The value with exactly `decimals` decimals, no minus sign before a zero.
std::string fixed_decimals_text(double value, unsigned decimals);
// The value with `decimals` decimals, then its trailing zeros dropped ("300", "7.1"), no minus
// sign before a zero.
std::string at_most_decimals_text(double value, unsigned decimals);

struct NumberFieldOptions {
    float speed = 1.0f;  // change of the value per pixel dragged
    double min = -std::numeric_limits<double>::infinity();  // dragged and typed values are held
    double max = std::numeric_limits<double>::infinity();   // within min … max
    unsigned decimals = 3;
    std::string_view suffix;  // shown after the number, e.g. " mm" or "°"
    NumberReader reader = read_plain_number;
    std::uint8_t reader_state = 0;
    NumberFormatter formatter = fixed_decimals_text;
    float width = 0.0f;  // px; 0 takes the toolkit's item width
};

// A drag field on `value`. Dragging changes it by `speed` per pixel, unrounded; typed text is
// taken when the entry closes by Enter, a click elsewhere or Tab (Escape discards it), and only
// when it differs from the text the entry started with and the reader accepts it. The value
// changes only then, so showing or hovering a field never alters it; `changed` tells.
// `label` is "caption##id"; the caption is drawn right of the field.
Response number_field(std::string_view label, double& value, const NumberFieldOptions& options);

}  // namespace quillbeam::gui
