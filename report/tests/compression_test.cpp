#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "report/src/docx/body_stream.hpp"
#include "report/src/docx/deflate.hpp"
#include "report/src/docx/deflate_blocks.hpp"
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

// A raw DEFLATE stream inflated by zlib, as word processors read the package; nullopt when zlib
// finds it invalid or it does not end where its bytes do.
std::optional<std::string> zlib_inflated(std::span<const std::uint8_t> stream) {
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return std::nullopt;
    std::string out;
    char room[65536];
    z.next_in = const_cast<Bytef*>(stream.data());
    z.avail_in = static_cast<uInt>(stream.size());
    int code = Z_OK;
    while (code == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(room);
        z.avail_out = sizeof room;
        code = inflate(&z, Z_NO_FLUSH);
        out.append(room, sizeof room - z.avail_out);
        if (code == Z_BUF_ERROR && z.avail_in == 0) break;
    }
    const bool whole = code == Z_STREAM_END && z.avail_in == 0;
    inflateEnd(&z);
    return whole ? std::optional(out) : std::nullopt;
}

// Bytes no match shortens, which libdeflate keeps in stored blocks.
std::string noise(std::size_t size, std::uint32_t seed) {
    std::string out(size, '\0');
    for (char& c : out) {
        seed = seed * 1664525u + 1013904223u;
        c = static_cast<char>(seed >> 24);
    }
    return out;
}

// The last block of streams of each block type, and streams that break the format.
TEST(Deflate, LastBlockOfAStream) {
    struct Row {
        std::vector<std::uint8_t> stream;
        std::size_t header_bit, end_bit;  // 0, 0: invalid
    };
    const Row rows[] = {
        {{0x03, 0x00}, 0, 10},                          // fixed codes, the end of block alone
        {{0x01, 0x00, 0x00, 0xff, 0xff}, 0, 40},        // stored, empty
        {{0x00, 0x00, 0x00, 0xff, 0xff, 0x03, 0x00}, 40, 50},  // an empty stored block first
        {{0x07}, 0, 0},                                 // block type 3
        {{}, 0, 0},
        {{0x01, 0x05, 0x00, 0x00, 0x00}, 0, 0},         // NLEN not the complement of LEN
        {{0x01, 0x05, 0x00, 0xfa, 0xff, 'a'}, 0, 0},    // ends before its stored bytes
        {{0x02, 0x00}, 0, 0},                           // an open stream with no last block
    };
    for (const Row& row : rows) {
        const auto block = last_deflate_block(row.stream);
        if (row.end_bit == 0) {
            EXPECT_FALSE(block.has_value()) << row.stream.size();
            continue;
        }
        ASSERT_TRUE(block.has_value()) << block.error();
        EXPECT_EQ(block->header_bit, row.header_bit);
        EXPECT_EQ(block->end_bit, row.end_bit);
    }
    // libdeflate's own streams of several dynamic blocks: the last ends where its bytes do,
    // and a stream cut short has no last block.
    const std::string text = repeated(3 << 20, "<w:tc><w:p><w:r><w:t>-123.45</w:t></w:r></w:p></w:tc>") + noise(5000, 7);
    const auto stored = deflate_bytes(text_bytes(text));
    ASSERT_TRUE(stored.has_value());
    const auto block = last_deflate_block(stored->bytes);
    ASSERT_TRUE(block.has_value()) << block.error();
    EXPECT_GT(block->header_bit, 0u);
    EXPECT_EQ((block->end_bit + 7) / 8, stored->bytes.size());
    const std::vector<std::uint8_t> cut(stored->bytes.begin(), stored->bytes.end() - 3);
    EXPECT_FALSE(last_deflate_block(cut).has_value());
}

// Pieces deflated apart join into one stream that zlib reads as their text: long and short
// pieces, empty ones, noise kept in stored blocks, and ends at every bit of a byte.
TEST(Deflate, PiecesJoinIntoOneStream) {
    std::vector<std::string> many;  // of 1 … 60 bytes: their streams end at every bit
    for (std::size_t k = 1; k <= 60; ++k) many.push_back(repeated(k, "w:t" + std::to_string(k * k)));
    const std::vector<std::vector<std::string>> rows = {
        {""},
        {"", ""},
        {repeated(300000, "<w:tr><w:tc>1.5</w:tc></w:tr>")},
        {noise(70000, 1), "abcde", "", repeated(2 << 20, "<polyline points=\"1.25,2.50\"/>"), noise(10, 2)},
        many,
    };
    for (const auto& pieces : rows) {
        std::vector<std::uint8_t> stream;
        std::string whole;
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            ASSERT_TRUE(append_deflated_piece(stream, text_bytes(pieces[k]), k + 1 == pieces.size()).has_value());
            whole += pieces[k];
        }
        EXPECT_EQ(zlib_inflated(stream), whole) << pieces.size() << " pieces";
    }
}

// A text deflated piece by piece, with a prefix known only at the end, reads back whole.
TEST(BodyStream, PiecesAndALatePrefixInflateToOneText) {
    // Texts of a tenth of a piece each, of whole pieces, and of one long text across several.
    struct Row {
        std::size_t texts, size, step;
    };
    const Row rows[] = {{0, 0, 0}, {1, 100000, 0}, {7, 100000, 977}, {3, BodyStream::piece_bytes, 0},
                        {2, 2 * BodyStream::piece_bytes + 12345, 0}, {40, 80000, 4999}};
    for (const auto& [texts, size, step] : rows) {
        BodyStream stream;
        std::string whole;
        for (std::size_t k = 0; k < texts; ++k) {
            const std::string piece = repeated(size + step * k, "<w:tr><w:tc><w:t>" + std::to_string(k) + "</w:t></w:tc></w:tr>");
            ASSERT_TRUE(stream.add(piece).has_value());
            whole += piece;
        }
        ASSERT_TRUE(stream.add("").has_value());
        const std::string prefix = repeated(70000, "<w:document><w:body>");
        const auto stored = stream.finish(prefix);
        ASSERT_TRUE(stored.has_value()) << stored.error();
        EXPECT_EQ(stored->size, prefix.size() + whole.size());
        EXPECT_EQ(stored->crc32, crc32_of(text_bytes(prefix + whole)));
        EXPECT_EQ(testing::inflated(*stored), prefix + whole) << texts << " texts";
        EXPECT_EQ(zlib_inflated(stored->bytes), prefix + whole) << texts << " texts";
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

// An opaque picture is written as RGB, one with any transparency (in any row) as RGBA; both
// decode to the pixels they were made from, and cairo's premultiplied words to the straight
// colours.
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

    // Cairo's words opaque but where a row (the first, a middle one after repeated rows, the
    // last) has one transparent pixel: RGBA only then, and the same pixels either way.
    struct Row {
        const char* name;
        int row;  // with the transparent pixel; -1: none
        std::uint8_t type;
    };
    for (const Row& row : {Row{"opaque", -1, 2}, Row{"first row", 0, 6}, Row{"after repeated rows", 3, 6},
                           Row{"last row", 4, 6}}) {
        SCOPED_TRACE(row.name);
        std::vector<std::uint32_t> argb(std::size_t{w} * h, 0xff2040a0u);
        for (std::uint32_t x = 0; x < w; ++x) argb[4 * w + x] = 0xff000000u | (x * 30);
        if (row.row >= 0) argb[static_cast<std::size_t>(row.row) * w + 2] = 0;
        const auto png = encode_png_argb32(reinterpret_cast<const std::uint8_t*>(argb.data()), 4 * w, w, h);
        ASSERT_TRUE(png.has_value());
        EXPECT_EQ(colour_type(*png), row.type);
        const testing::Pixels decoded = testing::decode_png(*png);
        ASSERT_EQ(decoded.rgba.size(), argb.size() * 4);
        for (std::size_t p = 0; p < argb.size(); ++p) {
            const std::uint32_t a = argb[p] >> 24;
            const std::uint8_t expected[4] = {static_cast<std::uint8_t>(a == 0 ? 0 : argb[p] >> 16),
                                              static_cast<std::uint8_t>(a == 0 ? 0 : argb[p] >> 8),
                                              static_cast<std::uint8_t>(a == 0 ? 0 : argb[p]), static_cast<std::uint8_t>(a)};
            EXPECT_TRUE(std::equal(expected, expected + 4, decoded.rgba.data() + 4 * p)) << "pixel " << p;
        }
    }
}

// Pictures of every kind the deflater meets decode to the pixels they were made from: flat
// ground over several blocks, rows repeated from the first on, slanted and vertical edges,
// noise that leaves only literals, bands of repeated rows all through the rows the deflater
// holds, literals whose counts make the longest Huffman codes pass 15 bits, rows wider than
// DEFLATE's window, and pictures of one pixel, one column or one row.
TEST(PngEncode, EveryKindOfPictureDecodesToItsPixels) {
    struct Row {
        const char* name;
        std::uint32_t w, h;
        bool translucent;
        std::uint8_t (*byte)(std::uint32_t x, std::uint32_t y, std::uint32_t channel);
    };
    const auto noise = [](std::uint32_t x, std::uint32_t y, std::uint32_t c) {
        std::uint32_t v = (x * 73856093u) ^ (y * 19349663u) ^ (c * 83492791u);
        v ^= v >> 13;
        v *= 0x5bd1e995u;
        return static_cast<std::uint8_t>(v >> 15);
    };
    const Row rows[] = {
        {"flat ground over several blocks", 1800, 120, false, [](std::uint32_t, std::uint32_t, std::uint32_t c) {
             return static_cast<std::uint8_t>(c == 2 ? 248 : 250);
         }},
        {"rows repeated from the first", 300, 40, false, [](std::uint32_t x, std::uint32_t, std::uint32_t c) {
             return static_cast<std::uint8_t>((x * 7 + c) % 5 == 0 ? 30 : 250);
         }},
        {"slanted and vertical edges", 640, 200, false, [](std::uint32_t x, std::uint32_t y, std::uint32_t c) {
             const bool line = (x + y) % 97 < 3 || (x + 1000 - y) % 89 < 2 || x % 50 == 0;
             return static_cast<std::uint8_t>(line ? 20 + 40 * c : 250 - ((x ^ y) % 3));
         }},
        {"noise", 257, 131, false, noise},
        {"bands of repeated noisy rows", 251, 100, false, [](std::uint32_t x, std::uint32_t y, std::uint32_t c) {
             const std::uint32_t band = y / 3;
             return static_cast<std::uint8_t>((x * 31 + band * 17 + c * 7) % 11 < 4 ? band * 9 : 250);
         }},
        {"noise, translucent", 129, 65, true, noise},
        {"counts that pass 15 bits", 2000, 40, false, [](std::uint32_t x, std::uint32_t y, std::uint32_t c) {
             // Value k in about one byte of 1.6^k: a Fibonacci-like spread of literal counts.
             const std::uint32_t i = (y * 2000 + x) * 3 + c;
             std::uint32_t h = i * 2654435761u;
             h ^= h >> 16;
             std::uint32_t k = 0;
             for (std::uint32_t limit = 0xffffffffu / 5 * 3; k < 24 && h < limit; ++k) limit = limit / 5 * 3;
             return static_cast<std::uint8_t>(k * 10 + (i % 2));
         }},
        {"rows wider than the window", 12000, 6, false, [](std::uint32_t x, std::uint32_t y, std::uint32_t c) {
             return static_cast<std::uint8_t>(y == 3 ? 9 : (x / 700 + c) % 4 * 60);
         }},
        {"one pixel", 1, 1, false, [](std::uint32_t, std::uint32_t, std::uint32_t c) { return static_cast<std::uint8_t>(c); }},
        {"one column", 1, 300, true, [](std::uint32_t, std::uint32_t y, std::uint32_t c) {
             return static_cast<std::uint8_t>(y / 7 + c);
         }},
        {"one row", 700, 1, false, [](std::uint32_t x, std::uint32_t, std::uint32_t) {
             return static_cast<std::uint8_t>(x < 350 ? 250 : x % 3);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::uint8_t> rgba(std::size_t{row.w} * row.h * 4);
        for (std::uint32_t y = 0; y < row.h; ++y)
            for (std::uint32_t x = 0; x < row.w; ++x) {
                std::uint8_t* p = rgba.data() + (std::size_t{y} * row.w + x) * 4;
                for (std::uint32_t c = 0; c < 3; ++c) p[c] = row.byte(x, y, c);
                p[3] = row.translucent ? static_cast<std::uint8_t>(64 + (x + y) % 192) : 255;
            }
        const auto png = encode_png_rgba(rgba, row.w, row.h);
        ASSERT_TRUE(png.has_value()) << png.error();
        const testing::Pixels decoded = testing::decode_png(*png);
        EXPECT_EQ(decoded.width, row.w);
        EXPECT_EQ(decoded.height, row.h);
        EXPECT_TRUE(decoded.rgba == rgba);
    }
}

}  // namespace
}  // namespace quillbeam::report
