/*
 * Keeps laid-out texts in a hash map, each looked up by a key rebuilt in one shared buffer.
 */
#include "report/src/docx/text_layouts.hpp"

#include <cstring>

namespace quillbeam::report {

void TextLayouts::set_key(std::uint64_t font_key, std::string_view text) {
    key_.resize(sizeof font_key);
    // The font key's fixed width keeps different font and text pairs from sharing a key.
    std::memcpy(key_.data(), &font_key, sizeof font_key);
    key_.append(text);
}

const LaidText* TextLayouts::find(std::uint64_t font_key, std::string_view text) {
    set_key(font_key, text);
    const auto found = texts_.find(key_);
    return found == texts_.end() ? nullptr : &found->second;
}

void TextLayouts::keep(std::uint64_t font_key, std::string_view text, LaidText laid) {
    // Nothing is evicted or replaced, so pointers from `find` outlast later insertions and
    // rehashing.
    if (texts_.size() >= max_texts) return;
    set_key(font_key, text);
    texts_.try_emplace(key_, std::move(laid));
}

}  // namespace quillbeam::report
