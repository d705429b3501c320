#pragma once
// Split, merge and reverse of the listed members. Each works on a copy of the model that
// replaces it only on success (split and reverse: every member; merge: at least one pair), and
// reports its outcome as exactly one line of the messages log.

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "core/src/model/records.hpp"
#include "core/src/units/mod.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/messages.hpp"
#include "gui/src/state/editing.hpp"

namespace quillbeam::gui {

// The parts count of every split row, remembered for the session (2 when none was shown).
inline constexpr const char* split_count_key = "quillbeam_split_count";

// One split row: "Parts", the count (2 … 100), "n × part length" of the first listed member
// when it can be measured, and the Split button (enabled with a member listed). Returns
// whether Split was clicked this frame and the count shown.
std::pair<bool, std::uint64_t> split_count_field(const core::Model& model, std::span<const core::Id> member_ids,
                                                 core::LengthUnit unit);

// Splits every listed member into `parts` equal parts and selects the parts, or changes
// nothing and logs why.
void split_selected_members(core::Model& model, Selection& selection, std::span<const core::Id> member_ids,
                            std::uint64_t parts, MessagesLog& messages);

// Merges the listed members into each other as far as possible (the first of a merged pair
// keeps its id) and selects the members left, or changes nothing and logs the first refusal.
void merge_selected_members(core::Model& model, Selection& selection, std::span<const core::Id> member_ids,
                            MessagesLog& messages);

// Reverses every listed member, or changes nothing and logs why. The selection stays.
void reverse_selected_members(core::Model& model, std::span<const core::Id> member_ids, MessagesLog& messages);

// {first} and {second} of a merge message: the ids as text.
std::vector<MessageArg> merge_pair_args(core::Id first, core::Id second);

}  // namespace quillbeam::gui
