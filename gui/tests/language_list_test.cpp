// The Language combo's entries: the system choice and the nine languages under their own
// names, drawn with real glyphs whatever the interface language is.

#include "gui/tests/headless_fixture.hpp"
#include "gui/tests/drawn_text.hpp"

#include <optional>
#include <string>

#include "gui/src/dialogs/language_list.hpp"

using namespace quillbeam::gui;

namespace {

class LanguageList : public quillbeam::gui::testing::HeadlessUi {};

constexpr const char* native_names[] = {"English", "Polski",  "Deutsch",  "Svenska", "Русский",
                                        "Français", "Español", "Italiano", "Čeština"};

TEST_F(LanguageList, CzechFrameDrawsTheNineNativeNamesWithRealGlyphs) {
    set_language(UiLanguage::czech);
    std::optional<UiLanguage> language;
    const std::string system = translate_args("settings-language-system", {{"language", "Čeština"}});
    frame([&] { language_choices(language, system); });
    const std::string drawn = quillbeam::gui::testing::drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts);
    // A glyph the fonts lack is drawn as the fallback and would break the name.
    EXPECT_EQ(drawn.find('?'), std::string::npos) << drawn;
    EXPECT_NE(drawn.find(system), std::string::npos) << drawn;
    for (const char* name : native_names) EXPECT_NE(drawn.find(name), std::string::npos) << name << " in\n" << drawn;
    // The system entry leads and is the one shown chosen while the field follows the system.
    EXPECT_TRUE(widget(system).state.selected);
    EXPECT_FALSE(widget("Čeština").state.selected);
}

TEST_F(LanguageList, ClicksSetTheFieldAndTheChosenEntryStaysChosen) {
    std::optional<UiLanguage> language;
    const auto body = [&] { language_choices(language, "System (English)"); };
    frame(body);
    click("Русский", body);
    EXPECT_EQ(language, UiLanguage::russian);
    frame(body);  // the record of the clicking frame was drawn before the click
    EXPECT_TRUE(widget("Русский").state.selected);
    click("Русский", body);
    EXPECT_EQ(language, UiLanguage::russian);
    click("Čeština", body);
    EXPECT_EQ(language, UiLanguage::czech);
    click("System (English)", body);
    EXPECT_EQ(language, std::nullopt);
}

}  // namespace
