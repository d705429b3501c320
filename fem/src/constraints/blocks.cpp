#include "fem/src/constraints/blocks.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <new>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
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

// Where each global equation sits: free or constrained, and its index in that set.
std::vector<Location> partition_locations(const ConstraintPartition& partition) {
    std::vector<Location> locations(partition.free.size() + partition.constrained.size());
    for (std::size_t i = 0; i < partition.free.size(); ++i) locations[partition.free[i]] = {true, i};
    for (std::size_t i = 0; i < partition.constrained.size(); ++i) {
        locations[partition.constrained[i]] = {false, i};
    }
    return locations;
}

// The compressed block of one list of entries; the list's memory is given back before the
// next block is built.
template <typename Entry>
FemResult<SparseMatrix> block_of_entries(std::size_t rows, std::size_t columns,
                                         std::vector<Entry>& list) {
    FemResult<SparseMatrix> matrix;
    if constexpr (std::is_same_v<Entry, CompactTriplet>) {
        matrix = sparse_from_compact_triplets(rows, columns, list);
    } else {
        matrix = sparse_from_triplets(rows, columns, list);
    }
    std::vector<Entry>().swap(list);
    return matrix;
}

// K_ff as given, with the blocks of the lists of entries that have a constrained side.
template <typename Entry>
FemResult<PartitionedStiffness> constrained_blocks(SparseMatrix k_ff, std::size_t n_f,
                                                   std::size_t n_c, std::vector<Entry>& fc,
                                                   std::vector<Entry>& cf, std::vector<Entry>& cc) {
    auto k_fc = block_of_entries(n_f, n_c, fc);
    if (!k_fc) return std::unexpected(k_fc.error());
    auto k_cf = block_of_entries(n_c, n_f, cf);
    if (!k_cf) return std::unexpected(k_cf.error());
    auto k_cc = block_of_entries(n_c, n_c, cc);
    if (!k_cc) return std::unexpected(k_cc.error());
    PartitionedStiffness blocks;
    blocks.K_ff = std::move(k_ff);
    blocks.K_fc = std::move(*k_fc);
    blocks.K_cf = std::move(*k_cf);
    blocks.K_cc = std::move(*k_cc);
    return blocks;
}

// The blocks of the entries `visit` sends to the sink it is given, with Entry the triplet
// type of the block lists.
template <typename Entry, typename Visit>
FemResult<PartitionedStiffness> assemble_blocks(const ConstraintPartition& partition,
                                                const Visit& visit, bool add_springs,
                                                std::size_t expected_entries) {
    const std::size_t n_f = partition.free.size();
    const std::size_t n_c = partition.constrained.size();
    const std::size_t m = n_f + n_c;

    const std::vector<Location> locations = partition_locations(partition);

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

    auto k_ff = block_of_entries(n_f, n_f, ff);
    if (!k_ff) return std::unexpected(k_ff.error());
    return constrained_blocks(std::move(*k_ff), n_f, n_c, fc, cf, cc);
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

// The connected equations of one element, in the order of its keys, with each one's index
// among the element's keys.
struct ElementEquations {
    std::array<std::uint32_t, 6> equation{};
    std::array<std::uint8_t, 6> key{};
    std::uint8_t count = 0;
};

// The blocks of the elements' stiffness and springs with K_ff built straight into its
// compressed columns: first its pattern (an element couples each of its connected free
// equations with every other, a spring sits on the diagonal), then the values added in place,
// in the order the elements send them and the springs after them. Every stored value starts
// at −0.0, the identity of addition, so each is the same sum in the same order as the
// triplet assembly gives, to the last bit, with the same stored positions. Nothing (and no
// error) at inclined supports, for a key the map does not number, or past 32-bit indices:
// the triplet assembly then gives the result or the error.
std::optional<FemResult<PartitionedStiffness>> assemble_by_pattern(
    const std::vector<Element>& elements, const DofMap& dof_map,
    const ConstraintPartition& partition) {
    const std::size_t n_f = partition.free.size();
    const std::size_t n_c = partition.constrained.size();
    const std::size_t m = n_f + n_c;
    if (!partition.inclined.empty() || m >= std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    const std::vector<Location> locations = partition_locations(partition);

    // The equations of every element.
    std::vector<ElementEquations> equations(elements.size());
    for (std::size_t e = 0; e < elements.size(); ++e) {
        const std::span<const DofKey> dofs = element_dofs(elements[e]);
        ElementEquations& list = equations[e];
        if (dofs.size() > list.equation.size()) return std::nullopt;
        std::optional<std::size_t> found;
        for (std::size_t i = 0; i < dofs.size(); ++i) {
            if (!element_connects(elements[e], i)) continue;
            found = dof_map_get_after(dof_map, dofs[i], found);
            if (!found || *found >= m) return std::nullopt;
            list.equation[list.count] = static_cast<std::uint32_t>(*found);
            list.key[list.count] = static_cast<std::uint8_t>(i);
            ++list.count;
        }
    }
    const auto free_position = [&](std::uint32_t equation) -> std::optional<std::uint32_t> {
        const Location l = locations[equation];
        if (!l.free) return std::nullopt;
        return static_cast<std::uint32_t>(l.position);
    };

    // Rows of every column with repeats: an upper bound per column (each element adds its
    // free equations to each of its free columns), then the rows.
    std::vector<std::size_t> start(n_f + 1, 0);
    const auto free_positions = [&](const ElementEquations& list,
                                    std::array<std::uint32_t, 6>& free) {
        std::size_t count = 0;
        for (std::size_t a = 0; a < list.count; ++a) {
            if (const auto p = free_position(list.equation[a])) free[count++] = *p;
        }
        return count;
    };
    std::vector<std::uint32_t> spring_positions;
    for (const SpringEntry& spring : partition.springs) {
        if (spring.equation < m && locations[spring.equation].free) {
            spring_positions.push_back(static_cast<std::uint32_t>(locations[spring.equation].position));
        }
    }
    std::array<std::uint32_t, 6> free{};
    for (const ElementEquations& list : equations) {
        const std::size_t count = free_positions(list, free);
        for (std::size_t b = 0; b < count; ++b) start[free[b] + 1] += count;
    }
    for (const std::uint32_t p : spring_positions) ++start[p + 1];
    for (std::size_t c = 0; c < n_f; ++c) start[c + 1] += start[c];
    std::vector<std::uint32_t> rows(start[n_f]);
    {
        std::vector<std::size_t> next(start.begin(), start.end() - 1);
        for (const ElementEquations& list : equations) {
            const std::size_t count = free_positions(list, free);
            for (std::size_t b = 0; b < count; ++b) {
                std::size_t& at = next[free[b]];
                for (std::size_t a = 0; a < count; ++a) rows[at++] = free[a];
            }
        }
        for (const std::uint32_t p : spring_positions) rows[next[p]++] = p;
    }

    // Each column's rows without repeats (each row marked with the last column it went into),
    // moved to the front of the list, then in ascending order. A row is written no later in
    // the list than it was read.
    std::vector<SparseIndex> outer(n_f + 1, 0);
    std::size_t stored = 0;
    {
        constexpr std::uint32_t none = std::numeric_limits<std::uint32_t>::max();
        std::vector<std::uint32_t> column_of(n_f, none);
        for (std::size_t c = 0; c < n_f; ++c) {
            outer[c] = static_cast<SparseIndex>(stored);
            const auto column = static_cast<std::uint32_t>(c);
            for (std::size_t i = start[c]; i < start[c + 1]; ++i) {
                const std::uint32_t row = rows[i];
                if (column_of[row] == column) continue;
                column_of[row] = column;
                rows[stored++] = row;
            }
            std::sort(rows.begin() + static_cast<std::ptrdiff_t>(outer[c]),
                      rows.begin() + static_cast<std::ptrdiff_t>(stored));
        }
    }
    outer[n_f] = static_cast<SparseIndex>(stored);

    SparseMatrix k_ff(static_cast<SparseIndex>(n_f), static_cast<SparseIndex>(n_f));
    k_ff.resizeNonZeros(static_cast<SparseIndex>(stored));
    std::copy(outer.begin(), outer.end(), k_ff.outerIndexPtr());
    std::copy(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(stored),
              k_ff.innerIndexPtr());
    std::vector<std::uint32_t>().swap(rows);
    double* values = k_ff.valuePtr();
    std::fill(values, values + stored, -0.0);
    const SparseIndex* inner = k_ff.innerIndexPtr();
    const auto slot = [&](std::size_t row, std::size_t column) {
        const SparseIndex* begin = inner + outer[column];
        const SparseIndex* end = inner + outer[column + 1];
        return static_cast<std::size_t>(
            std::lower_bound(begin, end, static_cast<SparseIndex>(row)) - inner);
    };

    std::vector<CompactTriplet> fc, cf, cc;
    // An element sends each pair of its connected equations once.
    std::size_t entries = 0;
    for (const ElementEquations& list : equations) entries += std::size_t{list.count} * list.count;
    if (m > 0) {
        const std::size_t constrained_share = entries / m * n_c + n_c;
        fc.reserve(constrained_share);
        cf.reserve(constrained_share);
        cc.reserve(constrained_share);
    }
    // Each element's entries in the order the triplet assembly takes them: rows in key order
    // and, within a row, columns in key order. The next row of an element is mostly the next
    // equation of the same node, stored right after the previous row in each column, so each
    // column's last slot is tried before a search.
    const auto add_element = [&](const ElementEquations& list, const auto& k) {
        std::array<Location, 6> at{};
        for (std::size_t a = 0; a < list.count; ++a) at[a] = locations[list.equation[a]];
        std::array<SparseIndex, 6> last;  // the slot of the last row found per column, or −1
        last.fill(-1);
        for (std::size_t a = 0; a < list.count; ++a) {
            const Location row = at[a];
            const auto i = static_cast<Eigen::Index>(list.key[a]);
            for (std::size_t b = 0; b < list.count; ++b) {
                const Location column = at[b];
                const double v = k(i, static_cast<Eigen::Index>(list.key[b]));
                if (row.free && column.free) {
                    SparseIndex& s = last[b];
                    if (s >= 0 && s + 1 < outer[column.position + 1] &&
                        inner[s + 1] == static_cast<SparseIndex>(row.position)) {
                        ++s;
                    } else {
                        s = static_cast<SparseIndex>(slot(row.position, column.position));
                    }
                    values[s] += v;
                    continue;
                }
                auto& block = row.free ? fc : (column.free ? cf : cc);
                block.push_back({static_cast<std::uint32_t>(row.position),
                                 static_cast<std::uint32_t>(column.position), v});
            }
        }
    };
    for (std::size_t e = 0; e < elements.size(); ++e) {
        if (const auto* truss = std::get_if<Truss>(&elements[e])) {
            add_element(equations[e], truss_global_stiffness(*truss));
        } else {
            add_element(equations[e], frame_global_stiffness(std::get<Frame>(elements[e]).element));
        }
    }
    for (const SpringEntry& spring : partition.springs) {
        if (spring.equation < m && locations[spring.equation].free) {
            const std::size_t p = locations[spring.equation].position;
            values[slot(p, p)] += spring.stiffness;
        }
    }
    return constrained_blocks(std::move(k_ff), n_f, n_c, fc, cf, cc);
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

FemResult<PartitionedStiffness> assemble_element_matrices(const ConstraintPartition& partition,
                                                          const ElementMatrixVisitor& visitor,
                                                          bool add_springs,
                                                          std::size_t expected_entries) {
    // The entries go straight to the assembly's own sink: one call through a std::function
    // per element, not per entry.
    return assemble_blocks(
        partition,
        [&](const auto& sink) {
            return visitor([&](const std::vector<std::size_t>& equations, const DenseMatrix& e) {
                for (std::size_t r = 0; r < equations.size(); ++r) {
                    for (std::size_t c = 0; c < equations.size(); ++c) {
                        sink(equations[r], equations[c],
                             e(static_cast<Eigen::Index>(r), static_cast<Eigen::Index>(c)));
                    }
                }
            });
        },
        add_springs, expected_entries);
}

FemResult<PartitionedStiffness> build_partitioned_stiffness(const std::vector<Element>& elements,
                                                            const DofMap& dof_map,
                                                            const ConstraintPartition& partition) {
    if (auto covered = check_partition_covers(partition, dof_map); !covered) {
        return std::unexpected(covered.error());
    }
    try {
        // Moved out: a plain *blocks would copy every block.
        if (auto blocks = assemble_by_pattern(elements, dof_map, partition)) {
            return std::move(*blocks);
        }
    } catch (const std::bad_alloc&) {
        return std::unexpected(fem_error::AssemblyFailed{"OutOfMemory"});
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
