#pragma once
// DEFLATE and CRC-32 for the package and its pictures, through libdeflate at a fast level, so
// that each byte of a report is deflated once: an entry in one call, or a long text a piece at
// a time, the pieces joined into one stream.

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillbeam::report {

// libdeflate's level 1: the fastest, which still takes report XML to about a twentieth.
inline constexpr int fast_deflate_level = 1;

std::span<const std::uint8_t> text_bytes(std::string_view text);

// The CRC-32 of ZIP and PNG, continued from `crc` (0 to start).
std::uint32_t crc32_of(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);

// One entry's bytes as a ZIP archive stores them: deflated, or as they are.
struct StoredBytes {
    bool deflated = false;
    std::uint32_t crc32 = 0;  // of the bytes before compression
    std::uint64_t size = 0;   // before compression
    std::vector<std::uint8_t> bytes;
    friend bool operator==(const StoredBytes&, const StoredBytes&) = default;
};

// `prefix` then `bulk`, as one raw DEFLATE stream: the short prefix in stored blocks, the bulk
// deflated at `level`. Fails with "out of memory".
std::expected<StoredBytes, std::string> deflate_bytes(std::span<const std::uint8_t> bulk,
                                                      std::span<const std::uint8_t> prefix = {},
                                                      int level = fast_deflate_level);
// `piece` deflated on its own at `level` (no match reaches back before it) and appended to
// `out` as the next blocks of a raw DEFLATE stream whose bytes `out` ends with. Unless `last`,
// the stream stays open: its last block is made an ordinary one and the stream brought to a
// byte boundary, for the next piece. So a long text is deflated by libdeflate a piece at a
// time, each piece held only while it is compressed. Fails with "out of memory".
std::expected<void, std::string> append_deflated_piece(std::vector<std::uint8_t>& out,
                                                      std::span<const std::uint8_t> piece, bool last,
                                                      int level = fast_deflate_level);

// `bytes` kept as they are.
StoredBytes stored_bytes(std::span<const std::uint8_t> bytes);

// `bytes` as stored DEFLATE blocks that are not the last of their stream: a raw DEFLATE stream
// may follow them.
std::vector<std::uint8_t> stored_blocks(std::span<const std::uint8_t> bytes);

}  // namespace quillbeam::report
