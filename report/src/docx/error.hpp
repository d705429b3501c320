#pragma once
// ReportError: the one error of writing a report, and its English text.

#include <expected>
#include <string>
#include <variant>

namespace quillbeam::report {

namespace report_error {
// A drawing of the report could not be turned into a picture; `text` names the drawing.
struct Render {
    std::string text;
    friend bool operator==(const Render&, const Render&) = default;
};
// The DOCX package could not be written; `text` is the archive writer's own message.
struct Write {
    std::string text;
    friend bool operator==(const Write&, const Write&) = default;
};
}  // namespace report_error

using ReportError = std::variant<report_error::Render, report_error::Write>;

template <typename T>
using ReportResult = std::expected<T, ReportError>;

// "cannot render a drawing of the report: …" or "cannot write the report document: …", the
// inner text inserted unchanged.
std::string report_error_message(const ReportError& error);

}  // namespace quillbeam::report
