#include "analysis/src/refine.hpp"

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "core/src/model/edit.hpp"
#include "core/src/model/member_section.hpp"
#include "core/src/model/queries.hpp"
#include "core/src/model/split.hpp"

namespace quillbeam::analysis {

namespace {

// Splits member `member_id` of `copy` into n parts; returns the part ids from the start node.
// `load_ids` are the member's loads, ascending.
core::ModelResult<std::vector<core::Id>> split_member(RefinedModel& refined, core::Id member_id,
                                                      std::uint32_t n,
                                                      const std::vector<core::Id>& load_ids) {
    core::Model& copy = refined.model;
    auto record = core::member_by_id(copy, member_id);
    if (!record) return std::unexpected(record.error());
    const core::Member member = record->get();
    auto ends = core::member_end_points(copy, member_id);
    if (!ends) return std::unexpected(ends.error());
    auto length = core::member_length(copy, member_id);
    if (!length) return std::unexpected(length.error());

    std::vector<core::Id> nodes;
    nodes.reserve(std::size_t{n} + 1);
    nodes.push_back(member.start_node);
    const core::Vec2 p0 = ends->start;
    const core::Vec2 p1 = ends->end;
    for (std::uint32_t i = 1; i < n; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(n);
        const core::Id id = core::next_node_id(copy);
        core::Node node{id, p0.x + t * (p1.x - p0.x), p0.y + t * (p1.y - p0.y), std::nullopt, {}};
        if (auto added = core::add_node(copy, std::move(node)); !added) {
            return std::unexpected(added.error());
        }
        refined.inner_node_owner[id] = member_id;
        nodes.push_back(id);
    }
    nodes.push_back(member.end_node);

    std::vector<core::Id> parts;
    parts.reserve(n);
    for (std::uint32_t j = 0; j < n; ++j) {
        core::Member part = member;
        part.start_node = nodes[j];
        part.end_node = nodes[j + 1];
        // Joints between parts are continuous: start releases stay on the first part, end
        // releases on the last.
        if (j != 0) {
            part.releases.start_axial = false;
            part.releases.start_shear = false;
            part.releases.start_moment = false;
        }
        if (j + 1 != n) {
            part.releases.end_axial = false;
            part.releases.end_shear = false;
            part.releases.end_moment = false;
        }
        if (j == 0) {
            if (auto replaced = core::replace_member(copy, std::move(part)); !replaced) {
                return std::unexpected(replaced.error());
            }
            parts.push_back(member_id);
        } else {
            part.id = core::next_member_id(copy);
            const core::Id id = part.id;
            if (auto added = core::add_member(copy, std::move(part)); !added) {
                return std::unexpected(added.error());
            }
            parts.push_back(id);
        }
        refined.part_member_owner[parts.back()] = member_id;
    }

    const double part_length = *length / static_cast<double>(n);
    for (const core::Id load_id : load_ids) {
        auto removed = core::remove_member_load(copy, load_id);
        if (!removed) return std::unexpected(removed.error());
        // The user's id of a load: pieces are only cut from loads of the user's model here,
        // since a member is split once and its loads are never pieces of another member.
        for (auto& piece : core::divide_member_load(removed->kind, part_length, n)) {
            const core::Id id = core::next_member_load_id(copy);
            core::MemberLoad load{id, removed->load_case_id, parts.at(piece.part),
                                  removed->coordinate_system, std::move(piece.kind)};
            if (auto added = core::add_member_load(copy, std::move(load)); !added) {
                return std::unexpected(added.error());
            }
            refined.load_piece_owner[id] = load_id;
        }
    }
    return parts;
}

}  // namespace

std::expected<RefinedModel, core::ModelError> refine_members(const core::Model& model,
                                                             std::uint32_t parts_per_member) {
    RefinedModel refined;
    refined.model = model;
    // The copy's loads on a member, when it is split, are still those of the user's model:
    // pieces only go to the parts of members split before it, whose ids are their own or new.
    std::map<core::Id, std::vector<core::Id>> loads_by_member;
    for (const auto& [id, load] : model.member_loads) loads_by_member[load.member_id].push_back(id);
    const std::vector<core::Id> no_loads;
    for (const auto& [id, member] : model.members) {
        if (parts_per_member < 2 || core::member_is_truss_bar(model, member)) {
            refined.member_parts[id] = {id};
            continue;
        }
        const auto loads = loads_by_member.find(id);
        auto parts = split_member(refined, id, parts_per_member,
                                  loads == loads_by_member.end() ? no_loads : loads->second);
        if (!parts) return std::unexpected(parts.error());
        refined.member_parts[id] = std::move(*parts);
    }
    return refined;
}

core::Id user_member_of(const RefinedModel& refined, core::Id member_id) {
    const auto found = refined.part_member_owner.find(member_id);
    return found == refined.part_member_owner.end() ? member_id : found->second;
}

}  // namespace quillbeam::analysis
