// settings.json: the reading rules, the written layout and the atomic save.

#include "gui/src/foundation/settings_file.hpp"

#include "gui/tests/headless_fixture.hpp"
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "io/src/json/error.hpp"

using namespace quillbeam::gui;
using quillbeam::gui::testing::read_file;
namespace fs = std::filesystem;

namespace {

// Checks how the application's settings travel between memory and settings.json. Texts go through
// parse_app_settings, which either yields settings, with defaults for what is left out, or rejects
// the file as a whole; app_settings_json writes the layout that must read back equal. The save
// tests run save_settings on a folder of their own and follow its path: compare with the saved
// copy, write a temporary file, move it into place, then update the copy. A failed save leaves
// that copy alone, and this is what makes the next call try again.
AppSettings parsed(std::string_view text) {
    auto settings = parse_app_settings(text);
    EXPECT_TRUE(settings.has_value()) << text << ": "
                                      << (settings ? "" : quillbeam::io::json::json_error_text(settings.error()));
    // A rejected text has already been reported above. Falling back to the defaults lets the
    // remaining checks of the test run.
    return settings.value_or(AppSettings{});
}

}  // namespace

TEST(SettingsFile, AcceptedTextsAndWhatTheyMean) {
    EXPECT_EQ(parsed("{}"), AppSettings{});
    EXPECT_EQ(parsed("[]"), AppSettings{});
    EXPECT_EQ(parsed("{} \n\t\r\n"), AppSettings{});  // blanks after the value

    EXPECT_EQ(parsed(R"({"language": "pl"})").language, UiLanguage::polish);
    EXPECT_EQ(parsed(R"({"language": "cs"})").language, UiLanguage::czech);
    // An unknown language text is not an error but means no choice, stored as nullopt. The match
    // is exact, so neither "PL" nor "en-US" counts as a known code.
    for (const char* follows_system : {R"({"language": "PL"})", R"({"language": "en-US"})",
                                       R"({"language": "system"})", R"({"language": ""})"})
        EXPECT_EQ(parsed(follows_system).language, std::nullopt) << follows_system;

    EXPECT_EQ(parsed(R"({"theme": "dark"})").theme, ThemePreference::dark);
    EXPECT_EQ(parsed(R"({"theme": "light"})").theme, ThemePreference::light);
    EXPECT_EQ(parsed(R"({"theme": "Dark"})").theme, ThemePreference::system);  // case-sensitive

    EXPECT_EQ(parsed(R"({"nodal_load_display": "components"})").nodal_load_display,
              NodalLoadDisplay::components);
    // The display may also be written as an object with the variant's name as its single key and
    // null as its value.
    EXPECT_EQ(parsed(R"({"nodal_load_display": {"components": null}})").nodal_load_display,
              NodalLoadDisplay::components);
    // Both switches are given the opposite of their defaults, which are false here and true for
    // auto_solve, so a key that was ignored would be noticed.
    EXPECT_TRUE(parsed(R"({"member_window_on_click": true})").member_window_on_click);
    EXPECT_FALSE(parsed(R"({"auto_solve": false})").auto_solve);

    // Unknown keys are skipped at each level, whatever they contain, and a null colour means the
    // same as one left out.
    const AppSettings colours = parsed(R"({"appearance": {"light": {"primary": [37, 99, 235],
        "secondary_dimming": 0.25, "grid": null, "future_key": {"x": [1]}}, "dark": {"nodes": [0, 0, 255]},
        "unknown": 1}, "window": {"w": 3}})");
    EXPECT_EQ(colours.appearance.light.primary, (Rgb8{37, 99, 235}));
    EXPECT_EQ(colours.appearance.light.secondary_dimming, 0.25f);
    EXPECT_EQ(colours.appearance.light.grid, std::nullopt);
    EXPECT_EQ(colours.appearance.dark.nodes, (Rgb8{0, 0, 255}));
    EXPECT_EQ(colours.appearance.dark.primary, std::nullopt);

    // The array forms: values in key order, missing values at the end take their defaults.
    const AppSettings array_form = parsed(R"([[[[1, 2, 3]], []], "sv", "dark"])");
    EXPECT_EQ(array_form.appearance.light.primary, (Rgb8{1, 2, 3}));
    EXPECT_EQ(array_form.language, UiLanguage::swedish);
    EXPECT_EQ(array_form.theme, ThemePreference::dark);
    EXPECT_TRUE(array_form.auto_solve);

    // Any number is a dimming, taken as a 32-bit float; its range is the start-up's business.
    EXPECT_EQ(parsed(R"({"appearance": {"dark": {"secondary_dimming": 3}}})").appearance.dark.secondary_dimming, 3.0f);
    // 1e39 is above the largest 32-bit float, about 3.4e38, so it turns into infinity instead of
    // being refused.
    EXPECT_TRUE(std::isinf(
        parsed(R"({"appearance": {"dark": {"secondary_dimming": 1e39}}})").appearance.dark.secondary_dimming));
}

// One bad value loses all the settings in the text, not just its own key. An unknown word is
// tolerated for language and theme, but a value of the wrong type is not, and for
// nodal_load_display an unknown word is an error too.
TEST(SettingsFile, TextsThatMakeTheWholeFileInvalid) {
    struct Row {
        const char* text;
        const char* error;  // the reader's message up to the position
    };
    // Arrays are read by position, so one that is too short reports its length, while one that is
    // too long fails at the first surplus element as trailing characters. That is why [1, 2] and
    // [1, 2, 3, 4] give different errors, and why a seventh value after the six settings is
    // refused.
    const Row rows[] = {
        {R"({"language": null})", "invalid type: null, expected a string"},
        {R"({"language": 5})", "invalid type: integer `5`, expected a string"},
        {R"({"theme": 2})", "invalid type: integer `2`, expected a string"},
        {R"({"member_window_on_click": "yes"})", "invalid type: string \"yes\", expected a boolean"},
        {R"({"auto_solve": null})", "invalid type: null, expected a boolean"},
        {R"({"nodal_load_display": "arrows"})", "unknown variant `arrows`"},
        {R"({"appearance": {"light": {"primary": [1, 2]}}})", "invalid length 2"},
        {R"({"appearance": {"light": {"primary": [1, 2, 3, 4]}}})", "trailing characters"},
        {R"({"appearance": {"light": {"primary": [256, 0, 0]}}})", "invalid value: integer `256`, expected u8"},
        {R"({"appearance": {"light": {"primary": [-1, 0, 0]}}})", "invalid value: integer `-1`, expected u8"},
        {R"({"appearance": {"light": {"primary": [1.5, 0, 0]}}})", "invalid type: floating point `1.5`, expected u8"},
        {R"({"appearance": {"light": {"secondary_dimming": null}}})", "invalid type: null, expected f64"},
        {R"({"appearance": 3})", "invalid type: integer `3`, expected struct Appearance"},
        {R"({"theme": "dark", "theme": "light"})", "duplicate field `theme`"},
        {R"({"appearance": {"dark": {}, "dark": {}}})", "duplicate field `dark`"},
        {R"([{}, "pl", "dark", false, true, "resultant", 7])", "trailing characters"},
        {"{}\n{}", "trailing characters"},
        {"{} x", "trailing characters"},
        {"", "EOF while parsing a value"},
    };
    for (const auto& row : rows) {
        const auto settings = parse_app_settings(row.text);
        // Stops here on success, because a result that holds settings has no error to read.
        ASSERT_FALSE(settings.has_value()) << row.text;
        const std::string text = quillbeam::io::json::json_error_text(settings.error());
        // Just the start is compared, since the position that follows differs from row to row. The
        // next check makes sure that a position is given at all.
        EXPECT_TRUE(text.starts_with(row.error)) << row.text << " gave " << text;
        EXPECT_NE(text.find(" at line "), std::string::npos) << text;
    }
    const auto trailing = parse_app_settings("{\n  \"theme\": \"dark\"\n}\nx\n");
    ASSERT_FALSE(trailing.has_value());
    EXPECT_EQ(quillbeam::io::json::json_error_text(trailing.error()), "trailing characters at line 4 column 1");
}

TEST(SettingsFile, WrittenLayoutReadsBackTheSame) {
    // Pins the exact text for the defaults, so a change in key order, indentation or spelling
    // shows up here. The order matters beyond looks, as the array form is read in the same one.
    const std::string defaults = app_settings_json(AppSettings{});
    // The line breaks and indentation inside the raw string are part of the expected text. Both
    // themes share it because their defaults are equal.
    const std::string theme_defaults = R"({
      "primary": null,
      "secondary": null,
      "secondary_dimming": 0.0,
      "frames": null,
      "trusses": null,
      "supports": null,
      "loads": null,
      "nodes": null,
      "deformed": null,
      "labels": null,
      "grid": null
    })";
    EXPECT_EQ(defaults, "{\n  \"appearance\": {\n    \"light\": " + theme_defaults + ",\n    \"dark\": " +
                            theme_defaults +
                            "\n  },\n  \"language\": \"system\",\n  \"theme\": \"system\",\n"
                            "  \"member_window_on_click\": false,\n  \"auto_solve\": true,\n"
                            "  \"nodal_load_display\": \"resultant\"\n}");

    // Each of the six top-level settings is moved off its default. One that was not written, or
    // not read, would come back as the default and fail the comparison at the end.
    AppSettings changed;
    changed.appearance.light.primary = Rgb8{37, 99, 235};
    changed.appearance.dark.secondary_dimming = 0.3f;
    // One third has no exact float. It must be written with enough digits, 0.33333334, to give the
    // same float when read.
    changed.appearance.light.secondary_dimming = 1.0f / 3.0f;
    changed.language = UiLanguage::czech;
    changed.theme = ThemePreference::dark;
    changed.member_window_on_click = true;
    changed.auto_solve = false;
    changed.nodal_load_display = NodalLoadDisplay::components;
    const std::string text = app_settings_json(changed);
    EXPECT_NE(text.find("\"primary\": [\n        37,\n        99,\n        235\n      ]"), std::string::npos) << text;
    EXPECT_NE(text.find("\"secondary_dimming\": 0.3,"), std::string::npos);  // the float's own digits
    EXPECT_NE(text.find("\"secondary_dimming\": 0.33333334,"), std::string::npos);
    EXPECT_NE(text.find("\"language\": \"cs\""), std::string::npos);
    EXPECT_NE(text.find("\"nodal_load_display\": \"components\""), std::string::npos);
    // The text ends at the closing brace, without a line break.
    EXPECT_NE(text.back(), '\n');
    EXPECT_EQ(parsed(text), changed);

}

TEST(SettingsFile, ANonFiniteDimmingIsWrittenAsTheStartWouldClampItAndEverySettingReadsBack) {
    // Written as null it would make the whole file invalid at the next start.
    for (const float dimming : {std::nanf(""), INFINITY, -INFINITY}) {
        AppSettings settings;
        settings.appearance.dark.secondary_dimming = dimming;
        // The light theme gets an ordinary value, so the 0.0 looked for below can only come from
        // the dark one.
        settings.appearance.light.secondary_dimming = 0.5f;
        settings.language = UiLanguage::polish;
        settings.theme = ThemePreference::dark;
        const std::string text = app_settings_json(settings);
        EXPECT_NE(text.find("\"secondary_dimming\": 0.0,"), std::string::npos) << text;
        auto read = parse_app_settings(text);
        ASSERT_TRUE(read.has_value()) << text;
        // All three inputs come back as 0, infinity included, and the settings beside them are
        // untouched.
        EXPECT_EQ(read->appearance.dark.secondary_dimming, 0.0f);
        EXPECT_EQ(read->appearance.light.secondary_dimming, 0.5f);
        EXPECT_EQ(read->language, UiLanguage::polish);
        EXPECT_EQ(read->theme, ThemePreference::dark);
    }
}

TEST(SettingsFile, DimmingsAreClampedAndNonFiniteBecomesZero) {
    struct Row {
        float in, out;
    };
    // Finite values are limited to the range 0 to 1, so 1.5 becomes 1 and -0.2 becomes 0. Positive
    // infinity goes to 0 and not to the nearer bound 1, so a plain clamp would not pass.
    const Row rows[] = {{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.4f, 0.4f}, {INFINITY, 0.0f}, {-INFINITY, 0.0f},
                        {NAN, 0.0f}};
    for (const auto& row : rows) {
        AppSettings settings;
        settings.appearance.light.secondary_dimming = row.in;
        settings.appearance.dark.secondary_dimming = row.in;
        clamp_secondary_dimmings(settings);
        EXPECT_EQ(settings.appearance.light.secondary_dimming, row.out) << row.in;
        EXPECT_EQ(settings.appearance.dark.secondary_dimming, row.out) << row.in;
    }
}

// Gives each test its own configuration folder, so that saving does not touch the user's real
// settings.
class SettingsSave : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep test processes that run at the same time out of
        // each other's folders.
        folder_ = fs::temp_directory_path() /
                  ("quillbeam-settings-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended early may have left a folder of the same name, and its files would
        // upset the checks for missing files and the entry counts.
        fs::remove_all(folder_);
        // Points save_settings at the test folder. The config folder itself is not created here,
        // because the tests check whether and when saving makes it.
        setenv("QUILLBEAM_CONFIG_DIR", (folder_ / "config").c_str(), 1);
        // The failure messages are compared as English text, so the language must not depend on
        // the system or on an earlier test.
        set_language(UiLanguage::english);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path file() const { return folder_ / "config" / "settings.json"; }
    // Builds the name that save_settings will itself try, since both run in this process. This
    // lets a test occupy a name beforehand or look for a leftover.
    std::string temporary(std::uint32_t attempt) const {
        return settings_temporary_name(static_cast<std::uint64_t>(::getpid()), attempt);
    }

    fs::path folder_;
};

TEST_F(SettingsSave, WritesOnlyWhatDiffersFromTheSavedCopy) {
    AppSettings settings, saved;
    MessagesLog log;
    save_settings(settings, saved, log);
    EXPECT_FALSE(fs::exists(file()));  // unchanged settings never make a file, not even the first
    EXPECT_FALSE(fs::exists(file().parent_path()));

    settings.theme = ThemePreference::dark;
    save_settings(settings, saved, log);  // the folder is created with its parents
    EXPECT_EQ(read_file(file()), app_settings_json(settings));
    EXPECT_EQ(saved, settings);
    EXPECT_TRUE(log.empty());

    // With the file gone but settings and saved still equal, a second call must write nothing: the
    // decision rests on the copy in memory and not on what is on disk.
    fs::remove(file());
    save_settings(settings, saved, log);
    EXPECT_FALSE(fs::exists(file()));  // equal to the saved copy: nothing written
    // Counts the entries of the folder, so a forgotten temporary file would show as well.
    EXPECT_EQ(std::distance(fs::directory_iterator(file().parent_path()), fs::directory_iterator()), 0);
}

TEST_F(SettingsSave, ATemporaryNameInUseIsSkipped) {
    EXPECT_EQ(settings_temporary_name(4242, 0), ".settings.json.tmp.4242.0");
    fs::create_directories(file().parent_path());
    // Takes the name of attempt 0, so the save has to move on to attempt 1. The stream is closed
    // at the end of the statement, before the save runs.
    std::ofstream(file().parent_path() / temporary(0)) << "left by a crash";
    AppSettings settings, saved;
    settings.auto_solve = false;
    MessagesLog log;
    save_settings(settings, saved, log);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(saved, settings);
    EXPECT_EQ(read_file(file().parent_path() / temporary(0)), "left by a crash");  // never deleted
    EXPECT_FALSE(fs::exists(file().parent_path() / temporary(1)));  // moved into place
    EXPECT_EQ(parsed(read_file(file())), settings);
}

// A settings file kept elsewhere behind a link, readable by its owner only, stays so.
TEST_F(SettingsSave, LinkedPrivateFileKeepsLinkAndMode) {
    const fs::path elsewhere = folder_ / "dotfiles" / "quillbeam.json";
    fs::create_directories(elsewhere.parent_path());
    fs::create_directories(file().parent_path());
    std::ofstream(elsewhere) << "{}";
    const auto owner_only = fs::perms::owner_read | fs::perms::owner_write;
    // Set explicitly, because the mode of a newly created file depends on the process's umask.
    fs::permissions(elsewhere, owner_only);
    fs::create_symlink(elsewhere, file());
    AppSettings settings, saved;
    settings.theme = ThemePreference::light;
    MessagesLog log;
    save_settings(settings, saved, log);
    EXPECT_TRUE(log.empty());
    // Renaming onto the link would replace the link with a plain file. The new text has to reach
    // the file it points to.
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_EQ(read_file(elsewhere), app_settings_json(settings));
    // The replacement starts as a new file, so the restricted mode has to be carried over to it,
    // or the settings could become readable by others.
    EXPECT_EQ(fs::status(elsewhere).permissions(), owner_only);
    // One entry in each folder, the target here and the link below, shows that no temporary file
    // was left on either side.
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.parent_path()), fs::directory_iterator()), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(file().parent_path()), fs::directory_iterator()), 1);
}

TEST_F(SettingsSave, FailuresAreWarningsAndTheSavedCopyStays) {
    AppSettings settings, saved;
    settings.language = UiLanguage::german;
    MessagesLog log;

    // Every temporary name taken.
    fs::create_directories(file().parent_path());
    // Occupies attempts 0 to 31, which is enough to make the save give up instead of searching on.
    for (std::uint32_t n = 0; n < 32; ++n) std::ofstream(file().parent_path() / temporary(n));
    save_settings(settings, saved, log);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], (MessageEntry{"Settings not saved: could not create a temporary settings file.",
                                    MessageSeverity::warning}));
    // The copy must stay at its old value. Were it updated after a failure, the next call would
    // find no difference and the change would never reach the disk.
    EXPECT_EQ(saved, AppSettings{});
    EXPECT_FALSE(fs::exists(file()));
    // Clears the way for the next case, which puts a file where the folder should be.
    fs::remove_all(file().parent_path());

    // The folder cannot be made: a file stands where it should be.
    std::ofstream(file().parent_path()) << "not a folder";
    save_settings(settings, saved, log);
    ASSERT_EQ(log.size(), 2u);
    // The message names the folder, where creation failed, and not the settings file.
    EXPECT_EQ(log[1].text, "Settings not saved: " + file().parent_path().string() +
                               ": Not a directory (os error 20).");
    fs::remove(file().parent_path());

    // The rename fails: a folder stands at the settings path; the temporary file is removed.
    fs::create_directories(file());
    fs::create_directories(file() / "inside");
    save_settings(settings, saved, log);
    ASSERT_EQ(log.size(), 3u);
    // Only the start is compared, and the system's own reason for the failed rename is left open.
    EXPECT_TRUE(log[2].text.starts_with("Settings not saved: " + file().string() + ": ")) << log[2].text;
    // The folder was made afresh for this case, so attempt 0 was free and is the name the save
    // used.
    EXPECT_FALSE(fs::exists(file().parent_path() / temporary(0)));
    EXPECT_EQ(saved, AppSettings{});

    // The next call tries again and succeeds.
    fs::remove_all(file());
    // Nothing in settings has changed since the first failure. The difference from the saved copy
    // is still there and is enough to start another attempt.
    save_settings(settings, saved, log);
    // A successful save adds no message, so the count stays at the three failures.
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(saved, settings);
}
