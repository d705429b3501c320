/*
 * Supplies the default answers of the visitor interfaces: each refuses with an invalid-type fault
 * built from the visitor's own expecting() text.
 */
#include "io/src/json/reader.hpp"

#include "io/src/json/describe.hpp"

namespace quillbeam::io::json {

Status Visitor::visit_map(MapAccess&) { return invalid_type(Unexpected::map(), expecting()); }
Status Visitor::visit_seq(SeqAccess&) { return invalid_type(Unexpected::sequence(), expecting()); }

Status IdentifierVisitor::visit_u64(std::uint64_t value) {
    return invalid_type(Unexpected::of(value), expecting());
}

}  // namespace quillbeam::io::json
