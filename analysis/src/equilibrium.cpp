#include "analysis/src/equilibrium.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "analysis/src/member_table.hpp"
#include "core/src/model/entity.hpp"
#include "core/src/model/member_section.hpp"
#include "core/src/model/node_lookup.hpp"

namespace quillbeam::analysis {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

struct Sums {
    double px = 0.0;  // moment point
    double py = 0.0;
    double fx = 0.0;
    double fy = 0.0;
    double m = 0.0;
    double abs_forces = 0.0;   // Sf, N
    double abs_moments = 0.0;  // Sm, N·m
};

struct Box {
    double min_x = std::numeric_limits<double>::infinity();
    double min_y = std::numeric_limits<double>::infinity();
    double max_x = -std::numeric_limits<double>::infinity();
    double max_y = -std::numeric_limits<double>::infinity();
    bool any = false;

    void add(const core::Node& node) {
        min_x = std::min(min_x, node.x);
        min_y = std::min(min_y, node.y);
        max_x = std::max(max_x, node.x);
        max_y = std::max(max_y, node.y);
        any = true;
    }
};

bool finite_position(const core::Node& node) {
    return std::isfinite(node.x) && std::isfinite(node.y);
}

// The box of the nodes the solution numbers when they all lie at finite positions, else the
// box of every model node at a finite position.
std::optional<Box> moment_box(const core::Model& model, const core::NodeLookup& nodes,
                              const fem::CaseSolution& solution) {
    Box box;
    bool all_finite = true;
    core::Id last = 0;
    bool have_last = false;
    for (const fem::DofKey& key : solution.dof_map.keys) {
        if (have_last && key.node == last) continue;  // keys of one node are adjacent
        last = key.node;
        have_last = true;
        const core::Node* node = nodes.find(key.node);
        if (node == nullptr) continue;
        if (!finite_position(*node)) {
            all_finite = false;
            break;
        }
        box.add(*node);
    }
    if (box.any && all_finite) return box;
    Box all;
    for (const auto& [id, node] : model.nodes) {
        if (finite_position(node)) all.add(node);
    }
    if (all.any) return all;
    return std::nullopt;
}

struct Position {
    double x = nan;
    double y = nan;
};

Position node_position(const core::NodeLookup& nodes, core::Id id) {
    const core::Node* node = nodes.find(id);
    if (node == nullptr) return {};
    return {node->x, node->y};
}

struct Vec {
    double x = 0.0;
    double y = 0.0;
};

struct MemberFrame {
    double x0 = nan;
    double y0 = nan;
    double length = nan;
    double c = nan;
    double s = nan;
};

MemberFrame member_frame(const core::NodeLookup& nodes, const core::Member& member) {
    const Position a = node_position(nodes, member.start_node);
    const Position b = node_position(nodes, member.end_node);
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    return {a.x, a.y, length, (b.x - a.x) / length, (b.y - a.y) / length};
}

// The frames and masses of the members, looked up once per check instead of once per load and
// term: a combination walks every member load and, with self-weight, every member of each of
// its load cases.
class MemberGeometry {
public:
    MemberGeometry(const core::Model& model, const core::NodeLookup& nodes) : model_(model) {
        frames_.reserve(model.members.size());
        for (const auto& [id, member] : model.members) {
            frames_.emplace_hint(frames_.end(), id, member_frame(nodes, member));
        }
    }

    // All NaN for a member that does not exist.
    const MemberFrame& frame(core::Id member_id) const {
        static const MemberFrame none;
        const auto it = frames_.find(member_id);
        return it == frames_.end() ? none : it->second;
    }
    // The frames of every model member in the order of the model's map.
    const MemberTable<MemberFrame>& frames() const { return frames_; }
    // The mass per length of every model member in the same order, found at the first call:
    // each self-weight term walks them all.
    const std::vector<double>& masses() {
        if (masses_in_order_.size() != frames_.size()) {
            masses_in_order_.clear();
            masses_in_order_.reserve(frames_.size());
            for (const auto& [id, member] : model_.members) {
                masses_in_order_.push_back(mass_per_length(member));
            }
        }
        return masses_in_order_;
    }

    // kg/m; built-up parts count with their own materials' densities; NaN when the member's
    // section or material does not give one.
    double mass_per_length(const core::Member& member) {
        const std::pair key{member.section_id, member.material_id};
        // Members come in runs of one section and material.
        if (last_mass_ && last_mass_->first == key) return last_mass_->second;
        const auto known = masses_.find(key);
        if (known != masses_.end()) last_mass_ = *known;
        if (known != masses_.end()) return known->second;
        const auto stiffness = core::member_stiffness(model_, member);
        const double w = stiffness ? stiffness->mass_per_length : nan;
        masses_.emplace(key, w);
        last_mass_ = {key, w};
        return w;
    }

private:
    const core::Model& model_;
    MemberTable<MemberFrame> frames_;
    std::map<std::pair<core::Id, core::Id>, double> masses_;  // by section and material
    std::optional<std::pair<std::pair<core::Id, core::Id>, double>> last_mass_;
    std::vector<double> masses_in_order_;  // kg/m, in the order of frames_
};

// The vector (qx, qy) scaled by k in global components. Loads given per unit of projected
// length are spread over the member length: qx acts on the vertical projection |s|·L, qy on
// the horizontal projection |c|·L.
Vec to_global(const MemberFrame& f, core::CoordinateSystem system, double qx, double qy,
              double k, bool distributed) {
    qx *= k;
    qy *= k;
    switch (system) {
        case core::CoordinateSystem::local:
            return {f.c * qx - f.s * qy, f.s * qx + f.c * qy};
        case core::CoordinateSystem::global:
            break;
        case core::CoordinateSystem::global_projected:
            if (distributed) return {qx * std::abs(f.s), qy * std::abs(f.c)};
            break;
    }
    return {qx, qy};
}

// Resultant R, its first moment Q = ∫ q(t)·t dt about the member start, the absolute force
// sum and the applied couple of one member load.
struct LoadResultant {
    Vec r;
    Vec q;
    double abs_force = 0.0;
    double couple = 0.0;
};

LoadResultant load_resultant(const MemberFrame& f, core::CoordinateSystem system,
                             const core::MemberLoadKind& kind, double k) {
    return std::visit(
        [&](const auto& load) -> LoadResultant {
            using Kind = std::decay_t<decltype(load)>;
            if constexpr (std::is_same_v<Kind, core::UniformLoad>) {
                const Vec q = to_global(f, system, load.qx, load.qy, k, true);
                const double l = f.length;
                return {{l * q.x, l * q.y},
                        {l * l / 2.0 * q.x, l * l / 2.0 * q.y},
                        (std::abs(q.x) + std::abs(q.y)) * l,
                        0.0};
            } else if constexpr (std::is_same_v<Kind, core::PartialUniformLoad>) {
                const Vec q = to_global(f, system, load.qx, load.qy, k, true);
                const double a = load.start;
                const double b = load.end;
                const double moment = (b * b - a * a) / 2.0;
                return {{(b - a) * q.x, (b - a) * q.y},
                        {moment * q.x, moment * q.y},
                        (std::abs(q.x) + std::abs(q.y)) * std::abs(b - a),
                        0.0};
            } else if constexpr (std::is_same_v<Kind, core::LinearlyVaryingLoad>) {
                const Vec q1 = to_global(f, system, load.qx_start, load.qy_start, k, true);
                const Vec q2 = to_global(f, system, load.qx_end, load.qy_end, k, true);
                const double a = load.start;
                const double b = load.end;
                const double half = (b - a) / 2.0;
                const double sixth = (b - a) / 6.0;
                return {{half * (q1.x + q2.x), half * (q1.y + q2.y)},
                        {sixth * ((2.0 * a + b) * q1.x + (a + 2.0 * b) * q2.x),
                         sixth * ((2.0 * a + b) * q1.y + (a + 2.0 * b) * q2.y)},
                        std::abs(b - a) / 2.0 *
                            (std::abs(q1.x) + std::abs(q1.y) + std::abs(q2.x) + std::abs(q2.y)),
                        0.0};
            } else if constexpr (std::is_same_v<Kind, core::ConcentratedForceLoad>) {
                const Vec force = to_global(f, system, load.fx, load.fy, k, false);
                const double a = load.position;
                return {force, {a * force.x, a * force.y}, std::abs(force.x) + std::abs(force.y),
                        0.0};
            } else if constexpr (std::is_same_v<Kind, core::ConcentratedMomentLoad>) {
                return {{}, {}, 0.0, k * load.mz};
            } else {
                static_assert(std::is_same_v<Kind, core::ThermalLoad>);
                return {};
            }
        },
        kind);
}

void add_member_load(Sums& sums, const MemberFrame& f, core::CoordinateSystem system,
                     const core::MemberLoadKind& kind, double k) {
    const LoadResultant load = load_resultant(f, system, kind, k);
    sums.fx += load.r.x;
    sums.fy += load.r.y;
    sums.m += (f.x0 - sums.px) * load.r.y - (f.y0 - sums.py) * load.r.x + f.c * load.q.y -
              f.s * load.q.x + load.couple;
    sums.abs_forces += load.abs_force;
    sums.abs_moments += std::abs(load.couple);
}

}  // namespace

struct EquilibriumLoads::Index {
    struct CaseLoads {
        std::vector<const core::NodalLoad*> nodal;
        // Each load with the frame of its member, found once for every term of the run.
        std::vector<std::pair<const core::MemberLoad*, const MemberFrame*>> member;
    };

    explicit Index(const core::Model& m) : model(m), nodes(m), geometry(m, nodes) {
        for (const auto& [id, load] : m.nodal_loads) {
            cases[load.load_case_id].nodal.push_back(&load);
        }
        for (const auto& [id, load] : m.member_loads) {
            cases[load.load_case_id].member.emplace_back(&load, &geometry.frame(load.member_id));
        }
    }

    const CaseLoads& of(core::Id load_case_id) const {
        static const CaseLoads none;
        const auto it = cases.find(load_case_id);
        return it == cases.end() ? none : it->second;
    }

    // The moment box of the solutions numbered by `box_keys`: the solutions of one run share
    // their numbering, and the box asks the model for every node.
    const std::optional<Box>& moment_box_of(const fem::CaseSolution& solution) {
        if (!box || box_keys != solution.dof_map.keys) {
            box = moment_box(model, nodes, solution);
            box_keys = solution.dof_map.keys;
        }
        return *box;
    }

    const core::Model& model;
    core::NodeLookup nodes;
    MemberGeometry geometry;  // its frames stay where they are: the case loads point at them
    std::map<core::Id, CaseLoads> cases;
    std::vector<fem::DofKey> box_keys;
    std::optional<std::optional<Box>> box;
};

EquilibriumLoads::EquilibriumLoads(const core::Model& model)
    : index_(std::make_unique<Index>(model)) {}
EquilibriumLoads::~EquilibriumLoads() = default;

namespace {

// The loads of the term's case in the order of the model's maps, so the sums add up exactly
// as a walk over the whole maps would add them.
void add_term(Sums& sums, EquilibriumLoads::Index& index, const LoadTerm& term) {
    const core::Model& model = index.model;
    MemberGeometry& geometry = index.geometry;
    const core::Id c = term.load_case_id;
    const double k = term.factor;
    const EquilibriumLoads::Index::CaseLoads& loads = index.of(c);
    for (const core::NodalLoad* nodal : loads.nodal) {
        const core::NodalLoad& load = *nodal;
        const Position p = node_position(index.nodes, load.node_id);
        const double fx = k * load.fx;
        const double fy = k * load.fy;
        const double mz = k * load.mz;
        sums.fx += fx;
        sums.fy += fy;
        sums.m += (p.x - sums.px) * fy - (p.y - sums.py) * fx + mz;
        sums.abs_forces += std::abs(fx) + std::abs(fy);
        sums.abs_moments += std::abs(mz);
    }
    for (const auto& [member_load, frame] : loads.member) {
        const core::MemberLoad& load = *member_load;
        add_member_load(sums, *frame, load.coordinate_system, load.kind, k);
    }
    const auto load_case = model.load_cases.find(c);
    if (load_case == model.load_cases.end()) {
        sums.fx = sums.fy = sums.m = sums.abs_forces = nan;
        return;
    }
    if (!load_case->second.include_self_weight) return;
    const core::Gravity g = load_case->second.gravity;
    // Frames and masses stand in the order of the model's members, one of each per member.
    const std::vector<double>& masses = geometry.masses();  // kg/m
    const MemberTable<MemberFrame>& frames = geometry.frames();
    for (std::size_t j = 0; j < masses.size(); ++j) {
        const double w = masses[j];
        add_member_load(sums, (frames.begin() + static_cast<std::ptrdiff_t>(j))->second,
                        core::CoordinateSystem::global,
                        core::UniformLoad{w * k * g.gx, w * k * g.gy}, 1.0);
    }
}

void add_reactions(Sums& sums, const core::NodeLookup& nodes, const fem::CaseSolution& solution) {
    for (const fem::ReactionEntry& entry : solution.reactions) {
        const Position p = node_position(nodes, entry.node_id);
        const double r = entry.value;
        switch (entry.kind) {
            case fem::DofKind::Ux:
                sums.fx += r;
                sums.m -= (p.y - sums.py) * r;
                sums.abs_forces += std::abs(r);
                break;
            case fem::DofKind::Uy:
                sums.fy += r;
                sums.m += (p.x - sums.px) * r;
                sums.abs_forces += std::abs(r);
                break;
            case fem::DofKind::Rz:
                sums.m += r;
                sums.abs_moments += std::abs(r);
                break;
        }
        // A reaction at a position that is not known makes the moment sum unknown, whichever
        // coordinate its arm uses.
        if (std::isnan(p.x) || std::isnan(p.y)) sums.m = nan;
    }
}

}  // namespace

EquilibriumCheck check_equilibrium(const core::Model& model, const std::vector<LoadTerm>& terms,
                                   const fem::CaseSolution& solution) {
    return check_equilibrium(EquilibriumLoads(model), terms, solution);
}

EquilibriumCheck check_equilibrium(const EquilibriumLoads& loads,
                                   const std::vector<LoadTerm>& terms,
                                   const fem::CaseSolution& solution) {
    EquilibriumLoads::Index& index = loads.index();
    Sums sums;
    double length = 0.0;  // L, m
    if (const std::optional<Box>& box = index.moment_box_of(solution)) {
        sums.px = (box->min_x + box->max_x) / 2.0;
        sums.py = (box->min_y + box->max_y) / 2.0;
        length = std::max(box->max_x - box->min_x, box->max_y - box->min_y);
    }
    for (const LoadTerm& term : terms) add_term(sums, index, term);
    add_reactions(sums, index.nodes, solution);

    // fmax ignores a NaN operand: a sum that is NaN still leaves the solve's own scale.
    const double sf = std::fmax(sums.abs_forces, solution.force_scale);
    const double sm = std::fmax(sums.abs_moments, solution.moment_scale);
    const double force_scale = sf + (length > 0.0 ? sm / length : 0.0);
    const double moment_scale = sm + length * sf;

    EquilibriumCheck check;
    check.moment_point = {sums.px, sums.py};
    check.sum_fx = sums.fx;
    check.sum_fy = sums.fy;
    check.sum_mz = sums.m;
    check.p_delta_moment = 0.0;
    check.moment_scale = moment_scale;
    const double force = std::hypot(sums.fx, sums.fy);
    check.relative_force = force_scale > 0.0 ? force / force_scale : force;
    check.relative_moment = moment_scale > 0.0 ? std::abs(sums.m) / moment_scale : std::abs(sums.m);
    check.algebraic_residual = solution.algebraic_residual;
    check.tolerance = equilibrium_tolerance;
    return check;
}

EquilibriumCheck check_equilibrium_case(const core::Model& model, core::Id load_case_id,
                                        const fem::CaseSolution& solution) {
    return check_equilibrium(model, {LoadTerm{load_case_id, 1.0}}, solution);
}

std::vector<LoadTerm> combination_terms(const core::LoadCombination& combination) {
    std::vector<LoadTerm> terms;
    terms.reserve(combination.factors.size());
    for (const core::CombinationFactor& f : combination.factors) {
        terms.push_back({f.load_case_id, f.factor});
    }
    return terms;
}

bool equilibrium_passed(const EquilibriumCheck& check) {
    const auto within = [&](double value) {
        return std::isfinite(value) && value <= check.tolerance;
    };
    return within(check.relative_force) && within(check.relative_moment) &&
           within(check.algebraic_residual);
}

}  // namespace quillbeam::analysis
