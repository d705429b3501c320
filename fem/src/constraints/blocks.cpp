#include "fem/src/constraints/blocks.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <type_traits>
#include <optional>
#include <vector>

#include "fem/src/assembly/element_stiffness.hpp"

namespace quillbeam::fem {

namespace {

struct Location {
    bool free = true;
    std::size_t position = 0;
};

// One row of R: the equation's value in global axes is Σ factor·(support-axes value of term).
struct RotationRow {
    bool rotated = false;
    std::array<std::pair<std::size_t, double>, 2> terms{};
};

// The blocks of the entries `visit` sends to the sink it is given, with Entry the triplet
// type of the block lists.
template <typename Entry, typename Visit>
FemResult<PartitionedStiffness> assemble_blocks(const ConstraintPartition& partition,
                                                const Visit& visit, bool add_springs,
                                                std::size_t expected_entries) {
    const std::size_t n_f = partition.free.size();
    const std::size_t n_c = partition.constrained.size();
    const std::size_t m = n_f + n_c;

    std::vector<Location> locations(m);
    for (std::size_t i = 0; i < n_f; ++i) locations[partition.free[i]] = {true, i};
    for (std::size_t i = 0; i < n_c; ++i) locations[partition.constrained[i]] = {false, i};

    std::vector<Entry> ff, fc, cf, cc;
    if (m > 0 && expected_entries > 0) {
        // Most entries fall in K_ff; the blocks with a constrained side get their share.
        const std::size_t constrained_share = expected_entries / m * n_c + n_c;
        ff.reserve(expected_entries + (add_springs ? partition.springs.size() : 0));
        fc.reserve(constrained_share);
        cf.reserve(constrained_share);
        cc.reserve(constrained_share);
    }
    using Index = decltype(Entry::row);
    std::optional<std::pair<std::size_t, std::size_t>> outside;
    auto plain = [&](std::size_t r, std::size_t c, double v) {
        if (r >= m || c >= m) {
            if (!outside) outside.emplace(r, c);
            return;
        }
        const Location lr = locations[r];
        const Location lc = locations[c];
        auto& list = lr.free ? (lc.free ? ff : fc) : (lc.free ? cf : cc);
        list.push_back({static_cast<Index>(lr.position), static_cast<Index>(lc.position), v});
    };

    FemResult<void> visited;
    if (partition.inclined.empty()) {
        visited = visit(plain);
    } else {
        std::vector<RotationRow> rotation(m);
        for (const SupportRotation& r : partition.inclined) {
            const std::size_t i = r.ux_equation;
            const std::size_t j = r.uy_equation;
            if (i < m) rotation[i] = {true, {{{i, r.cos}, {j, -r.sin}}}};
            if (j < m) rotation[j] = {true, {{{i, r.sin}, {j, r.cos}}}};
        }
        auto rotating = [&](std::size_t r, std::size_t c, double v) {
            const bool rr = r < m && rotation[r].rotated;
            const bool rc = c < m && rotation[c].rotated;
            if (rr && rc) {
                for (const auto& [a, alpha] : rotation[r].terms) {
                    for (const auto& [b, beta] : rotation[c].terms) plain(a, b, alpha * beta * v);
                }
            } else if (rr) {
                for (const auto& [a, alpha] : rotation[r].terms) plain(a, c, alpha * v);
            } else if (rc) {
                for (const auto& [b, beta] : rotation[c].terms) plain(r, b, beta * v);
            } else {
                plain(r, c, v);
            }
        };
        visited = visit(rotating);
    }
    if (!visited) return std::unexpected(visited.error());
    if (outside) {
        return std::unexpected(entry_outside_matrix(outside->first, outside->second, m, m));
    }

    if (add_springs) {
        for (const SpringEntry& spring : partition.springs) {
            if (spring.equation < m && locations[spring.equation].free) {
                const auto p = static_cast<Index>(locations[spring.equation].position);
                ff.push_back({p, p, spring.stiffness});
            }
        }
    }

    const auto compress = [](std::size_t rows, std::size_t columns, std::vector<Entry>& list) {
        FemResult<SparseMatrix> matrix;
        if constexpr (std::is_same_v<Entry, CompactTriplet>) {
            matrix = sparse_from_compact_triplets(rows, columns, list);
        } else {
            matrix = sparse_from_triplets(rows, columns, list);
        }
        std::vector<Entry>().swap(list);  // give the memory back before the next block
        return matrix;
    };
    PartitionedStiffness blocks;
    auto k_ff = compress(n_f, n_f, ff);
    if (!k_ff) return std::unexpected(k_ff.error());
    auto k_fc = compress(n_f, n_c, fc);
    if (!k_fc) return std::unexpected(k_fc.error());
    auto k_cf = compress(n_c, n_f, cf);
    if (!k_cf) return std::unexpected(k_cf.error());
    auto k_cc = compress(n_c, n_c, cc);
    if (!k_cc) return std::unexpected(k_cc.error());
    blocks.K_ff = std::move(*k_ff);
    blocks.K_fc = std::move(*k_fc);
    blocks.K_cf = std::move(*k_cf);
    blocks.K_cc = std::move(*k_cc);
    return blocks;
}

// Compact triplets whenever every block index fits them.
template <typename Visit>
FemResult<PartitionedStiffness> assemble_blocks(const ConstraintPartition& partition,
                                                const Visit& visit, bool add_springs,
                                                std::size_t expected_entries) {
    const std::size_t m = partition.free.size() + partition.constrained.size();
    if (m <= std::numeric_limits<std::uint32_t>::max()) {
        return assemble_blocks<CompactTriplet>(partition, visit, add_springs, expected_entries);
    }
    return assemble_blocks<Triplet>(partition, visit, add_springs, expected_entries);
}

}  // namespace

FemResult<PartitionedStiffness> assemble_constraint_blocks(const ConstraintPartition& partition,
                                                           const ElementVisitor& visitor,
                                                           bool add_springs,
                                                           std::size_t expected_entries) {
    return assemble_blocks(
        partition, [&](const auto& sink) { return visitor(StiffnessSink(std::cref(sink))); },
        add_springs, expected_entries);
}

FemResult<PartitionedStiffness> build_partitioned_stiffness(const std::vector<Element>& elements,
                                                            const DofMap& dof_map,
                                                            const ConstraintPartition& partition) {
    if (auto covered = check_partition_covers(partition, dof_map); !covered) {
        return std::unexpected(covered.error());
    }
    return assemble_blocks(
        partition,
        [&](const auto& sink) { return for_each_element_stiffness_entry(elements, dof_map, sink); },
        true, element_stiffness_entries(elements));
}

FemResult<Vector> free_right_hand_side(const PartitionedStiffness& stiffness, const Vector& f_f,
                                       const Vector& u_c) {
    if (f_f.size() != stiffness.K_fc.rows()) {
        return std::unexpected(fem_error::DimensionMismatch{
            "free load vector F_f", static_cast<std::size_t>(f_f.size()),
            static_cast<std::size_t>(stiffness.K_fc.rows())});
    }
    auto y = sparse_mat_vec(stiffness.K_fc, u_c);
    if (!y) return std::unexpected(y.error());
    return Vector(f_f - *y);
}

}  // namespace quillbeam::fem
