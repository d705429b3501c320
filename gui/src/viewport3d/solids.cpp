#include "gui/src/viewport3d/solids.hpp"

#include <algorithm>
#include <cmath>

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
    return i < bounds.size() ? &bounds[i] : nullptr;
}

// f(index, reversed) for each member of the scene in chain order, the run of thin solids ended
// where a chain ends; in scene order without chains.
template <typename F>
void each_in_chains(DrawList3d& list, std::size_t members, std::span<const ChainLink> chains, F&& f) {
    if (chains.size() != members) {
        for (std::size_t i = 0; i < members; ++i) f(i, false);
    } else {
        for (const ChainLink& link : chains) {
            if (link.starts) end_thin_run(list);
            f(link.member, link.reversed);
        }
    }
    end_thin_run(list);
}

void push_ghost(DrawList3d& list, const Scene3d& ghost, std::span<const Sphere3> bounds,
                std::span<const ChainLink> chains, Color color) {
    const Stroke3d stroke{1.0f, color};
    each_in_chains(list, ghost.members.size(), chains, [&](std::size_t i, bool reversed) {
        const SceneMember& m = ghost.members[i];
        if (const auto* solid = std::get_if<member_body::Solid>(&m.body)) {
            push_mesh(list, solid->mesh, MeshStyle{stroke, color}, false, true, 0.0, bounds_of(bounds, i), reversed);
            return;
        }
        for (std::size_t k = 1; k < m.centre_line.size(); ++k)
            push_segment(list, m.centre_line[k - 1], m.centre_line[k], stroke, 0.0);
    });
}

void push_members(DrawList3d& list, const SolidsInput& in) {
    each_in_chains(list, in.scene->members.size(), in.scene_chains,
                   [&](std::size_t i, bool reversed) { push_member_solid(list, in, i, reversed); });
}

double support_size(const Scene3d& scene, double diagonal) {
    double largest = 0.0;
    for (const SceneMember& m : scene.members)
        if (!std::isnan(m.drawn_radius)) largest = std::max(largest, m.drawn_radius);
    return std::max(0.03 * diagonal, 1.5 * largest);
}

void push_supports(DrawList3d& list, const SolidsInput& in) {
    const Color colour = in.palette->supports;
    const bool wire = in.style == RenderStyle::wireframe;
    const MeshStyle style{wire ? Stroke3d{1.3f, colour} : Stroke3d{1.0f, scale_rgb(colour, 0.45f)}, colour};
    const double offset = 0.02 * support_size(*in.scene, in.diagonal);
    for (const SupportMesh& symbol : in.supports) {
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
    if (!solid || member == in.model->members.end()) return;
    const auto highlight = item_highlight_color({SelectionKind::member, m.member_id}, *in.selection, in.hover, palette);
    const auto own = section_color(in, member->second);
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
    std::vector<SupportMesh> symbols;
    for (const auto& [node, support] : model.supports)
        if (const auto at = node_positions.find(node); at != node_positions.end())
            symbols.push_back(support_mesh(support, at->second, size));
    return symbols;
}

void solid_bounds(const Scene3d& scene, std::vector<Sphere3>& out) {
    out.clear();
    for (const SceneMember& m : scene.members) {
        const auto* solid = std::get_if<member_body::Solid>(&m.body);
        out.push_back(solid ? mesh_bounds(solid->mesh) : Sphere3{{}, -1.0});
    }
}

Color ghost_color(const CanvasPalette& palette) { return scaled(palette.frames, 0.28f); }

Color neutral_member_color(bool dark) { return dark ? rgb(150, 160, 172) : rgb(170, 180, 192); }

void push_frame_solids(DrawList3d& list, const SolidsInput& in) {
    if (in.ghost) push_ghost(list, *in.ghost, in.ghost_bounds, in.ghost_chains, ghost_color(*in.palette));
    push_members(list, in);
    push_supports(list, in);
}

}  // namespace quillbeam::gui
