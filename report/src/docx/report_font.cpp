#include "report/src/docx/report_font.hpp"

#include "core/src/embed.hpp"

// The build names the font file in QUILLBEAM_REPORT_FONT.
QUILLBEAM_EMBED_FILE(quillbeam_report_font_ttf, QUILLBEAM_REPORT_FONT);

namespace quillbeam::report {

std::span<const unsigned char> report_font_ttf() {
    return core::embedded_bytes(quillbeam_report_font_ttf, quillbeam_report_font_ttf_end);
}

}  // namespace quillbeam::report
