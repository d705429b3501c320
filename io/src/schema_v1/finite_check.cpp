/*
 * Walks the pairs in the order given and returns at the first non-finite number, so later ones in
 * the same record go unreported.
 */
#include "io/src/schema_v1/finite_check.hpp"

#include <cmath>

namespace quillbeam::io {

std::expected<void, ProjectError> check_finite(
    const core::Entity& object, std::initializer_list<std::pair<std::string_view, double>> values) {
    for (const auto& [key, value] : values) {
        if (!std::isfinite(value)) {
            return std::unexpected(project_error::NonFiniteValue{object, key, value});
        }
    }
    return {};
}

}  // namespace quillbeam::io
