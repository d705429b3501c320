/*
 * Embeds the interface texts in the program and hands them out by language as views. Each embedded
 * file yields a start and an end symbol, and the lookup turns each pair into one view.
 */
#include "gui/src/i18n/resources.hpp"

#include "gui/src/embed.hpp"

// A further file needs a line here, an entry in language_resources and a larger array size there
// and in the header.
QUILLBEAM_EMBED(quillbeam_ftl_en_app, "src/locales/en/app.ftl");
QUILLBEAM_EMBED(quillbeam_ftl_en_panels, "src/locales/en/panels.ftl");
QUILLBEAM_EMBED(quillbeam_ftl_en_dialogs, "src/locales/en/dialogs.ftl");
QUILLBEAM_EMBED(quillbeam_ftl_en_tools, "src/locales/en/tools.ftl");
QUILLBEAM_EMBED(quillbeam_ftl_en_canvas, "src/locales/en/canvas.ftl");
QUILLBEAM_EMBED(quillbeam_ftl_en_diagnostics, "src/locales/en/diagnostics.ftl");

namespace quillbeam::gui {

std::array<std::string_view, 6> language_resources(UiLanguage language) {
    // Any other language gets six empty views, so the array's size is no sign that texts exist.
    if (language != UiLanguage::english) return {};
    return {
        embedded_text(quillbeam_ftl_en_app, quillbeam_ftl_en_app_end),
        embedded_text(quillbeam_ftl_en_panels, quillbeam_ftl_en_panels_end),
        embedded_text(quillbeam_ftl_en_dialogs, quillbeam_ftl_en_dialogs_end),
        embedded_text(quillbeam_ftl_en_tools, quillbeam_ftl_en_tools_end),
        embedded_text(quillbeam_ftl_en_canvas, quillbeam_ftl_en_canvas_end),
        embedded_text(quillbeam_ftl_en_diagnostics, quillbeam_ftl_en_diagnostics_end),
    };
}

}  // namespace quillbeam::gui
