#pragma once
// The DOCX package: the finished body, the fixed parts, the footer, the properties and the
// figure files, packed as a ZIP archive in memory.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "report/src/docx/error.hpp"

namespace quillbeam::report {

// One file stored under word/media/.
struct MediaFile {
    std::string name;             // "figure3.png", "figure3.svg"
    std::string relationship_id;  // "rIdPng3", "rIdSvg3": how document.xml refers to it
    std::vector<std::uint8_t> bytes;
    // When not empty: an archive holding `bytes` alone, already deflated (render_figure),
    // which the package copies as it is.
    std::vector<std::uint8_t> packed = {};
    friend bool operator==(const MediaFile&, const MediaFile&) = default;
};

// The core properties; the title is also the footer's text.
struct DocProperties {
    std::string title;
    std::string subject;
    std::string creator;
    std::string description;
};

// word/footer1.xml: the title at the left, "Page n of m" at the right margin.
std::string footer_xml(std::string_view title);
// word/_rels/document.xml.rels: styles, settings, footer, then one image per media file.
std::string document_rels_xml(std::span<const MediaFile> media);
// docProps/core.xml.
std::string core_properties_xml(const DocProperties& properties);
// word/document.xml around a finished body, with the A4 section and its footer.
std::string document_xml(std::string_view body);

// The archive: [Content_Types].xml, _rels/.rels, docProps/core.xml, docProps/app.xml,
// word/document.xml, word/styles.xml, word/settings.xml, word/footer1.xml,
// word/_rels/document.xml.rels, then word/media/<name> for each media file in list order.
// The bytes are the same for the same input, whatever the clock or time zone. Fails with
// report_error::Write and the archive writer's message; nothing partial is returned.
ReportResult<std::vector<std::uint8_t>> write_docx_package(std::string_view body,
                                                           std::span<const MediaFile> media,
                                                           const DocProperties& properties);

}  // namespace quillbeam::report
