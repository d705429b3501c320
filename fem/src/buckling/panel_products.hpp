#pragma once
// Products of tall, thin column-major blocks (tens of thousands of rows, a few dozen columns at
// most) with each other and with small coefficient blocks. A general matrix product copies both
// operands into packed buffers first; for these shapes that copy costs as much as the product,
// so these stream each block once, in row slices that stay in the first cache levels.
// The order of every sum is fixed, and no fused multiply–add is formed, so the results are the
// same bits on every processor, whichever instruction set the kernels are run with.

#include <span>

#include "fem/src/solvers/panel.hpp"

namespace quillbeam::fem {

// C = Aᵀ·B: A is n × p, B is n × q, C is p × q and does not overlap A or B.
void panel_transposed_product(ConstPanel a, ConstPanel b, Panel c);

// Y += α·A·C: A is n × p, C is p × q, Y is n × q and does not overlap A or C.
void panel_add_product(double alpha, ConstPanel a, ConstPanel c, Panel y);

// The same two products for A the columns of several panels side by side, in their order
// (each n rows; p the sum of their columns): each slice of B, or of Y, is read once for all of
// them, and every entry is summed as with A in one panel.
void panels_transposed_product(std::span<const ConstPanel> a, ConstPanel b, Panel c);
void panels_add_product(double alpha, std::span<const ConstPanel> a, ConstPanel c, Panel y);

}  // namespace quillbeam::fem
