#pragma once
// Why a tool edit was refused: `ToolEditError` for nodes and members, `ToolLoadError` for
// loads. Both pass a refusal of the model's own checked operation on unchanged. Their texts
// are inserted into the tools' "not added" messages and returned by the truss generator.

#include <string>
#include <variant>

#include "core/src/model/entity.hpp"

namespace quillbeam::gui {

namespace tool_edit_error {
struct PositionNonFinite {
    friend bool operator==(PositionNonFinite, PositionNonFinite) = default;
};
struct ZeroLength {  // both ends within 1e-6 m
    friend bool operator==(ZeroLength, ZeroLength) = default;
};
struct DuplicateMember {
    core::Id member_id = 0;  // the member that already joins the two nodes
    friend bool operator==(DuplicateMember, DuplicateMember) = default;
};
}  // namespace tool_edit_error
using ToolEditError = std::variant<tool_edit_error::PositionNonFinite, tool_edit_error::ZeroLength,
                                   tool_edit_error::DuplicateMember, core::ModelError>;

namespace tool_load_error {
struct ValueNonFinite {
    friend bool operator==(ValueNonFinite, ValueNonFinite) = default;
};
struct AllZero {
    friend bool operator==(AllZero, AllZero) = default;
};
struct LoadOutsideMember {  // a position off the member, or an empty loaded length
    friend bool operator==(LoadOutsideMember, LoadOutsideMember) = default;
};
}  // namespace tool_load_error
using ToolLoadError = std::variant<tool_load_error::ValueNonFinite, tool_load_error::AllZero,
                                   tool_load_error::LoadOutsideMember, core::ModelError>;

// The translated sentence part of the error; a model error gives its English text, untranslated.
std::string tool_error_text(const ToolEditError& error);
std::string load_error_text(const ToolLoadError& error);

}  // namespace quillbeam::gui
