#pragma once
// Which result the 2D canvas, the 3D view, the inspector and the Member window show, and the
// rule that turns that choice into a load case or combination of the present model.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <variant>

#include "analysis/src/results.hpp"
#include "core/src/model/records.hpp"

namespace quillbeam::gui {

enum class DiagramKind : std::uint8_t { n = 0, v = 1, m = 2 };

// The deformed shape drawn with the automatic scale or with a factor of the user's.
struct AutoDeformation {
    friend bool operator==(const AutoDeformation&, const AutoDeformation&) = default;
};
struct ManualDeformation {
    double factor = 1.0;
    friend bool operator==(const ManualDeformation&, const ManualDeformation&) = default;
};
using DeformationScale = std::variant<AutoDeformation, ManualDeformation>;

// The current load case of the tool settings (with its fall-backs), or one combination.
struct CurrentCaseSource {
    friend bool operator==(const CurrentCaseSource&, const CurrentCaseSource&) = default;
};
struct CombinationSource {
    core::Id id = 0;
    friend bool operator==(const CombinationSource&, const CombinationSource&) = default;
};
using ResultSource = std::variant<CurrentCaseSource, CombinationSource>;

struct ResultView {
    DeformationScale deformation = AutoDeformation{};
    ResultSource source = CurrentCaseSource{};
    std::optional<std::size_t> buckling_mode;  // zero-based; none shows the static result
    float diagram_scale = 1.0f;                // size factor of the internal-force diagrams
    bool show_deformed = true;
    bool show_reactions = true;
    std::optional<DiagramKind> diagram;  // none draws no diagram

    friend bool operator==(const ResultView&, const ResultView&) = default;
};

// The combination the source names when the model has it; else the current load case when
// the model has it; else the load case with the lowest id; else none. Reads the model only.
std::optional<analysis::CaseRef> resolve_result_source(const core::Model& model,
                                                       std::optional<core::Id> current_load_case,
                                                       const ResultView& view);

}  // namespace quillbeam::gui
