#pragma once
// A document text deflated as it is written, so that a report of hundreds of megabytes of
// tables is never held whole: each piece is handed to zlib (one raw DEFLATE stream at its
// fastest level) and can then be dropped. A short prefix that is only known at the end (the
// head of the document, its title page and contents) goes before the stream in stored blocks.

#include <cstdint>
#include <expected>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "report/src/docx/deflate.hpp"

namespace quillbeam::report {

class BodyStream {
public:
    BodyStream();
    ~BodyStream();
    BodyStream(const BodyStream&) = delete;
    BodyStream& operator=(const BodyStream&) = delete;

    // Deflates `text` after what came before. Fails with zlib's message, after which every
    // call fails with it.
    std::expected<void, std::string> add(std::string_view text);
    // The bytes of `prefix` followed by everything added, as the archive stores them. Ends the
    // stream.
    std::expected<StoredBytes, std::string> finish(std::string_view prefix);

    std::uint64_t size() const { return size_; }  // bytes added

private:
    struct Zlib;
    std::unique_ptr<Zlib> zlib_;
    std::vector<std::uint8_t> out_;
    std::uint32_t crc_ = 0;
    std::uint64_t size_ = 0;
    std::string error_;
};

}  // namespace quillbeam::report
