#pragma once
// Paths and byte strings as UTF-8 text for the interface.

#include <filesystem>
#include <string>
#include <string_view>

namespace quillbeam::gui {

// The bytes as UTF-8, each byte sequence that is not valid UTF-8 replaced by U+FFFD.
std::string lossy_utf8(std::string_view bytes);
bool is_valid_utf8(std::string_view bytes);

inline std::string path_text(const std::filesystem::path& path) { return lossy_utf8(path.native()); }

}  // namespace quillbeam::gui
