/*
 * Checks how languages are recognised and chosen, how messages are formatted with English as
 * fallback, and how the current language is held per thread. Language choice is tested first as
 * plain functions over strings, then over locale variables. Bundles built from small inline texts
 * test lookup, plurals and faulty input, while the compiled resources are reached through the
 * current language. Log checks share one capturing sink for the whole process, which has to be
 * installed before the call whose lines are counted. Tests that read the current language rely on
 * it being English when they begin.
 */
#include "gui/src/foundation/i18n/mod.hpp"

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <thread>

#include "gui/src/foundation/i18n/resources.hpp"

using namespace quillbeam::gui;

namespace {

// The WARN lines of the localisation, captured.
std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> i18n_lines() {
    // The static makes the sink once, on the first call; later calls return the same buffer, still
    // holding lines from earlier tests.
    static auto sink = [] {
        auto made = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
        // Only the message text is kept, without time or level, so that count_lines can compare
        // whole lines.
        made->set_pattern("%v");
        // Registering a name that is already taken throws, so an existing logger of this name has
        // to go first.
        spdlog::drop("quillbeam::i18n");
        auto logger = std::make_shared<spdlog::logger>("quillbeam::i18n", made);
        spdlog::register_logger(logger);
        return made;
    }();
    return sink;
}

std::size_t count_lines(const std::string& line) {
    std::size_t n = 0;
    // The sink's formatter ends each line with a newline, hence the one added here; each match
    // adds 1 to the sum.
    for (const auto& l : i18n_lines()->last_formatted()) n += l == line + "\n";
    return n;
}

}  // namespace

TEST(Localisation, CodesAndLocaleNames) {
    struct Row {
        const char* text;
        UiLanguage from_code;
        UiLanguage from_locale_name;
    };
    // Codes match only in their exact lower-case form. Locale names ignore case and whatever
    // follows "_", "-" or "@", so "sv_SE.UTF-8" gives Swedish as a name but nothing as a code.
    const Row rows[] = {
        {"pl", UiLanguage::polish, UiLanguage::polish},
        {"PL", UiLanguage::none, UiLanguage::polish},
        {"sv_SE.UTF-8", UiLanguage::none, UiLanguage::swedish},
        {"SV", UiLanguage::none, UiLanguage::swedish},
        {"de-CH", UiLanguage::none, UiLanguage::german},
        {"cs@euro", UiLanguage::none, UiLanguage::czech},
        {"swe", UiLanguage::none, UiLanguage::none},
        {"C", UiLanguage::none, UiLanguage::none},
        {"", UiLanguage::none, UiLanguage::none},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(language_from_code(row.text), row.from_code) << row.text;
        EXPECT_EQ(language_from_locale_name(row.text), row.from_locale_name) << row.text;
    }
    EXPECT_EQ(language_code(UiLanguage::czech), "cs");
    EXPECT_EQ(language_native_name(UiLanguage::russian), "Русский");
}

TEST(Localisation, SystemLanguageIsTheFirstKnownOneElseEnglish) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(choose_system_language(Names{"de-CH", "en-US"}), UiLanguage::german);
    EXPECT_EQ(choose_system_language(Names{"pt-BR", "ja-JP"}), UiLanguage::english);
    EXPECT_EQ(choose_system_language(Names{}), UiLanguage::english);
    EXPECT_EQ(choose_system_language(Names{"swe", "sv_SE.UTF-8"}), UiLanguage::swedish);
    // An unknown entry does not end the search: "C.UTF-8" is passed over and "fr_FR" decides.
    EXPECT_EQ(choose_system_language(Names{"C.UTF-8", "fr_FR"}), UiLanguage::french);
}

TEST(Localisation, PreferredLanguagesComeFromTheLocaleVariables) {
    // The empty entry between the two colons and the empty LC_ALL add nothing to the list;
    // LANGUAGE comes before LC_MESSAGES, and LANG is last.
    setenv("LANGUAGE", "pt_BR::ru", 1);
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "it_IT.UTF-8", 1);
    setenv("LANG", "C", 1);
    EXPECT_EQ(preferred_ui_languages(), (std::vector<std::string>{"pt_BR", "ru", "it_IT.UTF-8", "C"}));
    // "pt_BR" has no language here, so "ru" wins ahead of "it_IT.UTF-8".
    EXPECT_EQ(choose_system_language(preferred_ui_languages()), UiLanguage::russian);
}

TEST(Localisation, MissingIdsComeBackUnchangedAndAreLogged) {
    i18n_lines();
    EXPECT_EQ(translate("no-such-message"), "no-such-message");
    EXPECT_EQ(translate("no-such-message"), "no-such-message");
    // Two lookups give two lines: a repeated miss is logged again.
    EXPECT_EQ(count_lines("missing message no-such-message"), 2u);
}

TEST(Localisation, EnglishIsTheFallbackOfEachMessage) {
    const std::array<std::string_view, 6> polish{
        "only-common = Wspólny\nfile-opened = Otwarto { $nodes ->\n    [one] { $nodes } węzeł\n"
        "    [few] { $nodes } węzły\n   *[many] { $nodes } węzłów\n}\n",
        "", "", "", "", ""};
    const std::array<std::string_view, 6> english{
        "only-common = Common\nonly-english = English only\n", "", "", "", "", ""};
    const auto pl = build_bundle("pl", polish);
    const auto en = build_bundle("en", english);
    EXPECT_EQ(format_message(pl, &en, "only-common", {}), "Wspólny");
    EXPECT_EQ(format_message(pl, &en, "only-english", {}), "English only");
    EXPECT_EQ(format_message(en, nullptr, "only-english", {}), "English only");
    // Polish plural forms: 1 takes [one], 2 and 4 take [few], 5 takes the default [many].
    const std::pair<std::int64_t, const char*> rows[] = {
        {1, "Otwarto 1 węzeł"}, {2, "Otwarto 2 węzły"}, {4, "Otwarto 4 węzły"}, {5, "Otwarto 5 węzłów"}};
    for (const auto& [n, text] : rows)
        EXPECT_EQ(format_message(pl, &en, "file-opened", {{"nodes", n}}), text);
    i18n_lines();
    EXPECT_EQ(format_message(en, nullptr, "file-opened", {}), "file-opened");
}

TEST(Localisation, FaultyResourcesAreLoggedAndWhatParsedStays) {
    i18n_lines();
    const std::array<std::string_view, 6> texts{"a = A\nbroken\n", "a = again\nb = B\n", "", "", "", ""};
    const auto bundle = build_bundle("xx", texts);
    EXPECT_EQ(format_message(bundle, nullptr, "a", {}), "A");
    EXPECT_EQ(format_message(bundle, nullptr, "b", {}), "B");
    // The line number counts within its own text; the later "a" in the second text loses to the
    // first, and "b" after it is still read.
    EXPECT_EQ(count_lines("catalog xx: line 2: expected \"=\" after the message id broken"), 1u);
    EXPECT_EQ(count_lines("catalog xx: the message a is defined more than once"), 1u);
    EXPECT_EQ(format_message(bundle, nullptr, "b", {{"unused", std::int64_t{1}}}), "B");
}

TEST(Localisation, LanguageSwitchesPerThreadWithEnglishFallback) {
    EXPECT_EQ(i18n_state().language, UiLanguage::english);
    EXPECT_FALSE(i18n_state().fallback.has_value());
    set_language(UiLanguage::czech);
    EXPECT_EQ(i18n_state().language, UiLanguage::czech);
    ASSERT_TRUE(i18n_state().fallback.has_value());
    EXPECT_EQ(i18n_state().primary.locale(), "cs");
    EXPECT_EQ(translate_args("app-started", {{"version", std::string("0.1.0")}}), "Quillbeam 0.1.0 spuštěn.");
    // The new thread sees English while this one is set to Czech.
    std::thread([] {
        EXPECT_EQ(i18n_state().language, UiLanguage::english);
    }).join();
    set_language(UiLanguage::czech);  // unchanged: nothing happens
    EXPECT_EQ(i18n_state().language, UiLanguage::czech);
    // Back to English, which also leaves the thread as later tests expect it.
    set_language(UiLanguage::english);
    EXPECT_EQ(i18n_state().language, UiLanguage::english);
    EXPECT_FALSE(i18n_state().fallback.has_value());
    set_language(UiLanguage::none);  // not a language: ignored
    EXPECT_EQ(i18n_state().language, UiLanguage::english);
}

TEST(Localisation, TheCompiledEnglishResourcesParseCleanly) {
    for (const auto text : language_resources(UiLanguage::english)) {
        const auto resource = fluent::parse_resource(text);
        // The message after << is evaluated only on failure, when the error list has a first
        // element.
        EXPECT_TRUE(resource.errors.empty()) << resource.errors.front().text;
        EXPECT_FALSE(text.empty());
    }
    EXPECT_EQ(translate("log-warning"), "WARNING");
    EXPECT_EQ(translate_args("settings-invalid-file", {{"path", std::string("/c/settings.json")},
                                                       {"error", std::string("x at line 1 column 2")}}),
              "Settings file /c/settings.json is invalid (x at line 1 column 2); using defaults.");
}
