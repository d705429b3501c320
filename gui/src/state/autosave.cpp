#include "gui/src/state/autosave.hpp"

#include <system_error>

namespace quillbeam::gui {

void reset_autosave(AutosaveState& state) {
    if (state.written_path) {
        std::error_code ignored;
        std::filesystem::remove(*state.written_path, ignored);
        state.written_path.reset();
    }
    state.pending = false;
    state.paused_for.reset();
}

}  // namespace quillbeam::gui
