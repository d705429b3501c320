/*
 * Turns the loads of one load case into pieces in element axes and adds their equivalent nodal
 * loads to a global load vector. case_load_pieces resolves the member loads first and then appends
 * self-weight, so its list need not be in member order. MemberLoadIndex orders the pieces by
 * member without moving them, and add_element_loads walks the elements, collects a member's pieces
 * from the index and scatters the resulting values through the dof map. The lookups remember where
 * the last one ended, which makes ascending queries cheap and leaves other orders correct through
 * a search. Failures come back as FemResult errors.
 */
#include "fem/src/assembly/element_loads.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <string>

#include "core/src/model/entity.hpp"
#include "core/src/model/member_section.hpp"
#include "core/src/model/queries.hpp"

namespace quillbeam::fem {
namespace {

// Load positions may lie this far (m) outside the member and are then clamped onto it; a
// loaded interval must be longer than this.
constexpr double position_tolerance = 1e-9;

// These reasons travel inside ThermalLoadRejected. They are string literals, which live for the
// whole run, so the pointer stays valid wherever the error goes.
constexpr const char* no_expansion = "the material has no thermal expansion coefficient";
constexpr const char* truss_gradient = "a truss member cannot carry a temperature gradient";
constexpr const char* no_depth = "the section has no depth for a temperature gradient";

// Length and direction of an element: cos and sin place its x axis in the global axes. The
// defaults describe an element lying along global x.
struct Axes {
    double length = 0.0;
    double cos = 1.0;
    double sin = 0.0;
};

// Gives both element kinds one shape, so the load resolution below needs no case for trusses.
// Anything that is not a Truss is taken as a Frame, and std::get would throw for a further
// alternative.
Axes element_axes(const Element& element) {
    if (const auto* truss = std::get_if<Truss>(&element)) {
        return {truss->length, truss->cos, truss->sin};
    }
    const FrameElement& e = std::get<Frame>(element).element;
    return {e.length, e.cos, e.sin};
}

// (qx, qy) in element axes.
struct Pair {
    double x = 0.0;
    double y = 0.0;
};

// Global components to element axes. On a vertical element (cos 0, sin 1) a global load (3, 0)
// becomes (0, -3): purely transverse, towards the element's negative y.
Pair rotate_into(const Axes& a, Pair q) {
    return {q.x * a.cos + q.y * a.sin, -q.x * a.sin + q.y * a.cos};
}

// Returns intensities per metre of element length in element axes, whichever system they were
// entered in. For a projected load the reduction must come before the rotation, as it acts on
// global components: with cos 0.8 and sin 0.6, (0, -10) first becomes (0, -8) and then (-4.8,
// -6.4). The absolute values keep the load's sign independent of the direction in which the
// element runs.
Pair resolve_distributed(const Axes& a, core::CoordinateSystem system, Pair q) {
    switch (system) {
        case core::CoordinateSystem::local:
            return q;
        case core::CoordinateSystem::global:
            return rotate_into(a, q);
        case core::CoordinateSystem::global_projected:
            // qy per metre of horizontal projection, qx per metre of vertical projection.
            return rotate_into(a, {q.x * std::abs(a.sin), q.y * std::abs(a.cos)});
    }
    return q;
}

// A concentrated force has no length to project, so global_projected is treated the same as
// global.
Pair resolve_force(const Axes& a, core::CoordinateSystem system, Pair f) {
    return system == core::CoordinateSystem::local ? f : rotate_into(a, f);
}

// The position clamped onto [0, L], or nothing when it lies outside.
std::optional<double> clamp_position(double p, double length) {
    if (p < -position_tolerance || p > length + position_tolerance) return std::nullopt;
    return std::clamp(p, 0.0, length);
}

// A loaded stretch in metres from the element's start; clamp_interval yields it only with end
// greater than start.
struct Interval {
    double start = 0.0;
    double end = 0.0;
};

// The length test comes after clamping, because clamping can shorten the interval: on a 5 m
// member, 5 to 5 + 5e-10 clamps to 5 and 5 and is refused. Reversed ends give a negative
// difference and fail as well, and the negated comparison also refuses NaN.
std::optional<Interval> clamp_interval(double start, double end, double length) {
    const std::optional<double> s = clamp_position(start, length);
    if (!s) return std::nullopt;
    const std::optional<double> e = clamp_position(end, length);
    if (!e) return std::nullopt;
    if (!(*e - *s > position_tolerance)) return std::nullopt;
    return Interval{*s, *e};
}

// Keeps two failures apart: an unknown member id gives DoesNotExist, while a member whose
// stiffness cannot be determined gives MissingReference with the cause reported by the query.
FemResult<core::SectionStiffness> stiffness_of_member(const core::Model& model, core::Id id) {
    auto member = core::member_by_id(model, id);
    if (!member) {
        return std::unexpected(fem_error::DoesNotExist{core::Entity{core::EntityKind::member, id}});
    }
    auto stiffness = core::member_stiffness(model, member->get());
    if (!stiffness) return std::unexpected(fem_error::MissingReference{id, stiffness.error()});
    return *stiffness;
}

// Converts temperature changes into the free strain and free curvature that the unrestrained
// member would take. Those are independent of the load's coordinate system, which is not consulted
// here.
FemResult<LoadPiece> thermal_piece(const core::Model& model, const core::MemberLoad& load,
                                   const Element& element, const core::ThermalLoad& t) {
    auto stiffness = stiffness_of_member(model, load.member_id);
    if (!stiffness) return std::unexpected(stiffness.error());
    const auto rejected = [&](const char* reason) {
        return std::unexpected(FemError{fem_error::ThermalLoadRejected{load.id, reason}});
    };
    const double du = t.delta_t_uniform;
    const double dg = t.delta_t_gradient;
    // The section's thermal data is either homogeneous or composite, so one of these pointers is
    // null and the branches below select by that.
    const auto* homogeneous = std::get_if<core::HomogeneousThermal>(&stiffness->thermal);
    const auto* composite = std::get_if<core::CompositeThermal>(&stiffness->thermal);

    // Settled before any strain is computed, since a truss has no bending to take up a gradient. A
    // missing coefficient is reported in preference: a truss with expansion 0 and a gradient of 10
    // gets no_expansion, not truss_gradient.
    if (std::holds_alternative<Truss>(element) && (dg != 0.0 || std::isnan(dg))) {
        const bool lacks = homogeneous ? homogeneous->expansion == 0.0
                                       : composite->missing_expansion;
        return rejected(lacks ? no_expansion : truss_gradient);
    }
    load_piece::Thermal piece;
    if (composite) {
        if (composite->missing_expansion) return rejected(no_expansion);
        // In a composite section both temperature parts feed both results: a uniform change can
        // also bend it and a gradient can also stretch it. The homogeneous branch has no such
        // coupling.
        piece.strain = composite->mean_expansion * du + composite->strain_per_gradient * dg;
        piece.curvature =
            composite->curvature_per_uniform * du + composite->curvature_per_gradient * dg;
    } else {
        // An expansion of exactly 0 counts as not given, and the load is refused even when both
        // temperature changes are zero.
        if (homogeneous->expansion == 0.0) return rejected(no_expansion);
        piece.strain = homogeneous->expansion * du;
        // The depth is demanded only when there is a gradient, so a uniform change works on a
        // section without one. With expansion 1.2e-5, a gradient of 20 and a depth of 0.3, the
        // curvature is -8e-4.
        if (dg != 0.0) {
            if (!homogeneous->depth) return rejected(no_depth);
            // A warmer +y face lengthens the +y fibres: the free curvature is negative.
            piece.curvature = -homogeneous->expansion * dg / *homogeneous->depth;
        }
    }
    // Finite inputs can still overflow in the products, and a depth of 0 divides to infinity;
    // neither may reach the load vector.
    if (!std::isfinite(piece.strain) || !std::isfinite(piece.curvature)) {
        return std::unexpected(fem_error::NonFiniteMemberLoad{load.id});
    }
    return piece;
}

// Maps a load onto one of the piece kinds, with positions clamped onto the element and components
// in its axes. The final branch passes whatever kind is left to thermal_piece, so a newly added
// load kind needs a branch of its own before it.
FemResult<LoadPiece> resolve_member_load(const core::Model& model, const core::MemberLoad& load,
                                         const Element& element) {
    const Axes a = element_axes(element);
    const core::CoordinateSystem system = load.coordinate_system;
    const auto outside = [&] {
        return std::unexpected(FemError{fem_error::MemberLoadOutside{load.id, a.length}});
    };
    return std::visit(
        [&](const auto& kind) -> FemResult<LoadPiece> {
            using Kind = std::decay_t<decltype(kind)>;
            if constexpr (std::is_same_v<Kind, core::UniformLoad>) {
                // A full-length load is stored as a linearly varying one with equal end values, so
                // later steps handle a single distributed form.
                const Pair q = resolve_distributed(a, system, {kind.qx, kind.qy});
                return load_piece::Distributed{0.0, a.length, q.x, q.x, q.y, q.y};
            } else if constexpr (std::is_same_v<Kind, core::PartialUniformLoad>) {
                const auto span = clamp_interval(kind.start, kind.end, a.length);
                if (!span) return outside();
                const Pair q = resolve_distributed(a, system, {kind.qx, kind.qy});
                return load_piece::Distributed{span->start, span->end, q.x, q.x, q.y, q.y};
            } else if constexpr (std::is_same_v<Kind, core::LinearlyVaryingLoad>) {
                const auto span = clamp_interval(kind.start, kind.end, a.length);
                if (!span) return outside();
                // Both end intensities are resolved separately with the same axes. The
                // transformation is linear, so interpolating between the results matches
                // transforming the load at any point between.
                const Pair q0 = resolve_distributed(a, system, {kind.qx_start, kind.qy_start});
                const Pair q1 = resolve_distributed(a, system, {kind.qx_end, kind.qy_end});
                return load_piece::Distributed{span->start, span->end, q0.x, q1.x, q0.y, q1.y};
            } else if constexpr (std::is_same_v<Kind, core::ConcentratedForceLoad>) {
                const auto p = clamp_position(kind.position, a.length);
                if (!p) return outside();
                const Pair f = resolve_force(a, system, {kind.fx, kind.fy});
                return load_piece::PointForce{*p, f.x, f.y};
            } else if constexpr (std::is_same_v<Kind, core::ConcentratedMomentLoad>) {
                const auto p = clamp_position(kind.position, a.length);
                if (!p) return outside();
                // A moment about z is the same in global and element axes, so it needs no
                // rotation.
                return load_piece::PointMoment{*p, kind.mz};
            } else {
                return thermal_piece(model, load, element, kind);
            }
        },
        load.kind);
}

}  // namespace

// Stops at the first error, so a caller gets either the complete list or none. Member loads keep
// the order of model.member_loads, and self-weight pieces follow in element order.
FemResult<std::vector<MemberLoadPiece>> case_load_pieces(const core::Model& model,
                                                         core::Id load_case_id,
                                                         const std::vector<Element>& elements) {
    auto load_case = core::load_case_by_id(model, load_case_id);
    if (!load_case) {
        return std::unexpected(
            fem_error::DoesNotExist{core::Entity{core::EntityKind::load_case, load_case_id}});
    }
    std::vector<MemberLoadPiece> pieces;
    const Element* element = nullptr;
    for (const auto& [id, load] : model.member_loads) {
        if (load.load_case_id != load_case_id) continue;
        // The previous element serves as a hint: consecutive loads on the same or the next member
        // are found without a search.
        element = find_element_of_member_after(elements, load.member_id, element);
        if (element == nullptr) {
            return std::unexpected(fem_error::MemberLoadOnMissingMember{id, load.member_id});
        }
        // Raw values are checked before resolving, so a non-finite input is reported as such and
        // not as a position outside the member.
        for (const core::NamedValue& value : core::member_load_values(load)) {
            if (!std::isfinite(value.value)) {
                return std::unexpected(fem_error::NonFiniteMemberLoad{id});
            }
        }
        auto piece = resolve_member_load(model, load, *element);
        if (!piece) return std::unexpected(piece.error());
        pieces.push_back({piece_source::Load{id}, *piece, load.member_id});
    }

    if (load_case->get().include_self_weight) {
        const core::Gravity g = load_case->get().gravity;
        // Walks elements, not members, so a member without an element receives no self-weight.
        for (const Element& element : elements) {
            const core::Id member = element_member_id(element);
            auto stiffness = stiffness_of_member(model, member);
            if (!stiffness) return std::unexpected(stiffness.error());
            // The direction is carried by the sign of gravity: gy = -9.81 with 100 kg/m gives wy =
            // -981 N/m. This is already per metre of element length, hence the plain rotation
            // below without projection.
            const double wx = g.gx * stiffness->mass_per_length;  // N/m of element length
            const double wy = g.gy * stiffness->mass_per_length;
            if (!std::isfinite(wx) || !std::isfinite(wy)) {
                return std::unexpected(fem_error::NonFiniteSelfWeight{member});
            }
            const Axes a = element_axes(element);
            const Pair q = rotate_into(a, {wx, wy});
            pieces.push_back({piece_source::SelfWeight{},
                              load_piece::Distributed{0.0, a.length, q.x, q.x, q.y, q.y},
                              member});
        }
    }
    return pieces;
}

// Pieces of a member keep their list order. Members without pieces have no key, so look them up
// with find and not by assuming an entry.
std::map<core::Id, std::vector<LoadPiece>> group_loads_by_member(
    const std::vector<MemberLoadPiece>& pieces) {
    std::map<core::Id, std::vector<LoadPiece>> groups;
    for (const MemberLoadPiece& p : pieces) groups[p.member_id].push_back(p.piece);
    return groups;
}

// Builds an ascending view of the pieces: order_ holds positions in the list, sorted_ids_ the
// member id at each of those positions, and members_ the distinct ids. For ids 1, 3, 1, 2, 3 the
// order becomes 0, 2, 3, 1, 4. The stable sort keeps a member's pieces in list order.
MemberLoadIndex::MemberLoadIndex(const std::vector<MemberLoadPiece>& pieces) : all_(pieces) {
    order_.resize(pieces.size());
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    // A case's pieces mostly come in member order already, and then stay in list order.
    if (!std::ranges::is_sorted(pieces, {}, &MemberLoadPiece::member_id)) {
        std::ranges::stable_sort(order_, {}, [&](std::size_t i) { return pieces[i].member_id; });
    }
    sorted_ids_.reserve(order_.size());
    for (const std::size_t i : order_) {
        sorted_ids_.push_back(pieces[i].member_id);
        // Comparing with the last entry is enough to drop duplicates, because equal ids are
        // adjacent by now.
        if (members_.empty() || members_.back() != pieces[i].member_id) {
            members_.push_back(pieces[i].member_id);
        }
    }
}

// Position of the member's first piece, or where it would stand if it has none; callers must
// therefore compare the id found there. With sorted ids 1, 1, 2, 3, 3 and next_ at 2 after reading
// member 1, a query for 2 answers at once, while asking for 1 again falls through to the binary
// search and gives 0.
std::size_t MemberLoadIndex::run_start(core::Id member_id) const {
    const std::size_t n = sorted_ids_.size();
    // With the ids ascending, these two make next_ the lower bound.
    if (next_ <= n && (next_ == 0 || sorted_ids_[next_ - 1] < member_id) &&
        (next_ == n || !(sorted_ids_[next_] < member_id))) {
        return next_;
    }
    return static_cast<std::size_t>(std::ranges::lower_bound(sorted_ids_, member_id) -
                                    sorted_ids_.begin());
}

// The result refers to scratch_, which the next call overwrites, so use or copy it before then. It
// is empty for a member without pieces.
const std::vector<LoadPiece>& MemberLoadIndex::pieces_of(core::Id member_id) {
    scratch_.clear();
    std::size_t at = run_start(member_id);
    for (; at < sorted_ids_.size() && sorted_ids_[at] == member_id; ++at) {
        scratch_.push_back(all_[order_[at]].piece);
    }
    // The end of this run is where the next higher member starts, which is what run_start tries
    // first.
    next_ = at;
    return scratch_;
}

// Leaves next_ alone, so asking here before pieces_of does not spoil the shortcut.
bool MemberLoadIndex::has_pieces(core::Id member_id) const {
    const std::size_t at = run_start(member_id);
    return at < sorted_ids_.size() && sorted_ids_[at] == member_id;
}

// Tries a binary search and verifies the hit, then scans the whole list in case it is not in id
// order. A member with no element therefore costs a full scan before null is returned.
const Element* find_element_of_member(const std::vector<Element>& elements, core::Id member_id) {
    const auto it = std::lower_bound(
        elements.begin(), elements.end(), member_id,
        [](const Element& e, core::Id id) { return element_member_id(e) < id; });
    if (it != elements.end() && element_member_id(*it) == member_id) return &*it;
    const auto scan = std::find_if(elements.begin(), elements.end(), [&](const Element& e) {
        return element_member_id(e) == member_id;
    });
    return scan == elements.end() ? nullptr : &*scan;
}

// last is null or an earlier result from this same vector, which must not have been reallocated
// since. For loads on members 1, 1, 2 the second call returns last itself and the third last + 1.
const Element* find_element_of_member_after(const std::vector<Element>& elements,
                                            core::Id member_id, const Element* last) {
    // In a list ordered by member id, an element of the member with none of it before is the
    // one the search finds.
    const auto first_of_member = [&](const Element* e) {
        // The range test has to come first: last + 1 may be one past the end, and the first
        // element has no predecessor to read.
        return e >= elements.data() && e < elements.data() + elements.size() &&
               element_member_id(*e) == member_id &&
               (e == elements.data() || element_member_id(*(e - 1)) < member_id);
    };
    if (last != nullptr) {
        if (first_of_member(last)) return last;
        if (first_of_member(last + 1)) return last + 1;
    }
    return find_element_of_member(elements, member_id);
}

// Since the index lists members in ascending order, the result is the lowest id that lacks an
// element.
std::optional<core::Id> first_member_without_element(const std::vector<Element>& elements,
                                                     const MemberLoadIndex& loads) {
    // Both lists ascend by member id as a rule, so they are walked together; a member the walk
    // does not meet is searched for as find_element_of_member does.
    auto element = elements.begin();
    for (const core::Id member : loads.members()) {
        while (element != elements.end() && element_member_id(*element) < member) ++element;
        if (element != elements.end() && element_member_id(*element) == member) continue;
        if (find_element_of_member(elements, member) == nullptr) return member;
    }
    return std::nullopt;
}

// Adds to f without clearing it, so f must already be sized for the equations and may hold other
// loads.
FemResult<void> add_element_loads(Vector& f, const std::vector<Element>& elements,
                                  const std::vector<MemberLoadPiece>& pieces,
                                  const DofMap& dof_map) {
    // The check runs before anything is added, so a load on a member without an element leaves f
    // unchanged. The loop below visits elements only and would otherwise drop such a load
    // silently.
    MemberLoadIndex groups(pieces);
    if (const auto member = first_member_without_element(elements, groups)) {
        return std::unexpected(
            fem_error::DoesNotExist{core::Entity{core::EntityKind::member, *member}});
    }
    ElementLoads loads;  // one record for every element, its storage reused
    std::array<double, 6> values{};
    for (const Element& element : elements) {
        const core::Id member = element_member_id(element);
        // An imperfect frame under axial force has equivalent loads of its own.
        if (!groups.has_pieces(member) && !has_imperfection_effect(element)) continue;
        // An element present only for its imperfection gets an empty piece list here. The scratch
        // list behind the reference is consumed before the next call replaces it.
        load_diagrams_into(element_length(element), groups.pieces_of(member), loads);
        const std::size_t count = element_equivalent_loads_into(element, loads, values);
        const std::span<const DofKey> dofs = element_dofs(element);
        std::optional<std::size_t> equation;
        for (std::size_t i = 0; i < count; ++i) {
            // An end force component that the element does not connect to its node has no equation
            // to act on through this element, so it is passed over.
            if (!element_connects(element, i)) continue;
            const DofKey& key = dofs[i];
            // The equation found last is the hint for the next key; it starts empty for each
            // element.
            equation = dof_map_get_after(dof_map, key, equation);
            if (!equation) return std::unexpected(fem_error::MissingDof{key});
            // Accumulates, because elements meeting at a node share its equations.
            f[static_cast<Eigen::Index>(*equation)] += values[i];
        }
    }
    return {};
}

// Returns a scaled copy and leaves the input alone. Only magnitudes change, never positions:
// factor 1.5 turns a force of 10 at 2 m into 15, still at 2 m.
std::vector<MemberLoadPiece> scale_load_pieces(const std::vector<MemberLoadPiece>& pieces,
                                               double factor) {
    std::vector<MemberLoadPiece> scaled = pieces;
    for (MemberLoadPiece& p : scaled) {
        std::visit(
            [&](auto& piece) {
                using Piece = std::decay_t<decltype(piece)>;
                if constexpr (std::is_same_v<Piece, load_piece::Distributed>) {
                    piece.qx_start *= factor;
                    piece.qx_end *= factor;
                    piece.qy_start *= factor;
                    piece.qy_end *= factor;
                } else if constexpr (std::is_same_v<Piece, load_piece::PointForce>) {
                    piece.fx *= factor;
                    piece.fy *= factor;
                } else if constexpr (std::is_same_v<Piece, load_piece::Thermal>) {
                    // Free strain and curvature are linear in the temperature changes, so scaling
                    // them equals scaling the temperatures.
                    piece.strain *= factor;
                    piece.curvature *= factor;
                } else {
                    piece.mz *= factor;
                }
            },
            p.piece);
    }
    return scaled;
}

}  // namespace quillbeam::fem
