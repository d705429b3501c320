/*
 * Draws the value rows of a member load and the list of its kinds. A caller builds a context with
 * the axis letters, owner and units, measures the label column with member_load_label_width, opens
 * its grid at that width and calls member_load_field_grid, which visits the active kind and edits
 * its numbers in place. The measuring and drawing visitors have to name the same labels for each
 * kind, or the column no longer fits its text.
 */
#include "gui/src/panels/member_load_fields.hpp"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <string>
#include <type_traits>
#include <variant>

#include "gui/src/foundation/i18n/cached.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/panels/force_input.hpp"
#include "gui/src/widgets/choices.hpp"
#include "gui/src/widgets/form_grid.hpp"
#include "gui/src/widgets/number_entry.hpp"
#include "gui/src/widgets/unit_field.hpp"

namespace quillbeam::gui {
namespace {

// The kind names by form index.
constexpr std::array<const char*, 6> kind_names{"member-load-uniform", "member-load-partial", "member-load-linear",
                                                "member-load-force",   "member-load-moment",  "member-load-thermal"};

// One vector pair: its own id scope (the editors' fields share their ids) and its own
// remembered angle under "member_load_vector", the owner and the index.
template <typename Unit>
bool vector_pair(const MemberLoadFormContext& context, int index, std::string_view x_label, std::string_view y_label,
                 std::string_view magnitude_label, double& x, double& y, Unit unit) {
    // The index comes last and is a single digit (0, 1 or 2) in the calls here, so different
    // owners cannot produce the same salt: owner "12" with index 0 gives "member_load_vector120",
    // and owner "1" with index 2 gives "member_load_vector12".
    std::string salt = "member_load_vector";
    salt.append(context.owner).append(std::to_string(index));
    ImGui::PushID(index);
    const bool changed = force_vector_editor(salt, x_label, y_label, magnitude_label, x, y, unit);
    ImGui::PopID();
    return changed;
}

// "qX", "qy", … : the symbol directly followed by the axis letter.
std::string axis_label(std::string_view symbol, std::string_view letter) {
    std::string label(symbol);
    label.append(letter);
    return label;
}

bool intensity_pair(const MemberLoadFormContext& context, double& qx, double& qy) {
    // The label strings are temporaries that live until the call returns, long enough for the
    // views vector_pair takes.
    return vector_pair(context, 0, axis_label("q", context.x_letter), axis_label("q", context.y_letter), "q", qx, qy,
                       context.units.distributed_load);
}

// The start (index 1) or end (index 2) pair of a linearly varying load: "qx at start", ….
bool end_pair(const MemberLoadFormContext& context, int index, double& qx, double& qy) {
    // The leading space belongs to the suffix, because axis_label joins its parts without one: "q"
    // and "x" give "qx", then " at start" is appended.
    std::string at = " ";
    at.append(translate(index == 1 ? "member-load-at-start" : "member-load-at-end"));
    const std::string x_label = axis_label("q", context.x_letter).append(at);
    const std::string y_label = axis_label("q", context.y_letter).append(at);
    // The suffix takes the place of the axis letter here, giving "q at start" for the magnitude.
    const std::string magnitude_label = axis_label("q", at);
    return vector_pair(context, index, x_label, y_label, magnitude_label, qx, qy, context.units.distributed_load);
}

// A temperature difference in kelvin, whatever the display units; any finite number.
bool temperature_row(const char* message, const char* id, double& value) {
    grid_label(translate(message));
    // The value is edited directly with a fixed suffix and no unit argument, unlike the length and
    // moment rows.
    return number_field(id, value, {.speed = 0.5f, .decimals = 1, .suffix = " K"}).changed;
}

}  // namespace

// The loop position is the form index, so the order of kind_names decides which kind a pick stands
// for. Picking the entry that is already selected also returns true; compare the index to find out
// whether the kind changed.
bool member_load_kind_options(int& form_index) {
    bool picked = false;
    for (int index = 0; index < static_cast<int>(kind_names.size()); ++index) {
        ImGui::PushID(index);
        if (combo_entry(translate(kind_names[index]), index == form_index)) {
            form_index = index;
            picked = true;
        }
        ImGui::PopID();
    }
    return picked;
}

// The context borrows the owner's text and the units, so both have to outlive it. Every system
// other than local, projected included, gets the capital letters.
MemberLoadFormContext member_load_form_context(core::CoordinateSystem axes, std::string_view owner,
                                               const core::DisplayUnits& units) {
    const bool local = axes == core::CoordinateSystem::local;
    return {.x_letter = local ? "x" : "X", .y_letter = local ? "y" : "Y", .owner = owner, .units = units};
}

// The widget id is built from the label, so two length rows in one id scope need different labels.
// The "##" keeps the id out of the visible text.
bool length_row(std::string_view label, double& value, core::LengthUnit unit) {
    grid_label(label);
    std::string id = "##length_";
    id.append(label);
    return unit_field(id, value, unit, 3).changed;
}

// The id prefix differs from that of length_row, so a length and a moment row with the same label
// would not clash.
bool moment_row(std::string_view label, double& value, core::MomentUnit unit) {
    grid_label(label);
    std::string id = "##moment_";
    id.append(label);
    return unit_field(id, value, unit, 3).changed;
}

float member_load_label_width(const core::MemberLoadKind& kind, const MemberLoadFormContext& context) {
    const auto vector_labels = [](std::string_view x_label, std::string_view y_label, std::string_view magnitude) {
        // All four labels are measured whatever the force input mode, so switching the mode does
        // not change the column width.
        return label_column_width({x_label, y_label, magnitude, "\u03b1"});
    };
    const std::string qx = axis_label("q", context.x_letter), qy = axis_label("q", context.y_letter);
    // The widest of all three length labels is used for every kind that has a length row, even
    // though no kind shows all three.
    const float lengths = label_column_width({translate_cached("member-load-start"), translate_cached("member-load-end"),
                                              translate_cached("member-load-position")});
    return std::visit(
        [&](const auto& load) {
            using Kind = std::decay_t<decltype(load)>;
            // decay_t strips the const reference from the visited type; without it none of these
            // comparisons would match.
            if constexpr (std::is_same_v<Kind, core::UniformLoad>) {
                return vector_labels(qx, qy, "q");
            } else if constexpr (std::is_same_v<Kind, core::PartialUniformLoad>) {
                return std::max(lengths, vector_labels(qx, qy, "q"));
            } else if constexpr (std::is_same_v<Kind, core::LinearlyVaryingLoad>) {
                float widest = lengths;
                // The start and end suffixes differ in length with the language, so both sets of
                // labels are measured and the wider one wins.
                for (const char* end : {"member-load-at-start", "member-load-at-end"}) {
                    const std::string at = " " + translate_cached(end);
                    widest = std::max(widest, vector_labels(qx + at, qy + at, "q" + at));
                }
                return widest;
            } else if constexpr (std::is_same_v<Kind, core::ConcentratedForceLoad>) {
                return std::max(lengths, vector_labels(axis_label("F", context.x_letter),
                                                       axis_label("F", context.y_letter), "F"));
            } else if constexpr (std::is_same_v<Kind, core::ConcentratedMomentLoad>) {
                return std::max(lengths, label_column_width({"Mz"}));
            } else {
                // The one kind left is the thermal load, which has neither length nor vector rows.
                return label_column_width(
                    {translate_cached("member-load-delta-t"), translate_cached("member-load-delta-t-gradient")});
            }
        },
        kind);
}

bool member_load_field_grid(core::MemberLoadKind& kind, const MemberLoadFormContext& context) {
    const core::DisplayUnits& units = context.units;
    return std::visit(
        [&](auto& load) {
            using Kind = std::decay_t<decltype(load)>;
            bool changed = false;
            if constexpr (std::is_same_v<Kind, core::UniformLoad>) {
                changed = intensity_pair(context, load.qx, load.qy);
            } else if constexpr (std::is_same_v<Kind, core::PartialUniformLoad>) {
                changed = length_row(translate("member-load-start"), load.start, units.length);
                // The row call stands before "|| changed" throughout. The other way round, an edit
                // of the start would short-circuit the expression and leave the end row undrawn in
                // that frame.
                changed = length_row(translate("member-load-end"), load.end, units.length) || changed;
                changed = intensity_pair(context, load.qx, load.qy) || changed;
            } else if constexpr (std::is_same_v<Kind, core::LinearlyVaryingLoad>) {
                changed = length_row(translate("member-load-start"), load.start, units.length);
                changed = length_row(translate("member-load-end"), load.end, units.length) || changed;
                // Indices 1 and 2 give the two pairs separate widget ids and remembered angles,
                // and also choose the "at start" or "at end" wording.
                changed = end_pair(context, 1, load.qx_start, load.qy_start) || changed;
                changed = end_pair(context, 2, load.qx_end, load.qy_end) || changed;
            } else if constexpr (std::is_same_v<Kind, core::ConcentratedForceLoad>) {
                changed = length_row(translate("member-load-position"), load.position, units.length);
                changed = vector_pair(context, 0, axis_label("F", context.x_letter), axis_label("F", context.y_letter),
                                      "F", load.fx, load.fy, units.force) ||
                          changed;
            } else if constexpr (std::is_same_v<Kind, core::ConcentratedMomentLoad>) {
                changed = length_row(translate("member-load-position"), load.position, units.length);
                changed = moment_row("Mz", load.mz, units.moment) || changed;
            } else {
                changed = temperature_row("member-load-delta-t", "##delta_t_uniform", load.delta_t_uniform);
                changed = temperature_row("member-load-delta-t-gradient", "##delta_t_gradient",
                                          load.delta_t_gradient) ||
                          changed;
            }
            return changed;
        },
        kind);
}

}  // namespace quillbeam::gui
