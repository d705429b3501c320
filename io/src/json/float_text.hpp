#pragma once
// The text of a 64-bit float in JSON files (project and settings files): the fewest
// significant digits that read back to the same value, never an exponent for decimal
// exponents −5 to 15 ("0.000012", "7850.0", "210000000000.0"), otherwise one leading digit
// and a signed exponent ("1e-8", "1.5e-7", "1e+16", "2.5e+20"). Zero is "0.0", negative zero
// "-0.0". A value that is not finite is written "null": JSON has no text for it, and the save
// checks refuse such values before a file is written.

#include <string>

namespace quillbeam::io::json {

// Appends the text of `value` to `out`.
void append_float_text(std::string& out, double value);

std::string float_text(double value);

}  // namespace quillbeam::io::json
