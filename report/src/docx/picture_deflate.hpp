#pragma once
// The zlib stream of a PNG picture's rows, made as they are written: the rows are not filtered
// (a drawing's flat colours, thin lines and text on a plain ground repeat along a row and from
// one row to the next, which the deflater finds as they are) and are handed to the package's
// fast deflater in bands of rows.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "report/src/docx/deflate.hpp"

namespace quillbeam::report {

// One deflater serves picture after picture, keeping its buffers (a picture's stream takes a
// megabyte or two, cheaper kept than found and cleared again by the system).
class PictureDeflater {
public:
    // Starts a stream of rows of `row_bytes` bytes. Throws std::bad_alloc.
    void start(std::size_t row_bytes);

    // Where the next row's bytes (its filter byte excluded, `row_bytes` of them) are written in
    // place, with 16 bytes of room past them; `add_written_row` then takes them as the next row.
    std::uint8_t* row_to_write() { return band_.data() + used_ + 1; }
    // Fails with the compressor's message, after which the picture must be started again.
    std::expected<void, std::string> add_written_row();
    // The next row, whose bytes are those of the row before it.
    std::expected<void, std::string> add_repeated_row();

    // The whole zlib stream (RFC 1950) of the rows, each with filter type 0 (none), held by
    // the deflater until it starts again.
    std::expected<std::span<const std::uint8_t>, std::string> finish();
    // Lets go of buffers grown far beyond a report picture's.
    void trim();

private:
    std::expected<void, std::string> hand_over(bool last);

    std::size_t line_ = 1;  // a row in the stream: its filter byte, then its bytes
    // The rows not yet handed over, one after the other, then slack for wide writes.
    std::vector<std::uint8_t> band_;
    std::size_t used_ = 0;
    std::unique_ptr<DeflateStream> stream_;
    std::vector<std::uint8_t> out_;
};

}  // namespace quillbeam::report
