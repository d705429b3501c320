#pragma once
// Localisation: the interface languages, the per-thread message bundles with English as the
// fallback of every message, and the message lookup every interface text goes through.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "gui/src/foundation/i18n/fluent.hpp"

namespace quillbeam::gui {

// The value is also the index of the language's resource set.
enum class UiLanguage : std::uint8_t {
    english = 0,
    polish = 1,
    german = 2,
    swedish = 3,
    russian = 4,
    french = 5,
    spanish = 6,
    italian = 7,
    czech = 8,
    none = 255,  // a failed lookup; in the settings it stands for the "system" choice
};

inline constexpr std::size_t ui_language_count = 9;

// "en", "pl", …; the tag of the resources, the locale of the bundle and the settings' text.
std::string_view language_code(UiLanguage language);
// "English", "Polski", …, "Čeština".
std::string_view language_native_name(UiLanguage language);

// One named argument: counts (which drive plural selectors) as integers, everything else as
// text formatted by the caller.
struct MessageArg {
    std::string name;  // without the "$"
    fluent::Value value;
};

struct LocalisationState {
    fluent::Bundle primary;                 // the current language
    std::optional<fluent::Bundle> fallback;  // English, present exactly when primary is not
    UiLanguage language = UiLanguage::english;
};

// The calling thread's state, made in English on first use.
const LocalisationState& i18n_state();

std::string translate(std::string_view id);
std::string translate_args(std::string_view id, const std::vector<MessageArg>& args);

// The message from `primary`, else from `fallback`, else the id itself (logged as missing).
std::string format_message(const fluent::Bundle& primary, const fluent::Bundle* fallback,
                           std::string_view id, const std::vector<MessageArg>& args);

// Makes `language` current on the calling thread; does nothing when it already is.
void set_language(UiLanguage language);

// The texts `make` builds from message ids and constants alone (menu captions, tab and button
// labels), made on the calling thread's first call and again only after its language changed,
// so a frame that shows them every time looks nothing up and builds no text.
template <auto make>
const auto& per_language_texts() {
    thread_local UiLanguage made_for = UiLanguage::none;
    thread_local decltype(make()) texts{};
    if (const UiLanguage current = i18n_state().language; current != made_for) {
        texts = make();
        made_for = current;
    }
    return texts;
}

// The bundle of one language from its six resource texts; syntax errors and repeated ids are
// logged and what parsed is kept.
fluent::Bundle build_bundle(std::string_view code, const std::array<std::string_view, 6>& resources);

// The first of the user's preferred languages that is an interface language, else English;
// worked out once per process.
UiLanguage system_language();
// The user's preferred languages, from LANGUAGE (a colon-separated list), LC_ALL, LC_MESSAGES
// and LANG, in that order, leaving out empty ones.
std::vector<std::string> preferred_ui_languages();
UiLanguage choose_system_language(const std::vector<std::string>& names);
// "sv_SE.UTF-8", "de-CH", "PL" → the language of the part before "-", "_", "." or "@",
// lower-cased; none when that is not an interface language.
UiLanguage language_from_locale_name(std::string_view name);
// Exactly one of the nine lower-case codes, else none.
UiLanguage language_from_code(std::string_view code);

}  // namespace quillbeam::gui
