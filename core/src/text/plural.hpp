#pragma once
// The CLDR cardinal plural category of a whole number in a language ("one", "few", "many",
// "other", …), by ICU's plural rules: what a message chooses its counted word by.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class PluralRules;
U_NAMESPACE_END

namespace quillbeam::core {

class CardinalPlurals {
public:
    // `locale` is a language identifier such as "en" or "pl"; one that does not parse gives
    // the undetermined locale "und", whose every number is "other".
    explicit CardinalPlurals(std::string_view locale);
    ~CardinalPlurals();
    CardinalPlurals(CardinalPlurals&&) noexcept;
    CardinalPlurals& operator=(CardinalPlurals&&) noexcept;

    // The identifier as given, or "und".
    const std::string& locale() const { return locale_; }
    std::string category(std::int64_t number) const;

private:
    std::string locale_;
    std::unique_ptr<icu::PluralRules> rules_;
};

// The count, a space and `one` when the language's category of the count is "one", else
// `other`: "1 load case", "2 load cases". For languages whose counted words have only these
// two forms.
std::string counted(const CardinalPlurals& plurals, std::int64_t count, std::string_view one, std::string_view other);

}  // namespace quillbeam::core
