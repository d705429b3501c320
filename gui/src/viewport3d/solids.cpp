/*
 * Fills the draw list for one frame: the ghost outlines first, then the member solids, then the
 * support symbols. Scene members are addressed by index throughout, and their bounding spheres and
 * chain links refer to the same indices, so these lists have to be made from the scene they are
 * drawn with. solid_bounds and support_symbols compute such spheres and symbols from a scene ahead
 * of drawing. Symbol size comes from support_size both when symbols are built and when their
 * drawing offset is set, so the two agree for the same scene and diagonal.
 */
#include "gui/src/viewport3d/solids.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "gui/src/viewport3d/highlight.hpp"
#include "gui/src/viewport3d/supports3d.hpp"

namespace quillbeam::gui {
namespace {

std::optional<Color> section_color(const SolidsInput& in, const core::Member& member) {
    const auto it = in.section_colors->find(member.section_id);
    if (it == in.section_colors->end()) return std::nullopt;
    return rgb(it->second.r, it->second.g, it->second.b);
}

const Sphere3* bounds_of(std::span<const Sphere3> bounds, std::size_t i) {
    // A list shorter than the scene is allowed; its missing entries are passed on as null.
    return i < bounds.size() ? &bounds[i] : nullptr;
}

// f(index, reversed) for each member of the scene in chain order, the run of thin solids ended
// where a chain ends; in scene order without chains.
template <typename F>
void each_in_chains(DrawList3d& list, std::size_t members, std::span<const ChainLink> chains, F&& f) {
    // Links that do not match the scene in number are ignored altogether, because their indices
    // could leave members out or point past the end.
    if (chains.size() != members) {
        for (std::size_t i = 0; i < members; ++i) f(i, false);
    } else {
        for (const ChainLink& link : chains) {
            if (link.starts) end_thin_run(list);
            f(link.member, link.reversed);
        }
    }
    // Closes the last run too, so that it cannot continue into whatever is pushed next.
    end_thin_run(list);
}

void push_ghost(DrawList3d& list, const Scene3d& ghost, std::span<const Sphere3> bounds,
                std::span<const ChainLink> chains, Color color) {
    const Stroke3d stroke{1.0f, color};
    each_in_chains(list, ghost.members.size(), chains, [&](std::size_t i, bool reversed) {
        const SceneMember& m = ghost.members[i];
        if (const auto* solid = std::get_if<member_body::Solid>(&m.body)) {
            // Edges without faces, in the one ghost colour and with no offset.
            push_mesh(list, solid->mesh, MeshStyle{stroke, color}, false, true, 0.0, bounds_of(bounds, i), reversed);
            return;
        }
        // Starting at 1 makes a line of no points or a single point draw nothing.
        for (std::size_t k = 1; k < m.centre_line.size(); ++k)
            push_segment(list, m.centre_line[k - 1], m.centre_line[k], stroke, 0.0);
    });
}

void push_members(DrawList3d& list, const SolidsInput& in) {
    each_in_chains(list, in.scene->members.size(), in.scene_chains,
                   [&](std::size_t i, bool reversed) { push_member_solid(list, in, i, reversed); });
}

// The longest row of supports drawn as one symbol, as a share of D.
constexpr double row_length_share = 1.0 / 40.0;

double support_size(const Scene3d& scene, double diagonal) {
    double largest = 0.0;
    for (const SceneMember& m : scene.members)
        if (!std::isnan(m.drawn_radius)) largest = std::max(largest, m.drawn_radius);
    // The symbol has to stand out from the thickest member: with a diagonal of 20 m and a largest
    // radius of 0.3 m the size is max(0.6, 0.45) = 0.6 m, with a radius of 0.5 m it is 0.75 m.
    return std::max(0.03 * diagonal, 1.5 * largest);
}

void push_supports(DrawList3d& list, const SolidsInput& in) {
    const Color colour = in.palette->supports;
    const bool wire = in.style == RenderStyle::wireframe;
    const MeshStyle style{wire ? Stroke3d{1.3f, colour} : Stroke3d{1.0f, scale_rgb(colour, 0.45f)}, colour};
    const double offset = 0.02 * support_size(*in.scene, in.diagonal);
    for (const SupportMesh& symbol : in.supports) {
        // Wireframe drops the faces and shaded drops the edges; other styles draw both. The
        // symbol's separate lines are pushed in all styles.
        push_mesh(list, symbol, style, !wire, in.style != RenderStyle::shaded, offset);
        for (const Segment3& line : symbol.lines) push_segment(list, line.a, line.b, {1.4f, colour}, 0.0);
    }
}

}  // namespace

void push_member_solid(DrawList3d& list, const SolidsInput& in, std::size_t i, bool reversed) {
    const CanvasPalette& palette = *in.palette;
    const bool faces = in.style != RenderStyle::wireframe;
    const bool edges = in.style != RenderStyle::shaded;
    const SceneMember& m = in.scene->members[i];
    const auto* solid = std::get_if<member_body::Solid>(&m.body);
    const auto member = in.model->members.find(m.member_id);
    // Centre-line members draw nothing here, nor does a scene member whose id the model does not
    // hold, since its section colour is looked up through the model.
    if (!solid || member == in.model->members.end()) return;
    const auto highlight = item_highlight_color({SelectionKind::member, m.member_id}, *in.selection, in.hover, palette);
    const auto own = section_color(in, member->second);
    // Highlight wins over the section's colour, and that over the neutral one. Wireframe keeps
    // this order but ends with the palette's frame colour, and marks a highlight by a thicker
    // stroke as well.
    const Color colour = highlight ? *highlight : own ? *own : neutral_member_color(in.dark);
    MeshStyle style{{1.0f, scale_rgb(colour, 0.4f)}, colour};
    if (in.style == RenderStyle::wireframe)
        style.edge_stroke = highlight ? Stroke3d{1.8f, *highlight} : Stroke3d{1.1f, own ? *own : palette.frames};
    push_mesh(list, solid->mesh, style, faces, edges, 0.3 * m.drawn_radius + 0.001 * in.diagonal,
              bounds_of(in.scene_bounds, i), reversed);
}

std::vector<SupportMesh> support_symbols(const core::Model& model, const std::map<core::Id, Vec3>& node_positions,
                                         const Scene3d& scene, double diagonal) {
    const double size = support_size(scene, diagonal);
    // The drawn supports in node order, and for block symbols their place along U and V.
    struct Placed {
        // Points into the model's support map, which must stay unchanged while the symbols are
        // built.
        const core::Support* support = nullptr;
        Vec3 at;
        double along = 0.0, across = 0.0;  // m, along U and V from the origin
        std::size_t row = 0;               // the first of the row it is drawn with
    };
    std::vector<Placed> placed;
    for (const auto& [node, support] : model.supports) {
        const auto at = node_positions.find(node);
        if (at == node_positions.end()) continue;
        const double phi = std::isfinite(support.angle) ? support.angle : 0.0;
        const Vec3& p = at->second;
        // U is (cos φ, sin φ) and V is (sin φ, −cos φ), so at φ = 0 along is x and across is −y.
        // The row starts as the support's own index, meaning it is drawn by itself.
        placed.push_back({&support, p, std::cos(phi) * p.x + std::sin(phi) * p.y, std::sin(phi) * p.x - std::cos(phi) * p.y,
                          placed.size()});
    }
    // Rows: block supports alike on one line along U, next ones no farther apart than the
    // shortest block so that their blocks overlap, each row no longer than a row step, which
    // keeps a row's faces about as long as one support's and their depths as near.
    const double row_step = row_length_share * diagonal;
    std::vector<std::size_t> order;
    // Rows are placed back at z = 0 below, so supports off the model plane are kept out of them.
    for (std::size_t i = 0; i < placed.size(); ++i)
        if (block_symbol(*placed[i].support) && placed[i].at.z == 0.0) order.push_back(i);
    // The symbol's look: its restraints and the angle it is drawn at (0 for one not finite).
    const auto kind = [&](std::size_t i) {
        const core::Support& s = *placed[i].support;
        return std::tuple{s.ux, s.uy, s.rz, std::isfinite(s.angle) ? s.angle : 0.0};
    };
    // Puts possible row partners next to one another: same look, same line, then by position on
    // it. The index settles ties, so supports at the same place keep a fixed order.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::tuple_cat(kind(a), std::tuple{placed[a].across, placed[a].along, a}) <
               std::tuple_cat(kind(b), std::tuple{placed[b].across, placed[b].along, b});
    });
    std::vector<double> stretch(placed.size(), 0.0);
    for (std::size_t k = 0; k < order.size();) {
        const std::size_t first = order[k];
        const double step = shortest_block(*placed[first].support, size);
        std::size_t end = k + 1;
        while (end < order.size()) {
            const Placed &prev = placed[order[end - 1]], &next = placed[order[end]];
            // Look and across must match exactly. With a diagonal of 40 m row_step is 1 m; if step
            // is 0.4 m, supports at 0, 0.3, 0.6, 0.9 and 1.2 m give a row of the first four,
            // because 1.2 m is too far from the row's start although its gap of 0.3 m would pass.
            if (!(kind(order[end]) == kind(first) && next.across == placed[first].across &&
                  next.along - prev.along <= step && next.along - placed[first].along <= row_step))
                break;
            ++end;
        }
        if (end - k == 1) {
            k = end;
            continue;
        }
        // Drawn once, in the place of the row's lowest node, about the row's middle.
        std::size_t lowest = first;
        for (std::size_t r = k; r < end; ++r) lowest = std::min(lowest, order[r]);
        const double from = placed[first].along, to = placed[order[end - 1]].along;
        // The others now name a row that is not their own index, which is how the last loop leaves
        // them out.
        for (std::size_t r = k; r < end; ++r) placed[order[r]].row = lowest;
        stretch[lowest] = to - from;
        const double phi = std::get<3>(kind(first));
        const double mid = 0.5 * (from + to), across = placed[first].across;
        // Turns along and across back into x and y. The row from 0 to 0.9 m at φ = 0 and across =
        // −2 has its middle at (0.45, 2) and a stretch of 0.9 m.
        placed[lowest].at = {mid * std::cos(phi) + across * std::sin(phi), mid * std::sin(phi) - across * std::cos(phi), 0.0};
        k = end;
    }
    std::vector<SupportMesh> symbols;
    for (std::size_t i = 0; i < placed.size(); ++i)
        if (placed[i].row == i) symbols.push_back(support_mesh(*placed[i].support, placed[i].at, size, stretch[i]));
    return symbols;
}

void solid_bounds(const Scene3d& scene, std::vector<Sphere3>& out) {
    out.clear();
    for (const SceneMember& m : scene.members) {
        const auto* solid = std::get_if<member_body::Solid>(&m.body);
        // Members without a solid get a placeholder, so that entry i still belongs to member i.
        out.push_back(solid ? mesh_bounds(solid->mesh) : Sphere3{{}, -1.0});
    }
}

Color ghost_color(const CanvasPalette& palette) { return scaled(palette.frames, 0.28f); }

Color neutral_member_color(bool dark) { return dark ? rgb(150, 160, 172) : rgb(170, 180, 192); }

void push_frame_solids(DrawList3d& list, const SolidsInput& in) {
    // Without a ghost the frame starts with the members.
    if (in.ghost) push_ghost(list, *in.ghost, in.ghost_bounds, in.ghost_chains, ghost_color(*in.palette));
    push_members(list, in);
    push_supports(list, in);
}

}  // namespace quillbeam::gui
