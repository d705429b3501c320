#include "report/src/docx/body_stream.hpp"

// zlib for crc32_combine: the CRC of a prefix known last joined to that of the stream.
#include <zlib.h>

#include <algorithm>
#include <new>

namespace quillbeam::report {

std::expected<void, std::string> BodyStream::deflate_piece(std::string_view piece, bool last) {
    if (auto appended = append_deflated_piece(out_, text_bytes(piece), last); !appended) {
        error_ = std::move(appended.error());
        return std::unexpected(error_);
    }
    return {};
}

std::expected<void, std::string> BodyStream::add(std::string_view text) {
    if (!error_.empty()) return std::unexpected(error_);
    crc_ = crc32_of(text_bytes(text), crc_);
    size_ += text.size();
    try {
        // What is left of the last call's text first, made up to a piece.
        if (!pending_.empty()) {
            const std::size_t taken = std::min(piece_bytes - pending_.size(), text.size());
            pending_.append(text.substr(0, taken));
            text.remove_prefix(taken);
            if (pending_.size() < piece_bytes) return {};
            if (auto deflated = deflate_piece(pending_, false); !deflated) return deflated;
            pending_.clear();
        }
        // Whole pieces straight from the text; the rest waits for more.
        for (; text.size() >= piece_bytes; text.remove_prefix(piece_bytes))
            if (auto deflated = deflate_piece(text.substr(0, piece_bytes), false); !deflated) return deflated;
        if (!text.empty()) {
            pending_.reserve(piece_bytes);
            pending_.append(text);
        }
    } catch (const std::bad_alloc&) {
        error_ = "out of memory";
        return std::unexpected(error_);
    }
    return {};
}

std::expected<StoredBytes, std::string> BodyStream::finish(std::string_view prefix) {
    if (!error_.empty()) return std::unexpected(error_);
    // The text not yet deflated ends the stream (an empty piece gives an empty last block).
    if (auto deflated = deflate_piece(pending_, true); !deflated) return std::unexpected(deflated.error());
    std::string().swap(pending_);
    try {
        // The prefix in stored blocks, then the stream, with the CRC of the whole.
        StoredBytes stored{true, 0, prefix.size() + size_, stored_blocks(text_bytes(prefix))};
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
