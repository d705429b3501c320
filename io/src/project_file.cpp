/*
 * Joins the steps between a project on disk and a core::Project. Loading goes from bytes to a
 * UTF-8 check, a version probe, the version 1 records and then the model; saving runs from the
 * model to records, to text and to an atomic write. Each step returns early with its own kind of
 * ProjectError.
 */
#include "io/src/project_file.hpp"

#include <utility>

#include "io/src/atomic_write.hpp"
#include "io/src/json/mapping.hpp"
#include "io/src/json/writer.hpp"
#include "io/src/read_whole_file.hpp"
#include "io/src/schema_v1/from_file.hpp"
#include "io/src/schema_v1/records.hpp"
#include "io/src/schema_v1/to_file.hpp"
#include "io/src/utf8.hpp"

namespace quillbeam::io {

std::expected<core::Project, ProjectError> read_project_file(const std::filesystem::path& path) {
    auto bytes = read_whole_file(path);
    if (!bytes) return std::unexpected(project_error::Read{path, std::move(bytes.error())});
    if (!is_valid_utf8(*bytes)) {
        // The system call succeeded, so the error number is 0 and the fault is reported as a read
        // error with the path.
        return std::unexpected(project_error::Read{
            path, IoError{IoErrorKind::invalid_data, 0, "stream did not contain valid UTF-8"}});
    }
    return parse_project_json(*bytes);
}

// Parses the text twice. The small probe comes first so that a file of another version is reported
// as such, and not as a list of fields that do not fit version 1.
std::expected<core::Project, ProjectError> parse_project_json(std::string_view text) {
    auto probe = json::read_text<VersionProbe>(text);
    if (!probe) return std::unexpected(project_error::Json{std::move(probe.error())});
    if (!probe->format_version) return std::unexpected(project_error::MissingVersion{});
    // Only a non-negative integer counts as a version: "1", 1.0 and -1 are held as other kinds and
    // give MissingVersion.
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
    // For 100 nodes and 200 members alone this gives 4096 + 38400 + 9600 = 52096 bytes. It only
    // sets the capacity, so a low estimate costs a regrowth and never cuts the text.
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
                                                     const core::Project& project,
                                                     const std::optional<FilePermissions>& permissions) {
    auto text = project_to_json(project);
    if (!text) return std::unexpected(std::move(text.error()));
    if (auto written = atomic_write(path, *text, permissions); !written) {
        return std::unexpected(project_error::Write{path, std::move(written.error())});
    }
    return {};
}

}  // namespace quillbeam::io
