/*
 * Reads the shipped text files and checks them against each other and against the plural rules in
 * the code. English is tested by itself first, as its keys and variables are the measure for the
 * translations. Keys are split into plain ones and plural forms, and the forms expected of a
 * language come from its resolver, not from a list kept here. French has an extra test for the
 * spaces around its punctuation.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "base/strings.h"
#include "tamsel/jalvo/jalvo_converter.h"
#include "tamsel/strings_fetcher/plural_variation_resolver.h"

namespace Velkor::Quillo::Service {
namespace {

using namespace Tamsel::StringsFetcher;
using Texts = std::map<std::string, std::string>;

constexpr const char* DefaultLanguage = "en";
// A language is tested only if it is listed here; a new file in the strings folder is not picked
// up by itself.
const std::vector<std::string> Translations{"pt", "es", "de", "fr", "it", "ru"};
// Lower case, like the names PluralFormsOf produces. A form missing from this set would make its
// keys count as plain ones.
const std::set<std::string> PluralSuffixes{"one", "other", "few", "many"};
/// Far enough to meet every form of every rule, teens and hundreds included.
constexpr int HighestNumberTried = 1000;

Texts ShippedTexts(const std::string& language) {
    const auto path = AssetRoots().front() / "quillo/strings" / ("strings_" + language + ".json");
    return Tamsel::Jalvo::JalvoConverter().ToObject<Texts>(Files::Read(path));
}

/// The stem and variant of a plural text's key, or an empty variant for any other key.
std::pair<std::string, std::string> SplitKey(const std::string& key) {
    // The last hyphen decides, so a stem may contain hyphens itself: "play-again-one" gives
    // "play-again" and "one", while "sign-in" stays whole because "in" is no plural form.
    const auto hyphen = key.rfind('-');
    if (hyphen == std::string::npos || !PluralSuffixes.contains(key.substr(hyphen + 1))) return {key, ""};
    return {key.substr(0, hyphen), key.substr(hyphen + 1)};
}

/// What a text fills in or marks up: its placeholders and rich-text tags.
std::multiset<std::string> VariablesOf(const std::string& text) {
    static const std::regex variable(R"(\{[^{}]*\}|<[^<>]*>)");
    // A multiset ignores order but keeps count: a translation may move a placeholder, but not drop
    // or repeat it. "<b>{0}</b>" gives "<b>", "{0}" and "</b>".
    std::multiset<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), variable); match != std::sregex_iterator();
         ++match) {
        found.insert(match->str());
    }
    return found;
}

/// A brace left over once the placeholders are gone would make formatting throw.
bool HasStrayBrace(const std::string& text) {
    static const std::regex placeholder(R"(\{[^{}]*\})");
    // Only the innermost pair is removed, so "{{0}}" leaves "{}" and counts as stray too, as does
    // the single brace in "{0} }".
    return std::regex_replace(text, placeholder, "").find_first_of("{}") != std::string::npos;
}

/// French sets a no-break space (plain or narrow) before ! ? : ; and », and after «, so that a line never starts with
/// the sign. Returns what stands before each sign that lacks it. Placeholders and tags count as words.
std::vector<std::string> UnspacedFrenchSigns(const std::string& text) {
    static const std::regex markup(R"(\{[^{}]*\}|<[^<>]*>)");
    // Both spaces take several bytes in UTF-8, so they are compared as strings and not as single
    // characters.
    static const std::vector<std::string_view> noBreakSpaces{"\u00A0", "\u202F"};
    constexpr std::string_view opening = "«";
    const auto endsSpaced = [](std::string_view part) {
        return std::ranges::any_of(noBreakSpaces, [&](std::string_view space) { return part.ends_with(space); });
    };
    const auto startsSpaced = [](std::string_view part) {
        return std::ranges::any_of(noBreakSpaces, [&](std::string_view space) { return part.starts_with(space); });
    };
    // A letter takes the place of each placeholder and tag. Signs inside them, such as the colon
    // in "{0:N}", are then not examined, while "{0}!" becomes "x!" and is still reported.
    const std::string plain = std::regex_replace(text, markup, "x");
    std::vector<std::string> faults;
    // Goes byte by byte. This cannot hit the middle of a longer character, because the later bytes
    // of a UTF-8 sequence never equal an ASCII sign or begin a character.
    for (std::size_t at = 0; at < plain.size(); ++at) {
        const std::string_view before = std::string_view(plain).substr(0, at);
        const std::string_view rest = std::string_view(plain).substr(at);
        const bool closing =
            std::string_view("!?:;").find(plain[at]) != std::string_view::npos || rest.starts_with("»");
        // A second sign leans on the first, as in "?!".
        const bool afterSign = before.ends_with('!') || before.ends_with('?');
        const bool unspacedClosing = closing && !endsSpaced(before) && !afterSign;
        // This sign needs its space behind it, so the text after it is looked at. At the very end
        // of a text nothing follows, and that is reported too.
        const bool unspacedOpening = rest.starts_with(opening) && !startsSpaced(rest.substr(opening.size()));
        // Up to 16 bytes before the sign are kept to find the place. The minimum keeps the start
        // from going below zero; a sign that opens the text adds an empty entry, which still
        // counts as a fault.
        if (unspacedClosing || unspacedOpening)
            faults.emplace_back(before.substr(before.size() - std::min<std::size_t>(before.size(), 16)));
    }
    return faults;
}

/// The plural forms that a language's rule gives.
std::set<std::string> PluralFormsOf(const std::string& language) {
    const auto resolver = PluralVariationResolverFactory::CreateResolver(language);
    std::set<std::string> forms;
    // The forms are found by trying numbers, so this set follows the resolver whenever a rule
    // changes.
    for (int number = 0; number <= HighestNumberTried; ++number) {
        forms.insert(Strings::ToLower(EnumName(resolver->Resolve(number))));
    }
    return forms;
}

/// The plain keys, and for each plural stem the forms it is written in.
struct KeyShape {
    std::set<std::string> Plain;
    std::map<std::string, std::set<std::string>> PluralForms;
};

// Keys "lives", "lives-one" and "lives-other" give the plain key "lives" and, under the stem
// "lives", the forms "one" and "other".
KeyShape ShapeOf(const Texts& texts) {
    KeyShape shape;
    for (const auto& [key, text] : texts) {
        const auto [stem, variant] = SplitKey(key);
        if (variant.empty())
            shape.Plain.insert(key);
        else
            shape.PluralForms[stem].insert(variant);
    }
    return shape;
}

template <class Value>
std::set<std::string> KeysOf(const std::map<std::string, Value>& map) {
    std::set<std::string> keys;
    for (const auto& [key, value] : map) keys.insert(key);
    return keys;
}

class StringsFilesTest : public testing::TestWithParam<std::string> {};

TEST(DefaultStringsFileTest, TheDefaultTextsAreWellFormedAndWrittenInEveryPluralFormOfTheirRule) {
    const Texts english = ShippedTexts(DefaultLanguage);
    const auto shape = ShapeOf(english);
    // Without any plural text the loop below would check nothing and still pass.
    ASSERT_FALSE(shape.PluralForms.empty());
    for (const auto& [stem, forms] : shape.PluralForms) {
        EXPECT_EQ(forms, PluralFormsOf(DefaultLanguage)) << stem;
        // Stops here because the text is looked up with at() below, which throws for a missing
        // key.
        ASSERT_TRUE(english.contains(stem)) << "a plural text needs its stem as a plain text too: " << stem;
        for (const auto& form : forms) {
            // The stem's plain text sets the variables for all its forms. The translations are
            // held to that same text.
            EXPECT_EQ(VariablesOf(english.at(stem + "-" + form)), VariablesOf(english.at(stem))) << stem << "-" << form;
        }
    }
    for (const auto& [key, text] : english) {
        EXPECT_FALSE(HasStrayBrace(text)) << key << ": " << text;
        EXPECT_FALSE(Strings::IsBlank(text)) << key;
    }
}

TEST_P(StringsFilesTest, ATranslationHasTheDefaultKeysAndVariablesInTheFormsOfItsOwnPluralRule) {
    const std::string language = GetParam();
    const Texts english = ShippedTexts(DefaultLanguage);
    const Texts translated = ShippedTexts(language);
    const auto defaultShape = ShapeOf(english);
    const auto shape = ShapeOf(translated);
    const auto forms = PluralFormsOf(language);

    EXPECT_EQ(shape.Plain, defaultShape.Plain);
    // Only the stems are compared, since the forms rightly differ between languages; the next
    // check covers those.
    EXPECT_EQ(KeysOf(shape.PluralForms), KeysOf(defaultShape.PluralForms));
    for (const auto& [stem, written] : shape.PluralForms) EXPECT_EQ(written, forms) << language << " " << stem;

    for (const auto& [key, text] : translated) {
        const auto [stem, variant] = SplitKey(key);
        // Looked up by stem and not by key, as a translation may have a form that English lacks. A
        // stem missing in English is skipped, because the key comparisons here or the test of the
        // default texts report it.
        const auto original = english.find(stem);
        if (original == english.end()) continue;
        EXPECT_EQ(VariablesOf(text), VariablesOf(original->second)) << language << " " << key << ": " << text;
        EXPECT_FALSE(HasStrayBrace(text)) << language << " " << key << ": " << text;
        EXPECT_EQ(Strings::IsBlank(text), Strings::IsBlank(original->second)) << language << " " << key;
    }
}

TEST(FrenchStringsFileTest, EverySignThatFrenchSpacesHasANoBreakSpaceOnItsInnerSide) {
    for (const auto& [key, text] : ShippedTexts("fr"))
        EXPECT_THAT(UnspacedFrenchSigns(text), testing::IsEmpty()) << key;
}

// The language code becomes part of the test name, where only letters, digits and underscores are
// allowed; a code with a hyphen would have to be rewritten in this function.
INSTANTIATE_TEST_SUITE_P(ShippedLanguages, StringsFilesTest, testing::ValuesIn(Translations),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace Velkor::Quillo::Service
