#pragma once
// The member loads, thermal loads and self-weight of a load case, resolved into load pieces in
// the local axes of the elements that carry them, and their equivalent nodal loads.

#include <map>
#include <variant>
#include <optional>
#include <vector>

#include "core/src/model/records.hpp"
#include "fem/src/assembly/sparse.hpp"
#include "fem/src/dof.hpp"
#include "fem/src/elements/frame.hpp"
#include "fem/src/errors.hpp"
#include "fem/src/member_loads/mod.hpp"

namespace quillbeam::fem {

namespace piece_source {
struct Load {
    core::Id id = 0;  // the member load it came from
    friend bool operator==(const Load&, const Load&) = default;
};
struct SelfWeight {
    friend bool operator==(const SelfWeight&, const SelfWeight&) = default;
};
}  // namespace piece_source

using PieceSource = std::variant<piece_source::Load, piece_source::SelfWeight>;

// One piece of load of one case on one member (and so on its element), in element axes.
struct MemberLoadPiece {
    PieceSource source;
    LoadPiece piece;
    core::Id member_id = 0;

    friend bool operator==(const MemberLoadPiece&, const MemberLoadPiece&) = default;
};

// The case's member loads in ascending id (one piece each), then, with self-weight, one
// piece per element in element order.
FemResult<std::vector<MemberLoadPiece>> case_load_pieces(const core::Model& model,
                                                         core::Id load_case_id,
                                                         const std::vector<Element>& elements);

// Each member's pieces in list order, by member id.
std::map<core::Id, std::vector<LoadPiece>> group_loads_by_member(
    const std::vector<MemberLoadPiece>& pieces);

// The pieces of a case grouped by member without a list per member: the members in ascending
// id, and the pieces of one member in list order, handed out in one reused list.
class MemberLoadIndex {
public:
    explicit MemberLoadIndex(const std::vector<MemberLoadPiece>& pieces);

    // The members with at least one piece, ascending.
    const std::vector<core::Id>& members() const { return members_; }
    // The member's pieces in list order (empty when it has none); valid until the next call.
    const std::vector<LoadPiece>& pieces_of(core::Id member_id);
    bool has_pieces(core::Id member_id) const;

private:
    // The first entry of order_ whose member id is not below member_id: the one after the run
    // last handed out when members are asked in ascending order (a walk of the elements),
    // else found by a search.
    std::size_t run_start(core::Id member_id) const;

    const std::vector<MemberLoadPiece>& all_;
    std::vector<std::size_t> order_;  // piece indices, stably sorted by member id
    std::vector<core::Id> sorted_ids_;  // the member id of each entry of order_
    std::vector<core::Id> members_;
    std::vector<LoadPiece> scratch_;
    std::size_t next_ = 0;  // the end of the run pieces_of handed out last
};

// The element of a member in a list ordered by member id (binary search, then a scan from the
// start when the search lands on another member); nullptr when there is none.
const Element* find_element_of_member(const std::vector<Element>& elements, core::Id member_id);
// The same for members asked in ascending order: `last` (the element found last, if any) and
// the one after it are tried before a search.
const Element* find_element_of_member_after(const std::vector<Element>& elements,
                                            core::Id member_id, const Element* last);

// The first member (ascending) of the index that has no element in the list, or none.
std::optional<core::Id> first_member_without_element(const std::vector<Element>& elements,
                                                     const MemberLoadIndex& loads);

// Adds every element's equivalent nodal loads (its negated fixed-end forces in global axes)
// to F, which has one entry per equation of the DOF map.
FemResult<void> add_element_loads(Vector& f, const std::vector<Element>& elements,
                                  const std::vector<MemberLoadPiece>& pieces,
                                  const DofMap& dof_map);

// The pieces with every intensity multiplied by the factor (positions unchanged).
std::vector<MemberLoadPiece> scale_load_pieces(const std::vector<MemberLoadPiece>& pieces,
                                               double factor);

}  // namespace quillbeam::fem
