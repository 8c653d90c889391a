#include "tamsel/strings_fetcher/plural_variation_resolver.h"

#include <gtest/gtest.h>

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
    EXPECT_THROW(PluralVariationResolverFactory::CreateResolver("PT"), ArgumentError);
}

}  // namespace
}  // namespace Velkor::Tamsel::StringsFetcher
