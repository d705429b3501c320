#include "report/src/docx/zip_archive.hpp"

#include <zip.h>

#include <memory>

namespace quillbeam::report {

namespace {

// DOS date and time words of 1980-01-01 00:00:00, the earliest a ZIP entry can carry. Set as
// words, not through a time_t, so that the local time zone never enters the archive.
constexpr zip_uint16_t dos_time = 0x0000;
constexpr zip_uint16_t dos_date = (0 << 9) | (1 << 5) | 1;  // years since 1980, month, day
constexpr zip_uint32_t unix_mode = 0100644;                  // regular file, rw-r--r--

struct SourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using SourcePtr = std::unique_ptr<zip_source_t, SourceFree>;

struct ArchiveDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ArchivePtr = std::unique_ptr<zip_t, ArchiveDiscard>;

std::string error_text(zip_error_t* error) { return zip_error_strerror(error); }

// `bytes` opened as an archive to read from, or the reason it cannot be.
std::expected<ArchivePtr, std::string> open_packed(std::span<const std::uint8_t> bytes) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source == nullptr ? nullptr : zip_open_from_source(source, ZIP_RDONLY, &error);
    if (archive == nullptr) {
        if (source != nullptr) zip_source_free(source);
        std::string message = error_text(&error);
        zip_error_fini(&error);
        return std::unexpected(message);
    }
    zip_error_fini(&error);
    return ArchivePtr(archive);
}

// The source of `entry`'s bytes: its pieces, or the compressed first entry of `packed` (which
// must stay open until the archive is closed).
zip_source_t* entry_source(zip_t* archive, const ZipEntry& entry, zip_t* packed) {
    if (packed != nullptr) return zip_source_zip(archive, packed, 0, ZIP_FL_COMPRESSED, 0, 0);
    std::vector<zip_buffer_fragment_t> fragments;
    fragments.reserve(entry.data.size());
    for (const std::span<const std::uint8_t> piece : entry.data)
        if (!piece.empty())
            fragments.push_back({const_cast<zip_uint8_t*>(piece.data()), piece.size()});
    return zip_source_buffer_fragment(archive, fragments.empty() ? nullptr : fragments.data(),
                                      fragments.size(), 0);
}

bool stored(std::string_view name) { return name.ends_with(".png"); }

// Adds one entry with its fixed attributes; the message of the archive on failure.
std::expected<void, std::string> add_entry(zip_t* archive, const ZipEntry& entry,
                                           zip_t* packed) {
    zip_source_t* source = entry_source(archive, entry, packed);
    if (source == nullptr) return std::unexpected(error_text(zip_get_error(archive)));
    const zip_int64_t index =
        zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return std::unexpected(error_text(zip_get_error(archive)));
    }
    const auto at = static_cast<zip_uint64_t>(index);
    const zip_int32_t method = stored(entry.name) ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    if (zip_set_file_compression(archive, at, method, 0) < 0 ||
        zip_file_set_dostime(archive, at, dos_time, dos_date, 0) < 0 ||
        zip_file_set_external_attributes(archive, at, 0, ZIP_OPSYS_UNIX, unix_mode << 16) < 0)
        return std::unexpected(error_text(zip_get_error(archive)));
    return {};
}

// The bytes the closed archive left in its buffer source.
std::expected<std::vector<std::uint8_t>, std::string> source_bytes(zip_source_t* source) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(source, &stat) < 0 || (stat.valid & ZIP_STAT_SIZE) == 0)
        return std::unexpected(error_text(zip_source_error(source)));
    if (zip_source_open(source) < 0) return std::unexpected(error_text(zip_source_error(source)));
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stat.size));
    const zip_int64_t read = zip_source_read(source, bytes.data(), bytes.size());
    const bool complete = read >= 0 && static_cast<zip_uint64_t>(read) == stat.size;
    std::string message = complete ? std::string() : error_text(zip_source_error(source));
    zip_source_close(source);
    if (!complete) return std::unexpected(message.empty() ? "short read" : message);
    return bytes;
}

}  // namespace

std::span<const std::uint8_t> text_bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::expected<std::vector<std::uint8_t>, std::string> zip_archive(
    std::span<const ZipEntry> entries) {
    zip_error_t error;
    zip_error_init(&error);
    SourcePtr buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer) {
        std::string message = error_text(&error);
        zip_error_fini(&error);
        return std::unexpected(message);
    }
    // The archive releases its source when it is closed or discarded; the extra reference
    // keeps the buffer for reading the bytes back.
    zip_source_keep(buffer.get());
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        zip_source_free(buffer.get());  // the reference the archive did not take
        std::string message = error_text(&error);
        zip_error_fini(&error);
        return std::unexpected(message);
    }
    zip_error_fini(&error);
    // The archives of entries compressed ahead are read when the archive is closed.
    std::vector<ArchivePtr> packed;
    for (const ZipEntry& entry : entries) {
        zip_t* from = nullptr;
        if (!entry.packed.empty()) {
            auto opened = open_packed(entry.packed);
            if (!opened) {
                zip_discard(archive);
                return std::unexpected(entry.name + ": " + opened.error());
            }
            from = packed.emplace_back(std::move(*opened)).get();
        }
        if (auto added = add_entry(archive, entry, from); !added) {
            zip_discard(archive);
            return std::unexpected(added.error());
        }
    }
    if (zip_close(archive) < 0) {
        std::string message = error_text(zip_get_error(archive));
        zip_discard(archive);
        return std::unexpected(message);
    }
    return source_bytes(buffer.get());
}

}  // namespace quillbeam::report
