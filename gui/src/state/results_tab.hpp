#pragma once
// What the Results tab of the bottom panel keeps between frames: the load case or
// combination it shows, the sort of each of its three tables and its page. The tab keeps its
// own choice, apart from the result the canvas shows.

#include <array>
#include <cstdint>
#include <optional>

#include "analysis/src/results.hpp"
#include "gui/src/widgets/sort_table.hpp"

namespace quillbeam::gui {

// The table pages are numbered 0 to 2 in the order of `ResultsTabState::sort`.
enum class ResultsPage : std::uint8_t { Summary = 255, Displacements = 0, Reactions = 1, MemberForces = 2 };

struct ResultsTabState {
    std::optional<analysis::CaseRef> source;  // none: the first solved result
    std::array<TableSort, 3> sort{};          // Displacements, Reactions, Member forces
    ResultsPage page = ResultsPage::Summary;
    friend bool operator==(const ResultsTabState&, const ResultsTabState&) = default;
};

}  // namespace quillbeam::gui
