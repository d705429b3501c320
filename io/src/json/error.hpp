#pragma once
// Errors of the JSON reader. A message of the reader always names where the fault was found:
// line L counted from 1, and column C, the number of bytes of line L up to that point (for a
// fault of syntax the offending byte is counted; for a fault of meaning the count ends after
// the last token read).

#include <cstddef>
#include <expected>
#include <string>
#include <string_view>

namespace quillbeam::io::json {

struct JsonError {
    std::string message;  // without the position, e.g. "missing field `units`"
    std::size_t line = 1;
    std::size_t column = 0;

    friend bool operator==(const JsonError&, const JsonError&) = default;
};

// "{message} at line {L} column {C}".
std::string json_error_text(const JsonError& error);

// An error while a value is read: the message and, once known, the byte offset in the text
// at which it is reported. Faults of meaning are raised without an offset; the reader of the
// enclosing value places them where it stands when the fault reaches it.
struct ReadError {
    static constexpr std::size_t unplaced = static_cast<std::size_t>(-1);
    std::string message;
    std::size_t offset = unplaced;
};

using Status = std::expected<void, ReadError>;
template <typename T>
using Result = std::expected<T, ReadError>;

inline std::unexpected<ReadError> fail(std::string message) {
    return std::unexpected(ReadError{std::move(message), ReadError::unplaced});
}

// Line and column of a byte offset in `text`.
JsonError locate(std::string_view text, const ReadError& error);

}  // namespace quillbeam::io::json
