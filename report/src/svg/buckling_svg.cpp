/*
 * Lays the page down in order, so that later elements lie over earlier ones: background,
 * structure, mode shape, labels, title block. While the writer points at one shared DrawingTexts,
 * the layers' texts are held back there, to be placed together once the shape is drawn. Whether
 * the result is current and whether it holds the requested mode decide the message, the heading
 * and whether a shape is drawn.
 */
#include "report/src/svg/buckling_svg.hpp"

#include <fmt/format.h>

#include "core/src/model/queries.hpp"
#include "core/src/units/number_text.hpp"
#include "report/src/svg/deflection_layer.hpp"
#include "report/src/svg/document_size.hpp"
#include "report/src/svg/drawing_texts.hpp"
#include "report/src/svg/palette.hpp"
#include "report/src/svg/structure_layer.hpp"
#include "report/src/svg/title_block.hpp"
#include "report/src/svg/value_text.hpp"

namespace quillbeam::report {

namespace {

// The largest translation of a mode is drawn at 8 % of the fit extent (0.08 m without nodes).
constexpr double mode_share = 0.08;

// `scale` is px per metre of the model, so "1 m" stays fixed whatever length unit is displayed.
std::string units_line(const core::DisplayUnits& u, double scale, std::uint32_t parts) {
    std::string line = fmt::format("Units: length {}, force {}. Drawing scale 1 m = ",
                                   core::unit_symbol(u.length), core::unit_symbol(u.force));
    core::append_svg_number(line, scale);
    line += fmt::format(" px. {} parts per member.", parts);
    return line;
}

}  // namespace

std::string write_buckling_svg(const core::Model& model, const analysis::BucklingResult& result,
                               std::size_t mode_index, const core::DisplayUnits& units,
                               const SvgOptions& options) {
    return write_buckling_svg(model, result, mode_index, units, options, nullptr);
}

std::string write_buckling_svg(const core::Model& model, const analysis::BucklingResult& result,
                               std::size_t mode_index, const core::DisplayUnits& units,
                               const SvgOptions& options, ElementSink* sink) {
    const double width = page_width(options);
    const double height = page_height(options);
    const auto bounds = core::finite_node_bounds(model);
    const PageFit fit = fit_page(bounds, width, height, title_block_height);
    // A fit extent of 10 m gives 0.8 m.
    const double drawn_height = bounds ? mode_share * fit.fit_extent : mode_share;  // m
    const SvgPalette palette = svg_palette(options.print_theme);
    const bool current =
        result.revision == model.revision && result.status == analysis::result_status_complete;
    // Null both for an outdated result and for an index past the end, so the branches below test
    // `current` first.
    const analysis::BucklingMode* mode =
        current && mode_index < result.modes.size() ? &result.modes[mode_index] : nullptr;

    SvgWriter writer;
    writer.sink = sink;
    // The conditional has the type of a shape table pointer even when null, which selects the
    // overload; a bare nullptr would fit both.
    reserve_text(writer, expected_document_size(model, mode ? &mode->member_shapes : nullptr));
    write_document_start(writer, width, height, palette.background);
    DrawingTexts drawing_texts;
    // Set before the first layer, so that its texts are gathered too; the title block's box is an
    // obstacle that keeps labels off it.
    writer.texts = &drawing_texts;
    drawing_texts.add_obstacle(title_block_box(fit.transform));
    write_structure_layer(writer, model, fit.transform, palette, options.labels);

    std::string message, heading;
    if (!current) {
        message = "Results are out of date for this model revision and are not drawn";
    } else if (mode) {
        // The amplitude of a mode is arbitrary, so the scale brings its largest sample to the
        // drawn height: 0.8 m over a largest of 2 gives 0.4.
        const double largest = largest_deflection(mode->member_shapes, 0.0);
        // A shape without a usable displacement is drawn as if its largest were 1.
        const double scale = largest > 0.0 ? drawn_height / largest : drawn_height;
        write_deflection_group(writer, "buckling-mode", mode->member_shapes, fit.transform, scale,
                               palette);
        message = fmt::format(
            "Mode shape normalized (dimensionless), drawn {} high; perfect structure, "
            "imperfections not included",
            format_length_value(drawn_height, units.length, drawing_decimals));
        heading = fmt::format("Elastic buckling mode {}, \u03b1_cr = {}", mode_index + 1,
                              core::format_significant(mode->alpha_cr, 4));
    } else if (!result.modes.empty()) {
        // Index 5 with three modes reads "Mode 6 was not computed (3 available)".
        message = fmt::format("Mode {} was not computed ({} available)", mode_index + 1,
                              result.modes.size());
        heading = "Elastic buckling";
    } else {
        message = "No critical load factor: no member is in compression";
        heading = "Elastic buckling";
    }
    const TitleBlockTexts texts{options.title,
                                options.subtitle,
                                units_line(units, fit.transform.scale, result.parts_per_member),
                                std::move(message),
                                revision_line(model.revision),
                                std::move(heading)};
    // Also detaches the texts from the writer, so it must come before the title block, whose own
    // texts would otherwise be gathered into a set already written.
    write_text_group(writer, drawing_texts, fit.transform);
    write_title_block(writer, fit.transform, palette, texts);
    write_document_end(writer);
    // A member of a local is not moved implicitly; without the move the whole document would be
    // copied.
    return std::move(writer.out);
}

}  // namespace quillbeam::report
