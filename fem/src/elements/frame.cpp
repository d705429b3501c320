/*
 * Makes Truss or Frame elements from model members and computes their stiffness matrices and end
 * forces. Members pass through element_of, which holds the checks; its two callers differ in how
 * they look up nodes, stiffness and section. Matrices are formed in local axes, with geometric
 * terms added for a non-zero axial force, and the global forms wrap them as Tᵀ·K·T. Releases enter
 * through condensed_local_stiffness in the global stiffness and end forces of a frame, while
 * frame_local_stiffness leaves them out. Keys, release flags and matrix rows share one order,
 * start before end and translations before rotation, so a change to it must be made in all of
 * them.
 */
#include "fem/src/elements/frame.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

#include "core/src/model/entity.hpp"
#include "core/src/model/member_section.hpp"
#include "core/src/model/node_lookup.hpp"
#include "core/src/model/queries.hpp"
#include "fem/src/elements/releases.hpp"

namespace quillbeam::fem {
namespace {

// NaN fails the first test and so does +∞, which value > 0.0 alone would let through.
bool finite_positive(double value) { return std::isfinite(value) && value > 0.0; }

std::unexpected<FemError> member_failure(core::Id member, const ElementError& error) {
    return std::unexpected<FemError>(std::in_place, std::in_place_type<fem_error::ElementFailure>,
                                     member, error);
}

struct Geometry {
    double length = 0.0;
    double cos = 1.0;
    double sin = 0.0;
};

// For (0, 0) to (3, 4) this gives length 5, cos 0.6 and sin 0.8. The direction runs from start to
// end, so swapping the points flips both signs.
std::expected<Geometry, ElementError> element_geometry(Point start, Point end) {
    if (!std::isfinite(start.x) || !std::isfinite(start.y) || !std::isfinite(end.x) ||
        !std::isfinite(end.y)) {
        return std::unexpected(element_error::NonFiniteCoordinate{});
    }
    const double dx = end.x - start.x;
    const double dy = end.y - start.y;
    const double length = std::hypot(dx, dy);
    // Finite but huge coordinates can overflow the length.
    if (!std::isfinite(length)) return std::unexpected(element_error::NonFiniteCoordinate{});
    // A length equal to the limit is rejected too. Coincident nodes end here, before the divisions
    // by length.
    if (length <= min_element_length) return std::unexpected(element_error::TooShort{length});
    return Geometry{length, dx / length, dy / length};
}

// The geometric terms with g = N / (30·L·(1+φ)²), or zeros when N = 0.
struct BendingTerms {
    // k1 is shear per transverse displacement, k2 couples shear with rotation, k3 is the moment at
    // the rotated end and k4 the moment at the other end. Elastic and geometric parts both use
    // this form, so they can be added term by term.
    double k1 = 0.0, k2 = 0.0, k3 = 0.0, k4 = 0.0;
};

// With φ = 0, L = 1 and N = 30, g is 1 and the terms are 36, 3, 4 and −1. A negative N
// (compression) flips every sign and so lowers the bending stiffness.
BendingTerms geometric_terms(const FrameElement& e, double n) {
    if (n == 0.0) return {};
    const double l = e.length;
    const double phi = 12.0 * e.shear_flexibility / (l * l);
    const double g = n / (30.0 * l * (1.0 + phi) * (1.0 + phi));
    return {g * (36.0 + 60.0 * phi + 30.0 * phi * phi), g * 3.0 * l,
            g * (4.0 + 5.0 * phi + 2.5 * phi * phi) * l * l,
            -g * (1.0 + 5.0 * phi + 2.5 * phi * phi) * l * l};
}

// The shear row of the end is the negative of the start's, and so are the axial rows, which keeps
// the end forces in balance. Equal transverse displacement of both ends gives no force, since k1
// and −k1 cancel.
Matrix6 frame_matrix(double ka, BendingTerms t) {
    Matrix6 k;
    k << ka, 0, 0, -ka, 0, 0,          //
        0, t.k1, t.k2, 0, -t.k1, t.k2,  //
        0, t.k2, t.k3, 0, -t.k2, t.k4,  //
        -ka, 0, 0, ka, 0, 0,            //
        0, -t.k1, -t.k2, 0, t.k1, -t.k2,  //
        0, t.k2, t.k4, 0, -t.k2, t.k3;
    return k;
}

// Block diagonal with one [[c, s], [−s, c]] (and 1 for a rotation) per node.
template <typename Matrix, Eigen::Index per_node>
Matrix node_rotation_blocks(double c, double s) {
    // The identity supplies the 1 for each rotation and exact zeros elsewhere. Its size comes from
    // the type, so Matrix must be a fixed-size one.
    Matrix t = Matrix::Identity();
    for (Eigen::Index n = 0; n < Matrix::RowsAtCompileTime; n += per_node) {
        t(n, n) = c;
        t(n, n + 1) = s;
        t(n + 1, n) = -s;
        t(n + 1, n + 1) = c;
    }
    return t;
}

}  // namespace

// The order is that of the local freedoms u₁, v₁, θ₁, u₂, v₂, θ₂, so a flag's position is also its
// matrix row.
std::array<bool, 6> release_flags(const core::EndReleases& r) {
    return {r.start_axial, r.start_shear, r.start_moment, r.end_axial, r.end_shear, r.end_moment};
}

namespace {

// What the element of a member takes from the model besides the member itself. Null nodes are
// missing; the section is null when missing (the stiffness then holds the error).
struct MemberSources {
    const core::Node* start = nullptr;
    const core::Node* end = nullptr;
    // Dereferenced without a null test, so it must point at a result even when that result is an
    // error.
    const std::expected<core::SectionStiffness, core::Entity>* stiffness = nullptr;
    const core::Section* section = nullptr;
};

// The first failure is the one reported: start node, end node, stiffness, geometry, EA, and for
// frames EI, shear rigidity and releases.
FemResult<Element> element_of(const core::Member& member, const MemberSources& sources) {
    const core::Id id = member.id;
    if (sources.start == nullptr) {
        return std::unexpected(fem_error::MissingReference{
            id, core::Entity{core::EntityKind::node, member.start_node}});
    }
    if (sources.end == nullptr) {
        return std::unexpected(fem_error::MissingReference{
            id, core::Entity{core::EntityKind::node, member.end_node}});
    }
    const auto& stiffness = *sources.stiffness;
    if (!stiffness) return std::unexpected(fem_error::MissingReference{id, stiffness.error()});

    // Asked only after the stiffness test, so a missing section has already been returned as an
    // error.
    const bool truss = core::member_is_truss_bar(member, sources.section);
    const Point a{sources.start->x, sources.start->y};
    const Point b{sources.end->x, sources.end->y};
    auto geometry = element_geometry(a, b);
    if (!geometry) return member_failure(id, geometry.error());

    const DofKey su{member.start_node, DofKind::Ux}, sv{member.start_node, DofKind::Uy},
        sr{member.start_node, DofKind::Rz}, eu{member.end_node, DofKind::Ux},
        ev{member.end_node, DofKind::Uy}, er{member.end_node, DofKind::Rz};

    const double ea = stiffness->axial_rigidity;
    if (!finite_positive(ea)) {
        return member_failure(id, element_error::InvalidProperty{"EA", ea});
    }
    if (truss) {
        // Returning here means a truss bar needs no valid EI. It also carries no Rz keys and so
        // asks for no rotation equation at its nodes.
        return Truss{{su, sv, eu, ev}, id, geometry->length, geometry->cos, geometry->sin, ea,
                     0.0};
    }

    const double ei = stiffness->bending_rigidity;
    if (!finite_positive(ei)) {
        return member_failure(id, element_error::InvalidProperty{"EI", ei});
    }
    // Zero makes φ = 0 and leaves the stiffness without shear deformation. Otherwise the ratio
    // EI/GA_s is stored, from which the matrices form φ = 12·(EI/GA_s)/L².
    double shear_flexibility = 0.0;
    if (member.theory == core::BeamTheory::timoshenko) {
        // An absent shear rigidity becomes NaN, so the test below rejects it with the same error
        // as a zero or negative one.
        const double gas =
            stiffness->shear_rigidity.value_or(std::numeric_limits<double>::quiet_NaN());
        if (!finite_positive(gas)) {
            return member_failure(id, element_error::InvalidProperty{"GA_s", gas});
        }
        shear_flexibility = ei / gas;
    }

    FrameElement frame;
    frame.length = geometry->length;
    frame.cos = geometry->cos;
    frame.sin = geometry->sin;
    frame.ea = ea;
    frame.ei = ei;
    frame.shear_flexibility = shear_flexibility;
    frame.releases = member.releases;
    if (core::has_any_release(member.releases)) {
        // The check is given the frame with its length and rigidities already filled in, so it has
        // to follow those assignments.
        auto checked = check_releases(frame, member.releases);
        if (!checked) return member_failure(id, checked.error());
    }
    return Frame{{su, sv, sr, eu, ev, er}, id, frame};
}

// The pointer leads into the model and holds only while the model is alive and the section stays
// in place.
const core::Section* section_or_null(const core::Model& model, core::Id id) {
    const auto section = core::section_by_id(model, id);
    return section ? &section->get() : nullptr;
}

const core::Node* node_or_null(const core::Model& model, core::Id id) {
    const auto node = core::node_by_id(model, id);
    return node ? &node->get() : nullptr;
}

}  // namespace

FemResult<Element> element_from_member(const core::Model& model, const core::Member& member) {
    // Kept in a named local because element_of receives its address.
    const auto stiffness = core::member_stiffness(model, member);
    return element_of(member, {node_or_null(model, member.start_node),
                               node_or_null(model, member.end_node), &stiffness,
                               section_or_null(model, member.section_id)});
}

FemResult<std::vector<Element>> elements_of_members(const core::Model& model) {
    // The constants depend only on the member's material and section: most models hold few
    // such pairs and many members.
    struct Constants {
        std::expected<core::SectionStiffness, core::Entity> stiffness;
        const core::Section* section = nullptr;
    };
    std::map<std::pair<core::Id, core::Id>, Constants> constants;
    const core::NodeLookup nodes(model);
    std::vector<Element> elements;
    elements.reserve(model.members.size());
    for (const auto& [id, member] : model.members) {
        // A new pair gets an empty entry that is filled just below; later members with the same
        // pair reuse it. A thousand members over two pairs compute the stiffness twice.
        auto [at, added] = constants.try_emplace({member.material_id, member.section_id});
        if (added) {
            // An error is stored like a value, but it is not reused: element_of fails for this
            // very member and the function returns.
            at->second = {core::member_stiffness(model, member),
                          section_or_null(model, member.section_id)};
        }
        auto element = element_of(member, {nodes.find(member.start_node),
                                           nodes.find(member.end_node), &at->second.stiffness,
                                           at->second.section});
        // One bad member ends the whole call, so a caller gets either an element for every member,
        // in the model's order, or the first error.
        if (!element) return std::unexpected(element.error());
        elements.push_back(std::move(*element));
    }
    return elements;
}

// The span looks into the element itself, so it must not be used after the element is gone or
// moved.
std::span<const DofKey> element_dofs(const Element& element) {
    return std::visit([](const auto& e) { return std::span<const DofKey>(e.dofs); }, element);
}

// Index 2 is the start rotation and 5 the end rotation. Rotation is the same in local and global
// axes, so a released moment cuts Rz off completely. An axial or shear release leaves Ux and Uy
// reported as connected.
bool element_connects(const Element& element, std::size_t i) {
    const auto* frame = std::get_if<Frame>(&element);
    if (frame == nullptr) return true;
    const core::EndReleases& r = frame->element.releases;
    return !((i == 2 && r.start_moment) || (i == 5 && r.end_moment));
}

// A frame with a released start moment yields five keys, without the start node's Rz.
std::vector<DofKey> element_dof_keys(const Element& element) {
    const std::span<const DofKey> dofs = element_dofs(element);
    std::vector<DofKey> keys;
    keys.reserve(dofs.size());
    for (std::size_t i = 0; i < dofs.size(); ++i) {
        if (element_connects(element, i)) keys.push_back(dofs[i]);
    }
    return keys;
}

core::Id element_member_id(const Element& element) {
    return std::visit([](const auto& e) { return e.member_id; }, element);
}

double element_length(const Element& element) {
    if (const auto* truss = std::get_if<Truss>(&element)) return truss->length;
    return std::get<Frame>(element).element.length;
}

// Both a non-zero axial force and at least one non-zero initial displacement are needed; either
// alone gives false.
bool has_imperfection_effect(const FrameElement& element) {
    if (element.axial_force == 0.0) return false;
    const Vector6& slots = element.initial_displacements;
    return std::any_of(slots.begin(), slots.end(), [](double v) { return v != 0.0; });
}

bool has_imperfection_effect(const Element& element) {
    const auto* frame = std::get_if<Frame>(&element);
    return frame != nullptr && has_imperfection_effect(frame->element);
}

// With φ = 0, L = 2 and EI = 8 the terms are k1 = 12, k2 = 12, k3 = 16 and k4 = 8. A larger φ
// lowers k4 fastest: it is zero at φ = 2 and negative beyond.
Matrix6 frame_local_stiffness(const FrameElement& e) {
    const double l = e.length;
    const double phi = 12.0 * e.shear_flexibility / (l * l);
    const double ei = e.ei;
    BendingTerms t{12.0 * ei / ((1.0 + phi) * l * l * l), 6.0 * ei / ((1.0 + phi) * l * l),
                   (4.0 + phi) * ei / ((1.0 + phi) * l), (2.0 - phi) * ei / ((1.0 + phi) * l)};
    if (e.axial_force != 0.0) {
        const BendingTerms g = geometric_terms(e, e.axial_force);
        t.k1 += g.k1;
        t.k2 += g.k2;
        t.k3 += g.k3;
        t.k4 += g.k4;
    }
    return frame_matrix(e.ea / l, t);
}

// Uses the force passed in and ignores the one stored in the element. The axial rows stay zero.
Matrix6 geometric_stiffness(const FrameElement& element, double axial_force) {
    return frame_matrix(0.0, geometric_terms(element, axial_force));
}

// An axial force acts only across the bar, as N/L. An EA of zero is allowed and leaves just that
// part; the length must not be zero.
Matrix4 truss_local_stiffness(double length, double ea, double axial_force) {
    const double k = ea / length;
    const double g = axial_force == 0.0 ? 0.0 : axial_force / length;
    Matrix4 m;
    m << k, 0, -k, 0,  //
        0, g, 0, -g,   //
        -k, 0, k, 0,   //
        0, -g, 0, g;
    return m;
}

// Only geometry and EA are set; the keys and the member id keep their defaults.
std::expected<Truss, ElementError> truss_from_points(Point start, Point end, double ea) {
    auto geometry = element_geometry(start, end);
    if (!geometry) return std::expected<Truss, ElementError>(std::unexpect, geometry.error());
    if (!finite_positive(ea)) return std::unexpected(element_error::InvalidProperty{"EA", ea});
    Truss truss;
    truss.length = geometry->length;
    truss.cos = geometry->cos;
    truss.sin = geometry->sin;
    truss.ea = ea;
    return truss;
}

// Turns global components into local ones, and its transpose turns them back. For a vertical
// member (c = 0, s = 1) a global displacement (1, 0) becomes (0, −1).
Matrix6 transformation_matrix(double c, double s) {
    return node_rotation_blocks<Matrix6, 3>(c, s);
}

Matrix4 truss_transformation_matrix(double c, double s) {
    return node_rotation_blocks<Matrix4, 2>(c, s);
}

Matrix6 frame_global_stiffness(const FrameElement& element) {
    const Matrix6 t = transformation_matrix(element.cos, element.sin);
    // Condensation is done before the rotation because releases are defined along the member's own
    // axes.
    const Matrix6 tk = t.transpose() * condensed_local_stiffness(element);
    return tk * t;
}

Matrix4 truss_global_stiffness(const Truss& truss) {
    const Matrix4 t = truss_transformation_matrix(truss.cos, truss.sin);
    const Matrix4 tk = t.transpose() * truss_local_stiffness(truss.length, truss.ea,
                                                             truss.axial_force);
    return tk * t;
}

// The displacements come in global axes and the forces go out in local ones. Only stiffness times
// displacement is computed; loads along the member are not part of it.
Vector6 frame_local_end_forces(const FrameElement& element, const Vector6& global_displacements) {
    const Eigen::Map<const Eigen::Matrix<double, 6, 1>> u(global_displacements.data());
    const Eigen::Matrix<double, 6, 1> local = transformation_matrix(element.cos, element.sin) * u;
    const Eigen::Matrix<double, 6, 1> f = condensed_local_stiffness(element) * local;
    return {f(0), f(1), f(2), f(3), f(4), f(5)};
}

// With EA/L = 100 and no axial force, moving the end 0.01 along the bar gives (−1, 0, 1, 0), so
// tension is negative at the start and positive at the end.
Vector4 truss_local_end_forces(const Truss& truss, const Vector4& global_displacements) {
    const Eigen::Map<const Eigen::Matrix<double, 4, 1>> u(global_displacements.data());
    const Eigen::Matrix<double, 4, 1> local =
        truss_transformation_matrix(truss.cos, truss.sin) * u;
    const Eigen::Matrix<double, 4, 1> f =
        truss_local_stiffness(truss.length, truss.ea, truss.axial_force) * local;
    return {f(0), f(1), f(2), f(3)};
}

}  // namespace quillbeam::fem
