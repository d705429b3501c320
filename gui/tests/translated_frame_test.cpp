// Frames drawn in Russian and in Czech: every text the frame draws is the language's own. No
// message id is drawn, and no English text where the language has its own; a text that is the
// same as the English one is allowed only when it has nothing to translate.

#include "gui/tests/headless_fixture.hpp"
#include "gui/tests/drawn_text.hpp"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "gui/src/app/files.hpp"
#include "gui/src/foundation/i18n/fluent.hpp"
#include "gui/src/foundation/i18n/resources.hpp"

using namespace quillbeam::gui;
namespace fs = std::filesystem;

namespace {

// The plain texts (messages without arguments) of a language, by id, from its own resources
// alone: a message the language lacks gives its id.
std::map<std::string, std::string> plain_texts(UiLanguage language) {
    const auto resources = language_resources(language);
    const fluent::Bundle bundle = build_bundle(language_code(language), resources);
    std::map<std::string, std::string> texts;
    for (const auto source : language_resources(UiLanguage::english)) {
        for (const auto& message : fluent::parse_resource(source).messages) {
            const bool plain = std::all_of(message.value.elements.begin(), message.value.elements.end(),
                                           [](const auto& e) { return std::holds_alternative<fluent::TextElement>(e); });
            if (plain) texts[message.id] = format_message(bundle, nullptr, message.id, {});
        }
    }
    return texts;
}

std::set<std::string> english_ids() {
    std::set<std::string> ids;
    for (const auto source : language_resources(UiLanguage::english))
        for (const auto& message : fluent::parse_resource(source).messages) ids.insert(message.id);
    return ids;
}

// True when `needle` stands in `text` as a whole item: bounded by line ends or blanks.
bool drawn_as_item(const std::string& text, const std::string& needle) {
    if (needle.empty()) return false;
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) {
        const bool starts = at == 0 || text[at - 1] == ' ' || text[at - 1] == '\n';
        const std::size_t end = at + needle.size();
        const bool ends = end == text.size() || text[end] == ' ' || text[end] == '\n' || text[end] == '\r';
        if (starts && ends) return true;
    }
    return false;
}

// Words every language here writes as English does: the product's name, and the button and log
// tags that Czech, Polish or German software keeps unchanged.
bool is_international_word(const std::string& word) {
    return word == "Quillbeam" || word == "OK" || word == "INFO";
}

// A word of two or more Latin letters that is not an international one: something a translation
// would change.
bool has_translatable_letters(const std::string& text) {
    std::string word;
    auto is_word = [&] { return word.size() >= 2 && !is_international_word(word); };
    for (const char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            word += c;
            continue;
        }
        if (is_word()) return true;
        word.clear();
    }
    return is_word();
}

class TranslatedFrames : public quillbeam::gui::testing::Headless,
                         public ::testing::WithParamInterface<UiLanguage> {
protected:
    // One frame, with everything it drew as text.
    std::string drawn_frame(App& app) {
        run_frame(app);
        return quillbeam::gui::testing::drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts) + "\n";
    }

    // The frames of the window as far as it is built: the panels and menu bar, the File menu
    // open, each bottom tab, the unsaved-changes dialog and the error dialog of a failed open.
    std::string drawn_frames(App& app) {
        std::string drawn;
        run_frame(app);
        drawn += drawn_frame(app);
        click(app, ImVec2(14.0f, ImGui::GetFrameHeight() / 2.0f));  // File
        drawn += drawn_frame(app);
        click(app, ImVec2(14.0f, ImGui::GetFrameHeight() / 2.0f));  // and closed again
        for (const BottomTab tab : {BottomTab::results, BottomTab::diagnostics, BottomTab::messages}) {
            app.bottom_tab = tab;
            drawn += drawn_frame(app);
        }
        app.pending_file_action = FileAction::quit;
        run_frame(app);  // a new window is measured in its first frame
        drawn += drawn_frame(app);
        app.pending_file_action.reset();
        open_project_path(app, config_dir_ / "missing.json");
        run_frame(app);
        drawn += drawn_frame(app);
        return drawn;
    }
};

}  // namespace

TEST_P(TranslatedFrames, DrawOnlyTheLanguagesOwnTexts) {
    const UiLanguage language = GetParam();
    write_settings(std::string("{\"language\": \"") + std::string(language_code(language)) + "\"}");
    App app = create();
    ASSERT_EQ(i18n_state().language, language);
    const std::string drawn = drawn_frames(app);

    const auto english = plain_texts(UiLanguage::english);
    const auto translated = plain_texts(language);
    std::set<std::string> translated_values;
    for (const auto& [id, text] : translated) translated_values.insert(text);

    // The capture works: texts of every part of the frames are there.
    for (const char* id : {"menu-file", "menu-help", "menu-file-quit", "tab-messages", "tab-diagnostics",
                           "log-info", "log-error", "file-unsaved-title", "file-unsaved-discard",
                           "file-unsaved-save", "file-error-title", "file-error-ok"})
        EXPECT_TRUE(drawn_as_item(drawn, translated.at(id))) << id << " (" << translated.at(id) << ") not drawn";

    for (const auto& id : english_ids()) EXPECT_FALSE(drawn_as_item(drawn, id)) << "the id " << id << " is drawn";

    for (const auto& [id, english_text] : english) {
        const std::string& own = translated.at(id);
        if (!drawn_as_item(drawn, english_text)) continue;
        if (own == english_text) {
            EXPECT_FALSE(has_translatable_letters(own)) << id << " is drawn untranslated: " << own;
        } else {
            // Drawn as the language's own text of another message, the same words: fine.
            EXPECT_TRUE(translated_values.contains(english_text)) << id << " is drawn in English: " << english_text;
        }
    }

    // Texts with arguments, formatted as the frames made them.
    auto in = [&](UiLanguage l, const char* id, std::vector<MessageArg> args) {
        set_language(l);
        std::string text = translate_args(id, args);
        set_language(language);
        return text;
    };
    const std::vector<MessageArg> version{{"version", std::string("0.1.0")}};
    const std::vector<MessageArg> untitled{{"name", std::string("Untitled")}};
    EXPECT_TRUE(drawn_as_item(drawn, in(language, "app-started", version)));
    EXPECT_FALSE(drawn_as_item(drawn, in(UiLanguage::english, "app-started", version)));
    EXPECT_TRUE(drawn_as_item(drawn, in(language, "file-unsaved-text", untitled)));
    EXPECT_FALSE(drawn_as_item(drawn, in(UiLanguage::english, "file-unsaved-text", untitled)));
    // The failed open, in the log and in the dialog (wrapped there): the words before the path.
    const std::string failed = in(language, "file-open-failed",
                                  {{"path", std::string("\x01")}, {"error", std::string("\x02")}});
    // Without the blank before the path: a long path may be wrapped onto the next line there.
    std::string words = failed.substr(0, failed.find('\x01'));
    while (!words.empty() && words.back() == ' ') words.pop_back();
    ASSERT_FALSE(words.empty());
    EXPECT_NE(drawn.find("\n" + words), std::string::npos) << words;
    EXPECT_EQ(drawn.find("Could not open"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(RussianAndCzech, TranslatedFrames,
                         ::testing::Values(UiLanguage::russian, UiLanguage::czech),
                         [](const auto& info) { return std::string(language_code(info.param)); });
