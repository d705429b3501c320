/*
 * Checks the UTF-8 test and the repair of bad bytes on the same inputs: valid text must come
 * through unchanged.
 */
#include <gtest/gtest.h>

#include "io/src/utf8.hpp"

namespace quillbeam::io {
namespace {

TEST(Utf8, ValidityAndReplacement) {
    // A cut-off but well-begun sequence counts as one error, so e2 81 gives one replacement. In c0
    // af and ed a0 80 no valid sequence gets past a byte, so each byte gives its own.
    const struct {
        std::string_view bytes;
        bool valid;
        std::string_view replaced;
    } cases[] = {
        {"", true, ""},
        {"kN\u00b7m cm\u2074 \U0001F600", true, "kN\u00b7m cm\u2074 \U0001F600"},
        {"a\xffz", false, "a\ufffdz"},
        {"\xc0\xaf", false, "\ufffd\ufffd"},          // overlong
        {"\xed\xa0\x80", false, "\ufffd\ufffd\ufffd"},  // a surrogate
        {"\xf4\x90\x80\x80", false, "\ufffd\ufffd\ufffd\ufffd"},  // above U+10FFFF
        {"\xe2\x81", false, "\ufffd"},                // cut short: one replacement
        {"\xe2\x81x", false, "\ufffdx"},
        {"\xff\xfe{", false, "\ufffd\ufffd{"},  // a UTF-16 byte-order mark
    };
    for (const auto& c : cases) {
        EXPECT_EQ(is_valid_utf8(c.bytes), c.valid) << c.bytes;
        EXPECT_EQ(replace_invalid_utf8(c.bytes), c.replaced) << c.bytes;
    }
}

}  // namespace
}  // namespace quillbeam::io
