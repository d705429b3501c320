/*
 * Builds a truss in two stages. First truss_geometry checks the parameters and lays out points,
 * members and supports purely by index, without touching the model. Then generate_truss turns the
 * points into node ids in the same order, so that a member's or support's point index also finds
 * its node. All layouts put the bottom chord first, as points 0 to n from left to right, and the
 * supports rely on this.
 */
#include "gui/src/tools/truss_gen.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/src/model/edit.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/tools/member_defaults.hpp"
#include "gui/src/tools/node_member_edits.hpp"
#include "gui/src/tools/tool_errors.hpp"

namespace quillbeam::gui {
namespace {

// Parameters this small or smaller are taken for zero, m.
constexpr double smallest_dimension = 1e-4;

// Requests of 0 to 2 give 2 panels and anything above 40 gives 40. The layouts with a peak need a
// point at mid-span, so an odd count goes up by one: 7 becomes 8. This cannot pass the limit, as
// 39 becomes 40.
std::size_t panel_count(const TrussParams& params) {
    std::uint64_t n = params.panels;
    if (n < 3) n = 2;
    if (n > 40) n = 40;
    const auto style = static_cast<TrussStyle>(params.style);
    const bool needs_middle =
        style == TrussStyle::pitched_pratt || style == TrussStyle::pitched_howe || style == TrussStyle::bowstring;
    if (needs_middle && n % 2 == 1) ++n;
    return static_cast<std::size_t>(n);
}

// The bottom points have the indices 0 to n and the top points n + 1 to 2n + 1, which B and T
// encode. For n = 6 that makes 14 points and 25 members: 12 chord pieces, 7 verticals and 6
// diagonals.
void parallel_chords(TrussGeometry& g, const TrussParams& p, std::size_t n, double d) {
    for (std::size_t i = 0; i <= n; ++i) g.points.emplace_back(p.x0 + static_cast<double>(i) * d, p.y0);
    for (std::size_t j = 0; j <= n; ++j) g.points.emplace_back(p.x0 + static_cast<double>(j) * d, p.y0 + p.height);
    const auto B = [](std::size_t i) { return i; };
    const auto T = [n](std::size_t j) { return n + 1 + j; };
    for (std::size_t i = 0; i < n; ++i) {
        g.members.push_back({B(i), B(i + 1), true});
        g.members.push_back({T(i), T(i + 1), true});
    }
    for (std::size_t m = 0; m <= n; ++m) g.members.push_back({B(m), T(m), false});
    const std::size_t half = n / 2;
    const auto style = static_cast<TrussStyle>(p.style);
    for (std::size_t t = 0; t < n; ++t) {
        // Falling towards mid-span: (T_t, B_t+1); rising: (B_t, T_t+1).
        bool falling = false;
        // With n = 6, half is 3: Pratt diagonals fall in panels 0 to 2 and rise in 3 to 5, and
        // Howe is the mirror image. An odd n has no middle line, so the extra panel joins the
        // right half: for n = 5 the split is 2 and 3.
        if (style == TrussStyle::pratt) falling = t < half;
        else if (style == TrussStyle::howe) falling = t >= half;
        else falling = t % 2 == 1;  // Warren with verticals alternates
        g.members.push_back(falling ? TrussMember{T(t), B(t + 1), false} : TrussMember{B(t), T(t + 1), false});
    }
}

// The top points sit over the panel middles, so there is one fewer than at the bottom and there
// are no verticals. For n = 6 this gives 13 points and 23 members.
void warren(TrussGeometry& g, const TrussParams& p, std::size_t n, double d) {
    for (std::size_t i = 0; i <= n; ++i) g.points.emplace_back(p.x0 + static_cast<double>(i) * d, p.y0);
    for (std::size_t j = 0; j < n; ++j)
        g.points.emplace_back(p.x0 + (static_cast<double>(j) + 0.5) * d, p.y0 + p.height);
    const auto T = [n](std::size_t j) { return n + 1 + j; };
    for (std::size_t r = 0; r < n; ++r) g.members.push_back({r, r + 1, true});
    // Written as l + 1 < n because n top points have only n - 1 pieces between them.
    for (std::size_t l = 0; l + 1 < n; ++l) g.members.push_back({T(l), T(l + 1), true});
    for (std::size_t m = 0; m < n; ++m) {
        g.members.push_back({m, T(m), false});
        g.members.push_back({T(m), m + 1, false});
    }
}

// Only the n - 1 inner top points are added, since the top chord meets the bottom one at both
// ends. For n = 6 this gives 12 points and 21 members.
void pitched_or_arched(TrussGeometry& g, const TrussParams& p, std::size_t n, double d) {
    const auto style = static_cast<TrussStyle>(p.style);
    for (std::size_t i = 0; i <= n; ++i) g.points.emplace_back(p.x0 + static_cast<double>(i) * d, p.y0);
    for (std::size_t k = 1; k < n; ++k) {
        const double s = static_cast<double>(k) / static_cast<double>(n);
        // The bowstring follows a parabola and the pitched roofs two straight slopes; both are 0
        // at the ends and reach the full height at s = 0.5. For height 2 and s = 0.25 the parabola
        // gives 1.5 and the slope 1.
        const double rise = style == TrussStyle::bowstring ? 4.0 * p.height * s * (1.0 - s)
                                                           : p.height * (1.0 - std::abs(2.0 * s - 1.0));
        g.points.emplace_back(p.x0 + static_cast<double>(k) * d, p.y0 + rise);
    }
    // The top chord starts and ends at the bottom chord's end points.
    const auto P = [n](std::size_t k) { return k == 0 ? 0 : k == n ? n : n + k; };
    g.members.push_back({0, 1, true});
    g.members.push_back({0, P(1), true});
    for (std::size_t q = 1; q < n; ++q) {
        g.members.push_back({q, q + 1, true});
        g.members.push_back({P(q), P(q + 1), true});
    }
    for (std::size_t m = 1; m < n; ++m) g.members.push_back({m, P(m), false});
    const std::size_t half = n / 2;
    // The first and last panels are already triangles and get no diagonal. For n = 6, w runs from
    // 1 to 4; Pratt and bowstring fall in 1 and 2 and rise in 3 and 4. With n = 2 the loop does
    // not run.
    for (std::size_t w = 1; w + 1 < n; ++w) {
        const bool falling = style == TrussStyle::pitched_howe ? w >= half : w < half;
        g.members.push_back(falling ? TrussMember{P(w), w + 1, false} : TrussMember{w, P(w + 1), false});
    }
}

// Pinned means that the moment is released at both ends. A scheme value outside the enum matches
// neither test and so gives rigid members.
core::EndReleases releases_for(TrussConnections scheme, bool chord) {
    const bool pinned = scheme == TrussConnections::all_pinned || (scheme == TrussConnections::continuous_chords && !chord);
    core::EndReleases releases;
    releases.start_moment = pinned;
    releases.end_moment = pinned;
    return releases;
}

// The message takes signed numbers, so a count too large for one is held at the maximum instead of
// turning negative.
std::int64_t capped(std::uint64_t n) {
    return static_cast<std::int64_t>(std::min<std::uint64_t>(n, std::numeric_limits<std::int64_t>::max()));
}

}  // namespace

std::expected<TrussGeometry, std::string> truss_geometry(const TrussParams& params) {
    // The finiteness test is needed besides the comparison, because NaN compares false with
    // everything and would pass.
    if (!std::isfinite(params.span) || params.span <= smallest_dimension) return std::unexpected("Span must be positive.");
    if (!std::isfinite(params.height) || params.height <= smallest_dimension)
        return std::unexpected("Height must be positive.");
    if (!std::isfinite(params.x0) || !std::isfinite(params.y0)) return std::unexpected("Origin must be finite.");

    const std::size_t n = panel_count(params);
    const double d = params.span / static_cast<double>(n);
    TrussGeometry g;
    switch (static_cast<TrussStyle>(params.style)) {
        case TrussStyle::warren: warren(g, params, n, d); break;
        case TrussStyle::pitched_pratt:
        case TrussStyle::pitched_howe:
        case TrussStyle::bowstring: pitched_or_arched(g, params, n, d); break;
        // Takes both parallel chord styles and the Warren with verticals, and also any style
        // number outside the enum, which then gets the alternating diagonals.
        default: parallel_chords(g, params, n, d); break;
    }
    if (params.add_supports) {
        g.supports.emplace_back(0, core::Support{.ux = true, .uy = true});
        // Index n is the right end of the bottom chord in every layout. Only the left support
        // holds ux, so the truss can lengthen freely along the span.
        g.supports.emplace_back(n, core::Support{.uy = true});
    }
    return g;
}

std::expected<TrussCreated, std::string> generate_truss(const TrussParams& params, core::Model& model,
                                                        MessagesLog& messages, const ToolState& tools,
                                                        Selection& selection) {
    auto geometry = truss_geometry(params);
    // Bad parameters end the call here, before the first model edit.
    if (!geometry) return std::unexpected(std::move(geometry.error()));
    NewMemberDefaults defaults = new_member_defaults(tools, model, messages);

    TrussCreated created;
    std::vector<core::Id> node_ids;
    node_ids.reserve(geometry->points.size());
    for (const auto& [x, y] : geometry->points) {
        const auto found = find_or_add_node(model, x, y);
        if (!found) return std::unexpected(tool_error_text(found.error()));
        // An id is stored for reused nodes too, which keeps node_ids parallel to the points; only
        // the count is limited to new nodes.
        node_ids.push_back(found->id);
        if (found->created) ++created.nodes;
    }
    const auto scheme = static_cast<TrussConnections>(params.connections);
    std::vector<core::Id> member_ids;
    for (const TrussMember& member : geometry->members) {
        // The releases are set anew for each member, replacing those of the defaults, because
        // chord and web members can differ.
        defaults.releases = releases_for(scheme, member.chord);
        const auto inserted = insert_member(model, member_start::Node{node_ids[member.a]},
                                            member_start::Node{node_ids[member.b]}, defaults);
        if (!inserted) {
            // A duplicate is no failure: the existing member stays as it is, and is neither
            // counted nor selected.
            if (std::holds_alternative<tool_edit_error::DuplicateMember>(inserted.error())) continue;
            return std::unexpected(tool_error_text(inserted.error()));
        }
        member_ids.push_back(*inserted);
        ++created.members;
    }
    for (const auto& [point, support] : geometry->supports) core::set_support(model, node_ids[point], support);

    selection = Selection{};
    for (const core::Id id : node_ids) selection.items.insert({SelectionKind::node, id});
    for (const core::Id id : member_ids) selection.items.insert({SelectionKind::member, id});
    // The style is a plain number, so it is checked before it indexes the names; one out of range
    // gives an empty name.
    const std::string_view style = params.style < truss_style_names.size() ? truss_style_names[params.style] : "";
    push_info(messages, translate_args("truss-generated", {{"style", std::string(style)},
                                                           {"nodes", capped(created.nodes)},
                                                           {"members", capped(created.members)}}));
    return created;
}

}  // namespace quillbeam::gui
