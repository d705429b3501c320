#include "report/src/docx/zip_archive.hpp"

#include "report/src/docx/page_buffer.hpp"

#include <limits>
#include <set>
#include <new>

namespace quillbeam::report {

namespace {

// DOS date and time words of 1980-01-01 00:00:00, the earliest a ZIP entry can carry. Set as
// words, not through a time_t, so that the local time zone never enters the archive.
constexpr std::uint16_t dos_time = 0x0000;
constexpr std::uint16_t dos_date = (0 << 9) | (1 << 5) | 1;  // years since 1980, month, day
constexpr std::uint32_t unix_mode = 0100644;                  // regular file, rw-r--r--
constexpr std::uint16_t version_needed = 20;                   // 2.0: deflate
constexpr std::uint16_t made_by_unix = (3 << 8) | version_needed;
// General purpose flags of a deflated entry: bit 2 set, bit 1 clear, "fast" compression.
constexpr std::uint16_t fast_deflate_flags = 0x0004;

constexpr std::size_t local_header_size = 30;
constexpr std::size_t central_header_size = 46;
constexpr std::size_t end_record_size = 22;
constexpr std::uint64_t field_limit = std::numeric_limits<std::uint32_t>::max();

// Appends to an archive whose room is reserved: each byte is written once, with no clearing
// of the megabytes of pictures first.
class Writer {
public:
    explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}
    void u16(std::uint16_t v) {
        out_.push_back(static_cast<std::uint8_t>(v));
        out_.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    void u32(std::uint32_t v) {
        u16(static_cast<std::uint16_t>(v));
        u16(static_cast<std::uint16_t>(v >> 16));
    }
    void bytes(const void* data, std::size_t size) {
        const auto* from = static_cast<const std::uint8_t*>(data);
        out_.insert(out_.end(), from, from + size);
    }

private:
    std::vector<std::uint8_t>& out_;
};

// The fields that the local and the central header share, from "version needed" on.
void common_fields(Writer& w, const ZipEntry& entry) {
    w.u16(version_needed);
    w.u16(entry.deflated ? fast_deflate_flags : 0);
    w.u16(entry.deflated ? 8 : 0);
    w.u16(dos_time);
    w.u16(dos_date);
    w.u32(entry.crc32);
    w.u32(static_cast<std::uint32_t>(entry.data.size()));
    w.u32(static_cast<std::uint32_t>(entry.size));
    w.u16(static_cast<std::uint16_t>(entry.name.size()));
    w.u16(0);  // no extra field
}

}  // namespace

std::expected<std::vector<std::uint8_t>, std::string> zip_archive(std::span<const ZipEntry> entries,
                                                                  const std::function<void(std::size_t)>& written) {
    if (entries.size() > std::numeric_limits<std::uint16_t>::max())
        return std::unexpected("more than 65535 entries");
    std::uint64_t data_size = 0, directory_size = 0;
    std::set<std::string_view> names;
    for (const ZipEntry& entry : entries) {
        if (!names.insert(entry.name).second)
            return std::unexpected("two entries are named " + std::string(entry.name));
        if (entry.name.size() > std::numeric_limits<std::uint16_t>::max())
            return std::unexpected("an entry name is longer than 65535 bytes");
        if (entry.size > field_limit || entry.data.size() > field_limit)
            return std::unexpected(std::string(entry.name) + " is larger than 4 GiB");
        data_size += local_header_size + entry.name.size() + entry.data.size();
        directory_size += central_header_size + entry.name.size();
    }
    // Every offset, the directory's own included, must fit in 32 bits.
    if (data_size > field_limit || directory_size > field_limit)
        return std::unexpected("the archive would be larger than 4 GiB");

    std::vector<std::uint8_t> out;
    try {
        out.reserve(data_size + directory_size + end_record_size);
    } catch (const std::bad_alloc&) {
        return std::unexpected("out of memory");
    }
    advise_huge_pages(out.data(), out.capacity());
    Writer w(out);
    std::vector<std::uint32_t> offsets;
    offsets.reserve(entries.size());
    std::uint64_t offset = 0;
    for (const ZipEntry& entry : entries) {
        offsets.push_back(static_cast<std::uint32_t>(offset));
        w.u32(0x04034b50);
        common_fields(w, entry);
        w.bytes(entry.name.data(), entry.name.size());
        w.bytes(entry.data.data(), entry.data.size());
        offset += local_header_size + entry.name.size() + entry.data.size();
        if (written) written(offsets.size() - 1);
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ZipEntry& entry = entries[i];
        w.u32(0x02014b50);
        w.u16(made_by_unix);
        common_fields(w, entry);
        w.u16(0);  // comment length
        w.u16(0);  // disk number
        w.u16(0);  // internal attributes
        w.u32(unix_mode << 16);
        w.u32(offsets[i]);
        w.bytes(entry.name.data(), entry.name.size());
    }
    const auto count = static_cast<std::uint16_t>(entries.size());
    w.u32(0x06054b50);
    w.u16(0);
    w.u16(0);
    w.u16(count);
    w.u16(count);
    w.u32(static_cast<std::uint32_t>(directory_size));
    w.u32(static_cast<std::uint32_t>(data_size));
    w.u16(0);  // no archive comment
    return out;
}

ZipEntry zip_entry(std::string_view name, const StoredBytes& stored) {
    return {name, stored.deflated, stored.crc32, stored.size, stored.bytes};
}

bool stored_uncompressed(std::string_view name) { return name.ends_with(".png"); }

}  // namespace quillbeam::report
