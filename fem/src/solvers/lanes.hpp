#pragma once
// Four doubles in one vector register, for the kernels that stream long columns: the same
// arithmetic lane for lane on every processor. Included by kernel sources only.

#include <cstddef>

namespace quillbeam::fem::lanes {

// Four doubles; on processors without 256-bit registers the compiler runs it as two halves,
// lane for lane the same arithmetic.
using Lanes = double __attribute__((vector_size(32)));
constexpr std::ptrdiff_t lane_count = 4;

// The same four doubles at any address of a double. A 256-bit vector is passed by reference:
// by value it would take another calling convention in the clone without such registers.
using UnalignedLanes = double __attribute__((vector_size(32), aligned(alignof(double))));

[[gnu::always_inline]] inline void load(Lanes& v, const double* p) {
    v = *reinterpret_cast<const UnalignedLanes*>(p);
}

[[gnu::always_inline]] inline void store(double* p, const Lanes& v) {
    *reinterpret_cast<UnalignedLanes*>(p) = v;
}

}  // namespace quillbeam::fem::lanes
