#pragma once
// Converting every element of a model list or map into the file's list, where the
// conversion of an element can fail.

#include <expected>
#include <iterator>
#include <utility>
#include <vector>

#include "io/src/errors.hpp"

namespace quillbeam::io {

// Appends `convert(element)` for every element of `range` in its order to `out`; the first
// failure stops with its error (what was appended so far stays).
template <typename Range, typename Out, typename Convert>
std::expected<void, ProjectError> convert_all(const Range& range, std::vector<Out>& out,
                                              Convert convert) {
    out.reserve(out.size() + std::size(range));
    for (const auto& element : range) {
        auto converted = convert(element);
        if (!converted) return std::unexpected(std::move(converted.error()));
        out.push_back(std::move(*converted));
    }
    return {};
}

}  // namespace quillbeam::io
