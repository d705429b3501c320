/*
 * Turns sections into short texts for display. shape_label first compares the shape with the
 * catalogue, dimension by dimension, and returns the name of the first match; without a match
 * compact_label builds a text from the kind, the dimensions and the caller's words. Lengths arrive
 * in metres and pass through one_dimension, which converts and rounds them. A built-up shape sends
 * control in a circle: compact_label calls built_up_label, which calls part_labels, which calls
 * shape_label for each part without a label of its own. Nothing is kept between calls.
 */
#include "core/src/model/designation.hpp"

#include <cmath>
#include <type_traits>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/src/text/unicode.hpp"

namespace quillbeam::core {
namespace {

// The same character as in the catalogue names, so "200×300" built here and "CHS 48.3×3.2" from
// the table look alike.
constexpr std::string_view times_sign = "\u00d7";
constexpr std::string_view diameter_sign = "\u00d8";

// The factor is the number of metres in one unit: 0.2 m in millimetres is 0.2 / 0.001 = 200.
// Rounding to four digits makes the result fit for display only; shapes_match works on the
// unrounded values.
std::string one_dimension(double length, LengthUnit unit) {
    return format_significant(length / unit_factor(unit), 4);
}

// Both dimensions within 1e-9 of the larger magnitude; a NaN difference fails.
bool dimensions_match(double a, double b) {
    // The tolerance is relative: 0.2 against 0.2000000001 differs by 1e-10, under the limit of
    // about 2e-10, and matches. Two zeros match because 0 <= 0, but zero against a nonzero value
    // does not, however small that value is.
    const double scale = std::isnan(b) ? std::abs(a) : std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) <= 1e-9 * scale;
}

// Builds the text from the shape alone, without looking in the catalogue. The unit symbol is
// written once, at the end, and applies to all lengths before it.
std::string compact_label(const SectionShape& shape, LengthUnit unit,
                          const SectionLabelWords& words) {
    const std::string_view u = unit_symbol(unit);
    auto dims = [unit](std::vector<double> lengths) { return join_dimensions(lengths, unit); };
    // "I 300×150×8×12 mm": height × flange width × web × flange thickness after a prefix.
    auto flanged = [&](std::string_view prefix, const auto& s) {
        // Works for each shape type that has these four field names. Root radius, toe radius and
        // flange slope are not shown, so two shapes that differ only there get the same text.
        return fmt::format("{} {} {}", prefix,
                           dims({s.height, s.flange_width, s.web_thickness, s.flange_thickness}),
                           u);
    };
    return std::visit(
        [&](const auto& s) -> std::string {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, RectangularShape>) {
                // Width comes first here, while the flanged, angle and RHS texts start with the
                // height.
                return fmt::format("{} {} {}", words.rect, dims({s.width, s.height}), u);
            } else if constexpr (std::is_same_v<S, CircularShape>) {
                return fmt::format("{} {}{} {}", words.round, diameter_sign,
                                   one_dimension(s.diameter, unit), u);
            } else if constexpr (std::is_same_v<S, GenericShape>) {
                // Always cm² and cm⁴, whatever the section-dimension unit.
                return fmt::format("{} A {} cm\u00b2, I {} cm\u2074", words.generic,
                                   format_significant(s.area * 1e4, 4),
                                   format_significant(s.inertia * 1e8, 4));
            } else if constexpr (std::is_same_v<S, IProfileShape>) {
                // Reached only when no catalogue profile matched. A profile with the plate sizes
                // of a catalogue row but another root radius ends up here too, since the radius
                // takes part in the match.
                return flanged("I", s);
            } else if constexpr (std::is_same_v<S, TaperedIShape>) {
                return flanged(fmt::format("I {}", words.taper), s);
            } else if constexpr (std::is_same_v<S, ChannelShape>) {
                return flanged("U", s);
            } else if constexpr (std::is_same_v<S, AsymmetricIShape>) {
                // Gives, for example, "Girder 500, top 200×20, bottom 300×25, web 10 mm".
                return fmt::format("{} {}, {} {}, {} {}, {} {} {}", words.girder,
                                   one_dimension(s.height, unit), words.top,
                                   dims({s.top_flange_width, s.top_flange_thickness}), words.bottom,
                                   dims({s.bottom_flange_width, s.bottom_flange_thickness}),
                                   words.web, one_dimension(s.web_thickness, unit), u);
            } else if constexpr (std::is_same_v<S, TSectionShape>) {
                return flanged("T", s);
            } else if constexpr (std::is_same_v<S, AngleShape>) {
                return fmt::format("L {} {}", dims({s.height, s.width, s.thickness}), u);
            } else if constexpr (std::is_same_v<S, HollowRectangularShape>) {
                // A square tube names its side once: 0.1 by 0.1 by 0.005 m gives "SHS 100×5 mm",
                // while a height of 0.1 and a width of 0.05 give "RHS 100×50×5 mm".
                if (s.width == s.height)  // exact: NaN is not square
                    return fmt::format("SHS {} {}", dims({s.width, s.thickness}), u);
                return fmt::format("RHS {} {}", dims({s.height, s.width, s.thickness}), u);
            } else if constexpr (std::is_same_v<S, HollowCircularShape>) {
                return fmt::format("{} {}{} {}", words.pipe, diameter_sign,
                                   dims({s.diameter, s.thickness}), u);
            } else {
                // Stops compilation when a new alternative is added to the variant without a
                // branch above.
                static_assert(std::is_same_v<S, BuiltUpShape>);
                return built_up_label(s.parts, unit, words);
            }
        },
        shape);
}

}  // namespace

SectionLabelWords default_label_words() {
    // The words are assigned by position, so their order must follow the field order of
    // SectionLabelWords. All are strings, so the compiler would not notice two swapped words.
    return SectionLabelWords{"Rect",   "Round", "Generic", "taper",    "Girder",    "top",
                             "bottom", "web",   "Pipe",    "Built-up", "minor axis"};
}

std::string shape_label(const SectionShape& shape, LengthUnit unit,
                        const SectionLabelWords& words) {
    // A catalogue name does not depend on the unit or the words, so both are ignored on this path.
    // The name is a view and is copied into the returned string.
    if (const std::optional<CatalogueEntry> entry = catalogue_name_of_shape(shape))
        return std::string(entry->name);
    return compact_label(shape, unit, words);
}

std::string shape_label_default(const SectionShape& shape, LengthUnit unit) {
    return shape_label(shape, unit, default_label_words());
}

std::string section_summary(const Section& section, LengthUnit unit,
                            const SectionLabelWords& words) {
    // The rotation belongs to the section, not to its shape, so a turned catalogue profile keeps
    // its name: "HEA 200 (minor axis)".
    std::string label = shape_label(section.shape, unit, words);
    if (section.rotated_90) return fmt::format("{} ({})", label, words.minor_axis);
    return label;
}

std::string section_summary_default(const Section& section, LengthUnit unit) {
    return section_summary(section, unit, default_label_words());
}

std::vector<std::string> format_dimensions(const std::vector<double>& lengths, LengthUnit unit) {
    std::vector<std::string> out;
    out.reserve(lengths.size());
    for (double length : lengths) out.push_back(one_dimension(length, unit));
    return out;
}

std::string join_dimensions(const std::vector<double>& lengths, LengthUnit unit) {
    return fmt::format("{}", fmt::join(format_dimensions(lengths, unit), times_sign));
}

std::optional<CatalogueEntry> catalogue_name_of_shape(const SectionShape& shape) {
    // A linear search that stops at the first hit. Most rows of another kind cost little, because
    // shapes_match compares the kind before it builds the lists of dimensions.
    for (const CatalogueEntry& entry : all_catalogue_entries())
        if (shapes_match(shape, entry.shape)) return entry;
    return std::nullopt;
}

// The numbers serve comparison, so radii and the flange slope are included although the labels
// omit them. The order here is not the printing order: a hollow rectangle is listed width first. A
// new kind of shape without a branch falls into the last one and then never matches anything.
std::vector<double> shape_dimensions(const SectionShape& shape) {
    return std::visit(
        [](const auto& s) -> std::vector<double> {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, RectangularShape>)
                return {s.width, s.height};
            else if constexpr (std::is_same_v<S, CircularShape>)
                return {s.diameter};
            else if constexpr (std::is_same_v<S, IProfileShape> || std::is_same_v<S, ChannelShape>)
                return {s.height, s.flange_width, s.web_thickness, s.flange_thickness,
                        s.root_radius};
            else if constexpr (std::is_same_v<S, TaperedIShape>)
                return {s.height,      s.flange_width, s.web_thickness, s.flange_thickness,
                        s.root_radius, s.toe_radius,   s.flange_slope};
            else if constexpr (std::is_same_v<S, AsymmetricIShape>)
                return {s.height,
                        s.top_flange_width,
                        s.top_flange_thickness,
                        s.bottom_flange_width,
                        s.bottom_flange_thickness,
                        s.web_thickness};
            else if constexpr (std::is_same_v<S, TSectionShape>)
                return {s.height, s.flange_width, s.web_thickness, s.flange_thickness};
            else if constexpr (std::is_same_v<S, AngleShape>)
                return {s.height, s.width, s.thickness, s.root_radius};
            else if constexpr (std::is_same_v<S, HollowRectangularShape>)
                return {s.width, s.height, s.thickness};
            else if constexpr (std::is_same_v<S, HollowCircularShape>)
                return {s.diameter, s.thickness};
            else
                return {};  // generic, built-up
        },
        shape);
}

bool shapes_match(const SectionShape& a, const SectionShape& b) {
    if (a.index() != b.index()) return false;
    const std::vector<double> da = shape_dimensions(a);
    const std::vector<double> db = shape_dimensions(b);
    // Without the test for empty lists, two generic shapes would pass the loop with nothing
    // compared and count as equal.
    if (da.empty() || da.size() != db.size()) return false;
    for (std::size_t i = 0; i < da.size(); ++i)
        if (!dimensions_match(da[i], db[i])) return false;
    return true;
}

std::vector<std::string> part_labels(const std::vector<SectionPart>& parts, LengthUnit unit,
                                     const SectionLabelWords& words) {
    std::vector<std::string> out;
    out.reserve(parts.size());
    for (const SectionPart& part : parts) {
        // The view points into the part's own label, so it is copied into a string before it goes
        // into the result. A label of white space only trims to empty and falls back to the shape.
        const std::string_view own =
            part.label ? trim_white_space(*part.label) : std::string_view{};
        out.push_back(own.empty() ? shape_label(part.shape, unit, words) : std::string(own));
    }
    return out;
}

std::string built_up_label(const std::vector<SectionPart>& parts, LengthUnit unit,
                           const SectionLabelWords& words) {
    if (parts.empty()) return words.built_up;
    const std::vector<std::string> labels = part_labels(parts, unit, words);
    std::vector<std::string> entries;
    // Three labels A, A, B give a run of 2 at index 0, written "2× A", then a run of 1 at index 2,
    // written "B". A, B, A stays three entries, since only neighbours are merged. Labels are
    // compared, not shapes, so parts whose dimensions round to the same text are merged as well.
    for (std::size_t i = 0; i < labels.size();) {
        std::size_t run = 1;
        while (i + run < labels.size() && labels[i + run] == labels[i]) ++run;
        entries.push_back(run == 1 ? labels[i]
                                   : fmt::format("{}{} {}", run, times_sign, labels[i]));
        // The run is at least 1, so the loop moves forward each time.
        i += run;
    }
    return fmt::format("{}", fmt::join(entries, " + "));
}

}  // namespace quillbeam::core
