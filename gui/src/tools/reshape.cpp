/*
 * Splits, merges and reverses selected members, and draws the input row for the number of parts.
 * The row only returns the click and the count; the caller is left to start the split. Each of the
 * three edits works on a copy of the model and moves it back on success, so a failure part way
 * cannot leave the model half changed. Split and reverse are all or nothing, while merge keeps
 * whatever pairs it could join. Split and merge also replace the selection with the resulting
 * members, and each edit reports its outcome as a message.
 */
#include "gui/src/tools/reshape.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string>

#include "core/src/model/merge.hpp"
#include "core/src/model/queries.hpp"
#include "core/src/model/reverse.hpp"
#include "core/src/model/split.hpp"
#include "core/src/overloaded.hpp"
#include "gui/src/foundation/icons/lucide.hpp"
#include "gui/src/state/object_labels.hpp"
#include "gui/src/widgets/buttons.hpp"
#include "gui/src/widgets/response.hpp"
#include "gui/src/widgets/text_styles.hpp"
#include "gui/src/widgets/ui_memory.hpp"

namespace quillbeam::gui {
namespace {

// One part would leave the member as it is, so this is the lower limit of the field.
constexpr std::uint64_t min_split_parts = 2;

std::int64_t as_count(std::uint64_t n) {
    // Without the cap, a count above the signed maximum would turn negative in the cast.
    return static_cast<std::int64_t>(std::min<std::uint64_t>(n, static_cast<std::uint64_t>(INT64_MAX)));
}

// Shared by every split row wherever it stands: the key is hashed outside any id scope.
ImGuiID split_count_id() { return ImHashStr(split_count_key); }

std::string split_error_message(const core::SplitError& error) {
    // The handlers must cover every alternative of the error variant, otherwise the visit does not
    // compile; a new error kind needs its own line here.
    return std::visit(
        core::Overloaded{
            [](const core::split_error::CountOutOfRange& e) {
                return translate_args("split-error-count", {{"count", static_cast<std::int64_t>(e.count)},
                                                            {"max", std::to_string(core::max_split_parts)}});
            },
            [](const core::split_error::PartsTooShort& e) {
                return translate_args("split-error-short", {{"member", std::to_string(e.member)}});
            },
            [](const core::split_error::NodeAtSplitPoint& e) {
                return translate_args("split-error-node",
                                      {{"member", std::to_string(e.member)}, {"node", std::to_string(e.node)}});
            },
            [](const core::split_error::Model& e) { return gui::model_error_text(e.error); },
        },
        error);
}

std::string merge_error_message(const core::MergeError& error) {
    return std::visit(
        core::Overloaded{
            [](const core::merge_error::Model& e) { return gui::model_error_text(e.error); },
            [](const core::merge_error::NotAdjacent& e) {
                return translate_args("merge-error-adjacent", merge_pair_args(e.first, e.second));
            },
            [](const core::merge_error::NodeInUse& e) {
                return translate_args("merge-error-node", {{"node", std::to_string(e.node)}});
            },
            [](const core::merge_error::NotCollinear& e) {
                return translate_args("merge-error-collinear", merge_pair_args(e.first, e.second));
            },
            [](const core::merge_error::PropertiesDiffer& e) {
                return translate_args("merge-error-properties", merge_pair_args(e.first, e.second));
            },
            [](const core::merge_error::Released& e) {
                return translate_args("merge-error-released", merge_pair_args(e.first, e.second));
            },
            [](const core::merge_error::BowImperfection&) { return translate("merge-error-bow"); },
            [](const core::merge_error::ThermalMismatch& e) {
                return translate_args("merge-error-thermal", merge_pair_args(e.first, e.second));
            },
        },
        error);
}

void select_members(Selection& selection, std::span<const core::Id> ids) {
    // Starting from an empty selection drops selected items of other kinds as well as the old
    // members.
    selection = Selection{};
    for (const core::Id id : ids) selection.items.insert({SelectionKind::member, id});
}

}  // namespace

std::vector<MessageArg> merge_pair_args(core::Id first, core::Id second) {
    return {{"first", std::to_string(first)}, {"second", std::to_string(second)}};
}

std::pair<bool, std::uint64_t> split_count_field(const core::Model& model, std::span<const core::Id> member_ids,
                                                 core::LengthUnit unit) {
    const ImGuiID key = split_count_id();
    // The remembered value is clamped before use, which also keeps the division by count further
    // down away from zero. The first call, with nothing remembered, starts at 2.
    std::uint64_t count = std::clamp<std::uint64_t>(remembered<std::uint64_t>(key, min_split_parts), min_split_parts,
                                                     core::max_split_parts);
    ImGui::PushID("split_count_field");
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(translate("split-parts").c_str());
    ImGui::SameLine();
    // DragScalar reads its limits through untyped pointers, so they need to be variables of
    // exactly the type named by ImGuiDataType_U64.
    const std::uint64_t low = min_split_parts;
    const std::uint64_t high = core::max_split_parts;
    ImGui::SetNextItemWidth(ImGui::GetFontSize() * 4.0f);
    // AlwaysClamp applies the limits to typed numbers too, which dragging limits alone would let
    // through.
    ImGui::DragScalar("##parts", ImGuiDataType_U64, &count, 0.1f, &low, &high, "%llu", ImGuiSliderFlags_AlwaysClamp);
    if (!member_ids.empty())
        if (const auto length = core::member_length(model, member_ids.front())) {
            ImGui::SameLine();
            // The preview measures just the first member, whatever the others are: 6 m in 4 parts
            // shows 4 × 1.500 with its unit.
            const std::string part = core::format_quantity(*length / static_cast<double>(count), unit, 3);
            styled_text(std::to_string(count) + " \u00d7 " + part, {.weak = true});
        }
    ImGui::SameLine();
    const Response split = styled_button(ButtonKind::Secondary, !member_ids.empty(),
                                         lucide_caption("scissors", translate("split-button")));
    item_tooltip(translate("split-hint"));
    ImGui::PopID();
    // Stored on each call, clicked or not, so an edited count is still there in the next frame and
    // in other split rows.
    remember(key, count);
    return {split.clicked, count};
}

// Splits all the given members into the same number of parts, or none of them. The count is capped
// at one above the core's limit before it is narrowed to unsigned; a plain cast could wrap a huge
// count into a valid one, for example 4294967299 into 3 where unsigned has 32 bits.
void split_selected_members(core::Model& model, Selection& selection, std::span<const core::Id> member_ids,
                            std::uint64_t parts, MessagesLog& messages) {
    // Counts beyond what the core takes are refused by it with the count itself.
    const unsigned count = static_cast<unsigned>(std::min<std::uint64_t>(parts, core::max_split_parts + 1));
    core::Model working = model;
    std::vector<core::Id> new_parts;
    for (const core::Id id : member_ids) {
        auto split = core::split_members(working, id, count);
        if (!split) {
            // The count inside the error is the capped one, so this case is worded here from
            // parts, the number that was asked for.
            std::string text = std::holds_alternative<core::split_error::CountOutOfRange>(split.error())
                                   ? translate_args("split-error-count",
                                                    {{"count", as_count(parts)},
                                                     {"max", std::to_string(core::max_split_parts)}})
                                   : split_error_message(split.error());
            push_message(messages, std::move(text), MessageSeverity::warning);
            // Leaving here discards the working copy along with any members already split in it;
            // model and selection stay untouched.
            return;
        }
        new_parts.insert(new_parts.end(), split->member_ids.begin(), split->member_ids.end());
    }
    // Model and selection are replaced together, so the selection does not keep ids from before
    // the split.
    model = std::move(working);
    select_members(selection, new_parts);
    push_info(messages, translate_args("split-done", {{"members", static_cast<std::int64_t>(member_ids.size())},
                                                      {"count", std::to_string(parts)}}));
}

// Joins members pair by pair until no pair can be joined. With 4, 5 and 6 in a row, 4 takes in 5,
// the scan restarts, 4 takes in 6, and the list ends as just 4 with a reported count of 2.
void merge_selected_members(core::Model& model, Selection& selection, std::span<const core::Id> member_ids,
                            MessagesLog& messages) {
    core::Model working = model;
    std::vector<core::Id> remaining(member_ids.begin(), member_ids.end());
    std::optional<core::MergeError> first_failure;
    bool merged_any = false;
    // Each pass that merges shortens the list by one and a pass without a merge ends the loop, so
    // it terminates.
    for (bool merged = true; merged;) {
        merged = false;
        // Both loops stop as soon as a merge succeeds, because the erase shifts the indices they
        // run on.
        for (std::size_t j = 0; j < remaining.size() && !merged; ++j)
            for (std::size_t i = 0; i < remaining.size() && !merged; ++i) {
                // Both indices run over the whole list, so each pair is tried in both orders; the
                // member at j is the one that stays.
                if (i == j) continue;
                if (auto result = core::merge_members(working, remaining[j], remaining[i])) {
                    remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
                    merged = merged_any = true;  // and the scan starts again from the first pair
                } else if (!first_failure) {
                    // Only the first refusal is kept, so the message concerns the earliest pair
                    // tried and not the last.
                    first_failure = result.error();
                }
            }
    }
    // One successful merge is enough to commit; refusals of other pairs then go unreported.
    if (merged_any) {
        model = std::move(working);
        select_members(selection, remaining);
        push_info(messages, translate_args("merge-done", {{"count", static_cast<std::int64_t>(member_ids.size() -
                                                                                              remaining.size())}}));
        return;
    }
    if (first_failure) {
        push_message(messages, merge_error_message(*first_failure), MessageSeverity::warning);
        return;
    }
    // Reached with fewer than two ids only, since any pair either merges or leaves a failure. A
    // single id fills both places of the message, and an empty list gives 0 and 0.
    const core::Id first = member_ids.empty() ? 0 : member_ids.front();
    const core::Id last = member_ids.empty() ? 0 : member_ids.back();
    push_message(messages, translate_args("merge-error-adjacent", merge_pair_args(first, last)), MessageSeverity::warning);
}

void reverse_selected_members(core::Model& model, std::span<const core::Id> member_ids, MessagesLog& messages) {
    // The reversals run on a copy, so if the third of five members is refused, the first two are
    // not reversed in the model either.
    core::Model working = model;
    for (const core::Id id : member_ids) {
        if (auto reversed = core::reverse_member(working, id); !reversed) {
            push_message(messages, gui::model_error_text(reversed.error()), MessageSeverity::warning);
            return;
        }
    }
    // The selection needs no update here, as no step in this function replaces the given ids.
    model = std::move(working);
    push_info(messages, translate_args("reverse-done", {{"count", static_cast<std::int64_t>(member_ids.size())}}));
}

}  // namespace quillbeam::gui
