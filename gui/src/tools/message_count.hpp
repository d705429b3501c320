#pragma once
// Counts handed to messages as numbers (so that the plural forms apply), capped at the
// largest signed 64-bit value the message formatter takes.

#include <cstddef>
#include <cstdint>
#include <limits>

#include "gui/src/foundation/i18n/fluent.hpp"

namespace quillbeam::gui {

inline fluent::Value count_argument(std::size_t count) {
    constexpr auto largest = static_cast<std::size_t>(std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(count < largest ? count : largest);
}

}  // namespace quillbeam::gui
