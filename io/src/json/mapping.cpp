/*
 * Writes a document tree as JSON by recursing through its arrays and objects, and holds the
 * bit-level zero test used as an omit rule.
 */
#include "io/src/json/mapping.hpp"

#include <bit>

namespace quillbeam::io::json {

bool omit_if_positive_zero(const double& value) {
    // Comparing with `== 0.0` would also match -0.0, whose bits are 0x8000000000000000, and its
    // sign would be lost on writing.
    return std::bit_cast<std::uint64_t>(value) == 0;
}

void Codec<Value>::write(Writer& w, const Value& v) {
    struct Write {
        Writer& w;
        void operator()(Value::Null) const { w.null(); }
        void operator()(bool b) const { w.boolean(b); }
        void operator()(std::uint64_t u) const { w.unsigned_integer(u); }
        void operator()(std::int64_t i) const { w.signed_integer(i); }
        void operator()(double f) const { w.floating(f); }
        void operator()(const std::string& s) const { w.string(s); }
        void operator()(const Value::Array& a) const {
            w.begin_array();
            // Recursion goes one level deeper per nested container, so stack use grows with the
            // tree's depth.
            for (const Value& element : a) Codec<Value>::write(w, element);
            w.end_array();
        }
        void operator()(const Value::Object& o) const {
            w.begin_object();
            // Members go out in stored order; repeated keys are not merged here.
            for (const Member& member : o) {
                w.key(member.key);
                Codec<Value>::write(w, member.value);
            }
            w.end_object();
        }
    };
    std::visit(Write{w}, v.data);
}

}  // namespace quillbeam::io::json
