/*
 * Maps the tools' own refusal reasons to translation keys and hands a model error to the core's
 * text function. Both functions visit their variant with one lambda per alternative and keep no
 * state.
 */
#include "gui/src/tools/tool_errors.hpp"

#include "core/src/overloaded.hpp"
#include "gui/src/foundation/i18n/mod.hpp"

namespace quillbeam::gui {

std::string tool_error_text(const ToolEditError& error) {
    // There is no catch-all lambda, so a new alternative in the variant needs its own entry here.
    // The lambdas must also agree on one return type, or the visit does not compile.
    return std::visit(
        core::Overloaded{
            [](tool_edit_error::PositionNonFinite) { return translate("tool-error-position-non-finite"); },
            [](tool_edit_error::ZeroLength) { return translate("tool-error-zero-length"); },
            [](tool_edit_error::DuplicateMember e) {
                return translate_args("tool-error-duplicate-member", {{"id", std::to_string(e.member_id)}});
            },
            [](const core::ModelError& e) { return core::model_error_text(e); },
        },
        error);
}

std::string load_error_text(const ToolLoadError& error) {
    return std::visit(
        core::Overloaded{
            [](tool_load_error::ValueNonFinite) { return translate("tool-error-value-non-finite"); },
            [](tool_load_error::AllZero) { return translate("tool-error-all-zero"); },
            [](tool_load_error::LoadOutsideMember) { return translate("tool-error-load-outside-member"); },
            [](const core::ModelError& e) { return core::model_error_text(e); },
        },
        error);
}

}  // namespace quillbeam::gui
