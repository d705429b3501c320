#pragma once
// The reader over a document tree taken in before (the members of a tagged union). Its
// faults are unplaced: the stream reader of the enclosing value places them. Unlike the
// stream reader it accepts a variant given by its index where a name is read, describes an
// enumeration given as neither string nor object as "expected string or map", and reports
// an array longer than its record as "invalid length {n}, expected {m} elements in sequence".

#include "io/src/json/describe.hpp"
#include "io/src/json/reader.hpp"

namespace quillbeam::io::json {

class ValueReader final : public Reader {
public:
    explicit ValueReader(const Value& value) : value_(&value) {}

    Status read_bool(bool& out) override;
    Status read_unsigned(std::uint64_t& out, Width width) override;
    Status read_f64(double& out) override;
    Status read_string(std::string& out) override;
    Status read_unit() override;
    Result<bool> read_null() override;
    Status read_struct(Visitor& visitor) override;
    Status read_seq(Visitor& visitor) override;
    Status read_map(Visitor& visitor) override;
    Status read_enum(std::span<const std::string_view> names, std::size_t& variant) override;
    Status read_identifier(IdentifierVisitor& visitor) override;
    Status read_tagged(std::string_view tag, std::string_view expecting,
                       IdentifierVisitor& tag_visitor, Value& rest) override;
    Status read_value(Value& out) override;
    Status skip() override;

private:
    Status visit_array(Visitor& visitor, const Value::Array& array);
    Status visit_object(Visitor& visitor, const Value::Object& object);

    const Value* value_;
};

// How a tree value is described in an invalid-type message.
Unexpected unexpected_of(const Value& value);

}  // namespace quillbeam::io::json
