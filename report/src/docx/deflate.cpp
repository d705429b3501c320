#include "report/src/docx/deflate.hpp"

#include <isa-l/igzip_lib.h>
#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace quillbeam::report {

namespace {

constexpr std::size_t max_stored_block = 65535;

// `bytes` as stored DEFLATE blocks that are not the last of the stream.
void append_stored_blocks(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> bytes) {
    for (std::size_t at = 0; at < bytes.size(); at += max_stored_block) {
        const auto length = static_cast<std::uint16_t>(std::min(max_stored_block, bytes.size() - at));
        const auto inverse = static_cast<std::uint16_t>(~length);
        // BFINAL 0, BTYPE 00, then the byte boundary, LEN and NLEN little-endian.
        const std::uint8_t header[5] = {0, static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
                                        static_cast<std::uint8_t>(inverse), static_cast<std::uint8_t>(inverse >> 8)};
        out.insert(out.end(), header, header + 5);
        out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                   bytes.begin() + static_cast<std::ptrdiff_t>(at + length));
    }
}

// ISA-L takes at most 4 GiB a call: a text is handed over in pieces of at most this.
constexpr std::size_t max_piece = std::size_t{1} << 30;

// Room grown for the compressed bytes of a call: a report's texts deflate to a tenth or less.
constexpr std::size_t min_room = std::size_t{64} << 10;

std::string compressor_error(int code) {
    return code == ISAL_INVALID_LEVEL_BUF ? "out of memory" : "the compressor failed (" + std::to_string(code) + ")";
}

}  // namespace

std::span<const std::uint8_t> text_bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::uint32_t crc32_of(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
    return libdeflate_crc32(crc, bytes.data(), bytes.size());
}

struct DeflateStream::State {
    isal_zstream z{};
    Wrapper wrapper;
    // The hash tables and token room of level 1.
    std::unique_ptr<std::uint8_t[]> level_buffer{new std::uint8_t[ISAL_DEF_LVL1_DEFAULT]};
    // The state and the tables are cleared for every stream: the compressor may look at
    // entries it has not written, and the bytes it writes must depend on its input alone.
    void start() {
        std::memset(level_buffer.get(), 0, ISAL_DEF_LVL1_DEFAULT);
        z = isal_zstream{};
        isal_deflate_init(&z);
        z.level = 1;
        z.level_buf = level_buffer.get();
        z.level_buf_size = ISAL_DEF_LVL1_DEFAULT;
        z.gzip_flag = wrapper == Wrapper::zlib ? IGZIP_ZLIB : IGZIP_DEFLATE;
        z.flush = NO_FLUSH;
    }
};

DeflateStream::DeflateStream(Wrapper wrapper) : state_(std::make_unique<State>()) {
    state_->wrapper = wrapper;
    state_->start();
}

DeflateStream::~DeflateStream() = default;

void DeflateStream::restart() { state_->start(); }

std::expected<void, std::string> DeflateStream::add(std::span<const std::uint8_t> input, bool last,
                                                    std::vector<std::uint8_t>& out) {
    isal_zstream& z = state_->z;
    try {
        do {
            const std::size_t piece = std::min(input.size(), max_piece);
            z.next_in = const_cast<std::uint8_t*>(input.data());
            z.avail_in = static_cast<std::uint32_t>(piece);
            z.end_of_stream = last && piece == input.size() ? 1 : 0;
            // Until the piece is taken in and, at the end, the stream is closed.
            while (z.avail_in > 0 || (z.end_of_stream != 0 && z.internal_state.state != ZSTATE_END)) {
                if (out.capacity() - out.size() < min_room)
                    out.reserve(std::max(2 * out.capacity(), out.size() + std::max(min_room, piece / 8)));
                const std::size_t at = out.size();
                const std::size_t room = std::min<std::size_t>(out.capacity() - at, UINT32_MAX);
                out.resize(at + room);
                z.next_out = out.data() + at;
                z.avail_out = static_cast<std::uint32_t>(room);
                const int code = isal_deflate(&z);
                out.resize(at + (room - z.avail_out));
                if (code != COMP_OK) return std::unexpected(compressor_error(code));
            }
            input = input.subspan(piece);
        } while (!input.empty());
    } catch (const std::bad_alloc&) {
        return std::unexpected("out of memory");
    }
    return {};
}

std::expected<StoredBytes, std::string> deflate_bytes(std::span<const std::uint8_t> bulk,
                                                      std::span<const std::uint8_t> prefix) {
    // One stream per thread: a report deflates a figure's source after another.
    thread_local std::unique_ptr<DeflateStream> stream;
    StoredBytes out;
    out.deflated = true;
    out.size = prefix.size() + bulk.size();
    out.crc32 = crc32_of(bulk, crc32_of(prefix));
    try {
        if (!stream) stream = std::make_unique<DeflateStream>();
        else stream->restart();
        // About what report XML deflates to; grown when it takes more.
        out.bytes.reserve(prefix.size() + 5 * (prefix.size() / max_stored_block + 1) + bulk.size() / 8 + min_room);
        append_stored_blocks(out.bytes, prefix);
    } catch (const std::bad_alloc&) {
        return std::unexpected("out of memory");
    }
    if (auto added = stream->add(bulk, true, out.bytes); !added) return std::unexpected(added.error());
    return out;
}

std::vector<std::uint8_t> stored_blocks(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> out;
    out.reserve(bytes.size() + 5 * (bytes.size() / max_stored_block + 1));
    append_stored_blocks(out, bytes);
    return out;
}

StoredBytes stored_bytes(std::span<const std::uint8_t> bytes) {
    return {false, crc32_of(bytes), bytes.size(), {bytes.begin(), bytes.end()}};
}

}  // namespace quillbeam::report
