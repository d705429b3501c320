#include <gtest/gtest.h>

#include <string>

#include "report/src/docx/escape.hpp"

namespace quillbeam::report {
namespace {

TEST(XmlEscape, EntitiesSpacesAndDroppedCharacters) {
    struct Row { std::string text; std::string escaped; };
    const Row rows[] = {
        {"a<b & 'c'", "a&lt;b &amp; &apos;c&apos;"},
        {"\"x\" > y", "&quot;x&quot; &gt; y"},
        {"line\nbreak\ttab\rreturn", "line break tab return"},
        {"bell\x07!", "bell!"},
        {std::string("nul\0end", 7), "nulend"},
        {"\x1f\x01", ""},
        // DEL, the C1 controls and everything else XML can hold are copied.
        {"\x7f\xc2\x85\xc2\x9f", "\x7f\xc2\x85\xc2\x9f"},
        {"\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
        {"\xef\xbf\xbd", "\xef\xbf\xbd"},  // U+FFFD
        // Not characters of XML: U+FFFE, U+FFFF (as JSON "\uFFFF" gives them), a surrogate
        // written out in UTF-8, and bytes that are not UTF-8 at all.
        {"a\xef\xbf\xbe" "b\xef\xbf\xbf" "c", "abc"},
        {"x\xed\xa0\x80y", "xy"},
        {"\xff\xfe", ""},
        {"\xc0\xaf", ""},             // overlong '/'
        {"cut \xe2\x82", "cut "},     // cut-off sequence at the end
        {"\xe2\x82<", "&lt;"},        // a cut-off sequence does not swallow what follows
        {"", ""},
    };
    for (const Row& row : rows) EXPECT_EQ(xml_escape(row.text), row.escaped) << row.text;
}

TEST(XmlEscape, AppendsAfterWhatIsThere) {
    std::string out = "<w:t>";
    append_xml_escaped(out, "R&D");
    EXPECT_EQ(out, "<w:t>R&amp;D");
}

}  // namespace
}  // namespace quillbeam::report
