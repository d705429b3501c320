#pragma once
// Reads an archive back, for tests of what the package writer stored: the central directory
// as written (methods, DOS words, attributes), the contents through libzip.

#include <libdeflate.h>
#include <zip.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "report/src/docx/deflate.hpp"
#include "report/src/docx/package.hpp"

namespace quillbeam::report::testing {

// The bytes of an entry prepared for the archive, inflated when they were deflated; empty
// when they do not inflate to their size.
inline std::string inflated(const StoredBytes& stored) {
    if (!stored.deflated) return {stored.bytes.begin(), stored.bytes.end()};
    std::string out(stored.size, '\0');
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    std::size_t actual = 0;
    const auto result = libdeflate_deflate_decompress(d, stored.bytes.data(), stored.bytes.size(),
                                                      out.data(), out.size(), &actual);
    libdeflate_free_decompressor(d);
    if (result != LIBDEFLATE_SUCCESS || actual != out.size()) return {};
    return out;
}

struct StoredEntry {
    std::string name;
    std::uint16_t method = 0;  // 0 stored, 8 deflated
    std::uint8_t opsys = 0;    // high byte of "version made by"; 3 is Unix
    std::uint32_t attributes = 0;
    std::uint16_t dos_time = 0, dos_date = 0;
    std::string data;
};

inline std::uint32_t little_endian(std::span<const std::uint8_t> bytes, std::size_t at,
                                   int size) {
    std::uint32_t value = 0;
    for (int k = size - 1; k >= 0; --k) value = (value << 8) | bytes[at + static_cast<std::size_t>(k)];
    return value;
}

// A media file's bytes, from its stored form when it has one.
inline std::string media_text(const MediaFile& file) {
    if (file.stored) return inflated(*file.stored);
    return {file.bytes.begin(), file.bytes.end()};
}

// Every entry in central-directory order; empty when the bytes are not an archive.
inline std::vector<StoredEntry> zip_entries(std::span<const std::uint8_t> bytes) {
    std::vector<StoredEntry> out;
    if (bytes.size() < 22) return out;
    std::size_t end = bytes.size() - 22;  // no archive comment
    if (little_endian(bytes, end, 4) != 0x06054b50) return out;
    const std::uint32_t count = little_endian(bytes, end + 10, 2);
    std::size_t at = little_endian(bytes, end + 16, 4);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (little_endian(bytes, at, 4) != 0x02014b50) return {};
        StoredEntry entry;
        entry.opsys = static_cast<std::uint8_t>(little_endian(bytes, at + 4, 2) >> 8);
        entry.method = static_cast<std::uint16_t>(little_endian(bytes, at + 10, 2));
        entry.dos_time = static_cast<std::uint16_t>(little_endian(bytes, at + 12, 2));
        entry.dos_date = static_cast<std::uint16_t>(little_endian(bytes, at + 14, 2));
        const std::uint32_t name_length = little_endian(bytes, at + 28, 2);
        const std::uint32_t extra_length = little_endian(bytes, at + 30, 2);
        const std::uint32_t comment_length = little_endian(bytes, at + 32, 2);
        entry.attributes = little_endian(bytes, at + 38, 4);
        entry.name.assign(reinterpret_cast<const char*>(bytes.data() + at + 46), name_length);
        at += 46 + name_length + extra_length + comment_length;
        out.push_back(std::move(entry));
    }

    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive =
        source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    zip_error_fini(&error);
    if (archive == nullptr) {
        if (source) zip_source_free(source);
        return {};
    }
    for (zip_uint64_t i = 0; i < out.size(); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, i, 0, &stat);
        out[i].data.resize(stat.size);
        zip_file_t* file = zip_fopen_index(archive, i, 0);
        const zip_int64_t read = zip_fread(file, out[i].data.data(), out[i].data.size());
        zip_fclose(file);
        if (read != static_cast<zip_int64_t>(stat.size)) out[i].data.clear();
    }
    zip_discard(archive);
    return out;
}

}  // namespace quillbeam::report::testing
