#include "report/src/svg/reactions_layer.hpp"

#include <cmath>
#include <optional>

#include "core/src/model/entity.hpp"
#include "report/src/svg/drawing_texts.hpp"
#include "report/src/svg/symbols.hpp"
#include "report/src/svg/value_text.hpp"

namespace quillbeam::report {

namespace {

// The drawn value: present, finite and above the negligible size.
std::optional<double> drawn(const std::optional<double>& value, double negligible) {
    if (!value || !std::isfinite(*value) || !(std::abs(*value) > negligible)) return std::nullopt;
    return value;
}

// An arrow along the page direction `c` of the reaction, stopping 18 px before the node,
// and its magnitude beyond the tail.
void write_reaction_arrow(SvgWriter& writer, PagePoint p, PagePoint c, double magnitude,
                          const core::DisplayUnits& units, std::string_view colour) {
    write_arrow(writer, p - 60.0 * c, p - 18.0 * c, colour);
    const ArrowLabel label = arrow_label(p - 64.0 * c, c);
    write_text(writer, label.at, symbol_font_size, colour, label.anchor,
               format_force_value(magnitude, units.force, drawing_decimals),
               {TextKind::reaction, magnitude});
}

}  // namespace

void write_reactions_layer(SvgWriter& writer, const analysis::CaseResult& result,
                           const core::Model& model, const PageTransform& transform,
                           const core::DisplayUnits& units, const SvgPalette& palette,
                           const ReferenceMagnitudes& refs) {
    const double negligible_force = refs.force_ref * 1e-9;
    const double negligible_moment = refs.moment_ref * 1e-9;
    open_group(writer, "reactions");
    LayerTexts texts(writer, transform);
    // In a reaction map ux, uy, rz hold Rx, Ry (N) and Mz (N·m), global axes.
    for (const auto& [node_id, r] : result.reactions) {
        const auto node = core::node_by_id(model, node_id);
        if (!node) continue;
        const PagePoint p = to_page(transform, node->get().x, node->get().y);
        if (const auto rx = drawn(r.ux, negligible_force))
            write_reaction_arrow(writer, p, {*rx > 0.0 ? 1.0 : -1.0, 0.0}, std::abs(*rx), units,
                                 palette.reaction);
        if (const auto ry = drawn(r.uy, negligible_force))
            write_reaction_arrow(writer, p, {0.0, *ry > 0.0 ? -1.0 : 1.0}, std::abs(*ry), units,
                                 palette.reaction);
        if (const auto mz = drawn(r.rz, negligible_moment))
            write_moment_symbol(writer, p, *mz > 0.0, palette.reaction,
                                format_moment_value(std::abs(*mz), units.moment, drawing_decimals),
                                {TextKind::reaction, std::abs(*mz)});
    }
    texts.write();
    close_group(writer);
}

}  // namespace quillbeam::report
