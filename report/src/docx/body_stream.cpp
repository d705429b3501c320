#include "report/src/docx/body_stream.hpp"

// zlib for crc32_combine: the CRC of a prefix known last joined to that of the stream.
#include <zlib.h>

#include <new>

namespace quillbeam::report {

BodyStream::BodyStream() {
    try {
        stream_ = std::make_unique<DeflateStream>();
    } catch (const std::bad_alloc&) {
        error_ = "out of memory";
    }
}

BodyStream::~BodyStream() = default;

std::expected<void, std::string> BodyStream::add(std::string_view text) {
    if (!error_.empty()) return std::unexpected(error_);
    const std::span<const std::uint8_t> bytes = text_bytes(text);
    if (auto added = stream_->add(bytes, false, out_); !added) {
        error_ = added.error();
        return std::unexpected(error_);
    }
    crc_ = crc32_of(bytes, crc_);
    size_ += text.size();
    return {};
}

std::expected<StoredBytes, std::string> BodyStream::finish(std::string_view prefix) {
    if (!error_.empty()) return std::unexpected(error_);
    if (auto ended = stream_->add({}, true, out_); !ended) {
        error_ = ended.error();
        return std::unexpected(error_);
    }
    try {
        // The prefix in stored blocks, then the stream, with the CRC of the whole.
        auto head = stored_blocks(text_bytes(prefix));
        StoredBytes stored{true, 0, prefix.size() + size_, std::move(head)};
        const std::uint32_t prefix_crc = crc32_of(text_bytes(prefix));
        stored.crc32 = static_cast<std::uint32_t>(crc32_combine(prefix_crc, crc_, static_cast<z_off_t>(size_)));
        stored.bytes.insert(stored.bytes.end(), out_.begin(), out_.end());
        std::vector<std::uint8_t>().swap(out_);
        error_ = "the stream has ended";
        return stored;
    } catch (const std::bad_alloc&) {
        error_ = "out of memory";
        return std::unexpected(error_);
    }
}

}  // namespace quillbeam::report
