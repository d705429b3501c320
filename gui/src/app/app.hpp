#pragma once
// The application object: everything the running program holds, for the life of the window,
// with the operations on the whole record. The native runner creates it once, calls `update`
// every frame and `on_exit` when the window closes.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/src/version.hpp"
#include "gui/src/app/about_window.hpp"
#include "gui/src/app/auto_solve.hpp"
#include "gui/src/app/file_dialog.hpp"
#include "gui/src/app/key_press.hpp"
#include "gui/src/app/path_chooser.hpp"
#include "gui/src/app/stage_strip.hpp"
#include "gui/src/dialogs/truss/truss_dialog.hpp"
#include "gui/src/foundation/fonts.hpp"
#include "gui/src/foundation/messages.hpp"
#include "gui/src/foundation/settings.hpp"
#include "gui/src/state/analysis.hpp"
#include "gui/src/state/autosave.hpp"
#include "gui/src/state/clipboard.hpp"
#include "gui/src/state/diagnostics_view.hpp"
#include "gui/src/state/document.hpp"
#include "gui/src/state/editing.hpp"
#include "gui/src/state/exports.hpp"
#include "gui/src/state/history.hpp"
#include "gui/src/state/member_window.hpp"
#include "gui/src/state/opening.hpp"
#include "gui/src/state/properties_view.hpp"
#include "gui/src/state/results_tab.hpp"
#include "gui/src/state/views.hpp"
#include "gui/src/viewport/pointer.hpp"

struct ImGuiIO;

namespace quillbeam::gui {

using core::app_version;

struct StartupOptions {
    std::optional<std::filesystem::path> project_path;  // the first command-line argument
};

// What the runner hands to one frame and what the frame asks of the runner.
struct Frame {
    double now = 0.0;              // toolkit time of the frame, s
    bool close_requested = false;  // the window's close button (or a close command) this frame
    // The key presses of the frame, which the keyboard shortcuts take; null without a keyboard.
    KeyPresses* key_presses = nullptr;

    bool cancel_close = false;  // keep the window open after all
    bool close_window = false;  // close the window after this frame (File > Quit)
    std::optional<std::string> title;         // tell the window this title
    std::optional<double> repaint_after;      // run a frame after this many seconds at the latest
    std::optional<CanvasCursor> cursor;       // the pointer shape over the canvas; none: the toolkit's

    // Wakes the waiting frame loop from any thread (the solver worker's repaint request);
    // null when there is no window.
    void (*wake)() = nullptr;

    // Asks for a frame after `seconds` at the latest, keeping an earlier request.
    void repaint_within(double seconds) {
        repaint_after = repaint_after ? std::min(*repaint_after, seconds) : seconds;
    }
};

// Sizes of the resizable panels, px; the toolkit's panel memory for this run.
struct PanelSizes {
    float bottom_height = 200.0f;
    float left_width = 240.0f;
    float right_width = 368.0f;
};

struct AppliedAppearance {
    Appearance appearance;
    ThemePreference theme = ThemePreference::system;
    friend bool operator==(const AppliedAppearance&, const AppliedAppearance&) = default;
};

struct App {
    // Document and editing
    Document document;
    EditHistory history;
    AutosaveState autosave;
    Selection selection;
    ToolState tool_state;
    std::optional<Clipboard> clipboard;  // dropped when another document is installed
    ClipboardPick pick_mode;             // what the next canvas click is for, if a copy or paste waits
    core::Vec2 paste_step{1.0, 1.0};     // m, added per repeated paste in the 3D view
    std::uint32_t paste_count = 0;       // pastes since the last copy, saturating
    std::optional<SelectionItem> context_target;  // what the canvas's context menu acts on

    // Views and panels
    CanvasState canvas;
    Stage stage = Stage::geometry;
    BottomTab bottom_tab = BottomTab::messages;
    bool left_panel_open = true;
    bool right_panel_open = true;
    bool bottom_panel_open = true;
    PanelSizes panel_sizes;
    KeptStripHeight stage_strip_rows;  // the stage strip's height as last worked out

    // Analysis
    AnalysisOutcome outcome;
    BucklingOutcome buckling;
    AutoSolveState auto_solve;
    ResultsTabState results_tab_state;  // the Results tab's own choice of result, pages and sorts
    DiagnosticsView diagnostics;
    InspectorState inspector_state;

    // Windows and dialogs
    std::optional<FileAction> pending_file_action;
    std::optional<std::string> error_text;
    bool allow_close = false;
    bool settings_open = false;
    bool units_open = false;
    bool split_open = false;
    bool about_open = false;
    bool analysis_settings_open = false;
    EditorWindows editors;
    MemberWindowState member_window_state;
    std::optional<PathChooser> path_chooser;  // the in-app chooser while it waits for a path
    // The command line's project, opened from the first frame on, so the window shows first.
    std::optional<std::filesystem::path> startup_project;
    std::optional<ProjectOpening> opening;  // a project file being read and checked
    FileChooser file_chooser = zenity_dialog;  // the native dialog
    AboutLogo about_logo;                                    // made the first time About is shown
    AboutPlatform about_platform = desktop_about_platform();  // texture maker and link opener
    std::optional<TrussDialogState> truss_input;  // the truss window is open while it is set
    std::optional<ExportSvgState> svg_export;        // while the Export SVG window is open
    std::optional<ExportReportState> report_export;  // while the Export report window is open

    // Settings, messages, title
    AppSettings settings;
    AppSettings saved_settings;
    // The appearance and theme last installed in the toolkit; none before the first frame.
    std::optional<AppliedAppearance> applied_appearance;
    MessagesLog messages;
    std::string title_cache;
    Fonts fonts;

    // Builds the application object: fonts on `io` (when given), the "Untitled" project, the
    // history, autosave and view state, the settings file, the interface language and the
    // start message; the project named on the command line is opened by the first frame.
    static App create(ImGuiIO* io, const StartupOptions& options);

    // Lays out one frame in the current toolkit context, between its NewFrame and Render.
    void update(Frame& frame);

    // Deletes this run's recovery copy and writes the settings when they changed; called once
    // when the window closes.
    void on_exit();
};

bool has_unsaved_changes(const App& app);
// Removes what refers to objects the model no longer has.
void prune_after_model_change(App& app);
bool blocking_window_open(const App& app);
AnalysisStatus analysis_status(const App& app);
// "solving…": auto-solve waits 0.12 s or more for the reply of the present revision.
bool analysis_solving(const App& app, double now);
// The views may go on showing the older results while auto-solve computes the present ones.
bool keep_stale_while_solving(const App& app);
// "*" when unsaved, the project name, " (file name)" with a path, then " — Quillbeam".
std::string window_title(const App& app);

// Reads settings.json into the app's settings (step of App::create); a missing file is silent,
// an unreadable one gives the warning `settings-unreadable-file`, an invalid one
// `settings-invalid-file`, both in English and with the defaults kept.
void load_settings(App& app);

// Writes settings.json when the settings differ from the copy saved last (settings_file.hpp).
void save_settings(App& app);

// Installs the light and dark styles from the settings' appearance and the one their theme
// asks for, when either differs from what was installed last (the first frame always).
void apply_theme_step(App& app);

}  // namespace quillbeam::gui
