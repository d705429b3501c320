/*
 * Translates colours, unit symbols and pinned-result names between file text and the model's
 * types. The unit parsers share one template that asks core::unit_symbol for each candidate's
 * text, so no second symbol table has to be kept in step here. Colours go through the hex helpers
 * one byte at a time. The only lasting state is the name list, built on first use.
 */
#include "io/src/schema_v1/presentation.hpp"

#include "io/src/hex.hpp"

namespace quillbeam::io {
namespace {

// Tries the enum values 0, 1 and 2 in turn. A fourth unit in an enum would not be found until the
// loop bound is raised.
template <core::DisplayUnit Unit>
std::optional<Unit> unit_from_symbol(std::string_view text) {
    for (std::size_t i = 0; i < 3; ++i) {
        const auto unit = static_cast<Unit>(i);
        if (core::unit_symbol(unit) == text) return unit;
    }
    return std::nullopt;
}

}  // namespace

std::expected<core::Rgb, ProjectError> parse_display_color(std::string_view text, core::Id section) {
    const auto bad = [&] {
        return std::unexpected(ProjectError{project_error::BadColor{section, std::string(text)}});
    };
    // The length test comes first, so text[0] is not read from an empty view and the indices up to
    // 6 below stay in range.
    if (text.size() != 7 || text[0] != '#') return bad();
    std::uint8_t channels[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        const int high = hex_digit_value(text[1 + 2 * i]);
        const int low = hex_digit_value(text[2 + 2 * i]);
        if (high < 0 || low < 0) return bad();
        // For "#1fa0c8" the first pair gives 16 * 1 + 15 = 31; "ff" gives 255, which still fits
        // the byte.
        channels[i] = static_cast<std::uint8_t>(16 * high + low);
    }
    return core::Rgb{channels[0], channels[1], channels[2]};
}

std::string format_display_color(const core::Rgb& color) {
    std::string text = "#";
    for (const std::uint8_t channel : {color.r, color.g, color.b}) append_hex_byte(text, channel);
    return text;
}

std::optional<core::LengthUnit> length_unit_from_symbol(std::string_view text) {
    return unit_from_symbol<core::LengthUnit>(text);
}
std::optional<core::ForceUnit> force_unit_from_symbol(std::string_view text) {
    return unit_from_symbol<core::ForceUnit>(text);
}
std::optional<core::MomentUnit> moment_unit_from_symbol(std::string_view text) {
    return unit_from_symbol<core::MomentUnit>(text);
}
std::optional<core::DistributedLoadUnit> distributed_load_unit_from_symbol(std::string_view text) {
    return unit_from_symbol<core::DistributedLoadUnit>(text);
}
std::optional<core::StressUnit> stress_unit_from_symbol(std::string_view text) {
    return unit_from_symbol<core::StressUnit>(text);
}
std::optional<core::RotationUnit> rotation_unit_from_symbol(std::string_view text) {
    return unit_from_symbol<core::RotationUnit>(text);
}
std::optional<core::AreaUnit> area_unit_from_symbol(std::string_view text) {
    return unit_from_symbol<core::AreaUnit>(text);
}
std::optional<core::InertiaUnit> inertia_unit_from_symbol(std::string_view text) {
    return unit_from_symbol<core::InertiaUnit>(text);
}

const json::EnumNames& result_pin_names() {
    static const json::EnumNames names{"deflection", "moment", "shear", "axial", "reaction"};
    return names;
}

}  // namespace quillbeam::io
