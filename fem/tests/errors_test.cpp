#include <gtest/gtest.h>

#include "fem/src/errors.hpp"

namespace quillbeam::fem {
namespace {

TEST(FemError, VariantsAreCopyableValues) {
    const FemError error = fem_error::NumericalFailure{
        DofKey{4, DofKind::Uy}, solver_error::Singular{{1, 2}, "x", true}};
    const FemError copy = error;
    EXPECT_EQ(copy, error);
    EXPECT_EQ(error.index(), 18u);
}

}  // namespace
}  // namespace quillbeam::fem
