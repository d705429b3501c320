#pragma once
// What the body of an editor window decided in one frame. The caller sets it to `Open` before
// it shows the body; the body leaves it, or reports Cancel, or the id it saved (after logging
// its message).

#include <cstdint>
#include <variant>

#include "core/src/model/records.hpp"

namespace quillbeam::gui {

namespace editor_outcome {
struct Open {
    friend bool operator==(const Open&, const Open&) = default;
};
struct Cancelled {
    friend bool operator==(const Cancelled&, const Cancelled&) = default;
};
// Added, replaced or found unchanged under this id.
struct Saved {
    core::Id id = 0;
    friend bool operator==(const Saved&, const Saved&) = default;
};
}  // namespace editor_outcome

using EditorOutcome = std::variant<editor_outcome::Open, editor_outcome::Cancelled, editor_outcome::Saved>;

}  // namespace quillbeam::gui
