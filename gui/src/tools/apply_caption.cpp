/*
 * Keeps the last caption built for each kind of target, with the language and count it was built
 * for, and rebuilds it when either differs.
 */
#include "gui/src/tools/apply_caption.hpp"

#include <array>
#include <optional>

#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/icons/icon.hpp"
#include "gui/src/tools/message_count.hpp"

namespace quillbeam::gui {
namespace {

struct KeptCaption {
    UiLanguage language = UiLanguage::none;
    std::optional<std::size_t> count;
    std::string text;
};

}  // namespace

const std::string& apply_to_selected_caption(ApplyTargets targets, std::size_t count) {
    thread_local std::array<KeptCaption, 2> kept;
    KeptCaption& caption = kept[static_cast<std::size_t>(targets)];
    const UiLanguage language = i18n_state().language;
    // The kept count starts empty, which differs even from 0, so the first call builds the text.
    // The keys are stored after it, so a build that throws is tried again.
    if (caption.language != language || caption.count != count) {
        const char* message = targets == ApplyTargets::nodes ? "tool-apply-to-nodes" : "tool-apply-to-members";
        caption.text = icon_text(Icon::check, translate_args(message, {{"count", count_argument(count)}}));
        caption.language = language;
        caption.count = count;
    }
    return caption.text;
}

}  // namespace quillbeam::gui
