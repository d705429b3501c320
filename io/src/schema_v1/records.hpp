/*
 * Holds a version-1 project as plain structs and binds each of them to a JSON codec. ProjectFileV1
 * is the root: it owns the lists of materials, sections, nodes, members, supports and loads, and
 * these refer to one another by numeric core::Id rather than by pointer. The accessor functions
 * return the name tables, record descriptions and tagged unions, and the Codec specializations at
 * the end take those functions as template arguments. A new record therefore needs a struct, an
 * accessor and a specialization, and must be visible here before code first uses its codec.
 */
#pragma once
// The records of a version-1 project file, field for field as they stand in the file, and
// their JSON mapping. Keys are declared in write order; the kind orders of ShapeV1 and
// MemberLoadKindV1 are the file's and differ from the model's, so conversions go by name.
// All numbers are SI (m, N, N·m, N/m, Pa, kg/m³, rad, K, m², m⁴).

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "core/src/model/records.hpp"
#include "io/src/json/mapping.hpp"
#include "io/src/json/value.hpp"
#include "io/src/schema_v1/presentation.hpp"

namespace quillbeam::io {

// ---- Text enumerations (variant order is the order of their names) ----------------------

enum class ElementKindV1 : std::uint8_t { frame2d, truss2d };
enum class BeamTheoryV1 : std::uint8_t { euler_bernoulli, timoshenko };
enum class ReleaseV1 : std::uint8_t { axial, shear, moment };
enum class LoadCoordSystemV1 : std::uint8_t { local, global, global_projected };
enum class AnalysisOrderV1 : std::uint8_t { first_order, second_order };
enum class LoadCategoryV1 : std::uint8_t { dead, live, snow, wind, custom };

// ---- Envelope ------------------------------------------------------------------------------

// The first pass over a file: only `format_version`, as any JSON value (null = absent).
struct VersionProbe {
    // Kept as a raw value so that a version of an unexpected type, such as the string "2", can
    // still be held and examined; ProjectFileV1 can hold only an unsigned integer here.
    std::optional<json::Value> format_version{};
};

struct ProjectV1 {
    std::string name{};
    std::optional<std::string> description{};
    std::optional<std::string> author{};
};

// Display-unit symbols only; `area` and `inertia` absent mean cm² and cm⁴.
struct UnitsV1 {
    // These symbols do not scale the stored numbers: with a length symbol of "mm", a node at 2.5 m
    // is still stored as 2.5.
    std::string length{}, section_dimension{}, force{}, moment{}, distributed_load{}, stress{},
        displacement{}, rotation{};
    std::optional<std::string> area{};
    std::optional<std::string> inertia{};
};

// ---- Materials, shapes, sections -----------------------------------------------------------

struct MaterialV1 {
    // Sections, members, profiles and loads are linked by such ids, not by list position, so
    // reordering a list leaves the links intact.
    core::Id id = 0;
    std::string name{};
    // Plain pascals, whatever the display units: steel at 210 GPa is stored as 2.1e11.
    double young_modulus = 0.0;      // Pa
    double poisson_ratio = 0.0;
    double density = 0.0;            // kg/m³
    double thermal_expansion = 0.0;  // 1/K
    std::optional<std::string> description{};
};

struct RectangularV1 { double width = 0.0, height = 0.0; };
// A diameter, not a radius: 0.2 gives an area of π·0.1² ≈ 0.0314 m².
struct CircularV1 { double diameter = 0.0; };
// Carries no outline, only the two derived properties, so dimensions cannot be recovered from it.
struct GenericV1 { double area = 0.0, inertia = 0.0; };  // m², m⁴
struct IProfileV1 {
    double height = 0.0, flange_width = 0.0, web_thickness = 0.0, flange_thickness = 0.0,
           root_radius = 0.0;
};
struct TaperedIV1 {
    double height = 0.0, flange_width = 0.0, web_thickness = 0.0, flange_thickness = 0.0,
           root_radius = 0.0, toe_radius = 0.0, flange_slope = 0.0;
};
// Has the same five fields in the same order as IProfileV1 but must stay a separate type: the
// variant alternative is all that tells a channel from an I-profile of equal dimensions.
struct ChannelV1 {
    double height = 0.0, flange_width = 0.0, web_thickness = 0.0, flange_thickness = 0.0,
           root_radius = 0.0;
};
struct TSectionV1 { double height = 0.0, flange_width = 0.0, web_thickness = 0.0, flange_thickness = 0.0; };
struct AngleV1 { double height = 0.0, width = 0.0, thickness = 0.0, root_radius = 0.0; };
struct AsymmetricIV1 {
    double height = 0.0, top_flange_width = 0.0, top_flange_thickness = 0.0,
           bottom_flange_width = 0.0, bottom_flange_thickness = 0.0, web_thickness = 0.0;
};
struct HollowRectangularV1 { double width = 0.0, height = 0.0, thickness = 0.0; };
struct HollowCircularV1 { double diameter = 0.0, thickness = 0.0; };
// Declared ahead to break a cycle: a built-up shape holds parts, and each part holds a shape.
// std::vector accepts the element type while it is still incomplete; a direct member or std::array
// of parts would not compile.
struct SectionPartV1;
struct BuiltUpV1 { std::vector<SectionPartV1> parts{}; };

// File order: t_section and angle stand before asymmetric_i.
using ShapeV1 = std::variant<RectangularV1, CircularV1, GenericV1, IProfileV1, TaperedIV1,
                             ChannelV1, TSectionV1, AngleV1, AsymmetricIV1, HollowRectangularV1,
                             HollowCircularV1, BuiltUpV1>;

// Since `shape` may itself be a BuiltUpV1, parts can nest, and code that walks them has to
// recurse.
struct SectionPartV1 {
    std::optional<std::string> label{};
    ShapeV1 shape = RectangularV1{};
    double offset_x = 0.0, offset_y = 0.0;  // m
    bool rotated_90 = false;
    bool flipped_y = false;
    bool flipped_x = false;
    // Set per part, so one built-up section can mix materials. SectionV1 has no material of its
    // own; members and profiles name one beside the section.
    std::optional<core::Id> material_id{};
};

struct SectionV1 {
    core::Id id = 0;
    std::string name{};
    ShapeV1 shape = RectangularV1{};
    bool rotated_90 = false;
    std::optional<std::string> display_color{};  // "#rrggbb"
};

struct MemberProfileV1 {
    core::Id id = 0;
    std::string name{};
    core::Id section_id = 0;
    core::Id material_id = 0;
    std::optional<BeamTheoryV1> default_theory{};
};

// ---- Geometry ------------------------------------------------------------------------------

struct NodeV1 {
    core::Id id = 0;
    double x = 0.0, y = 0.0;  // m
    std::optional<std::string> label{};
    // A std::map keeps one value per key and iterates in key order, so the order in which entries
    // were added is lost.
    std::map<std::string, std::string> metadata{};
    // Holds a member id, not a node id. Members in turn name their nodes, so the references run
    // both ways and neither list can be fully resolved before the other is known.
    std::optional<core::Id> joint_through{};  // member drawn through the joint in 3D
};

// Two empty lists are a different state from an absent `releases` in MemberV1. The vectors keep
// order and repeats, so a release can appear twice at one end.
struct EndReleasesV1 {
    std::vector<ReleaseV1> start{};
    std::vector<ReleaseV1> end{};
};

struct MemberV1 {
    core::Id id = 0;
    ElementKindV1 type = ElementKindV1::frame2d;
    // Section and material are plain ids and exist even when `profile_id` is set; only the profile
    // link and the theory can be absent.
    core::Id start_node = 0, end_node = 0, material_id = 0, section_id = 0;
    std::optional<BeamTheoryV1> theory{};
    std::optional<EndReleasesV1> releases{};
    // An absolute length, not a ratio: a bow of L/200 on a 6 m member is stored as 0.03.
    double bow_imperfection = 0.0;  // m
    std::optional<core::Id> profile_id{};
    std::optional<std::string> label{};
};

struct SupportV1 {
    core::Id node_id = 0;
    bool ux = false, uy = false, rz = false;
    // All three stiffnesses are present or none is. A spring in y alone is written with zeros for
    // the others, as in {0, 2e6, 0} for 2000 kN/m.
    std::optional<std::array<double, 3>> springs{};  // kx, ky (N/m), krz (N·m/rad)
    // Radians, so a support turned by 30° is stored as about 0.5236.
    double angle = 0.0;                              // rad
};

// ---- Loads ---------------------------------------------------------------------------------

struct SupportDisplacementV1 {
    core::Id node_id = 0;
    double ux = 0.0, uy = 0.0, rz = 0.0;  // m, m, rad
};

struct LoadCaseV1 {
    core::Id id = 0;
    std::string name{};
    // Not optional, unlike the description of a material, so a missing text and an empty one look
    // the same once in this struct.
    std::string description{};
    std::optional<LoadCategoryV1> category{};
    bool active = true;
    bool include_self_weight = false;
    // A present (0, 0) differs from an absent value: the first is zero gravity, the second stands
    // for the standard downward vector. Code must test the optional, not the numbers.
    std::optional<std::array<double, 2>> gravity{};  // m/s²; absent = (0, -9.80665)
    std::vector<SupportDisplacementV1> support_displacements{};
    // A slope in radians: 1/200 is stored as 0.005. LoadCombinationV1 has a separate field of the
    // same name.
    double sway_imperfection = 0.0;  // rad
};

struct NodalLoadV1 {
    core::Id id = 0, load_case_id = 0, node_id = 0;
    double fx = 0.0, fy = 0.0, mz = 0.0;  // N, N, N·m
};

struct UniformV1 { double qx = 0.0, qy = 0.0; };
struct PartialUniformV1 { double start = 0.0, end = 0.0, qx = 0.0, qy = 0.0; };
// Each component has its own start and end intensity, so the load can change direction along its
// length. With equal end values it describes the same load as PartialUniformV1 but remains a
// distinct alternative.
struct LinearlyVaryingV1 {
    double start = 0.0, end = 0.0, qx_start = 0.0, qy_start = 0.0, qx_end = 0.0, qy_end = 0.0;
};
struct ConcentratedForceV1 { double position = 0.0, fx = 0.0, fy = 0.0; };
struct ConcentratedMomentV1 { double position = 0.0, mz = 0.0; };
struct ThermalV1 { double delta_t_uniform = 0.0, delta_t_gradient = 0.0; };

// File order: concentrated_moment stands before thermal.
using MemberLoadKindV1 = std::variant<UniformV1, PartialUniformV1, LinearlyVaryingV1,
                                      ConcentratedForceV1, ConcentratedMomentV1, ThermalV1>;

struct MemberLoadV1 {
    core::Id id = 0, load_case_id = 0, member_id = 0;
    // Stored beside the load variant rather than inside it, so the alternatives carry components
    // without saying which axes they refer to.
    LoadCoordSystemV1 coordinate_system = LoadCoordSystemV1::local;
    MemberLoadKindV1 load = UniformV1{};
};

struct CombinationFactorV1 {
    core::Id load_case_id = 0;
    double factor = 0.0;
};

struct LoadCombinationV1 {
    core::Id id = 0;
    std::string name{};
    std::string description{};
    // A list of pairs, not a map: order is kept and a load case may occur twice. 1.35 times case 1
    // plus 1.5 times case 2 is {1, 1.35}, {2, 1.5}.
    std::vector<CombinationFactorV1> factors{};
    double sway_imperfection = 0.0;  // rad
};

// ---- Analysis and the whole file ----------------------------------------------------------

struct SecondOrderV1 {
    std::uint32_t max_iterations = 50;
    double displacement_tolerance = 1e-8;
    double residual_tolerance = 1e-8;
    std::uint32_t member_subdivisions = 4;
};

struct AnalysisV1 {
    AnalysisOrderV1 order = AnalysisOrderV1::first_order;
    // Held by value, so these settings exist even when `order` is first_order, and switching the
    // order does not discard them.
    SecondOrderV1 second_order{};
};

struct ProjectFileV1 {
    std::uint32_t format_version = 1;
    ProjectV1 project{};
    UnitsV1 units{};
    // The vectors preserve element order and do not enforce unique ids.
    std::vector<MaterialV1> materials{};
    std::vector<SectionV1> sections{};
    std::vector<MemberProfileV1> member_profiles{};
    std::vector<NodeV1> nodes{};
    std::vector<MemberV1> members{};
    std::vector<SupportV1> supports{};
    std::vector<LoadCaseV1> load_cases{};
    std::vector<NodalLoadV1> nodal_loads{};
    std::vector<MemberLoadV1> member_loads{};
    std::vector<LoadCombinationV1> load_combinations{};
    // Absent is distinct from a default AnalysisV1, which would state first_order explicitly.
    std::optional<AnalysisV1> analysis{};
    // A set, so equal pins collapse into one and iteration follows the ordering of
    // core::ResultPin, not insertion. The type belongs to the core model and has no V1 copy, so a
    // change to it can reach this format.
    std::set<core::ResultPin> pinned_results{};
};

// ---- Descriptions of the mapping (records.cpp) --------------------------------------------

const json::EnumNames& element_kind_v1_names();
const json::EnumNames& beam_theory_v1_names();
const json::EnumNames& release_v1_names();
const json::EnumNames& load_coord_system_v1_names();
const json::EnumNames& analysis_order_v1_names();
const json::EnumNames& load_category_v1_names();

const json::Record<VersionProbe>& version_probe_record();
const json::Record<ProjectV1>& project_v1_record();
const json::Record<UnitsV1>& units_v1_record();
const json::Record<MaterialV1>& material_v1_record();
// The alternatives follow the order of ShapeV1: AngleV1 has index 7 and AsymmetricIV1 index 8.
// Adding or moving an alternative means checking this description too.
const json::TaggedUnion<ShapeV1>& shape_v1_union();
const json::Record<SectionPartV1>& section_part_v1_record();
const json::Record<SectionV1>& section_v1_record();
const json::Record<MemberProfileV1>& member_profile_v1_record();
const json::Record<NodeV1>& node_v1_record();
const json::Record<EndReleasesV1>& end_releases_v1_record();
const json::Record<MemberV1>& member_v1_record();
const json::Record<SupportV1>& support_v1_record();
const json::Record<SupportDisplacementV1>& support_displacement_v1_record();
const json::Record<LoadCaseV1>& load_case_v1_record();
const json::Record<NodalLoadV1>& nodal_load_v1_record();
// ConcentratedMomentV1 has index 4 and ThermalV1 index 5, so an index taken from the model's
// variant must not be reused here.
const json::TaggedUnion<MemberLoadKindV1>& member_load_kind_v1_union();
const json::Record<MemberLoadV1>& member_load_v1_record();
const json::Record<CombinationFactorV1>& combination_factor_v1_record();
const json::Record<LoadCombinationV1>& load_combination_v1_record();
const json::Record<SecondOrderV1>& second_order_v1_record();
const json::Record<AnalysisV1>& analysis_v1_record();
const json::Record<ProjectFileV1>& project_file_v1_record();

}  // namespace quillbeam::io

namespace quillbeam::io::json {
// The accessor is bound by address at compile time, so its signature must match what EnumCodec
// expects.
template <> struct Codec<ElementKindV1> : EnumCodec<ElementKindV1, &element_kind_v1_names> {};
template <> struct Codec<BeamTheoryV1> : EnumCodec<BeamTheoryV1, &beam_theory_v1_names> {};
template <> struct Codec<ReleaseV1> : EnumCodec<ReleaseV1, &release_v1_names> {};
template <> struct Codec<LoadCoordSystemV1> : EnumCodec<LoadCoordSystemV1, &load_coord_system_v1_names> {};
template <> struct Codec<AnalysisOrderV1> : EnumCodec<AnalysisOrderV1, &analysis_order_v1_names> {};
template <> struct Codec<LoadCategoryV1> : EnumCodec<LoadCategoryV1, &load_category_v1_names> {};

template <> struct Codec<VersionProbe> : RecordCodec<VersionProbe, &version_probe_record> {};
template <> struct Codec<ProjectV1> : RecordCodec<ProjectV1, &project_v1_record> {};
template <> struct Codec<UnitsV1> : RecordCodec<UnitsV1, &units_v1_record> {};
template <> struct Codec<MaterialV1> : RecordCodec<MaterialV1, &material_v1_record> {};
// ShapeV1 is an alias, so this specializes the codec for that exact std::variant type; changing
// the list of alternatives changes the type being specialized.
template <> struct Codec<ShapeV1> : TaggedCodec<ShapeV1, &shape_v1_union> {};
template <> struct Codec<SectionPartV1> : RecordCodec<SectionPartV1, &section_part_v1_record> {};
template <> struct Codec<SectionV1> : RecordCodec<SectionV1, &section_v1_record> {};
template <> struct Codec<MemberProfileV1> : RecordCodec<MemberProfileV1, &member_profile_v1_record> {};
template <> struct Codec<NodeV1> : RecordCodec<NodeV1, &node_v1_record> {};
template <> struct Codec<EndReleasesV1> : RecordCodec<EndReleasesV1, &end_releases_v1_record> {};
template <> struct Codec<MemberV1> : RecordCodec<MemberV1, &member_v1_record> {};
template <> struct Codec<SupportV1> : RecordCodec<SupportV1, &support_v1_record> {};
template <> struct Codec<SupportDisplacementV1>
    : RecordCodec<SupportDisplacementV1, &support_displacement_v1_record> {};
template <> struct Codec<LoadCaseV1> : RecordCodec<LoadCaseV1, &load_case_v1_record> {};
template <> struct Codec<NodalLoadV1> : RecordCodec<NodalLoadV1, &nodal_load_v1_record> {};
template <> struct Codec<MemberLoadKindV1> : TaggedCodec<MemberLoadKindV1, &member_load_kind_v1_union> {};
template <> struct Codec<MemberLoadV1> : RecordCodec<MemberLoadV1, &member_load_v1_record> {};
template <> struct Codec<CombinationFactorV1>
    : RecordCodec<CombinationFactorV1, &combination_factor_v1_record> {};
template <> struct Codec<LoadCombinationV1> : RecordCodec<LoadCombinationV1, &load_combination_v1_record> {};
template <> struct Codec<SecondOrderV1> : RecordCodec<SecondOrderV1, &second_order_v1_record> {};
template <> struct Codec<AnalysisV1> : RecordCodec<AnalysisV1, &analysis_v1_record> {};
// The codec for the root record; the element types of its lists have their own codecs above,
// except core::ResultPin.
template <> struct Codec<ProjectFileV1> : RecordCodec<ProjectFileV1, &project_file_v1_record> {};
}  // namespace quillbeam::io::json
