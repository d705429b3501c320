#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "report/src/docx/body_stream.hpp"
#include "report/src/docx/deflate.hpp"
#include "report/src/docx/png_encode.hpp"
#include "report/src/docx/zip_archive.hpp"
#include "report/tests/png_pixels.hpp"
#include "report/tests/zip_entries.hpp"

namespace quillbeam::report {
namespace {

std::string repeated(std::size_t size, std::string_view pattern) {
    std::string out;
    while (out.size() < size) out += pattern;
    out.resize(size);
    return out;
}

// A prefix in stored blocks (one, several, none) before a deflated bulk reads back as the two
// joined, with the CRC and size of the whole.
TEST(Deflate, PrefixAndBulkInflateToOneText) {
    struct Row { std::size_t prefix; std::size_t bulk; };
    const Row rows[] = {{0, 0}, {600, 0}, {0, 5000}, {600, 200000}, {65535, 10}, {65536, 10}, {200001, 3}};
    for (const Row& row : rows) {
        const std::string prefix = repeated(row.prefix, "<w:document head=\"1\">");
        const std::string bulk = repeated(row.bulk, "<w:tc><w:p><w:r><w:t>12.50</w:t></w:r></w:p></w:tc>");
        const auto stored = deflate_bytes(text_bytes(bulk), text_bytes(prefix));
        ASSERT_TRUE(stored.has_value()) << stored.error();
        EXPECT_TRUE(stored->deflated);
        EXPECT_EQ(stored->size, row.prefix + row.bulk);
        EXPECT_EQ(stored->crc32, crc32_of(text_bytes(prefix + bulk)));
        EXPECT_EQ(testing::inflated(*stored), prefix + bulk) << row.prefix << " + " << row.bulk;
    }
    // Repetitive XML shrinks to a small part of itself at the fast level.
    const std::string xml = repeated(1 << 20, "<w:tc><w:p><w:r><w:t>-123.45</w:t></w:r></w:p></w:tc>");
    EXPECT_LT(deflate_bytes(text_bytes(xml))->bytes.size(), xml.size() / 20);
    // The CRC-32 of ZIP and PNG ("123456789" is its check value).
    EXPECT_EQ(crc32_of(text_bytes("123456789")), 0xcbf43926u);
}

// A text deflated piece by piece, with a prefix known only at the end, reads back whole.
TEST(BodyStream, PiecesAndALatePrefixInflateToOneText) {
    for (const std::size_t pieces : {0, 1, 7}) {
        BodyStream stream;
        std::string whole;
        for (std::size_t k = 0; k < pieces; ++k) {
            const std::string piece = repeated(100000 + 977 * k, "<w:tr><w:tc><w:t>" + std::to_string(k) + "</w:t></w:tc></w:tr>");
            ASSERT_TRUE(stream.add(piece).has_value());
            whole += piece;
        }
        ASSERT_TRUE(stream.add("").has_value());
        const std::string prefix = repeated(70000, "<w:document><w:body>");
        const auto stored = stream.finish(prefix);
        ASSERT_TRUE(stored.has_value()) << stored.error();
        EXPECT_EQ(stored->size, prefix.size() + whole.size());
        EXPECT_EQ(stored->crc32, crc32_of(text_bytes(prefix + whole)));
        EXPECT_EQ(testing::inflated(*stored), prefix + whole) << pieces;
        EXPECT_FALSE(stream.add("more").has_value());  // the stream has ended
    }
}

TEST(ZipArchive, RefusesWhatTheFormatCannotHold) {
    const StoredBytes empty = stored_bytes({});
    const std::vector<ZipEntry> twice{zip_entry("a.xml", empty), zip_entry("a.xml", empty)};
    EXPECT_EQ(zip_archive(twice).error(), "two entries are named a.xml");
    std::vector<std::string> names;
    for (int i = 0; i < 65536; ++i) names.push_back(std::to_string(i));
    std::vector<ZipEntry> many;
    for (const std::string& name : names) many.push_back(zip_entry(name, empty));
    EXPECT_EQ(zip_archive(many).error(), "more than 65535 entries");
    many.pop_back();
    const auto largest = zip_archive(many);
    ASSERT_TRUE(largest.has_value());
    EXPECT_EQ(testing::zip_entries(*largest).size(), 65535u);
    StoredBytes huge = empty;
    huge.size = std::uint64_t{1} << 32;  // claimed only: the check comes before any copy
    EXPECT_EQ(zip_archive(std::vector<ZipEntry>{zip_entry("big.svg", huge)}).error(),
              "big.svg is larger than 4 GiB");
}

// An opaque picture is written as RGB, one with any transparency as RGBA; both decode to the
// pixels they were made from, and cairo's premultiplied words to the straight colours.
TEST(PngEncode, OpaquePicturesDropTheirAlpha) {
    const std::uint32_t w = 7, h = 5;
    std::vector<std::uint8_t> rgba(w * h * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = static_cast<std::uint8_t>(i * 3);
        rgba[i + 1] = static_cast<std::uint8_t>(255 - i);
        rgba[i + 2] = static_cast<std::uint8_t>(i / 4);
        rgba[i + 3] = 255;
    }
    const auto colour_type = [](const std::vector<std::uint8_t>& png) { return png[25]; };
    const auto opaque = encode_png_rgba(rgba, w, h);
    ASSERT_TRUE(opaque.has_value());
    EXPECT_EQ(colour_type(*opaque), 2);  // RGB
    EXPECT_EQ(testing::decode_png(*opaque).rgba, rgba);
    EXPECT_EQ(testing::png_chunks(*opaque), (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));

    rgba[4 * 9 + 3] = 128;
    const auto translucent = encode_png_rgba(rgba, w, h);
    ASSERT_TRUE(translucent.has_value());
    EXPECT_EQ(colour_type(*translucent), 6);  // RGBA
    EXPECT_EQ(testing::decode_png(*translucent).rgba, rgba);

    EXPECT_FALSE(encode_png_rgba(rgba, w, h + 1).has_value());

    // Two pixels of cairo's ARGB32: half-transparent red (premultiplied 128, 0, 0) and white.
    const std::uint32_t words[2] = {0x80800000u, 0xffffffffu};
    const auto from_cairo =
        encode_png_argb32(reinterpret_cast<const std::uint8_t*>(words), sizeof words, 2, 1);
    ASSERT_TRUE(from_cairo.has_value());
    EXPECT_EQ(testing::decode_png(*from_cairo).rgba,
              (std::vector<std::uint8_t>{255, 0, 0, 128, 255, 255, 255, 255}));
}

}  // namespace
}  // namespace quillbeam::report
