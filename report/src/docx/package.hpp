#pragma once
// The DOCX package: the finished body, the fixed parts, the footer, the properties and the
// figure files, packed as a ZIP archive in memory.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "report/src/docx/deflate.hpp"
#include "report/src/docx/error.hpp"

namespace quillbeam::report {

// One file stored under word/media/.
struct MediaFile {
    std::string name;             // "figure3.png", "figure3.svg"
    std::string relationship_id;  // "rIdPng3", "rIdSvg3": how document.xml refers to it
    std::vector<std::uint8_t> bytes;  // empty when `stored` holds the file
    // The file as the archive keeps it, made ahead (a report's drawings are deflated by the
    // threads that draw them); the package copies it as it is.
    std::optional<StoredBytes> stored = std::nullopt;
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
// What word/document.xml holds before and after the body.
std::string document_xml_head();
std::string_view document_xml_tail();

// The archive: [Content_Types].xml, _rels/.rels, docProps/core.xml, docProps/app.xml,
// word/document.xml, word/styles.xml, word/settings.xml, word/footer1.xml,
// word/_rels/document.xml.rels, then word/media/<name> for each media file in list order.
// The bytes are the same for the same input, whatever the clock or time zone. Every part is
// deflated once, at a fast level; PNG files are stored. Fails with report_error::Write and
// the archive writer's message; nothing partial is returned.
// The body, often the bulk of a report, is taken over (pass it moved), compressed where it
// lies and released before the archive is laid out.
ReportResult<std::vector<std::uint8_t>> write_docx_package(std::string body,
                                                           std::span<const MediaFile> media,
                                                           const DocProperties& properties);
// The same with word/document.xml already as the archive stores it (a body deflated as it
// was written).
ReportResult<std::vector<std::uint8_t>> write_docx_package(StoredBytes document,
                                                           std::span<const MediaFile> media,
                                                           const DocProperties& properties);
// The same, letting go of each media file once it is in the archive, so that the pictures are
// not held twice while the archive is made.
ReportResult<std::vector<std::uint8_t>> write_docx_package(StoredBytes document,
                                                           std::vector<MediaFile>&& media,
                                                           const DocProperties& properties);

}  // namespace quillbeam::report
