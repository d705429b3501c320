#pragma once
// The one place where numbers become text. Every number the system prints — in display
// units, in error and diagnostic messages, in files meant for people — is written by one of
// these functions, so that rounding, non-finite values and negative zero read the same
// everywhere.
//
// Rules shared by every form:
// - Not-a-number (of either sign) is "NaN"; infinities are "inf" and "-inf".
// - Plain decimals as long as the leading digit stands within 15 places of the point:
//   123456.789 is "123456.789", 1e-6 is "0.000001", 1e-15 is "0.000000000000001". A value
//   past that, 1e15 or more in magnitude (in the shortest form also below 1e-15, zero
//   aside), is written in the shortest exponent form by every form below, whatever its
//   decimals: -1e308 is "-1e308", 1e-20 is "1e-20", so that an absurd value never runs to
//   hundreds of digits on a label, in a table or in a message. The text reads back as the
//   same value, so a field that shows it keeps the value when it is edited. Only
//   `exponent_text`, `shortest_exponent_text` and the list forms have their own rules.
// - A result that reads as zero never carries a minus sign ("-0.00" is written "0.00"),
//   except in the finding-text forms below, which print a negative zero as "-0".
// - The decimal point is '.', the minus sign the ASCII hyphen-minus; no grouping.

#include <span>
#include <string>
#include <string_view>

namespace quillbeam::core {

// The largest number of decimals `fixed_text` writes; larger requests are cut to it.
inline constexpr unsigned max_fixed_decimals = 65535;

// The magnitude from which every form writes a value in the shortest exponent form: 1e15,
// where the integer part would take 16 digits and more.
inline constexpr double exponent_form_from = 1e15;
// Finite with a magnitude of at least `exponent_form_from`: the fixed forms below write it as
// `shortest_exponent_text` does, not with their decimals.
bool takes_exponent_form(double value);

// `value` in fixed notation with exactly `decimals` digits after the point (no point when
// `decimals` is 0). Rounding is correct rounding of the exact binary value, an exact tie going
// to the even digit: fixed_text(0.125, 2) is "0.12", fixed_text(12.5, 0) is "12",
// fixed_text(0.15, 1) is "0.1" (0.15 is stored slightly below 0.15). From 1e15 in magnitude
// the exponent form: fixed_text(-1e308, 2) is "-1e308".
std::string fixed_text(double value, unsigned decimals);
// fixed_text, except that a value that rounds to zero from below keeps its sign ("-0.000").
std::string signed_fixed_text(double value, unsigned decimals);
// The same text written at the end of `out`, without a temporary string for the usual
// numbers of a display (up to 32 decimals).
void append_fixed_text(std::string& out, double value, unsigned decimals);

// The short number form of temperature differences on labels: two decimals, then the
// trailing zeros and a bare point dropped: 30 is "30", 2.50 is "2.5", 2.0 is "2". An exact
// zero of either sign is "0"; a value that only rounds to zero keeps its sign, so −0.004 is
// "-0" and still reads as below zero.
std::string compact_number(double value);

// The shortest decimal that reads back to the same 64-bit value, in fixed notation within
// 1e-15 … 1e15 in magnitude, in exponent form outside them: shortest_text(0.1) is "0.1",
// shortest_text(1e-6) is "0.000001", shortest_text(2.0) is "2", shortest_text(-0.0) is "0",
// shortest_text(1.5e-20) is "1.5e-20", shortest_text(2e15) is "2e15".
std::string shortest_text(double value);

// `value` in exponent form: a mantissa with exactly `decimals` digits after the point
// (correctly rounded, ties to even), "e", then the exponent in plain decimal with '-' when
// negative and no '+' or leading zeros: exponent_text(0.000123, 3) is "1.230e-4",
// exponent_text(2.0, 3) is "2.000e0", exponent_text(0.0, 3) is "0.000e0".
std::string exponent_text(double value, unsigned decimals);

// The forms of finding and error texts (their rules differ from the display rules above
// only where stated):
//
// shortest_text, except that a negative zero keeps its sign: "-0".
std::string shortest_signed_text(double value);
// A quantity computed from finite inputs (a product, a ratio, a residual) that passed the
// largest double reads as the sign "∞" or "-∞" in a text, not as "inf": overflow_sign gives
// that sign for an infinity and nothing for any other value; computed_text is shortest_text
// with it ("∞", "-∞", "NaN", "2.5").
std::string_view overflow_sign(double value);
std::string computed_text(double value);
// The shortest mantissa that reads back exactly, with an exponent that has neither a plus
// sign nor leading zeros: 1e-9 is "1e-9", 1.5e20 is "1.5e20", 0 is "0e0".
std::string shortest_exponent_text(double value);
// One value of a number list: at least one decimal digit ("0.0", "0.005", "-0.0", "12.0"),
// in exponent form when it is not zero and its magnitude is below 1e-4 or at least 1e16
// ("1e-5", "1e20").
std::string list_number_text(double value);
// "[" the values in list_number_text form, separated by ", ", "]": "[0.0, NaN, 1e-5]".
std::string number_list_text(std::span<const double> values);

// The number form of drawings: exactly two decimals, correctly rounded ties to even, a
// negative zero without its sign: svg_number(12) is "12.00", svg_number(0.125) is "0.12",
// svg_number(-0.004) is "0.00". `append_svg_number` writes the same text at the end of `out`
// without a temporary string, for documents built in one growing buffer.
std::string svg_number(double value);
void append_svg_number(std::string& out, double value);

// The number form of result tables and unit value texts: exactly three decimals, correctly
// rounded ties to even, a negative zero without its sign: format_three_decimals(-0.0004) is
// "0.000", format_three_decimals(-0.001) is "-0.001", format_three_decimals(2.5) is "2.500".
std::string format_three_decimals(double value);

// When `text` holds a decimal point and no exponent: its trailing '0' characters, then a
// trailing '.', removed ("12.50" → "12.5", "3.000" → "3", "100.00" → "100"); other texts
// ("1.5e20", "100") are left alone.
void drop_fraction_zeros(std::string& text);

// `text` without its leading '-' when everything after it is '0' or '.', so "-0.000" becomes
// "0.000" and a lone "-" becomes ""; any other text ("-0.001", "-inf") is returned unchanged.
std::string strip_negative_zero(std::string_view text);

}  // namespace quillbeam::core
