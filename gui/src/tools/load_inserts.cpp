/*
 * Puts new loads and load cases into the model behind a fixed sequence of checks. The two add
 * functions for loads first validate the numbers, then look up what the load refers to, and only
 * then take an id and call the model's add. The model is touched by that last call alone, so an
 * early return needs no undoing. Errors from the model are passed on in the tool's own error type.
 */
#include "gui/src/tools/load_inserts.hpp"

#include <cmath>
#include <string>

#include "core/src/model/edit.hpp"
#include "gui/src/foundation/i18n/mod.hpp"

namespace quillbeam::gui {

// Two passes are needed: the second returns at the first value that is not zero, so in one pass
// {5, NaN} would be accepted before the NaN was seen.
std::expected<void, ToolLoadError> check_load_values(std::span<const double> values) {
    for (const double v : values)
        if (!std::isfinite(v)) return std::unexpected(tool_load_error::ValueNonFinite{});
    for (const double v : values)
        if (v != 0.0) return {};
    return std::unexpected(tool_load_error::AllZero{});
}

// Leaving positions out matters for the zero check: a load from 0 to 4 m with zero intensity would
// otherwise pass because of its end, 4.
std::vector<double> load_intensity_values(std::span<const core::NamedValue> fields) {
    std::vector<double> values;
    for (const core::NamedValue& field : fields)
        if (field.name != "start" && field.name != "end" && field.name != "position") values.push_back(field.value);
    return values;
}

std::expected<void, ToolLoadError> check_member_load_values(const core::MemberLoadKind& kind) {
    // Positions are tested here because the intensity list passed on below no longer contains
    // them.
    const std::vector<core::NamedValue> fields = core::member_load_values(core::MemberLoad{.kind = kind});
    for (const core::NamedValue& field : fields)
        if (!std::isfinite(field.value)) return std::unexpected(tool_load_error::ValueNonFinite{});
    return check_load_values(load_intensity_values(fields));
}

std::expected<core::Id, ToolLoadError> add_nodal_load_checked(core::Model& model, core::Id load_case_id,
                                                              core::Id node_id, NodalLoadValues values) {
    const double triple[] = {values.fx, values.fy, values.mz};
    if (auto checked = check_load_values(triple); !checked) return std::unexpected(checked.error());
    if (auto node = core::node_by_id(model, node_id); !node) return std::unexpected(node.error());
    if (auto found = core::load_case_by_id(model, load_case_id); !found) return std::unexpected(found.error());
    const core::Id id = core::next_nodal_load_id(model);
    if (auto added = core::add_nodal_load(model, {id, load_case_id, node_id, values.fx, values.fy, values.mz});
        !added)
        return std::unexpected(added.error());
    return id;
}

std::expected<core::Id, ToolLoadError> add_member_load_checked(core::Model& model, core::Id load_case_id,
                                                               core::Id member_id, core::CoordinateSystem axes,
                                                               const core::MemberLoadKind& kind) {
    // The values come first, so a bad template gives the same error whichever member it is aimed
    // at.
    if (auto checked = check_member_load_values(kind); !checked) return std::unexpected(checked.error());
    const auto length = core::member_length(model, member_id);
    if (!length) return std::unexpected(length.error());
    if (auto found = core::load_case_by_id(model, load_case_id); !found) return std::unexpected(found.error());
    core::MemberLoad load{core::next_member_load_id(model), load_case_id, member_id, axes, kind};
    // Only whether the clamp succeeds is used; the load goes on as it was built.
    if (!core::clamp_load_range(load, *length)) return std::unexpected(tool_load_error::LoadOutsideMember{});
    // Copied before the load is moved from, since it is the return value.
    const core::Id id = load.id;
    if (auto added = core::add_member_load(model, std::move(load)); !added) return std::unexpected(added.error());
    return id;
}

core::ModelResult<core::Id> add_default_load_case(core::Model& model) {
    const core::Id id = core::next_load_case_id(model);
    core::LoadCase load_case;
    load_case.id = id;
    // The id is part of the name, so it has to be chosen before the name is built.
    load_case.name = translate_args("name-load-case", {{"id", std::to_string(id)}});
    if (auto added = core::add_load_case(model, std::move(load_case)); !added) return std::unexpected(added.error());
    return id;
}

}  // namespace quillbeam::gui
