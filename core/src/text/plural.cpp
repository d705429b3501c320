/*
 * Chooses between a singular and a plural word for a count, using ICU's plural rules for the
 * language that the constructor settles on.
 */
#include "core/src/text/plural.hpp"

#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

namespace quillbeam::core {

CardinalPlurals::CardinalPlurals(std::string_view locale) {
    UErrorCode status = U_ZERO_ERROR;
    const std::string tag(locale);
    icu::Locale parsed = icu::Locale::forLanguageTag(tag, status);
    const bool valid = U_SUCCESS(status) && !parsed.isBogus() && !tag.empty() && parsed.getLanguage()[0] != '\0';
    locale_ = valid ? tag : std::string("und");
    if (!valid) parsed = icu::Locale::getRoot();
    // ICU calls do nothing when handed a status that already holds a failure, so it is cleared
    // before the rules are loaded.
    status = U_ZERO_ERROR;
    rules_.reset(icu::PluralRules::forLocale(parsed, status));
    if (U_FAILURE(status)) rules_.reset();
}

// Defined here because the header only declares PluralRules, and unique_ptr needs the complete
// type to delete it.
CardinalPlurals::~CardinalPlurals() = default;
CardinalPlurals::CardinalPlurals(CardinalPlurals&&) noexcept = default;
CardinalPlurals& CardinalPlurals::operator=(CardinalPlurals&&) noexcept = default;

std::string CardinalPlurals::category(std::int64_t number) const {
    if (!rules_) return "other";
    std::string category;
    rules_->select(static_cast<double>(number)).toUTF8String(category);
    return category;
}

std::string counted(const CardinalPlurals& plurals, std::int64_t count, std::string_view one, std::string_view other) {
    std::string text = std::to_string(count);
    text += ' ';
    text += plurals.category(count) == "one" ? one : other;
    return text;
}

}  // namespace quillbeam::core
