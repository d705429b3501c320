/*
 * Appends an object's decimal id to a text, directly for an id or after "##" for a label.
 */
#include "gui/src/widgets/widget_id.hpp"

namespace quillbeam::gui {

std::string with_id(std::string_view key, std::uint64_t id) {
    std::string text(key);
    text += std::to_string(id);
    return text;
}

std::string entry_label(std::string_view name, std::uint64_t id) {
    std::string text(name);
    text += "##";
    text += std::to_string(id);
    return text;
}

}  // namespace quillbeam::gui
