#include "tamsel/strings_fetcher/plural_variation_resolver.h"

#include <gtest/gtest.h>

#include <string>

#include "base/errors.h"

namespace Velkor::Tamsel::StringsFetcher {
namespace {

TEST(PluralRulesTest, GiveEachNumberItsForm) {
    using enum PluralVariant;
    const std::tuple<const char*, PluralVariant, std::vector<int>> cases[] = {
        {"en", One, {1}},
        {"en", Other, {0, 2, -1}},
        {"fr", One, {0, 1}},
        {"pt", Other, {2, -1}},
        {"ja", Other, {0, 1}},
        {"ru", One, {1, 21, 101}},
        {"ru", Few, {2, 4, 22, 104}},
        {"ru", Many, {0, 5, 11, 12, 14, 20, 111, 112, -1, -2}},
    };
    for (const auto& [language, variant, numbers] : cases) {
        const auto resolver = PluralVariationResolverFactory::CreateResolver(language);
        for (const int number : numbers) EXPECT_EQ(resolver->Resolve(number), variant) << language << " " << number;
    }
}

// The seven languages that the game ships are those above; any other code is refused rather than read with another
// language's forms, an empty one and one in capitals too.
TEST(PluralRulesTest, RefuseALanguageWithoutARule) {
    for (const char* code : {"PT", "", "pl", "zh"}) {
        try {
            PluralVariationResolverFactory::CreateResolver(code);
            ADD_FAILURE() << "'" << code << "' was given a rule";
        } catch (const ArgumentError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "Plural variation resolver not implemented for language " + std::string(code));
        }
    }
}

}  // namespace
}  // namespace Velkor::Tamsel::StringsFetcher
