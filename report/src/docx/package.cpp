/*
 * Builds the XML parts of a Word document that depend on the report and packs them with the fixed
 * parts and the figure files into one ZIP archive in memory. The part builders append to a string,
 * and text from the caller goes through `append_xml_escaped`, except the body, which must already
 * be finished markup. All `write_docx_package` overloads end in `package_of`; the one taking a
 * string first adds the head and tail and deflates the result. The parts are tied together by
 * relationship ids and file names, which have to agree between the document, its relationship list
 * and the archive entries.
 */
#include "report/src/docx/package.hpp"

#include "report/src/docx/escape.hpp"
#include "report/src/docx/fixed_parts.hpp"
#include "report/src/docx/zip_archive.hpp"

namespace quillbeam::report {

namespace {

constexpr std::string_view xml_declaration =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr std::string_view main_namespace =
    "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
// `append_relationship` adds the last word, such as "styles" or "image", to complete the type.
constexpr std::string_view relationship_type =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// One footer field: its result reads "1" until the word processor computes it.
void append_field(std::string& out, std::string_view name) {
    // A complex field is a run sequence: begin, instruction, separate, cached result, end. All
    // five are needed in this order for the word processor to recognise the field and replace the
    // "1".
    out += "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r>"
           "<w:r><w:instrText xml:space=\"preserve\"> ";
    out += name;
    out += " </w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>"
           "<w:r><w:t>1</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";
}

// `id` and `target` are escaped because media names reach them; `type` is written as it is, so
// pass only plain literals.
void append_relationship(std::string& out, std::string_view id, std::string_view type,
                         std::string_view target) {
    out += "<Relationship Id=\"";
    append_xml_escaped(out, id);
    out += "\" Type=\"";
    out += relationship_type;
    out += type;
    out += "\" Target=\"";
    append_xml_escaped(out, target);
    out += "\"/>";
}

// `tag` is written raw in both places and must be a valid element name; only `text` is escaped.
// Empty text still gives an element, with nothing in it.
void append_element(std::string& out, std::string_view tag, std::string_view text) {
    out += '<';
    out += tag;
    out += '>';
    append_xml_escaped(out, text);
    out += "</";
    out += tag;
    out += '>';
}

}  // namespace

std::string footer_xml(std::string_view title) {
    std::string out(xml_declaration);
    out += "<w:ftr ";
    out += main_namespace;
    // The right tab stands at the text width in twips: page width 11906 less the two margins of
    // 1134 in `document_tail` gives 9638. Change them together, or the page number leaves the
    // right margin.
    out += "><w:p><w:pPr><w:pStyle w:val=\"Note\"/><w:pBdr>"
           "<w:top w:val=\"single\" w:sz=\"4\" w:space=\"4\" w:color=\"8EA9DB\"/></w:pBdr>"
           "<w:tabs><w:tab w:val=\"right\" w:pos=\"9638\"/></w:tabs></w:pPr>"
           "<w:r><w:t xml:space=\"preserve\">";
    append_xml_escaped(out, title);
    // `xml:space="preserve"` keeps the space after "Page" and those around "of", which could
    // otherwise be dropped at the edges of a text run.
    out += "</w:t></w:r><w:r><w:tab/></w:r><w:r><w:t xml:space=\"preserve\">Page </w:t></w:r>";
    append_field(out, "PAGE");
    out += "<w:r><w:t xml:space=\"preserve\"> of </w:t></w:r>";
    append_field(out, "NUMPAGES");
    out += "</w:p></w:ftr>\n";
    return out;
}

std::string document_rels_xml(std::span<const MediaFile> media) {
    std::string out(xml_declaration);
    out += "<Relationships "
           "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    append_relationship(out, "rIdStyles", "styles", "styles.xml");
    append_relationship(out, "rIdSettings", "settings", "settings.xml");
    // `document_tail` refers to the footer by this id; if the two differ, the section loses its
    // footer.
    append_relationship(out, "rIdFooter", "footer", "footer1.xml");
    // Targets are relative to the word/ folder: "media/figure3.png" here is the entry
    // "word/media/figure3.png" in `package_of`.
    for (const MediaFile& file : media)
        append_relationship(out, file.relationship_id, "image", "media/" + file.name);
    out += "</Relationships>\n";
    return out;
}

// No creation or modification time is written, so equal properties give equal bytes.
std::string core_properties_xml(const DocProperties& properties) {
    std::string out(xml_declaration);
    out += "<cp:coreProperties "
           "xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
           "xmlns:dc=\"http://purl.org/dc/elements/1.1/\">";
    append_element(out, "dc:title", properties.title);
    append_element(out, "dc:subject", properties.subject);
    append_element(out, "dc:creator", properties.creator);
    append_element(out, "dc:description", properties.description);
    out += "</cp:coreProperties>\n";
    return out;
}

namespace {

// What word/document.xml holds before and after the body.
std::string document_head() {
    std::string out(xml_declaration);
    out += "<w:document ";
    out += main_namespace;
    // The drawing prefixes are declared on the root, so markup in the body can use wp, a and pic
    // without declaring them again.
    out += " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
           " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
           " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><w:body>";
    return out;
}

// A4 portrait in twips, margins 20 mm.
constexpr std::string_view document_tail =
    "<w:sectPr><w:footerReference w:type=\"default\" r:id=\"rIdFooter\"/>"
    "<w:pgSz w:w=\"11906\" w:h=\"16838\"/>"
    "<w:pgMar w:top=\"1134\" w:right=\"1134\" w:bottom=\"1134\" w:left=\"1134\" "
    "w:header=\"567\" w:footer=\"567\" w:gutter=\"0\"/></w:sectPr></w:body></w:document>\n";

}  // namespace

std::string document_xml_head() { return document_head(); }
// The view is of a constant with static storage, so it stays valid; the head is built anew at each
// call.
std::string_view document_xml_tail() { return document_tail; }

// The string overload of `write_docx_package` adds the head and tail itself: give it the bare
// body, not this result.
std::string document_xml(std::string_view body) {
    std::string out = document_head();
    out.reserve(out.size() + body.size() + document_tail.size());
    out += body;
    out += document_tail;
    return out;
}

namespace {

report_error::Write write_error(std::string text) { return {std::move(text)}; }

}  // namespace

ReportResult<std::vector<std::uint8_t>> write_docx_package(std::string body,
                                                           std::span<const MediaFile> media,
                                                           const DocProperties& properties) {
    // word/document.xml: its short head in stored blocks, then the body and the tail deflated
    // in one run where the body lies.
    const std::string head = document_head();
    body += document_tail;
    auto document = deflate_bytes(text_bytes(body), text_bytes(head));
    // Swapping with an empty string frees the body's memory, where `clear` would keep its
    // capacity. It comes before the error check, so the memory goes on both paths.
    std::string().swap(body);
    if (!document) return std::unexpected(write_error(std::move(document.error())));
    return write_docx_package(std::move(*document), media, properties);
}

namespace {

// The archive; `release`, when given, is the list `media` views, each file of which is let go
// once it is in the archive.
ReportResult<std::vector<std::uint8_t>> package_of(StoredBytes document, std::span<const MediaFile> media,
                                                   const DocProperties& properties,
                                                   std::vector<MediaFile>* release) {
    const std::string core = core_properties_xml(properties);
    const std::string footer = footer_xml(properties.title);
    const std::string rels = document_rels_xml(media);
    // The views point into `core`, `footer` and `rels` above, which must outlive this table. The
    // document's text is left empty because its bytes come ready in `document`.
    const std::pair<std::string_view, std::string_view> parts[] = {
        {"[Content_Types].xml", content_types_xml}, {"_rels/.rels", package_rels_xml},
        {"docProps/core.xml", core},                {"docProps/app.xml", app_properties_xml},
        {"word/document.xml", {}},                  {"word/styles.xml", styles_xml},
        {"word/settings.xml", settings_xml},        {"word/footer1.xml", footer},
        {"word/_rels/document.xml.rels", rels},
    };
    std::vector<StoredBytes> packed;  // the parts but the document, then media made here
    packed.reserve(std::size(parts) + media.size());
    // Reserved in full so that adding a name never moves the earlier ones: a short string keeps
    // its characters inside the object, and a view of it would dangle after a reallocation.
    std::vector<std::string> media_names;
    media_names.reserve(media.size());
    std::vector<ZipEntry> entries;
    entries.reserve(std::size(parts) + media.size());
    for (const auto& [name, text] : parts) {
        if (name == "word/document.xml") {
            entries.push_back(zip_entry(name, document));
            continue;
        }
        auto deflated = deflate_bytes(text_bytes(text));
        if (!deflated) return std::unexpected(write_error(std::move(deflated.error())));
        entries.push_back(zip_entry(name, packed.emplace_back(std::move(*deflated))));
    }
    for (const MediaFile& file : media) {
        const std::string_view name = media_names.emplace_back("word/media/" + file.name);
        // A file made ahead takes precedence and its `bytes` are not looked at; otherwise the name
        // decides between storing and deflating.
        if (file.stored) {
            entries.push_back(zip_entry(name, *file.stored));
        } else if (stored_uncompressed(file.name)) {
            entries.push_back({name, false, crc32_of(file.bytes), file.bytes.size(), file.bytes});
        } else {
            auto deflated = deflate_bytes(file.bytes);
            if (!deflated) return std::unexpected(write_error(std::move(deflated.error())));
            entries.push_back(zip_entry(name, packed.emplace_back(std::move(*deflated))));
        }
    }
    // Entries follow the order of `parts`, then of `media`, one for each file. With 9 parts, entry
    // 9 is media file 0 and entry 11 is file 2.
    const std::size_t first_media = std::size(parts);
    const auto written = [&](std::size_t k) {
        if (release == nullptr || k < first_media) return;
        MediaFile& file = (*release)[k - first_media];
        // Frees the buffer that the entry was made from, so this may run only once the archive no
        // longer reads that entry.
        std::vector<std::uint8_t>().swap(file.bytes);
        file.stored.reset();
    };
    auto archive = zip_archive(entries, written);
    if (!archive) return std::unexpected(write_error(std::move(archive.error())));
    return std::move(*archive);
}

}  // namespace

// `document` must hold the whole part, head and tail included; nothing is added to it here.
ReportResult<std::vector<std::uint8_t>> write_docx_package(StoredBytes document,
                                                           std::span<const MediaFile> media,
                                                           const DocProperties& properties) {
    return package_of(std::move(document), media, properties, nullptr);
}

ReportResult<std::vector<std::uint8_t>> write_docx_package(StoredBytes document,
                                                           std::vector<MediaFile>&& media,
                                                           const DocProperties& properties) {
    // The list is passed both as the view to read and as the list to empty. The caller's vector
    // keeps its length, names and ids, but files already archived lose their contents.
    return package_of(std::move(document), media, properties, &media);
}

}  // namespace quillbeam::report
