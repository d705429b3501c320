#pragma once
// Reading back the shapes a painter recorded: those of one kind, in painting order.

#include <variant>
#include <vector>

#include "gui/src/widgets/shapes.hpp"

namespace quillbeam::gui::testing {

template <typename T>
std::vector<T> all_of_kind(const std::vector<Shape>& shapes) {
    std::vector<T> found;
    for (const Shape& shape : shapes)
        if (const auto* t = std::get_if<T>(&shape)) found.push_back(*t);
    return found;
}

}  // namespace quillbeam::gui::testing
