#pragma once
// One visitor out of several lambdas, for std::visit over the shape and load-kind variants.

namespace quillbeam::io {

template <typename... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

}  // namespace quillbeam::io
