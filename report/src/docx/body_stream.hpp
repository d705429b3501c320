#pragma once
// A document text deflated as it is written, so that a report of hundreds of megabytes of
// tables is never held whole: the text is cut into pieces of a megabyte, each deflated by
// libdeflate on its own at the fast level and appended to one raw DEFLATE stream, and then
// dropped. A short prefix that is only known at the end (the head of the document, its title
// page and contents) goes before the stream in stored blocks.

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "report/src/docx/deflate.hpp"

namespace quillbeam::report {

class BodyStream {
public:
    // Deflates `text` after what came before. Fails with "out of memory", after which every
    // call fails with it.
    std::expected<void, std::string> add(std::string_view text);
    // The bytes of `prefix` followed by everything added, as the archive stores them. Ends the
    // stream.
    std::expected<StoredBytes, std::string> finish(std::string_view prefix);

    std::uint64_t size() const { return size_; }  // bytes added

    // Bytes of text deflated on their own: matches reach back within a piece only, which
    // costs a report's XML about a thousandth of its compressed size.
    static constexpr std::size_t piece_bytes = std::size_t{1} << 20;

private:
    std::expected<void, std::string> deflate_piece(std::string_view piece, bool last);

    std::string pending_;  // the text after the last whole piece, shorter than a piece
    std::vector<std::uint8_t> out_;
    std::uint32_t crc_ = 0;
    std::uint64_t size_ = 0;
    std::string error_;
};

}  // namespace quillbeam::report
