#pragma once
// Sorting doubles in the IEEE total order (−NaN < −inf < … < −0 < +0 < … < +inf < +NaN).

#include <bit>
#include <cstdint>
#include <limits>

namespace quillbeam::fem {

// A key whose signed integer order is the total order of the doubles.
inline std::int64_t total_order_key(double value) {
    const auto bits = std::bit_cast<std::int64_t>(value);
    return bits < 0 ? bits ^ std::numeric_limits<std::int64_t>::max() : bits;
}

}  // namespace quillbeam::fem
