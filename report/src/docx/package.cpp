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
constexpr std::string_view relationship_type =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// One footer field: its result reads "1" until the word processor computes it.
void append_field(std::string& out, std::string_view name) {
    out += "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r>"
           "<w:r><w:instrText xml:space=\"preserve\"> ";
    out += name;
    out += " </w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>"
           "<w:r><w:t>1</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";
}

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
    out += "><w:p><w:pPr><w:pStyle w:val=\"Note\"/><w:pBdr>"
           "<w:top w:val=\"single\" w:sz=\"4\" w:space=\"4\" w:color=\"8EA9DB\"/></w:pBdr>"
           "<w:tabs><w:tab w:val=\"right\" w:pos=\"9638\"/></w:tabs></w:pPr>"
           "<w:r><w:t xml:space=\"preserve\">";
    append_xml_escaped(out, title);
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
    append_relationship(out, "rIdFooter", "footer", "footer1.xml");
    for (const MediaFile& file : media)
        append_relationship(out, file.relationship_id, "image", "media/" + file.name);
    out += "</Relationships>\n";
    return out;
}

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

std::string document_xml(std::string_view body) {
    std::string out = document_head();
    out.reserve(out.size() + body.size() + document_tail.size());
    out += body;
    out += document_tail;
    return out;
}

ReportResult<std::vector<std::uint8_t>> write_docx_package(std::string_view body,
                                                           std::span<const MediaFile> media,
                                                           const DocProperties& properties) {
    const std::string core = core_properties_xml(properties);
    const std::string head = document_head();
    const std::string footer = footer_xml(properties.title);
    const std::string rels = document_rels_xml(media);
    std::vector<ZipEntry> entries{
        {"[Content_Types].xml", {text_bytes(content_types_xml)}, {}},
        {"_rels/.rels", {text_bytes(package_rels_xml)}, {}},
        {"docProps/core.xml", {text_bytes(core)}, {}},
        {"docProps/app.xml", {text_bytes(app_properties_xml)}, {}},
        // The body, often the bulk of the report, is read where it lies.
        {"word/document.xml", {text_bytes(head), text_bytes(body), text_bytes(document_tail)}, {}},
        {"word/styles.xml", {text_bytes(styles_xml)}, {}},
        {"word/settings.xml", {text_bytes(settings_xml)}, {}},
        {"word/footer1.xml", {text_bytes(footer)}, {}},
        {"word/_rels/document.xml.rels", {text_bytes(rels)}, {}},
    };
    for (const MediaFile& file : media)
        entries.push_back({"word/media/" + file.name, {std::span<const std::uint8_t>(file.bytes)},
                           std::span<const std::uint8_t>(file.packed)});
    auto archive = zip_archive(entries);
    if (!archive) return std::unexpected(report_error::Write{std::move(archive.error())});
    return std::move(*archive);
}

}  // namespace quillbeam::report
