#include "report/src/docx/body_stream.hpp"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <new>

namespace quillbeam::report {

struct BodyStream::Zlib {
    z_stream z{};
    bool open = false;
    ~Zlib() {
        if (open) deflateEnd(&z);
    }
};

namespace {

// zlib takes at most 4 GiB a call.
constexpr std::size_t max_piece = std::size_t{1} << 30;

std::string zlib_message(const z_stream& z, int code) {
    if (z.msg != nullptr) return z.msg;
    return code == Z_MEM_ERROR ? "out of memory" : "the compressor failed (" + std::to_string(code) + ")";
}

}  // namespace

BodyStream::BodyStream() : zlib_(std::make_unique<Zlib>()) {
    // Raw DEFLATE (no zlib header), a 32 kB window, the default memory.
    const int code = deflateInit2(&zlib_->z, 1, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    if (code == Z_OK) zlib_->open = true;
    else error_ = zlib_message(zlib_->z, code);
}

BodyStream::~BodyStream() = default;

std::expected<void, std::string> BodyStream::add(std::string_view text) {
    if (!error_.empty()) return std::unexpected(error_);
    z_stream& z = zlib_->z;
    try {
        while (!text.empty()) {
            const std::size_t piece = std::min(text.size(), max_piece);
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
            z.avail_in = static_cast<uInt>(piece);
            crc_ = static_cast<std::uint32_t>(crc32(crc_, z.next_in, z.avail_in));
            while (z.avail_in > 0) {
                // Room for about what the piece deflates to, grown as it fills.
                if (out_.capacity() - out_.size() < 65536) out_.reserve(std::max<std::size_t>(2 * out_.capacity(), 1 << 20));
                const std::size_t at = out_.size();
                const std::size_t room = out_.capacity() - at;
                out_.resize(out_.capacity());
                z.next_out = out_.data() + at;
                z.avail_out = static_cast<uInt>(std::min<std::size_t>(room, std::numeric_limits<uInt>::max()));
                const int code = deflate(&z, Z_NO_FLUSH);
                out_.resize(at + (room - z.avail_out));
                if (code != Z_OK && code != Z_BUF_ERROR) {
                    error_ = zlib_message(z, code);
                    return std::unexpected(error_);
                }
            }
            size_ += piece;
            text.remove_prefix(piece);
        }
    } catch (const std::bad_alloc&) {
        error_ = "out of memory";
        return std::unexpected(error_);
    }
    return {};
}

std::expected<StoredBytes, std::string> BodyStream::finish(std::string_view prefix) {
    if (!error_.empty()) return std::unexpected(error_);
    z_stream& z = zlib_->z;
    try {
        int code = Z_OK;
        while (code != Z_STREAM_END) {
            if (out_.capacity() - out_.size() < 65536) out_.reserve(std::max<std::size_t>(2 * out_.capacity(), 1 << 16));
            const std::size_t at = out_.size();
            const std::size_t room = out_.capacity() - at;
            out_.resize(out_.capacity());
            z.next_in = nullptr;
            z.avail_in = 0;
            z.next_out = out_.data() + at;
            z.avail_out = static_cast<uInt>(std::min<std::size_t>(room, std::numeric_limits<uInt>::max()));
            code = deflate(&z, Z_FINISH);
            out_.resize(at + (room - z.avail_out));
            if (code != Z_OK && code != Z_BUF_ERROR && code != Z_STREAM_END) {
                error_ = zlib_message(z, code);
                return std::unexpected(error_);
            }
        }
        deflateEnd(&z);
        zlib_->open = false;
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
