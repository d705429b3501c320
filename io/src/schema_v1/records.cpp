/*
 * Describes the JSON form of the version 1 file records: which keys each has, which must be
 * present, and which are left out on writing. Each accessor builds its table or name list once, in
 * a function-local static, and returns a reference, so later calls share it. The two variants
 * combine a tag with the tables of their alternatives. Enum names are plain lists in which the
 * position carries the meaning. Changing a key or a name here changes the file format itself.
 */
#include "io/src/schema_v1/records.hpp"

namespace quillbeam::io {

namespace {

// Keeps flags that are false out of the file. It is passed by address to optional_field, like the
// json::omit_if_ helpers, and takes the field's own type.
bool omit_if_false(const bool& value) { return !value; }

using json::map_optional_field;
using json::optional_field;
using json::required_field;

}  // namespace

// A name stands at the index of its enumerator, so a name inserted without its enumerator would
// shift the meaning of those after it. The same goes for the lists below.
const json::EnumNames& element_kind_v1_names() {
    static const json::EnumNames names{"frame2d", "truss2d"};
    return names;
}
// theory_to_v1 gives timoshenko or nothing, so a file saved from the model does not contain
// "euler_bernoulli"; the name is here for files that state it.
const json::EnumNames& beam_theory_v1_names() {
    static const json::EnumNames names{"euler_bernoulli", "timoshenko"};
    return names;
}
// The same order in which end_list adds the components.
const json::EnumNames& release_v1_names() {
    static const json::EnumNames names{"axial", "shear", "moment"};
    return names;
}
// Used for the required coordinate_system of a member load, so even local axes are written out.
const json::EnumNames& load_coord_system_v1_names() {
    static const json::EnumNames names{"local", "global", "global_projected"};
    return names;
}
// analysis_to_v1 sets the order whenever it writes the block, so "first_order" appears in a file
// whose tolerances alone were changed.
const json::EnumNames& analysis_order_v1_names() {
    static const json::EnumNames names{"first_order", "second_order"};
    return names;
}
// A load case without a category has no name in this list; that state is expressed by leaving the
// key out.
const json::EnumNames& load_category_v1_names() {
    static const json::EnumNames names{"dead", "live", "snow", "wind", "custom"};
    return names;
}

// Picks the format version out of a file and passes over the other keys, so the version can be
// learned before the file is held to the full layout. Without `skip`, keys such as "project" would
// be unknown to this record.
const json::Record<VersionProbe>& version_probe_record() {
    static const json::Record<VersionProbe> record(
        "struct VersionProbe", json::UnknownFields::skip,
        map_optional_field("format_version", &VersionProbe::format_version));
    return record;
}

// The table asks only that the name be present; it sets no rule for its content.
const json::Record<ProjectV1>& project_v1_record() {
    static const json::Record<ProjectV1> record(
        "struct ProjectV1", required_field("name", &ProjectV1::name),
        optional_field("description", &ProjectV1::description),
        optional_field("author", &ProjectV1::author));
    return record;
}

// The first eight units must be given, while area and inertia may be missing. The symbols are not
// matched here: a misspelt one passes this table and gives UnknownUnit in units_from_v1.
const json::Record<UnitsV1>& units_v1_record() {
    static const json::Record<UnitsV1> record(
        "struct UnitsV1", required_field("length", &UnitsV1::length),
        required_field("section_dimension", &UnitsV1::section_dimension),
        required_field("force", &UnitsV1::force), required_field("moment", &UnitsV1::moment),
        required_field("distributed_load", &UnitsV1::distributed_load),
        required_field("stress", &UnitsV1::stress),
        required_field("displacement", &UnitsV1::displacement),
        required_field("rotation", &UnitsV1::rotation), optional_field("area", &UnitsV1::area),
        optional_field("inertia", &UnitsV1::inertia));
    return record;
}

// Zero is treated in two ways: a density of 0 is still written, because its key is required, while
// a thermal_expansion of +0.0 is left out.
const json::Record<MaterialV1>& material_v1_record() {
    static const json::Record<MaterialV1> record(
        "struct MaterialV1", required_field("id", &MaterialV1::id),
        required_field("name", &MaterialV1::name),
        required_field("young_modulus", &MaterialV1::young_modulus),
        required_field("poisson_ratio", &MaterialV1::poisson_ratio),
        required_field("density", &MaterialV1::density),
        optional_field("thermal_expansion", &MaterialV1::thermal_expansion,
                       &json::omit_if_positive_zero),
        optional_field("description", &MaterialV1::description));
    return record;
}

// ---- Shapes ------------------------------------------------------------------------------

namespace {

// The shape tables are private to this source file and are reached through shape_v1_union. None of
// them lists the "type" key, since the union deals with it.
const json::Record<RectangularV1>& rectangular_v1_record() {
    static const json::Record<RectangularV1> record(
        "struct variant ShapeV1::Rectangular", required_field("width", &RectangularV1::width),
        required_field("height", &RectangularV1::height));
    return record;
}
// A circle with a wall is an alternative of its own and not an optional thickness here, so a
// forgotten thickness cannot turn a tube into a solid bar.
const json::Record<CircularV1>& circular_v1_record() {
    static const json::Record<CircularV1> record(
        "struct variant ShapeV1::Circular", required_field("diameter", &CircularV1::diameter));
    return record;
}
// Gives the properties directly in place of dimensions. Both are required, as neither follows from
// the other.
const json::Record<GenericV1>& generic_v1_record() {
    static const json::Record<GenericV1> record("struct variant ShapeV1::Generic",
                                                required_field("area", &GenericV1::area),
                                                required_field("inertia", &GenericV1::inertia));
    return record;
}
// root_radius is required, so a profile without a fillet has to state 0.
const json::Record<IProfileV1>& i_profile_v1_record() {
    static const json::Record<IProfileV1> record(
        "struct variant ShapeV1::IProfile", required_field("height", &IProfileV1::height),
        required_field("flange_width", &IProfileV1::flange_width),
        required_field("web_thickness", &IProfileV1::web_thickness),
        required_field("flange_thickness", &IProfileV1::flange_thickness),
        required_field("root_radius", &IProfileV1::root_radius));
    return record;
}
// The five keys of i_profile followed by two more. An i_profile object relabelled "tapered_i"
// therefore lacks toe_radius and flange_slope, which are required.
const json::Record<TaperedIV1>& tapered_i_v1_record() {
    static const json::Record<TaperedIV1> record(
        "struct variant ShapeV1::TaperedI", required_field("height", &TaperedIV1::height),
        required_field("flange_width", &TaperedIV1::flange_width),
        required_field("web_thickness", &TaperedIV1::web_thickness),
        required_field("flange_thickness", &TaperedIV1::flange_thickness),
        required_field("root_radius", &TaperedIV1::root_radius),
        required_field("toe_radius", &TaperedIV1::toe_radius),
        required_field("flange_slope", &TaperedIV1::flange_slope));
    return record;
}
// These are the same five keys as for i_profile, so the tag alone tells the two shapes apart.
const json::Record<ChannelV1>& channel_v1_record() {
    static const json::Record<ChannelV1> record(
        "struct variant ShapeV1::Channel", required_field("height", &ChannelV1::height),
        required_field("flange_width", &ChannelV1::flange_width),
        required_field("web_thickness", &ChannelV1::web_thickness),
        required_field("flange_thickness", &ChannelV1::flange_thickness),
        required_field("root_radius", &ChannelV1::root_radius));
    return record;
}
// The keys of i_profile without root_radius: the file has no place for a fillet on this shape.
const json::Record<TSectionV1>& t_section_v1_record() {
    static const json::Record<TSectionV1> record(
        "struct variant ShapeV1::TSection", required_field("height", &TSectionV1::height),
        required_field("flange_width", &TSectionV1::flange_width),
        required_field("web_thickness", &TSectionV1::web_thickness),
        required_field("flange_thickness", &TSectionV1::flange_thickness));
    return record;
}
// One thickness serves both legs, so legs of unequal thickness cannot be expressed with this
// shape.
const json::Record<AngleV1>& angle_v1_record() {
    static const json::Record<AngleV1> record(
        "struct variant ShapeV1::Angle", required_field("height", &AngleV1::height),
        required_field("width", &AngleV1::width), required_field("thickness", &AngleV1::thickness),
        required_field("root_radius", &AngleV1::root_radius));
    return record;
}
// Each flange has its own width and thickness, and all six numbers are required. Equal flanges
// must be written twice, as the bottom one takes nothing from the top one.
const json::Record<AsymmetricIV1>& asymmetric_i_v1_record() {
    static const json::Record<AsymmetricIV1> record(
        "struct variant ShapeV1::AsymmetricI", required_field("height", &AsymmetricIV1::height),
        required_field("top_flange_width", &AsymmetricIV1::top_flange_width),
        required_field("top_flange_thickness", &AsymmetricIV1::top_flange_thickness),
        required_field("bottom_flange_width", &AsymmetricIV1::bottom_flange_width),
        required_field("bottom_flange_thickness", &AsymmetricIV1::bottom_flange_thickness),
        required_field("web_thickness", &AsymmetricIV1::web_thickness));
    return record;
}
// A single thickness stands for all four walls.
const json::Record<HollowRectangularV1>& hollow_rectangular_v1_record() {
    static const json::Record<HollowRectangularV1> record(
        "struct variant ShapeV1::HollowRectangular",
        required_field("width", &HollowRectangularV1::width),
        required_field("height", &HollowRectangularV1::height),
        required_field("thickness", &HollowRectangularV1::thickness));
    return record;
}
// Has the diameter key of the solid circle and adds a required thickness.
const json::Record<HollowCircularV1>& hollow_circular_v1_record() {
    static const json::Record<HollowCircularV1> record(
        "struct variant ShapeV1::HollowCircular",
        required_field("diameter", &HollowCircularV1::diameter),
        required_field("thickness", &HollowCircularV1::thickness));
    return record;
}
// A section part has a shape of its own, so shapes can nest. shape_v1_union() calls this function
// while its own static is being built; calling the union from here would re-enter that
// initialisation, which C++ leaves undefined.
const json::Record<BuiltUpV1>& built_up_v1_record() {
    static const json::Record<BuiltUpV1> record("struct variant ShapeV1::BuiltUp",
                                                required_field("parts", &BuiltUpV1::parts));
    return record;
}

}  // namespace

// Names and tables are matched by position: "i_profile" is the fourth name and
// i_profile_v1_record() the fourth table. A new shape needs the same index in both lists and in
// ShapeV1. Swapping the names "i_profile" and "channel" would go unnoticed on reading, because
// their keys are the same.
const json::TaggedUnion<ShapeV1>& shape_v1_union() {
    static const json::TaggedUnion<ShapeV1> u(
        "internally tagged enum ShapeV1", "type",
        {"rectangular", "circular", "generic", "i_profile", "tapered_i", "channel", "t_section",
         "angle", "asymmetric_i", "hollow_rectangular", "hollow_circular", "built_up"},
        rectangular_v1_record(), circular_v1_record(), generic_v1_record(), i_profile_v1_record(),
        tapered_i_v1_record(), channel_v1_record(), t_section_v1_record(), angle_v1_record(),
        asymmetric_i_v1_record(), hollow_rectangular_v1_record(), hollow_circular_v1_record(),
        built_up_v1_record());
    return u;
}

// The offsets are required and the three flags are left out when false. An unturned part at the
// origin without label or material is thus written as its shape, offset_x 0 and offset_y 0.
const json::Record<SectionPartV1>& section_part_v1_record() {
    static const json::Record<SectionPartV1> record(
        "struct SectionPartV1", optional_field("label", &SectionPartV1::label),
        required_field("shape", &SectionPartV1::shape),
        required_field("offset_x", &SectionPartV1::offset_x),
        required_field("offset_y", &SectionPartV1::offset_y),
        optional_field("rotated_90", &SectionPartV1::rotated_90, &omit_if_false),
        optional_field("flipped_y", &SectionPartV1::flipped_y, &omit_if_false),
        optional_field("flipped_x", &SectionPartV1::flipped_x, &omit_if_false),
        optional_field("material_id", &SectionPartV1::material_id));
    return record;
}

// The colour is not parsed by this table. parse_display_color does that during the conversion to a
// project, so a malformed colour is reported as BadColor with the section's id.
const json::Record<SectionV1>& section_v1_record() {
    static const json::Record<SectionV1> record(
        "struct SectionV1", required_field("id", &SectionV1::id),
        required_field("name", &SectionV1::name), required_field("shape", &SectionV1::shape),
        optional_field("rotated_90", &SectionV1::rotated_90, &omit_if_false),
        optional_field("display_color", &SectionV1::display_color));
    return record;
}

// Both references must be present, but whether they lead to a record is not looked up. On saving,
// default_theory appears only for timoshenko.
const json::Record<MemberProfileV1>& member_profile_v1_record() {
    static const json::Record<MemberProfileV1> record(
        "struct MemberProfileV1", required_field("id", &MemberProfileV1::id),
        required_field("name", &MemberProfileV1::name),
        required_field("section_id", &MemberProfileV1::section_id),
        required_field("material_id", &MemberProfileV1::material_id),
        optional_field("default_theory", &MemberProfileV1::default_theory));
    return record;
}

// ---- Geometry ------------------------------------------------------------------------------

const json::Record<NodeV1>& node_v1_record() {
    // Coordinates are written even when they are 0. The type given to omit_if_empty selects the
    // instance whose address is passed, so it has to change together with the type of the metadata
    // field.
    static const json::Record<NodeV1> record(
        "struct NodeV1", required_field("id", &NodeV1::id), required_field("x", &NodeV1::x),
        required_field("y", &NodeV1::y), optional_field("label", &NodeV1::label),
        optional_field("metadata", &NodeV1::metadata,
                       &json::omit_if_empty<std::map<std::string, std::string>>),
        optional_field("joint_through", &NodeV1::joint_through));
    return record;
}

// A moment release at the start alone is written as {"start": ["moment"]}. Both keys may be
// missing, but end_releases_to_v1 returns no record in that case, so saving does not produce an
// empty object.
const json::Record<EndReleasesV1>& end_releases_v1_record() {
    static const json::Record<EndReleasesV1> record(
        "struct EndReleasesV1",
        optional_field("start", &EndReleasesV1::start,
                       &json::omit_if_empty<std::vector<ReleaseV1>>),
        optional_field("end", &EndReleasesV1::end, &json::omit_if_empty<std::vector<ReleaseV1>>));
    return record;
}

// material_id and section_id stay required when profile_id is given: the profile does not stand in
// for them. A straight member, with a bow_imperfection of +0.0, is written without that key.
const json::Record<MemberV1>& member_v1_record() {
    static const json::Record<MemberV1> record(
        "struct MemberV1", required_field("id", &MemberV1::id),
        required_field("type", &MemberV1::type),
        required_field("start_node", &MemberV1::start_node),
        required_field("end_node", &MemberV1::end_node),
        required_field("material_id", &MemberV1::material_id),
        required_field("section_id", &MemberV1::section_id),
        optional_field("theory", &MemberV1::theory),
        optional_field("releases", &MemberV1::releases),
        optional_field("bow_imperfection", &MemberV1::bow_imperfection,
                       &json::omit_if_positive_zero),
        optional_field("profile_id", &MemberV1::profile_id),
        optional_field("label", &MemberV1::label));
    return record;
}

// A support has no id of its own; node_id identifies it. The springs share one key and hold kx, ky
// and krz in that order, so a file gives all three or none.
const json::Record<SupportV1>& support_v1_record() {
    static const json::Record<SupportV1> record(
        "struct SupportV1", required_field("node_id", &SupportV1::node_id),
        required_field("ux", &SupportV1::ux), required_field("uy", &SupportV1::uy),
        required_field("rz", &SupportV1::rz), optional_field("springs", &SupportV1::springs),
        optional_field("angle", &SupportV1::angle, &json::omit_if_positive_zero));
    return record;
}

// ---- Loads ---------------------------------------------------------------------------------

const json::Record<SupportDisplacementV1>& support_displacement_v1_record() {
    // There are no omit rules, so a movement in one direction still states the others: uy = -0.01
    // alone is written with ux 0 and rz 0.
    static const json::Record<SupportDisplacementV1> record(
        "struct SupportDisplacementV1", required_field("node_id", &SupportDisplacementV1::node_id),
        required_field("ux", &SupportDisplacementV1::ux),
        required_field("uy", &SupportDisplacementV1::uy),
        required_field("rz", &SupportDisplacementV1::rz));
    return record;
}

// `active` is required, so a case always states whether it is switched on, while
// include_self_weight appears only when true. Gravity has no omit rule because load_case_to_v1 has
// already left the optional empty for the default value.
const json::Record<LoadCaseV1>& load_case_v1_record() {
    static const json::Record<LoadCaseV1> record(
        "struct LoadCaseV1", required_field("id", &LoadCaseV1::id),
        required_field("name", &LoadCaseV1::name),
        optional_field("description", &LoadCaseV1::description,
                       &json::omit_if_empty<std::string>),
        optional_field("category", &LoadCaseV1::category),
        required_field("active", &LoadCaseV1::active),
        optional_field("include_self_weight", &LoadCaseV1::include_self_weight, &omit_if_false),
        optional_field("gravity", &LoadCaseV1::gravity),
        optional_field("support_displacements", &LoadCaseV1::support_displacements,
                       &json::omit_if_empty<std::vector<SupportDisplacementV1>>),
        optional_field("sway_imperfection", &LoadCaseV1::sway_imperfection,
                       &json::omit_if_positive_zero));
    return record;
}

// All components are required: a load of fy = -5000 alone also writes fx 0 and mz 0.
const json::Record<NodalLoadV1>& nodal_load_v1_record() {
    static const json::Record<NodalLoadV1> record(
        "struct NodalLoadV1", required_field("id", &NodalLoadV1::id),
        required_field("load_case_id", &NodalLoadV1::load_case_id),
        required_field("node_id", &NodalLoadV1::node_id), required_field("fx", &NodalLoadV1::fx),
        required_field("fy", &NodalLoadV1::fy), required_field("mz", &NodalLoadV1::mz));
    return record;
}

namespace {

// The load tables are private like the shape tables and are reached through
// member_load_kind_v1_union, which deals with the "type" key. Both intensities are required, even
// when one is 0.
const json::Record<UniformV1>& uniform_v1_record() {
    static const json::Record<UniformV1> record("struct variant MemberLoadKindV1::Uniform",
                                                required_field("qx", &UniformV1::qx),
                                                required_field("qy", &UniformV1::qy));
    return record;
}
// Puts the stretch in front of the two keys of uniform. The keys run in the order in which
// kind_to_v1 tests the numbers, so the first bad value in file order is the one reported.
const json::Record<PartialUniformV1>& partial_uniform_v1_record() {
    static const json::Record<PartialUniformV1> record(
        "struct variant MemberLoadKindV1::PartialUniform",
        required_field("start", &PartialUniformV1::start),
        required_field("end", &PartialUniformV1::end), required_field("qx", &PartialUniformV1::qx),
        required_field("qy", &PartialUniformV1::qy));
    return record;
}
// Each end of the stretch has its own pair of intensities. A triangular load rising to -3000 has
// qy_start 0 and qy_end -3000, with both qx values stated as 0.
const json::Record<LinearlyVaryingV1>& linearly_varying_v1_record() {
    static const json::Record<LinearlyVaryingV1> record(
        "struct variant MemberLoadKindV1::LinearlyVarying",
        required_field("start", &LinearlyVaryingV1::start),
        required_field("end", &LinearlyVaryingV1::end),
        required_field("qx_start", &LinearlyVaryingV1::qx_start),
        required_field("qy_start", &LinearlyVaryingV1::qy_start),
        required_field("qx_end", &LinearlyVaryingV1::qx_end),
        required_field("qy_end", &LinearlyVaryingV1::qy_end));
    return record;
}
// The position has no default and must be given, as must both force components.
const json::Record<ConcentratedForceV1>& concentrated_force_v1_record() {
    static const json::Record<ConcentratedForceV1> record(
        "struct variant MemberLoadKindV1::ConcentratedForce",
        required_field("position", &ConcentratedForceV1::position),
        required_field("fx", &ConcentratedForceV1::fx),
        required_field("fy", &ConcentratedForceV1::fy));
    return record;
}
// Shares the position key with the concentrated force but carries mz alone, so a force and a
// moment at the same point take two member loads.
const json::Record<ConcentratedMomentV1>& concentrated_moment_v1_record() {
    static const json::Record<ConcentratedMomentV1> record(
        "struct variant MemberLoadKindV1::ConcentratedMoment",
        required_field("position", &ConcentratedMomentV1::position),
        required_field("mz", &ConcentratedMomentV1::mz));
    return record;
}
// Both parts are required: a uniform change of 20 with no gradient still writes delta_t_gradient
// 0.
const json::Record<ThermalV1>& thermal_v1_record() {
    static const json::Record<ThermalV1> record(
        "struct variant MemberLoadKindV1::Thermal",
        required_field("delta_t_uniform", &ThermalV1::delta_t_uniform),
        required_field("delta_t_gradient", &ThermalV1::delta_t_gradient));
    return record;
}

}  // namespace

// Names and tables pair by position here too, and the tag sits inside the object under "load":
// {"type": "uniform", "qx": 0, "qy": -1000}. A new kind needs the same index in both lists and in
// MemberLoadKindV1, plus a lambda in kind_to_v1 for its model counterpart.
const json::TaggedUnion<MemberLoadKindV1>& member_load_kind_v1_union() {
    static const json::TaggedUnion<MemberLoadKindV1> u(
        "internally tagged enum MemberLoadKindV1", "type",
        {"uniform", "partial_uniform", "linearly_varying", "concentrated_force",
         "concentrated_moment", "thermal"},
        uniform_v1_record(), partial_uniform_v1_record(), linearly_varying_v1_record(),
        concentrated_force_v1_record(), concentrated_moment_v1_record(), thermal_v1_record());
    return u;
}

// The kind is nested under "load" and not merged into this record, so its keys cannot clash with
// the ids beside it.
const json::Record<MemberLoadV1>& member_load_v1_record() {
    static const json::Record<MemberLoadV1> record(
        "struct MemberLoadV1", required_field("id", &MemberLoadV1::id),
        required_field("load_case_id", &MemberLoadV1::load_case_id),
        required_field("member_id", &MemberLoadV1::member_id),
        required_field("coordinate_system", &MemberLoadV1::coordinate_system),
        required_field("load", &MemberLoadV1::load));
    return record;
}

// The factor has no default, so a plain 1 has to be written as well.
const json::Record<CombinationFactorV1>& combination_factor_v1_record() {
    static const json::Record<CombinationFactorV1> record(
        "struct CombinationFactorV1",
        required_field("load_case_id", &CombinationFactorV1::load_case_id),
        required_field("factor", &CombinationFactorV1::factor));
    return record;
}

// `factors` is required and has no omit rule, so a combination without factors still writes an
// empty list. An empty description and a sway_imperfection of +0.0 are left out.
const json::Record<LoadCombinationV1>& load_combination_v1_record() {
    static const json::Record<LoadCombinationV1> record(
        "struct LoadCombinationV1", required_field("id", &LoadCombinationV1::id),
        required_field("name", &LoadCombinationV1::name),
        optional_field("description", &LoadCombinationV1::description,
                       &json::omit_if_empty<std::string>),
        required_field("factors", &LoadCombinationV1::factors),
        optional_field("sway_imperfection", &LoadCombinationV1::sway_imperfection,
                       &json::omit_if_positive_zero));
    return record;
}

// ---- Analysis and the whole file ----------------------------------------------------------

const json::Record<SecondOrderV1>& second_order_v1_record() {
    // Each setting may be missing, so a file can give max_iterations alone. Saving from the model
    // fills in all four.
    static const json::Record<SecondOrderV1> record(
        "struct SecondOrderV1", optional_field("max_iterations", &SecondOrderV1::max_iterations),
        optional_field("displacement_tolerance", &SecondOrderV1::displacement_tolerance),
        optional_field("residual_tolerance", &SecondOrderV1::residual_tolerance),
        optional_field("member_subdivisions", &SecondOrderV1::member_subdivisions));
    return record;
}

// Either key may be missing on reading. Saving writes both or, for default settings, no analysis
// block at all.
const json::Record<AnalysisV1>& analysis_v1_record() {
    static const json::Record<AnalysisV1> record(
        "struct AnalysisV1", optional_field("order", &AnalysisV1::order),
        optional_field("second_order", &AnalysisV1::second_order));
    return record;
}

// The required lists are written even when empty, so a project without nodes still has "nodes":
// []. Member profiles, member loads, load combinations and pinned results are left out when empty
// and may be missing on reading. A list added later as a required field would make files without
// it unreadable. format_version is the same key that VersionProbe reads.
const json::Record<ProjectFileV1>& project_file_v1_record() {
    static const json::Record<ProjectFileV1> record(
        "struct ProjectFileV1", required_field("format_version", &ProjectFileV1::format_version),
        required_field("project", &ProjectFileV1::project),
        required_field("units", &ProjectFileV1::units),
        required_field("materials", &ProjectFileV1::materials),
        required_field("sections", &ProjectFileV1::sections),
        optional_field("member_profiles", &ProjectFileV1::member_profiles,
                       &json::omit_if_empty<std::vector<MemberProfileV1>>),
        required_field("nodes", &ProjectFileV1::nodes),
        required_field("members", &ProjectFileV1::members),
        required_field("supports", &ProjectFileV1::supports),
        required_field("load_cases", &ProjectFileV1::load_cases),
        required_field("nodal_loads", &ProjectFileV1::nodal_loads),
        optional_field("member_loads", &ProjectFileV1::member_loads,
                       &json::omit_if_empty<std::vector<MemberLoadV1>>),
        optional_field("load_combinations", &ProjectFileV1::load_combinations,
                       &json::omit_if_empty<std::vector<LoadCombinationV1>>),
        optional_field("analysis", &ProjectFileV1::analysis),
        optional_field("pinned_results", &ProjectFileV1::pinned_results,
                       &json::omit_if_empty<std::set<core::ResultPin>>));
    return record;
}

}  // namespace quillbeam::io
