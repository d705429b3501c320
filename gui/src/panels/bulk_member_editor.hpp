#pragma once
// The inspector's editor for several selected members: each property shows the value the
// members share, or "<mixed>"; a value picked or typed goes to every selected member, each
// changed member written with its own checked replacement. The bulk node support follows
// for the selected nodes.

#include <functional>
#include <optional>
#include <span>

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"

namespace quillbeam::gui {

// The values the existing listed members share; none where they differ.
struct BulkMemberCommon {
    std::size_t count = 0;                         // existing members
    std::optional<core::EndReleases> releases;     // effective releases
    std::optional<core::BeamTheory> theory;
    std::optional<double> bow;                     // equal 64-bit patterns only: 0 and −0 differ
    bool profile_mixed = false;                    // else `profile` is the shared one (or none)
    std::optional<core::Id> profile;
    std::optional<core::Id> material;
    std::optional<core::Id> section;
    bool no_truss = true;                          // no member acts as a truss bar
};
BulkMemberCommon bulk_member_common(const core::Model& model, std::span<const core::Id> member_ids);

// What the user picked in this frame; empty at the start of each frame.
struct BulkMemberChoices {
    std::optional<core::EndReleases> releases;  // a preset
    bool swap = false;
    std::optional<core::BeamTheory> theory;
    std::optional<double> bow;                       // m
    std::optional<std::optional<core::Id>> profile;  // none chosen, or a profile id
    std::optional<core::Id> material;
    std::optional<core::Id> section;
    bool any() const { return releases || swap || theory || bow || profile || material || section; }
};

// Writes one changed member; the editor passes the checked replacement.
using MemberWriter = std::function<void(core::Model&, const core::Member&)>;

// The choices applied in their fixed order (releases, swap, bow, theory, profile, material,
// section), each step over the members in the given order on a fresh copy of the stored
// member, written only when the copy differs.
void apply_bulk_member_choices(core::Model& model, std::span<const core::Id> member_ids,
                               const BulkMemberChoices& choices, const MemberWriter& write);

// The rows and the choices applied; then, with node ids, 6 px and the bulk node support.
void bulk_member_editor(core::Model& model, const core::DisplayUnits& units, std::span<const core::Id> node_ids,
                        std::span<const core::Id> member_ids);

}  // namespace quillbeam::gui
