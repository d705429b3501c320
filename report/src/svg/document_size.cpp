#include "report/src/svg/document_size.hpp"

namespace quillbeam::report {

namespace {

// Bytes per drawn object, measured on grid frames: a member line with its name, a node dot
// with its name, a support symbol, a load, a filled and outlined diagram with two labels, a
// deflected line of 25 points.
constexpr std::size_t header_bytes = 4096;
constexpr std::size_t member_bytes = 260;
constexpr std::size_t node_bytes = 200;
constexpr std::size_t support_bytes = 800;
constexpr std::size_t load_bytes = 600;
constexpr std::size_t diagram_bytes = 1700;
constexpr std::size_t line_bytes = 700;
constexpr std::size_t reaction_bytes = 700;

std::size_t structure_size(const core::Model& model) {
    return header_bytes + member_bytes * model.members.size() + node_bytes * model.nodes.size() +
           support_bytes * model.supports.size();
}

}  // namespace

std::size_t expected_document_size(const core::Model& model, const analysis::CaseResult* results) {
    std::size_t size = structure_size(model) +
                       load_bytes * (model.nodal_loads.size() + model.member_loads.size());
    if (results)
        size += (diagram_bytes + line_bytes) * results->deflections.size() +
                reaction_bytes * results->reactions.size();
    return size;
}

std::size_t expected_document_size(const core::Model& model,
                                   const analysis::MemberTable<analysis::MemberDeflection>* shape) {
    return structure_size(model) + (shape ? line_bytes * shape->size() : 0);
}

}  // namespace quillbeam::report
