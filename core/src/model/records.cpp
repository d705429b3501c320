/*
 * Starts a document from the record defaults, so its model is at revision 0.
 */
#include "core/src/model/records.hpp"

namespace quillbeam::core {

Project new_project(std::string name) {
    Project project;
    project.name = std::move(name);
    project.units = structural_units();
    return project;
}

}  // namespace quillbeam::core
