#include "fem/src/second_order.hpp"

#include <cmath>
#include <variant>

#include "fem/src/elements/releases.hpp"

namespace quillbeam::fem {

FemResult<Element> element_tangent_stiffness(const Element& element, double axial_force) {
    if (const auto* truss = std::get_if<Truss>(&element)) {
        if (!std::isfinite(axial_force)) {
            return std::unexpected(fem_error::ElementFailure{
                truss->member_id, element_error::NonFiniteAxialForce{axial_force}});
        }
        Truss tangent = *truss;
        tangent.axial_force = axial_force;
        return tangent;
    }
    const auto& frame = std::get<Frame>(element);
    auto tangent = with_axial_force(frame.element, axial_force);
    if (!tangent) {
        return std::unexpected(fem_error::ElementFailure{frame.member_id, tangent.error()});
    }
    Frame result = frame;
    result.element = *tangent;
    return result;
}

FemResult<std::vector<Element>> elements_with_axial_forces(const std::vector<Element>& elements,
                                                           const std::vector<double>& axial_forces) {
    if (axial_forces.size() != elements.size()) {
        return std::unexpected(fem_error::DimensionMismatch{"axial force count",
                                                            axial_forces.size(), elements.size()});
    }
    std::vector<Element> tangent;
    tangent.reserve(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        auto e = element_tangent_stiffness(elements[i], axial_forces[i]);
        if (!e) return std::unexpected(e.error());
        tangent.push_back(std::move(*e));
    }
    return tangent;
}

}  // namespace quillbeam::fem
