/*
 * Compares two document trees by content, so member order and number kind both count.
 */
#include "io/src/json/value.hpp"

namespace quillbeam::io::json {

bool operator==(const Value& a, const Value& b) { return a.data == b.data; }
bool operator==(const Member& a, const Member& b) { return a.key == b.key && a.value == b.value; }

}  // namespace quillbeam::io::json
