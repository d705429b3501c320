// Checks of the compiled message resources: English is complete, and every translated language
// holds exactly the English ids, resource by resource, with the same variables, selectors on
// counts with the plural keys of its language and a default variant, and the fixed characters of
// the engineering symbols kept byte for byte. A language whose six texts are all empty has no
// translation yet and is skipped; one with only some of them written fails.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "gui/src/foundation/i18n/fluent.hpp"
#include "gui/src/foundation/i18n/mod.hpp"
#include "gui/src/foundation/i18n/resources.hpp"

namespace quillbeam::gui {
namespace {

using Keys = std::set<std::string>;

// One choice between variants inside a message. The keys are held as a set, which loses their
// order, so the key of the default variant is stored separately.
struct Selector {
    std::string variable;
    Keys keys;
    std::string default_key;
};

// What the check needs of one message: its variables and its selectors, nested ones included.
struct MessageShape {
    // Zero-based index into the language's texts; the failure messages print it plus one.
    std::size_t resource = 0;
    std::set<std::string> variables;
    std::vector<Selector> selectors;
    std::string flat_text;  // the literal text of every variant, joined
};

// Walks a pattern depth first and adds to the shape it is given, so one shape gathers the
// variables, selectors and text of the outer pattern and of the variants nested in it.
void collect(const fluent::Pattern& pattern, MessageShape& shape) {
    for (const auto& element : pattern.elements) {
        if (const auto* text = std::get_if<fluent::TextElement>(&element)) {
            shape.flat_text += text->text;
        } else if (const auto* variable = std::get_if<fluent::VariableElement>(&element)) {
            shape.variables.insert(variable->name);
            // The variable is written back as a placeholder, which keeps the literal text on its
            // two sides from running together and forming a symbol that the message does not
            // contain.
            shape.flat_text += "{ $" + variable->name + " }";
        } else {
            const auto& select = std::get<fluent::SelectElement>(element);
            // A variable used only to choose a variant counts as a variable of the message too, so
            // a translation that drops it fails the comparison with English.
            shape.variables.insert(select.selector);
            Selector selector{select.selector, {}, select.variants.at(select.default_index).key};
            for (const auto& variant : select.variants) selector.keys.insert(variant.key);
            shape.selectors.push_back(std::move(selector));
            for (const auto& variant : select.variants) {
                // The bar separates the variants. Without it, one ending in "Δ" followed by one
                // starting with "T" would look like the symbol "ΔT".
                shape.flat_text += '|';
                collect(*variant.value, shape);
            }
        }
    }
}

using Shapes = std::map<std::string, MessageShape>;

// Parses the six texts of a language; every syntax error and repeated id is a failure.
Shapes shapes_of(UiLanguage language) {
    // One map serves all the texts of the language, so an id repeated in a different resource is
    // caught as well as one repeated within the same resource.
    Shapes shapes;
    const auto texts = language_resources(language);
    for (std::size_t r = 0; r < texts.size(); ++r) {
        const auto resource = fluent::parse_resource(texts[r]);
        // Syntax errors are reported without stopping, and the messages that did parse are still
        // collected for the later checks.
        for (const auto& error : resource.errors)
            ADD_FAILURE() << language_code(language) << " resource " << r + 1 << " line "
                          << error.line << ": " << error.text;
        for (const auto& message : resource.messages) {
            MessageShape shape;
            shape.resource = r;
            collect(message.value, shape);
            // emplace keeps the first definition and returns false for a repeated id, so the later
            // shape is dropped and the test reports the id.
            const bool fresh = shapes.emplace(message.id, std::move(shape)).second;
            EXPECT_TRUE(fresh) << language_code(language) << ": " << message.id << " is defined twice";
        }
    }
    return shapes;
}

// A single non-empty text is enough to count as written. That lets a partly translated language
// reach the comparison, where its empty texts are failures, instead of being skipped.
bool written(UiLanguage language) {
    const auto texts = language_resources(language);
    return std::any_of(texts.begin(), texts.end(), [](std::string_view t) { return !t.empty(); });
}

// English is absent because it is the reference that these languages are compared with.
constexpr std::array<UiLanguage, 8> translations{
    UiLanguage::polish,  UiLanguage::german,  UiLanguage::swedish, UiLanguage::russian,
    UiLanguage::french,  UiLanguage::spanish, UiLanguage::italian, UiLanguage::czech,
};

// The plural keys a language's selectors use (its CLDR cardinal categories for whole numbers)
// and the key of the default variant. Polish may add "other" (fractions), which is then the
// default.
struct PluralScheme {
    // A selector must have all the required keys and may have no key outside the allowed ones. The
    // two sets differ only for Polish, where "other" is optional.
    Keys required;
    Keys allowed;
    std::string default_key;
};

// Languages without a case of their own, English among them, use "one" and "other". A "few" or
// "many" variant in one of those is therefore reported as a key that is not allowed.
PluralScheme plural_scheme(UiLanguage language) {
    switch (language) {
    case UiLanguage::polish: return {{"one", "few", "many"}, {"one", "few", "many", "other"}, "many"};
    case UiLanguage::russian: return {{"one", "few", "many"}, {"one", "few", "many"}, "many"};
    case UiLanguage::czech: return {{"one", "few", "other"}, {"one", "few", "other"}, "other"};
    default: return {{"one", "other"}, {"one", "other"}, "other"};
    }
}

// Messages that a language selects on beyond those English selects on.
std::set<std::string> extra_selectors(UiLanguage language) {
    // A listed message must have at least one selector in that language. The list is a minimum: a
    // translation may select in other messages too, as long as the keys follow its plural scheme.
    switch (language) {
    case UiLanguage::polish: return {"load-cleared-log"};
    case UiLanguage::russian: return {"truss-preview-summary", "truss-generated", "buckling-finished"};
    case UiLanguage::czech:
        return {"truss-preview-summary", "truss-generated", "buckling-finished",
                "load-clear-case-hint", "load-cleared-log"};
    default: return {};
    }
}

// Checks the selectors of one message against the language's scheme, for English and translations
// alike. A message without selectors passes, so callers that need one must check for it
// themselves.
void expect_selectors_follow(UiLanguage language, const std::string& id, const MessageShape& shape) {
    const auto scheme = plural_scheme(language);
    for (const auto& selector : shape.selectors) {
        const std::string where = std::string(language_code(language)) + " " + id + " on $" + selector.variable;
        for (const auto& key : selector.keys)
            EXPECT_TRUE(scheme.allowed.contains(key)) << where << ": key [" << key << "]";
        for (const auto& key : scheme.required)
            EXPECT_TRUE(selector.keys.contains(key)) << where << ": no [" << key << "] variant";
        // The scheme's default holds only when there is no "other" variant. A Polish selector with
        // one, few and many must default to "many", but once it adds "other" the default has to be
        // "other".
        const std::string expected_default =
            selector.keys.contains("other") ? std::string("other") : scheme.default_key;
        EXPECT_EQ(selector.default_key, expected_default) << where;
    }
}

// The six counts sum to 935, the total checked below. Adding or removing an English message means
// changing both its resource's count and that total.
const std::array<std::size_t, 6> messages_per_resource{239, 337, 157, 108, 70, 24};

TEST(MessageResources, EnglishHoldsEveryMessageInItsResource) {
    const auto english = shapes_of(UiLanguage::english);
    EXPECT_EQ(english.size(), 935u);
    // The braces set the counters to zero before they are incremented by resource index.
    std::array<std::size_t, 6> counts{};
    for (const auto& [id, shape] : english) ++counts[shape.resource];
    EXPECT_EQ(counts, messages_per_resource);

    std::size_t with_selectors = 0;
    for (const auto& [id, shape] : english) {
        if (!shape.selectors.empty()) ++with_selectors;
        expect_selectors_follow(UiLanguage::english, id, shape);
    }
    // Counts messages and not selectors: one that selects on two variables adds 1. Giving a
    // message its first selector, or removing its last, changes this number.
    EXPECT_EQ(with_selectors, 27u);

    // Every id: lower-case words joined by hyphens (the diagnostic codes keep their letters).
    for (const auto& [id, shape] : english) {
        // For the diagnostic ids only the first five characters, "diag-", are checked, which
        // leaves the upper-case code out. Other ids are checked whole.
        const std::string_view body = id.starts_with("diag-FEM") ? std::string_view(id).substr(0, 5) : id;
        EXPECT_TRUE(std::all_of(body.begin(), body.end(),
                                [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; }))
            << id;
    }
}

TEST(MessageResources, EnglishKeepsItsFixedCharactersAndOneVariants) {
    // translate and translate_args take no language, so the current one is set first and the test
    // does not depend on what ran before it.
    set_language(UiLanguage::english);
    EXPECT_EQ(translate("menu-file-open"), "Open…");
    EXPECT_EQ(translate("canvas-empty-nodes"), "N   place nodes on the grid");
    // This message uses curly quotation marks and the next one straight ones. The comparisons are
    // exact, so swapping one kind for the other fails.
    EXPECT_EQ(translate_args("file-example-opened", {{"name", std::string("Hall")}}),
              "Opened the example project “Hall”. It is not saved anywhere until you save it.");
    EXPECT_EQ(translate_args("file-unsaved-text", {{"name", std::string("Hall")}}),
              "\"Hall\" has unsaved changes.");
    EXPECT_EQ(translate_args("material-saved", {{"id", std::string("3")}, {"name", std::string("S235")}}),
              "Material 3 \"S235\" saved.");
    // Counts are passed as integers because they choose the plural variant; ids and formatted
    // values are passed as strings and inserted as they are. Here both counts are 1 and take the
    // singular.
    EXPECT_EQ(translate_args("tab-diagnostics-counts", {{"errors", std::int64_t{1}}, {"warnings", std::int64_t{1}}}),
              "1 error, 1 warning");
    EXPECT_EQ(translate_args("tab-diagnostics-counts", {{"errors", std::int64_t{0}}, {"warnings", std::int64_t{2}}}),
              "0 errors, 2 warnings");
    // The member count changes the end of the sentence as well as the noun: 1 gives "parts." and 3
    // gives "parts each."
    EXPECT_EQ(translate_args("split-done", {{"members", std::int64_t{1}}, {"count", std::int64_t{4}}}),
              "Split 1 member into 4 parts.");
    EXPECT_EQ(translate_args("split-done", {{"members", std::int64_t{3}}, {"count", std::int64_t{4}}}),
              "Split 3 members into 4 parts each.");
    // The value already holds a true minus sign and its unit, and must come through the message
    // unchanged.
    EXPECT_EQ(translate_args("load-cases-nodal-row", {{"id", std::string("1")},
                                                      {"node", std::string("N2")},
                                                      {"case", std::string("1")},
                                                      {"values", std::string("Fy −10 kN")}}),
              "1  N2  case 1: Fy −10 kN");
    EXPECT_EQ(translate_args("status-zoom", {{"percent", std::string("150")}}), "Zoom: 150%");
    EXPECT_EQ(translate_args("results-col-min", {{"quantity", std::string("N")}, {"unit", std::string("kN")}}),
              "N min [kN]");
    EXPECT_EQ(translate_args("buckling-mode", {{"mode", std::string("1")}, {"alpha", std::string("4.2")}}),
              "Mode 1: α_cr = 4.2");
    EXPECT_EQ(translate_args("canvas-load-thermal-uniform", {{"uniform", std::string("20")}}), "ΔT 20 K");
    EXPECT_EQ(translate("load-cases-sway"), "Sway φ₀");
    EXPECT_EQ(translate("inspector-bow"), "Bow e₀");
    EXPECT_EQ(translate("diag-FEM001"), "Zero-length member");
    EXPECT_EQ(translate("combination-note"), "Linear superposition Σ γ·case, valid for this linear analysis only. "
                                             "Factors are yours: none come from a design code.");
}

// The symbols a translation keeps as English writes them.
constexpr std::array<std::string_view, 6> fixed_symbols{"…", "α_cr", "ΔT", "φ₀", "e₀", "Σ"};

TEST(MessageResources, EveryWrittenTranslationMatchesEnglish) {
    const auto english = shapes_of(UiLanguage::english);
    for (const auto language : translations) {
        // A language without any text has nothing to compare and would otherwise report every
        // English id as missing.
        if (!written(language)) continue;
        // Adds the language code to the failures raised inside this pass of the loop, since most
        // of the messages below name only the id.
        SCOPED_TRACE(std::string(language_code(language)));
        for (const auto text : language_resources(language))
            EXPECT_FALSE(text.empty()) << "a written language needs all six resources";
        const auto shapes = shapes_of(language);
        for (const auto& [id, shape] : english) {
            const auto it = shapes.find(id);
            if (it == shapes.end()) {
                ADD_FAILURE() << "missing " << id;
                // Without a translated shape there is nothing more to compare for this id; going
                // on to the next lets one run list all the missing ids.
                continue;
            }
            const auto& translated = it->second;
            // The same id in a different resource is a failure, so a message moved in English has
            // to be moved in the written translations too.
            EXPECT_EQ(translated.resource, shape.resource) << id;
            EXPECT_EQ(translated.variables, shape.variables) << id;
            // Sets are used because a message can select on one variable several times, for
            // instance in nested variants. They are also sorted, as std::includes requires.
            std::set<std::string> english_selected, selected;
            for (const auto& s : shape.selectors) english_selected.insert(s.variable);
            for (const auto& s : translated.selectors) selected.insert(s.variable);
            // The translation may select on more variables than English but not on fewer. If
            // English selects on nodes and members, selecting on nodes alone fails.
            EXPECT_TRUE(std::includes(selected.begin(), selected.end(), english_selected.begin(),
                                      english_selected.end()))
                << id << " must select on the counts English selects on";
            if (extra_selectors(language).contains(id)) {
                EXPECT_FALSE(translated.selectors.empty()) << id << " needs a plural selector";
            }
            expect_selectors_follow(language, id, translated);
            for (const auto symbol : fixed_symbols) {
                // Only symbols that English uses in this message are required. The search covers
                // the joined text of all variants, so finding the symbol in one of them is enough.
                if (shape.flat_text.find(symbol) != std::string::npos) {
                    EXPECT_NE(translated.flat_text.find(symbol), std::string::npos) << id << ": " << symbol;
                }
            }
        }
        // The loop above finds ids missing from the translation; this one finds ids that English
        // does not have.
        for (const auto& [id, shape] : shapes)
            EXPECT_TRUE(english.contains(id)) << "extra id " << id;
    }
}

TEST(MessageResources, TranslationsChooseTheirOwnPluralForms) {
    // The English bundle is passed to format_message along with the translated one, and is built
    // once for all the calls.
    const auto english = build_bundle("en", language_resources(UiLanguage::english));
    // Builds the bundle from the given language's own code and texts, so these checks do not
    // depend on the language set for translate. The two counts are chosen independently within one
    // sentence.
    const auto opened = [&](UiLanguage language, std::int64_t nodes, std::int64_t members) {
        const auto bundle = build_bundle(language_code(language), language_resources(language));
        return format_message(bundle, &english, "file-opened",
                              {{"path", std::string("a.json")}, {"nodes", nodes}, {"members", members}});
    };
    // In Polish 2 takes the "few" form and 5 the "many" form.
    EXPECT_EQ(opened(UiLanguage::polish, 2, 5), "Otwarto a.json (2 węzły, 5 prętów).");
    // 14 ends in 4 but takes "many", because 12 to 14 are exceptions to the rule that gives "few"
    // to numbers ending in 2 to 4.
    EXPECT_EQ(opened(UiLanguage::polish, 1, 14), "Otwarto a.json (1 węzeł, 14 prętów).");
    // Russian goes by the last digits: 21 takes the "one" form although it is more than one, and 3
    // takes "few".
    EXPECT_EQ(opened(UiLanguage::russian, 21, 3), "Открыт a.json (21 узел, 3 стержня).");
    // 11 is the exception among numbers ending in 1 and takes "many", as 0 does.
    EXPECT_EQ(opened(UiLanguage::russian, 11, 0), "Открыт a.json (11 узлов, 0 стержней).");
    // "Knoten" is the same in singular and plural, so only "Stäbe" shows the chosen form here.
    EXPECT_EQ(opened(UiLanguage::german, 1, 2), "a.json geöffnet (1 Knoten, 2 Stäbe).");
}

}  // namespace
}  // namespace quillbeam::gui
