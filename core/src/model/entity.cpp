/*
 * Words entity references and model errors in English, and answers questions about ids without
 * changing the Model. The by-id lookups go through one template that either refers to the record
 * inside the model's map or builds a NotFound from the requested kind and id. The next-id
 * functions go through another that looks at the last key of the ordered map. Error texts are
 * assembled from entity texts, so the wording of a kind is decided in one place. Returned
 * references and pointers lead into the model's own maps and must not outlive the record they
 * point at.
 */
#include "core/src/model/entity.hpp"

#include <fmt/format.h>

#include <limits>

namespace quillbeam::core {

// A new kind needs a case here: without one the pattern stays empty, and so does the resulting
// text.
std::string entity_text(const Entity& entity) {
    std::string_view pattern;
    switch (entity.kind) {
        case EntityKind::node: pattern = "node {}"; break;
        case EntityKind::member: pattern = "member {}"; break;
        case EntityKind::material: pattern = "material {}"; break;
        case EntityKind::section: pattern = "section {}"; break;
        case EntityKind::member_profile: pattern = "member profile {}"; break;
        case EntityKind::support: pattern = "support at node {}"; break;
        case EntityKind::load_case: pattern = "load case {}"; break;
        case EntityKind::nodal_load: pattern = "nodal load {}"; break;
        case EntityKind::member_load: pattern = "member load {}"; break;
        case EntityKind::load_combination: pattern = "load combination {}"; break;
    }
    // The pattern is chosen at run time, so fmt::runtime is needed to pass the compile-time format
    // check; a malformed pattern would therefore throw instead of failing the build.
    return fmt::format(fmt::runtime(pattern), entity.id);
}

std::string model_error_text(const ModelError& error) {
    using namespace model_error;
    // std::visit must be able to call the visitor with each alternative of ModelError, so an
    // alternative added without an overload here stops the build.
    struct Visitor {
        std::string operator()(const Duplicate& e) const {
            return entity_text(e.entity) + " already exists";
        }
        std::string operator()(const NotFound& e) const {
            return entity_text(e.entity) + " does not exist";
        }
        // Node 3 held by member 7 gives "node 3 cannot be removed: it is used by member 7".
        std::string operator()(const InUse& e) const {
            return entity_text(e.entity) + " cannot be removed: it is used by " +
                   entity_text(e.used_by);
        }
        std::string operator()(const Degenerate& e) const {
            return fmt::format("member {} has zero or non-finite length", e.member_id);
        }
        std::string operator()(const InvalidId& e) const {
            return entity_text(e.entity) + " has invalid ID 0; IDs must be positive integers";
        }
    };
    return std::visit(Visitor{}, error);
}

namespace {

// The kind ends up in the error alone and is not checked against the map, so a caller must pass
// the one that belongs to it.
template <typename Record>
ModelResult<std::reference_wrapper<const Record>> find_in(const std::map<Id, Record>& map, Id id,
                                                          EntityKind kind) {
    const auto it = map.find(id);
    if (it == map.end()) return std::unexpected(not_found(kind, id));
    // std::expected cannot hold a plain reference, so the record is wrapped instead of copied.
    return std::cref(it->second);
}

// Gaps left by removed records are not filled: keys 1, 2 and 7 give 8.
template <typename Record>
Id next_id_of(const std::map<Id, Record>& map) {
    if (map.empty()) return 1;
    const Id largest = map.rbegin()->first;
    // Adding 1 to the maximum has no representable result, hence the test before the sum.
    return largest == std::numeric_limits<Id>::max() ? largest : largest + 1;
}

}  // namespace

ModelResult<std::reference_wrapper<const Node>> node_by_id(const Model& model, Id id) {
    return find_in(model.nodes, id, EntityKind::node);
}
ModelResult<std::reference_wrapper<const Member>> member_by_id(const Model& model, Id id) {
    return find_in(model.members, id, EntityKind::member);
}
ModelResult<std::reference_wrapper<const Material>> material_by_id(const Model& model, Id id) {
    return find_in(model.materials, id, EntityKind::material);
}
ModelResult<std::reference_wrapper<const Section>> section_by_id(const Model& model, Id id) {
    return find_in(model.sections, id, EntityKind::section);
}
ModelResult<std::reference_wrapper<const MemberProfile>> member_profile_by_id(const Model& model,
                                                                              Id id) {
    return find_in(model.member_profiles, id, EntityKind::member_profile);
}
ModelResult<std::reference_wrapper<const LoadCase>> load_case_by_id(const Model& model, Id id) {
    return find_in(model.load_cases, id, EntityKind::load_case);
}
ModelResult<std::reference_wrapper<const NodalLoad>> nodal_load_by_id(const Model& model, Id id) {
    return find_in(model.nodal_loads, id, EntityKind::nodal_load);
}
ModelResult<std::reference_wrapper<const MemberLoad>> member_load_by_id(const Model& model,
                                                                        Id id) {
    return find_in(model.member_loads, id, EntityKind::member_load);
}
ModelResult<std::reference_wrapper<const LoadCombination>> load_combination_by_id(
    const Model& model, Id id) {
    return find_in(model.load_combinations, id, EntityKind::load_combination);
}

// The map is keyed by node id, so a support has no id of its own.
const Support* support_at_node(const Model& model, Id node_id) {
    const auto it = model.supports.find(node_id);
    return it == model.supports.end() ? nullptr : &it->second;
}

// Nothing is reserved by asking: two calls with no add between them return the same id.
Id next_node_id(const Model& model) { return next_id_of(model.nodes); }
Id next_member_id(const Model& model) { return next_id_of(model.members); }
Id next_material_id(const Model& model) { return next_id_of(model.materials); }
Id next_section_id(const Model& model) { return next_id_of(model.sections); }
Id next_member_profile_id(const Model& model) { return next_id_of(model.member_profiles); }
Id next_load_case_id(const Model& model) { return next_id_of(model.load_cases); }
Id next_nodal_load_id(const Model& model) { return next_id_of(model.nodal_loads); }
Id next_member_load_id(const Model& model) { return next_id_of(model.member_loads); }
Id next_load_combination_id(const Model& model) { return next_id_of(model.load_combinations); }

}  // namespace quillbeam::core
