/*
 * Builds the message by visiting the variant: the lambda for the alternative held puts its fixed
 * prefix before the error's text. A new alternative needs a lambda here, or the visit doesn't
 * compile.
 */
#include "report/src/docx/error.hpp"

#include "core/src/overloaded.hpp"

namespace quillbeam::report {

std::string report_error_message(const ReportError& error) {
    return std::visit(core::Overloaded{
                          [](const report_error::Render& e) {
                              return "cannot render a drawing of the report: " + e.text;
                          },
                          [](const report_error::Write& e) {
                              return "cannot write the report document: " + e.text;
                          },
                      },
                      error);
}

}  // namespace quillbeam::report
