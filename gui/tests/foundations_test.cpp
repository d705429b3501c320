/*
 * Checks the independent basics under the interface: the input queue, the embedded icon and fonts,
 * the log level, the repair of invalid UTF-8 and the settings folder. The queue tests push timed
 * events and hand them to a toolkit context with `apply`, which stops before a second change of
 * the same key or button and answers whether events still wait. The key test only looks at the io
 * fields, while the click test runs whole frames through `click_frame`, as the toolkit counts
 * clicks at the start of a frame. The other tests compare return values with literals and need no
 * context.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include "gui/src/app/input_queue.hpp"
#include "gui/src/foundation/app_icon.hpp"
#include "gui/src/foundation/assets.hpp"
#include "gui/src/foundation/icons/lucide.hpp"
#include "gui/src/foundation/logging.hpp"
#include "gui/src/foundation/settings.hpp"
#include "gui/tests/headless_context.hpp"
#include "io/src/utf8.hpp"

using namespace quillbeam::gui;

TEST(InputQueue, APressAndReleaseInOneWaitReachTheToolkitOnSeparateFrames) {
    ImGuiContext* context = quillbeam::gui::testing::create_plain_context();
    ImGuiIO& io = ImGui::GetIO();
    constexpr int key_a = 65;
    InputQueue queue;
    queue.push_key(key_left_control, true);
    queue.push_key(key_a, true);
    queue.push_char('a');
    queue.push_key(key_a, false);
    queue.push_key(key_a, true);

    // Takes control down, A down and the character, then stops: the release would be A's second
    // change in this frame, and the toolkit would never see the key held.
    EXPECT_TRUE(queue.apply(io));
    EXPECT_TRUE(io.KeysDown[key_a]);
    EXPECT_TRUE(io.KeyCtrl);
    EXPECT_EQ(io.InputQueueCharacters.Size, 1);

    EXPECT_TRUE(queue.apply(io));  // the release
    EXPECT_FALSE(io.KeysDown[key_a]);
    EXPECT_FALSE(queue.apply(io));  // the second press
    EXPECT_TRUE(io.KeysDown[key_a]);
    EXPECT_TRUE(queue.empty());

    queue.push_key(key_left_control, false);
    // Neither number is an index into `io.KeysDown`, and neither may hold back the release of
    // control queued before them.
    queue.push_key(-1, true);     // unknown keys are dropped
    queue.push_key(100000, true);
    EXPECT_FALSE(queue.apply(io));
    EXPECT_FALSE(io.KeyCtrl);
    ImGui::DestroyContext(context);
}

// One frame of the toolkit after the queue has handed over its events, `step` seconds after the
// last; answers the primary button's click count and whether events wait.
struct ClickFrame {
    // The count of the press made in this frame: 0 when the button was released or did not change.
    int clicks;
    bool more;
    ImVec2 at;
};
// The queue has to be applied before `NewFrame`, which reads the io state. The pointer is first
// put far from the pushed clicks, so `at` shows whether the queue moved it to where the button was
// pressed.
ClickFrame click_frame(InputQueue& queue, double step) {
    ImGuiIO& io = ImGui::GetIO();
    io.DeltaTime = static_cast<float>(step);
    io.MousePos = ImVec2(600.0f, 400.0f);  // where the backend reads the pointer now
    const bool more = queue.apply(io);
    ImGui::NewFrame();
    const ClickFrame frame{ImGui::GetMouseClickedCount(ImGuiMouseButton_Left), more, io.MousePos};
    ImGui::EndFrame();
    return frame;
}

TEST(InputQueue, ClicksCountByTheTimesOfThePressesNotOfTheFrames) {
    ImGuiContext* context = quillbeam::gui::testing::create_headless_context();
    // The toolkit needs a built atlas before the first `NewFrame`.
    quillbeam::gui::testing::build_font_atlas();
    InputQueue queue;
    struct Case {
        const char* what;
        double second_press_after;  // s after the first press
        double frame_step;          // s between the frames that hand them over
        int second_clicks;          // the click count the second press makes
    };
    // The toolkit's default limit for a double click is 0.3 s. Press and release take a frame
    // each, so the two presses are handed over two steps apart: 1.8 s in the first case and 0.032
    // s in the last. Counting by frames would give 1 and 2 there, the reverse of what is expected.
    const Case cases[] = {
        {"a double click behind a slow frame", 0.15, 0.9, 2},
        {"a double click in quick frames", 0.15, 0.016, 2},
        {"two clicks far apart handed over quickly", 0.8, 0.016, 1},
    };
    double t = 10.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Keeps the first press of a case well clear of the last press of the case before, so it
        // counts as 1 again.
        t += 5.0;
        queue.push_button(0, true, t, 100.0f, 50.0f);
        queue.push_button(0, false, t + 0.05, 100.0f, 50.0f);
        // One pixel to the right tells the two places apart and is still near enough to count as
        // the same spot.
        queue.push_button(0, true, t + c.second_press_after, 101.0f, 50.0f);
        queue.push_button(0, false, t + c.second_press_after + 0.05, 101.0f, 50.0f);
        // Each change of the button on a frame of its own, at the place it was pressed.
        const ClickFrame first = click_frame(queue, 1.0);
        EXPECT_EQ(first.clicks, 1);
        // The release and the whole second click still wait.
        EXPECT_TRUE(first.more);
        EXPECT_EQ(first.at.x, 100.0f);
        EXPECT_EQ(click_frame(queue, c.frame_step).clicks, 0);  // the release
        const ClickFrame second = click_frame(queue, c.frame_step);
        EXPECT_EQ(second.clicks, c.second_clicks);
        EXPECT_EQ(second.at.x, 101.0f);
        EXPECT_FALSE(click_frame(queue, c.frame_step).more);
        EXPECT_FALSE(ImGui::GetIO().MouseDown[0]);
    }
    // The button's state is the queue's, whatever the backend read; unknown buttons are dropped.
    queue.push_button(1, true, t + 10.0, 5.0f, 5.0f);
    // The toolkit has five buttons, 0 to 4.
    queue.push_button(7, true, t + 10.0, 5.0f, 5.0f);
    queue.push_button(-1, true, t + 10.0, 5.0f, 5.0f);
    // Stands in for a backend that reads the button as up, first before the press is handed over
    // and then again when the queue is empty. The second time no event is left to set it, so the
    // state must come from what the queue remembers.
    ImGui::GetIO().MouseDown[1] = false;
    EXPECT_FALSE(click_frame(queue, 0.016).more);
    ImGui::GetIO().MouseDown[1] = false;
    click_frame(queue, 0.016);
    EXPECT_TRUE(ImGui::GetIO().MouseDown[1]);
    ImGui::DestroyContext(context);
}

TEST(WindowIcon, TheEmbeddedIconIs256SquareRgba) {
    const IconImage icon = window_icon_rgba();
    EXPECT_EQ(icon.width, 256u);
    EXPECT_EQ(icon.height, 256u);
    // Four bytes a pixel with no padding between rows: 262,144 bytes.
    EXPECT_EQ(icon.rgba.size(), 256u * 256u * 4u);
}

TEST(WindowIcon, OtherPngKindsAndBrokenDataAreRefused) {
    // A 1 × 1 RGB PNG, 8 bits per channel.
    const unsigned char rgb_png[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52,
        0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53,
        0xde, 0x00, 0x00, 0x00, 0x0c, 0x49, 0x44, 0x41, 0x54, 0x08, 0xd7, 0x63, 0xf8, 0xcf, 0xc0, 0x00,
        0x00, 0x03, 0x01, 0x01, 0x00, 0x18, 0xdd, 0x8d, 0xb0, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e,
        0x44, 0xae, 0x42, 0x60, 0x82};
    const auto rgb = decode_rgba_png(rgb_png);
    // Asserted, because the error may only be read when there is no value.
    ASSERT_FALSE(rgb.has_value());
    EXPECT_EQ(rgb.error(), "expected 8-bit RGBA, got Rgb Eight");

    const unsigned char junk[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_FALSE(decode_rgba_png(junk).has_value());
    const auto png = window_icon_png();
    // Half the file still begins with a proper header, so the fault only shows while the rest is
    // decoded.
    EXPECT_FALSE(decode_rgba_png(png.first(png.size() / 2)).has_value());  // cut short
}

TEST(Fonts, EmbeddedFontsAndIconGlyphs) {
    for (const auto font : {ubuntu_light_ttf(), dejavu_sans_ttf(), dejavu_sans_mono_ttf(), lucide_ttf()}) {
        // Asserted, because the next lines read the first two bytes.
        ASSERT_GT(font.size(), 1000u);
        EXPECT_EQ(font[0], 0x00);  // TrueType outlines: version 1.0
        EXPECT_EQ(font[1], 0x01);
    }
    EXPECT_EQ(lucide_codepoint("info"), std::optional<char32_t>(0xE0F9));
    EXPECT_EQ(lucide_codepoint("triangle-alert"), std::optional<char32_t>(0xE193));
    EXPECT_EQ(lucide_codepoint("no-such-icon"), std::nullopt);
    // U+E084 written as UTF-8. The glyph lookup answers with text even for an unknown name, where
    // the code point lookup answers with nothing.
    EXPECT_EQ(lucide_glyph("circle-x"), "\xEE\x82\x84");
    EXPECT_EQ(lucide_glyph("no-such-icon"), "\u25A1");  // the white square
}

TEST(Logging, TheLevelComesFromTheVariableElseInfo) {
    using spdlog::level::level_enum;
    // Null stands for an unset variable. Case and surrounding blanks do not matter, and a word
    // that is no level, or a list of filters, gives info.
    const std::pair<const char*, level_enum> rows[] = {
        {nullptr, level_enum::info},   {"", level_enum::info},        {"debug", level_enum::debug},
        {" WARN ", level_enum::warn},  {"warning", level_enum::warn}, {"Error", level_enum::err},
        {"trace", level_enum::trace},  {"off", level_enum::off},      {"loud", level_enum::info},
        {"quillbeam=debug,x", level_enum::info},
    };
    for (const auto& [text, level] : rows) EXPECT_EQ(parse_log_level(text), level) << (text ? text : "unset");
}

TEST(PathText, InvalidUtf8IsReplaced) {
    // A lone lead byte gives one replacement character. The encoded surrogate gives three, one a
    // byte, because 0xED may not be followed by 0xA0 and neither of the last two bytes can start a
    // character.
    const std::pair<std::string, std::string> rows[] = {
        {"hall.json", "hall.json"},
        {"h\xc3\xa5ll.json", "h\xc3\xa5ll.json"},
        {"\xff.json", "\xef\xbf\xbd.json"},
        {"\xc3", "\xef\xbf\xbd"},
        {"\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},  // a surrogate is not UTF-8
        {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
    };
    for (const auto& [bytes, text] : rows) {
        EXPECT_EQ(quillbeam::io::replace_invalid_utf8(bytes), text);
        // Ties the two functions together: text is valid exactly when the repair leaves it
        // unchanged.
        EXPECT_EQ(quillbeam::io::is_valid_utf8(bytes), bytes == text);
    }
}

TEST(Settings, TheFolderComesFromTheEnvironment) {
    // All three are set at first and then taken away from the strongest down, so each answer also
    // shows which variable wins. The program's own variable names the folder itself, while the
    // other two get "Quillbeam" or ".config/Quillbeam" added.
    setenv("QUILLBEAM_CONFIG_DIR", "/cfg", 1);
    setenv("XDG_CONFIG_HOME", "/xdg", 1);
    setenv("HOME", "/home/u", 1);
    EXPECT_EQ(settings_path(), std::optional<std::filesystem::path>("/cfg/settings.json"));
    // An empty value counts as unset; otherwise the path would be relative to the working folder.
    setenv("QUILLBEAM_CONFIG_DIR", "", 1);
    EXPECT_EQ(settings_path(), std::optional<std::filesystem::path>("/xdg/Quillbeam/settings.json"));
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(settings_folder(), std::optional<std::filesystem::path>("/home/u/.config/Quillbeam"));
    unsetenv("HOME");
    EXPECT_EQ(settings_path(), std::nullopt);
}
