// The shell's dialogs and its About and Split members windows in headless frames, with the
// platform of the About window (texture, link) replaced by the test's own; and the launch of
// `xdg-open` through a fake placed first on PATH.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "gui/src/app/desktop_open.hpp"
#include "gui/src/app/export_commands.hpp"
#include "gui/src/app/shell_dialogs.hpp"
#include "gui/src/app/tool_windows.hpp"
#include "gui/tests/drawn_text.hpp"
#include "gui/tests/fixture_models.hpp"
#include "gui/tests/headless_fixture.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;
using quillbeam::gui::testing::drawn_text;
using quillbeam::gui::testing::read_file;
namespace fs = std::filesystem;

namespace {

// What the About window asked of its platform.
struct PlatformCalls {
    // Counts across frames and across openings of the window, until SetUp clears it.
    int textures = 0;
    std::vector<std::string> links;
};
// The fakes are free functions with no object to write to, so they record their calls in this
// shared variable.
PlatformCalls calls;

// Returns a marker that is not null and stands for the uploaded logo. The tests only compare it
// with the textures in the draw commands and never read through it.
void* fake_texture(const IconImage&) {
    ++calls.textures;
    return reinterpret_cast<void*>(std::uintptr_t{0x51});
}
// Reports success without starting a process, so clicking a link in a test opens nothing on the
// desktop. The target is copied, as the view need not outlive the call.
std::expected<pid_t, std::string> fake_open(std::string_view target) {
    calls.links.emplace_back(target);
    return pid_t{0};
}

class ShellWindows : public quillbeam::gui::testing::Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        // `calls` outlives each test, so without this the texture count and the links would carry
        // over into the next one.
        calls = {};
    }
    // The platform is replaced before the first frame, so the windows drawn from this App use the
    // fakes from the start.
    App about_app() {
        App app = create();
        app.about_platform = {fake_texture, fake_open};
        return app;
    }
    // Reads the text back from the draw data of the last finished frame, so it must be called
    // after run_frame and before a new frame begins.
    static std::string text() { return drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts); }
    // Whether the last frame drew with the texture of `id`.
    static bool drew_texture(void* id) {
        // ImGui stores the texture with each draw command, so one command that carries `id` is
        // enough to show that the picture was drawn.
        const ImDrawData& data = *ImGui::GetDrawData();
        for (int i = 0; i < data.CmdListsCount; ++i)
            for (const ImDrawCmd& cmd : data.CmdLists[i]->CmdBuffer)
                if (cmd.TextureId == id) return true;
        return false;
    }
};

}  // namespace

TEST_F(ShellWindows, AboutMakesItsLogoOnceAndClosesOnClose) {
    App app = about_app();
    // The second round opens the window again in the same App. The logo must be drawn in both
    // rounds although the total stays at one texture.
    for (int round = 0; round < 2; ++round) {
        app.about_open = true;
        run_frame(app);
        run_frame(app);
        EXPECT_TRUE(drew_texture(reinterpret_cast<void*>(std::uintptr_t{0x51})));
        const std::string drawn = text();
        EXPECT_NE(drawn.find("Version 0.1.0"), std::string::npos) << drawn;
        EXPECT_NE(drawn.find("2D structural analysis of beams, trusses and frames."), std::string::npos);
        EXPECT_NE(drawn.find(std::string(about_developer_name)), std::string::npos);
        EXPECT_TRUE(blocking_window_open(app));
        click_widget(app, "Close");
        EXPECT_FALSE(app.about_open);
    }
    EXPECT_EQ(calls.textures, 1);  // the icon is decoded and uploaded once per run
}

TEST_F(ShellWindows, TheContactLinkOpensMailAndTheButtonCopiesTheAddress) {
    App app = about_app();
    app.about_open = true;
    run_frame(app);
    run_frame(app);
    const RecordedWidget& link = widget(about_contact_email);
    EXPECT_EQ(link.kind, WidgetKind::link);
    click_widget(app, about_contact_email);
    // Compares the whole list, so a second call or a target without the mail scheme would fail as
    // well. The button below copies the bare address, without the scheme.
    EXPECT_EQ(calls.links, (std::vector<std::string>{"mailto:" + std::string(about_contact_email)}));
    click_widget(app, "Copy email");
    EXPECT_EQ(std::string(ImGui::GetClipboardText()), about_contact_email);
    EXPECT_TRUE(app.about_open);
}

TEST_F(ShellWindows, TheUnsavedTextOfAnEmptyNameShowsTheQuotesAlone) {
    App app = create();
    app.document.project.name.clear();
    // Setting the pending action directly brings up the question about unsaved changes without
    // going through a menu. Cancel drops the action, so nothing is left to run later.
    app.pending_file_action = FileAction::new_project;
    run_frame(app);
    run_frame(app);
    EXPECT_NE(text().find("\"\" has unsaved changes."), std::string::npos) << text();
    click_widget(app, "Cancel");
    EXPECT_FALSE(app.pending_file_action.has_value());
}

TEST_F(ShellWindows, SplitMembersSplitsTheSelectionAndCloses) {
    App app = create();
    app.document.project.model = quillbeam::gui::testing::cantilever_model();
    app.selection.items = {{SelectionKind::member, 1}};
    app.split_open = true;
    run_frame(app);
    run_frame(app);
    click_widget(app, "Split");
    EXPECT_FALSE(app.split_open);
    EXPECT_EQ(app.document.project.model.members.size(), 2u);
    // The selection covers both pieces after the split, which is why the window can be opened
    // again below without selecting anything.
    EXPECT_EQ(app.selection.items.size(), 2u);

    app.split_open = true;
    run_frame(app);
    run_frame(app);
    click_widget(app, "Cancel");
    EXPECT_FALSE(app.split_open);
    EXPECT_EQ(app.document.project.model.members.size(), 2u);

    // Without selected members the window does not stay open.
    app.selection.items.clear();
    app.split_open = true;
    // A single frame is enough: the window clears its own flag when it finds no member to split.
    run_frame(app);
    EXPECT_FALSE(app.split_open);
}

// Windows opened together stack in the frame's order, the last one laid out on top: the
// exports, Settings, Analysis settings, Display units, Split members, the truss generator, About.
TEST_F(ShellWindows, WindowsOpenTogetherStackInTheFramesOrder) {
    App app = about_app();
    app.document.project.model = quillbeam::gui::testing::cantilever_model();
    // Split members closes itself without a selected member and would then be absent from the
    // order checked below.
    app.selection.items = {{SelectionKind::member, 1}};
    open_svg_export(app);
    open_report_export(app);
    app.settings_open = true;
    app.analysis_settings_open = true;
    app.units_open = true;
    app.split_open = true;
    open_truss_generator(app);
    app.about_open = true;
    run_frame(app);
    run_frame(app);
    std::vector<std::string> back_to_front;
    // ImGui keeps this internal list in display order from back to front. It also holds child
    // windows and windows no longer shown, so both are filtered out.
    for (const ImGuiWindow* window : GImGui->Windows) {
        const std::string_view name = window->Name;
        if (window->Flags & ImGuiWindowFlags_ChildWindow) continue;
        // The part after ### is the window's fixed identity, whatever title stands before it. A
        // name such as "Title###quillbeam_units" gives "quillbeam_units"; a window without the
        // mark is left out.
        if (const auto key = name.find("###"); key != std::string_view::npos && window->Active)
            back_to_front.emplace_back(name.substr(key + 3));
    }
    EXPECT_EQ(back_to_front, (std::vector<std::string>{"quillbeam_export_svg", "quillbeam_export_report",
                                                       "quillbeam_settings", "analysis_settings_window",
                                                       "quillbeam_units", "quillbeam_split", "truss_window",
                                                       "quillbeam_about"}));
}

TEST(DesktopOpen, TheLinkReachesXdgOpenAsOneArgumentWithoutAShell) {
    // The process number keeps runs at the same time in separate folders, and the removal below
    // clears what an earlier run with the same number left.
    const fs::path folder = fs::temp_directory_path() / ("quillbeam-xdg-open-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path record = folder / "argv.txt";
    const fs::path fake = folder / "xdg-open";
    {
        // The inner block closes the stream before the script is started. That writes out its
        // content, and Linux refuses to execute a file that is still open for writing.
        std::ofstream script(fake);
        // The script records the number of arguments first, then each argument on a line of its
        // own.
        script << "#!/bin/sh\n"
               << "printf '%s\\n' \"$#\" > '" << record.string() << "'\n"
               << "for a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << record.string() << "'; done\n";
    }
    fs::permissions(fake, fs::perms::owner_all);
    const char* old_path = std::getenv("PATH");
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    const std::string saved_path = old_path ? old_path : "";
    setenv("PATH", (folder.string() + ":" + saved_path).c_str(), 1);

    // Blanks, quotes and a command separator stay inside the one argument.
    const std::string target = "mailto:dev@quillbeam.example?subject=a b'; touch " + (folder / "pwned").string();
    const auto started = open_with_desktop(target);
    // Restored before the first ASSERT, since a failing one leaves the test at once and later
    // tests would find the fake.
    setenv("PATH", saved_path.c_str(), 1);
    ASSERT_TRUE(started.has_value()) << started.error();
    int status = 0;
    // Waits for the script to end, so the record is complete when it is read, and collects the
    // child process. waitpid returns the child's number on success and -1 on failure.
    ASSERT_EQ(::waitpid(*started, &status, 0), *started);
    // One argument, unchanged. Split at its three blanks, the target would have arrived as four.
    EXPECT_EQ(read_file(record), "1\n" + target + "\n");
    // A shell would have taken the semicolon as the end of a command and could have created this
    // file with the touch after it.
    EXPECT_FALSE(fs::exists(folder / "pwned"));
    fs::remove_all(folder);
}
