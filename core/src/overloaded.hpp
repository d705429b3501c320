#pragma once
// One visitor out of several lambdas, for std::visit over the model's variants (section shapes,
// member-load kinds, error kinds).

namespace quillbeam::core {

template <typename... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

}  // namespace quillbeam::core
