#include "report/src/docx/deflate.hpp"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "report/src/docx/deflate_blocks.hpp"

namespace quillbeam::report {

namespace {

struct CompressorFree {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};
using Compressor = std::unique_ptr<libdeflate_compressor, CompressorFree>;

// One compressor per thread and level: making one allocates some hundreds of kB.
libdeflate_compressor* compressor(int level) {
    thread_local Compressor cached;
    thread_local int cached_level = -1;
    if (!cached || cached_level != level) {
        cached.reset(libdeflate_alloc_compressor(level));
        cached_level = cached ? level : -1;
    }
    return cached.get();
}

// A buffer whose pages are only touched as they are written: a bound on a compressed size
// is about the size of the input, most of which a report never fills.
std::unique_ptr<std::uint8_t[]> uninitialised(std::size_t size) {
    return std::unique_ptr<std::uint8_t[]>(new (std::nothrow) std::uint8_t[size]);
}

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

// This thread's room for compressed bytes: a report deflates a figure's source after another,
// and a buffer kept costs less than one the system must find and clear each time.
class Scratch {
public:
    std::uint8_t* room(std::size_t size) {
        if (size > capacity_) {
            bytes_ = uninitialised(size);
            capacity_ = bytes_ ? size : 0;
        }
        return bytes_.get();
    }
    // Lets go of a buffer grown for a whole document.
    void trim() {
        constexpr std::size_t largest_kept = std::size_t{2} << 20;  // the source of a figure of a few hundred members
        if (capacity_ > largest_kept) {
            bytes_.reset();
            capacity_ = 0;
        }
    }

private:
    std::unique_ptr<std::uint8_t[]> bytes_;
    std::size_t capacity_ = 0;
};

Scratch& thread_scratch() {
    thread_local Scratch scratch;
    return scratch;
}

// `input` deflated at `level` into this thread's scratch room, which holds the bytes until
// the next call.
std::expected<std::span<const std::uint8_t>, std::string> raw_deflate(std::span<const std::uint8_t> input, int level,
                                                                      Scratch& scratch) {
    libdeflate_compressor* c = compressor(level);
    if (c == nullptr) return std::unexpected("out of memory");
    const std::size_t room = libdeflate_deflate_compress_bound(c, input.size());
    std::uint8_t* out = scratch.room(room);
    if (out == nullptr) return std::unexpected("out of memory");
    const std::size_t size = libdeflate_deflate_compress(c, input.data(), input.size(), out, room);
    if (size == 0) return std::unexpected("the compressed data does not fit its bound");
    return std::span<const std::uint8_t>(out, size);
}

}  // namespace

std::span<const std::uint8_t> text_bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::uint32_t crc32_of(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
    return libdeflate_crc32(crc, bytes.data(), bytes.size());
}

std::expected<StoredBytes, std::string> deflate_bytes(std::span<const std::uint8_t> bulk,
                                                      std::span<const std::uint8_t> prefix,
                                                      int level) {
    Scratch& scratch = thread_scratch();
    auto deflated = raw_deflate(bulk, level, scratch);
    if (!deflated) {
        scratch.trim();
        return std::unexpected(deflated.error());
    }
    const std::size_t written = deflated->size();

    StoredBytes out;
    out.deflated = true;
    out.size = prefix.size() + bulk.size();
    out.crc32 = crc32_of(bulk, crc32_of(prefix));
    try {
        out.bytes.reserve(prefix.size() + 5 * (prefix.size() / max_stored_block + 1) + written);
        append_stored_blocks(out.bytes, prefix);
        out.bytes.insert(out.bytes.end(), deflated->begin(), deflated->end());
    } catch (const std::bad_alloc&) {
        scratch.trim();
        return std::unexpected("out of memory");
    }
    scratch.trim();
    return out;
}

std::expected<void, std::string> append_deflated_piece(std::vector<std::uint8_t>& out,
                                                      std::span<const std::uint8_t> piece, bool last,
                                                      int level) {
    Scratch& scratch = thread_scratch();
    auto deflated = raw_deflate(piece, level, scratch);
    if (!deflated) return std::unexpected(deflated.error());
    try {
        if (last) {
            out.insert(out.end(), deflated->begin(), deflated->end());
            return {};
        }
        const auto block = last_deflate_block(*deflated);
        if (!block) return std::unexpected(block.error());
        const std::size_t base = out.size();
        out.insert(out.end(), deflated->begin(), deflated->begin() + static_cast<std::ptrdiff_t>((block->end_bit + 7) / 8));
        // The last block made an ordinary one, and no bit set past its end.
        out[base + block->header_bit / 8] &= static_cast<std::uint8_t>(~(1u << (block->header_bit % 8)));
        const unsigned used = block->end_bit % 8;  // bits of the last byte the block takes
        if (used != 0) out.back() &= static_cast<std::uint8_t>((1u << used) - 1);
        // An empty stored block brings the stream to a byte boundary: its three header bits
        // (all clear) are the clear bits left in the last byte where there are three, else
        // those of a byte of its own; then LEN 0 and NLEN 0xffff.
        if (used == 0 || 8 - used < 3) out.push_back(0);
        for (const std::uint8_t b : {0x00, 0x00, 0xff, 0xff}) out.push_back(b);
    } catch (const std::bad_alloc&) {
        return std::unexpected("out of memory");
    }
    return {};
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
