/*
 * Keeps a per-thread map from message id to finished text, filled through translate() on a miss
 * and emptied once the thread's language differs from the one the texts were made for.
 */
#include "gui/src/foundation/i18n/cached.hpp"

#include <functional>
#include <unordered_map>

#include "gui/src/foundation/i18n/mod.hpp"

namespace quillbeam::gui {
namespace {

// Finds std::string keys by any text without making a string of it.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

}  // namespace

const std::string& translate_cached(std::string_view id) {
    thread_local UiLanguage made_for = UiLanguage::none;
    thread_local std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> texts;
    if (const UiLanguage current = i18n_state().language; current != made_for) {
        texts.clear();
        made_for = current;
    }
    if (const auto found = texts.find(id); found != texts.end()) return found->second;
    // Elements of the map stay put when it grows, so references handed out earlier survive later
    // insertions.
    return texts.emplace(std::string(id), translate(id)).first->second;
}

}  // namespace quillbeam::gui
