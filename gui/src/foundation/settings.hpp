#pragma once
// The persisted application settings and where their file lives.

#include <cstdint>
#include <filesystem>
#include <optional>

#include "gui/src/foundation/i18n/mod.hpp"

namespace quillbeam::gui {

struct Rgb8 {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb8&, const Rgb8&) = default;
};

// User colours of one theme; unset means the theme's built-in colour.
struct ThemeColors {
    std::optional<Rgb8> primary;
    std::optional<Rgb8> secondary;
    float secondary_dimming = 0.0f;  // 0..1, how far the secondary colour is dimmed to the panel
    std::optional<Rgb8> frames, trusses, supports, loads, nodes, deformed, labels, grid;
    // Dimmings compare as floats, so a NaN equals nothing.
    friend bool operator==(const ThemeColors&, const ThemeColors&) = default;
};

struct Appearance {
    ThemeColors light;
    ThemeColors dark;
    friend bool operator==(const Appearance&, const Appearance&) = default;
};

enum class ThemePreference : std::uint8_t { system = 0, light = 1, dark = 2 };
enum class NodalLoadDisplay : std::uint8_t { resultant = 0, components = 1 };

struct AppSettings {
    Appearance appearance;
    std::optional<UiLanguage> language;  // absent: the system's language
    ThemePreference theme = ThemePreference::system;
    bool member_window_on_click = false;
    bool auto_solve = true;
    NodalLoadDisplay nodal_load_display = NodalLoadDisplay::resultant;
    friend bool operator==(const AppSettings&, const AppSettings&) = default;
};

// A secondary dimming held to 0..1; a value that is not finite counts as 0.
float clamped_dimming(float dimming);

// The settings folder: QUILLBEAM_CONFIG_DIR when set and not empty, else
// $XDG_CONFIG_HOME/Quillbeam, else $HOME/.config/Quillbeam; with none of them, no path.
std::optional<std::filesystem::path> settings_folder();
// settings.json in the settings folder, or none.
std::optional<std::filesystem::path> settings_path();

// The language the settings ask for: their own, or the system's when they say "system".
UiLanguage settings_language(const AppSettings& settings);

}  // namespace quillbeam::gui
