/*
 * Works out where the settings live and which values are in force, without reading or writing any
 * file. The folder comes from the first environment variable that is set and not empty, and the
 * file path is derived from it.
 */
#include "gui/src/foundation/settings.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quillbeam::gui {
namespace {
const char* non_empty_env(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}
}  // namespace

float clamped_dimming(float dimming) {
    // The finite test comes first because std::clamp would pass a NaN through. Thus 1.7 becomes 1,
    // while infinity becomes 0 and not 1.
    return std::isfinite(dimming) ? std::clamp(dimming, 0.0f, 1.0f) : 0.0f;
}

std::optional<std::filesystem::path> settings_folder() {
    // This folder is used as it stands; the two fallbacks below append Quillbeam.
    if (const char* dir = non_empty_env("QUILLBEAM_CONFIG_DIR")) return std::filesystem::path(dir);
    if (const char* xdg = non_empty_env("XDG_CONFIG_HOME"))
        return std::filesystem::path(xdg) / "Quillbeam";
    if (const char* home = non_empty_env("HOME"))
        return std::filesystem::path(home) / ".config" / "Quillbeam";
    return std::nullopt;
}

std::optional<std::filesystem::path> settings_path() {
    auto folder = settings_folder();
    if (!folder) return std::nullopt;
    return *folder / "settings.json";
}

UiLanguage settings_language(const AppSettings& settings) {
    return settings.language ? *settings.language : system_language();
}

}  // namespace quillbeam::gui
