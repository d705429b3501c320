#pragma once
// Where the last block of a raw DEFLATE stream (RFC 1951) lies, found by walking its blocks:
// each block's codes are read and its symbols passed over without writing what they stand for.
// A stream that libdeflate wrote in one call can then go on in another: its last block made an
// ordinary one, and the stream brought to a byte boundary, the next stream's blocks follow it.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <span>
#include <string>

namespace quillbeam::report {

// Bit positions in a stream, counted from the lowest bit of its first byte.
struct LastBlock {
    std::size_t header_bit = 0;  // of the block's BFINAL bit
    std::size_t end_bit = 0;     // just past its end-of-block code (or its last stored byte)
};

// The last block of `stream`: the first whose BFINAL bit is set. Fails with "the compressed
// data is not valid" for a stream that breaks the format or ends before its last block does.
std::expected<LastBlock, std::string> last_deflate_block(std::span<const std::uint8_t> stream);

}  // namespace quillbeam::report
