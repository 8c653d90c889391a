#include "tamsel/strings_fetcher/plural_variation_resolver.h"

#include <algorithm>
#include <initializer_list>

namespace Velkor::Tamsel::StringsFetcher {
namespace {

using enum PluralVariant;

struct OnlyOneReturnsOnePluralVariationResolver : IPluralVariationResolver {
    PluralVariant Resolve(int value) const override { return value == 1 ? One : Other; }
};

struct ZeroAndOneReturnsOnePluralVariationResolver : IPluralVariationResolver {
    PluralVariant Resolve(int value) const override { return value == 0 || value == 1 ? One : Other; }
};

struct OtherOnlyPluralVariationResolver : IPluralVariationResolver {
    PluralVariant Resolve(int) const override { return Other; }
};

struct RussianPluralVariationResolver : IPluralVariationResolver {
    PluralVariant Resolve(int value) const override {
        const bool isTeen = value / 10 % 10 == 1;
        const int lastDigit = value % 10;
        if (isTeen || lastDigit < 1 || lastDigit > 4) return Many;
        return lastDigit == 1 ? One : Few;
    }
};

}  // namespace

Ref<IPluralVariationResolver> PluralVariationResolverFactory::CreateResolver(std::string_view languageCode) {
    const auto isOneOf = [&](std::initializer_list<std::string_view> codes) {
        return std::ranges::find(codes, languageCode) != codes.end();
    };
    if (isOneOf({"en", "es", "it", "tr", "de", "nl"})) return New<OnlyOneReturnsOnePluralVariationResolver>();
    if (isOneOf({"pt", "fr"})) return New<ZeroAndOneReturnsOnePluralVariationResolver>();
    if (isOneOf({"ko", "ja"})) return New<OtherOnlyPluralVariationResolver>();
    if (isOneOf({"ru"})) return New<RussianPluralVariationResolver>();
    // Every shipped language has a rule above. Any other code, an empty one included, is refused with the factory's
    // own message, so that a strings file is never read with another language's plural forms.
    throw ArgumentError("Plural variation resolver not implemented for language " + std::string(languageCode));
}

}  // namespace Velkor::Tamsel::StringsFetcher
