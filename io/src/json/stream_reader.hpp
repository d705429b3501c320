#pragma once
// The reader over JSON text: reads each value straight from the text, places every fault at
// its position, and keeps nothing of the text beyond the value being read (except where a
// value must be taken in whole: read_tagged, read_value).
//
// Faults of meaning that surface from inside a record, list, map or value are placed when
// they reach it: after the reader has tried to close that value (consuming its closing
// bracket or brace when that is the next byte), so an unknown key is placed after its
// closing quote, a missing key after the closing brace of its record.

#include <string>
#include <string_view>

#include "io/src/json/lexer.hpp"
#include "io/src/json/reader.hpp"

namespace quillbeam::io::json {

class StreamReader final : public Reader {
public:
    explicit StreamReader(std::string_view text) : lexer_(text) {}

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

    // After the top-level value: only white space may follow ("trailing characters").
    Status finish();
    // Places an unplaced fault at the current position.
    ReadError placed(ReadError error) const { return lexer_.placed(std::move(error)); }

private:
    friend class StreamSeqAccess;
    friend class StreamMapAccess;

    enum class Form : unsigned char { array, object, both };
    Status read_compound(Visitor& visitor, Form form);
    Status end_seq();
    Status end_map();
    // The fault for a value that is not what `expecting` asks for; scalars are consumed.
    std::unexpected<ReadError> peek_invalid_type(std::string_view expecting);
    Result<Number> read_number();
    Status parse_object_colon();

    Lexer lexer_;
    std::string scratch_;      // string values
    std::string key_scratch_;  // object keys
};

}  // namespace quillbeam::io::json
