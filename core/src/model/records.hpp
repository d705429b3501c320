#pragma once
// The records of the structural model and of the open document. Plain data, no behaviour:
// every change of a Model goes through the checked operations (edit.hpp), each success
// raising `revision` by one.
//
// Units: lengths and positions m, forces N, moments N·m, distributed loads N/m, stresses and
// moduli Pa, densities kg/m³, angles and rotations rad, temperatures K.
// Axes: global x to the right, y up; rotations and moments counterclockwise positive.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "core/src/units/mod.hpp"

namespace quillbeam::core {

// Identifiers are unique per kind of record and greater than zero once stored.
using Id = std::uint64_t;

enum class ResultPin : std::uint8_t { deflection, moment, shear, axial, reaction };

enum class AnalysisOrder : std::uint8_t {
    first_order,   // linear; combinations are superposed from their cases
    second_order,  // equilibrium on the deformed structure; combinations solved directly
};

struct AnalysisSettings {
    AnalysisOrder order = AnalysisOrder::first_order;
    std::uint32_t max_iterations = 50;
    double displacement_tolerance = 1e-8;
    double residual_tolerance = 1e-8;
    std::uint32_t member_subdivisions = 4;  // parts per member in second-order and buckling runs

    friend bool operator==(const AnalysisSettings&, const AnalysisSettings&) = default;
};

struct Node {
    Id id = 0;
    double x = 0.0;  // m
    double y = 0.0;  // m
    std::optional<std::string> label{};
    std::map<std::string, std::string> metadata{};  // carried along and saved, never interpreted

    friend bool operator==(const Node&, const Node&) = default;
};

enum class MemberKind : std::uint8_t {
    frame,  // axial force, shear and bending
    truss,  // axial force only, as if pinned at both ends
};

enum class BeamTheory : std::uint8_t {
    euler_bernoulli,  // no shear deformation (the default)
    timoshenko,       // shear deformation through the section's shear area
};

// True means the component is not passed between the member end and its node.
struct EndReleases {
    bool start_axial = false;
    bool start_shear = false;
    bool start_moment = false;
    bool end_axial = false;
    bool end_shear = false;
    bool end_moment = false;

    friend bool operator==(const EndReleases&, const EndReleases&) = default;
};

// Local x runs from start_node to end_node; local y is x turned 90° counterclockwise.
struct Member {
    Id id = 0;
    MemberKind kind = MemberKind::frame;
    Id start_node = 0;
    Id end_node = 0;
    Id material_id = 0;
    Id section_id = 0;
    BeamTheory theory = BeamTheory::euler_bernoulli;
    EndReleases releases{};
    // Initial bow e₀, m: the stress-free axis is e₀·sin(πx/L) along local +y (second order only).
    double bow_imperfection = 0.0;
    std::optional<Id> profile_id{};
    std::optional<std::string> label{};

    friend bool operator==(const Member&, const Member&) = default;
};

struct Material {
    Id id = 0;
    std::string name{};
    double young_modulus = 0.0;      // E, Pa
    double poisson_ratio = 0.0;      // ν; G = E / (2(1 + ν))
    double density = 0.0;            // ρ, kg/m³
    double thermal_expansion = 0.0;  // α, 1/K; 0 means not given
    std::optional<std::string> description{};

    friend bool operator==(const Material&, const Material&) = default;
};

// Section shapes. Dimensions in m unless stated; the kind order below is the model core's
// order (the variant index is the kind's tag).
struct RectangularShape {
    double width = 0.0, height = 0.0;
    friend bool operator==(const RectangularShape&, const RectangularShape&) = default;
};
struct CircularShape {
    double diameter = 0.0;
    friend bool operator==(const CircularShape&, const CircularShape&) = default;
};
// No geometry; cannot be turned by 90°.
struct GenericShape {
    double area = 0.0;     // m²
    double inertia = 0.0;  // m⁴, about the horizontal axis
    friend bool operator==(const GenericShape&, const GenericShape&) = default;
};
struct IProfileShape {
    double height = 0.0, flange_width = 0.0, web_thickness = 0.0, flange_thickness = 0.0,
           root_radius = 0.0;
    friend bool operator==(const IProfileShape&, const IProfileShape&) = default;
};
struct TaperedIShape {
    double height = 0.0, flange_width = 0.0, web_thickness = 0.0, flange_thickness = 0.0,
           root_radius = 0.0, toe_radius = 0.0;
    double flange_slope = 0.0;  // rise per run of the inner flange face, e.g. 0.14
    friend bool operator==(const TaperedIShape&, const TaperedIShape&) = default;
};
struct ChannelShape {
    double height = 0.0, flange_width = 0.0, web_thickness = 0.0, flange_thickness = 0.0,
           root_radius = 0.0;
    friend bool operator==(const ChannelShape&, const ChannelShape&) = default;
};
struct AsymmetricIShape {
    double height = 0.0, top_flange_width = 0.0, top_flange_thickness = 0.0,
           bottom_flange_width = 0.0, bottom_flange_thickness = 0.0, web_thickness = 0.0;
    friend bool operator==(const AsymmetricIShape&, const AsymmetricIShape&) = default;
};
struct TSectionShape {
    double height = 0.0, flange_width = 0.0, web_thickness = 0.0, flange_thickness = 0.0;
    friend bool operator==(const TSectionShape&, const TSectionShape&) = default;
};
struct AngleShape {
    double height = 0.0, width = 0.0, thickness = 0.0, root_radius = 0.0;
    friend bool operator==(const AngleShape&, const AngleShape&) = default;
};
struct HollowRectangularShape {
    double width = 0.0, height = 0.0, thickness = 0.0;
    friend bool operator==(const HollowRectangularShape&, const HollowRectangularShape&) = default;
};
struct HollowCircularShape {
    double diameter = 0.0, thickness = 0.0;
    friend bool operator==(const HollowCircularShape&, const HollowCircularShape&) = default;
};

struct SectionPart;
struct BuiltUpShape {
    std::vector<SectionPart> parts{};
    friend bool operator==(const BuiltUpShape&, const BuiltUpShape&);
};

using SectionShape =
    std::variant<RectangularShape, CircularShape, GenericShape, IProfileShape, TaperedIShape,
                 ChannelShape, AsymmetricIShape, TSectionShape, AngleShape,
                 HollowRectangularShape, HollowCircularShape, BuiltUpShape>;

// One part of a built-up section. Its shape is of any kind but generic and built_up.
struct SectionPart {
    std::optional<std::string> label{};
    SectionShape shape = RectangularShape{};
    // Centre of the part's bounding box, after turning and mirroring, in section axes, m.
    double offset_x = 0.0;
    double offset_y = 0.0;
    bool rotated_90 = false;
    bool flipped_y = false;  // mirrored top to bottom
    bool flipped_x = false;  // mirrored left to right
    std::optional<Id> material_id{};  // absent: the member's material

    friend bool operator==(const SectionPart&, const SectionPart&) = default;
};

inline bool operator==(const BuiltUpShape& a, const BuiltUpShape& b) { return a.parts == b.parts; }

struct Section {
    Id id = 0;
    std::string name{};
    SectionShape shape = RectangularShape{};
    bool rotated_90 = false;  // the member bends about the minor axis of the shape

    friend bool operator==(const Section&, const Section&) = default;
};

struct MemberProfile {
    Id id = 0;
    std::string name{};
    Id section_id = 0;
    Id material_id = 0;
    BeamTheory default_theory = BeamTheory::euler_bernoulli;

    friend bool operator==(const MemberProfile&, const MemberProfile&) = default;
};

struct Springs {
    double kx = 0.0;   // N/m
    double ky = 0.0;   // N/m
    double krz = 0.0;  // N·m/rad
    friend bool operator==(const Springs&, const Springs&) = default;
};

// Kept in Model::supports under the id of its node.
struct Support {
    bool ux = false;  // rigid restraints (true = held), in the support's axes
    bool uy = false;
    bool rz = false;
    Springs springs{};     // 0 means no spring
    double angle = 0.0;  // support axes x′, y′ turned counterclockwise from global, rad

    friend bool operator==(const Support&, const Support&) = default;
};

// Prescribed displacement in the support's axes (global when its angle is 0).
struct SupportDisplacement {
    double ux = 0.0;  // m
    double uy = 0.0;  // m
    double rz = 0.0;  // rad
    friend bool operator==(const SupportDisplacement&, const SupportDisplacement&) = default;
};

enum class LoadCategory : std::uint8_t { dead, live, snow, wind, custom };

struct Gravity {
    double gx = 0.0;  // m/s²
    double gy = -9.80665;
    friend bool operator==(const Gravity&, const Gravity&) = default;
};

struct LoadCase {
    Id id = 0;
    std::string name{};
    std::string description{};
    std::optional<LoadCategory> category{};  // none: the case has no category
    bool active = true;
    bool include_self_weight = false;  // adds ρ·A·g of every member
    Gravity gravity{};
    std::map<Id, SupportDisplacement> support_displacements{};  // by node id
    // Global sway imperfection φ₀, rad; second order adds the notional load −φ₀·V along +x.
    double sway_imperfection = 0.0;

    friend bool operator==(const LoadCase&, const LoadCase&) = default;
};

// In global axes.
struct NodalLoad {
    Id id = 0;
    Id load_case_id = 0;
    Id node_id = 0;
    double fx = 0.0;  // N
    double fy = 0.0;  // N
    double mz = 0.0;  // N·m

    friend bool operator==(const NodalLoad&, const NodalLoad&) = default;
};

enum class CoordinateSystem : std::uint8_t {
    local,             // along the member's local x and y
    global,            // along global x and y, per metre of member length
    global_projected,  // qy per metre of horizontal projection, qx per metre of vertical projection
};

// Member-load kinds. Positions are distances from the start node along the member, m.
struct UniformLoad {
    double qx = 0.0, qy = 0.0;  // N/m over the whole member
    friend bool operator==(const UniformLoad&, const UniformLoad&) = default;
};
struct PartialUniformLoad {
    double start = 0.0, end = 0.0, qx = 0.0, qy = 0.0;
    friend bool operator==(const PartialUniformLoad&, const PartialUniformLoad&) = default;
};
struct LinearlyVaryingLoad {
    double start = 0.0, end = 0.0, qx_start = 0.0, qy_start = 0.0, qx_end = 0.0, qy_end = 0.0;
    friend bool operator==(const LinearlyVaryingLoad&, const LinearlyVaryingLoad&) = default;
};
struct ConcentratedForceLoad {
    double position = 0.0, fx = 0.0, fy = 0.0;  // m, N, N
    friend bool operator==(const ConcentratedForceLoad&, const ConcentratedForceLoad&) = default;
};
struct ThermalLoad {
    double delta_t_uniform = 0.0;   // K, uniform temperature change
    double delta_t_gradient = 0.0;  // K, +y face minus −y face
    friend bool operator==(const ThermalLoad&, const ThermalLoad&) = default;
};
struct ConcentratedMomentLoad {
    double position = 0.0, mz = 0.0;  // m, N·m
    friend bool operator==(const ConcentratedMomentLoad&, const ConcentratedMomentLoad&) = default;
};

// The variant index is the kind's tag.
using MemberLoadKind = std::variant<UniformLoad, PartialUniformLoad, LinearlyVaryingLoad,
                                    ConcentratedForceLoad, ThermalLoad, ConcentratedMomentLoad>;

struct MemberLoad {
    Id id = 0;
    Id load_case_id = 0;
    Id member_id = 0;
    CoordinateSystem coordinate_system = CoordinateSystem::local;
    MemberLoadKind kind = UniformLoad{};

    friend bool operator==(const MemberLoad&, const MemberLoad&) = default;
};

struct CombinationFactor {
    Id load_case_id = 0;
    double factor = 0.0;
    friend bool operator==(const CombinationFactor&, const CombinationFactor&) = default;
};

struct LoadCombination {
    Id id = 0;
    std::string name{};
    std::string description{};
    std::vector<CombinationFactor> factors{};  // in the user's order
    // φ₀, rad; in second order it replaces the sway imperfections of the cases.
    double sway_imperfection = 0.0;

    friend bool operator==(const LoadCombination&, const LoadCombination&) = default;
};

struct Model {
    std::uint64_t revision = 0;  // +1 for every successful checked edit
    std::map<Id, Node> nodes{};
    std::map<Id, Member> members{};
    std::map<Id, Material> materials{};
    std::map<Id, Section> sections{};
    std::map<Id, MemberProfile> member_profiles{};
    std::map<Id, Support> supports{};  // by node id
    std::map<Id, LoadCase> load_cases{};
    std::map<Id, NodalLoad> nodal_loads{};
    std::map<Id, MemberLoad> member_loads{};
    std::map<Id, LoadCombination> load_combinations{};
    AnalysisSettings analysis{};

    friend bool operator==(const Model&, const Model&) = default;
};

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The open document.
struct Project {
    std::string name{};
    std::optional<std::string> description{};
    std::optional<std::string> author{};
    Model model{};
    std::map<Id, Rgb> section_colors{};  // by section id
    std::map<Id, Id> joint_through{};    // node id → member drawn through that joint in 3D
    std::set<ResultPin> pinned_results{};
    DisplayUnits units{};

    friend bool operator==(const Project&, const Project&) = default;
};

// A document with the given name, an empty model and the structural display units.
Project new_project(std::string name);

}  // namespace quillbeam::core
