/*
 * Builds the Fluent texts of nine languages into the program and hands out the six texts of one
 * language on request. One macro embeds the files of a language and a second one gathers the
 * embedded symbols into an array, so both have to form the same symbol names from the language
 * code. A switch then picks the array that belongs to a language value.
 */
#include "gui/src/foundation/i18n/resources.hpp"

#include "gui/src/foundation/embed.hpp"

// The six resources of one language, in the order of the table below.
#define QUILLBEAM_EMBED_LANGUAGE(code)                                                       \
    QUILLBEAM_EMBED(quillbeam_ftl_##code##_app, "src/locales/" #code "/app.ftl");             \
    QUILLBEAM_EMBED(quillbeam_ftl_##code##_panels, "src/locales/" #code "/panels.ftl");       \
    QUILLBEAM_EMBED(quillbeam_ftl_##code##_dialogs, "src/locales/" #code "/dialogs.ftl");     \
    QUILLBEAM_EMBED(quillbeam_ftl_##code##_tools, "src/locales/" #code "/tools.ftl");         \
    QUILLBEAM_EMBED(quillbeam_ftl_##code##_canvas, "src/locales/" #code "/canvas.ftl");       \
    QUILLBEAM_EMBED(quillbeam_ftl_##code##_diagnostics, "src/locales/" #code "/diagnostics.ftl")

// A text is known only by its position in the array, so the order here must stay the one the
// header documents. Each text is bounded by its start symbol and the symbol of the same name with
// _end.
#define QUILLBEAM_LANGUAGE_TEXTS(code)                                                        \
    std::array<std::string_view, 6> {                                                         \
        embedded_text(quillbeam_ftl_##code##_app, quillbeam_ftl_##code##_app_end),            \
            embedded_text(quillbeam_ftl_##code##_panels, quillbeam_ftl_##code##_panels_end),  \
            embedded_text(quillbeam_ftl_##code##_dialogs, quillbeam_ftl_##code##_dialogs_end), \
            embedded_text(quillbeam_ftl_##code##_tools, quillbeam_ftl_##code##_tools_end),    \
            embedded_text(quillbeam_ftl_##code##_canvas, quillbeam_ftl_##code##_canvas_end),  \
            embedded_text(quillbeam_ftl_##code##_diagnostics, quillbeam_ftl_##code##_diagnostics_end) \
    }

// The code goes into both the symbol names and the path: pl gives quillbeam_ftl_pl_app from
// src/locales/pl/app.ftl. A new language needs a line here and a case in language_resources.
QUILLBEAM_EMBED_LANGUAGE(en);
QUILLBEAM_EMBED_LANGUAGE(pl);
QUILLBEAM_EMBED_LANGUAGE(de);
QUILLBEAM_EMBED_LANGUAGE(sv);
QUILLBEAM_EMBED_LANGUAGE(ru);
QUILLBEAM_EMBED_LANGUAGE(fr);
QUILLBEAM_EMBED_LANGUAGE(es);
QUILLBEAM_EMBED_LANGUAGE(it);
QUILLBEAM_EMBED_LANGUAGE(cs);

namespace quillbeam::gui {

std::array<std::string_view, 6> language_resources(UiLanguage language) {
    switch (language) {
    case UiLanguage::english: return QUILLBEAM_LANGUAGE_TEXTS(en);
    case UiLanguage::polish: return QUILLBEAM_LANGUAGE_TEXTS(pl);
    case UiLanguage::german: return QUILLBEAM_LANGUAGE_TEXTS(de);
    case UiLanguage::swedish: return QUILLBEAM_LANGUAGE_TEXTS(sv);
    case UiLanguage::russian: return QUILLBEAM_LANGUAGE_TEXTS(ru);
    case UiLanguage::french: return QUILLBEAM_LANGUAGE_TEXTS(fr);
    case UiLanguage::spanish: return QUILLBEAM_LANGUAGE_TEXTS(es);
    case UiLanguage::italian: return QUILLBEAM_LANGUAGE_TEXTS(it);
    case UiLanguage::czech: return QUILLBEAM_LANGUAGE_TEXTS(cs);
    // A value without a case gets six empty views, not an error.
    default: return {};
    }
}

}  // namespace quillbeam::gui
