/*
 * Keeps one localisation state per thread and turns message ids into interface text through it. A
 * lookup tries the current language's bundle, then English, then gives back the id, so a missing
 * message still shows something. Changing the language builds at most the new language's bundle
 * and carries the parsed English one along. The rest maps codes and locale names to interface
 * languages and picks the user's language from the environment.
 */
#include "gui/src/foundation/i18n/mod.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <memory>
#include <mutex>

#include "core/src/text/unicode.hpp"
#include "gui/src/foundation/i18n/resources.hpp"

namespace quillbeam::gui {
namespace {

struct LanguageRow {
    std::string_view code;
    std::string_view native_name;
};

// Rows stand in the order of the enum values: the accessors index by value and
// language_from_code() turns a row number back into a language. With a row too few, the last one
// would be empty without a compile error.
constexpr std::array<LanguageRow, ui_language_count> language_table{{
    {"en", "English"},
    {"pl", "Polski"},
    {"de", "Deutsch"},
    {"sv", "Svenska"},
    {"ru", "Русский"},
    {"fr", "Français"},
    {"es", "Español"},
    {"it", "Italiano"},
    {"cs", "Čeština"},
}};

// Problems with the message resources go to the log output only, never to the user.
// Looked up on each use (only problems are logged), so a logger installed later is honoured.
std::shared_ptr<spdlog::logger> i18n_log() {
    constexpr const char* name = "quillbeam::i18n";
    if (auto existing = spdlog::get(name)) return existing;
    auto made = spdlog::default_logger()->clone(name);
    spdlog::register_logger(made);
    return made;
}

fluent::Bundle language_bundle(UiLanguage language) {
    return build_bundle(language_code(language), language_resources(language));
}

LocalisationState init_i18n_state() {
    return LocalisationState{language_bundle(UiLanguage::english), std::nullopt,
                             UiLanguage::english};
}

// Each thread parses its own English bundle on first use and needs no lock; a language set on one
// thread does not reach another.
LocalisationState& mutable_state() {
    thread_local LocalisationState state = init_i18n_state();
    return state;
}

}  // namespace

std::string_view language_code(UiLanguage language) {
    const auto index = static_cast<std::size_t>(language);
    return index < ui_language_count ? language_table[index].code : std::string_view{};
}

std::string_view language_native_name(UiLanguage language) {
    const auto index = static_cast<std::size_t>(language);
    return index < ui_language_count ? language_table[index].native_name : std::string_view{};
}

const LocalisationState& i18n_state() { return mutable_state(); }

std::string translate(std::string_view id) { return translate_args(id, {}); }

std::string translate_args(std::string_view id, const std::vector<MessageArg>& args) {
    const auto& state = i18n_state();
    return format_message(state.primary, state.fallback ? &*state.fallback : nullptr, id, args);
}

std::string format_message(const fluent::Bundle& primary, const fluent::Bundle* fallback,
                           std::string_view id, const std::vector<MessageArg>& args) {
    fluent::Arguments arguments;
    // When a name is given twice, the later value counts.
    for (const auto& arg : args) arguments.insert_or_assign(arg.name, arg.value);

    const fluent::Bundle* bundle = &primary;
    const fluent::Pattern* pattern = primary.find(id);
    if (!pattern && fallback) {
        // Plural rules come from the bundle that formats, so a pattern must go with its own one: 2
        // is "few" in Polish but "other" in English.
        bundle = fallback;
        pattern = fallback->find(id);
    }
    if (!pattern) {
        i18n_log()->warn("missing message {}", id);
        return std::string(id);
    }
    std::vector<std::string> errors;
    std::string text = bundle->format(*pattern, arguments, errors);
    if (!errors.empty()) i18n_log()->warn("message {}: {}", id, fmt::join(errors, "; "));
    return text;
}

void set_language(UiLanguage language) {
    // Also turns away none, whose value 255 lies beyond the table.
    if (static_cast<std::size_t>(language) >= ui_language_count) return;
    auto& state = mutable_state();
    if (state.language == language) return;
    // The English bundle is parsed once per thread and moves between primary and fallback.
    fluent::Bundle english =
        state.fallback ? std::move(*state.fallback) : std::move(state.primary);
    // From English to Polish the English bundle moves from primary to fallback, from Polish to
    // German it stays the fallback, and on return to English it becomes primary with no fallback
    // left.
    if (language == UiLanguage::english) {
        state = LocalisationState{std::move(english), std::nullopt, language};
    } else {
        state = LocalisationState{language_bundle(language), std::move(english), language};
    }
}

fluent::Bundle build_bundle(std::string_view code, const std::array<std::string_view, 6>& resources) {
    fluent::Bundle bundle(code);
    for (const auto text : resources) {
        auto resource = fluent::parse_resource(text);
        if (!resource.errors.empty()) {
            std::vector<std::string> lines;
            for (const auto& error : resource.errors)
                lines.push_back(fmt::format("line {}: {}", error.line, error.text));
            i18n_log()->warn("catalog {}: {}", code, fmt::join(lines, "; "));
        }
        // Resources are added in order, so of an id found in two of them the earlier message is
        // kept.
        const auto duplicates = bundle.add_resource(std::move(resource));
        if (!duplicates.empty()) i18n_log()->warn("catalog {}: {}", code, fmt::join(duplicates, "; "));
    }
    return bundle;
}

UiLanguage language_from_code(std::string_view code) {
    for (std::size_t i = 0; i < ui_language_count; ++i)
        if (language_table[i].code == code) return static_cast<UiLanguage>(i);
    return UiLanguage::none;
}

UiLanguage language_from_locale_name(std::string_view name) {
    // Without a separator, find_first_of gives npos and substr keeps the whole name. "pt_BR"
    // becomes "pt", which matches no row and gives none.
    return language_from_code(core::lower_case_per_char(name.substr(0, name.find_first_of("-_.@"))));
}

UiLanguage choose_system_language(const std::vector<std::string>& names) {
    for (const auto& name : names)
        if (const auto language = language_from_locale_name(name); language != UiLanguage::none)
            return language;
    return UiLanguage::english;
}

std::vector<std::string> preferred_ui_languages() {
    std::vector<std::string> names;
    if (const char* list = std::getenv("LANGUAGE")) {
        std::string_view rest(list);
        while (!rest.empty()) {
            const auto colon = rest.find(':');
            // "pl::de" gives "pl" and "de"; at the last name colon is npos, so substr takes the
            // rest and the loop stops.
            const auto name = rest.substr(0, colon);
            if (!name.empty()) names.emplace_back(name);
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) names.emplace_back(value);
    return names;
}

UiLanguage system_language() {
    static std::once_flag once;
    static UiLanguage chosen = UiLanguage::english;
    // Threads that call at the same time wait for the first one's result, and later changes to the
    // environment have no effect.
    std::call_once(once, [] { chosen = choose_system_language(preferred_ui_languages()); });
    return chosen;
}

}  // namespace quillbeam::gui
