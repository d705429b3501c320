#pragma once
// ProjectError: the one error of reading, parsing, converting, checking and writing project
// files, and its English text. The variants are plain values holding copies of what they
// name, so an error outlives the call that produced it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

#include "core/src/model/entity.hpp"
#include "core/src/model/records.hpp"
#include "io/src/io_error.hpp"
#include "io/src/json/error.hpp"

namespace quillbeam::io {

namespace project_error {
// Equal numbers, or both NaN: an error naming a NaN equals another naming a NaN.
inline bool same_number(double a, double b) { return a == b || (a != a && b != b); }

// The file cannot be opened or read, or its bytes are not UTF-8.
struct Read {
    std::filesystem::path path;  // as the caller passed it
    IoError error;
    friend bool operator==(const Read&, const Read&) = default;
};
// The atomic write failed; the target is unchanged.
struct Write {
    std::filesystem::path path;
    IoError error;
    friend bool operator==(const Write&, const Write&) = default;
};
// Either pass of the JSON reader failed.
struct Json {
    json::JsonError error;
    friend bool operator==(const Json&, const Json&) = default;
};
// `format_version` absent, null, or not a non-negative integer.
struct MissingVersion {
    friend bool operator==(const MissingVersion&, const MissingVersion&) = default;
};
struct UnsupportedVersion {
    std::uint64_t found = 0;
    std::uint32_t supported = 1;
    friend bool operator==(const UnsupportedVersion&, const UnsupportedVersion&) = default;
};
// A units symbol that matches none of the three of its quantity.
struct UnknownUnit {
    std::string key;     // "length", "section_dimension", … (the units key)
    std::string symbol;  // as it stood in the file
    friend bool operator==(const UnknownUnit&, const UnknownUnit&) = default;
};
// A checked model operation refused a record while the model was built.
struct Model {
    core::ModelError error;
    friend bool operator==(const Model&, const Model&) = default;
};
struct BadColor {
    core::Id section = 0;
    std::string text;  // the whole colour text as it stood in the file
    friend bool operator==(const BadColor&, const BadColor&) = default;
};
// A number that JSON cannot represent (NaN or an infinity) met while saving.
struct NonFiniteValue {
    core::Entity object;     // the record holding the number
    std::string_view field;  // the file key, a static text such as "density"
    double value = 0.0;
    friend bool operator==(const NonFiniteValue& a, const NonFiniteValue& b) {
        return a.object == b.object && a.field == b.field && same_number(a.value, b.value);
    }
};
struct NonFiniteAnalysisSetting {
    std::string_view field;  // "analysis.second_order.displacement_tolerance", … (static)
    double value = 0.0;
    friend bool operator==(const NonFiniteAnalysisSetting& a, const NonFiniteAnalysisSetting& b) {
        return a.field == b.field && same_number(a.value, b.value);
    }
};
// A part of a built-up section that cannot be converted.
struct SectionPart {
    core::Id section = 0;
    std::size_t part = 0;     // position in the section's list, counted from 1
    std::string_view reason;  // part_cannot_nest or generic_part_has_no_geometry
    friend bool operator==(const SectionPart&, const SectionPart&) = default;
};
struct DuplicateSupportDisplacement {
    core::Id load_case = 0;
    core::Id node = 0;
    friend bool operator==(const DuplicateSupportDisplacement&,
                           const DuplicateSupportDisplacement&) = default;
};

// The two reasons of SectionPart.
inline constexpr std::string_view part_cannot_nest = "a built-up part cannot nest";
inline constexpr std::string_view generic_part_has_no_geometry = "a generic part has no geometry";
}  // namespace project_error

using ProjectError =
    std::variant<project_error::Read, project_error::Write, project_error::Json,
                 project_error::MissingVersion, project_error::UnsupportedVersion,
                 project_error::UnknownUnit, project_error::Model, project_error::BadColor,
                 project_error::NonFiniteValue, project_error::NonFiniteAnalysisSetting,
                 project_error::SectionPart, project_error::DuplicateSupportDisplacement>;

// The one-line English text of the error, e.g. "cannot read /p/a.json: No such file or
// directory (os error 2)" or "invalid project file: missing field `units` at line 40
// column 1". Paths are shown with anything that is not valid Unicode replaced by U+FFFD.
std::string project_error_message(const ProjectError& error);

// The text of `error` for a message that names `path` itself ("Could not save {path}: {}"): a
// read or write error of that same path gives only what went wrong with it ("it is a named
// pipe (FIFO), not a regular file"), so that the message names the path once; any other error
// gives its whole text.
std::string project_error_detail(const ProjectError& error, const std::filesystem::path& path);

// A path as text for messages: its bytes with ill-formed UTF-8 replaced by U+FFFD.
std::string path_text(const std::filesystem::path& path);

}  // namespace quillbeam::io
