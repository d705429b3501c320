// The Export SVG and Export report windows in headless frames (defaults, what is disabled and
// why, the page limits, Confirm and Cancel), and the export flows of the shell with a file
// dialog of the test's own: the options of the drawing, the files written and the messages.

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/src/buckling.hpp"
#include "core/src/model/edit.hpp"
#include "gui/src/app/export_commands.hpp"
#include "gui/src/export/export_windows.hpp"
#include "gui/tests/drawn_text.hpp"
#include "gui/tests/fake_dialog.hpp"
#include "gui/tests/headless_fixture.hpp"
#include "gui/tests/typing.hpp"
#include "gui/tests/result_fixtures.hpp"
#include "report/tests/zip_entries.hpp"

using namespace quillbeam;
using namespace quillbeam::gui;
using quillbeam::gui::testing::drawn_text;
using quillbeam::gui::testing::FakeDialog;
using quillbeam::gui::testing::read_file;
namespace fs = std::filesystem;

namespace {

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// Draws one export window on its own, without the shell. A test sets the state and the facts,
// draws frames, and reads the edited state and the answer of the last frame.
class ExportWindows : public quillbeam::gui::testing::HeadlessTyping {
protected:
    auto svg_body() {
        // The answer is replaced in each frame, so it tells what the latest frame returned and not
        // what happened earlier.
        return [this] { svg_answer = export_svg_window(svg, svg_facts); };
    }
    auto report_body() {
        return [this] { report_answer = export_report_window(report, report_facts); };
    }
    static std::string text() { return drawn_text(*ImGui::GetDrawData(), *ImGui::GetIO().Fonts); }

    // A check box of the last frame shown greyed and unticked, explained by its hover text.
    static void expect_greyed_unticked(std::string_view caption, std::string_view hint) {
        const RecordedWidget& box = widget(caption);
        EXPECT_FALSE(box.state.enabled) << caption;
        EXPECT_FALSE(box.state.selected) << caption;
        EXPECT_EQ(box.tooltip, hint);
    }

    // The window sizes itself to its content in the frames after it first appears.
    template <typename Body>
    void show(Body&& body) {
        for (int i = 0; i < 3; ++i) frame(body);
    }

    ExportSvgState svg;
    // By default a current result of a load case is shown and no buckling mode, so none of the
    // reasons for greying a control applies until a test changes a fact.
    SvgExportFacts svg_facts{.buckling_mode = std::nullopt, .combination_source = false, .current_result = true};
    ExportWindowAnswer svg_answer;
    ExportReportState report;
    ReportExportFacts report_facts{.results_current = true, .buckling_current = true};
    ExportWindowAnswer report_answer;
};

}  // namespace

TEST(ExportDefaults, TheSvgWindowStartsFromWhatTheCanvasShows) {
    CanvasState canvas = default_canvas_state();
    canvas.show_loads = false;
    canvas.result_view.diagram = DiagramKind::m;
    canvas.result_view.show_deformed = false;
    canvas.result_view.show_reactions = true;
    const ExportSvgState state = default_svg_export(canvas);
    // The 2 is the moment diagram and the last 0 the colour theme. The two false values are the
    // loads and the deformed shape switched off above.
    EXPECT_EQ(state, (ExportSvgState{1200.0, 850.0, 2, true, false, false, true, 0}));

    canvas.result_view.diagram.reset();
    // 255 stands for no diagram, the value that a click on "none" also stores.
    EXPECT_EQ(default_svg_export(canvas).diagram, 255);
    EXPECT_EQ(ExportReportState{}, (ExportReportState{true, 0, true}));
}

// Without a current result, what is drawn from results is greyed, while labels and loads, which
// come from the model, stay usable.
TEST_F(ExportWindows, WithoutACurrentResultTheResultControlsAreGreyedAndExplained) {
    svg.deformed = true;
    svg.diagram = 2;
    svg_facts.current_result = false;
    show(svg_body());
    for (const char* caption : {"Deformed shape", "Reactions", "none", "N", "V", "M"})
        EXPECT_FALSE(widget(caption).state.enabled) << caption;
    EXPECT_TRUE(widget("Node and member labels").state.enabled);
    EXPECT_TRUE(widget("Loads of the current load case").state.enabled);
    EXPECT_TRUE(contains(text(), "No current results: run the analysis to export them."));
    // Clicks on greyed controls must leave the state alone: the deformed shape stays ticked and
    // the diagram stays 2, so the choice is still there when results return.
    click("Deformed shape", svg_body());
    click("V", svg_body());
    EXPECT_TRUE(svg.deformed);
    EXPECT_EQ(svg.diagram, 2);

    svg_facts.current_result = true;
    show(svg_body());
    EXPECT_FALSE(contains(text(), "No current results"));
    // M is selected without a click, since the 2 was kept while the controls were greyed.
    EXPECT_TRUE(widget("M").state.selected);
    click("V", svg_body());
    EXPECT_EQ(svg.diagram, 1);
    click("none", svg_body());
    EXPECT_EQ(svg.diagram, 255);
    // The row is drawn once more from the changed state before its selection is read.
    frame(svg_body());
    EXPECT_TRUE(widget("none").state.selected);
    const auto& all = recorded_widgets();
    // Seeing "none" selected is not enough: a diagram still marked beside it would make this count
    // 2.
    EXPECT_EQ(std::count_if(all.begin(), all.end(),
                            [](const RecordedWidget& w) { return w.kind == WidgetKind::selectable && w.state.selected; }),
              1);
}

TEST_F(ExportWindows, ACombinationGreysTheLoadsBoxUntickedAndKeepsTheChoice) {
    svg_facts.combination_source = true;
    show(svg_body());
    expect_greyed_unticked("Loads of the current load case",
                           "Combinations have no single load case, so load arrows are not drawn.");
    click("Loads of the current load case", svg_body());
    // The box is drawn unticked, yet the stored choice is still true, so it comes back once a load
    // case is shown.
    EXPECT_TRUE(svg.loads);
}

TEST_F(ExportWindows, ABucklingModeLeavesOnlyLabelsThemeAndPage) {
    // The mode index counts from zero, so index 1 is announced as mode 2, and the factor 3.14159
    // is shown as 3.142.
    svg_facts.buckling_mode = ShownBucklingMode{1, 3.14159};
    show(svg_body());
    EXPECT_TRUE(contains(text(), "Exporting elastic buckling mode 2 (\u03b1_cr = 3.142)."));
    // With a buckling mode these controls are left out altogether, not greyed as they are when
    // results are missing.
    for (const char* caption : {"Loads of the current load case", "Deformed shape", "Reactions", "N"})
        EXPECT_FALSE(has_widget(caption)) << caption;
    for (const char* caption : {"Node and member labels", "Color", "Print (black)", "1200 px", "850 px"})
        EXPECT_TRUE(has_widget(caption)) << caption;
    EXPECT_FALSE(contains(text(), "No current results"));
}

// Typed sizes are held within 240 to 10000 for the width and 200 to 10000 for the height. Typing
// 100 in both fields thus gives 240 by 200, 20000 gives 10000 by 10000, and 640 is taken as it is.
TEST_F(ExportWindows, ThePageFieldsHoldTheirLimits) {
    struct Row {
        const char* typed;
        double width;
        double height;
    };
    const Row rows[] = {{"100", 240.0, 200.0}, {"20000", 10000.0, 10000.0}, {"640", 640.0, 640.0}};
    for (const Row& row : rows) {
        // The fields are found by the value they show, so both sizes are reset before a row. After
        // the first row the width would read 240 and the caption "1200 px" would no longer exist.
        svg.width = 1200.0;
        svg.height = 850.0;
        show(svg_body());
        type_into("1200 px", row.typed, svg_body());
        type_into("850 px", row.typed, svg_body());
        EXPECT_EQ(svg.width, row.width) << row.typed;
        EXPECT_EQ(svg.height, row.height) << row.typed;
    }
}

TEST_F(ExportWindows, ThemeConfirmAndCancel) {
    show(svg_body());
    EXPECT_TRUE(widget("Color").state.selected);
    click("Print (black)", svg_body());
    EXPECT_EQ(svg.theme, 1);
    EXPECT_TRUE(svg_answer.open);
    click("Export\u2026", svg_body());
    EXPECT_TRUE(svg_answer.confirmed);
    // Export reports the confirmation but leaves the window open. Closing it is up to the caller,
    // which still has to ask for a file and keeps the window if that dialog is cancelled.
    EXPECT_TRUE(svg_answer.open);
    click("Cancel", svg_body());
    EXPECT_FALSE(svg_answer.confirmed);
    EXPECT_FALSE(svg_answer.open);
}

// The window only announces what will happen. The flow tests further down check that stale results
// do make the analysis run.
TEST_F(ExportWindows, TheReportWindowSaysWhetherTheAnalysisRunsFirst) {
    show(report_body());
    EXPECT_TRUE(contains(text(), "The report uses the current analysis results."));
    report_facts.results_current = false;
    show(report_body());
    EXPECT_TRUE(contains(text(), "No current results: the analysis runs before the report is written."));
}

TEST_F(ExportWindows, WithoutDrawingsTheThemeIsGreyedAndKept) {
    report.theme = 1;
    show(report_body());
    // Drawings are on by default, so this click switches them off, and the theme is greyed because
    // it has nothing left to colour.
    click("Drawings (geometry, loads, deformed shape, N/V/M)", report_body());
    EXPECT_FALSE(report.include_figures);
    EXPECT_FALSE(widget("Color").state.enabled);
    click("Color", report_body());
    // The click on the greyed "Color" must not turn the 1 back into 0, so the theme returns with
    // the drawings.
    EXPECT_EQ(report.theme, 1);
}

TEST_F(ExportWindows, TheBucklingBoxShowsTheChoiceOnlyWhileAResultExists) {
    report_facts.buckling_current = false;
    show(report_body());
    expect_greyed_unticked("Elastic buckling result", "Run elastic buckling (Analysis menu) to include it.");
    click("Elastic buckling result", report_body());
    // The box looks unticked without a buckling result, but the stored choice is still the default
    // true, and a click on the greyed box does not alter it.
    EXPECT_TRUE(report.include_buckling);

    report_facts.buckling_current = true;
    show(report_body());
    // With a result the kept choice shows again, and from here a click does change it.
    EXPECT_TRUE(widget("Elastic buckling result").state.selected);
    click("Elastic buckling result", report_body());
    EXPECT_FALSE(report.include_buckling);
    click("Cancel", report_body());
    EXPECT_FALSE(report_answer.open);
}

namespace {

// Runs the export commands on a whole app. The fake dialog records the requests it gets and
// replies with the answers a test has queued, so no real file window opens.
class ExportFlows : public quillbeam::gui::testing::Headless {
protected:
    // The solved portal of the result panels' tests, with current results of every case and
    // the combination and load case 1 as the current one.
    App portal_app() {
        App app = create();
        // With automatic solving off, the results change only where a test replaces them or the
        // report export runs the analysis. The tests with stale results depend on this.
        app.settings.auto_solve = false;
        // The chooser works on the fixture's dialog, which outlives the app that a test holds as a
        // local variable.
        app.file_chooser = dialog.chooser();
        const auto solved = quillbeam::gui::testing::solved_portal();
        // The spaces and the slash are there for the suggested file name, which becomes a_b, while
        // the title of the drawing keeps the name unchanged.
        app.document.project.name = " a/b ";
        app.document.project.model = solved.model;
        // The results carry the revision of the model they belong to. They count as current while
        // the two are equal, so a test makes them stale by raising the revision of the model.
        app.outcome = AnalysisSolved{solved.results, solved.model.revision};
        app.tool_state.load_case = 1;
        return app;
    }
    static bool logged(const App& app, std::string_view text, MessageSeverity severity) {
        return std::any_of(app.messages.begin(), app.messages.end(),
                           [&](const MessageEntry& entry) { return entry.text == text && entry.severity == severity; });
    }
    // Adds the buckling modes of load case 2, a different case from the current load case 1, so a
    // test can tell which of the two a drawing names.
    static void add_buckling(App& app) {
        const core::Model& model = app.document.project.model;
        auto result = analysis::buckling_analysis(model, analysis::CaseKind::load_case, 2, 2);
        // A failing ASSERT returns from this helper alone. The app then keeps the buckling state
        // it had and the calling test goes on.
        ASSERT_TRUE(result.has_value());
        ASSERT_FALSE(result->modes.empty());
        // Stored with the present revision, the modes are current until the model's revision moves
        // on.
        app.buckling = BucklingSolved{*result, model.revision};
    }
    // The text of word/document.xml in the DOCX file at `path`.
    static std::string document_xml(const fs::path& path) {
        const std::string bytes = read_file(path);
        const std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
        for (const auto& entry : report::testing::zip_entries(data))
            if (entry.name == "word/document.xml") return entry.data;
        // Without that entry the text is empty, so a check that some words are present fails.
        return {};
    }

    FakeDialog dialog;
};

}  // namespace

TEST_F(ExportFlows, TheDrawingOptionsFollowTheShownResult) {
    App app = portal_app();
    ExportSvgState state;
    state.diagram = 2;
    state.deformed = true;
    state.reactions = true;
    // The facts are worked out again on each call, so the options follow the changes that the test
    // makes to the app in between.
    auto options = [&] { return svg_export_options(app, state, svg_export_facts(app)); };

    auto drawn = options();
    EXPECT_EQ(drawn.loads, std::optional<core::Id>(1));
    EXPECT_EQ(drawn.subtitle, "Load case 1 Wind");
    EXPECT_EQ(drawn.title, " a/b ");
    EXPECT_EQ(drawn.diagram, report::DiagramKind::moment);
    EXPECT_TRUE(drawn.deformed && drawn.reactions && drawn.title_block);
    // No scale is passed on unless the view has a manual one; further down the manual 25 arrives
    // unchanged.
    EXPECT_EQ(drawn.deformation_scale, std::nullopt);
    EXPECT_DOUBLE_EQ(drawn.diagram_scale, 0.1);

    // The source is now a combination, which has no single load case whose arrows could be drawn.
    // The subtitle names the combination instead.
    app.canvas.result_view.source = CombinationSource{1};
    app.canvas.result_view.deformation = ManualDeformation{25.0};
    app.canvas.result_view.diagram_scale = 0.05f;
    drawn = options();
    EXPECT_TRUE(svg_export_facts(app).combination_source);
    EXPECT_EQ(drawn.loads, std::nullopt);  // even though the box was ticked
    EXPECT_EQ(drawn.subtitle, "Load combination 1 ULS 1");
    EXPECT_EQ(drawn.deformation_scale, std::optional(25.0));
    EXPECT_DOUBLE_EQ(drawn.diagram_scale, 0.01);

    // Results of an older revision count as none, whatever the ticks say.
    app.canvas.result_view = ResultView{};
    // The revision moves on while the results keep the old one. The ticks in the state stay as
    // they were, but the options drop the diagram, the deformed shape and the reactions.
    app.document.project.model.revision += 1;
    drawn = options();
    EXPECT_FALSE(svg_export_facts(app).current_result);
    EXPECT_EQ(drawn.diagram, report::DiagramKind::none);
    EXPECT_FALSE(drawn.deformed || drawn.reactions);
    // The loads belong to the model and not to the results, so they are still drawn.
    EXPECT_EQ(drawn.loads, std::optional<core::Id>(1));

    // The app still has 1 as its current load case, but the empty model has no such case. The
    // subtitle falls back to the geometry and no loads are drawn.
    app.document.project.model = core::Model{};
    EXPECT_EQ(options().subtitle, "Geometry");
    EXPECT_EQ(options().loads, std::nullopt);
}

TEST(ExportSubtitle, NamesTheSourceOrTheGeometry) {
    core::Model model;
    ASSERT_TRUE(core::add_load_case(model, {.id = 3, .name = "Snow"}));
    ASSERT_TRUE(core::add_combination(model, {.id = 2, .name = "ULS"}));
    struct Row {
        std::optional<analysis::CaseRef> source;
        const char* subtitle;
    };
    // The id is looked up among the cases of its own kind: 3 is a load case here, yet combination
    // 3 does not exist. A missing case gives an empty subtitle, whereas "Geometry" is for no
    // source at all.
    const Row rows[] = {
        {analysis::CaseRef{analysis::CaseKind::load_case, 3}, "Load case 3 Snow"},
        {analysis::CaseRef{analysis::CaseKind::load_combination, 2}, "Load combination 2 ULS"},
        {std::nullopt, "Geometry"},
        {analysis::CaseRef{analysis::CaseKind::load_case, 4}, ""},
        {analysis::CaseRef{analysis::CaseKind::load_combination, 3}, ""},
    };
    for (const Row& row : rows) EXPECT_EQ(drawing_subtitle(model, row.source), row.subtitle) << row.subtitle;
}

TEST_F(ExportFlows, ConfirmWritesTheDrawingAndLogsIt) {
    App app = portal_app();
    open_svg_export(app);
    app.svg_export->diagram = 2;
    const fs::path path = config_dir_ / "portal.svg";
    // The dialog answers with a path without an extension, and the export adds ".svg", so the file
    // is expected at the other path.
    dialog.answers = {DialogChosen{config_dir_ / "portal"}};
    Frame frame;
    confirm_svg_export(app, frame);

    ASSERT_EQ(dialog.requests.size(), 1u);
    // The suggested name is the project name " a/b " with its outer spaces removed and the slash,
    // which would separate folders, replaced by an underscore.
    EXPECT_EQ(dialog.requests[0], (FileDialogRequest{FileDialogMode::save, "SVG drawing", "svg", "a_b.svg"}));
    // After a successful write the window state is cleared, which closes the window.
    EXPECT_FALSE(app.svg_export.has_value());
    EXPECT_TRUE(logged(app, "Exported " + path.string() + ".", MessageSeverity::info));
    const std::string svg = read_file(path);
    EXPECT_TRUE(svg.starts_with("<?xml"));
    EXPECT_TRUE(contains(svg, "Load case 1 Wind"));
    EXPECT_TRUE(contains(svg, "<g id=\"diagram\""));
}

TEST_F(ExportFlows, ACancelledDialogKeepsTheWindowAndAnUnwritablePathIsReported) {
    App app = portal_app();
    open_svg_export(app);
    app.svg_export->width = 640.0;
    Frame frame;
    confirm_svg_export(app, frame);  // the dialog answers cancel
    // Cancelling the file dialog is not an error: the window stays open with the width that was
    // entered, and the user can try again.
    ASSERT_TRUE(app.svg_export.has_value());
    EXPECT_EQ(app.svg_export->width, 640.0);
    EXPECT_FALSE(app.error_text.has_value());

    // The parent folder does not exist and the export does not create it, so the write fails.
    // Unlike a cancelled dialog, a failed write closes the window.
    const fs::path path = config_dir_ / "no such folder" / "portal.svg";
    dialog.answers = {DialogChosen{path}};
    confirm_svg_export(app, frame);
    EXPECT_FALSE(app.svg_export.has_value());
    ASSERT_TRUE(app.error_text.has_value());
    // The start of the message is compared and the rest left open, since the reason after the
    // colon comes from the failure itself.
    EXPECT_TRUE(app.error_text->starts_with("Could not write " + path.string() + ": "));
    EXPECT_TRUE(logged(app, *app.error_text, MessageSeverity::error));
    EXPECT_FALSE(fs::exists(path));

    // A folder without write access (the super-user writes anywhere, but not into /proc).
    const fs::path locked = ::geteuid() == 0 ? fs::path("/proc") : config_dir_ / "locked";
    if (locked != "/proc") {
        fs::create_directories(locked);
        // Read and execute rights let the folder be listed and entered, but without the write
        // right no file can be created in it.
        fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    }
    // The failed export has closed the window, so it is opened again. The old error is cleared as
    // well, or the checks below could pass on the message of the first failure.
    open_svg_export(app);
    app.error_text.reset();
    dialog.answers = {DialogChosen{locked / "portal.svg"}};
    confirm_svg_export(app, frame);
    // The rights are given back before the checks, because a failing ASSERT leaves the test at
    // once.
    if (locked != "/proc") fs::permissions(locked, fs::perms::owner_all);
    EXPECT_FALSE(app.svg_export.has_value());
    ASSERT_TRUE(app.error_text.has_value());
    EXPECT_TRUE(app.error_text->starts_with("Could not write " + (locked / "portal.svg").string() + ": "));
    EXPECT_TRUE(logged(app, *app.error_text, MessageSeverity::error));
}

// An export replaces its file in one step: a write that fails part-way (here past a file-size
// limit, as on a full disk) reports the error and leaves the file that was there whole, with
// no temporary file beside it.
TEST_F(ExportFlows, AFailedWriteKeepsTheOldFileWhole) {
    App app = portal_app();
    const fs::path folder = config_dir_ / "exports";
    fs::create_directories(folder);
    const fs::path path = folder / "portal.docx";
    // The old content is 3000 equal letters, below the 4096-byte limit set later, so a shortened
    // or partly replaced file would show in the comparison.
    const std::string old(3000, 'o');
    { std::ofstream(path, std::ios::binary) << old; }

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going past the file-size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write returns an error instead, and the export can report it.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again without special rights.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    open_report_export(app);
    // Drawings are left out, but the document must still be larger than 4096 bytes, or the limit
    // would not be reached.
    app.report_export->include_figures = false;
    dialog.answers = {DialogChosen{path}};
    Frame frame;
    confirm_report_export(app, frame);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Limit and handler apply to the whole process, so both are restored before the first ASSERT
    // that could end the test early.
    std::signal(SIGXFSZ, old_handler);

    ASSERT_TRUE(app.error_text.has_value());
    EXPECT_TRUE(app.error_text->starts_with("Could not write " + path.string() + ": ")) << *app.error_text;
    EXPECT_TRUE(logged(app, *app.error_text, MessageSeverity::error));
    EXPECT_EQ(read_file(path), old);
    // The folder holds one entry, the old document. A temporary file left by the failed write
    // would make it 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    // Without the limit the same export replaces the file.
    open_report_export(app);
    app.report_export->include_figures = false;
    dialog.answers = {DialogChosen{path}};
    confirm_report_export(app, frame);
    EXPECT_TRUE(document_xml(path).find("Results: Load case 1") != std::string::npos);
}

TEST_F(ExportFlows, AShownBucklingModeIsExportedAsTheBucklingDrawing) {
    App app = portal_app();
    add_buckling(app);
    // Modes count from zero, so this shows the first mode of the buckling result.
    app.canvas.result_view.buckling_mode = 0;
    ASSERT_TRUE(svg_export_facts(app).buckling_mode.has_value());
    open_svg_export(app);
    // The text is made directly from the window state, with no dialog or file in between.
    const std::string svg = export_svg_text(app, *app.svg_export);
    EXPECT_TRUE(contains(svg, "<g id=\"buckling-mode\""));
    // It stands for the case the modes were computed for, not for the current load case 1.
    EXPECT_TRUE(contains(svg, "Load case 2 Dead"));
    EXPECT_EQ(svg_export_options(app, *app.svg_export, svg_export_facts(app)).loads, std::optional<core::Id>(2));
    // The buckling drawing takes the place of the static one, so no diagram group is written with
    // it.
    EXPECT_FALSE(contains(svg, "<g id=\"diagram\""));

    // A buckling result of an older revision is not shown, so the static drawing is written.
    app.buckling = BucklingSolved{std::get<BucklingSolved>(app.buckling).result, 1};
    // The view still asks for mode 0. The result now carries revision 1, which differs from the
    // model's, and that alone stops the mode from being shown.
    EXPECT_FALSE(svg_export_facts(app).buckling_mode.has_value());
    EXPECT_FALSE(contains(export_svg_text(app, *app.svg_export), "<g id=\"buckling-mode\""));
}

TEST_F(ExportFlows, StaleResultsMakeTheAnalysisRunBeforeTheReport) {
    App app = portal_app();
    add_buckling(app);
    // Both results were stored with the previous revision, so this one step makes both of them
    // stale.
    app.document.project.model.revision += 1;  // results and buckling of an older revision
    open_report_export(app);
    app.report_export->include_figures = false;
    EXPECT_FALSE(report_export_facts(app).results_current);
    const fs::path path = config_dir_ / "portal.docx";
    dialog.answers = {DialogChosen{path}};
    Frame frame;
    // Confirm asks for the file, runs the analysis because the results are stale, and then writes
    // the report from the new results.
    confirm_report_export(app, frame);

    EXPECT_EQ(dialog.requests.at(0), (FileDialogRequest{FileDialogMode::save, "Word document", "docx", "a_b.docx"}));
    EXPECT_FALSE(app.report_export.has_value());
    // The run also updates the app itself, not just the report: its results are current again. The
    // buckling result is not renewed by it.
    EXPECT_TRUE(report_export_facts(app).results_current);
    EXPECT_TRUE(logged(app, "Exported " + path.string() + ".", MessageSeverity::info));
    const std::string xml = document_xml(path);
    EXPECT_TRUE(contains(xml, "Results: Load case 1"));
    EXPECT_TRUE(contains(xml, "Load combination 1"));
    EXPECT_FALSE(contains(xml, "Elastic buckling"));  // the buckling result is of the older revision
}

TEST_F(ExportFlows, TheReportCarriesTheCurrentBucklingResultOnlyWhenTicked) {
    App app = portal_app();
    add_buckling(app);
    // Both choices run on the same app with the same current buckling result, so the tick alone
    // makes the difference. The two file names keep the second check from reading the first
    // document.
    for (const bool ticked : {true, false}) {
        open_report_export(app);
        app.report_export->include_figures = false;
        app.report_export->include_buckling = ticked;
        const fs::path path = config_dir_ / (ticked ? "with.docx" : "without.docx");
        dialog.answers = {DialogChosen{path}};
        Frame frame;
        confirm_report_export(app, frame);
        EXPECT_EQ(contains(document_xml(path), "Elastic buckling"), ticked);
    }
}

TEST_F(ExportFlows, AFailedAnalysisWritesNoReport) {
    App app = portal_app();
    app.document.project.model.supports.clear();  // a mechanism: the run fails
    // Without a new revision the old results would still count as current, the analysis would not
    // run, and the report would be written from them.
    app.document.project.model.revision += 1;
    open_report_export(app);
    const fs::path path = config_dir_ / "portal.docx";
    dialog.answers = {DialogChosen{path}};
    Frame frame;
    confirm_report_export(app, frame);
    // A failed analysis closes the window like a failed write does, and the chosen path is left
    // without a file.
    EXPECT_FALSE(app.report_export.has_value());
    EXPECT_EQ(app.error_text,
              std::optional<std::string>("The analysis failed, so no report was written. See Messages and Diagnostics."));
    EXPECT_FALSE(fs::exists(path));
    // The earlier solved outcome has been replaced by the failure, so the old results are no
    // longer on offer.
    EXPECT_TRUE(std::holds_alternative<AnalysisFailed>(app.outcome));
    // The dialog alone says so; the log has the analysis's own failure.
    EXPECT_FALSE(logged(app, *app.error_text, MessageSeverity::error));
    EXPECT_FALSE(logged(app, *app.error_text, MessageSeverity::info));
}

TEST_F(ExportFlows, WithNothingToRunTheReportIsWrittenWithoutResults) {
    App app = portal_app();
    app.document.project.model.revision += 1;
    // With no active load case and no combination there is nothing to solve. The raised revision
    // also keeps the old results from being used.
    for (auto& [id, load_case] : app.document.project.model.load_cases) load_case.active = false;
    app.document.project.model.load_combinations.clear();
    open_report_export(app);
    app.report_export->include_figures = false;
    const fs::path path = config_dir_ / "portal.docx";
    dialog.answers = {DialogChosen{path}};
    Frame frame;
    confirm_report_export(app, frame);
    // Having nothing to run is not a failure: unlike a failed analysis, it lets the report be
    // written.
    EXPECT_FALSE(app.error_text.has_value());
    const std::string xml = document_xml(path);
    // This heading shows that a document was written. Without it, the missing results below would
    // prove nothing, as an empty text lacks them too.
    EXPECT_TRUE(contains(xml, "Conventions"));
    EXPECT_FALSE(contains(xml, "Results: "));
}

TEST_F(ExportFlows, TheWindowsOpenFromTheMenuStateAndCloseOnCancel) {
    App app = portal_app();
    app.canvas.show_loads = false;
    open_svg_export(app);
    // The window state is taken from the canvas when it opens, so loads hidden there start
    // unticked here.
    EXPECT_FALSE(app.svg_export->loads);
    EXPECT_TRUE(blocking_window_open(app));
    // A few frames let the window settle to its size before the click relies on the position of a
    // button.
    for (int i = 0; i < 3; ++i) run_frame(app);
    click_widget(app, "Cancel");
    // Here the shell draws the window and acts on its answer: a click on Cancel clears the state,
    // which the window tests above leave to their caller.
    EXPECT_FALSE(app.svg_export.has_value());

    open_report_export(app);
    for (int i = 0; i < 3; ++i) run_frame(app);
    EXPECT_TRUE(has_widget("Elastic buckling result"));
    click_widget(app, "Cancel");
    EXPECT_FALSE(app.report_export.has_value());
}
