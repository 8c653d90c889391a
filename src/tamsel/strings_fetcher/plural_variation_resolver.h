#pragma once

#include <string_view>

#include "base/enum.h"
#include "base/ref.h"

namespace Velkor::Tamsel::StringsFetcher {

NAMED_ENUM(PluralVariant, Unknown = 0, One = 1, Other = 2, Few = 3, Many = 4);

/// Tells which grammatical form a whole number takes in one family of languages.
class IPluralVariationResolver : public virtual Object {
public:
    virtual PluralVariant Resolve(int value) const = 0;
};

namespace PluralVariationResolverFactory {

/// Throws ArgumentError for a language without a rule.
Ref<IPluralVariationResolver> CreateResolver(std::string_view languageCode);

}  // namespace PluralVariationResolverFactory

}  // namespace Velkor::Tamsel::StringsFetcher
