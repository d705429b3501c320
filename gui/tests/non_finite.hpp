#pragma once
// The non-finite numbers that tests type in or pass where a finite one is expected.

#include <limits>

inline constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();
inline constexpr double inf = std::numeric_limits<double>::infinity();
