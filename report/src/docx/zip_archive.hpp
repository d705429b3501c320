#pragma once
// A ZIP archive written in memory, with entries that read the same on every machine.

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillbeam::report {

struct ZipEntry {
    std::string name;  // the path inside the archive, '/'-separated
    // The entry's bytes: these pieces one after the other, borrowed until zip_archive
    // returns (a large part is passed where it lies, not copied next to its neighbours).
    std::vector<std::span<const std::uint8_t>> data;
    // When not empty, `data` is unused and the entry is the first entry of this archive (one
    // that zip_archive made, borrowed likewise), copied as it lies compressed: an entry can be
    // deflated ahead, on another thread, and is not deflated again.
    std::span<const std::uint8_t> packed = {};
};

// The archive of `entries` in their order. Every entry carries the DOS time 1980-01-01 00:00
// and the Unix mode -rw-r--r--; a name ending in ".png" (compared case-sensitively) is
// stored, as PNG data does not compress further; every other entry is deflated at the
// default level. Fails with the archive writer's message.
std::expected<std::vector<std::uint8_t>, std::string> zip_archive(
    std::span<const ZipEntry> entries);

std::span<const std::uint8_t> text_bytes(std::string_view text);

}  // namespace quillbeam::report
