/*
 * Turns a draft into the list of sentences that explain why it cannot be applied. The name is
 * checked on the draft itself; the dimensions are first converted by draft_shape, so every later
 * test sees the SI shape that would be stored. Simple shapes get a test of their own next to the
 * model's, and the remaining profiles rely on the model alone.
 */
#include "gui/src/dialogs/section_builder/section_problems.hpp"

#include <cmath>
#include <variant>

#include "core/src/model/section.hpp"
#include "core/src/model/validate_sections.hpp"
#include "core/src/text/unicode.hpp"
#include "gui/src/foundation/i18n/mod.hpp"

namespace quillbeam::gui {

namespace {

// Finite, not zero of either sign and without sign bit; positive subnormals pass.
bool finite_positive(double v) { return std::isfinite(v) && v != 0.0 && !std::signbit(v); }
// Finite and not below zero; −0 passes.
bool finite_not_negative(double v) { return std::isfinite(v) && !(v < 0.0); }

// The model's check of a section made of the shape alone: no name, id 0, not turned.
bool model_rejects(const core::SectionShape& shape) {
    return core::section_problems(core::new_section(0, "", shape)).has_value();
}

void built_up_problems(const core::BuiltUpShape& shape, std::vector<std::string>& out) {
    if (shape.parts.empty()) {
        out.push_back(translate("section-problem-built-up-empty"));
        return;
    }
    // The list may already hold the name problem, so the number of entries is remembered rather
    // than testing for an empty list afterwards.
    const std::size_t before = out.size();
    for (std::size_t i = 0; i < shape.parts.size(); ++i) {
        const core::SectionPart& part = shape.parts[i];
        // Parts are counted from 1 in the messages: index 0 is reported as part 1.
        const std::vector<MessageArg> n{{"n", std::to_string(i + 1)}};
        if (!std::isfinite(part.offset_x) || !std::isfinite(part.offset_y)) {
            out.push_back(translate_args("section-problem-part-offset", n));
        }
        if (model_rejects(part.shape)) out.push_back(translate_args("section-problem-part", n));
    }
    // The whole stack is judged only when no part was reported, since a bad part would make it
    // fail as well and list the same defect twice.
    if (out.size() == before && model_rejects(shape)) out.push_back(translate("section-problem-built-up"));
}

}  // namespace

std::vector<std::string> section_draft_problems(const SectionDraft& draft) {
    std::vector<std::string> problems;
    // A name of nothing but white space counts as missing, because section_from_draft stores the
    // trimmed text.
    if (core::trim_white_space(draft.name).empty()) problems.push_back(translate("dialog-name-required"));
    // Only the fields of the current kind enter the shape, so an unusable value left in a field of
    // another kind does not block Apply.
    const core::SectionShape shape = draft_shape(draft, draft.kind);
    if (const auto* s = std::get_if<core::RectangularShape>(&shape)) {
        if (!finite_positive(s->width) || !finite_positive(s->height) || model_rejects(shape)) {
            problems.push_back(translate("section-problem-rect"));
        }
    } else if (const auto* s = std::get_if<core::CircularShape>(&shape)) {
        if (!finite_positive(s->diameter) || model_rejects(shape)) {
            problems.push_back(translate("section-problem-circle"));
        }
    } else if (const auto* s = std::get_if<core::GenericShape>(&shape)) {
        // Two separate tests, so both sentences can appear together. An area of 0 is refused,
        // while an inertia of 0 is accepted.
        if (!finite_positive(s->area)) problems.push_back(translate("section-problem-generic-area"));
        if (!finite_not_negative(s->inertia)) problems.push_back(translate("section-problem-generic-inertia"));
    } else if (const auto* s = std::get_if<core::BuiltUpShape>(&shape)) {
        built_up_problems(*s, problems);
    } else if (model_rejects(shape)) {
        problems.push_back(translate("section-problem-profile"));
    }
    return problems;
}

}  // namespace quillbeam::gui
