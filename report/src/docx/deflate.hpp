#pragma once
// DEFLATE and CRC-32 for the package and its pictures: every byte of a report is deflated
// once, at ISA-L's fast level 1, which takes report XML and drawing rows to less than zlib's
// fastest level does in a quarter to a sixth of its time. CRC-32 is libdeflate's.
//
// ISA-L picks the code for the processor it runs on: a report reads the same on every
// machine, but its compressed bytes may differ between processors of different kinds.

#include <cstdint>
#include <expected>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillbeam::report {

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

// A DEFLATE stream made piece by piece: raw (as a ZIP entry holds it) or in the zlib wrapper
// of RFC 1950 (as a PNG picture's rows are). One stream serves one thread at a time and may be
// started again for the next text, keeping its buffers.
class DeflateStream {
public:
    enum class Wrapper : std::uint8_t { raw, zlib };
    // Throws std::bad_alloc.
    explicit DeflateStream(Wrapper wrapper = Wrapper::raw);
    ~DeflateStream();
    DeflateStream(const DeflateStream&) = delete;
    DeflateStream& operator=(const DeflateStream&) = delete;

    // Deflates `input` after what came before, appending the compressed bytes to `out`; `last`
    // ends the stream. Fails with "out of memory" or the compressor's code, after which the
    // stream must be started again.
    std::expected<void, std::string> add(std::span<const std::uint8_t> input, bool last,
                                         std::vector<std::uint8_t>& out);
    // Starts a new stream, the same wrapper.
    void restart();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// `prefix` then `bulk`, as one raw DEFLATE stream: the short prefix in stored blocks, the bulk
// deflated at the fast level. Fails with "out of memory".
std::expected<StoredBytes, std::string> deflate_bytes(std::span<const std::uint8_t> bulk,
                                                      std::span<const std::uint8_t> prefix = {});
// `bytes` kept as they are.
StoredBytes stored_bytes(std::span<const std::uint8_t> bytes);

// `bytes` as stored DEFLATE blocks that are not the last of their stream: a raw DEFLATE stream
// may follow them.
std::vector<std::uint8_t> stored_blocks(std::span<const std::uint8_t> bytes);

}  // namespace quillbeam::report
