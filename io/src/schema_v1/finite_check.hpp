#pragma once
// The save-side test of the numbers that go into a file: JSON has no text for NaN or the
// infinities, so the first such number stops the save with NonFiniteValue.

#include <expected>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "core/src/model/entity.hpp"
#include "io/src/errors.hpp"

namespace quillbeam::io {

// Tests `values` (file key, value) in order; the first that is NaN or infinite gives
// NonFiniteValue naming `object`, its key and the value. `key`s must be static texts.
std::expected<void, ProjectError> check_finite(
    const core::Entity& object, std::initializer_list<std::pair<std::string_view, double>> values);

// `record` as a `Result` (the record itself, or a variant that holds it) once `values`, the
// record's numbers in key order, passed check_finite.
template <typename Result, typename Record>
std::expected<Result, ProjectError> checked(
    Record record, const core::Entity& object,
    std::initializer_list<std::pair<std::string_view, double>> values) {
    if (auto s = check_finite(object, values); !s) return std::unexpected(std::move(s.error()));
    return Result{std::move(record)};
}

}  // namespace quillbeam::io
