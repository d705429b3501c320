#pragma once
// A ZIP archive written in memory, with entries that read the same on every machine. Every
// entry is compressed (or kept) before the archive is laid out, so that the archive is made in
// one buffer of its final size.

#include <cstdint>
#include <expected>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "report/src/docx/deflate.hpp"

namespace quillbeam::report {

// One entry, borrowing its name and bytes until zip_archive returns.
struct ZipEntry {
    std::string_view name;  // the path inside the archive, '/'-separated
    bool deflated = false;
    std::uint32_t crc32 = 0;             // of the bytes before compression
    std::uint64_t size = 0;              // before compression
    std::span<const std::uint8_t> data;  // as stored
};

// The entry of `stored`, which must outlive it.
ZipEntry zip_entry(std::string_view name, const StoredBytes& stored);

// The archive of `entries` in their order, every entry carrying the DOS time 1980-01-01 00:00
// and the Unix mode -rw-r--r--. Fails when an entry, or the archive, would pass the 4 GiB or
// 65,535 entries of a ZIP archive without its 64-bit extension, or when two entries have one
// name.
// `written(k)`, when given, is called once entry k's bytes are in the archive: a caller may
// then let them go.
std::expected<std::vector<std::uint8_t>, std::string> zip_archive(
    std::span<const ZipEntry> entries, const std::function<void(std::size_t)>& written = {});

// Whether the package keeps a file as it is: a name ending in ".png" (compared
// case-sensitively), as PNG data does not compress further; any other is deflated.
bool stored_uncompressed(std::string_view name);

}  // namespace quillbeam::report
