/*
 * Builds the application's initial state and reads the user's settings into it. A failure to read
 * or parse them becomes a warning in the messages log, and startup carries on with the defaults.
 */
#include <expected>
#include <utility>

#include "gui/src/app/app.hpp"
#include "gui/src/app/files.hpp"
#include "gui/src/foundation/settings_file.hpp"
#include "io/src/errors.hpp"
#include "io/src/read_whole_file.hpp"
#include "io/src/utf8.hpp"

namespace quillbeam::gui {
namespace {

// The whole file as UTF-8 text; none when it does not exist; else the reason it cannot be read.
// A named pipe or a device in the settings' place is refused without waiting on it.
std::expected<std::optional<std::string>, std::string> read_text_file(const std::filesystem::path& path) {
    // With an error code the query does not throw; a status that cannot be determined falls
    // through to the read, which reports the reason.
    std::error_code status_error;
    const auto status = std::filesystem::status(path, status_error);
    if (status.type() == std::filesystem::file_type::not_found) return std::nullopt;
    if (std::filesystem::is_directory(status)) return std::unexpected(std::string("Is a directory"));
    auto bytes = io::read_whole_file(path);
    if (!bytes) return std::unexpected(std::move(bytes.error().description));
    if (!io::is_valid_utf8(*bytes)) return std::unexpected(std::string("stream did not contain valid UTF-8"));
    return std::move(*bytes);
}

}  // namespace

// `app.settings` is assigned only at the very end, so each early return leaves the defaults whole.
void load_settings(App& app) {
    const auto path = settings_path();
    if (!path) return;
    const auto text = read_text_file(*path);
    if (!text) {
        push_message(app.messages,
                     translate_args("settings-unreadable-file",
                                    {{"path", io::path_text(*path)}, {"error", text.error()}}),
                     MessageSeverity::warning);
        return;
    }
    // Two layers: `text` holds the result or an error, `*text` the optional file content.
    if (!*text) return;  // no file yet: the defaults, silently
    auto parsed = parse_app_settings(**text);
    if (!parsed) {
        push_message(app.messages,
                     translate_args("settings-invalid-file",
                                    {{"path", io::path_text(*path)},
                                     {"error", io::json::json_error_text(parsed.error())}}),
                     MessageSeverity::warning);
        return;
    }
    // Done before the assignment, so the app never holds the unclamped values.
    clamp_secondary_dimmings(*parsed);
    app.settings = *parsed;
}

// `io` may be null, in which case no fonts are set up.
App App::create(ImGuiIO* io, const StartupOptions& options) {
    App app;
    if (io) app.fonts = setup_fonts(*io);
    app.document = document_from_project(core::new_project("Untitled"), std::nullopt);
    // The history starts from the new document's model, so the document has to exist first.
    reset_history(app.history, app.document.project.model);
    app.canvas = default_canvas_state();

    load_settings(app);
    // Taken right after loading, so both copies start out equal.
    app.saved_settings = app.settings;
    // Has to follow both the default canvas, which would overwrite it, and the loaded settings it
    // comes from.
    app.canvas.appearance = app.settings.appearance;

    // Set before the greeting below is translated.
    set_language(settings_language(app.settings));
    push_info(app.messages, translate_args("app-started", {{"version", std::string(app_version)}}));
    // Only remembered here; this function does not open the project.
    app.startup_project = options.project_path;
    return app;
}

}  // namespace quillbeam::gui
