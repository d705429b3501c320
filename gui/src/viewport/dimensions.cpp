/*
 * Draws the measuring lines beside a structure, from its node coordinates and the current view.
 * For each axis, draw_dimension_lines gathers the finite coordinates into a reused buffer, sorts
 * and thins them, and asks dimension_chains which chains that count deserves. Each chain then goes
 * to draw_chain, which places the values on screen and takes its step labels from the LengthTexts
 * cache. The buffers belong to the caller and must outlive the call for the cache to help on the
 * next frame.
 */
#include "gui/src/viewport/dimensions.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>

#include "core/src/model/queries.hpp"
#include "core/src/units/number_text.hpp"

namespace quillbeam::gui {

// The returned span points into static arrays, so it stays valid after the call.
std::span<const DimensionChain> dimension_chains(std::size_t count) {
    static constexpr std::array<DimensionChain, 2> both{DimensionChain::every_value, DimensionChain::overall};
    static constexpr std::array<DimensionChain, 1> overall_only{DimensionChain::overall};
    if (count < 2) return {};
    // With two values the single step already is the overall length, so a second chain would
    // repeat it.
    if (count == 2) return std::span(both).first(1);
    if (count <= 12) return both;
    return overall_only;
}

// Compacts in place: `kept` never overtakes the value being read. NaN must be filtered out
// beforehand, since it would break the ordering std::sort relies on.
void distinct_sorted(std::vector<double>& values) {
    std::sort(values.begin(), values.end());
    std::size_t kept = 0;
    for (const double v : values) {
        // Compared with the last kept value, not the last read: of 0, 0.8e-6 and 1.6e-6 the middle
        // one goes and the third stays.
        if (kept > 0 && v - values[kept - 1] <= 1e-6) continue;
        values[kept++] = v;
    }
    values.resize(kept);
}

std::string dimension_length_text(double length, core::LengthUnit unit) {
    std::string text = core::fixed_text(length / core::unit_factor(unit), 3);
    core::drop_fraction_zeros(text);
    text += ' ';
    text += core::unit_symbol(unit);
    return text;
}

const std::string& LengthTexts::text(double length, core::LengthUnit unit) {
    // Lengths match by bit pattern, so even a tiny difference gets an entry of its own.
    for (const Entry& e : entries_)
        if (e.unit == unit && std::bit_cast<std::uint64_t>(e.length) == std::bit_cast<std::uint64_t>(length))
            return e.text;
    constexpr std::size_t most = 64;  // a model's steps; more means the model changed a lot
    // Clearing or growing the vector invalidates references returned earlier, so use a text before
    // asking for the next.
    if (entries_.size() >= most) entries_.clear();
    entries_.push_back({length, unit, dimension_length_text(length, unit)});
    return entries_.back().text;
}

namespace {

constexpr float dimension_text_size = 11.0f;
constexpr float text_room = 10.0f;  // px the ticks must leave beside a length text
constexpr float first_x_chain = 92.0f;  // px below the lowest node
constexpr float first_y_chain = 60.0f;  // px left of the leftmost node
constexpr float chain_step = 22.0f;     // px between chains

// One chain along x (at screen y `line`) or along y (at screen x `line`): the line, a tick and
// a slash at every value, and the length of each step where it fits.
void draw_chain(const Painter& painter, bool along_x, float line, std::span<const double> values,
                const CanvasView& view, const CanvasRect& rect, core::LengthUnit unit, Color color,
                LengthTexts& texts) {
    const auto screen = [&](double v) {
        return along_x ? model_to_screen(view, rect, v, 0.0).x : model_to_screen(view, rect, 0.0, v).y;
    };
    const auto at = [&](float along, float across) {
        return along_x ? ImVec2(along, line + across) : ImVec2(line + across, along);
    };
    // Needs at least one value, in ascending order.
    painter.line(at(screen(values.front()), 0.0f), at(screen(values.back()), 0.0f), 1.0f, color);
    for (const double v : values) {
        const float m = screen(v);
        painter.line(at(m, -5.0f), at(m, 5.0f), 1.0f, color);
        const ImVec2 centre = at(m, 0.0f);
        // Screen y grows downwards, so the slash rises to the right on both axes.
        painter.line(centre + ImVec2(-4.0f, 4.0f), centre + ImVec2(4.0f, -4.0f), 1.0f, color);
    }
    for (std::size_t i = 1; i < values.size(); ++i) {
        const float m0 = screen(values[i - 1]), m1 = screen(values[i]);
        const std::string& text = texts.text(values[i] - values[i - 1], unit);
        const ImVec2 extent = painter.texts ? painter.texts->measure(text, dimension_text_size, FontFace::proportional)
                                            : text_extent(text, dimension_text_size);
        // Written negated so that a NaN distance also skips the label. A text 30 px wide needs
        // ticks 40 px apart.
        if (!(std::abs(m1 - m0) >= extent.x + text_room)) continue;
        const float middle = (m0 + m1) * 0.5f;
        // Along y turned to read upwards: the laid-out top-left corner ends at the bottom left,
        // the text's height spans x and its width spans y.
        const ImVec2 origin = along_x ? anchored_origin(middle, line - 3.0f, anchor_centre_bottom, extent)
                                      : ImVec2(line - 3.0f - extent.y, middle + extent.x * 0.5f);
        // For a y chain at x 100 with a 30 by 11 px text around y 200, the origin is (86, 215) and
        // the quarter turn carries the text up to y 185.
        const float angle = along_x ? 0.0f : -std::numbers::pi_v<float> / 2.0f;
        if (painter.texts)
            painter.texts->offer(origin, extent, text, {dimension_text_size, FontFace::proportional, color, false, {}, angle},
                                 {});
        else
            painter.text(origin, extent, dimension_text_size, FontFace::proportional, color, text, angle);
    }
}

}  // namespace

void draw_dimension_lines(const Painter& painter, const core::Model& model, const CanvasView& view,
                          const CanvasRect& rect, const CanvasPalette& palette, core::LengthUnit unit,
                          DimensionBuffers& buffers) {
    std::vector<double>& values = buffers.values;
    const auto bounds = core::finite_node_bounds(model);
    if (!bounds) return;
    const ImVec2 low_left = model_to_screen(view, rect, bounds->min_x, bounds->min_y);
    if (!usable(low_left)) return;
    for (const bool along_x : {true, false}) {
        values.clear();
        for (const auto& [id, node] : model.nodes) {
            const double v = along_x ? node.x : node.y;
            if (std::isfinite(v)) values.push_back(v);
        }
        distinct_sorted(values);
        // Fewer than two distinct values give no chains, so front() and back() below never meet an
        // empty vector.
        const auto chains = dimension_chains(values.size());
        for (std::size_t r = 0; r < chains.size(); ++r) {
            // The second chain lies 22 px further out: 114 px below or 82 px left.
            const float offset = chain_step * static_cast<float>(r);
            const float line = along_x ? low_left.y + first_x_chain + offset : low_left.x - first_y_chain - offset;
            if (chains[r] == DimensionChain::every_value) {
                draw_chain(painter, along_x, line, values, view, rect, unit, palette.labels, buffers.texts);
            } else {
                const double ends[] = {values.front(), values.back()};
                draw_chain(painter, along_x, line, ends, view, rect, unit, palette.labels, buffers.texts);
            }
        }
    }
}

}  // namespace quillbeam::gui
