#pragma once
// The zlib stream of a PNG picture's rows, made for drawings: flat colours, thin lines and
// text on a plain ground. Rows are not filtered; a run of bytes is matched against four
// places only: the pixel to the left (the ground, a flat shape), the pixel above (a vertical
// edge, a row repeated) and the two pixels diagonally above (a slanted edge); what no run
// covers is a literal, and each block of rows gets Huffman codes of its own. A general LZ77
// search finds little more in a drawing and costs several times as much: this one compares
// each byte a few times, and a repeated row not at all.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "report/src/docx/page_buffer.hpp"

namespace quillbeam::report {

// One deflater serves picture after picture, keeping its buffers (a picture's stream and its
// tokens take a megabyte or two, cheaper kept than found and cleared again by the system).
class PictureDeflater {
public:
    // Starts a stream of rows of `row_bytes` bytes, pixels of `pixel_bytes` (1 … 4) bytes each.
    void start(std::size_t row_bytes, std::size_t pixel_bytes);

    // Where the next row's bytes (its filter byte excluded, `row_bytes` of them) are written in
    // place, with 16 bytes of room past them; `add_written_row` then takes them as the next row.
    std::uint8_t* row_to_write() { return rows_.data() + current_ + 1; }
    void add_written_row();
    // The next row, whose bytes are those of the row before it.
    void add_repeated_row();

    // The whole zlib stream (RFC 1950) of the rows, each with filter type 0 (none), held by
    // the deflater until it starts again. Throws std::bad_alloc, as adding a row may.
    std::span<const std::uint8_t> finish();
    // Lets go of buffers grown far beyond a report picture's.
    void trim();

private:
    void tokenise();
    void literals(const std::uint8_t* bytes, std::size_t count);
    void match(std::size_t length, std::size_t distance_index);
    void emit_run(std::size_t run, std::size_t distance_index);
    void end_row();
    void count_row();    // the row just added, in the stream and its block; a full block is written
    void start_block();  // no tokens and no counts
    void write_block(bool last);
    std::uint8_t* room(std::size_t bytes);

    std::size_t row_bytes_ = 0;
    std::size_t line_ = 1;  // a row in the stream: its filter byte, then its bytes
    std::size_t pixel_bytes_ = 1;
    // The distances a match may reach back: a pixel, a row less a pixel, a row, a row and a
    // pixel; those farther than DEFLATE's window are not used.
    std::size_t distances_[4] = {};
    std::size_t distance_codes_[4] = {};  // DEFLATE's distance code of each
    std::size_t distance_count_ = 0;
    // Rows as the stream holds them, one after the other (so that a match may reach into the
    // row before), then slack for wide reads: the row being added starts at `current_`, the
    // one before it just before.
    std::vector<std::uint8_t> rows_;
    std::size_t current_ = 0;
    std::uint64_t stream_bytes_ = 0;  // before the row being added
    // A literal byte, or a match: the length in the low bits, the distance's index above it
    // and the top bit set; sized for a block's tokens, of which the first `token_count_` hold.
    std::vector<std::uint32_t> tokens_;
    std::size_t token_count_ = 0;
    std::uint32_t literal_counts_[286] = {};
    // Literal bytes counted apart, alternately in two tables, which `write_block` adds to the
    // others: counting a run of one byte value in one table would make each count wait for
    // the one before.
    std::uint32_t byte_counts_[2][256] = {};
    std::uint32_t distance_counts_[30] = {};
    std::size_t block_bytes_ = 0;  // of the stream, in the tokens not yet written
    std::uint32_t adler_ = 1;
    std::uint64_t bits_ = 0;  // not yet written, the first in the lowest bit
    unsigned bit_count_ = 0;
    PageBuffer out_;  // grown as blocks are written
    std::size_t out_size_ = 0, out_capacity_ = 0;
};

}  // namespace quillbeam::report
