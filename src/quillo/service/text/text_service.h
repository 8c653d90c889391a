#pragma once

#include <map>
#include <optional>
#include <source_location>

#include "quillo/service/service_base.h"
#include "quillo/service/text/i_text_service.h"
#include "tamsel/strings_fetcher/plural_variation_resolver.h"

namespace Velkor::Quillo::Service {

/// Serves the texts of the strings file that ships for the locale's language.
class TextService : public BaseService, public virtual ITextService {
public:
    using BaseService::BaseService;

    Task<ServiceResponse<>> LoadStrings() override;
    std::string GetString(TextKey key) const override;
    std::string GetFormat(TextKey key, const std::vector<FormatArgument>& args) const override;
    std::string GetString(PluralVariationTextKey key, int value) const override;
    std::vector<std::string> GetList(ListTextKey listKey) const override;

private:
    using TextsByKey = std::map<std::string, std::string>;
    enum class Blank { IsText, IsMissing };

    /// Null, with the reason in the log, when there is no text to show.
    const std::string* Find(const std::string& name, const std::string& resourceKey, Blank blank,
                            std::source_location site = std::source_location::current()) const;

    std::optional<TextsByKey> strings_;
    Ref<Tamsel::StringsFetcher::IPluralVariationResolver> pluralVariationResolver_;
};

}  // namespace Velkor::Quillo::Service
