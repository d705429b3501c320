/*
 * Checks the DOCX package writer through what write_docx_package returns. Some tests unpack the
 * archive with zip_entries and pick entries by name through find, to check order, zip attributes
 * and XML text; others compare whole archives byte for byte or look at the error value. Media and
 * texts come from two_media and properties, and the footer is checked straight from footer_xml.
 * The time zone test changes the process-wide TZ variable, so it puts the old value back before
 * its assertions.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "report/src/docx/package.hpp"
#include "report/tests/zip_entries.hpp"

namespace quillbeam::report {
namespace {

using testing::StoredEntry;
using testing::zip_entries;

std::vector<std::uint8_t> bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

std::vector<MediaFile> two_media() {
    // Compressible bytes: a stored entry shows as method 0 even where deflate would gain.
    return {{"figure1.png", "rIdPng1", std::vector<std::uint8_t>(4000, 7)},
            {"figure1.svg", "rIdSvg1", bytes_of(std::string(3000, 'x'))}};
}

// The four texts end up in core.xml as title, subject, creator and description. The default title
// holds < and >, which XML text has to escape.
DocProperties properties(std::string title = "Hall <A>") {
    return {std::move(title), "Structural analysis report", "", "Two bays"};
}

// Gives a pointer into `entries`, valid only while that vector lives unchanged, so callers keep
// the vector in a variable. Null if no entry has the name.
const StoredEntry* find(const std::vector<StoredEntry>& entries, std::string_view name) {
    for (const StoredEntry& entry : entries)
        if (entry.name == name) return &entry;
    return nullptr;
}

TEST(DocxPackage, EntriesInOrderWithFixedAttributes) {
    const auto bytes = write_docx_package("<w:p/>", two_media(), properties());
    ASSERT_TRUE(bytes.has_value());
    const auto entries = zip_entries(*bytes);
    std::vector<std::string> names;
    for (const StoredEntry& entry : entries) names.push_back(entry.name);
    // Compared as one list, so an added, missing or moved part fails. The media come last, in the
    // order they were given.
    EXPECT_EQ(names, (std::vector<std::string>{
                         "[Content_Types].xml", "_rels/.rels", "docProps/core.xml",
                         "docProps/app.xml", "word/document.xml", "word/styles.xml",
                         "word/settings.xml", "word/footer1.xml", "word/_rels/document.xml.rels",
                         "word/media/figure1.png", "word/media/figure1.svg"}));
    for (const StoredEntry& entry : entries) {
        // Method 0 is stored and 8 is deflate. PNG data is compressed already; XML and SVG text
        // still shrinks.
        EXPECT_EQ(entry.method, entry.name.ends_with(".png") ? 0 : 8) << entry.name;
        EXPECT_EQ(entry.dos_time, 0x0000) << entry.name;
        // A DOS date packs the day in bits 0-4, the month in bits 5-8 and the years since 1980
        // above: 0x0021 is 1 << 5 | 1, month 1 and day 1 of year 0.
        EXPECT_EQ(entry.dos_date, 0x0021) << entry.name;  // 1980-01-01
        // Host system 3 is Unix, which makes the upper 16 bits of the attributes a Unix file mode:
        // 0100644 is a regular file, rw-r--r--.
        EXPECT_EQ(entry.opsys, 3) << entry.name;
        EXPECT_EQ(entry.attributes, 0100644u << 16) << entry.name;
        if (entry.name.ends_with(".xml") || entry.name.ends_with(".rels")) {
            EXPECT_TRUE(entry.data.starts_with(
                "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"))
                << entry.name;
        }
    }
    EXPECT_EQ(find(entries, "word/media/figure1.png")->data, std::string(4000, '\x07'));
}

// The choice looks at the very end of the name and at its case: "a.PNG" and "c.png.svg" are both
// deflated.
TEST(DocxPackage, OnlyLowerCasePngIsStored) {
    const std::vector<MediaFile> media{{"a.PNG", "rIdPng1", bytes_of("png")},
                                       {"b.png", "rIdPng2", bytes_of("png")},
                                       {"c.png.svg", "rIdSvg2", bytes_of("svg")}};
    const auto bytes = write_docx_package("", media, properties());
    ASSERT_TRUE(bytes.has_value());
    const auto entries = zip_entries(*bytes);
    EXPECT_EQ(find(entries, "word/media/a.PNG")->method, 8);
    EXPECT_EQ(find(entries, "word/media/b.png")->method, 0);
    EXPECT_EQ(find(entries, "word/media/c.png.svg")->method, 8);
}

TEST(DocxPackage, SameBytesAtAnyTimeInAnyZone) {
    const auto first = write_docx_package("<w:p/>", two_media(), properties());
    // A later setenv may invalidate the pointer getenv returns, so the text is copied at once and
    // `old` then only tells whether TZ was set.
    const char* old = std::getenv("TZ");
    const std::string saved = old ? old : "";
    setenv("TZ", "America/New_York", 1);
    // The C library takes up a changed TZ for certain only after tzset.
    tzset();
    const auto second = write_docx_package("<w:p/>", two_media(), properties());
    setenv("TZ", "Asia/Kathmandu", 1);
    tzset();
    const auto third = write_docx_package("<w:p/>", two_media(), properties());
    if (old) setenv("TZ", saved.c_str(), 1); else unsetenv("TZ");
    tzset();
    // A failing ASSERT leaves the test at once, so the zone is restored before it.
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(*first, *second);
    EXPECT_EQ(*first, *third);
}

// A package that takes its media over gives the bytes of one that only reads them, and lets
// go of each file (stored ahead or not) once it is in the archive.
TEST(DocxPackage, TakenMediaGiveTheSameBytesAndAreLetGo) {
    std::vector<MediaFile> media = two_media();
    // This file comes compressed ahead: its `bytes` are empty and the deflated data fills the
    // fourth field.
    media.push_back({"figure3.svg", "rIdSvg3", {}, deflate_bytes(bytes_of("<svg/>")).value()});
    // The explicit span picks the call that only reads. It has to come first, since the next call
    // takes the media over.
    const auto read = write_docx_package(deflate_bytes(bytes_of("<w:p/>")).value(), std::span<const MediaFile>(media), properties());
    const auto taken = write_docx_package(deflate_bytes(bytes_of("<w:p/>")).value(), std::move(media), properties());
    ASSERT_TRUE(read && taken);
    EXPECT_EQ(*read, *taken);
    for (const MediaFile& file : media) {
        EXPECT_TRUE(file.bytes.empty()) << file.name;
        EXPECT_FALSE(file.stored.has_value()) << file.name;
    }
}

TEST(DocxPackage, VariablePartsCarryTheirTexts) {
    const auto bytes = write_docx_package("<w:p><w:r><w:t>Body</w:t></w:r></w:p>", two_media(),
                                          properties("R&D \xef\xbf\xbf hall"));
    ASSERT_TRUE(bytes.has_value());
    const auto entries = zip_entries(*bytes);
    // The title's bytes EF BF BF are U+FFFF, which XML 1.0 does not allow. It is dropped and the
    // blanks on both sides stay, hence two blanks before "hall". The empty creator keeps its
    // element.
    EXPECT_NE(find(entries, "docProps/core.xml")->data.find(
                  "<dc:title>R&amp;D  hall</dc:title><dc:subject>Structural analysis report"
                  "</dc:subject><dc:creator></dc:creator><dc:description>Two bays"
                  "</dc:description></cp:coreProperties>\n"),
              std::string::npos);
    const std::string& document = find(entries, "word/document.xml")->data;
    // The body goes in as ready XML, unescaped, followed by the section properties. The page is A4
    // in twentieths of a point: 11906 / 1440 inch is 210 mm.
    EXPECT_NE(document.find("<w:body><w:p><w:r><w:t>Body</w:t></w:r></w:p><w:sectPr>"
                            "<w:footerReference w:type=\"default\" r:id=\"rIdFooter\"/>"
                            "<w:pgSz w:w=\"11906\" w:h=\"16838\"/>"),
              std::string::npos);
    EXPECT_TRUE(document.ends_with("</w:sectPr></w:body></w:document>\n"));
    const std::string& rels = find(entries, "word/_rels/document.xml.rels")->data;
    // Targets are relative to the word folder, so they lack the "word/" of the entry names. The
    // ids are the second field of each MediaFile.
    EXPECT_NE(rels.find("<Relationship Id=\"rIdPng1\" Type=\"http://schemas.openxmlformats.org/"
                        "officeDocument/2006/relationships/image\" Target=\"media/figure1.png\"/>"
                        "<Relationship Id=\"rIdSvg1\""),
              std::string::npos);
    EXPECT_NE(rels.find("Id=\"rIdStyles\""), std::string::npos);
    EXPECT_TRUE(rels.ends_with("</Relationships>\n"));
}

TEST(DocxPackage, FooterShowsTitleAndPageOfPages) {
    const std::string footer = footer_xml("Hall & annex");
    // 9638 twentieths of a point are 170 mm, 40 mm less than the page width.
    EXPECT_NE(footer.find("<w:tabs><w:tab w:val=\"right\" w:pos=\"9638\"/></w:tabs>"),
              std::string::npos);
    // A field is a run sequence: begin, instruction, separate, last known result, end. The "1" is
    // what shows until a program updates the field.
    const std::string field_runs =
        "<w:r><w:t xml:space=\"preserve\">Hall &amp; annex</w:t></w:r><w:r><w:tab/></w:r>"
        "<w:r><w:t xml:space=\"preserve\">Page </w:t></w:r>"
        "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r>"
        "<w:r><w:instrText xml:space=\"preserve\"> PAGE </w:instrText></w:r>"
        "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>1</w:t></w:r>"
        "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>"
        "<w:r><w:t xml:space=\"preserve\"> of </w:t></w:r>"
        "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r>"
        "<w:r><w:instrText xml:space=\"preserve\"> NUMPAGES </w:instrText></w:r>";
    EXPECT_NE(footer.find(field_runs), std::string::npos);
    EXPECT_TRUE(footer.ends_with("</w:p></w:ftr>\n"));
}

TEST(DocxPackage, AFailedEntryIsAWriteErrorAndNoBytes) {
    // Two media files of one name cannot both be entries of the archive.
    const std::vector<MediaFile> media{{"figure1.png", "rIdPng1", bytes_of("a")},
                                       {"figure1.png", "rIdPng2", bytes_of("b")}};
    const auto bytes = write_docx_package("", media, properties());
    ASSERT_FALSE(bytes.has_value());
    // The error is a variant; get_if gives null if it holds another kind, so the pointer is
    // checked before its text is read.
    const auto* write = std::get_if<report_error::Write>(&bytes.error());
    ASSERT_NE(write, nullptr);
    EXPECT_EQ(write->text, "two entries are named word/media/figure1.png");
    EXPECT_EQ(report_error_message(bytes.error()),
              "cannot write the report document: two entries are named word/media/figure1.png");
    EXPECT_EQ(report_error_message(report_error::Render{"drawing 2: bad"}),
              "cannot render a drawing of the report: drawing 2: bad");
}

}  // namespace
}  // namespace quillbeam::report
