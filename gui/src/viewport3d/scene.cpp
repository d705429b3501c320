/*
 * Turns the model's members into a drawable scene, either straight between their nodes or along
 * their deflected line. Both builders hand the shared assembly a function that gives one member's
 * stations. A first pass over the members gathers stations and member ends, the ends of all
 * members are then trimmed together, and a second pass makes a solid or a centre line of each kept
 * member. Stations live in one store, which the scene's members point into and the scene keeps
 * alive.
 */
#include "gui/src/viewport3d/scene.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "core/src/model/entity.hpp"
#include "gui/src/viewport3d/section_mesh.hpp"
#include "gui/src/viewport3d/stations.hpp"

namespace quillbeam::gui {

namespace {

constexpr std::size_t most_pieces = 24;

// A section's outline as one scene build keeps it; absent outlines are cached too.
struct CachedOutline {
    // Shared, since the same outline is handed to the extrusion of every member with this section.
    std::shared_ptr<const ExtrusionOutline> outline;
    double y_min = 0.0;  // least and greatest y of all loop points (m, true size)
    double y_max = 0.0;
};

CachedOutline cached_outline(const core::Section* section) {
    CachedOutline c;
    if (!section) return c;
    std::optional<ExtrusionOutline> outline = extrusion_outline(*section);
    if (!outline) return c;
    // The bounds start inverted, so an outline without a usable point fails lo <= hi below and
    // keeps 0 for both; fmin and fmax pass over a NaN coordinate.
    double lo = INFINITY, hi = -INFINITY;
    for (const PointList& loop : outline->loops) {
        for (const SectionPoint& p : loop) {
            lo = std::fmin(lo, p.y);
            hi = std::fmax(hi, p.y);
        }
    }
    if (lo <= hi) {
        c.y_min = lo;
        c.y_max = hi;
    }
    c.outline = std::make_shared<const ExtrusionOutline>(std::move(*outline));
    return c;
}

// About one piece per section diameter, 1 to 24 pieces.
std::size_t piece_count(const MemberFrame& start, const MemberFrame& end, double diameter) {
    // A length of 5 m with a diameter of 0.4 m gives 12.5, so 13 pieces.
    const double q = std::ceil(length(end.position - start.position) / diameter);
    // A zero diameter gives infinity or NaN here; that must be caught before the cast, which is
    // undefined for such values.
    if (!std::isfinite(q)) return 1;
    return static_cast<std::size_t>(std::clamp(q, 1.0, static_cast<double>(most_pieces)));
}

struct KeptMember {
    core::Id id = 0;
    std::uint32_t first = 0;  // its stations' positions in the store
    std::uint32_t count = 0;
    std::uint32_t first_direction = 0;  // their tangents, with an outline only
    bool generic = false;
    // Points into the map of outlines, whose entries stay in place when later sections are added.
    const CachedOutline* outline = nullptr;  // with an outline only
    std::size_t first_end = 0;               // position of its first JointEnd
};

// The steps both scenes share; `stations_of` gives a member's stations or none to skip it.
template <typename StationsOf>
Scene3d assemble_scene(const core::Model& model, double profile_scale,
                       const std::map<core::Id, core::Id>& joint_through, JointStyle style,
                       StationsOf stations_of) {
    Scene3d scene;
    auto store = std::make_shared<StationStore>();
    std::map<core::Id, CachedOutline> outlines;
    std::vector<JointEnd> ends;
    std::vector<KeptMember> kept;
    kept.reserve(model.members.size());

    for (const auto& [id, member] : model.members) {
        std::optional<std::vector<MemberFrame>> stations = stations_of(member);
        if (!stations) {
            // A skipped member leaves nothing in the store, the ends or the kept list, so the
            // positions recorded for the others stay right.
            scene.skipped.push_back(id);
            continue;
        }
        const auto section = core::section_by_id(model, member.section_id);
        const core::Section* s = section ? &section->get() : nullptr;
        KeptMember m{id, 0, 0, 0, s && std::holds_alternative<core::GenericShape>(s->shape)};
        // Looked up by section id, so each section is outlined once per build, and an id without a
        // section or outline is not tried again.
        auto cached = outlines.find(member.section_id);
        if (cached == outlines.end()) {
            cached = outlines.emplace(member.section_id, cached_outline(s)).first;
        }
        if (cached->second.outline) {
            m.outline = &cached->second;
            // Only a member given by its two ends is divided; one with more stations keeps them.
            // The diameter is the drawn one: at 5 m and a radius of 0.2 m, profile scale 1 gives
            // 13 pieces and scale 2 gives 7.
            if (stations->size() == 2) {
                const double diameter = 2 * cached->second.outline->radius * profile_scale;
                *stations = member_stations((*stations)[0], (*stations)[1],
                                            piece_count((*stations)[0], (*stations)[1], diameter));
            }
            const MemberFrame& first = stations->front();
            const MemberFrame& last = stations->back();
            // The straight distance between the end stations, which for a bent member is shorter
            // than its line.
            const double len = length(last.position - first.position);
            const double lo = cached->second.y_min * profile_scale;
            const double hi = cached->second.y_max * profile_scale;
            // The start's entry comes first and the end's directly after it; the second pass reads
            // the trims at first_end and first_end + 1 by that order.
            m.first_end = ends.size();
            ends.push_back({id, member.start_node, first.direction, lo, hi, len, true});
            ends.push_back({id, member.end_node, last.direction, lo, hi, len, false});
        }
        m.first = static_cast<std::uint32_t>(store->positions.size());
        m.count = static_cast<std::uint32_t>(stations->size());
        // Taken separately from the position offset: members without an outline store no
        // directions, so the two lists drift apart.
        m.first_direction = static_cast<std::uint32_t>(store->directions.size());
        for (const MemberFrame& f : *stations) {
            store->positions.push_back(f.position);
            if (m.outline) store->directions.push_back(f.direction);
        }
        kept.push_back(m);
    }
    // The positions must have their final size and place before the second pass, because the
    // centre lines are spans into this storage and a later reallocation would leave them dangling.
    store->positions.shrink_to_fit();
    store->directions.shrink_to_fit();
    store->ends.reserve(ends.size() / 2);

    // Needs the ends of all members, since how one end is cut can depend on the others at its
    // joint; hence the two passes.
    const std::vector<JointTrim> trims = trim_joints(ends, style, joint_through);

    scene.members.reserve(kept.size());
    for (const KeptMember& m : kept) {
        SceneMember drawn;
        drawn.member_id = m.id;
        // The body a member keeps when it has no outline or its extrusion yields no mesh.
        drawn.body = member_body::Centreline{!m.generic};
        drawn.centre_line = std::span<const Vec3>(store->positions.data() + m.first, m.count);
        if (m.outline) {
            // The index is read before the push, so it names the entry added next.
            const auto end = static_cast<std::uint32_t>(store->ends.size());
            store->ends.push_back({{trims[m.first_end], trims[m.first_end + 1]}, {1.0, -1.0}});
            if (std::optional<MemberMesh> mesh = extrude_member(m.outline->outline, store, m.first, m.count,
                                                                m.first_direction, end, profile_scale)) {
                drawn.body = member_body::Solid{std::move(*mesh)};
                drawn.drawn_radius = m.outline->outline->radius * profile_scale;
            }
        }
        scene.members.push_back(std::move(drawn));
    }
    // Moving the pointer leaves the stored positions where they are, so the spans stay valid for
    // as long as the scene holds the store.
    scene.stations = std::move(store);
    return scene;
}

}  // namespace

Scene3d build_scene(const core::Model& model, double profile_scale,
                    const std::map<core::Id, core::Id>& joint_through, JointStyle style) {
    return assemble_scene(
        model, profile_scale, joint_through, style,
        [&](const core::Member& member) -> std::optional<std::vector<MemberFrame>> {
            const auto start = core::node_by_id(model, member.start_node);
            const auto end = core::node_by_id(model, member.end_node);
            if (!start || !end) return std::nullopt;
            const double dx = end->get().x - start->get().x, dy = end->get().y - start->get().y;
            const double len = std::hypot(dx, dy);
            // Coinciding nodes or coordinates that are not finite give no direction to divide out,
            // so the member is skipped.
            if (!std::isfinite(len) || !(len > 0.0)) return std::nullopt;
            MemberFrame a, b;
            a.position = {start->get().x, start->get().y, 0.0};
            b.position = {end->get().x, end->get().y, 0.0};
            // Nodes at (0, 0) and (3, 4) give a length of 5 and the direction (0.6, 0.8) at both
            // ends.
            a.direction = b.direction = {dx / len, dy / len};
            return std::vector<MemberFrame>{a, b};
        });
}

Scene3d build_deformed_scene(const core::Model& model,
                             const analysis::MemberTable<analysis::MemberDeflection>& deflections,
                             double scale, double profile_scale,
                             const std::map<core::Id, core::Id>& joint_through,
                             JointStyle style) {
    return assemble_scene(
        model, profile_scale, joint_through, style,
        [&](const core::Member& member) -> std::optional<std::vector<MemberFrame>> {
            const auto line = deflections.find(member.id);
            // A member without a deflection entry is skipped, not drawn undeformed.
            if (line == deflections.end()) return std::nullopt;
            std::optional<std::vector<MemberFrame>> stations =
                deformed_member_samples(line->second, scale);
            // The assembly reads a first and a last station and takes the distance between them,
            // so fewer than two are refused.
            if (!stations || stations->size() < 2) return std::nullopt;
            return stations;
        });
}

}  // namespace quillbeam::gui
