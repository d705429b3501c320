/*
 * Turns the byte offset of a read error into the line and column of the message shown to the user.
 */
#include "io/src/json/error.hpp"

#include <algorithm>

#include <fmt/format.h>

namespace quillbeam::io::json {

std::string json_error_text(const JsonError& error) {
    return fmt::format("{} at line {} column {}", error.message, error.line, error.column);
}

JsonError locate(std::string_view text, const ReadError& error) {
    const std::size_t offset = std::min(error.offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const std::size_t last_feed = before.rfind('\n');
    const std::size_t line_start = last_feed == std::string_view::npos ? 0 : last_feed + 1;
    const std::size_t lines = static_cast<std::size_t>(
        std::count(before.begin(), before.begin() + static_cast<std::ptrdiff_t>(line_start), '\n'));
    return JsonError{error.message, lines + 1, offset - line_start};
}

}  // namespace quillbeam::io::json
