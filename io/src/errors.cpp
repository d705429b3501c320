/*
 * Turns a ProjectError into the one-line English text shown to the user. project_error_message
 * visits the variant with Message, whose overloads format the fields of their own alternative and
 * leave the wording of JSON and model faults to those modules. project_error_detail falls back on
 * that text unless the error is a read or write failure of the very path the caller is already
 * naming. Nothing here keeps state, so the functions can be called in any order.
 */
#include "io/src/errors.hpp"

#include <fmt/format.h>

#include "core/src/units/number_text.hpp"
#include "io/src/utf8.hpp"

namespace quillbeam::io {

std::string path_text(const std::filesystem::path& path) {
    // native() gives the raw bytes on POSIX, which need not be UTF-8, so they are repaired before
    // they enter a message.
    return replace_invalid_utf8(path.native());
}

namespace {

// std::visit needs a result for every alternative, so a new member of ProjectError does not
// compile until it gets an overload here.
struct Message {
    std::string operator()(const project_error::Read& e) const {
        return fmt::format("cannot read {}: {}", path_text(e.path), e.error.description);
    }
    std::string operator()(const project_error::Write& e) const {
        return fmt::format("cannot write {}: {}", path_text(e.path), e.error.description);
    }
    std::string operator()(const project_error::Json& e) const {
        return "invalid project file: " + json::json_error_text(e.error);
    }
    std::string operator()(const project_error::MissingVersion&) const {
        return "invalid project file: missing or non-integer `format_version`";
    }
    std::string operator()(const project_error::UnsupportedVersion& e) const {
        return fmt::format("project format version {} is not supported (this build reads version {})",
                           e.found, e.supported);
    }
    std::string operator()(const project_error::UnknownUnit& e) const {
        return fmt::format("unknown unit `{}` for `units.{}`", e.symbol, e.key);
    }
    std::string operator()(const project_error::Model& e) const {
        return "invalid project file: " + core::model_error_text(e.error);
    }
    std::string operator()(const project_error::BadColor& e) const {
        return fmt::format("invalid `display_color` `{}` for section {}: expected `#rrggbb`", e.text,
                           e.section);
    }
    std::string operator()(const project_error::NonFiniteValue& e) const {
        return fmt::format("cannot save {}: `{}` is {}, which JSON cannot represent",
                           core::entity_text(e.object), e.field, core::shortest_text(e.value));
    }
    std::string operator()(const project_error::NonFiniteAnalysisSetting& e) const {
        return fmt::format(
            "cannot save the analysis settings: `{}` is {}, which JSON cannot represent", e.field,
            core::shortest_text(e.value));
    }
    std::string operator()(const project_error::SectionPart& e) const {
        // The part number already counts from 1, so it is printed as it stands.
        return fmt::format("invalid project file: section {}, part {}: {}", e.section, e.part,
                           e.reason);
    }
    std::string operator()(const project_error::DuplicateSupportDisplacement& e) const {
        return fmt::format(
            "invalid project file: load case {} defines more than one support displacement for node {}",
            e.load_case, e.node);
    }
};

}  // namespace

std::string project_error_message(const ProjectError& error) { return std::visit(Message{}, error); }

std::string project_error_detail(const ProjectError& error, const std::filesystem::path& path) {
    // get_if gives null for another alternative, hence the test before the dereference. Paths
    // compare as written: for `a.json` against `./a.json` the full message is returned.
    if (const auto* read = std::get_if<project_error::Read>(&error); read && read->path == path)
        return read->error.description;
    if (const auto* write = std::get_if<project_error::Write>(&error); write && write->path == path)
        return write->error.description;
    return project_error_message(error);
}

}  // namespace quillbeam::io
