/*
 * Builds the one-line text of a member load by visiting its kind and filling that kind's
 * translated message with formatted values. Intensities, forces, moments and positions go through
 * the display units, while temperatures stay in kelvin. The argument names passed here have to
 * match the placeholders in the messages of every language.
 */
#include "gui/src/panels/member_load_summary.hpp"

#include "core/src/units/number_text.hpp"
#include "gui/src/foundation/i18n/mod.hpp"

namespace quillbeam::gui {
namespace {

template <typename Unit>
std::string pair_text(double x, double y, Unit unit) {
    // Gives the two signed components, x first, whatever the force input mode; magnitude and angle
    // do not appear in a summary.
    return core::format_quantity(x, unit, 2) + ", " + core::format_quantity(y, unit, 2);
}

std::string position_text(double value, const core::DisplayUnits& units) {
    // Three decimals, as in the form's length rows, so a position reads the same in both places.
    return core::format_quantity(value, units.length, 3);
}

}  // namespace

std::string member_load_summary(const core::MemberLoadKind& kind, const core::DisplayUnits& units) {
    const auto q = units.distributed_load;
    return std::visit(
        [&](const auto& load) -> std::string {
            using Kind = std::decay_t<decltype(load)>;
            if constexpr (std::is_same_v<Kind, core::UniformLoad>) {
                // A uniform load covers the whole member, so its message takes no positions.
                return translate_args("member-load-summary-uniform", {{"q", pair_text(load.qx, load.qy, q)}});
            } else if constexpr (std::is_same_v<Kind, core::PartialUniformLoad>) {
                return translate_args("member-load-summary-partial", {{"from", position_text(load.start, units)},
                                                                      {"to", position_text(load.end, units)},
                                                                      {"q", pair_text(load.qx, load.qy, q)}});
            } else if constexpr (std::is_same_v<Kind, core::LinearlyVaryingLoad>) {
                // q1 belongs to the position in "from" and q2 to the one in "to"; each is a pair
                // of components, so four intensities appear in all.
                return translate_args("member-load-summary-linear",
                                      {{"from", position_text(load.start, units)},
                                       {"to", position_text(load.end, units)},
                                       {"q1", pair_text(load.qx_start, load.qy_start, q)},
                                       {"q2", pair_text(load.qx_end, load.qy_end, q)}});
            } else if constexpr (std::is_same_v<Kind, core::ConcentratedForceLoad>) {
                return translate_args("member-load-summary-force", {{"at", position_text(load.position, units)},
                                                                    {"f", pair_text(load.fx, load.fy, units.force)}});
            } else if constexpr (std::is_same_v<Kind, core::ConcentratedMomentLoad>) {
                // A moment has the single component mz, so it is formatted directly and not as a
                // pair.
                return translate_args("member-load-summary-moment",
                                      {{"at", position_text(load.position, units)},
                                       {"m", core::format_quantity(load.mz, units.moment, 2)}});
            } else {
                // The thermal load is the only kind left. Its two differences are stored in
                // kelvin, so the numbers are printed unconverted with a fixed suffix.
                return translate_args("member-load-summary-thermal",
                                      {{"uniform", core::compact_number(load.delta_t_uniform) + " K"},
                                       {"gradient", core::compact_number(load.delta_t_gradient) + " K"}});
            }
        },
        kind);
}

}  // namespace quillbeam::gui
