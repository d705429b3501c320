/*
 * Converts the application settings to and from JSON and saves them to disk. Codecs describe how
 * single values are read and written, and records list the keys of each settings struct, nested
 * from theme colours through appearance up to the whole settings. Saving compares with the last
 * saved copy, turns the settings into text and replaces the file through a temporary one. Parsing
 * does not limit the dimmings; clamp_secondary_dimmings is a separate step for the caller.
 */
#include "gui/src/foundation/settings_file.hpp"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include <fmt/format.h>

#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/theme/palette.hpp"
#include "io/src/atomic_write.hpp"
#include "io/src/errors.hpp"
#include "io/src/io_error.hpp"
#include "io/src/json/mapping.hpp"

namespace quillbeam::gui {
namespace {

// One colour component: an integer from 0 to 255.
struct ColorComponent {
    std::uint8_t value = 0;
};

}  // namespace
}  // namespace quillbeam::gui

namespace quillbeam::io::json {

template <>
struct Codec<gui::ColorComponent> {
    // Reads a value of any kind first and judges it afterwards, so the error can name what was
    // found: 255 is accepted, 256 is an invalid value, and a string is an invalid type.
    static Status read(Reader& r, gui::ColorComponent& v) {
        Value value;
        if (auto s = r.read_value(value); !s) return s;
        if (const auto* u = std::get_if<std::uint64_t>(&value.data)) {
            if (*u > 255) return invalid_value(Unexpected::of(*u), "u8");
            v.value = static_cast<std::uint8_t>(*u);
            return {};
        }
        // Integers held as signed are refused without a range check, so this relies on the reader
        // delivering components from 0 to 255 as unsigned.
        if (const auto* i = std::get_if<std::int64_t>(&value.data)) {
            return invalid_value(Unexpected::of(*i), "u8");
        }
        return invalid_type(unexpected_of(value), "u8");
    }
    static void write(Writer& w, gui::ColorComponent v) { w.unsigned_integer(v.value); }
};

// A colour: [red, green, blue], exactly three components.
template <>
struct Codec<gui::Rgb8> {
    static Status read(Reader& r, gui::Rgb8& v) {
        std::array<gui::ColorComponent, 3> components{};
        if (auto s = Codec<std::array<gui::ColorComponent, 3>>::read(r, components); !s) return s;
        // Assigned only after all three components were read, so a failed read leaves the colour
        // as it was.
        v = {components[0].value, components[1].value, components[2].value};
        return {};
    }
    static void write(Writer& w, const gui::Rgb8& v) {
        // The outer braces are for the std::array, the next for the plain array inside it, and the
        // innermost for each component.
        Codec<std::array<gui::ColorComponent, 3>>::write(w, {{{v.r}, {v.g}, {v.b}}});
    }
};

// Any string: "light" and "dark" name those themes, every other text means the system's.
template <>
struct Codec<gui::ThemePreference> {
    // Fails only when the value is not a string, so an unknown theme name does not cost the user
    // the rest of the settings.
    static Status read(Reader& r, gui::ThemePreference& v) {
        std::string name;
        if (auto s = r.read_string(name); !s) return s;
        v = gui::theme_from_name(name).value_or(gui::ThemePreference::system);
        return {};
    }
    static void write(Writer& w, gui::ThemePreference v) {
        switch (v) {
            case gui::ThemePreference::light: w.string("light"); return;
            case gui::ThemePreference::dark: w.string("dark"); return;
            case gui::ThemePreference::system: break;
        }
        w.string("system");
    }
};

// The position of a name has to match the enum's value, resultant 0 and components 1; a new
// enumerator needs its name at the same position.
const EnumNames& nodal_load_display_names() {
    static const EnumNames names{"resultant", "components"};  // variant order
    return names;
}
template <>
struct Codec<gui::NodalLoadDisplay>
    : EnumCodec<gui::NodalLoadDisplay, &nodal_load_display_names> {};

}  // namespace quillbeam::io::json

namespace quillbeam::gui {
namespace {

namespace json = io::json;

// The float nearest to a JSON number; beyond the float range an infinity.
float to_float(double value) {
    // Converting a finite double beyond the float range is undefined behaviour in C++, so it is
    // caught before the cast. For example, 1e39 becomes infinity, which clamped_dimming later
    // turns into 0.
    if (std::isfinite(value) && std::abs(value) > std::numeric_limits<float>::max())
        return value > 0 ? std::numeric_limits<float>::infinity()
                         : -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

// The double whose shortest text is the shortest text of `value` as a 32-bit float, so the
// writer prints 0.3 for 0.3f and not the float's full binary expansion.
double shortest_float_value(float value) {
    // Example: 0.3f widened directly is about 0.3000000119. Printed as a float it gives "0.3", and
    // reading that back as a double gives the value a double writer prints as 0.3.
    if (!std::isfinite(value)) return value;
    char buffer[32];
    const auto printed = std::to_chars(buffer, buffer + sizeof buffer, value);
    // Starts as the widened float because from_chars leaves its target unchanged on failure, so
    // the result is a usable number in either case.
    double decimal = value;
    std::from_chars(buffer, printed.ptr, decimal);
    return decimal;
}

// A 32-bit float key: any JSON number; null is refused.
class Float32Field final : public json::Field<ThemeColors> {
public:
    // The member pointer selects which float of ThemeColors the key stands for.
    Float32Field(std::string_view key, float ThemeColors::*member)
        : json::Field<ThemeColors>(key, json::Presence::optional), member_(member) {}
    // Stores the number without limiting it to 0..1: a 5 in the file stays 5 in the record until
    // clamp_secondary_dimmings runs. The record is touched only after a successful read.
    json::Status read(json::Reader& reader, ThemeColors& record) const override {
        double value = 0.0;
        if (auto s = reader.read_f64(value); !s) return s;
        record.*member_ = to_float(value);
        return {};
    }
    bool omitted(const ThemeColors&) const override { return false; }
    // Written as the reader at start would take it: a NaN or infinity would become a null,
    // which the reader refuses, and the whole file would be lost on the next start.
    void write(json::Writer& writer, const ThemeColors& record) const override {
        // Clamping comes first, so the shortest text is always sought for a finite number; 1.7 is
        // written as 1 and a NaN as 0.
        writer.floating(shortest_float_value(clamped_dimming(record.*member_)));
    }

private:
    float ThemeColors::*member_;
};

// `language`: any string; one of the nine codes names that language, any other text means
// the system's. Written as the code or "system".
class LanguageField final : public json::Field<AppSettings> {
public:
    LanguageField() : json::Field<AppSettings>("language", json::Presence::optional) {}
    json::Status read(json::Reader& reader, AppSettings& record) const override {
        std::string code;
        if (auto s = reader.read_string(code); !s) return s;
        const UiLanguage language = language_from_code(code);
        // The none value is turned into an absent language here, so settings_language falls back
        // to the system's language and does not receive none as a choice.
        if (language == UiLanguage::none) {
            record.language.reset();
        } else {
            record.language = language;
        }
        return {};
    }
    bool omitted(const AppSettings&) const override { return false; }
    void write(json::Writer& writer, const AppSettings& record) const override {
        writer.string(record.language ? language_code(*record.language) : std::string_view("system"));
    }
};

// Uses never_omit so that an unset colour still appears in the file, as null.
json::FieldPtr<ThemeColors> color_field(std::string_view key, std::optional<Rgb8> ThemeColors::*member) {
    return json::optional_field(key, member, &json::never_omit<std::optional<Rgb8>>);
}

// The order of the fields is part of the file format, since a record may also be given as an array
// in key order: the third value is secondary_dimming. A field inserted in the middle would shift
// the meaning of such arrays. The record is a local static, built on the first call, and the
// returned reference stays valid afterwards.
const json::Record<ThemeColors>& theme_colors_record() {
    static const json::Record<ThemeColors> record(
        "struct ThemeColors", json::UnknownFields::skip,
        color_field("primary", &ThemeColors::primary),
        color_field("secondary", &ThemeColors::secondary),
        std::make_unique<Float32Field>("secondary_dimming", &ThemeColors::secondary_dimming),
        color_field("frames", &ThemeColors::frames), color_field("trusses", &ThemeColors::trusses),
        color_field("supports", &ThemeColors::supports), color_field("loads", &ThemeColors::loads),
        color_field("nodes", &ThemeColors::nodes), color_field("deformed", &ThemeColors::deformed),
        color_field("labels", &ThemeColors::labels), color_field("grid", &ThemeColors::grid));
    return record;
}

}  // namespace
}  // namespace quillbeam::gui

namespace quillbeam::io::json {
// This specialisation has to be declared before appearance_record, whose fields hold ThemeColors;
// C++ requires a specialisation to precede the first use that would instantiate it. That is why
// the namespaces are closed and reopened between the records.
template <>
struct Codec<gui::ThemeColors> : RecordCodec<gui::ThemeColors, &gui::theme_colors_record> {};
}  // namespace quillbeam::io::json

namespace quillbeam::gui {
namespace {

const json::Record<Appearance>& appearance_record() {
    static const json::Record<Appearance> record(
        "struct Appearance", json::UnknownFields::skip,
        json::optional_field("light", &Appearance::light),
        json::optional_field("dark", &Appearance::dark));
    return record;
}

}  // namespace
}  // namespace quillbeam::gui

namespace quillbeam::io::json {
// Stands before app_settings_record for the same reason, as that record has an Appearance field.
template <>
struct Codec<gui::Appearance> : RecordCodec<gui::Appearance, &gui::appearance_record> {};
}  // namespace quillbeam::io::json

namespace quillbeam::gui {
namespace {

// As with the theme colours, the order of the fields counts for the array form. Only the language
// has a field class of its own, because an absent value is written as "system" and not as null.
const json::Record<AppSettings>& app_settings_record() {
    static const json::Record<AppSettings> record(
        "struct AppSettings", json::UnknownFields::skip,
        json::optional_field("appearance", &AppSettings::appearance),
        std::make_unique<LanguageField>(),
        json::optional_field("theme", &AppSettings::theme),
        json::optional_field("member_window_on_click", &AppSettings::member_window_on_click),
        json::optional_field("auto_solve", &AppSettings::auto_solve),
        json::optional_field("nodal_load_display", &AppSettings::nodal_load_display));
    return record;
}

// The attempts are numbered 0 to 31; the name generator in write_settings_file stops at 32.
constexpr std::uint32_t temporary_attempts = 32;

}  // namespace
}  // namespace quillbeam::gui

namespace quillbeam::io::json {
template <>
struct Codec<gui::AppSettings> : RecordCodec<gui::AppSettings, &gui::app_settings_record> {};
}  // namespace quillbeam::io::json

namespace quillbeam::gui {

// An error means that no settings are returned at all, so the caller has to choose what to start
// with.
std::expected<AppSettings, io::json::JsonError> parse_app_settings(std::string_view text) {
    return io::json::read_text<AppSettings>(text);
}

std::string app_settings_json(const AppSettings& settings) { return io::json::write_text(settings); }

// Meant for settings that were just parsed. It also removes a NaN, which would make the settings
// unequal even to their own copy and let save_settings write on every call.
void clamp_secondary_dimmings(AppSettings& settings) {
    for (ThemeColors* colors : {&settings.appearance.light, &settings.appearance.dark})
        colors->secondary_dimming = clamped_dimming(colors->secondary_dimming);
}

// The process id keeps two running programs from choosing the same name, and the attempt steps
// past files already there: process 4711 at attempt 2 gives .settings.json.tmp.4711.2.
std::string settings_temporary_name(std::uint64_t pid, std::uint32_t attempt) {
    return fmt::format(".settings.json.tmp.{}.{}", pid, attempt);
}

std::expected<void, std::string> write_settings_file(const std::filesystem::path& path,
                                                     std::string_view text) {
    // A bare file name has an empty parent path, which cannot be created as a folder, so the
    // current folder stands in for it.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code created;
    // The overload with an error code reports a system failure without throwing, and a folder that
    // already exists is not an error.
    std::filesystem::create_directories(folder, created);
    if (created) {
        return std::unexpected(io::path_text(folder) + ": " +
                               io::io_error_from_errno(created.value()).description);
    }
    const auto pid = static_cast<std::uint64_t>(::getpid());
    // Gives a name for each attempt and nothing once the attempts are used up, which bounds the
    // search for a free name.
    auto names = [pid](std::uint32_t attempt) -> std::optional<std::string> {
        if (attempt == temporary_attempts) return std::nullopt;
        return settings_temporary_name(pid, attempt);
    };
    auto written = io::atomic_write_named(path, text, names);
    if (written) return {};
    const auto& failure = written.error();
    if (failure.step == io::AtomicWriteStep::names_exhausted)
        return std::unexpected(std::string("could not create a temporary settings file"));
    return std::unexpected(io::path_text(failure.path) + ": " + failure.error.description);
}

std::expected<void, std::string> save_settings(const AppSettings& settings, AppSettings& saved,
                                               MessagesLog& log) {
    if (settings == saved) return {};
    const auto path = settings_path();
    // Without a settings path this counts as success, but saved stays unchanged, so later calls
    // come back to this point without writing.
    if (!path) return {};
    auto written = write_settings_file(*path, app_settings_json(settings));
    if (!written) {
        // Each failed call adds a warning of its own, so a caller that retries often fills the
        // log.
        push_message(log, translate_args("settings-not-saved", {{"error", written.error()}}),
                     MessageSeverity::warning);
        return written;
    }
    // Updated only after the write succeeded; doing it earlier would make the next call see no
    // difference and skip the retry.
    saved = settings;
    return {};
}

}  // namespace quillbeam::gui
