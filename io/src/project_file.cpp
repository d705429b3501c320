#include "io/src/project_file.hpp"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <utility>

#include "io/src/atomic_write.hpp"
#include "io/src/json/mapping.hpp"
#include "io/src/json/writer.hpp"
#include "io/src/schema_v1/from_file.hpp"
#include "io/src/schema_v1/records.hpp"
#include "io/src/schema_v1/to_file.hpp"
#include "io/src/utf8.hpp"

namespace quillbeam::io {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::expected<std::string, IoError> read_all(const std::filesystem::path& path) {
    errno = 0;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::unexpected(io_error_from_errno(errno));
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const std::size_t n = std::fread(buffer, 1, sizeof buffer, file.get());
        bytes.append(buffer, n);
        if (n < sizeof buffer) break;
    }
    if (std::ferror(file.get())) return std::unexpected(io_error_from_errno(errno));
    return bytes;
}

}  // namespace

std::expected<core::Project, ProjectError> read_project_file(const std::filesystem::path& path) {
    auto bytes = read_all(path);
    if (!bytes) return std::unexpected(project_error::Read{path, std::move(bytes.error())});
    if (!is_valid_utf8(*bytes)) {
        return std::unexpected(project_error::Read{
            path, IoError{IoErrorKind::invalid_data, 0, "stream did not contain valid UTF-8"}});
    }
    return parse_project_json(*bytes);
}

std::expected<core::Project, ProjectError> parse_project_json(std::string_view text) {
    auto probe = json::read_text<VersionProbe>(text);
    if (!probe) return std::unexpected(project_error::Json{std::move(probe.error())});
    if (!probe->format_version) return std::unexpected(project_error::MissingVersion{});
    const auto* version = std::get_if<std::uint64_t>(&probe->format_version->data);
    if (version == nullptr) return std::unexpected(project_error::MissingVersion{});
    if (*version != supported_format_version) {
        return std::unexpected(project_error::UnsupportedVersion{*version, supported_format_version});
    }
    auto file = json::read_text<ProjectFileV1>(text);
    if (!file) return std::unexpected(project_error::Json{std::move(file.error())});
    return project_from_v1(std::move(*file));
}

namespace {

// An upper estimate of the text of a file, so that the writer fills one buffer instead of
// growing it by copies: about the indented size of each kind of record, with some headroom.
std::size_t estimated_text_size(const ProjectFileV1& file) {
    return 4096 + 1024 * (file.materials.size() + file.sections.size()) +
           512 * file.load_combinations.size() +
           256 * (file.member_profiles.size() + file.member_loads.size() + file.load_cases.size()) +
           192 * (file.members.size() + file.supports.size() + file.nodal_loads.size()) +
           96 * file.nodes.size();
}

}  // namespace

std::expected<std::string, ProjectError> project_to_json(const core::Project& project) {
    auto file = project_to_v1(project);
    if (!file) return std::unexpected(std::move(file.error()));
    std::string out;
    out.reserve(estimated_text_size(*file));
    json::write_text(out, *file);
    out.push_back('\n');
    return out;
}

std::expected<void, ProjectError> write_project_file(const std::filesystem::path& path,
                                                     const core::Project& project) {
    auto text = project_to_json(project);
    if (!text) return std::unexpected(std::move(text.error()));
    if (auto written = atomic_write(path, *text); !written) {
        return std::unexpected(project_error::Write{path, std::move(written.error())});
    }
    return {};
}

}  // namespace quillbeam::io
