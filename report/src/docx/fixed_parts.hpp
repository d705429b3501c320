#pragma once
// The parts of the DOCX package that are the same in every report.

#include <string_view>

namespace quillbeam::report {

extern const std::string_view content_types_xml;  // [Content_Types].xml
extern const std::string_view package_rels_xml;   // _rels/.rels
extern const std::string_view app_properties_xml;  // docProps/app.xml
extern const std::string_view settings_xml;        // word/settings.xml
extern const std::string_view styles_xml;          // word/styles.xml

}  // namespace quillbeam::report
